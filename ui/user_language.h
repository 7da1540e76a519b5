#pragma once

#include "window/translator.h"

#include <QLocale>

namespace zelk {

// The user's language on Qt. Chooses, among `locale`'s UI languages in
// their order, the first that the program's catalogue has (window/catalogue.h,
// the table generated from translations/zelk_*.ts): the window's own words
// come from it. It is installed as a QTranslator too, and Qt's own
// translations of its widgets and dialogs (qtbase_*.qm from Qt's translations
// folder, Debian's qt6-translations-l10n) after it: Qt searches the
// translator installed last first, so Qt's own words win for its line edit's
// menu where both have them, and ours fill in the languages that Qt has none
// for. Nothing is installed for a language that neither has; English stays.
// Replaces what an earlier call installed. Returns whether the program's
// catalogue has the language.
bool InstallTranslations(const QLocale& locale);

// The window's texts in the language that InstallTranslations chose last
// (English before the first call).
class QtTranslator : public Translator {
public:
    std::string Translate(std::string_view context, std::string_view source) const override;
};

}  // namespace zelk
