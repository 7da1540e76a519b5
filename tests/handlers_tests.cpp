// The converter end to end inside the process: the real window, driven with
// QTest mouse and key events on the offscreen platform. Errors go to a
// counting reporter instead of the modal box.

#include "window/amount_edit_model.h"
#include "ui/amount_field.h"
#include "conversion/conversion.h"
#include "ui/converter_window.h"
#include "conversion/currency_table.h"
#include "window/error_report.h"
#include "ui/explorer_button.h"
#include "ui/label.h"
#include "conversion/separators.h"
#include "ui/window_layout.h"
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <memory>

using namespace zelk;

namespace {

// Each test function gets a fresh converter window, sends it clicks and keys through Click and
// Type, and reads the outcome from the fields' texts and the labels' captions. Errors raised by a
// conversion arrive in this list through the reporter that initTestCase installs, and init empties
// it before each window starts. Most tests check fixed amounts in Italian notation. The random
// session at the end compares both results with the core's conversion after each step instead.
QStringList g_reports;

// The events go straight to the widget, so this does not show whether another widget covers it on
// screen. The double click in the contact line test goes through the window for that reason.
void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Sends one key at a time, so the field applies its editing rules and the result is converted
// after each character. Only Latin-1 characters can be typed this way.
void Type(QWidget* widget, const QString& keys)
{
    for (const QChar key : keys)
        QTest::keyClick(widget, key.toLatin1());
}

}  // namespace

// Qt Test runs the private slots as tests, in the order of their declaration. A slot whose name
// ends in _data is not a test but supplies the rows for the one it is named after.
class HandlersTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;

    // The window shows one of its two fields at a time, so the answer changes with each mode
    // switch and must not be kept across one.
    TFnpNumericEdit* VisibleField() const { return form_->nEdit1->isVisible() ? form_->nEdit1 : form_->NEdit2; }

