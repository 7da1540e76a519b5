// The amount field as a widget on the offscreen platform: keys, clipboard,
// mouse, focus, input methods, the context menu and resets, each driven
// through Qt's event delivery, with a result label converted on every change
// as the converter window does.

#include "window/amount_edit_model.h"
#include "ui/amount_field.h"
#include "conversion/conversion.h"
#include "window/error_report.h"
#include "conversion/errors.h"
#include "conversion/separators.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSet>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

using namespace zelk;

namespace {

using Conversion = std::function<std::string(std::string_view)>;

// A small window in the converter's manner: the field, a result label that
// its change handler fills with the conversion of the field's text, and a
// second focusable widget to leave the field for.
class Fixture : public QWidget {
public:
    // The change handler captures this and reads convert_ at call time, so a fixture can be given
    // any conversion, also one that throws or switches its behaviour by a captured flag. The
    // handler records the text before it converts. A change whose conversion throws is therefore
    // still in reported, while the label keeps its earlier text.
    explicit Fixture(Conversion convert = EuroToNational) : convert_(std::move(convert))
    {
        auto* layout = new QVBoxLayout(this);
        // The widgets get the window as parent and are deleted with it, so the raw pointers below
        // are valid exactly as long as the fixture lives.
        field = new TFnpNumericEdit(this);
        // The label starts with a bare "0", which is no amount text, so a test can tell that no
        // conversion has reached it yet.
        result = new QLabel(QStringLiteral("0"), this);
        other = new QLineEdit(this);
        layout->addWidget(field);
        layout->addWidget(result);
        layout->addWidget(other);
        field->SetOnChange([this] {
            // What the handler sees: the controller's new text (the field
            // shows it once the action ends).
            reported << QString::fromStdString(field->AmountText());
            // If convert_ throws, setText is not reached and the exception leaves the handler
            // through the field, which is how the error tests get their reports.
            result->setText(QString::fromStdString(convert_(field->AmountText())));
        });
        // The click helpers and the random clicks derive their positions from the field's size, so
        // the window gets a definite size before it is shown.
        resize(320, 140);
    }

    // Activation gives the field the focus, and with it a selection of the whole text, so scripts
    // typed right after this call replace the zero text. A failed QVERIFY normally returns from
    // this helper only: the test is marked as failed, but its caller goes on.
    void ShowActive()
    {
        show();
        activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(this));
    }

    TFnpNumericEdit* field = nullptr;
    QLabel* result = nullptr;
    QLineEdit* other = nullptr;
    // One entry for each call of the change handler, in order, so its size is also the number of
    // changes reported. Tests clear it after their preparation.
    QStringList reported;

private:
    Conversion convert_;
};

// The clipboard belongs to the application and is shared by all tests of the process, which is why
// init() clears it.
QClipboard& Clipboard()
{
    return *QGuiApplication::clipboard();
}

// Read afresh at each call, so a script's "SEP" and the expected texts follow a test that switches
// separators. The string may be longer than one UTF-16 unit, as with U+1F4B6.
QString Separator()
{
    return QString::fromStdString(CurrentSeparators().decimal);
}

// Relies on Qt's key codes for digits and letters being consecutive: U'7' gives Key_0 + 7, which
// is Key_7. Only the key code is chosen here; the character itself travels as the event's text.
Qt::Key KeyFor(char32_t character)
{
    if (character >= U'0' && character <= U'9')
        return static_cast<Qt::Key>(Qt::Key_0 + (character - U'0'));
    if (character >= U'a' && character <= U'z')
        return static_cast<Qt::Key>(Qt::Key_A + (character - U'a'));
    switch (character) {
    case U',':
        return Qt::Key_Comma;
    case U'.':
        return Qt::Key_Period;
    case U'-':
        return Qt::Key_Minus;
    default:
        // Separators such as U+066B have no case here. Press still sends them as text, so the
        // field can recognise them by the character.
        return Qt::Key_unknown;
    }
}

// One key of a script: a named key ("BS", "S-DEL", "C-V", ...), "SEP" for the
// current decimal separator, "^Z" for Ctrl+Z with the control character as
// its text (as X11 delivers it), or a single character typed as it is.
void Press(QWidget* widget, const QString& token)
{
    struct Named {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Each name has at least two characters, so a one-character token such as "a" or "5" can't be
    // mistaken for a named key and falls through to the typed characters below.
    static const std::map<QString, Named> named = {
        {"BS", {Qt::Key_Backspace, Qt::NoModifier}},
        {"DEL", {Qt::Key_Delete, Qt::NoModifier}},
        {"S-DEL", {Qt::Key_Delete, Qt::ShiftModifier}},
        {"C-DEL", {Qt::Key_Delete, Qt::ControlModifier}},
        {"LEFT", {Qt::Key_Left, Qt::NoModifier}},
        {"RIGHT", {Qt::Key_Right, Qt::NoModifier}},
        {"HOME", {Qt::Key_Home, Qt::NoModifier}},
        {"END", {Qt::Key_End, Qt::NoModifier}},
        {"S-LEFT", {Qt::Key_Left, Qt::ShiftModifier}},
        {"S-RIGHT", {Qt::Key_Right, Qt::ShiftModifier}},
        {"S-HOME", {Qt::Key_Home, Qt::ShiftModifier}},
        {"S-END", {Qt::Key_End, Qt::ShiftModifier}},
        {"C-A", {Qt::Key_A, Qt::ControlModifier}},
        {"C-Z", {Qt::Key_Z, Qt::ControlModifier}},
        {"C-Y", {Qt::Key_Y, Qt::ControlModifier}},
        {"C-C", {Qt::Key_C, Qt::ControlModifier}},
        {"C-X", {Qt::Key_X, Qt::ControlModifier}},
        {"C-V", {Qt::Key_V, Qt::ControlModifier}},
        {"C-5", {Qt::Key_5, Qt::ControlModifier}},
        {"A-5", {Qt::Key_5, Qt::AltModifier}},
        {"KP5", {Qt::Key_5, Qt::KeypadModifier}},
        {"S-INS", {Qt::Key_Insert, Qt::ShiftModifier}},
        {"C-INS", {Qt::Key_Insert, Qt::ControlModifier}},
        {"RET", {Qt::Key_Return, Qt::NoModifier}},
        {"ENTER", {Qt::Key_Enter, Qt::KeypadModifier}},
        {"ESC", {Qt::Key_Escape, Qt::NoModifier}},
        {"TAB", {Qt::Key_Tab, Qt::NoModifier}},
        {"F5", {Qt::Key_F5, Qt::NoModifier}},
        {"SPACE", {Qt::Key_Space, Qt::NoModifier}},
    };
    // Names are matched with their case: "ESC" is a key, while "esc" would fail the one-character
    // check further down.
    if (const auto found = named.find(token); found != named.end()) {
        // QTest offers a press to matching shortcuts before it reaches the widget, so a window's
        // own Escape shortcut can take the key away from the field.
        QTest::keyClick(widget, found->second.key, found->second.modifiers);
        return;
    }
    if (token == QLatin1String("^Z")) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_Z, QString(QChar(0x1A)), Qt::ControlModifier);
        return;
    }
    const QString text = token == QLatin1String("SEP") ? Separator() : token;
    // Counted in code points, because a separator outside the Basic Multilingual Plane is two
    // QChars but still one typed character.
    const std::u32string characters = text.toStdU32String();
    // On a misspelt token this returns from Press alone. The test is recorded as failed with the
    // token's name, and the rest of the script is still typed.
    QVERIFY2(characters.size() == 1, qPrintable("unknown key " + token));
    QTest::sendKeyEvent(QTest::Click, widget, KeyFor(characters.front()), text, Qt::NoModifier);
}

// Blanks separate the tokens, so a space key has to be written as "SPACE". An empty script sends
// nothing, which the menu tests use for rows without typing.
void Type(QWidget* widget, const QString& script)
{
    for (const QString& token : script.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        Press(widget, token);
}

// Text, caret and anchor of the field in characters (not UTF-16 units).
struct FieldState {
    std::u32string text;
    // Equal to anchor when nothing is selected; smaller than anchor when the selection was made
    // backwards.
    int caret = 0;
    int anchor = 0;
};

// Converts the part before the position and counts its code points. In "12" + U+1F4B6 + "34" the
// end is UTF-16 position 6 but character position 5, since the separator takes two units.
int CharacterPosition(const QString& text, int utf16Position)
{
    return static_cast<int>(text.left(utf16Position).toStdU32String().size());
}

// QLineEdit tells the cursor and the two ends of the selection, but not the anchor, so the anchor
// is taken as the end where the cursor is not. For setSelection(3, -2) on "312,50" the ends are 1
// and 3 and the cursor is 1, which gives caret 1 and anchor 3.
FieldState StateOf(const QLineEdit& field)
{
    const QString text = field.text();
    const int cursor = field.cursorPosition();
    int anchor = cursor;
    if (field.hasSelectedText())
        anchor = cursor == field.selectionStart() ? field.selectionEnd() : field.selectionStart();
    return {text.toStdU32String(), CharacterPosition(text, cursor), CharacterPosition(text, anchor)};
}

// Expected labels come from the same function the fixture converts with by default. The tests thus
// check that the label follows the field's text, not the arithmetic, and they need no rate spelled
// out.
QString Converted(const QString& amount)
{
    return QString::fromStdString(EuroToNational(amount.toStdString()));
}

// The amount is right-aligned, so this point lies left of a short text and a click there puts the
// caret at position 0.
QPoint LeftEdge(const QWidget* field)
{
    return {4, field->height() / 2};
}

// A click here lands behind the last decimal, where the caret gets the text's length, 4 for
// "0,00".
QPoint RightEdge(const QWidget* field)
{
    return {field->width() - 4, field->height() / 2};
}

// Finds commands by object name, because the visible text also carries the shortcut. Returns null
// for an unknown name; many callers use the result without a check, so a renamed action would
// crash them rather than fail a comparison.
QAction* MenuAction(const QMenu& menu, const char* name)
{
    for (QAction* action : menu.actions()) {
        if (action->objectName() == QLatin1String(name))
            return action;
    }
    return nullptr;
}

}  // namespace

// Qt Test runs the private slots in order. A slot whose name ends in _data only supplies rows for
// the slot of the same name, and init() and cleanup() run around each row, so no row sees the
// window, clipboard or error reports of the one before.
class AmountFieldTest : public QObject {
    Q_OBJECT

private:
    // Made by init() and destroyed by cleanup() for each row. A test may put another fixture in
    // its place, as the huge paste does with one whose conversion can be switched off.
    std::unique_ptr<Fixture> fixture_;
    // Class names of the exceptions that reached the installed reporter, in order. An empty list
    // at the end of a test means that no conversion failed unnoticed.
    QStringList reports_;
    // The reporter that was installed before the row; cleanup() hands it back so that it outlasts
    // the one capturing this.
    ErrorReporter previousReporter_;

    // Asks fixture_ each time instead of keeping the pointer, because a test may replace the
    // fixture half-way.
    TFnpNumericEdit* Field() { return fixture_->field; }

