// What a person does with the keyboard and the mouse beyond typing: copying
// the result (Ctrl+Shift+C and the result's menu), choosing the next and the
// previous currency (Ctrl+Down, Ctrl+Up), reading a flag's tooltip and
// accessible description, and all of it in the user's language. The real
// window on the offscreen platform, driven with QTest events.

#include "conversion/conversion.h"
#include "conversion/separators.h"
#include "ui/amount_field.h"
#include "ui/converter_window.h"
#include "ui/explorer_button.h"
#include "ui/label.h"
#include "ui/user_language.h"
#include "window/error_report.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <memory>

using namespace zelk;

namespace {

// Messages of the errors reported during a test. init empties the list and cleanup fails the test
// if anything is left in it, so a test that provokes an error must compare the list and clear it
// itself.
QStringList g_reports;

void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Each character goes out as its own key press, as a Latin-1 char. A character outside Latin-1
// would become 0, so this serves for digits and commas but not for the narrow space.
void Type(QWidget* widget, const QString& keys)
{
    for (const QChar key : keys)
        QTest::keyClick(widget, key.toLatin1());
}

QString Clipboard()
{
    return QGuiApplication::clipboard()->text();
}

// Leaves out separators and cuts each text at its first tab, behind which a menu action carries
// its shortcut: "Copy\tCtrl+Shift+C" gives "Copy".
QStringList MenuTexts(QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
    return texts;
}

// U+202F takes three bytes in UTF-8, so as a thousands separator it also covers one that is longer
// than a single char.
const QString kNarrowSpace = QString(QChar(0x202F));

}  // namespace

// Qt Test runs each private slot as a test, once for every row of the slot with the same name and
// _data. init builds a new window before each run and cleanup destroys it, so no run sees the
// amounts or the entry mode of another.
class WindowShortcutsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;

    // Tells the entry mode by which field is hidden: nEdit1 for euro entry, NEdit2 for national
    // entry. Ask again after a switch, since an earlier answer then points to the hidden field.
    TFnpNumericEdit* VisibleField() const { return form_->nEdit1->isHidden() ? form_->NEdit2 : form_->nEdit1; }

    // The key goes to whatever holds the focus, as from a real keyboard, so a shortcut is proved
    // to work while an amount field is being edited. Some widget must have the focus.
    void Key(int key, Qt::KeyboardModifiers modifiers)
    {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }

