#include "ui/amount_field.h"

#include "window/unicode_text.h"

#include "window/error_report.h"
#include "window/window_texts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyleHints>
#include <QTimer>

#include <limits>
#include <memory>
#include <utility>

namespace zelk {

namespace {

QString ToQString(const std::u32string& text)
{
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

QClipboard& Clipboard()
{
    return *QGuiApplication::clipboard();
}

FieldKey::Code CodeOf(const QKeyEvent& event)
{
    using Code = FieldKey::Code;
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return Code::Letter;
    switch (key) {
    case Qt::Key_Backspace:
        return Code::Backspace;
    case Qt::Key_Delete:
        return Code::Delete;
    case Qt::Key_Insert:
        return Code::Insert;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Code::Return;
    case Qt::Key_Escape:
        return Code::Escape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Code::Tab;
    case Qt::Key_Left:
        return Code::Left;
    case Qt::Key_Right:
        return Code::Right;
    case Qt::Key_Up:
        return Code::Up;
    case Qt::Key_Down:
        return Code::Down;
    case Qt::Key_Home:
        return Code::Home;
    case Qt::Key_End:
        return Code::End;
    case Qt::Key_Copy:
        return Code::Copy;
    case Qt::Key_Cut:
        return Code::Cut;
    case Qt::Key_Paste:
        return Code::Paste;
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return event.modifiers().testFlag(Qt::KeypadModifier) ? Code::KeypadDecimal : Code::Other;
    default:
        return Code::Other;
    }
}

FieldKey PortableKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    FieldKey key;
    key.code = CodeOf(event);
    if (key.code == FieldKey::Code::Letter)
        key.letter = static_cast<char>('A' + (event.key() - Qt::Key_A));
    key.shift = modifiers.testFlag(Qt::ShiftModifier);
    key.control = modifiers.testFlag(Qt::ControlModifier);
    key.alt = modifiers.testAnyFlags(Qt::AltModifier | Qt::MetaModifier);
    return key;
}

FieldEntry EntryOf(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::MouseFocusReason:
        return FieldEntry::Click;
    case Qt::ActiveWindowFocusReason:
        return FieldEntry::WindowActivation;
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return FieldEntry::PopupClosed;
    default:
        return FieldEntry::Other;
    }
}

const char* ObjectNameOf(FieldCommand command)
{
    switch (command) {
    case FieldCommand::Undo:
        return "undo";
    case FieldCommand::Cut:
        return "cut";
    case FieldCommand::Copy:
        return "copy";
    case FieldCommand::Paste:
        return "paste";
    case FieldCommand::Delete:
        return "delete";
    case FieldCommand::SelectAll:
        return "selectAll";
    }
    return "";
}

// Whether the carets blink is the application's cursor flash time, which
// every line edit follows at once when it changes: 0 leaves a caret shown
// and not blinking. Only the amount fields have carets in this program, and
// only the focused one can have stopped the blinking; leaving it starts the
// blinking again for whatever takes the focus next.
struct StoppedBlink {
    const TFnpNumericEdit* field;
    int flashTime;
};
std::optional<StoppedBlink> g_stoppedBlink;

void StopCaretBlinking(const TFnpNumericEdit* field)
{
    if (g_stoppedBlink)
        return;
    QStyleHints* hints = QGuiApplication::styleHints();
    g_stoppedBlink = StoppedBlink{field, hints->cursorFlashTime()};
    hints->setCursorFlashTime(0);
}

void ResumeCaretBlinking()
{
    if (!g_stoppedBlink)
        return;
    const int flashTime = g_stoppedBlink->flashTime;
    g_stoppedBlink.reset();
    // A negative time hands the flash time back to the desktop's setting,
    // which it then follows again; one that someone had set explicitly is
    // set again.
    QStyleHints* hints = QGuiApplication::styleHints();
    hints->setCursorFlashTime(-1);
    if (hints->cursorFlashTime() != flashTime)
        hints->setCursorFlashTime(flashTime);
}

}  // namespace

