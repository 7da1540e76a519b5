// The application shell with the offscreen platform: the title, the error
// box and its effect on the windows, floating-point faults, and the regional
// separators.

#include "app/application_title.h"
#include "conversion/conversion.h"
#include "conversion/environment_locale.h"
#include "ui/converter_window.h"
#include "app/create_form.h"
#include "app/error_box.h"
#include "window/error_report.h"
#include "conversion/errors.h"
#include "app/floating_point.h"
#include "app/regional_separators.h"
#include "window/startup_failure_text.h"
#include "app/zelk_application.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cfenv>
#include <functional>

using namespace zelk;

namespace {

// Runs `inspect` on the modal box once it is open, then presses its OK
// button. A box that never opens fails the test instead of hanging it.
void WhenErrorBoxOpens(std::function<void(QMessageBox*)> inspect, bool* seen)
{
    // The zero timer fires on the next turn of an event loop, which is the box's own modal loop.
    // So this must be called before the code that reports the error, since that call blocks until
    // the box closes, and `seen` must still be alive when the timer fires.
    QTimer::singleShot(0, [inspect, seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Null also covers a modal widget that is not a message box; `seen` then stays false for
        // the caller to check.
        if (box == nullptr)
            return;
        *seen = true;
        // A failed QCOMPARE or QVERIFY inside `inspect` returns only from that callable, so the
        // click below still closes the box.
        inspect(box);
        box->button(QMessageBox::Ok)->click();
    });
}

// Reads the flag from the native window, not from the widget's own attributes. A widget without a
// native window yet counts as not on top.
bool StaysOnTop(QWidget* window)
{
    return window->windowHandle() != nullptr && (window->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
}

}  // namespace

// Qt Test runs the private slots in order of declaration. A slot ending in _data fills the table
// for the slot it is named after, which then runs once per row, with init and cleanup around each
// run.
class ShellTest : public QObject {
    Q_OBJECT

private slots:
    // As main() does: every report goes to the error box.
    void initTestCase() { InstallErrorBox(); }

    // The rate, the separators and the application name are process-wide, so they are set again
    // here lest one test's choice reach the next.
    void init()
    {
        InitFloatingPoint();
        // The floating-point test depends on this unset rate: its first two conversions must fail
        // before it selects a currency.
        CurrentRate = Real6{};
        SetCurrentSeparators(Separators{",", "."});
        QCoreApplication::setApplicationName(QStringLiteral("Zelk"));
    }

    // A modal widget left open would block the windows of the next test, so it fails the one that
    // left it.
    void cleanup()
    {
        QVERIFY(QApplication::topLevelWidgets().isEmpty() || !QApplication::activeModalWidget());
    }