    // Puts the field into a known state through its public surface: a reset,
    // the amount typed over it by an input method, then a caret or selection
    // set on the QLineEdit from outside (as an accessibility client may),
    // which the field takes over. Counters are cleared afterwards. The menu's
    // Undo then brings back the zero text, unless the amount is zero.
    void Prepare(double value, int selectionStart, int selectionLength)
    {
        // Starting with a reset also drops the undo state and rewrites the zero text with the
        // current separator, so a row can change separators first and then call this.
        Field()->ResetToZero();
        Field()->selectAll();
        QInputMethodEvent typing;
        // QString::number writes a point whatever the locale, and that point is replaced by the
        // current separator. 312.5 becomes "312.50" and then "312,50", which the field takes
        // character by character over the selected zero text.
        typing.setCommitString(QString::number(value, 'f', 2).replace(QLatin1Char('.'), Separator()));
        QApplication::sendEvent(Field(), &typing);
        // A negative length selects backwards: start 3 with length -2 on "312,50" selects "12"
        // with the caret at 1. Length 0 needs the other call, which also drops a selection left
        // over from the typing.
        if (selectionLength == 0)
            Field()->setCursorPosition(selectionStart);
        else
            Field()->setSelection(selectionStart, selectionLength);
        // The amount typed above was reported digit by digit. Dropping those entries here lets the
        // rows list only the changes they cause themselves.
        fixture_->reported.clear();
        reports_.clear();
        // A QLineEdit places a click by what it last painted, as a user sees it.
        Field()->repaint();
    }

    // The field's text must be an amount text and the label must show its
    // conversion (once something was converted).
    void VerifyAmountAndResult()
    {
        // Compared in code points, because IsAmountForm takes the separator as one char32_t. The
        // current separator must not be empty, since its first character is taken.
        const std::u32string text = Field()->text().toStdU32String();
        const std::u32string separator = Separator().toStdU32String();
        QVERIFY2(IsAmountForm(text, separator.front()), qPrintable(Field()->text()));
        // The widget's text and the text that the controller hands to its handler have to be the
        // same once an action has ended.
        QCOMPARE(Field()->AmountText(), Field()->text().toStdString());
        // With no change recorded the label may still hold its starting "0", which is no
        // conversion of any text, so it is compared only after a change.
        if (!fixture_->reported.isEmpty())
            QCOMPARE(fixture_->result->text(), Converted(Field()->text()));
    }

private slots:
    // Separators, rate, clipboard and reporter belong to the whole process, so each is set again
    // before every row. The fixture comes last, since a new field writes its zero text with the
    // separator current at that moment.
    void init()
    {
        SetCurrentSeparators(Separators{",", "."});
        // Gives the conversions a usable rate. With the zero rate that cleanup() leaves behind,
        // converting from the national currency would divide by zero.
        SelectCurrency(0);
        Clipboard().clear();
        reports_.clear();
        // The reporter stands in for whatever is shown to a user on an error: it writes down names
        // only, so a test can compare kind and number of the failures. An exception not derived
        // from Exception is noted as "other".
        previousReporter_ = SetErrorReporter([this](const std::exception& error) {
            const auto* ours = dynamic_cast<const Exception*>(&error);
            reports_ << QString::fromLatin1(ours != nullptr ? ours->ClassName() : "other");
        });
        fixture_ = std::make_unique<Fixture>();
        fixture_->ShowActive();
    }

    void cleanup()
    {
        // The window goes first, while the reporter that captures this is still installed.
        // Restoring the old reporter afterwards ends the last use of this object.
        fixture_.reset();
        SetErrorReporter(std::move(previousReporter_));
        // Leaves the state from before any currency was chosen, so a rate does not leak into
        // whatever runs next.
        CurrentRate = Real6{};
    }

    // Uses a bare field without a parent, which has not had the focus when its caret is read:
    // caret at 0 and no selection. With focus the whole text would be selected instead.
    void a_new_field_holds_the_zero_text_and_looks_like_an_amount_field()
    {
        TFnpNumericEdit field;
        QCOMPARE(field.text(), QStringLiteral("0,00"));
        QCOMPARE(field.AmountText(), std::string("0,00"));
        QCOMPARE(field.cursorPosition(), 0);
        QVERIFY(!field.hasSelectedText());

        // A colour unlikely to occur elsewhere in the widget, so that a pixel equal to it has to
        // be background.
        const QColor base(20, 200, 60);
        QPalette palette = field.palette();
        palette.setColor(QPalette::Base, base);
        field.setPalette(palette);
        field.resize(200, 40);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        // Right-aligned: even with the caret at the start of the short text,
        // the text lies at the right edge.
        const QRect caret = field.inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // At a width of 200 the limit is 150. In a left-aligned field the caret before the first
        // character would stand near x = 0.
        QVERIFY2(caret.x() > field.width() * 3 / 4, qPrintable(QString::number(caret.x())));
        // A frame around the base colour.
        const QImage shown = field.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Eight pixels from the left is past the frame and still left of the right-aligned text,
        // so the pixel shows pure background; the middle of the top row belongs to the frame.
        const QPoint inside(8, field.height() / 2);
        QCOMPARE(QColor(shown.pixel(inside)), base);
        QVERIFY(QColor(shown.pixel(field.width() / 2, 0)) != base);
    }

    // Each row names a start amount, a selection, a key script and the state expected afterwards.
    // "caret" and "selected" count characters, and "reported" holds the text after each change in
    // turn, so a key that only moves the caret adds nothing to it.
    void keys_follow_the_amount_rules_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("reported");

        // Typing a new amount over the selected zero text.
        QTest::newRow("1 over the selected zero") << 0.0 << 0 << 4 << "1" << "1,00" << 1 << 0 << QStringList{"1,00"};
        // The first digit replaces the selected zero text, and the later ones are inserted before
        // the separator. The decimals stay at 00 throughout, so each step is a complete amount.
        QTest::newRow("1 2 3") << 0.0 << 0 << 4 << "1 2 3" << "123,00" << 3 << 0
                               << QStringList{"1,00", "12,00", "123,00"};
        // At caret 3 the separator key inserts nothing. It moves the caret behind the existing
        // separator, to 4, and no change is reported.
        QTest::newRow("separator goes to the decimals")
            << 0.0 << 0 << 4 << "1 2 3 ," << "123,00" << 4 << 0 << QStringList{"1,00", "12,00", "123,00"};
        // Decimals are typed over: 4 turns ",00" into ",40" and 5 turns it into ",45". Then the
        // caret is at 6, the end of the text, where the 6 finds no place.
        QTest::newRow("4 5 fill the decimals, 6 is discarded")
            << 0.0 << 0 << 4 << "1 2 3 , 4 5 6" << "123,45" << 6 << 0
            << QStringList{"1,00", "12,00", "123,00", "123,40", "123,45"};
        // Repeated Backspace from 123,45.
        QTest::newRow("BS x1") << 123.45 << 6 << 0 << "BS" << "123,40" << 5 << 0 << QStringList{"123,40"};
        QTest::newRow("BS x2") << 123.45 << 6 << 0 << "BS BS" << "123,00" << 4 << 0
                               << QStringList{"123,40", "123,00"};
        // The third Backspace stands just behind the separator. It moves the caret from 4 to 3 and
        // removes nothing, so there are three keys but two reports.
        QTest::newRow("BS x3 steps over the separator")
            << 123.45 << 6 << 0 << "BS BS BS" << "123,00" << 3 << 0 << QStringList{"123,40", "123,00"};
        // From 123,45 the caret goes 5, 4, 3, 2, 1, 1. The last integer digit is replaced by a 0
        // instead of leaving the integer part empty, and the caret stays behind that 0.
        QTest::newRow("BS x6") << 123.45 << 6 << 0 << "BS BS BS BS BS BS" << "0,00" << 1 << 0
                               << QStringList{"123,40", "123,00", "12,00", "1,00", "0,00"};
        QTest::newRow("BS x7 finds nothing more") << 123.45 << 6 << 0 << "BS BS BS BS BS BS BS" << "0,00" << 1 << 0
                                                  << QStringList{"123,40", "123,00", "12,00", "1,00", "0,00"};
        // 12 selected in 312,50.
        QTest::newRow("BS on 12 of 312,50") << 312.5 << 1 << 2 << "BS" << "3,50" << 1 << 0 << QStringList{"3,50"};
        // Deleting "12" and inserting 7 is one action for the handler: it sees "37,50" and not the
        // passing "3,50".
        QTest::newRow("7 on 12 of 312,50") << 312.5 << 1 << 2 << "7" << "37,50" << 2 << 0 << QStringList{"37,50"};
        QTest::newRow("selection made backwards") << 312.5 << 3 << -2 << "7" << "37,50" << 2 << 0
                                                  << QStringList{"37,50"};

        // One-character deletion, Backspace and Delete, on each kind of character.
        QTest::newRow("BS last decimal") << 12.34 << 5 << 0 << "BS" << "12,30" << 4 << 0 << QStringList{"12,30"};
        // The decimals always number two. Removing the 3 from ",34" moves the 4 to the left and
        // fills up with a zero, which gives ",40".
        QTest::newRow("BS first decimal") << 12.34 << 4 << 0 << "BS" << "12,40" << 3 << 0 << QStringList{"12,40"};
        QTest::newRow("DEL first decimal") << 12.34 << 3 << 0 << "DEL" << "12,40" << 3 << 0 << QStringList{"12,40"};
        QTest::newRow("DEL last decimal") << 12.34 << 4 << 0 << "DEL" << "12,30" << 4 << 0 << QStringList{"12,30"};
        // The removed zero is filled up by another zero. The text is the same as before, so the
        // caret moves and nothing is reported.
        QTest::newRow("BS zero decimal changes nothing") << 12.0 << 5 << 0 << "BS" << "12,00" << 4 << 0
                                                         << QStringList{};
        QTest::newRow("BS after the separator") << 12.34 << 3 << 0 << "BS" << "12,34" << 2 << 0 << QStringList{};
        QTest::newRow("DEL before the separator") << 12.34 << 2 << 0 << "DEL" << "12,34" << 3 << 0 << QStringList{};
        QTest::newRow("BS only integer digit") << 5.0 << 1 << 0 << "BS" << "0,00" << 1 << 0 << QStringList{"0,00"};
        // The caret starts before the digit but ends at 1, behind the 0 that takes its place, just
        // as after a Backspace.
        QTest::newRow("DEL only integer digit") << 5.0 << 0 << 0 << "DEL" << "0,00" << 1 << 0 << QStringList{"0,00"};
        QTest::newRow("BS other integer digit") << 123.0 << 2 << 0 << "BS" << "13,00" << 1 << 0 << QStringList{"13,00"};
        QTest::newRow("DEL other integer digit") << 123.0 << 1 << 0 << "DEL" << "13,00" << 1 << 0
                                                 << QStringList{"13,00"};
        // Deleting does not tidy up what remains: "1005" without its first digit stays "005" and
        // is not shortened to "5".
        QTest::newRow("DEL first digit of 1005 keeps the zeros") << 1005.0 << 0 << 0 << "DEL" << "005,00" << 0 << 0
                                                                 << QStringList{"005,00"};
        QTest::newRow("BS at the start") << 12.34 << 0 << 0 << "BS" << "12,34" << 0 << 0 << QStringList{};
        // RIGHT at the end of the text has nowhere to go; the Delete after it finds no character
        // in front of it and reports nothing.
        QTest::newRow("DEL at the end") << 12.34 << 5 << 0 << "RIGHT DEL" << "12,34" << 5 << 0 << QStringList{};