TFnpNumericEdit::TFnpNumericEdit(QWidget* parent) : QLineEdit(parent), controller_(*this)
{
    // The one exception to having no timers of our own, because it ends
    // idleness instead of keeping the program awake: it fires once, 10 s
    // after the last input, and stops the caret's blink timer until the next.
    caretBlinkTimer_ = new QTimer(this);
    caretBlinkTimer_->setSingleShot(true);
    caretBlinkTimer_->setInterval(kCaretBlinkTimeout);
    connect(caretBlinkTimer_, &QTimer::timeout, this, [this] {
        if (hasFocus())
            StopCaretBlinking(this);
    });

    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFrame(true);
    setBackgroundRole(QPalette::Base);
    setMaxLength(std::numeric_limits<int>::max());
    setDragEnabled(false);
    setAcceptDrops(false);
    setInputMethodHints(Qt::ImhPreferNumbers | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    controller_.ShowState();

    // Our own updates of the QLineEdit run with its signals blocked, so these
    // only see changes made by someone else: the QLineEdit's own caret and
    // selection handling, and writes from outside.
    connect(this, &QLineEdit::textChanged, this, [this] { RunGuarded([this] { RestoreShownText(); }); });
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { RunGuarded([this] { TakeDisplaySelection(); }); });
    connect(this, &QLineEdit::selectionChanged, this, [this] { RunGuarded([this] { TakeDisplaySelection(); }); });
}

TFnpNumericEdit::~TFnpNumericEdit()
{
    if (g_stoppedBlink && g_stoppedBlink->field == this)
        ResumeCaretBlinking();
}

void TFnpNumericEdit::SetCaretBlinkTimeout(std::chrono::milliseconds timeout)
{
    caretBlinkTimer_->setInterval(timeout);
}

void TFnpNumericEdit::RestartCaretBlink()
{
    ResumeCaretBlinking();
    if (hasFocus())
        caretBlinkTimer_->start();
}

bool TFnpNumericEdit::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::FocusIn:
        RestartCaretBlink();
        break;
    case QEvent::FocusOut:
        caretBlinkTimer_->stop();
        ResumeCaretBlinking();
        break;
    default:
        break;
    }
    return QLineEdit::event(event);
}

void TFnpNumericEdit::SetOnChange(std::function<void()> handler)
{
    controller_.SetChangeHandler(std::move(handler));
}

std::string TFnpNumericEdit::AmountText() const
{
    return controller_.TextUtf8();
}

void TFnpNumericEdit::ResetToZero()
{
    controller_.ResetToZero();
}

void TFnpNumericEdit::Show(const std::u32string& text, int caret, int anchor)
{
    const QSignalBlocker blocker(this);
    const QString shown = ToQString(text);
    if (shown != QLineEdit::text())
        QLineEdit::setText(shown);

    const int shownCaret = ToDisplayPosition(caret);
    const int shownAnchor = ToDisplayPosition(anchor);
    if (shownCaret == shownAnchor)
        setCursorPosition(shownCaret);
    else
        setSelection(shownAnchor, shownCaret - shownAnchor);
}

std::optional<std::u32string> TFnpNumericEdit::ClipboardText() const
{
    const QString text = Clipboard().text();
    if (text.isEmpty())
        return std::nullopt;
    return text.toStdU32String();
}

void TFnpNumericEdit::SetClipboardText(const std::u32string& text)
{
    Clipboard().setText(ToQString(text));
}

bool TFnpNumericEdit::ClipboardHasText() const
{
    const QMimeData* data = Clipboard().mimeData();
    return data != nullptr && data->hasText() && !data->text().isEmpty();
}

void TFnpNumericEdit::Beep()
{
    QApplication::beep();
    emit pasteRefused();
}

void TFnpNumericEdit::TakeDisplaySelection()
{
    const int cursor = cursorPosition();
    int anchor = cursor;
    if (hasSelectedText())
        anchor = cursor == selectionStart() ? selectionEnd() : selectionStart();
    controller_.Select(ToModelPosition(anchor), ToModelPosition(cursor));
}

