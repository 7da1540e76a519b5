// Hostile input through the window: huge, binary, right-to-left and
// combining pastes, typing and clicking while an error box is open. Every case
// ends with the fields holding amounts, at most one error box per action and
// the window still converting.

#include "window/amount_edit_model.h"
#include "ui/amount_field.h"
#include "conversion/conversion.h"
#include "ui/converter_window.h"
#include "app/error_box.h"
#include "window/error_report.h"
#include "ui/explorer_button.h"
#include "ui/label.h"
#include "conversion/separators.h"
#include "ui/window_layout.h"
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace zelk;

namespace {

// The comma is passed as the decimal separator, the one the texts expected below are written with,
// such as "0,00".
bool IsAmount(const QString& text)
{
    return IsAmountForm(text.toStdU32String(), U',');
}

void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

}  // namespace

// init installs a reporter that only counts, so a failed action shows up as a number and opens no
// box; the last test installs the real error box in its place and counts the boxes itself.
class HostileInputTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;
    int reports_ = 0;

    // Goes through the clipboard and a Ctrl+V key press rather than setting the text, so the
    // field's own paste handling is what gets tested.
    void Paste(TFnpNumericEdit* field, const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }

private slots:
    void init()
    {
        reports_ = 0;
        // The reporter captures this, so cleanup has to take it away again. It is installed before
        // the window is created, so that an error during start-up would be counted too.
        SetErrorReporter([this](const std::exception&) { ++reports_; });
        form_ = testing::StartConverterWindow();
        QVERIFY(form_ != nullptr);
    }

    void cleanup()
    {
        // The window goes first, while the counting reporter is still installed; the reporter is
        // cleared after it.
        form_.reset();
        SetErrorReporter({});
    }

    void pastes_that_hold_nothing_to_type_change_nothing_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("1 MiB of letters") << QString(1 << 20, QLatin1Char('x'));
        // The length is given because without it the text would end at the first NUL and the row
        // would paste an empty string.
        QTest::newRow("NUL bytes") << QString::fromUtf8("\0\0\0", 3);
        QTest::newRow("invalid UTF-8") << QString::fromUtf8("\xff\xfe\xc3\x28\xa0\xa1");
        // These are decimal digits to Unicode, and QChar::isDigit() accepts them, as it does the
        // full-width ones below; the rows pin down that the field does not.
        QTest::newRow("right to left digits") << QStringLiteral("\u0661\u0662\u0663\u066B\u0664\u0665");
        QTest::newRow("right-to-left marks") << QStringLiteral("\u202E\u200F\u061C");
        QTest::newRow("combining marks alone") << QStringLiteral("\u0301\u0308\u20DD");
        QTest::newRow("full-width digits") << QStringLiteral("\uFF11\uFF12\uFF13");
    }
    void pastes_that_hold_nothing_to_type_change_nothing()
    {
        QFETCH(QString, clipboard);
        SelectCurrency(0);
        // With the cursor behind the first "0" and nothing selected, any character let through
        // would land in the middle of the amount and show in the comparison.
        form_->nEdit1->setCursorPosition(1);
        Paste(form_->nEdit1, clipboard);
        QCOMPARE(form_->nEdit1->text(), QStringLiteral("0,00"));
        QCOMPARE(reports_, 0);
    }

    void a_number_among_marks_and_controls_is_typed_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("text");
        QTest::newRow("isolates around digits") << QStringLiteral("\u20687\u2069") << "7,00";
        QTest::newRow("marks and controls around a number") << QStringLiteral("\u0301\u202E\u00004,5\u200F\u0000")
                                                            << "4,50";
    }
    void a_number_among_marks_and_controls_is_typed()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, text);
        Click(form_->EB2);
        // The paste replaces the whole "0,00", so the expected text comes from the clipboard's
        // number alone: "4,5" gives "4,50".
        form_->nEdit1->selectAll();
        Paste(form_->nEdit1, clipboard);
        QCOMPARE(form_->nEdit1->text(), text);
        QCOMPARE(form_->Label1->Caption(), QString::fromStdString(EuroToNational(text.toStdString())));
    }

    // Between the digits they make the text no amount that zelk-convert
    // reads: the paste is refused whole.
    void marks_and_controls_inside_a_number_refuse_the_paste_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("combining accents") << QStringLiteral("1\u03012\u03083");
        // Six bytes: 4, NUL, 5, NUL, comma, 6. The first NUL is written \000 because an octal
        // escape takes up to three digits, and a plain \0 would swallow the 5 after it.
        QTest::newRow("NULs between digits") << QString::fromUtf8("4\0005\0,6", 6);
        QTest::newRow("right-to-left mark between digits") << QStringLiteral("12\u200F,5");
    }
    void marks_and_controls_inside_a_number_refuse_the_paste()
    {
        QFETCH(QString, clipboard);
        Click(form_->EB2);
        form_->nEdit1->selectAll();
        const QString caption = form_->Label1->Caption();
        Paste(form_->nEdit1, clipboard);
        QCOMPARE(form_->nEdit1->text(), QStringLiteral("0,00"));
        // The selection must survive as well: a refusal that first deleted the selected text would
        // fail here or on the line above.
        QCOMPARE(form_->nEdit1->selectedText(), QStringLiteral("0,00"));
        QCOMPARE(form_->Label1->Caption(), caption);
        QCOMPARE(reports_, 0);
    }

    void megabyte_of_digits_ends_in_one_report_with_the_field_still_an_amount()
    {
        Click(form_->EB0);
        Paste(form_->nEdit1, QString(1 << 20, QLatin1Char('9')));
        // One report for the whole paste of 1,048,576 nines, not one for each character.
        QCOMPARE(reports_, 1);
        QVERIFY(IsAmount(form_->nEdit1->text()));
        QVERIFY(form_->nEdit1->text().size() < 6000);
        const QString shown = form_->Label1->Caption();
        QVERIFY(!shown.isEmpty());
        // One Backspace brings the field back into range; it converts again.
        QTest::keyClick(form_->nEdit1, Qt::Key_End);
        // Three steps left from the end pass the two decimals and the comma, so Backspace deletes
        // the last whole digit: "99,00" would become "9,00".
        QTest::keyClick(form_->nEdit1, Qt::Key_Left);
        QTest::keyClick(form_->nEdit1, Qt::Key_Left);
        QTest::keyClick(form_->nEdit1, Qt::Key_Left);
        QTest::keyClick(form_->nEdit1, Qt::Key_Backspace);
        // Still the one report from the paste: the shortened amount converts without a new one.
        QCOMPARE(reports_, 1);
        QCOMPARE(form_->Label1->Caption(),
                 QString::fromStdString(EuroToNational(form_->nEdit1->AmountText())));
    }

    void keypad_decimal_key_means_the_separator()
    {
        Click(form_->EB0);
        QTest::keyClick(form_->nEdit1, Qt::Key_1, Qt::KeypadModifier);
        QTest::keyClick(form_->nEdit1, Qt::Key_Period, Qt::KeypadModifier);
        QTest::keyClick(form_->nEdit1, Qt::Key_5, Qt::KeypadModifier);
        QCOMPARE(form_->nEdit1->text(), QStringLiteral("1,50"));
        // The main keyboard's full stop is still no separator here.
        QTest::keyClick(form_->nEdit1, Qt::Key_Period);
        QCOMPARE(form_->nEdit1->text(), QStringLiteral("1,50"));
    }

    // With the real error box: while it is open the window takes no typing
    // and no clicks, and one failed paste gives one box.
    void window_takes_nothing_while_the_error_box_is_open()
    {
        InstallErrorBox();
        Click(form_->Label3);  // national entry before any currency
        int boxes = 0;
        QString nationalWhileOpen;
        // A std::function, so that the lambda can name itself and schedule another look every 10
        // ms until a modal box is up.
        std::function<void()> watch = [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                QTimer::singleShot(10, watch);
                return;
            }
            ++boxes;
            QTest::keyClick(form_->NEdit2, Qt::Key_7);
            Click(form_->EB0);
            Click(form_->EB11);
            // Read before OK is pressed, so it shows the field as it was with the box still open.
            nationalWhileOpen = form_->NEdit2->text();
            box->button(QMessageBox::Ok)->click();
        };
        // Scheduled before the paste, because the box holds up Paste() until it is closed; the
        // timer fires in the event loop that runs meanwhile.
        QTimer::singleShot(0, watch);
        Paste(form_->NEdit2, QStringLiteral("123"));
        QCOMPARE(boxes, 1);
        // Only the 1 of "123" was entered: the error stopped the rest of the paste, and the 7
        // typed during the box left no trace.
        QCOMPARE(nationalWhileOpen, QStringLiteral("1,00"));
        QCOMPARE(form_->NEdit2->text(), QStringLiteral("1,00"));
        // Still empty, so the click on EB0 during the box chose no currency; the same click after
        // OK gives "ITL" below.
        QCOMPARE(form_->Label3->Caption(), QString());
        QVERIFY(form_->NEdit2->isVisible());
        QVERIFY(form_->isEnabled());
        // After OK the window works: a flag, then a conversion.
        Click(form_->EB0);
        QCOMPARE(form_->Label3->Caption(), QStringLiteral("ITL"));
        QTest::keyClick(form_->NEdit2, Qt::Key_2);
        QCOMPARE(form_->Label4->Caption(), QString::fromStdString(NationalToEuro(form_->NEdit2->AmountText())));
    }
};

QTEST_MAIN(HostileInputTest)
#include "hostile_input_tests.moc"