        // Selection deletion and the Delete key's report.
        QTest::newRow("BS on 12,5 of 312,50") << 312.5 << 1 << 4 << "BS" << "3,00" << 1 << 0 << QStringList{"3,00"};
        // Deleting everything leaves the zero text, never an empty field, with the caret behind
        // its integer 0.
        QTest::newRow("DEL on the whole text") << 312.5 << 0 << 6 << "DEL" << "0,00" << 1 << 0 << QStringList{"0,00"};
        // With a selection the Delete key reports even when the text comes out unchanged.
        // Backspace on the same selection, a few rows below, reports nothing, so the two keys
        // can't share one path for reports.
        QTest::newRow("DEL on the selected zero reports anyway")
            << 0.0 << 0 << 4 << "DEL" << "0,00" << 1 << 0 << QStringList{"0,00"};
        // A plain QLineEdit cuts on Shift+Delete on some platforms. Here only the selection is
        // deleted; the clipboard side is checked among the clipboard rows.
        QTest::newRow("Shift+DEL deletes, does not cut") << 312.5 << 1 << 2 << "S-DEL" << "3,50" << 1 << 0
                                                         << QStringList{"3,50"};
        QTest::newRow("Ctrl+DEL deletes like DEL") << 312.5 << 1 << 2 << "C-DEL" << "3,50" << 1 << 0
                                                   << QStringList{"3,50"};
        QTest::newRow("BS on the selected zero reports nothing")
            << 0.0 << 0 << 4 << "BS" << "0,00" << 1 << 0 << QStringList{};

        // The separator clears a selection without deleting it; everything
        // else deletes it first, whether it is taken or not.
        QTest::newRow("separator over a selection") << 312.5 << 0 << 3 << "," << "312,50" << 4 << 0 << QStringList{};
        QTest::newRow("letter deletes the selection") << 312.5 << 1 << 2 << "a" << "3,50" << 1 << 0
                                                      << QStringList{"3,50"};
        QTest::newRow("minus deletes the selection") << 312.5 << 1 << 2 << "-" << "3,50" << 1 << 0
                                                     << QStringList{"3,50"};
        QTest::newRow("space deletes the selection") << 312.5 << 1 << 2 << "SPACE" << "3,50" << 1 << 0
                                                     << QStringList{"3,50"};
        QTest::newRow("point is no separator here") << 312.5 << 0 << 0 << "." << "312,50" << 0 << 0 << QStringList{};
        // Enter counts as a character that is not accepted. Like a letter it deletes the selection
        // first and is then dropped.
        QTest::newRow("Enter deletes the selection, inserts nothing")
            << 312.5 << 1 << 2 << "RET" << "3,50" << 1 << 0 << QStringList{"3,50"};
        QTest::newRow("keypad Enter likewise") << 312.5 << 1 << 2 << "ENTER" << "3,50" << 1 << 0
                                               << QStringList{"3,50"};
        QTest::newRow("Escape deletes the selection") << 312.5 << 1 << 2 << "ESC" << "3,50" << 1 << 0
                                                      << QStringList{"3,50"};
        QTest::newRow("Escape over the whole amount leaves the zero text")
            << 312.5 << 0 << 6 << "ESC" << "0,00" << 1 << 0 << QStringList{"0,00"};
        // With nothing selected there is nothing to delete, so a refused character leaves text,
        // caret and reports alone.
        QTest::newRow("Enter without a selection") << 312.5 << 2 << 0 << "RET" << "312,50" << 2 << 0 << QStringList{};
        QTest::newRow("Ctrl+Z is no undo, deletes the selection")
            << 312.5 << 1 << 2 << "C-Z" << "3,50" << 1 << 0 << QStringList{"3,50"};
        QTest::newRow("Ctrl+Z as U+001A") << 312.5 << 1 << 2 << "^Z" << "3,50" << 1 << 0 << QStringList{"3,50"};
        QTest::newRow("Ctrl+Y deletes the selection") << 312.5 << 1 << 2 << "C-Y" << "3,50" << 1 << 0
                                                      << QStringList{"3,50"};
        QTest::newRow("Ctrl+Z then 7") << 312.5 << 1 << 2 << "C-Z 7" << "37,50" << 2 << 0
                                       << QStringList{"3,50", "37,50"};
        // Ctrl and Alt combinations must not arrive as a digit. The selection survives: 2
        // characters with the caret at its right end, 1 + 2 = 3.
        QTest::newRow("Ctrl+5 types nothing") << 312.5 << 1 << 2 << "C-5" << "312,50" << 3 << 2 << QStringList{};
        QTest::newRow("Alt+5 types nothing") << 312.5 << 1 << 2 << "A-5" << "312,50" << 3 << 2 << QStringList{};
        QTest::newRow("F5 changes nothing") << 312.5 << 1 << 2 << "F5" << "312,50" << 3 << 2 << QStringList{};
        QTest::newRow("keypad digit") << 0.0 << 0 << 4 << "KP5" << "5,00" << 1 << 0 << QStringList{"5,00"};

        // Leading zero and the end.
        QTest::newRow("0 at the start is discarded") << 5.0 << 0 << 0 << "0" << "5,00" << 0 << 0 << QStringList{};
        // A single leading 0 is replaced instead of becoming "50,00". The next row does the same
        // from behind the 0, and both leave the caret after the new digit.
        QTest::newRow("5 before the leading 0") << 0.0 << 0 << 0 << "5" << "5,00" << 1 << 0 << QStringList{"5,00"};
        QTest::newRow("5 after the leading 0") << 0.0 << 1 << 0 << "5" << "5,00" << 1 << 0 << QStringList{"5,00"};
        // Caret 4 is the end of "0,00" with both decimals behind it, so the digit has no place to
        // go.
        QTest::newRow("digit at the end is discarded") << 0.0 << 4 << 0 << "5" << "0,00" << 4 << 0 << QStringList{};

