#pragma once

#include "window/amount_field_controller.h"
#include "window/window_description.h"

#include <optional>
#include <string>

namespace zelk::web {

// An amount field over the page's <input>: the controller decides, the input
// shows. The browser's clipboard is reached through events: a paste's text
// arrives with its paste event, so a paste key first asks the page to let
// that event come (PasteDeferred), and the event then runs the paste.
class WebAmountField : public AmountFieldView {
public:
    explicit WebAmountField(ControlId id);

    AmountFieldController& Controller() { return controller_; }
    const AmountFieldController& Controller() const { return controller_; }
    ControlId Id() const { return id_; }

    // A key press; the page lets the browser go on with it when this says
    // so (a paste key: its paste event follows).
    enum class KeyResult { Handled, LeftToWindow, PasteDeferred };
    KeyResult Key(const FieldKey& key, std::optional<std::string_view> typedText);
    // A paste with the clipboard's text as the paste event or the clipboard
    // API gave it.
    void Paste(const std::u32string& text);
    // The menu's Paste: the clipboard's text when the browser let the page
    // read it, otherwise what this field copied last.
    void PasteFromMenu(const std::optional<std::u32string>& clipboard);
    // The caret and selection the browser shows, in UTF-16 units.
    void SelectShown(int anchorUnits, int caretUnits);

    // AmountFieldView
    void Show(const std::u32string& text, int caret, int anchor) override;
    std::optional<std::u32string> ClipboardText() const override;
    void SetClipboardText(const std::u32string& text) override;
    bool ClipboardHasText() const override;
    void Beep() override;

private:
    int ToModelPosition(int units) const;

    ControlId id_;
    AmountFieldController controller_;
    // Set while a paste event's text is what the clipboard holds.
    std::optional<std::u32string> pasteText_;
    // Set while a key press runs: a paste then waits for its event.
    bool inKeyPress_ = false;
    mutable bool pasteAsked_ = false;
    // What this page put on the clipboard last, for the menu's Paste where
    // the browser does not let the page read the clipboard.
    std::u32string copied_;
};

}  // namespace zelk::web
