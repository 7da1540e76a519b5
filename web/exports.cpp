// The page's events, as web/page.js hands them to the C++ face: each entry
// is an event boundary, where an error ends the event, is reported in the
// error box, and goes no further (RunGuarded).

#include "web/dom_keys.h"
#include "web/field_command_names.h"
#include "web/page_bridge.h"
#include "web/web_converter.h"
#include "conversion/errors.h"
#include "conversion/separators.h"
#include "window/accessible_text.h"
#include "window/error_report.h"
#include "window/unicode_text.h"

#include <emscripten/emscripten.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using zelk::ControlId;
using zelk::web::WebAmountField;
using zelk::web::WebConverter;

// The box's caption: the program's name.
constexpr std::string_view kApplicationName = "Zelk";

std::unique_ptr<WebConverter> g_converter;

std::optional<ControlId> ControlOf(int index)
{
    if (index < 0 || index >= static_cast<int>(zelk::kControlCount))
        return std::nullopt;
    return static_cast<ControlId>(index);
}

WebAmountField* FieldOf(int index)
{
    const std::optional<ControlId> id = ControlOf(index);
    return g_converter && id ? g_converter->Field(*id) : nullptr;
}

std::vector<std::string> Lines(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

zelk::web::DomKey KeyOf(const char* key, const char* code, int modifiers)
{
    return {key, code, (modifiers & 1) != 0, (modifiers & 2) != 0, (modifiers & 4) != 0, (modifiers & 8) != 0};
}

void InstallErrorBox()
{
    zelk::SetErrorReporter([](const std::exception& error) {
        try {
            zelk::web::page::ShowError(kApplicationName, zelk::WithFullStop(zelk::ErrorMessage(error)));
        } catch (...) {
            // Not even the box's text could be made: the page goes on.
        }
    });
}

}  // namespace