private slots:
    void initTestCase()
    {
        // Installed once for the whole run. The lambda captures nothing and writes to the global
        // list, so it does not depend on any one window.
        SetErrorReporter(
            [](const std::exception& error) { g_reports << QString::fromStdString(ErrorMessage(error)); });
    }

    // Runs before each test function and again before each data row, so no row sees the currency
    // or amount of the row before.
    void init()
    {
        // Emptied before the window starts, so that an error reported during the start still
        // counts against the test.
        g_reports.clear();
        form_ = testing::StartConverterWindow();
        QVERIFY(form_ != nullptr);
    }

    // Runs after a failed test too, so two converter windows never exist together.
    void cleanup() { form_.reset(); }

    void flag_click_at_start_shows_the_code_and_leaves_both_results()
    {
        Click(form_->EB0);
        QCOMPARE(form_->Label3->Caption(), QStringLiteral("ITL"));
        // The start caption is "0", whereas a converted zero reads "0,00". The caption thus shows
        // that the click alone converted nothing.
        QCOMPARE(form_->Label1->Caption(), QStringLiteral("0"));
        QCOMPARE(form_->Label4->Caption(), QStringLiteral("0"));
        QCOMPARE(QApplication::focusWidget(), form_->nEdit1);
        QVERIFY(g_reports.isEmpty());
    }

    void every_flag_selects_its_currency_data()
    {
        // The button column holds the object name by which the test finds the flag. The last
        // column is the rate rounded to two decimals, for example 40.3399 francs shown as 40,34.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("oneEuro");
        const char* rows[][3] = {{"EB0", "ITL", "1.936,27"}, {"EB1", "BEF", "40,34"}, {"EB2", "DEM", "1,96"},
                                 {"EB3", "ESP", "166,39"},   {"EB4", "FRF", "6,56"},  {"EB5", "IEP", "0,79"},
                                 {"EB6", "LUF", "40,34"},    {"EB7", "NLG", "2,20"},  {"EB8", "ATS", "13,76"},
                                 {"EB9", "PTE", "200,48"},   {"EB10", "FIM", "5,95"}};
        for (const auto& row : rows)
            QTest::newRow(row[0]) << row[0] << row[1] << row[2];
    }
    void every_flag_selects_its_currency()
    {
        QFETCH(QString, button);
        QFETCH(QString, code);
        QFETCH(QString, oneEuro);
        Click(form_->findChild<TExplorerButton*>(button));
        QCOMPARE(form_->Label3->Caption(), code);
        // The typed digit replaces the start amount, and the field adds the decimals itself.
        Type(form_->nEdit1, QStringLiteral("1"));
        QCOMPARE(form_->nEdit1->text(), QStringLiteral("1,00"));
        QCOMPARE(form_->Label1->Caption(), oneEuro);
    }

    // Without a currency the rate is zero. Multiplying by it is harmless and gives zero, while the
    // division in the other direction raises an error, as the next test shows.
    void euro_amounts_convert_to_zero_before_any_currency()
    {
        Type(form_->nEdit1, QStringLiteral("5"));
        QCOMPARE(form_->nEdit1->text(), QStringLiteral("5,00"));
        QCOMPARE(form_->Label1->Caption(), QStringLiteral("0,00"));
        QVERIFY(g_reports.isEmpty());
    }

    void national_entry_before_any_currency_reports_division_by_zero()
    {
        // The label must have some width before a flag is clicked, or there would be nothing to
        // click for switching to national entry.
        QVERIFY(form_->Label3->width() > 0);
        Click(form_->Label3);
        QVERIFY(form_->NEdit2->isVisible());
        QCOMPARE(QApplication::focusWidget(), form_->NEdit2);
        Type(form_->NEdit2, QStringLiteral("5"));
        // The comparison is with the whole list: one key gives exactly one report.
        QCOMPARE(g_reports, QStringList{QStringLiteral("Floating point division by zero")});
        QCOMPARE(form_->NEdit2->text(), QStringLiteral("5,00"));
        // The failed conversion leaves the old result standing, while the field keeps the amount
        // that was typed.
        QCOMPARE(form_->Label4->Caption(), QStringLiteral("0"));
        // Back to zero: zero divided by the zero rate.
        QTest::keyClick(form_->NEdit2, Qt::Key_Backspace);
        QTest::keyClick(form_->NEdit2, Qt::Key_Home);
        QTest::keyClick(form_->NEdit2, Qt::Key_Delete);
        QCOMPARE(form_->NEdit2->text(), QStringLiteral("0,00"));
        // Zero by zero is an invalid operation, not a division by zero. Only the last report is
        // compared because the keys before it may have reported errors of their own.
        QCOMPARE(g_reports.last(), QStringLiteral("Invalid floating point operation"));
        // A flag fixes it; the error left nothing behind.
        Click(form_->EB0);
        Type(form_->NEdit2, QStringLiteral("1000"));
        // 1000 lire at 1936.27 are 0.516... euros, shown as 0,52.
        QCOMPARE(form_->Label4->Caption(), QStringLiteral("0,52"));
    }

    void another_flag_clears_the_amount_instead_of_converting_it()
    {
        Click(form_->EB0);
        Type(form_->nEdit1, QStringLiteral("100"));
        QCOMPARE(form_->Label1->Caption(), QStringLiteral("193.627,00"));
        Click(form_->EB2);
        // Converting the 100 euros again would show 195,58 marks. Instead the field goes back to
        // zero, and the result follows it.
        QCOMPARE(form_->nEdit1->text(), QStringLiteral("0,00"));
        QCOMPARE(form_->Label1->Caption(), QStringLiteral("0,00"));
        QCOMPARE(form_->Label3->Caption(), QStringLiteral("DEM"));
    }

    void mode_switches_keep_both_amounts_and_select_the_new_field()
    {
        Click(form_->EB0);
        Type(form_->nEdit1, QStringLiteral("2"));
        Click(form_->Label3);
        // The whole text is selected after the switch, so the 7 typed next replaces the amount
        // instead of being inserted into it.
        QCOMPARE(form_->NEdit2->selectedText(), form_->NEdit2->text());
        Type(form_->NEdit2, QStringLiteral("7"));
        QCOMPARE(form_->NEdit2->text(), QStringLiteral("7,00"));
        // 7 lire are about 0.0036 euros, which round to zero; this is not a conversion that was
        // left out.
        QCOMPARE(form_->Label4->Caption(), QStringLiteral("0,00"));
        Click(form_->EB11);
        QVERIFY(form_->nEdit1->isVisible() && form_->Label1->isVisible());
        QVERIFY(!form_->NEdit2->isVisible() && !form_->Label4->isVisible());
        QCOMPARE(form_->nEdit1->text(), QStringLiteral("2,00"));
        QCOMPARE(form_->Label1->Caption(), QStringLiteral("3.872,54"));
        QCOMPARE(form_->nEdit1->selectedText(), QStringLiteral("2,00"));
        Click(form_->Label3);
        QCOMPARE(form_->NEdit2->text(), QStringLiteral("7,00"));
        QCOMPARE(form_->Label4->Caption(), QStringLiteral("0,00"));
    }

    void switching_to_the_mode_shown_changes_nothing()
    {
        Click(form_->EB0);
        Type(form_->nEdit1, QStringLiteral("12"));
        // A cursor inside the text with nothing selected is a state that a real switch would
        // destroy, since it selects the whole amount. Finding it unchanged shows that the click
        // did nothing.
        form_->nEdit1->setCursorPosition(1);
        Click(form_->EB11);
        QCOMPARE(QApplication::focusWidget(), form_->nEdit1);
        QCOMPARE(form_->nEdit1->cursorPosition(), 1);
        QVERIFY(!form_->nEdit1->hasSelectedText());
    }

    void contact_line_toggles()
    {
        const QString blank = QStringLiteral(" ");
        Click(form_->Label2);
        // Hidden means a single space, not an empty caption. The shown address is followed by the
        // same space.
        QCOMPARE(form_->Label2->Caption(), blank);
        Click(form_->Label2);
        QCOMPARE(form_->Label2->Caption(), QString::fromUtf8(kContactAddress.data(), static_cast<qsizetype>(kContactAddress.size())) + blank);
        Click(form_->Label2);
        QCOMPARE(form_->Label2->Caption(), blank);
        // Through the window, as the platform delivers a double click: press,
        // release, double click, release.
        const QPoint centre = form_->Label2->geometry().center();
        // The position comes from the label's geometry, which is relative to its parent, and is
        // used as a position in the window. This holds while the label lies directly in the
        // window.
        QTest::mouseMove(form_->windowHandle(), centre);
        QTest::mouseDClick(form_->windowHandle(), Qt::LeftButton, {}, centre);
        // The line was blank before the double click, so it must have toggled once: toggling on
        // both presses would have left it blank.
        QCOMPARE(form_->Label2->Caption(), QString::fromUtf8(kContactAddress.data(), static_cast<qsizetype>(kContactAddress.size())) + blank);
    }

    // The menu's Delete is the Delete key on the selection: the field keeps an
    // amount and the result follows it.
    void menu_delete_keeps_an_amount_and_converts_it_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<QString>("text");

        // The selection takes the decimal separator along with the 3 and the 4. Plain deletion
        // would leave 1256, but the field keeps its separator and shows 12,56.
        QTest::newRow("34, of 1234,56") << "1234,56" << 2 << 3 << "12,56";
        QTest::newRow("the whole text") << "1234,56" << 0 << 7 << "0,00";
    }
    void menu_delete_keeps_an_amount_and_converts_it()
    {
        QFETCH(QString, typed);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QString, text);

        Click(form_->EB0);
        Type(form_->nEdit1, typed);
        form_->nEdit1->setSelection(selectionStart, selectionLength);
        // The caller owns the menu. It is never opened, since an open menu would wait for input;
        // its action is found by object name and triggered directly.
        std::unique_ptr<QMenu> menu(form_->nEdit1->CreateAmountContextMenu());
        menu->findChild<QAction*>(QStringLiteral("delete"))->trigger();
        QCOMPARE(form_->nEdit1->text(), text);
        // EuroToNational is given no rate, so the expected value depends on the currency that the
        // flag click above selected.
        QCOMPARE(form_->Label1->Caption(), QString::fromStdString(EuroToNational(text.toStdString())));
        QVERIFY(g_reports.isEmpty());
        // Typing goes on by the rules: a selected amount is replaced.
        form_->nEdit1->selectAll();
        Type(form_->nEdit1, QStringLiteral("2"));
        QCOMPARE(form_->nEdit1->text(), QStringLiteral("2,00"));
    }

    void enter_and_escape_insert_nothing_and_close_nothing()
    {
        Type(form_->nEdit1, QStringLiteral("4"));
        QTest::keyClick(form_->nEdit1, Qt::Key_Return);
        QTest::keyClick(form_->nEdit1, Qt::Key_Escape);
        QCOMPARE(form_->nEdit1->text(), QStringLiteral("4,00"));
        QVERIFY(form_->isVisible());
    }

    // A long random session: every field's text stays an amount, and each
    // result label shows the core's conversion of its own field's text, in
    // its own direction, at the rate of the flag clicked last (tracked here,
    // not read back from the window). The seed is fixed so that a failure
    // repeats; ZELK_TEST_SEED tries another.
    void random_session_keeps_fields_and_results_consistent()
    {
        // Stays false when the variable is unset or not a number, and the fixed seed is used then.
        bool seedGiven = false;
        const quint32 seed = qEnvironmentVariableIntValue("ZELK_TEST_SEED", &seedGiven);
        const quint32 usedSeed = seedGiven ? seed : 20021228;
        qInfo("seed %u", usedSeed);
        QRandomGenerator generator(usedSeed);
        // The position in this array is also the row in WindowCurrencies(), from which the
        // expected rate is taken, so the order of the flags must match.
        TExplorerButton* flags[] = {form_->EB0, form_->EB1, form_->EB2, form_->EB3, form_->EB4, form_->EB5,
                                    form_->EB6, form_->EB7, form_->EB8, form_->EB9, form_->EB10};
        const Separators italian{",", "."};
        int row = 0;
        const auto clickFlag = [&] {
            row = static_cast<int>(generator.bounded(kWindowCurrencyCount));
            Click(flags[row]);
        };
        // Make both labels show a conversion first.
        clickFlag();
        // The labels start with the caption "0", which the comparison below would reject, because
        // the core's conversion of zero reads "0,00". One amount typed in each direction replaces
        // both captions.
        Type(form_->nEdit1, QStringLiteral("1"));
        Click(form_->Label3);
        Type(form_->NEdit2, QStringLiteral("1"));
        // Ten of the sixteen characters are digits. The others include some that do not belong in
        // an amount, and \b stands for the Backspace key.
        const QString keys = QStringLiteral("0123456789,.-a \b");
        const QString pastes[] = {QStringLiteral("1.234,56"), QStringLiteral("abc"), QStringLiteral("99"),
                                  QStringLiteral(",5"), QStringLiteral("7,777")};
        QSet<QString> seen;
        QSet<int> rowsUsed;
        for (int step = 0; step < 2000; ++step) {
            // Fetched again in each step because the step before may have switched the mode.
            TFnpNumericEdit* field = VisibleField();
            // The cases 0 to 5 come up once in ten steps each, and ordinary typing in the
            // remaining four.
            switch (generator.bounded(10)) {
            case 0:
                clickFlag();
                break;
            case 1:
                // The choice ignores the current mode, so about half of these clicks ask for the
                // mode already shown. The cast gives both branches one pointer type.
                Click(generator.bounded(2) ? static_cast<QWidget*>(form_->Label3) : form_->EB11);
                break;
            case 2:
                QGuiApplication::clipboard()->setText(pastes[generator.bounded(5)]);
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
                break;
            case 3:
                QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
                break;
            case 4:
                // The start may lie after the last character, and the length is 0 to 3, so empty
                // selections and ones that reach past the end occur too.
                field->setSelection(generator.bounded(field->text().size() + 1), generator.bounded(4));
                break;
            case 5:
                QTest::keyClick(field, Qt::Key_Delete);
                break;
            default: {
                const QChar key = keys.at(generator.bounded(keys.size()));
                if (key == QLatin1Char('\b'))
                    QTest::keyClick(field, Qt::Key_Backspace);
                else
                    QTest::keyClick(field, key.toLatin1());
            }
            }
            // Both fields are checked, the hidden one as well, because a flag click may change it
            // while it is not shown.
            for (TFnpNumericEdit* each : {form_->nEdit1, form_->NEdit2})
                QVERIFY2(IsAmountForm(each->text().toStdU32String(), U','),
                         qPrintable(QStringLiteral("step %1: %2").arg(step).arg(each->text())));
            const Real6& rate = *WindowCurrencies()[static_cast<std::size_t>(row)].storedRate;
            // The expected results use the tracked rate directly. After a flag click both labels
            // must fit the new rate, including the one that is hidden.
            const QString national =
                QString::fromStdString(ConvertToNational(form_->nEdit1->AmountText(), rate, italian));
            const QString euro = QString::fromStdString(ConvertToEuro(form_->NEdit2->AmountText(), rate, italian));
            QVERIFY2(form_->Label1->Caption() == national,
                     qPrintable(QStringLiteral("step %1, %2 %3: Label1 %4, expected %5")
                                    .arg(step)
                                    .arg(form_->nEdit1->text(), form_->Label3->Caption(), form_->Label1->Caption(),
                                         national)));
            QVERIFY2(form_->Label4->Caption() == euro,
                     qPrintable(QStringLiteral("step %1, %2 %3: Label4 %4, expected %5")
                                    .arg(step)
                                    .arg(form_->NEdit2->text(), form_->Label3->Caption(), form_->Label4->Caption(),
                                         euro)));
            seen << form_->nEdit1->text() << form_->NEdit2->text();
            rowsUsed << row;
        }
        // A flag was clicked before the first amount, so the rate is never zero here and no key or
        // paste may cause an error.
        QVERIFY(g_reports.isEmpty());
        // Guards against a session that passes because its input never reached the fields.
        QVERIFY2(seen.size() > 100, "the session hardly changed the fields");
        // About 200 of the 2000 steps click a flag, some 18 for each of the eleven rows, so a row
        // left out points to the choice of flags rather than to chance.
        QCOMPARE(rowsUsed.size(), kWindowCurrencyCount);
    }
};

// Provides main with a QApplication, which widgets need. The include after it brings in the
// meta-object code for the class, needed here because the class is defined in a source file and
// not in a header.
QTEST_MAIN(HandlersTest)
#include "handlers_tests.moc"
