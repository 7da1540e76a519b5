// The Linux window's separators under real glibc locales: the C library's
// reading, which zelk-convert makes too, not Qt's own locale data. Run
// through tests/locales.py --run, which compiles the locales and names their
// folder in LOCPATH; ZELK_CONVERT names the batch converter to compare with.

#include "app/regional_separators.h"
#include "conversion/conversion.h"
#include "conversion/separators.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

#include <clocale>
#include <string>

using namespace zelk;

namespace {

std::string LocaleSetting(int category)
{
    const char* name = std::setlocale(category, nullptr);
    return name != nullptr ? name : "";
}

}  // namespace

class RegionalSeparatorsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariableIsSet("LOCPATH"), "run through tests/locales.py --run, which sets LOCPATH");
        QVERIFY2(qEnvironmentVariableIsSet("ZELK_CONVERT"), "ZELK_CONVERT names zelk-convert");
        hadLocale_ = qEnvironmentVariableIsSet("LC_ALL");
        previousLocale_ = qgetenv("LC_ALL");
    }

    void cleanup()
    {
        if (hadLocale_)
            qputenv("LC_ALL", previousLocale_);
        else
            qunsetenv("LC_ALL");
        ReadRegionalSeparators();
    }

    void the_window_and_zelk_convert_read_the_same_separators_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("thousands");
        QTest::newRow("Italian") << QByteArray("it_IT.UTF-8") << "," << ".";
        QTest::newRow("US") << QByteArray("en_US.UTF-8") << "." << ",";
        QTest::newRow("French") << QByteArray("fr_FR.UTF-8") << "," << QStringLiteral("\u202F");
        QTest::newRow("Swiss German") << QByteArray("de_CH.UTF-8") << "." << QStringLiteral("\u2019");
        // No numeric grouping at all: the monetary one, where Qt's own data
        // grouped with a space and zelk-convert refused every amount.
        QTest::newRow("Portuguese") << QByteArray("pt_PT.UTF-8") << "," << ".";
        QTest::newRow("Bulgarian") << QByteArray("bg_BG.UTF-8") << "," << QStringLiteral("\u202F");
        QTest::newRow("C") << QByteArray("C") << "." << ",";
    }
    void the_window_and_zelk_convert_read_the_same_separators()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QString, decimal);
        QFETCH(QString, thousands);
        qputenv("LC_ALL", locale);
        SetCurrentSeparators(Separators{"#", "~"});
        const std::string numeric = LocaleSetting(LC_NUMERIC);
        const std::string monetary = LocaleSetting(LC_MONETARY);
        const std::string encoding = LocaleSetting(LC_CTYPE);

        ReadRegionalSeparators();
        QCOMPARE(QString::fromStdString(CurrentSeparators().decimal), decimal);
        QCOMPARE(QString::fromStdString(CurrentSeparators().thousands), thousands);
        // The C library's locale is given back as QApplication set it.
        QCOMPARE(LocaleSetting(LC_NUMERIC), numeric);
        QCOMPARE(LocaleSetting(LC_MONETARY), monetary);
        QCOMPARE(LocaleSetting(LC_CTYPE), encoding);

        // One thousand euros in lire, as the window shows them and as
        // zelk-convert writes them on the same desktop.
        SelectCurrency(0);
        const QString amount = QStringLiteral("1000") + decimal + QStringLiteral("00");
        const QString shown = QString::fromStdString(EuroToNational(amount.toStdString()));
        QCOMPARE(shown, QStringLiteral("1") + thousands + QStringLiteral("936") + thousands + QStringLiteral("270")
                            + decimal + QStringLiteral("00"));
        QProcess converter;
        converter.start(qEnvironmentVariable("ZELK_CONVERT"), {QStringLiteral("ITL"), amount});
        QVERIFY(converter.waitForFinished(30000));
        QCOMPARE(QString::fromUtf8(converter.readAllStandardError()), QString());
        QCOMPARE(converter.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(converter.readAllStandardOutput()), shown + QStringLiteral("\n"));
    }

private:
    bool hadLocale_ = false;
    QByteArray previousLocale_;
};

QTEST_MAIN(RegionalSeparatorsTest)
#include "regional_separators_tests.moc"