extern "C" {

// The page starts: the browser's languages (one a line, most wanted first)
// and the separators of its locale's currency format, then the layout for
// the device pixel ratio (and a touch screen's room, WebConverter::Layout)
// and the focus in the first field.
EMSCRIPTEN_KEEPALIVE int zelk_start(const char* languages, const char* decimal, const char* thousands,
                                    const char* monetaryThousands, double devicePixelRatio, int touchRoom)
{
    InstallErrorBox();
    return zelk::RunGuarded([&] {
        zelk::SetCurrentSeparators(zelk::SeparatorsFromLocaleTexts(decimal, thousands, monetaryThousands));
        g_converter = std::make_unique<WebConverter>(Lines(languages));
        g_converter->Layout(devicePixelRatio, touchRoom);
        for (const ControlId field : zelk::kTabOrder)
            if (g_converter->IsVisible(field)) {
                g_converter->Focus(field);
                break;
            }
    });
}

EMSCRIPTEN_KEEPALIVE void zelk_layout(double devicePixelRatio, int touchRoom)
{
    zelk::RunGuarded([&] {
        if (g_converter)
            g_converter->Layout(devicePixelRatio, touchRoom);
    });
}

EMSCRIPTEN_KEEPALIVE void zelk_click(int control)
{
    zelk::RunGuarded([&] {
        if (const std::optional<ControlId> id = ControlOf(control); id && g_converter)
            g_converter->Click(*id);
    });
}

// A key pressed anywhere in the window, before the focused control sees it:
// 1 when one of the window's commands took it.
EMSCRIPTEN_KEEPALIVE int zelk_window_key(const char* key, const char* code, int modifiers)
{
    bool taken = false;
    zelk::RunGuarded([&] { taken = g_converter && g_converter->WindowKey(KeyOf(key, code, modifiers)); });
    return taken ? 1 : 0;
}

// A key pressed in an amount field: 0 taken (the browser does nothing
// more), 1 left to the window and the browser, 2 a paste, whose paste event
// the browser is to send.
EMSCRIPTEN_KEEPALIVE int zelk_field_key(int field, const char* key, const char* code, int modifiers)
{
    WebAmountField::KeyResult result = WebAmountField::KeyResult::Handled;
    zelk::RunGuarded([&] {
        if (WebAmountField* amountField = FieldOf(field)) {
            const zelk::web::DomKey domKey = KeyOf(key, code, modifiers);
            result = amountField->Key(zelk::web::FieldKeyOf(domKey), zelk::web::TypedText(domKey));
        }
    });
    switch (result) {
    case WebAmountField::KeyResult::Handled:
        return 0;
    case WebAmountField::KeyResult::LeftToWindow:
        return 1;
    case WebAmountField::KeyResult::PasteDeferred:
        return 2;
    }
    return 0;
}

// Text typed without a key of its own: an on-screen keyboard's, an input
// method's.
EMSCRIPTEN_KEEPALIVE void zelk_type(int field, const char* text)
{
    zelk::RunGuarded([&] {
        if (WebAmountField* amountField = FieldOf(field))
            amountField->Controller().Type(zelk::Utf32FromUtf8(text));
    });
}

EMSCRIPTEN_KEEPALIVE void zelk_paste(int field, const char* text)
{
    zelk::RunGuarded([&] {
        if (WebAmountField* amountField = FieldOf(field))
            amountField->Paste(zelk::Utf32FromUtf8(text));
    });
}

// The menu's Paste; `readable` 0 when the browser did not let the page read
// the clipboard.
EMSCRIPTEN_KEEPALIVE void zelk_menu_paste(int field, const char* text, int readable)
{
    zelk::RunGuarded([&] {
        if (WebAmountField* amountField = FieldOf(field))
            amountField->PasteFromMenu(readable ? std::optional(zelk::Utf32FromUtf8(text)) : std::nullopt);
    });
}

EMSCRIPTEN_KEEPALIVE void zelk_select(int field, int anchor, int caret)
{
    zelk::RunGuarded([&] {
        if (WebAmountField* amountField = FieldOf(field))
            amountField->SelectShown(anchor, caret);
    });
}

// Shows the field's state again over whatever the browser changed.
EMSCRIPTEN_KEEPALIVE void zelk_restore(int field)
{
    zelk::RunGuarded([&] {
        if (WebAmountField* amountField = FieldOf(field))
            amountField->Controller().ShowState();
    });
}

// `entry` as zelk::FieldEntry: 0 a click, 1 the window activated again, 2 a
// menu closed, 3 anything else.
EMSCRIPTEN_KEEPALIVE void zelk_focus_in(int field, int entry)
{
    zelk::RunGuarded([&] {
        if (WebAmountField* amountField = FieldOf(field); amountField && entry >= 0 && entry <= 3)
            amountField->Controller().FocusEntered(static_cast<zelk::FieldEntry>(entry));
    });
}

EMSCRIPTEN_KEEPALIVE void zelk_focus_out(int field, int windowDeactivated)
{
    zelk::RunGuarded([&] {
        if (WebAmountField* amountField = FieldOf(field))
            amountField->Controller().FocusLeft(windowDeactivated != 0);
    });
}

EMSCRIPTEN_KEEPALIVE void zelk_context_menu(int control, double x, double y)
{
    zelk::RunGuarded([&] {
        const std::optional<ControlId> id = ControlOf(control);
        if (!id || !g_converter)
            return;
        if (g_converter->Field(*id) != nullptr)
            g_converter->OpenFieldMenu(*id, x, y);
        else
            g_converter->OpenResultMenu(*id, x, y);
    });
}

// `command` by its menu item's name (web/field_command_names.h); the menu's
// Paste goes through zelk_menu_paste.
EMSCRIPTEN_KEEPALIVE void zelk_field_command(int field, const char* command)
{
    zelk::RunGuarded([&] {
        const std::optional<zelk::FieldCommand> named = zelk::web::CommandNamed(command);
        if (WebAmountField* amountField = FieldOf(field); amountField && named)
            amountField->Controller().Run(*named);
    });
}

EMSCRIPTEN_KEEPALIVE void zelk_copy_result()
{
    zelk::RunGuarded([&] {
        if (g_converter)
            g_converter->CopyResult();
    });
}

// A control's tooltip and description, made when the pointer comes over it.
EMSCRIPTEN_KEEPALIVE void zelk_describe(int control)
{
    zelk::RunGuarded([&] {
        const std::optional<ControlId> id = ControlOf(control);
        if (!id || !g_converter)
            return;
        const std::string tooltip = g_converter->Tooltip(*id);
        std::string description = AccessibleDescription(*id, g_converter->Language());
        if (!tooltip.empty())
            description = description.empty() ? tooltip : description + "\n" + tooltip;
        zelk::web::page::SetDescription(control, tooltip, description);
    });
}

}  // extern "C"