private slots:
    // Runs once, before the first test; the reporter then stays in place for all of them and turns
    // each error into text in g_reports.
    void initTestCase()
    {
        SetErrorReporter(
            [](const std::exception& error) { g_reports << QString::fromStdString(ErrorMessage(error)); });
    }

    // The list is emptied before the window is built, so an error during the building counts
    // against the test. The window is null when it did not become active in time, and without
    // activation the keys would find no focus. The clipboard is cleared so that text from an
    // earlier run cannot pass for a fresh copy.
    void init()
    {
        g_reports.clear();
        form_ = testing::StartConverterWindow();
        QVERIFY(form_ != nullptr);
        QGuiApplication::clipboard()->clear();
    }

    // The check comes last because a failing QVERIFY2 returns at once: the window must be gone and
    // the C locale back in place before that, or the next run would inherit a language row's
    // words.
    void cleanup()
    {
        form_.reset();
        InstallTranslations(QLocale::c());
        QVERIFY2(g_reports.isEmpty(), qPrintable(g_reports.join(QLatin1Char('\n'))));
    }

    // At 1936,27 lire to the euro, 1234,5 euros make 2390325,315, which the window shows as
    // 2.390.325,31; the other way, 1936270 lire make 1.000,00 euros. Without a currency the rate
    // is zero, so a typed 5 still gives 0,00.
    void copy_puts_the_shown_result_on_the_clipboard_data()
    {
        QTest::addColumn<QString>("thousands");
        QTest::addColumn<QString>("flag");  // empty: no currency chosen
        QTest::addColumn<bool>("national");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("copied");
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("no currency, start caption") << "." << "" << false << "" << "0,00" << false;
        QTest::newRow("no currency, a typed amount") << "." << "" << false << "5" << "0,00" << true;
        QTest::newRow("euro entry, grouped") << "." << "EB0" << false << "1234,5" << "2.390.325,31" << false;
        QTest::newRow("euro entry, by the menu") << "." << "EB0" << false << "1234,5" << "2.390.325,31" << true;
        QTest::newRow("national entry, the euro result") << "." << "EB0" << true << "1936270" << "1.000,00" << false;
        QTest::newRow("narrow space as a plain space") << kNarrowSpace << "EB0" << false << "1234,5" << "2 390 325,31"
                                                       << true;
    }
    void copy_puts_the_shown_result_on_the_clipboard()
    {
        QFETCH(QString, thousands);
        QFETCH(QString, flag);
        QFETCH(bool, national);
        QFETCH(QString, typed);
        QFETCH(QString, copied);
        QFETCH(bool, byMenu);
        // The window was started with the Italian separators. The row's own must be set before the
        // click and the typing, because the result is formatted with the separators current at
        // that moment.
        SetCurrentSeparators(Separators{",", thousands.toStdString()});
        if (!flag.isEmpty())
            Click(form_->findChild<TExplorerButton*>(flag));
        // The click on the currency code switches to national entry, so it has to come before
        // VisibleField is asked for the field to type in.
        if (national)
            Click(form_->Label3);
        Type(VisibleField(), typed);
        const TLabel* result = national ? form_->Label4 : form_->Label1;
        QVERIFY(result->isVisible());
        if (byMenu) {
            // The caller owns the menu. It is never opened here: triggering its one action runs
            // the same code as choosing it would.
            std::unique_ptr<QMenu> menu(form_->CreateResultContextMenu());
            QCOMPARE(MenuTexts(menu.get()), QStringList{QStringLiteral("Copy")});
            QVERIFY(menu->actions().front()->text().endsWith(QStringLiteral("\tCtrl+Shift+C")));
            menu->actions().front()->trigger();
        } else {
            Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        }
        QCOMPARE(Clipboard(), copied);
        // Nothing else moved: the field keeps its text and the focus.
        QCOMPARE(QApplication::focusWidget(), VisibleField());
    }

    void a_right_click_on_either_result_offers_copy()
    {
        for (TLabel* result : {form_->Label1, form_->Label4}) {
            // One of the two results is hidden in either entry mode, so each is shown by hand
            // first.
            result->setVisible(true);
            QCOMPARE(result->contextMenuPolicy(), Qt::CustomContextMenu);
            // The event is built by hand with the same point twice, in the label's own coordinates
            // and in the screen's, since a handler may need either.
            QContextMenuEvent event(QContextMenuEvent::Mouse, result->rect().center(),
                                    result->mapToGlobal(result->rect().center()));
            QApplication::sendEvent(result, &event);
            QMenu* menu = nullptr;
            // Polls until the popup is there, as it need not be open when sendEvent returns. The
            // extra parentheses keep the assignment and the comparison together as one condition.
            QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
            QCOMPARE(menu->actions().size(), 1);
            QCOMPARE(menu->actions().front()->objectName(), QStringLiteral("copyResult"));
            // Closed before the next turn, or the search for an active popup would find this menu
            // again and pass without the second label having opened one.
            menu->close();
        }
    }

    void the_copied_result_pastes_back_into_the_field()
    {
        SetCurrentSeparators(Separators{",", kNarrowSpace.toStdString()});
        Click(form_->EB0);
        Type(form_->nEdit1, QStringLiteral("1234,5"));
        // The caption is grouped with narrow spaces but the clipboard gets plain ones, so the
        // paste must cope with grouping that is not the current separator. Ctrl+A comes first so
        // that the paste replaces 1234,5; the field then shows the amount without grouping.
        Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Clipboard(), QStringLiteral("2 390 325,31"));
        Key(Qt::Key_A, Qt::ControlModifier);
        Key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form_->nEdit1->text(), QStringLiteral("2390325,31"));
    }

    void ctrl_c_and_ctrl_x_stay_the_fields()
    {
        Click(form_->EB0);
        Type(form_->nEdit1, QStringLiteral("12"));
        // Ctrl+C and Ctrl+X work on the selection, so everything is selected first. The clipboard
        // then holds the field's 12,00 and not the lira result, which shows that the window did
        // not take the key.
        Key(Qt::Key_A, Qt::ControlModifier);
        Key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard(), QStringLiteral("12,00"));
        // Removes the text that is still selected; a field left empty shows 0,00.
        Key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(Clipboard(), QStringLiteral("12,00"));
        QCOMPARE(form_->nEdit1->text(), QStringLiteral("0,00"));
    }

    void ctrl_down_eleven_times_comes_back_to_the_first_currency()
    {
        QStringList codes;
        for (int i = 0; i < 11; ++i) {
            // A fresh 5 in every turn gives the key something to reset. Without it the zeros below
            // would prove nothing, since the field would already be at 0,00.
            Type(VisibleField(), QStringLiteral("5"));
            Key(Qt::Key_Down, Qt::ControlModifier);
            codes << form_->Label3->Caption();
            // As a click does: both amounts back to zero, converted.
            QCOMPARE(form_->nEdit1->text(), QStringLiteral("0,00"));
            QCOMPARE(form_->Label1->Caption(), QStringLiteral("0,00"));
            QCOMPARE(QApplication::focusWidget(), form_->nEdit1);
        }
        QCOMPARE(codes, (QStringList{"ITL", "BEF", "DEM", "ESP", "FRF", "IEP", "LUF", "NLG", "ATS", "PTE", "FIM"}));
        // The eleventh press ended on FIM, so this twelfth one must wrap to ITL.
        Key(Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(form_->Label3->Caption(), QStringLiteral("ITL"));
    }

    void ctrl_up_and_down_from_each_end_data()
    {
        // An empty flag means that no currency is chosen. From there Ctrl+Down enters the list at
        // its first currency and Ctrl+Up at its last, the same places that wrapping from the two
        // ends leads to.
        QTest::addColumn<QString>("flag");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("code");
        QTest::newRow("up before any currency") << "" << int(Qt::Key_Up) << "FIM";
        QTest::newRow("down before any currency") << "" << int(Qt::Key_Down) << "ITL";
        QTest::newRow("up from Italy wraps") << "EB0" << int(Qt::Key_Up) << "FIM";
        QTest::newRow("down from Finland wraps") << "EB10" << int(Qt::Key_Down) << "ITL";
        QTest::newRow("down from Luxembourg") << "EB6" << int(Qt::Key_Down) << "NLG";
    }
    void ctrl_up_and_down_from_each_end()
    {
        QFETCH(QString, flag);
        QFETCH(int, key);
        QFETCH(QString, code);
        if (!flag.isEmpty())
            Click(form_->findChild<TExplorerButton*>(flag));
        // No amount is typed here: without a currency a digit in national entry is reported as a
        // division by zero, and cleanup would fail the row.
        Click(form_->Label3);  // national entry: the keys work in either row
        Key(key, Qt::ControlModifier);
        QCOMPARE(form_->Label3->Caption(), code);
        QCOMPARE(QApplication::focusWidget(), form_->NEdit2);
        // The arrows alone still move the caret only.
        Key(key, Qt::NoModifier);
        QCOMPARE(form_->Label3->Caption(), code);
    }

    // F6 switches between the rows as a click on the code or the euro sign
    // does: the other field shown, focused and all selected; nothing
    // converted, the amounts and the selection of the field left kept.
    void f6_switches_between_euro_and_national_entry()
    {
        // EB2 is the German mark at 1,95583 to the euro: 2 euros make 3,91166, shown as 3,91, and
        // further down 7 marks make 3,579 euros, shown as 3,58.
        Click(form_->EB2);
        Type(form_->nEdit1, QStringLiteral("2"));
        QCOMPARE(form_->Label1->Caption(), QStringLiteral("3,91"));
        Key(Qt::Key_F6, Qt::NoModifier);
        QVERIFY(form_->NEdit2->isVisible() && form_->Label4->isVisible());
        QVERIFY(form_->nEdit1->isHidden() && form_->Label1->isHidden());
        QCOMPARE(QApplication::focusWidget(), form_->NEdit2);
        // The whole text is selected, so the 7 typed next replaces it instead of being added to
        // it.
        QCOMPARE(form_->NEdit2->selectedText(), form_->NEdit2->text());
        Type(form_->NEdit2, QStringLiteral("7"));
        QCOMPARE(form_->Label4->Caption(), QStringLiteral("3,58"));
        Key(Qt::Key_F6, Qt::NoModifier);
        QVERIFY(form_->nEdit1->isVisible() && form_->Label1->isVisible());
        QVERIFY(form_->NEdit2->isHidden() && form_->Label4->isHidden());
        QCOMPARE(QApplication::focusWidget(), form_->nEdit1);
        // The 7 marks typed in the other row have changed neither this amount nor its result.
        QCOMPARE(form_->nEdit1->text(), QStringLiteral("2,00"));
        QCOMPARE(form_->nEdit1->selectedText(), QStringLiteral("2,00"));
        QCOMPARE(form_->Label1->Caption(), QStringLiteral("3,91"));
        QCOMPARE(form_->Label3->Caption(), QStringLiteral("DEM"));
        // Before any currency too: national entry can be reached without a
        // mouse, and its first digit is reported as a click's would be.
        form_ = testing::StartConverterWindow();
        // Starting a window also sets the rate back to none. The rate belongs to the program and
        // not to the window, so the mark's would otherwise still hold here.
        QVERIFY(form_ != nullptr);
        Key(Qt::Key_F6, Qt::NoModifier);
        QCOMPARE(QApplication::focusWidget(), form_->NEdit2);
        // With a modifier it is no mode key.
        Key(Qt::Key_F6, Qt::ShiftModifier);
        // Had Shift+F6 switched the mode, the focus would be back in nEdit1.
        QCOMPARE(QApplication::focusWidget(), form_->NEdit2);
    }

    // The flag converts the euro amount at its own rate, whatever currency is chosen. Typed euros
    // are used directly: 1234,56 × 1,95583 gives 2.414,59. In national entry the result is used:
    // 1936270 lire are 1000 euros, which give 1.955,83 marks.
    void a_flag_describes_the_shown_amount_in_its_currency_data()
    {
        QTest::addColumn<bool>("national");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("euro entry: the typed euros") << false << "1234,56" << "Germany (DEM): 2.414,59";
        QTest::newRow("national entry: the euro result") << true << "1936270" << "Germany (DEM): 1.955,83";
    }
    void a_flag_describes_the_shown_amount_in_its_currency()
    {
        QFETCH(bool, national);
        QFETCH(QString, typed);
        QFETCH(QString, firstLine);
        Click(form_->EB0);
        if (national)
            Click(form_->Label3);
        Type(VisibleField(), typed);
        // Only the first line depends on the amount; the rest is the same in both rows.
        const QString expected = firstLine + QStringLiteral("\nBanknotes and coins: exchanged without time limit by "
                                                            "Deutsche Bundesbank\nCtrl+Down: next currency\n"
                                                            "Ctrl+Up: previous currency");

        // The same text must reach a screen reader and the tooltip, so it is read first through
        // the accessibility interface and then from the tooltip.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(form_->EB2);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->text(QAccessible::Description), expected);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Germany (DEM)"));

        const QPoint at = form_->EB2->rect().center();
        // A help event is what Qt sends once the pointer has rested on a widget. Sending it
        // directly spares the wait; the tooltip itself is still polled for.
        QHelpEvent help(QEvent::ToolTip, at, form_->EB2->mapToGlobal(at));
        QApplication::sendEvent(form_->EB2, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), expected);
        QToolTip::hideText();
    }

    // The result's tooltip and the end of its description: its amount by the
    // regulation, as zelk-convert --legal gives it (tests/result_tooltip_tests.cpp
    // holds the table of rounding units).
    void a_result_describes_the_regulations_figure_data()
    {
        // 50 euros are 96813,5 lire: the regulation rounds the half up to 96.814, while the window
        // keeps two decimals, hence "(differs)". 1000 lire are 0,516 euros, 0,52 either way, so
        // that text has no such remark.
        QTest::addColumn<bool>("national");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("byRegulation");
        QTest::newRow("euro entry: the half lira goes up")
            << false << "50" << "96.814 ITL by the regulation (differs): rate 1936,27, rounded to the whole lira";
        QTest::newRow("national entry: the cent")
            << true << "1000" << "0,52 EUR by the regulation: rate 1936,27, rounded to the cent";
    }
    void a_result_describes_the_regulations_figure()
    {
        QFETCH(bool, national);
        QFETCH(QString, typed);
        QFETCH(QString, byRegulation);
        TLabel* result = national ? form_->Label4 : form_->Label1;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(result);
        QVERIFY(accessible != nullptr);
        // Kept from before any amount or currency, so that the later comparison shows exactly what
        // was added: a line break and the regulation's figure.
        const QString before = accessible->text(QAccessible::Description);
        // Before any currency it says nothing more.
        QCOMPARE(result->Tooltip(), QString());
        Click(form_->EB0);
        if (national)
            Click(form_->Label3);
        Type(VisibleField(), typed);
        QCOMPARE(accessible->text(QAccessible::Description), before + QLatin1Char('\n') + byRegulation);

        // The tooltip has the regulation's figure alone, without the fixed description in front of
        // it.
        const QPoint at = result->rect().center();
        QHelpEvent help(QEvent::ToolTip, at, result->mapToGlobal(at));
        QApplication::sendEvent(result, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), byRegulation);
        QToolTip::hideText();
    }

    // Without a pointer: Press on the currency code is its click (national
    // entry), on the euro sign too (euro entry), on the contact line too.
    void press_runs_what_a_click_runs()
    {
        // Press must be the only action offered, and it is run through the accessibility interface
        // without a mouse event. A check that fails in here returns from the lambda only: the test
        // is marked as failed, but its next lines still run.
        const auto press = [](QWidget* control) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible != nullptr && accessible->actionInterface() != nullptr);
            QCOMPARE(accessible->actionInterface()->actionNames(),
                     QStringList{QAccessibleActionInterface::pressAction()});
            accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        };
        Click(form_->EB2);
        Type(form_->nEdit1, QStringLiteral("5"));
        press(form_->Label3);
        // The same change of rows as after a click on the code: the national field and its result
        // appear and the euro field goes.
        QVERIFY(form_->nEdit1->isHidden() && !form_->NEdit2->isHidden() && !form_->Label4->isHidden());
        QCOMPARE(QApplication::focusWidget(), form_->NEdit2);
        press(form_->EB11);
        QVERIFY(!form_->nEdit1->isHidden() && form_->NEdit2->isHidden() && !form_->Label1->isHidden());
        QCOMPARE(QApplication::focusWidget(), form_->nEdit1);
        // Going to the national row and back has not touched the typed amount.
        QCOMPARE(form_->nEdit1->AmountText(), "5,00");
        // Pressed twice before the caption is read; after the second press it must be the contact
        // address followed by one space.
        press(form_->Label2);
        press(form_->Label2);
        QCOMPARE(form_->Label2->Caption(), QString::fromUtf8(kContactAddress.data(), static_cast<qsizetype>(kContactAddress.size()))
                                               + QLatin1Char(' '));

        // Every label is static text named by its caption; a result, which
        // runs nothing when clicked, offers nothing to press.
        QAccessibleInterface* code = QAccessible::queryAccessibleInterface(form_->Label3);
        QCOMPARE(code->role(), QAccessible::StaticText);
        QCOMPARE(code->text(QAccessible::Name), QStringLiteral("DEM"));
        QCOMPARE(code->text(QAccessible::Description), QStringLiteral("Currency code"));
        QAccessibleInterface* result = QAccessible::queryAccessibleInterface(form_->Label1);
        QCOMPARE(result->role(), QAccessible::StaticText);
        // 5 euros at 1,95583 are 9,779 marks, shown as 9,78; the caption doubles as the accessible
        // name.
        QCOMPARE(result->text(QAccessible::Name), QStringLiteral("9,78"));
        // Having no action interface and having one with an empty list both count as nothing to
        // press.
        QVERIFY(result->actionInterface() == nullptr || result->actionInterface()->actionNames().isEmpty());
    }

    void the_words_follow_the_users_language_data()
    {
        // The tooltip column holds only the first line, for one typed euro: 1,95583 marks, shown
        // as 1,96. The decimal comma stands in the English row too, because the separators come
        // from the fixture and not from the locale.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("undo");  // the amount field's menu, Qt's own words where Qt has them
        QTest::addColumn<QString>("ok");    // the error box's button: Qt's own words alone
        QTest::addColumn<QString>("fieldName");  // what a screen reader says of nEdit1
        QTest::addColumn<QString>("flagName");   // and of EB2
        QTest::addColumn<QString>("press");      // its action on the code, Qt's words where Qt has them
        QTest::newRow("Italian") << "it_IT" << "Germania (DEM): 1,96" << "Copia" << "Annulla" << "OK"
                                 << "Importo in euro" << "Germania (DEM)" << "Premi";
        // French sets a no-break space before the colon, so the translation covers the punctuation
        // as well as the words.
        QTest::newRow("French") << "fr_FR" << "Allemagne (DEM)\u00A0: 1,96" << "Copier" << "Annuler" << "OK"
                                 << "Montant en euros" << "Allemagne (DEM)" << "Appuyer";
        QTest::newRow("Dutch") << "nl_NL" << "Duitsland (DEM): 1,96" << "Kopiëren" << "Ongedaan maken" << "OK"
                                 << "Bedrag in euro" << "Duitsland (DEM)" << "Indrukken";
        QTest::newRow("German") << "de_DE" << "Deutschland (DEM): 1,96" << "Kopieren" << "Rückgängig" << "OK"
                                 << "Betrag in Euro" << "Deutschland (DEM)" << "Drücken";
        QTest::newRow("Spanish") << "es_ES" << "Alemania (DEM): 1,96" << "Copiar" << "Deshacer" << "Aceptar"
                                 << "Importe en euros" << "Alemania (DEM)" << "Pulsar";
        QTest::newRow("Portuguese") << "pt_PT" << "Alemanha (DEM): 1,96" << "Copiar" << "Anular" << "OK"
                                 << "Montante em euros" << "Alemanha (DEM)" << "Premir";
        QTest::newRow("Finnish") << "fi_FI" << "Saksa (DEM): 1,96" << "Kopioi" << "Kumoa" << "OK"
                                 << "Summa euroina" << "Saksa (DEM)" << "Paina";
        QTest::newRow("Swedish") << "sv_SE" << "Tyskland (DEM): 1,96" << "Kopiera" << "Ångra" << "OK"
                                 << "Belopp i euro" << "Tyskland (DEM)" << "Tryck";
        QTest::newRow("Irish") << "ga_IE" << "An Ghearmáin (DEM): 1,96" << "Cóipeáil" << "Cealaigh" << "OK"
                                 << "Suim in euro" << "An Ghearmáin (DEM)" << "Brúigh";
        QTest::newRow("Luxembourgish") << "lb_LU" << "Däitschland (DEM): 1,96" << "Kopéieren"
                                       << "Réckgängeg maachen" << "OK"
                                 << "Betrag an Euro" << "Däitschland (DEM)" << "Drécken";
        QTest::newRow("English") << "en_GB" << "Germany (DEM): 1,96" << "Copy" << "Undo" << "OK"
                                 << "Amount in euro" << "Germany (DEM)" << "Press";
    }
    void the_words_follow_the_users_language()
    {
        QFETCH(QString, locale);
        QFETCH(QString, tooltip);
        QFETCH(QString, copy);
        QFETCH(QString, undo);
        QFETCH(QString, ok);
        QFETCH(QString, fieldName);
        QFETCH(QString, flagName);
        QFETCH(QString, press);
        // The texts in the code are already English, so en_GB is the one row for which no
        // translation is installed and the call answers false.
        QCOMPARE(InstallTranslations(QLocale(locale)), locale != QStringLiteral("en_GB"));
        // A screen reader speaks the language of the tooltips and menus,
        // once the window has heard of the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(QAccessible::queryAccessibleInterface(form_->nEdit1)->text(QAccessible::Name), fieldName);
        QCOMPARE(QAccessible::queryAccessibleInterface(form_->EB2)->text(QAccessible::Name), flagName);
        QCOMPARE(QAccessible::queryAccessibleInterface(form_->Label3)->actionInterface()->localizedActionName(
                     QAccessibleActionInterface::pressAction()),
                 press);
        // No flag has been clicked: a flag needs only the typed euros to describe them in its own
        // currency.
        Type(form_->nEdit1, QStringLiteral("1"));
        QCOMPARE(form_->EB2->Description().section(QLatin1Char('\n'), 0, 0), tooltip);
        std::unique_ptr<QMenu> menu(form_->CreateResultContextMenu());
        QCOMPARE(MenuTexts(menu.get()), QStringList{copy});
        std::unique_ptr<QMenu> fieldMenu(form_->nEdit1->CreateAmountContextMenu());
        // Undo is the first entry of the field's menu. The ampersand, which marks the letter to
        // press, is taken out because its place differs by language.
        QCOMPARE(MenuTexts(fieldMenu.get()).front().remove(QLatin1Char('&')), undo);
        // The box is never shown; it is made only to read the text that Qt gives its standard
        // button.
        QMessageBox box(QMessageBox::Critical, QString(), QString(), QMessageBox::Ok);
        QCOMPARE(box.button(QMessageBox::Ok)->text().remove(QLatin1Char('&')), ok);
        // The error messages keep their fixed English.
        Click(form_->Label3);
        // There is still no currency here, so the national amount is divided by a rate of zero and
        // exactly one error is reported, in the same words in every row.
        Type(form_->NEdit2, QStringLiteral("5"));
        QCOMPARE(g_reports, QStringList{QStringLiteral("Floating point division by zero")});
        // The error was expected; left in the list it would make cleanup fail the row.
        g_reports.clear();
    }
};

// Makes the application object and runs the slots. The include below it brings in the meta-object
// code, which a Q_OBJECT class defined in a .cpp file needs in that same file.
QTEST_MAIN(WindowShortcutsTest)
#include "window_shortcuts_tests.moc"
