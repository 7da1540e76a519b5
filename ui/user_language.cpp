#include "ui/user_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <string>

namespace zelk {

namespace {

QPointer<QTranslator> g_ourTranslator;
QPointer<QTranslator> g_qtTranslator;

// Puts a translator for `locale` loaded from `folder` into `slot`, installed
// only when the language was found.
bool Install(QPointer<QTranslator>& slot, const QLocale& locale, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    slot = translator;
    return true;
}

}  // namespace

bool InstallTranslations(const QLocale& locale)
{
    // Both go first, so that the order of installing stays ours, then Qt's.
    // A deleted translator removes itself.
    delete g_ourTranslator.data();
    delete g_qtTranslator.data();
    const bool ours = Install(g_ourTranslator, locale, QStringLiteral("zelk"), QStringLiteral(":/zelk/translations"));
    Install(g_qtTranslator, locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return ours;
}

std::string QtTranslator::Translate(std::string_view context, std::string_view source) const
{
    // QCoreApplication::translate takes NUL-terminated texts.
    const std::string contextText(context);
    const std::string sourceText(source);
    return QCoreApplication::translate(contextText.c_str(), sourceText.c_str()).toStdString();
}

}  // namespace zelk
