/*
 * Joins the amount field's controller to the page's input element. Keys, selections and pastes go
 * into the controller, which calls back through the view methods to show its text and reach the
 * clipboard. A paste key takes two rounds: ClipboardText first only notes the wish, then Paste
 * supplies the text and runs the command.
 */
#include "web/web_amount_field.h"

#include "web/page_bridge.h"
#include "window/unicode_text.h"

#include <utility>

namespace zelk::web {

namespace {

// Restores a flag on leaving the scope, also when an error ends it.
class FlagScope {
public:
    // The flag ends up false, not at its earlier value, so two scopes on one flag must not nest.
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

WebAmountField::WebAmountField(ControlId id) : id_(id), controller_(*this)
{
}

WebAmountField::KeyResult WebAmountField::Key(const FieldKey& key, std::optional<std::string_view> typedText)
{
    // A request left from an earlier key must not defer this one.
    pasteAsked_ = false;
    KeyOutcome outcome = KeyOutcome::Handled;
    {
        const FlagScope pressing(inKeyPress_);
        outcome = controller_.Key(key);
    }
    // Comes before the outcome, because the controller may report the key as handled although the
    // text is still to come.
    if (pasteAsked_)
        return KeyResult::PasteDeferred;
    if (outcome == KeyOutcome::TypesItsText) {
        // A key whose text the browser does not know yet (an input method's,
        // an on-screen keyboard's "Unidentified") types through its input
        // event instead.
        if (!typedText)
            return KeyResult::LeftToWindow;
        controller_.Type(Utf32FromUtf8(*typedText));
        return KeyResult::Handled;
    }
    return outcome == KeyOutcome::LeftToWindow ? KeyResult::LeftToWindow : KeyResult::Handled;
}

void WebAmountField::Paste(const std::u32string& text)
{
    pasteText_ = text;
    // Forgets the text even if the command throws; otherwise later clipboard reads would return
    // it.
    struct Forget {
        std::optional<std::u32string>& text;
        ~Forget() { text.reset(); }
    } forget{pasteText_};
    controller_.Run(FieldCommand::Paste);
}

void WebAmountField::PasteFromMenu(const std::optional<std::u32string>& clipboard)
{
    Paste(clipboard ? *clipboard : copied_);
}

void WebAmountField::SelectShown(int anchorUnits, int caretUnits)
{
    // The browser counts UTF-16 units and the controller whole characters, so a character outside
    // the basic plane is 2 units but 1 position.
    controller_.Select(ToModelPosition(anchorUnits), ToModelPosition(caretUnits));
}

int WebAmountField::ToModelPosition(int units) const
{
    return CharacterOffset(controller_.Text(), units);
}

void WebAmountField::Show(const std::u32string& text, int caret, int anchor)
{
    page::ShowField(static_cast<int>(IndexOf(id_)), Utf8FromUtf32(text), Utf16Offset(text, caret),
                    Utf16Offset(text, anchor));
}

std::optional<std::u32string> WebAmountField::ClipboardText() const
{
    if (pasteText_)
        return pasteText_;
    if (inKeyPress_)
        pasteAsked_ = true;
    return std::nullopt;
}

void WebAmountField::SetClipboardText(const std::u32string& text)
{
    copied_ = text;
    page::WriteClipboard(Utf8FromUtf32(text));
}

bool WebAmountField::ClipboardHasText() const
{
    // Text copied here keeps Paste available when the browser refuses reading.
    return !copied_.empty() || page::ClipboardReadable();
}

void WebAmountField::Beep()
{
    page::Beep();
}

}  // namespace zelk::web