        // Navigation as in any line edit, then the rules at the new caret.
        QTest::newRow("Home then 9") << 123.45 << 6 << 0 << "HOME 9" << "9123,45" << 1 << 0 << QStringList{"9123,45"};
        // The two LEFT keys bring the caret from 6 to 4, before the first decimal. The 7 is
        // written over the 4 there and the 5 keeps its place, hence "123,75".
        QTest::newRow("Left Left then 7") << 123.45 << 6 << 0 << "LEFT LEFT 7" << "123,75" << 5 << 0
                                          << QStringList{"123,75"};
        QTest::newRow("End then 7 is discarded") << 123.45 << 0 << 0 << "END 7" << "123,45" << 6 << 0
                                                 << QStringList{};
        QTest::newRow("Shift+Left selects") << 123.45 << 3 << 0 << "S-LEFT S-LEFT" << "123,45" << 1 << 2
                                            << QStringList{};
        // Shift+Home selects the whole integer part "123". Deleting it leaves ",45", which gets a
        // 0 in front and the caret behind that 0.
        QTest::newRow("Shift+Home then BS") << 123.45 << 3 << 0 << "S-HOME BS" << "0,45" << 1 << 0
                                            << QStringList{"0,45"};
        QTest::newRow("Shift+End then DEL") << 123.45 << 4 << 0 << "S-END DEL" << "123,00" << 4 << 0
                                            << QStringList{"123,00"};
        // The caret ends up behind the last character, 6, with 6 characters selected.
        QTest::newRow("Ctrl+A selects the whole amount") << 123.45 << 2 << 0 << "C-A" << "123,45" << 6 << 6
                                                         << QStringList{};
        QTest::newRow("Ctrl+A then 7") << 123.45 << 2 << 0 << "C-A 7" << "7,00" << 1 << 0 << QStringList{"7,00"};
    }
    void keys_follow_the_amount_rules()
    {
        QFETCH(double, value);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, selected);
        QFETCH(QStringList, reported);

        Prepare(value, selectionStart, selectionLength);
        // Prepare has already made conversions, so the label is no longer the fixture's "0". Rows
        // without a report must find precisely this text again.
        const QString before = fixture_->result->text();
        Type(Field(), keys);

        QCOMPARE(Field()->text(), text);
        QCOMPARE(Field()->cursorPosition(), caret);
        QCOMPARE(Field()->selectedText().size(), selected);
        QCOMPARE(fixture_->reported, reported);
        // When changes were reported, the label must show the conversion of the final text and not
        // of one of the steps before it.
        QCOMPARE(fixture_->result->text(), reported.isEmpty() ? before : Converted(text));
        QVERIFY(reports_.isEmpty());
        QVERIFY(Field()->hasFocus());
    }

    // Works like the key rows, with the clipboard's text before and after added. Pastes list one
    // report for each character that changed the text, so the expected lists show how a paste is
    // taken apart.
    void clipboard_commands_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QStringList>("reported");
        QTest::addColumn<QString>("clipboardAfter");

        QTest::newRow("Ctrl+C copies the selection") << 312.5 << 1 << 2 << "old" << "C-C" << "312,50" << 3
                                                     << QStringList{} << "12";
        QTest::newRow("Ctrl+Insert copies") << 312.5 << 1 << 2 << "old" << "C-INS" << "312,50" << 3 << QStringList{}
                                            << "12";
        // Copying with an empty selection must not wipe out what the user copied earlier.
        QTest::newRow("copy without a selection leaves the clipboard")
            << 312.5 << 1 << 0 << "old" << "C-C" << "312,50" << 1 << QStringList{} << "old";
        QTest::newRow("Ctrl+X cuts") << 312.5 << 1 << 2 << "old" << "C-X" << "3,50" << 1 << QStringList{"3,50"}
                                     << "12";
        // The clipboard gets the selected text ",50" as it stood, separator included, while the
        // field keeps its separator and fills the decimals with zeros.
        QTest::newRow("Ctrl+X over decimals") << 312.5 << 3 << 3 << "old" << "C-X" << "312,00" << 3
                                              << QStringList{"312,00"} << ",50";
        QTest::newRow("cut without a selection") << 312.5 << 1 << 0 << "old" << "C-X" << "312,50" << 1
                                                 << QStringList{} << "old";
        QTest::newRow("Shift+Delete does not cut") << 312.5 << 1 << 2 << "old" << "S-DEL" << "3,50" << 1
                                                   << QStringList{"3,50"} << "old";
        // Eight characters but six reports: the grouping point is dropped, and the comma only
        // moves the caret. The clipboard keeps its point.
        QTest::newRow("paste a grouped amount over the selected zero")
            << 0.0 << 0 << 4 << "1.234,56" << "C-V" << "1234,56" << 7
            << QStringList{"1,00", "12,00", "123,00", "1234,00", "1234,50", "1234,56"} << "1.234,56";
        QTest::newRow("Shift+Insert pastes") << 0.0 << 0 << 4 << "42" << "S-INS" << "42,00" << 2
                                             << QStringList{"4,00", "42,00"} << "42";
        QTest::newRow("paste at the caret") << 312.5 << 1 << 0 << "9" << "C-V" << "3912,50" << 2
                                            << QStringList{"3912,50"} << "9";
        // The handler is not told of the deletion of "12". The digit that follows makes the one
        // report.
        QTest::newRow("paste over a selection reports the digit only")
            << 312.5 << 1 << 2 << "7" << "C-V" << "37,50" << 2 << QStringList{"37,50"} << "7";
        QTest::newRow("paste without digits, no selection") << 312.5 << 1 << 0 << "abc +" << "C-V" << "312,50" << 1
                                                            << QStringList{} << "abc +";
        // No digit follows the deletion this time, so the deletion itself is what gets reported.
        QTest::newRow("paste without digits over a selection")
            << 312.5 << 1 << 2 << "abc" << "C-V" << "3,50" << 1 << QStringList{"3,50"} << "abc";
        // Line breaks and tabs around an amount often come along from a table or a mail, so they
        // do not make the paste fail.
        QTest::newRow("paste with a tab and a line break around it") << 0.0 << 0 << 4 << "\t12\r\n" << "C-V"
                                                                      << "12,00" << 2 << QStringList{"1,00", "12,00"}
                                                                      << "\t12\r\n";
        // A line break between digits would join two numbers into 12. The paste is refused whole,
        // the zero text stays selected and the caret stays at 4.
        QTest::newRow("two lines are no amount") << 0.0 << 0 << 4 << "\t1\r\n2\n" << "C-V" << "0,00" << 4
                                                 << QStringList{} << "\t1\r\n2\n";
        // The 5 replaces the leading 0, the comma takes the caret from 1 to 2, and the second 5 is
        // written over the first decimal, which leaves the caret at 3.
        QTest::newRow("paste separator then decimals") << 0.0 << 0 << 0 << "5,5" << "C-V" << "5,50" << 3
                                                       << QStringList{"5,00", "5,50"} << "5,5";
        QTest::newRow("paste beyond the decimals is refused")
            << 0.0 << 0 << 4 << ",999" << "C-V" << "0,00" << 4 << QStringList{} << ",999";
        // An empty clipboard is different from one without digits: the selection is not deleted,
        // and the caret stays at its right end.
        QTest::newRow("empty clipboard pastes nothing, selection stays")
            << 312.5 << 1 << 2 << "" << "C-V" << "312,50" << 3 << QStringList{} << "";
    }
    void clipboard_commands()
    {
        QFETCH(double, value);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QString, clipboard);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QStringList, reported);
        QFETCH(QString, clipboardAfter);

        Prepare(value, selectionStart, selectionLength);
        // Set after Prepare and directly before the keys, so that the clipboard compared below can
        // only have been changed by the script.
        Clipboard().setText(clipboard);
        Type(Field(), keys);

        QCOMPARE(Field()->text(), text);
        QCOMPARE(Field()->cursorPosition(), caret);
        QCOMPARE(fixture_->reported, reported);
        QCOMPARE(Clipboard().text(), clipboardAfter);
        VerifyAmountAndResult();
        QVERIFY(reports_.isEmpty());
    }

    // A paste types its characters one by one, and each change converts. When the first conversion
    // throws, the remaining characters are given up, so the user gets one error and not one for
    // each digit.
    void a_paste_stops_at_its_first_failed_conversion_with_one_report()
    {
        // National entry before any currency: every change divides by zero.
        CurrentRate = Real6{};
        // A second window of its own with the opposite conversion. The fixture from init() stays
        // open behind it but no longer has the focus.
        Fixture national(NationalToEuro);
        national.ShowActive();
        Clipboard().setText(QStringLiteral("123"));
        QTest::keyClick(national.field, Qt::Key_V, Qt::ControlModifier);

        // The text is changed before the handler runs, so the digit whose conversion failed
        // remains. The 2 and the 3 of the clipboard are not typed.
        QCOMPARE(national.field->text(), QStringLiteral("1,00"));
        QCOMPARE(national.reported, QStringList{"1,00"});
        QCOMPARE(reports_, QStringList{"EZeroDivide"});
        // The handler threw before it could fill the label, so the fixture's starting text is
        // still there.
        QCOMPARE(national.result->text(), QStringLiteral("0"));

        // Each further change fails once again; the field keeps its text.
        Type(national.field, "2");
        QCOMPARE(national.field->text(), QStringLiteral("12,00"));
        QCOMPARE(reports_, (QStringList{"EZeroDivide", "EZeroDivide"}));

        // A flag click's rate makes it convert again.
        SelectCurrency(2);
        Type(national.field, "3");
        // Still the two reports from before: the third digit converted without an error.
        QCOMPARE(reports_.size(), 2);
        QCOMPARE(national.result->text(), QString::fromStdString(NationalToEuro("123,00")));
    }

    // Checks the end of a very long paste in two stages: a cheap one that fills the field without
    // converting, and one of about a million digits that converts at every step. The second must
    // end by itself at the first amount that is too large, with one report.
    void a_huge_paste_ends_at_the_conversion_limit()
    {
        // The largest extended value is about 1.19e4932: an amount of
        // kConverting digits still converts, one of 6000 no longer does.
        // Converting an amount takes time in its length, so the field is
        // brought to kConverting digits by a paste that converts nothing; the
        // huge paste then converts after each digit, up to the limit.
        constexpr qsizetype kConverting = 4800;
        bool converting = false;
        // The handler reads the flag through a reference to a local variable, so no change may
        // reach this fixture once the test function has returned.
        fixture_ = std::make_unique<Fixture>([&converting](std::string_view amount) {
            return converting ? EuroToNational(amount) : std::string();
        });
        fixture_->ShowActive();
        QString digits;
        digits.reserve(1 << 20);
        // Appends ten digits at a time and may overshoot 1 << 20, which is 1048576, so the text is
        // cut to exactly that length afterwards. The repeating pattern makes a lost or swapped
        // digit visible.
        while (digits.size() < (1 << 20))
            digits += QStringLiteral("1234567890");
        digits.truncate(1 << 20);
        Prepare(0.0, 0, 4);
        Clipboard().setText(digits.left(kConverting));
        Type(Field(), "C-V");
        // The caret now stands behind the last of the 4800 integer digits, and that is where the
        // second paste continues.
        QCOMPARE(Field()->text(), digits.left(kConverting) + ",00");
        converting = true;
        // Drops the reports of the first paste, one for each digit, so that the count below
        // concerns the converting paste only.
        fixture_->reported.clear();

        Clipboard().setText(digits);
        Type(Field(), "C-V");

        // One report although the clipboard held far more digits than were typed: the paste did
        // not go on after the failure.
        QCOMPARE(reports_.size(), 1);
        QVERIFY2(reports_.front() == "EOverflow" || reports_.front() == "EConvertError", qPrintable(reports_.front()));
        // The digits arrived in order, and the paste ended at the one that
        // failed to convert.
        const QString text = Field()->text();
        // The three characters taken off are the separator and the two decimals.
        const qsizetype integerDigits = text.size() - 3;
        // More than kConverting + 1 digits means that at least one digit of the second paste
        // converted before another one failed. Otherwise the check of the label below would prove
        // nothing.
        QVERIFY2(integerDigits > kConverting + 1 && integerDigits < 6000, qPrintable(QString::number(text.size())));
        QCOMPARE(text, digits.left(kConverting) + digits.left(integerDigits - kConverting) + ",00");
        // The digit that failed is counted too, because the handler writes down the text before it
        // converts.
        QCOMPARE(fixture_->reported.size(), integerDigits - kConverting);
        // The label keeps the conversion of the text before the failed digit.
        const int caret = Field()->cursorPosition();
        QCOMPARE(caret, integerDigits);
        QString previous = text;
        // The caret is right behind the digit typed last, so removing the character before it
        // gives back the text of the last conversion that succeeded.
        previous.remove(caret - 1, 1);
        QCOMPARE(fixture_->result->text(), Converted(previous));

        // One digit less converts again.
        Type(Field(), "BS");
        QCOMPARE(Field()->text(), previous);
        // Backspace removes the failing digit, and the shorter amount converts without another
        // report.
        QCOMPARE(reports_.size(), 1);
        QCOMPARE(fixture_->result->text(), Converted(previous));
    }

    // A reset on the zero text is no change, so it must neither report nor move a selection; on
    // any other amount it does both. The fraction 0,50 is there because its integer part is zero
    // already.
    void reset_to_zero_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<bool>("changed");

        QTest::newRow("on the zero text") << 0.0 << false;
        QTest::newRow("on an amount") << 312.5 << true;
        QTest::newRow("on a fraction") << 0.5 << true;
    }
    void reset_to_zero()
    {
        QFETCH(double, start);
        QFETCH(bool, changed);

        // The selection is set so that both outcomes are visible: a real reset clears it, and one
        // without a change leaves start 1 and length 2 as they are.
        Prepare(start, 1, 2);
        const QString label = fixture_->result->text();
        Field()->ResetToZero();

        QCOMPARE(Field()->text(), QStringLiteral("0,00"));
        QCOMPARE(fixture_->reported, changed ? QStringList{"0,00"} : QStringList{});
        if (changed) {
            QCOMPARE(Field()->cursorPosition(), 0);
            QVERIFY(!Field()->hasSelectedText());
            QCOMPARE(fixture_->result->text(), Converted("0,00"));
        } else {
            QCOMPARE(Field()->selectionStart(), 1);
            QCOMPARE(Field()->selectedText().size(), 2);
            QCOMPARE(fixture_->result->text(), label);
        }
        // Nothing to undo after a reset.
        const std::unique_ptr<QMenu> menu(Field()->CreateAmountContextMenu());
        // Prepare typed 312,50 or 0,50 over the zero text in the changed rows, so there was
        // something to undo before the reset.
        QVERIFY(!MenuAction(*menu, "undo")->isEnabled());
        QVERIFY(reports_.isEmpty());
    }

    // Errors from typing go to the reporter, while those of ResetToZero are thrown to the code
    // that called it. The two cases also differ in kind: 5 divided by zero gives EZeroDivide, 0
    // divided by zero gives EInvalidOp.
    void reset_errors_go_to_the_caller()
    {
        // National entry before any currency: 0 divided by the zero rate.
        CurrentRate = Real6{};
        Fixture national(NationalToEuro);
        national.ShowActive();
        Type(national.field, "5");
        QCOMPARE(reports_, QStringList{"EZeroDivide"});
        QVERIFY_THROWS_EXCEPTION(EInvalidOp, national.field->ResetToZero());
        // The exception comes from the change handler after the text was set, so the reset is
        // complete in spite of it.
        QCOMPARE(national.field->text(), QStringLiteral("0,00"));
        QCOMPARE(national.field->cursorPosition(), 0);
        // Only the typed 5 was reported; the reset's exception was not reported a second time.
        QCOMPARE(reports_.size(), 1);
    }

    // The separator key is looked up at each action, but a text already in the field keeps the
    // separator it was written with until a reset writes a new one.
    void the_separator_is_read_at_every_action()
    {
        Type(Field(), "1 2 , 3");
        QCOMPARE(Field()->text(), QStringLiteral("12,30"));

        SetCurrentSeparators(Separators{".", ","});
        // The text keeps its comma; the point is now the separator key.
        Type(Field(), "HOME 4 .");
        // HOME and 4 give "412,30" with the caret at 1. The point then counts as the separator key
        // and moves the caret behind the old comma, to 4.
        QCOMPARE(Field()->text(), QStringLiteral("412,30"));
        QCOMPARE(Field()->cursorPosition(), 4);
        // The comma is now neither digit nor separator, so it is dropped like a letter, even
        // though the text itself contains one.
        Type(Field(), ",");
        QCOMPARE(Field()->text(), QStringLiteral("412,30"));
        QCOMPARE(Field()->cursorPosition(), 4);
        Field()->ResetToZero();
        QCOMPARE(Field()->text(), QStringLiteral("0.00"));
    }

    // Runs one session with separators of one, two and four bytes in UTF-8. The last also takes
    // two UTF-16 units, so QLineEdit's cursor positions differ from character positions there.
    void separators_of_other_scripts_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::newRow("point") << ".";
        QTest::newRow("Arabic decimal separator") << QStringLiteral("\u066B");
        QTest::newRow("outside the Basic Multilingual Plane") << QString::fromUcs4(U"\U0001F4B6");
    }
    void separators_of_other_scripts()
    {
        QFETCH(QString, separator);
        SetCurrentSeparators(Separators{separator.toStdString(), " "});
        // The conversion hands the amount back as it came, so the label must repeat the field's
        // text, separator included.
        Fixture window([](std::string_view amount) { return std::string(amount); });
        window.ShowActive();
        TFnpNumericEdit* field = window.field;
        // Lets the expected texts be written with a comma and puts the row's separator in its
        // place.
        const auto amount = [&](const char* text) { return QString::fromLatin1(text).replace(',', separator); };

        QCOMPARE(field->text(), amount("0,00"));
        QCOMPARE(field->AmountText(), amount("0,00").toStdString());
        Type(field, "1 2 SEP 3 4");
        QCOMPARE(field->text(), amount("12,34"));
        // Five characters whatever the separator; for U+1F4B6 QLineEdit itself would say 6.
        QCOMPARE(StateOf(*field).caret, 5);
        // Three steps left go from 5 to 2, across the separator in a single step, and Backspace
        // then removes the 2.
        Type(field, "LEFT LEFT LEFT BS");
        QCOMPARE(StateOf(*field).caret, 1);
        QCOMPARE(field->text(), amount("1,34"));
        Type(field, "S-END");
        QCOMPARE(StateOf(*field).anchor, 1);
        QCOMPARE(StateOf(*field).caret, 4);
        Type(field, "BS");
        QCOMPARE(field->text(), amount("1,00"));
        QCOMPARE(StateOf(*field).caret, 1);
        // Four digits, the Backspace and the deletion of the selection make six. The separator and
        // the caret keys add none.
        QCOMPARE(window.reported.size(), 6);
        QCOMPARE(window.reported.back(), amount("1,00"));
        QCOMPARE(window.result->text(), amount("1,00"));
    }

    // The states are computed when the menu is made, so each row brings field and clipboard into a
    // state first and lists the commands that must then be enabled, in menu order.
    void context_menu_enabled_states_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("enabled");

        // Prepare types any amount but zero, which Undo can then take back.
        QTest::newRow("caret only, empty clipboard") << 0.0 << 1 << 0 << "" << "" << "selectAll";
        QTest::newRow("caret only, text on the clipboard") << 0.0 << 1 << 0 << "5" << "" << "paste selectAll";
        QTest::newRow("part selected") << 312.5 << 1 << 2 << "" << "" << "undo cut copy delete selectAll";
        // Select all is disabled once everything is selected, since it would do nothing.
        QTest::newRow("all selected") << 312.5 << 0 << 6 << "x" << "" << "undo cut copy paste delete";
        QTest::newRow("after a change") << 0.0 << 1 << 0 << "" << "7" << "undo selectAll";
        // The typed 0 is discarded at the start of the text, so no change was made that Undo could
        // take back.
        QTest::newRow("after a change that changed nothing") << 0.0 << 0 << 0 << "" << "0" << "selectAll";
        // The refused paste left the whole zero text selected, which keeps cut, copy and delete
        // enabled, and left nothing for Undo.
        QTest::newRow("after a refused paste") << 0.0 << 0 << 4 << "-5" << "C-V" << "cut copy paste delete";
    }
    void context_menu_enabled_states()
    {
        QFETCH(double, value);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QString, clipboard);
        QFETCH(QString, keys);
        QFETCH(QString, enabled);

        Prepare(value, selectionStart, selectionLength);
        Clipboard().setText(clipboard);
        Type(Field(), keys);
        // The caller owns the menu, hence the unique_ptr.
        const std::unique_ptr<QMenu> menu(Field()->CreateAmountContextMenu());

        QStringList names;
        QStringList on;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            names << action->objectName();
            if (action->isEnabled())
                on << action->objectName();
        }
        // Both the names and their order are fixed here. Other tests find the commands by these
        // names.
        QCOMPARE(names, (QStringList{"undo", "cut", "copy", "paste", "delete", "selectAll"}));
        QCOMPARE(on, enabled.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        // Looks at the action's visible text and not at its shortcut property: the key must be
        // readable in the menu, written as the platform writes it.
        const auto shows = [&menu](const char* name, QKeyCombination key) {
            return MenuAction(*menu, name)->text().endsWith(QKeySequence(key).toString(QKeySequence::NativeText));
        };
        QVERIFY(shows("cut", Qt::CTRL | Qt::Key_X));
        QVERIFY(shows("copy", Qt::CTRL | Qt::Key_C));
        QVERIFY(shows("paste", Qt::CTRL | Qt::Key_V));
        QVERIFY(shows("selectAll", Qt::CTRL | Qt::Key_A));
    }

    // The commands are triggered on a menu that is never opened, so the rows check what they do to
    // the text and not how the popup behaves.
    void context_menu_commands_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QStringList>("reported");
        QTest::addColumn<QString>("clipboardAfter");

        // The clipboard gets "12,5" literally. The field is left with the 3, its separator and
        // decimals filled with zeros.
        QTest::newRow("cut follows the rules") << 312.5 << 1 << 4 << "" << "cut" << "3,00" << ""
                                               << QStringList{"3,00"} << "12,5";
        QTest::newRow("copy") << 312.5 << 1 << 2 << "" << "copy" << "312,50" << "12" << QStringList{} << "12";
        QTest::newRow("paste follows the rules") << 312.5 << 0 << 6 << "x9,1y" << "paste" << "9,10" << ""
                                                 << QStringList{"9,00", "9,10"} << "x9,1y";
        QTest::newRow("select all") << 312.5 << 2 << 0 << "" << "selectAll" << "312,50" << "312,50" << QStringList{}
                                    << "";
        QTest::newRow("delete follows the rules") << 312.5 << 1 << 2 << "" << "delete" << "3,50" << ""
                                                  << QStringList{"3,50"} << "";
        QTest::newRow("delete keeps the separator") << 312.5 << 3 << 3 << "" << "delete" << "312,00" << ""
                                                    << QStringList{"312,00"} << "";
        // Because the paste is refused before anything is deleted, the whole amount stays selected
        // and nothing is reported.
        QTest::newRow("a refused paste") << 312.5 << 0 << 6 << "-1" << "paste" << "312,50" << "312,50"
                                         << QStringList{} << "-1";
    }
    void context_menu_commands()
    {
        QFETCH(double, value);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QString, clipboard);
        QFETCH(QString, command);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        QFETCH(QStringList, reported);
        QFETCH(QString, clipboardAfter);

        Prepare(value, selectionStart, selectionLength);
        // Has to come before the menu is made, because the menu enables Paste according to what is
        // on the clipboard at that time.
        Clipboard().setText(clipboard);
        const std::unique_ptr<QMenu> menu(Field()->CreateAmountContextMenu());
        QAction* action = MenuAction(*menu, command.toLatin1().constData());
        QVERIFY(action != nullptr);
        QVERIFY(action->isEnabled());
        action->trigger();

        QCOMPARE(Field()->text(), text);
        QCOMPARE(Field()->selectedText(), selected);
        QCOMPARE(fixture_->reported, reported);
        QCOMPARE(Clipboard().text(), clipboardAfter);
        // Whatever the conversion makes of the text: its result, or one report.
        if (!reported.isEmpty()) {
            std::string expected;
            // RunGuarded passes an exception on to the installed reporter and returns false, so a
            // failing conversion here adds a report of its own beside the field's.
            const bool converts = RunGuarded([&] { expected = EuroToNational(text.toStdString()); });
            if (converts) {
                QCOMPARE(fixture_->result->text(), QString::fromStdString(expected));
                QCOMPARE(reports_.size(), 0);
            } else {
                QCOMPARE(reports_.size(), 2);  // the field's and ours
            }
        }
    }

    // The menu's Delete does what the Delete key does on the same selection:
    // the same text, caret and report, and the field keeps an amount.
    void menu_delete_acts_as_the_delete_key_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QStringList>("reported");

        // Selecting "34," takes two digits and the separator. Only the digits go: "12" and "56"
        // remain with the separator between them, and the caret stands where the selection began.
        QTest::newRow("34, of 1234,56") << 1234.56 << 2 << 3 << "12,56" << 2 << QStringList{"12,56"};
        QTest::newRow("34, selected backwards") << 1234.56 << 5 << -3 << "12,56" << 2 << QStringList{"12,56"};
        QTest::newRow("the whole text") << 1234.56 << 0 << 7 << "0,00" << 1 << QStringList{"0,00"};
        QTest::newRow("the selected zero reports as the key does") << 0.0 << 0 << 4 << "0,00" << 1
                                                                   << QStringList{"0,00"};
        QTest::newRow("integer digits") << 312.5 << 1 << 2 << "3,50" << 1 << QStringList{"3,50"};
        QTest::newRow("separator and decimals") << 312.5 << 3 << 3 << "312,00" << 3 << QStringList{"312,00"};
        // There is no digit to delete, so the text stays as it was. The selection is still dropped
        // and a report made, as with the selected zero text.
        QTest::newRow("the separator alone") << 312.5 << 3 << 1 << "312,50" << 3 << QStringList{"312,50"};
    }
    void menu_delete_acts_as_the_delete_key()
    {
        QFETCH(double, value);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QStringList, reported);

        Prepare(value, selectionStart, selectionLength);
        const std::unique_ptr<QMenu> menu(Field()->CreateAmountContextMenu());
        MenuAction(*menu, "delete")->trigger();
        QCOMPARE(Field()->text(), text);
        QCOMPARE(Field()->cursorPosition(), caret);
        QVERIFY(!Field()->hasSelectedText());
        QCOMPARE(fixture_->reported, reported);
        QCOMPARE(fixture_->result->text(), Converted(text));
        QVERIFY(reports_.isEmpty());

        // Sets up the same state again and clears the recorded changes, so the key's outcome is
        // compared with the same expected values and not with traces of the menu's.
        Prepare(value, selectionStart, selectionLength);
        Type(Field(), "DEL");
        QCOMPARE(Field()->text(), text);
        QCOMPARE(Field()->cursorPosition(), caret);
        QCOMPARE(fixture_->reported, reported);
    }

    // After the menu's Delete the field goes on as an amount field.
    void typing_after_a_menu_delete_follows_the_rules()
    {
        Prepare(1234.56, 2, 3);
        std::unique_ptr<QMenu> menu(Field()->CreateAmountContextMenu());
        MenuAction(*menu, "delete")->trigger();
        QCOMPARE(Field()->text(), QStringLiteral("12,56"));
        // Were the separator lost by the menu's Delete, replacing the whole text would still hide
        // it, which is why the text was compared directly before this.
        Type(Field(), "C-A 2");
        QCOMPARE(Field()->text(), QStringLiteral("2,00"));
        Type(Field(), "SEP 5");
        QCOMPARE(Field()->text(), QStringLiteral("2,50"));
        Type(Field(), "C-A ESC");
        QCOMPARE(Field()->text(), QStringLiteral("0,00"));

        Type(Field(), "C-A");
        menu.reset(Field()->CreateAmountContextMenu());
        // Deletes the selected zero text, which leaves the caret at 1 behind the 0 without a
        // selection. The 7 pasted below then replaces that leading 0.
        MenuAction(*menu, "delete")->trigger();
        QCOMPARE(Field()->text(), QStringLiteral("0,00"));
        Clipboard().setText(QStringLiteral("7,5"));
        Type(Field(), "C-V");
        QCOMPARE(Field()->text(), QStringLiteral("7,50"));
        QCOMPARE(fixture_->result->text(), Converted("7,50"));
        QVERIFY(reports_.isEmpty());
    }

    // A paste that would lose a digit that carries value, or a minus sign, is
    // refused whole; grouping, letters, currency signs and spaces are still
    // dropped as typed.
    void pastes_lose_no_digit_and_no_sign_data()
    {
        // Rows carry both separators, because the same clipboard text is an amount under one
        // setting and refused under the other: "1.234,56" passes with a decimal comma and is
        // refused with a decimal point.
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("thousands");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");

        QTest::newRow("it: 1.234,56") << "," << "." << 0.0 << 0 << 4 << "1.234,56" << "1234,56" << false;
        QTest::newRow("it: EUR 12,50") << "," << "." << 0.0 << 0 << 4 << "EUR 12,50" << "12,50" << false;
        QTest::newRow("it: 12,50 \u20ac") << "," << "." << 0.0 << 0 << 4 << "12,50 \u20ac" << "12,50" << false;
        // Leading zeros carry no value, so dropping them loses nothing and the paste is not
        // refused.
        QTest::newRow("it: leading zeros") << "," << "." << 0.0 << 0 << 4 << "007,5" << "7,50" << false;
        QTest::newRow("it: 0 at the start of the text") << "," << "." << 312.5 << 0 << 0 << "0" << "312,50" << false;
        // With a decimal comma, "1,234.56" would put 234 into the decimals, where only two digits
        // fit. Taking 1,23 from it would be a wrong amount, so nothing is taken.
        QTest::newRow("it: 1,234.56 refused") << "," << "." << 0.0 << 0 << 4 << "1,234.56" << "0,00" << true;
        QTest::newRow("it: -5 refused") << "," << "." << 0.0 << 0 << 4 << "-5" << "0,00" << true;
        // The minus sign is looked for behind the number as well. The selected "12" stays, though
        // typing a minus by key would have deleted it.
        QTest::newRow("it: 5- refused") << "," << "." << 312.5 << 1 << 2 << "5-" << "312,50" << true;
        // The third decimal 5 would be cut off without notice, so the whole text is refused
        // instead of becoming 0,12.
        QTest::newRow("it: a third decimal refused") << "," << "." << 0.0 << 0 << 4 << "0,125" << "0,00" << true;
        // Typing a digit at the end just drops it, but a paste that loses a digit is refused.
        QTest::newRow("it: a digit at the end refused") << "," << "." << 312.5 << 6 << 0 << "9" << "312,50" << true;
        QTest::newRow("it: 1,23,45 refused") << "," << "." << 0.0 << 0 << 4 << "1,23,45" << "0,00" << true;
        QTest::newRow("en: 1,234.56") << "." << "," << 0.0 << 0 << 4 << "1,234.56" << "1234.56" << false;
        QTest::newRow("en: $12.50") << "." << "," << 0.0 << 0 << 4 << "$12.50" << "12.50" << false;
        QTest::newRow("en: 1.234,56 refused") << "." << "," << 0.0 << 0 << 4 << "1.234,56" << "0.00" << true;
        QTest::newRow("en: -5 refused") << "." << "," << 312.5 << 0 << 6 << "-5" << "312.50" << true;
    }
    void pastes_lose_no_digit_and_no_sign()
    {
        QFETCH(QString, decimal);
        QFETCH(QString, thousands);
        QFETCH(double, value);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QString, clipboard);
        QFETCH(QString, text);
        QFETCH(bool, refused);

        // Comes before Prepare, whose reset writes the field's text with the new separator.
        SetCurrentSeparators(Separators{decimal.toStdString(), thousands.toStdString()});
        Prepare(value, selectionStart, selectionLength);
        // Text, caret and anchor are taken before the paste, so that a refusal can be shown to
        // keep the direction of the selection and not only its range.
        const FieldState before = StateOf(*Field());
        // The signal is what tells the outside of a refusal. It has to come once for a refused
        // paste and not at all when characters were merely dropped.
        const QSignalSpy refusals(Field(), &TFnpNumericEdit::pasteRefused);
        Clipboard().setText(clipboard);
        Type(Field(), "C-V");

        QCOMPARE(Field()->text(), text);
        QCOMPARE(refusals.count(), refused ? 1 : 0);
        if (refused) {
            const FieldState after = StateOf(*Field());
            QCOMPARE(after.caret, before.caret);
            QCOMPARE(after.anchor, before.anchor);
            QVERIFY(fixture_->reported.isEmpty());
        }
        QCOMPARE(Clipboard().text(), clipboard);
        VerifyAmountAndResult();
        QVERIFY(reports_.isEmpty());
    }

    // Undo holds a single change and is itself a change that can be undone, so using it twice
    // returns to where it started. The steps below depend on one another: each starts from the
    // text left by the one before.
    void menu_undo_toggles_the_last_change()
    {
        Prepare(312.5, 0, 6);
        Type(Field(), "7");
        QCOMPARE(Field()->text(), QStringLiteral("7,00"));

        // Makes a new menu for each use, as its enabled states are those of the moment it was
        // made. Triggering a disabled action does nothing in Qt, so the helper may also be called
        // where Undo must be disabled.
        const auto undo = [this] {
            const std::unique_ptr<QMenu> menu(Field()->CreateAmountContextMenu());
            QAction* action = MenuAction(*menu, "undo");
            const bool enabled = action->isEnabled();
            action->trigger();
            return enabled;
        };
        QVERIFY(undo());
        QCOMPARE(Field()->text(), QStringLiteral("312,50"));
        // Undo restores the text but not the selection it had: the caret goes to the end, 6.
        QCOMPARE(Field()->cursorPosition(), 6);
        QVERIFY(!Field()->hasSelectedText());
        QCOMPARE(fixture_->result->text(), Converted("312,50"));
        QVERIFY(undo());
        QCOMPARE(Field()->text(), QStringLiteral("7,00"));
        // Undo reports like any other change, so the label follows it both ways.
        QCOMPARE(fixture_->reported, (QStringList{"7,00", "312,50", "7,00"}));

        // A paste is one change for Undo.
        Clipboard().setText(QStringLiteral("45"));
        Type(Field(), "C-A C-V");
        QCOMPARE(Field()->text(), QStringLiteral("45,00"));
        QVERIFY(undo());
        // The paste reported 4,00 and 45,00, yet Undo goes back over both to the text before it.
        QCOMPARE(Field()->text(), QStringLiteral("7,00"));

        // Undo brings back a text deleted by the menu.
        Type(Field(), "C-A");
        const std::unique_ptr<QMenu> menu(Field()->CreateAmountContextMenu());
        MenuAction(*menu, "delete")->trigger();
        QCOMPARE(Field()->text(), QStringLiteral("0,00"));
        QVERIFY(undo());
        QCOMPARE(Field()->text(), QStringLiteral("7,00"));
        QCOMPARE(fixture_->result->text(), Converted("7,00"));

        // A refused paste is no change to undo.
        Clipboard().setText(QStringLiteral("-3"));
        Type(Field(), "C-V");
        // The last change is still the undo that turned 0,00 into 7,00. Taking it back gives 0,00,
        // which shows that the refused paste did not replace it.
        QVERIFY(undo());
        QCOMPARE(Field()->text(), QStringLiteral("0,00"));
        QVERIFY(reports_.isEmpty());

        // A reset leaves nothing to undo.
        Type(Field(), "C-A 4");
        Field()->ResetToZero();
        QVERIFY(!undo());
        QCOMPARE(Field()->text(), QStringLiteral("0,00"));
    }

    void the_context_menu_event_opens_our_menu()
    {
        Prepare(312.5, 1, 2);
        Clipboard().setText(QStringLiteral("9"));
        // Sends the event that a right click causes. It carries the place both in the field's and
        // in screen coordinates, the latter for placing the popup.
        QContextMenuEvent event(QContextMenuEvent::Mouse, LeftEdge(Field()), Field()->mapToGlobal(LeftEdge(Field())));
        QApplication::sendEvent(Field(), &event);

        QMenu* menu = nullptr;
        // The popup may appear only after further events are processed, so the condition is tried
        // again until it holds. The assignment is part of it and stores the menu that was found.
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
        QVERIFY(MenuAction(*menu, "paste") != nullptr);
        QVERIFY(MenuAction(*menu, "delete")->isEnabled());
        MenuAction(*menu, "paste")->trigger();
        menu->close();

        // The selected "12" gave way to the 9 from the clipboard, so the opening of the menu had
        // left the selection alone.
        QCOMPARE(Field()->text(), QStringLiteral("39,50"));
        QCOMPARE(fixture_->reported, QStringList{"39,50"});
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        // The focus comes back when the popup closes. Unlike a return by Tab, this must not select
        // the whole text, which the checks below establish.
        QTRY_VERIFY(Field()->hasFocus());
        // The popup's coming and going did not select anything.
        QCOMPARE(Field()->cursorPosition(), 2);
        QVERIFY(!Field()->hasSelectedText());
    }

    void enter_and_escape_close_no_dialog()
    {
        QDialog dialog;
        auto* field = new TFnpNumericEdit(&dialog);
        auto* layout = new QHBoxLayout(&dialog);
        layout->addWidget(field);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QVERIFY(field->hasFocus());
        QCOMPARE(field->selectedText(), QStringLiteral("0,00"));

        // After 12,00 the caret goes home and the 1 is selected. The first ESC deletes it, leaving
        // 2,00; the remaining keys find no selection and change nothing.
        Type(field, "1 2 HOME S-RIGHT ESC RET ENTER ESC");
        QVERIFY(dialog.isVisible());
        // A rejected dialog has the result 0 as well, so this only excludes accepting. That Escape
        // did not close the dialog is shown by its being visible.
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(field->text(), QStringLiteral("2,00"));
    }

    void enter_and_escape_go_to_the_window_first()
    {
        // A window with a cancel key of its own gets Escape before the field.
        int cancelled = 0;
        // A shortcut of the whole window, which Qt serves before the focused widget gets the key.
        QShortcut cancel(QKeySequence(Qt::Key_Escape), fixture_.get());
        connect(&cancel, &QShortcut::activated, [&cancelled] { ++cancelled; });
        Prepare(312.5, 1, 2);
        Type(Field(), "ESC");
        QCOMPARE(cancelled, 1);
        // The field did not see the key: otherwise Escape would have deleted the selected "12".
        QCOMPARE(Field()->text(), QStringLiteral("312,50"));
        QCOMPARE(Field()->selectedText(), QStringLiteral("12"));
    }

    // "afterFive" shows the caret's place by its effect: a 5 typed at 0 replaces the leading 0,
    // and one typed at the end is dropped.
    void focus_by_click_puts_the_caret_where_clicked_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("afterFive");

        QTest::newRow("left edge") << false << Qt::LeftButton << 0 << "5,00";
        QTest::newRow("right edge: a digit at the end is discarded") << true << Qt::LeftButton << 4 << "0,00";
        // The primary selection is not pasted either; the offscreen platform
        // has none, so that part shows only on X11 and Wayland.
        QTest::newRow("middle button places the caret like the left one") << false << Qt::MiddleButton << 0 << "5,00";
    }
    void focus_by_click_puts_the_caret_where_clicked()
    {
        QFETCH(bool, right);
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, caret);
        QFETCH(QString, afterFive);

        // Filled with a text that would show up in the field if the click pasted anything.
        Clipboard().setText(QStringLiteral("77"));
        // The field already has the focus after init(). It has to lose it first, so that the click
        // is what brings it back.
        fixture_->other->setFocus();
        QVERIFY(!Field()->hasFocus());
        QTest::mouseClick(Field(), button, Qt::NoModifier, right ? RightEdge(Field()) : LeftEdge(Field()));

        QVERIFY(Field()->hasFocus());
        QCOMPARE(Field()->text(), QStringLiteral("0,00"));
        QCOMPARE(Field()->cursorPosition(), caret);
        QVERIFY(!Field()->hasSelectedText());
        QVERIFY(fixture_->reported.isEmpty());
        Type(Field(), "5");
        QCOMPARE(Field()->text(), afterFive);
    }

    void a_drag_over_the_text_selects_it()
    {
        // Starts without a selection and with the caret at the far end from the press, so the
        // result can come only from the drag.
        Prepare(312.5, 0, 0);
        QTest::mousePress(Field(), Qt::LeftButton, Qt::NoModifier, RightEdge(Field()));
        QTest::mouseMove(Field(), LeftEdge(Field()));
        QTest::mouseRelease(Field(), Qt::LeftButton, Qt::NoModifier, LeftEdge(Field()));
        QCOMPARE(Field()->selectedText(), QStringLiteral("312,50"));
        // Dragged from right to left, so the caret is at the start of the selection and the anchor
        // at 6.
        QCOMPARE(Field()->cursorPosition(), 0);
        Type(Field(), "8");
        QCOMPARE(Field()->text(), QStringLiteral("8,00"));
    }

    void focus_by_other_means_selects_the_whole_text_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Tab") << "tab";
        QTest::newRow("Shift+Tab") << "backtab";
        QTest::newRow("setFocus") << "setFocus";
        QTest::newRow("shortcut") << "shortcut";
    }
    void focus_by_other_means_selects_the_whole_text()
    {
        QFETCH(QString, how);
        // Leaves the caret at 2 with nothing selected, so a selection found later was made by the
        // focus coming back.
        Type(Field(), "1 2 3 LEFT");
        fixture_->other->setFocus();
        QVERIFY(!Field()->hasFocus());
        QCOMPARE(Field()->text(), QStringLiteral("123,00"));
        fixture_->reported.clear();

        // The window has just two focus stops, since a label takes none, so Tab and Shift+Tab from
        // the other widget both arrive at the field.
        if (how == "tab")
            QTest::keyClick(fixture_->other, Qt::Key_Tab);
        else if (how == "backtab")
            QTest::keyClick(fixture_->other, Qt::Key_Backtab, Qt::ShiftModifier);
        else if (how == "setFocus")
            Field()->setFocus();
        else
            Field()->setFocus(Qt::ShortcutFocusReason);

        QVERIFY(Field()->hasFocus());
        QCOMPARE(Field()->selectedText(), QStringLiteral("123,00"));
        QCOMPARE(Field()->cursorPosition(), 6);
        Type(Field(), "7");
        QCOMPARE(Field()->text(), QStringLiteral("7,00"));
        QCOMPARE(fixture_->reported, QStringList{"7,00"});
    }

    // With no other stop, Tab brings the focus back to where it was. That must not count as
    // arriving in the field, which would widen the selection from "12" to the whole text.
    void tab_leaves_focus_and_selection_when_the_field_is_the_only_stop()
    {
        // Takes the second widget out of the tab order, leaving the field as the only stop.
        fixture_->other->setFocusPolicy(Qt::NoFocus);
        Prepare(312.5, 1, 2);
        Type(Field(), "TAB");
        QVERIFY(Field()->hasFocus());
        QCOMPARE(Field()->text(), QStringLiteral("312,50"));
        QCOMPARE(Field()->selectedText(), QStringLiteral("12"));
        QTest::keyClick(Field(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(Field()->hasFocus());
        QCOMPARE(Field()->selectedText(), QStringLiteral("12"));
        QVERIFY(fixture_->reported.isEmpty());
    }

    void first_activation_selects_the_whole_text()
    {
        QVERIFY(Field()->hasFocus());
        QCOMPARE(Field()->selectedText(), QStringLiteral("0,00"));
    }

    void leaving_changes_nothing_and_reactivation_keeps_the_caret()
    {
        // The caret ends at 1, a place that neither selecting all nor a new start would produce.
        Type(Field(), "1 2 3 LEFT LEFT");
        fixture_->reported.clear();
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        QVERIFY(!Field()->hasFocus());

        // Returning to the window gives the focus back for another reason than Tab does. The field
        // then keeps its caret, unlike at the window's first activation.
        fixture_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fixture_.get()));
        QVERIFY(Field()->hasFocus());
        QCOMPARE(Field()->text(), QStringLiteral("123,00"));
        QCOMPARE(Field()->cursorPosition(), 1);
        QVERIFY(!Field()->hasSelectedText());

        // Leaving for another control within the window changes no text.
        fixture_->other->setFocus();
        QCOMPARE(Field()->text(), QStringLiteral("123,00"));
        QVERIFY(fixture_->reported.isEmpty());
    }

    // A commit is treated as typed characters, each with its own change, and not as a paste.
    // replaceFrom and replaceLength are the input method's request to replace nearby text.
    void input_method_commits_are_typed_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<QString>("preedit");
        QTest::addColumn<QString>("commit");
        QTest::addColumn<int>("replaceFrom");
        QTest::addColumn<int>("replaceLength");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("reported");

        QTest::newRow("digits") << 0.0 << 0 << 4 << "" << "12" << 0 << 0 << "12,00" << QStringList{"1,00", "12,00"};
        QTest::newRow("separator and decimals") << 0.0 << 0 << 4 << "" << "3,7" << 0 << 0 << "3,70"
                                                << QStringList{"3,00", "3,70"};
        // The event has a preedit and no commit, so the field neither shows the 45 nor gives up
        // its selection.
        QTest::newRow("preedit is not shown") << 312.5 << 1 << 2 << "45" << "" << 0 << 0 << "312,50"
                                              << QStringList{};
        QTest::newRow("a letter deletes the selection") << 312.5 << 1 << 2 << "" << "x" << 0 << 0 << "3,50"
                                                        << QStringList{"3,50"};
        QTest::newRow("full-width digits are no digits") << 312.5 << 0 << 0 << "" << "\uFF17" << 0 << 0 << "312,50"
                                                         << QStringList{};
        // A plain QLineEdit would replace "312" by the 7. Here the request is ignored and the 7 is
        // inserted at the caret.
        QTest::newRow("surrounding text is not replaced") << 312.5 << 0 << 0 << "" << "7" << 0 << 3 << "7312,50"
                                                          << QStringList{"7312,50"};
    }
    void input_method_commits_are_typed()
    {
        QFETCH(double, value);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QString, preedit);
        QFETCH(QString, commit);
        QFETCH(int, replaceFrom);
        QFETCH(int, replaceLength);
        QFETCH(QString, text);
        QFETCH(QStringList, reported);

        Prepare(value, selectionStart, selectionLength);
        QInputMethodEvent event(preedit, {});
        event.setCommitString(commit, replaceFrom, replaceLength);
        QApplication::sendEvent(Field(), &event);

        QCOMPARE(Field()->text(), text);
        QCOMPARE(fixture_->reported, reported);
        VerifyAmountAndResult();
    }

    void drops_are_refused()
    {
        Prepare(312.5, 1, 0);
        QMimeData data;
        data.setText(QStringLiteral("99"));
        QDragEnterEvent enter(LeftEdge(Field()), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Field(), &enter);
        QVERIFY(!enter.isAccepted());
        // The drop is sent although the drag was turned away at the border, to show that the field
        // refuses it on its own account.
        QDropEvent drop(QPointF(LeftEdge(Field())), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Field(), &drop);
        QVERIFY(!drop.isAccepted());
        QCOMPARE(Field()->text(), QStringLiteral("312,50"));
        QVERIFY(fixture_->reported.isEmpty());
    }

    // Covers calls of QLineEdit's own editing functions, which go past the amount rules. Even a
    // deletion the rules would allow is put back, because it did not come through the field's own
    // actions.
    void writes_past_the_rules_are_put_back_data()
    {
        QTest::addColumn<QString>("write");
        QTest::newRow("setText") << "setText";
        QTest::newRow("insert") << "insert";
        QTest::newRow("clear") << "clear";
        QTest::newRow("del") << "del";
        QTest::newRow("backspace") << "backspace";
        QTest::newRow("paste slot") << "paste";
        QTest::newRow("cut slot") << "cut";
    }
    void writes_past_the_rules_are_put_back()
    {
        QFETCH(QString, write);
        Prepare(312.5, 1, 2);
        Clipboard().setText(QStringLiteral("abc"));
        // Called through the base class, as code would do that knows the field only as a
        // QLineEdit.
        QLineEdit* edit = Field();
        if (write == "setText")
            edit->setText(QStringLiteral("-1x"));
        else if (write == "insert")
            edit->insert(QStringLiteral("a"));
        else if (write == "clear")
            edit->clear();
        else if (write == "del")
            edit->del();
        else if (write == "backspace")
            edit->backspace();
        else if (write == "paste")
            edit->paste();
        else
            edit->cut();

        QCOMPARE(Field()->text(), QStringLiteral("312,50"));
        // The controller's text is checked besides the widget's, so that the two can't have
        // drifted apart while the write was put back.
        QCOMPARE(Field()->AmountText(), std::string("312,50"));
        QVERIFY(fixture_->reported.isEmpty());
        // The field goes on from its own state.
        Type(Field(), "HOME 9");
        QCOMPARE(Field()->text(), QStringLiteral("9312,50"));
        QCOMPARE(fixture_->reported, QStringList{"9312,50"});
        // The QLineEdit's own undo history stays empty.
        QVERIFY(!Field()->isUndoAvailable());
        // An entry in that history would let QLineEdit's own undo bring back a text that the rules
        // had refused.
        QVERIFY(!Field()->isRedoAvailable());
    }

    // Long seeded random sequences of keys, clipboard commands, menu commands,
    // clicks and input-method commits: the field must do exactly what the
    // editing model does with the same actions, report the same changes and
    // refuse the same pastes, keep an amount text and a label that shows its
    // conversion; the menu's Undo brings back only texts the field has shown.
    void random_sessions_match_the_model_data()
    {
        // Each seed gives a fixed sequence of random numbers, so a failing session can be
        // repeated. The standard leaves the distribution's method open, so another standard
        // library may draw other steps from the same seed.
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<QString>("separator");
        QTest::newRow("seed 1, comma") << 1u << ",";
        QTest::newRow("seed 2, comma") << 2u << ",";
        QTest::newRow("seed 3, point") << 3u << ".";
        QTest::newRow("seed 4, Arabic separator") << 4u << QStringLiteral("\u066B");
    }
    void random_sessions_match_the_model()
    {
        QFETCH(unsigned, seed);
        QFETCH(QString, separator);
        // Set before the window is made, because the field writes its zero text with the separator
        // current at that time.
        SetCurrentSeparators(Separators{separator.toStdString(), " "});
        Fixture window;
        window.ShowActive();
        TFnpNumericEdit* field = window.field;
        // The check after each step expects the label to show a conversion, also when the first
        // steps change nothing, so its starting "0" is replaced here.
        window.result->setText(Converted(field->text()));

        const char32_t sep = separator.toStdU32String().front();
        AmountEditModel model(sep);
        // Counts the model's changes as the fixture counts the field's. The two are compared as
        // increments for each step, so a surplus report in one step can't be balanced by a lacking
        // one in another.
        int modelReports = 0;
        model.SetChangeHandler([&modelReports] { ++modelReports; });
        model.SelectAll();  // the first activation selected the whole text
        int modelRefusals = 0;
        // The field does nothing on an empty clipboard and sends no refusal, so the model is not
        // asked in that case. Otherwise a false from the model is one refusal.
        const auto paste = [&](const QString& text) {
            if (!text.isEmpty() && !model.Paste(text.toStdU32String()))
                ++modelRefusals;
        };
        const QSignalSpy refusals(field, &TFnpNumericEdit::pasteRefused);
        // All texts the field has had so far, which is the only thing that Undo's result is held
        // against.
        QSet<QString> shown{field->text()};
        int undone = 0;

        std::mt19937 random(seed);
        // Returns a number from 0 to count - 1, so count must be at least 1.
        const auto pick = [&random](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
        // Seventeen characters: the digits, six that are mostly refused, and the separator. With a
        // comma two of the seventeen are the separator. They are picked as single QChars, so the
        // rows use separators of one UTF-16 unit only.
        const QString junk = QStringLiteral("0123456789-a .,\n") + separator;
        const auto randomText = [&] {
            QString text;
            // The length is drawn once, from 0 to 7, so empty texts occur as well.
            for (int length = pick(8); length > 0; --length)
                text += junk.at(pick(static_cast<int>(junk.size())));
            return text;
        };
        // The model knows nothing of caret keys or pixels, so after a move or a click it takes
        // over the field's selection. The length is signed: caret 1 and anchor 3 give -2, which
        // keeps the direction.
        const auto takeSelection = [&] {
            const FieldState state = StateOf(*field);
            model.SetSelection(state.anchor, state.caret - state.anchor);
        };

        for (int step = 0; step < 600; ++step) {
            const int reportsBefore = modelReports;
            const qsizetype shownBefore = window.reported.size();
            // Sixteen equal chances: 0 to 4 are digits and the separator, so typing makes up about
            // a third of the steps. 15 is the reset, about 37 times in 600 steps, which keeps
            // amounts short.
            const int kind = pick(16);
            QString action;
            if (kind < 5) {
                const QString key = pick(6) == 0 ? QStringLiteral("SEP") : QString::number(pick(10));
                action = "key " + key;
                Press(field, key);
                model.TypeCharacter(key == "SEP" ? sep : key.toStdU32String().front());
            } else if (kind == 5) {
                static const QStringList others = {"a", "-", "SPACE", "RET", "ESC", "C-Z"};
                const QString key = others.at(pick(static_cast<int>(others.size())));
                action = "key " + key;
                Press(field, key);
                // The characters the model gets for these keys. Return, Escape and Ctrl+Z arrive
                // as control characters, which delete a selection like any other refused
                // character.
                static const std::map<QString, char32_t> typed = {
                    {"a", U'a'}, {"-", U'-'}, {"SPACE", U' '}, {"RET", U'\r'}, {"ESC", U'\x1B'}, {"C-Z", U'\x1A'}};
                model.TypeCharacter(typed.at(key));
            } else if (kind == 6) {
                action = "key BS";
                Press(field, "BS");
                model.TypeCharacter(AmountEditModel::kBackspace);
            } else if (kind == 7) {
                static const QStringList deletes = {"DEL", "S-DEL", "C-DEL"};
                action = "key " + deletes.at(pick(3));
                // Cuts off the leading "key ", so the text of the failure message and the key
                // pressed can't differ.
                Press(field, action.mid(4));
                // One call of the model stands for all three keys: Shift and Ctrl make no
                // difference to Delete.
                model.DeleteForward();
            } else if (kind == 8) {
                static const QStringList moves = {"LEFT", "RIGHT", "HOME", "END", "S-LEFT", "S-RIGHT",
                                                  "S-HOME", "S-END", "C-A"};
                action = "key " + moves.at(pick(static_cast<int>(moves.size())));
                Press(field, action.mid(4));
                takeSelection();
            } else if (kind == 9) {
                const QString text = randomText();
                action = "paste " + text;
                Clipboard().setText(text);
                Press(field, pick(2) == 0 ? "C-V" : "S-INS");
                paste(text);
            } else if (kind == 10) {
                action = "cut";
                // A known text on the clipboard shows whether a cut without a selection left it
                // alone.
                Clipboard().setText(QStringLiteral("before"));
                // Read before the cut, which removes the selected text from the model.
                const std::u32string selected = model.SelectedText();
                Press(field, "C-X");
                model.Cut();
                QCOMPARE(Clipboard().text(),
                         selected.empty() ? QStringLiteral("before") : QString::fromStdU32String(selected));
            } else if (kind == 11) {
                // Undo is listed twice and so gets two of seven chances, because it is often
                // disabled and the session needs enough of them.
                static const char* const commands[] = {"cut", "copy", "paste", "delete", "selectAll", "undo", "undo"};
                const char* command = commands[pick(7)];
                action = QStringLiteral("menu ") + command;
                const QString text = randomText();
                Clipboard().setText(text);
                const std::unique_ptr<QMenu> menu(field->CreateAmountContextMenu());
                QAction* item = MenuAction(*menu, command);
                // A disabled command is skipped on both sides, and the checks after the step still
                // apply. Copy has no branch below, since it changes nothing in the model.
                if (item->isEnabled()) {
                    item->trigger();
                    if (qstrcmp(command, "cut") == 0) {
                        model.Cut();
                    } else if (qstrcmp(command, "paste") == 0) {
                        paste(text);
                    } else if (qstrcmp(command, "delete") == 0) {
                        model.DeleteForward();
                    } else if (qstrcmp(command, "selectAll") == 0) {
                        model.SelectAll();
                    } else if (qstrcmp(command, "undo") == 0) {
                        // The model can't foretell the undone text, so it is only required to be
                        // one shown before. The model then takes it over directly, and its caret
                        // and report are compared like those of any other step.
                        QVERIFY2(shown.contains(field->text()), qPrintable("undo to " + field->text()));
                        model.ReplaceTextDirectly(field->text().toStdU32String());
                        ++undone;
                    }
                }
            } else if (kind == 12 || kind == 13) {
                // Clicks are placed by what was painted last, and the step before may have changed
                // the text.
                field->repaint();
                const QPoint at(pick(field->width()), field->height() / 2);
                action = QStringLiteral("click at %1").arg(at.x());
                if (kind == 12)
                    QTest::mouseClick(field, Qt::LeftButton, pick(3) == 0 ? Qt::ShiftModifier : Qt::NoModifier, at);
                else
                    QTest::mouseDClick(field, Qt::LeftButton, Qt::NoModifier, at);
                // Where a click or double click lands depends on fonts and layout, so the field's
                // selection is taken over instead of being computed.
                takeSelection();
            } else if (kind == 14) {
                const QString text = randomText();
                action = "input method " + text;
                QInputMethodEvent event(QString(), {});
                event.setCommitString(text);
                QApplication::sendEvent(field, &event);
                // Characters are typed one by one without a refusal: a minus sign deletes the
                // selection and is dropped, whereas in a paste it would refuse the whole text.
                for (const char32_t character : text.toStdU32String())
                    model.TypeCharacter(character);
            } else {
                action = "reset";
                field->ResetToZero();
                model.ResetToZero();
            }

            const FieldState state = StateOf(*field);
            // Action and text go into one arg() call, so a placeholder inside one of them would
            // not be replaced by the other.
            const QString where = QStringLiteral("step %1: %2 -> %3").arg(step).arg(action, field->text());
            QVERIFY2(state.text == model.Text(), qPrintable(where));
            QVERIFY2(state.caret == model.Caret() && state.anchor == model.Anchor(), qPrintable(where));
            // Compares what this step added, so the message names the very step that reported too
            // much or too little.
            QVERIFY2(window.reported.size() - shownBefore == modelReports - reportsBefore, qPrintable(where));
            QVERIFY2(refusals.count() == modelRefusals, qPrintable(where));
            shown << field->text();
            QVERIFY2(IsAmountForm(state.text, sep), qPrintable(where));
            // Checked after each step and not only after changes: a step without a change must
            // leave the label as right as it was.
            QVERIFY2(window.result->text() == Converted(field->text()), qPrintable(where));
            QCOMPARE(field->AmountText(), field->text().toStdString());
        }
        QVERIFY(reports_.isEmpty());
        // These lower limits make sure that the session did something. Without them a session in
        // which nearly everything was discarded would pass as well.
        QVERIFY(modelReports > 100);
        QVERIFY(modelRefusals > 5);
        QVERIFY2(undone > 5, qPrintable(QString::number(undone)));
    }
};

// Makes the main function with a QApplication, which widgets need, and runs the test object. The
// moc output has to be included below because the Q_OBJECT class is defined in a source file and
// not in a header.
QTEST_MAIN(AmountFieldTest)
#include "amount_field_tests.moc"
