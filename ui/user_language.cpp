#include "ui/user_language.h"

#include "window/catalogue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <string>
#include <utility>
#include <vector>

namespace zelk {

namespace {

// The catalogue's language as Qt's translators are asked: a text that it
// has not got is a null string, so that Qt goes on to the next translator
// and finally to the source.
class CatalogueQtTranslator : public QTranslator {
public:
    CatalogueQtTranslator(CatalogueTranslator language, QObject* parent)
        : QTranslator(parent), language_(std::move(language))
    {
    }

    QString translate(const char* context, const char* source, const char* disambiguation, int) const override
    {
        // The catalogue has no disambiguations and no plurals.
        if (context == nullptr || source == nullptr || (disambiguation != nullptr && *disambiguation != '\0'))
            return {};
        const std::string translated = language_.Translate(context, source);
        if (translated == source)
            return {};
        return QString::fromStdString(translated);
    }

    bool isEmpty() const override { return false; }

private:
    CatalogueTranslator language_;
};

CatalogueTranslator g_language{std::string_view()};
QPointer<QTranslator> g_ourTranslator;
QPointer<QTranslator> g_qtTranslator;

CatalogueTranslator ChooseLanguage(const QLocale& locale)
{
    std::vector<std::string> languages;
    for (const QString& name : locale.uiLanguages())
        languages.push_back(name.toStdString());
    return ChooseCatalogueLanguage(languages);
}

}  // namespace

bool InstallTranslations(const QLocale& locale)
{
    // Both go first, so that the order of installing stays ours, then Qt's.
    // A deleted translator removes itself.
    delete g_ourTranslator.data();
    delete g_qtTranslator.data();
    g_language = ChooseLanguage(locale);
    const bool ours = !g_language.Language().empty();
    if (ours) {
        g_ourTranslator = new CatalogueQtTranslator(g_language, QCoreApplication::instance());
        QCoreApplication::installTranslator(g_ourTranslator);
    }
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        g_qtTranslator = qt;
    } else {
        delete qt;
    }
    return ours;
}

std::string QtTranslator::Translate(std::string_view context, std::string_view source) const
{
    return g_language.Translate(context, source);
}

}  // namespace zelk