    void title_comes_from_the_executable_name_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("upper case with extension") << "/opt/CONVERT.EXE" << "Convert";
        // The cut is at the first full stop, not the last, which would give "conv.beta".
        QTest::newRow("first full stop cuts") << "/home/u/conv.beta.exe" << "conv";
        QTest::newRow("no full stop") << "/usr/bin/zelk" << "zelk";
        QTest::newRow("capital kept, rest lowered") << "/usr/bin/ZeLK" << "Zelk";
        QTest::newRow("non-ASCII kept and lowered") << "/usr/bin/ÉURO.bin" << "Éuro";
        // The cut falls at position 0, so nothing is left for the title.
        QTest::newRow("leading full stop") << "/tmp/.hidden" << "";
        QTest::newRow("one character") << "Z" << "Z";
    }
    void title_comes_from_the_executable_name()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitleFromPath(path), title);
    }

    void error_box_disables_windows_and_lifts_stay_on_top_while_open()
    {
        TForm1 window;
        window.Build();
        window.show();
        window.activateWindow();
        // The window must be active before the box opens, or the last check could not show that
        // activation returns to it.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(StaysOnTop(&window));

        bool seen = false;
        WhenErrorBoxOpens(
            [&window](QMessageBox* box) {
                QCOMPARE(box->text(), QStringLiteral("'12a' is not a valid floating point value."));
                QCOMPARE(box->windowTitle(), QStringLiteral("Zelk"));
                QCOMPARE(box->icon(), QMessageBox::Critical);
                QCOMPARE(box->buttons().size(), 1);
                QVERIFY(!window.isEnabled());
                QVERIFY(!StaysOnTop(&window));
            },
            &seen);
        // Stays false because the exception leaves the lambda at the conversion; RunGuarded
        // reports it and returns false.
        bool laterStepRan = false;
        const bool succeeded = RunGuarded([&] {
            EuroToNational("12a");
            laterStepRan = true;
        });
        QVERIFY(seen);
        QVERIFY(!succeeded);
        QVERIFY(!laterStepRan);
        QVERIFY(window.isEnabled());
        QVERIFY(StaysOnTop(&window));
        // Activation comes back through window system events, so this polls instead of comparing
        // once.
        QTRY_COMPARE(QApplication::activeWindow(), &window);
    }

    void error_box_enables_only_the_windows_it_disabled()
    {
        TForm1 window;
        window.Build();
        window.show();
        QWidget alreadyDisabled;
        alreadyDisabled.show();
        // Disabled before the box opens, so the box must not enable it on closing.
        alreadyDisabled.setEnabled(false);
        QWidget plain;
        plain.show();
        bool seen = false;
        WhenErrorBoxOpens([&](QMessageBox*) { QVERIFY(!plain.isEnabled()); }, &seen);
        ReportError(EZeroDivide());
        QVERIFY(seen);
        QVERIFY(window.isEnabled());
        QVERIFY(StaysOnTop(&window));
        QVERIFY(plain.isEnabled());
        // Always-on-top comes back only where the box lifted it.
        QVERIFY(!StaysOnTop(&plain));
        QVERIFY(!alreadyDisabled.isEnabled());
    }

    // The rows expect a full stop after a final letter, but none after a full stop or a closing
    // parenthesis, and none for an empty message.
    void box_text_follows_the_full_stop_rule_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("division") << "Floating point division by zero" << "Floating point division by zero.";
        QTest::newRow("already a full stop") << "Done." << "Done.";
        QTest::newRow("closing parenthesis") << "(none)" << "(none)";
        QTest::newRow("empty quote") << "'' is not a valid floating point value"
                                     << "'' is not a valid floating point value.";
        QTest::newRow("empty") << "" << "";
    }
    void box_text_follows_the_full_stop_rule()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        bool seen = false;
        WhenErrorBoxOpens([shown](QMessageBox* box) { QCOMPARE(box->text(), shown); }, &seen);
        ReportError(Exception(message.toStdString()));
        QVERIFY(seen);
    }

    void very_long_message_gives_a_box_that_fits_with_the_whole_text_kept()
    {
        const std::string digits(5000, '7');
        bool seen = false;
        WhenErrorBoxOpens(
            [&digits](QMessageBox* box) {
                QVERIFY(box->text().size() < 1000);
                QVERIFY(box->detailedText().contains(QString::fromStdString(digits)));
                QVERIFY(box->sizeHint().width() < 1500);
            },
            &seen);
        // The trailing "x" makes the amount unreadable, so the error message carries all 5000
        // digits.
        RunGuarded([&] { EuroToNational(digits + "x"); });
        QVERIFY(seen);
    }

    void floating_point_error_then_a_clean_conversion()
    {
        QString label = QStringLiteral("0");
        // With a zero rate, 5 / 0 is a division by zero and 0 / 0 an invalid operation, two
        // different floating-point exceptions.
        for (const char* amount : {"5,00", "0,00"}) {
            bool seen = false;
            WhenErrorBoxOpens([](QMessageBox*) {}, &seen);
            RunGuarded([&] { label = QString::fromStdString(NationalToEuro(amount)); });
            QVERIFY(seen);
            // The assignment happens only after the conversion returns, so a failure leaves the
            // old text.
            QCOMPARE(label, QStringLiteral("0"));
            // These status flags are sticky: one left set could be taken for a fault of the next
            // conversion.
            QCOMPARE(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
        }
        SelectCurrency(0);
        QVERIFY(RunGuarded([&] { label = QString::fromStdString(NationalToEuro("1000000,00")); }));
        // At 1936.27 to the euro, 1000000 / 1936.27 = 516.457, rounded to two decimals.
        QCOMPARE(label, QStringLiteral("516,46"));
    }

    void locale_change_rereads_the_separators_between_two_conversions()
    {
        SelectCurrency(0);
        // Unlike the pair set in init, so the result shows that both reading the amount and
        // writing the result use the current separators.
        SetCurrentSeparators(Separators{"#", "~"});
        QCOMPARE(EuroToNational("1#00"), std::string("1~936#27"));
        QEvent change(QEvent::LocaleChange);
        // sendEvent delivers before it returns, so the separators can be compared at once.
        QCoreApplication::sendEvent(qApp, &change);
        // Compared with a fresh reading, so the test does not depend on the locale it runs under.
        QCOMPARE(CurrentSeparators(), ReadEnvironmentLocaleSeparators().separators);
    }

    void startup_failure_text_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("tail");
        QTest::newRow("letter") << "Cannot open display ':7'" << "\nCannot open display ':7'.";
        QTest::newRow("full stop") << "Broken." << "\nBroken.";
        // Unlike the error box, this text adds a full stop after a closing parenthesis.
        QTest::newRow("parenthesis gets one") << "(none)" << "\n(none).";
        QTest::newRow("empty") << "" << "\n";
    }
    void startup_failure_text()
    {
        QFETCH(QString, message);
        QFETCH(QString, tail);
        const auto text = QString::fromStdString(
            StartupFailureText("EDisplayError", "zelk", reinterpret_cast<const void*>(0x1234), message.toStdString()));
        QVERIFY2(text.startsWith(QStringLiteral("Exception EDisplayError in module zelk at 0x1234.")), qPrintable(text));
        QVERIFY(text.endsWith(tail));
    }

    void create_form_clears_the_reference_when_building_fails()
    {
        struct FailingForm : QWidget {
            void Build() { throw EConvertError("cannot build"); }
        };
        FailingForm* reference = nullptr;
        QVERIFY_THROWS_EXCEPTION(EConvertError, CreateForm(reference));
        QCOMPARE(reference, nullptr);
        // A form that failed to build must not remain registered as the main window.
        QCOMPARE(MainWindow(), nullptr);

        TForm1* form = nullptr;
        CreateForm(form);
        QVERIFY(form != nullptr);
        QCOMPARE(MainWindow(), form);
        // The native window exists already although the form has not been shown.
        QVERIFY(form->windowHandle() != nullptr);
        QVERIFY(!form->isVisible());
        // Deleting the form must also clear MainWindow(), or it would dangle.
        delete form;
        QCOMPARE(MainWindow(), nullptr);
    }
};

// The shell's own application object, so that its event handling is tested.
int main(int argc, char** argv)
{
    // Must be constructed before any test creates a widget.
    ZelkApplication application(argc > 0 ? argv[0] : nullptr);
    QTEST_SET_MAIN_SOURCE_PATH
    ShellTest test;
    // The exit code is zero only when no test failed.
    return QTest::qExec(&test, argc, argv);
}
#include "shell_tests.moc"