void TFnpNumericEdit::RestoreShownText()
{
    if (QLineEdit::text() != ToQString(controller_.Text()))
        controller_.ShowState();
}

int TFnpNumericEdit::ToDisplayPosition(int position) const
{
    return Utf16Offset(controller_.Text(), position);
}

int TFnpNumericEdit::ToModelPosition(int displayPosition) const
{
    return CharacterOffset(controller_.Text(), displayPosition);
}

void TFnpNumericEdit::keyPressEvent(QKeyEvent* event)
{
    KeyOutcome outcome = KeyOutcome::Handled;
    RunGuarded([&] {
        outcome = controller_.Key(PortableKey(*event));
        if (outcome == KeyOutcome::TypesItsText) {
            const std::u32string text = event->text().toStdU32String();
            if (text.empty()) {
                outcome = KeyOutcome::LeftToWindow;
                return;
            }
            controller_.Type(text);
        }
    });
    if (outcome == KeyOutcome::LeftToWindow)
        event->ignore();
    else
        event->accept();
}

void TFnpNumericEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Only committed text counts; a preedit string is not shown and a
    // replacement of surrounding text not made.
    event->accept();
    const std::u32string committed = event->commitString().toStdU32String();
    RunGuarded([&] { controller_.Type(committed); });
}

void TFnpNumericEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    RunGuarded([this] { TakeDisplaySelection(); });
}

void TFnpNumericEdit::mouseMoveEvent(QMouseEvent* event)
{
    QLineEdit::mouseMoveEvent(event);
    RunGuarded([this] { TakeDisplaySelection(); });
}

void TFnpNumericEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the primary selection in a QLineEdit; here it
    // only places the caret (at the press). A paste goes through Ctrl+V,
    // Shift+Insert or the menu, and replaces the selection as those do.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    RunGuarded([this] { TakeDisplaySelection(); });
}

void TFnpNumericEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    RunGuarded([this] { TakeDisplaySelection(); });
}

QMenu* TFnpNumericEdit::CreateAmountContextMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    for (const FieldMenuItem& item : controller_.ContextMenu()) {
        if (item.separatorBefore)
            menu->addSeparator();
        // Through Qt's translators, so that Qt's own words for its line
        // edit's menu win where it has them; the catalogue fills in the rest.
        const std::string source(item.text);
        QString label = QCoreApplication::translate(std::string(kFieldMenuContext).c_str(), source.c_str());
        if (!item.keys.empty()) {
            const QKeySequence keys = QKeySequence::fromString(QString::fromUtf8(item.keys.data(),
                                                                                 static_cast<qsizetype>(item.keys.size())),
                                                               QKeySequence::PortableText);
            label += QLatin1Char('\t') + keys.toString(QKeySequence::NativeText);
        }
        QAction* action = menu->addAction(label);
        action->setObjectName(QLatin1String(ObjectNameOf(item.command)));
        action->setEnabled(item.enabled);
        connect(action, &QAction::triggered, this,
                [this, command = item.command] { RunGuarded([&] { controller_.Run(command); }); });
    }
    return menu.release();
}

void TFnpNumericEdit::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    RunGuarded([&] {
        std::unique_ptr<QMenu> menu(CreateAmountContextMenu());
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
        static_cast<void>(menu.release());  // the menu deletes itself when it closes
    });
}

void TFnpNumericEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    RunGuarded([&] { controller_.FocusEntered(EntryOf(event->reason())); });
}

void TFnpNumericEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    RunGuarded([&] {
        controller_.FocusLeft(event->reason() == Qt::ActiveWindowFocusReason);
        TakeDisplaySelection();
    });
}

void TFnpNumericEdit::dragEnterEvent(QDragEnterEvent* event)
{
    event->ignore();
}

void TFnpNumericEdit::dragMoveEvent(QDragMoveEvent* event)
{
    event->ignore();
}

void TFnpNumericEdit::dropEvent(QDropEvent* event)
{
    event->ignore();
}

}  // namespace zelk
