#include "ui/amount_field.h"

#include "window/error_report.h"
#include "conversion/separators.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyleHints>
#include <QTimer>

#include <limits>
#include <memory>
#include <utility>

namespace zelk {

namespace {

// The decimal separator of the moment: it can change while the program runs,
// so every action reads it afresh.
char32_t CurrentDecimalSeparator()
{
    const std::u32string separator = QString::fromStdString(CurrentSeparators().decimal).toStdU32String();
    return separator.empty() ? U'.' : separator.front();
}

QString ToQString(const std::u32string& text)
{
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

QClipboard& Clipboard()
{
    return *QGuiApplication::clipboard();
}

// The characters that a key with text types. With Ctrl (and not Alt, which
// together with Ctrl is AltGr on some systems) a key types its control
// character, whatever the platform put into the text: Ctrl+Z is U+001A, and a
// Ctrl combination without one (Ctrl+5, Ctrl+comma) types nothing.
std::u32string TypedCharacters(const QKeyEvent& event, bool control)
{
    std::u32string text = event.text().toStdU32String();
    if (!control)
        return text;
    std::u32string typed;
    for (const char32_t character : text) {
        if (character < 0x20 || character == 0x7F)
            typed.push_back(character);
        else if (character >= 0x40 && character <= 0x7E)
            typed.push_back(character & 0x1F);
    }
    return typed;
}

bool IsNavigationKey(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return event.matches(QKeySequence::SelectAll) || event.matches(QKeySequence::Deselect);
    }
}

enum class ClipboardCommand { kNone, kCopy, kCut, kPaste };

// Ctrl+C and Ctrl+Insert copy, Ctrl+X cuts, Ctrl+V and Shift+Insert paste,
// as do the keyboards' own Copy, Cut and Paste keys. Shift+Delete is not a cut.
ClipboardCommand ClipboardCommandOf(const QKeyEvent& event, bool control, bool shift)
{
    switch (event.key()) {
    case Qt::Key_Copy:
        return ClipboardCommand::kCopy;
    case Qt::Key_Cut:
        return ClipboardCommand::kCut;
    case Qt::Key_Paste:
        return ClipboardCommand::kPaste;
    case Qt::Key_Insert:
        if (control && !shift)
            return ClipboardCommand::kCopy;
        if (shift && !control)
            return ClipboardCommand::kPaste;
        return ClipboardCommand::kNone;
    case Qt::Key_C:
        return control ? ClipboardCommand::kCopy : ClipboardCommand::kNone;
    case Qt::Key_X:
        return control ? ClipboardCommand::kCut : ClipboardCommand::kNone;
    case Qt::Key_V:
        return control ? ClipboardCommand::kPaste : ClipboardCommand::kNone;
    default:
        return ClipboardCommand::kNone;
    }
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

TFnpNumericEdit::TFnpNumericEdit(QWidget* parent) : QLineEdit(parent), model_(CurrentDecimalSeparator())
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

    model_.SetChangeHandler([this] {
        ShowModelState();
        if (onChange_) {
            // A copy, so that a handler that replaces itself keeps running.
            const std::function<void()> handler = onChange_;
            handler();
        }
    });
    ShowModelState();

    // Our own updates of the QLineEdit run with its signals blocked, so these
    // only see changes made by someone else: the QLineEdit's own caret and
    // selection handling, and writes from outside.
    connect(this, &QLineEdit::textChanged, this, [this] { RunGuarded([this] { RestoreModelText(); }); });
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
    onChange_ = std::move(handler);
}

std::string TFnpNumericEdit::AmountText() const
{
    return text().toStdString();
}

template <class Action>
void TFnpNumericEdit::Edit(Action&& action, UndoAfterChange undo)
{
    model_.SetDecimalSeparator(CurrentDecimalSeparator());
    const std::u32string before = model_.Text();
    const auto finish = [&] {
        if (model_.Text() != before) {
            if (undo == UndoAfterChange::kRemember)
                undoText_ = before;
            else
                undoText_.reset();
        }
        ShowModelState();
    };
    try {
        std::forward<Action>(action)();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void TFnpNumericEdit::ResetToZero()
{
    Edit([this] { model_.ResetToZero(); }, UndoAfterChange::kForget);
}

void TFnpNumericEdit::ShowModelState()
{
    const QSignalBlocker blocker(this);
    const std::u32string& text = model_.Text();
    const QString shown = ToQString(text);
    if (shown != QLineEdit::text())
        QLineEdit::setText(shown);
    displayHasSurrogates_ = shown.size() != static_cast<qsizetype>(text.size());

    const int caret = ToDisplayPosition(model_.Caret());
    const int anchor = ToDisplayPosition(model_.Anchor());
    if (caret == anchor)
        setCursorPosition(caret);
    else
        setSelection(anchor, caret - anchor);
}

void TFnpNumericEdit::TakeDisplaySelection()
{
    const int cursor = cursorPosition();
    int anchor = cursor;
    if (hasSelectedText())
        anchor = cursor == selectionStart() ? selectionEnd() : selectionStart();
    const int caret = ToModelPosition(cursor);
    const int modelAnchor = ToModelPosition(anchor);
    model_.SetSelection(modelAnchor, caret - modelAnchor);
}

void TFnpNumericEdit::RestoreModelText()
{
    if (QLineEdit::text() != ToQString(model_.Text()))
        ShowModelState();
}

int TFnpNumericEdit::ToDisplayPosition(int modelPosition) const
{
    if (!displayHasSurrogates_)
        return modelPosition;
    const QString shown = QLineEdit::text();
    qsizetype index = 0;
    for (int position = 0; position < modelPosition && index < shown.size(); ++position)
        index += shown.at(index).isHighSurrogate() && index + 1 < shown.size() ? 2 : 1;
    return static_cast<int>(index);
}

int TFnpNumericEdit::ToModelPosition(int displayPosition) const
{
    if (!displayHasSurrogates_)
        return displayPosition;
    const QString shown = QLineEdit::text();
    int position = 0;
    for (qsizetype index = 0; index < displayPosition && index < shown.size(); ++position)
        index += shown.at(index).isHighSurrogate() && index + 1 < shown.size() ? 2 : 1;
    return position;
}

void TFnpNumericEdit::Copy() const
{
    if (model_.HasSelection())
        Clipboard().setText(ToQString(model_.SelectedText()));
}

void TFnpNumericEdit::Cut()
{
    model_.Cut([](const std::u32string& selected) { Clipboard().setText(ToQString(selected)); });
}

void TFnpNumericEdit::Paste()
{
    // No text on the clipboard: nothing to paste, and the selection stays.
    const QString text = Clipboard().text();
    if (!text.isEmpty() && !model_.Paste(text.toStdU32String())) {
        QApplication::beep();
        emit pasteRefused();
    }
}

void TFnpNumericEdit::Undo()
{
    // Edit() records the text before this one as the next Undo text, so a
    // second Undo takes the first one back.
    if (undoText_)
        model_.ReplaceTextDirectly(*undoText_);
}

void TFnpNumericEdit::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool alt = modifiers.testAnyFlags(Qt::AltModifier | Qt::MetaModifier) && !control;
    const int key = event->key();

    // Focus keys belong to the window's focus chain.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        event->ignore();
        return;
    }
    if (IsNavigationKey(*event)) {
        QLineEdit::keyPressEvent(event);
        RunGuarded([this] { TakeDisplaySelection(); });
        return;
    }
    // Alt combinations are the window's (menus, system commands).
    if (alt) {
        event->ignore();
        return;
    }

    // Enter and Escape reach the field only when the window took them for no
    // shortcut of its own (the field does not claim them when Qt asks before
    // delivering a key); here they delete a selection and insert nothing,
    // and go no further, so no enclosing dialog accepts or closes on them.
    std::function<void()> action;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        action = [this] { model_.TypeCharacter(AmountEditModel::kEnter); };
        break;
    case Qt::Key_Escape:
        action = [this] { model_.TypeCharacter(AmountEditModel::kEscape); };
        break;
    case Qt::Key_Backspace:
        action = [this] { model_.TypeCharacter(AmountEditModel::kBackspace); };
        break;
    case Qt::Key_Delete:
        action = [this] { model_.DeleteForward(); };
        break;
    default:
        switch (ClipboardCommandOf(*event, control, shift)) {
        case ClipboardCommand::kCopy:
            action = [this] { Copy(); };
            break;
        case ClipboardCommand::kCut:
            action = [this] { Cut(); };
            break;
        case ClipboardCommand::kPaste:
            action = [this] { Paste(); };
            break;
        case ClipboardCommand::kNone: {
            // The keypad's decimal key types "." or "," whatever the locale;
            // as on a calculator it means the decimal separator.
            if (event->modifiers().testFlag(Qt::KeypadModifier) && !control
                && (key == Qt::Key_Period || key == Qt::Key_Comma)) {
                action = [this] { model_.TypeCharacter(model_.DecimalSeparator()); };
                break;
            }
            std::u32string typed = TypedCharacters(*event, control);
            if (typed.empty()) {
                event->ignore();
                return;
            }
            action = [this, typed = std::move(typed)] {
                for (const char32_t character : typed)
                    model_.TypeCharacter(character);
            };
            break;
        }
        }
        break;
    }
    event->accept();
    RunGuarded([&] { Edit(action); });
}

void TFnpNumericEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Only committed text counts, typed character by character; a preedit
    // string is not shown and a replacement of surrounding text not made.
    event->accept();
    const std::u32string committed = event->commitString().toStdU32String();
    if (committed.empty())
        return;
    RunGuarded([&] {
        Edit([&] {
            for (const char32_t character : committed)
                model_.TypeCharacter(character);
        });
    });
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
    const auto add = [&](const char* name, const QString& text, const QKeySequence& shortcut, bool enabled,
                         std::function<void()> command) {
        QString label = text;
        if (!shortcut.isEmpty())
            label += QLatin1Char('\t') + shortcut.toString(QKeySequence::NativeText);
        QAction* action = menu->addAction(label);
        action->setObjectName(QLatin1String(name));
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this,
                [this, command = std::move(command)] { RunGuarded([&] { Edit(command); }); });
    };

    // Undo shows no key, since Ctrl+Z is no undo here; Delete is the Delete
    // key on the selection.
    const bool selection = model_.HasSelection();
    add("undo", QLineEdit::tr("&Undo"), {}, undoText_.has_value(), [this] { Undo(); });
    menu->addSeparator();
    add("cut", QLineEdit::tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X), selection, [this] { Cut(); });
    add("copy", QLineEdit::tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), selection, [this] { Copy(); });
    add("paste", QLineEdit::tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), !Clipboard().text().isEmpty(),
        [this] { Paste(); });
    add("delete", QLineEdit::tr("Delete"), {}, selection, [this] { model_.DeleteForward(); });
    menu->addSeparator();
    add("selectAll", QLineEdit::tr("Select All"), QKeySequence(Qt::CTRL | Qt::Key_A),
        model_.Length() > 0 && model_.SelectionLength() < model_.Length(), [this] { model_.SelectAll(); });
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
    const Qt::FocusReason reason = event->reason();
    const bool returning = reason == Qt::ActiveWindowFocusReason && focusedWhenDeactivated_;
    focusedWhenDeactivated_ = false;
    // A click places the caret itself (the press follows); a closed menu or
    // popup gives the focus back with caret and selection as they were.
    if (returning || reason == Qt::MouseFocusReason || reason == Qt::PopupFocusReason ||
        reason == Qt::MenuBarFocusReason)
        return;
    RunGuarded([this] {
        model_.SelectAll();
        ShowModelState();
    });
}

void TFnpNumericEdit::focusOutEvent(QFocusEvent* event)
{
    focusedWhenDeactivated_ = event->reason() == Qt::ActiveWindowFocusReason;
    QLineEdit::focusOutEvent(event);
    RunGuarded([this] { TakeDisplaySelection(); });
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
