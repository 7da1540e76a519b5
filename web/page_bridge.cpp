/*
 * Carries calls from C++ over to the page's JavaScript object zelkFace. Each wrapper in the page
 * namespace splits its string views into pointer and byte length, and the EM_JS function below it
 * in the call chain rebuilds JavaScript strings before it calls zelkFace. The calls are
 * synchronous and the texts are copied on the way, so a caller's buffer need only live until the
 * call returns. The object zelkFace has to exist before the first call. Nothing is remembered on
 * this side: controls and menus are plain numbers that the page resolves.
 */
#include "web/page_bridge.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

// Each call hands its texts over as pointer and length: a string_view need
// not end in a NUL.
EM_JS(void, zelk_page_create_control,
      (int control, const char* name, int nameLength, int kind, int visible, int cursor, int clickable,
       const char* accessibleName, int accessibleNameLength, const char* description, int descriptionLength,
       const char* colour, int colourLength),
      {
          zelkFace.createControl(control, UTF8ToString(name, nameLength), kind, !!visible, cursor, !!clickable,
                                 UTF8ToString(accessibleName, accessibleNameLength),
                                 UTF8ToString(description, descriptionLength), UTF8ToString(colour, colourLength));
      });
// The colours are CSS texts such as "#808080", not packed numbers, so the page can use them as
// they come.
EM_JS(void, zelk_page_set_window_colours, (const char* window, int windowLength, const char* text, int textLength),
      { zelkFace.setWindowColours(UTF8ToString(window, windowLength), UTF8ToString(text, textLength)); });
EM_JS(void, zelk_page_set_title, (const char* title, int length), { zelkFace.setTitle(UTF8ToString(title, length)); });
EM_JS(void, zelk_page_set_language, (const char* language, int length),
      { zelkFace.setLanguage(UTF8ToString(language, length)); });
EM_JS(void, zelk_page_set_client_size, (int width, int height), { zelkFace.setClientSize(width, height); });
EM_JS(void, zelk_page_place, (int control, int left, int top, int width, int height),
      { zelkFace.place(control, left, top, width, height); });
// The flags cross as int, 0 or 1, and !! makes real JavaScript booleans of them again.
EM_JS(void, zelk_page_set_font, (int control, int pixels, int bold, int italic),
      { zelkFace.setFont(control, pixels, !!bold, !!italic); });
// The int return type cuts off a fraction, so the rounding up has to happen in zelkFace: 40.2 must
// come back as 41, or the text would be wider than the room reckoned for it.
EM_JS(int, zelk_page_measure_text, (int pixels, int bold, int italic, const char* text, int length),
      { return zelkFace.measureText(pixels, !!bold, !!italic, UTF8ToString(text, length)); });
EM_JS(int, zelk_page_line_height, (int pixels, int bold, int italic),
      { return zelkFace.lineHeight(pixels, !!bold, !!italic); });
EM_JS(int, zelk_page_ascent, (int pixels, int bold, int italic), { return zelkFace.ascent(pixels, !!bold, !!italic); });
EM_JS(void, zelk_page_set_caption, (int label, const char* text, int length),
      { zelkFace.setCaption(label, UTF8ToString(text, length)); });
EM_JS(void, zelk_page_show_fitted_text, (int label, int pixels, const char* text, int length, int baseline),
      { zelkFace.showFittedText(label, pixels, UTF8ToString(text, length), baseline); });
EM_JS(void, zelk_page_clear_fitted_text, (int label), { zelkFace.clearFittedText(label); });
EM_JS(void, zelk_page_set_visible, (int control, int visible), { zelkFace.setVisible(control, !!visible); });
EM_JS(void, zelk_page_focus, (int field), { zelkFace.focus(field); });
// The length counts UTF-8 bytes, whereas caret and anchor count UTF-16 units, as JavaScript
// strings do. For "€5" the length is 4, but a caret at the end is 2.
EM_JS(void, zelk_page_show_field, (int field, const char* text, int length, int caret, int anchor),
      { zelkFace.showField(field, UTF8ToString(text, length), caret, anchor); });
EM_JS(void, zelk_page_set_description,
      (int control, const char* tooltip, int tooltipLength, const char* text, int length),
      { zelkFace.setDescription(control, UTF8ToString(tooltip, tooltipLength), UTF8ToString(text, length)); });
// The slice copies the pixels out of the module's memory, so the page may keep them after the C++
// buffer is gone. A picture of 20 by 10 pixels takes 20 * 10 * 4 = 800 bytes.
EM_JS(void, zelk_page_paint_button, (int button, int state, const unsigned char* rgba, int width, int height),
      { zelkFace.paintButton(button, state, HEAPU8.slice(rgba, rgba + width * height * 4), width, height); });
EM_JS(void, zelk_page_write_clipboard, (const char* text, int length),
      { zelkFace.writeClipboard(UTF8ToString(text, length)); });
// The page's answer is reduced to 1 or 0, so that a missing value also arrives as a plain no.
EM_JS(int, zelk_page_clipboard_readable, (), { return zelkFace.clipboardReadable() ? 1 : 0; });
EM_JS(void, zelk_page_beep, (), { zelkFace.beep(); });
EM_JS(void, zelk_page_begin_menu, (int menu), { zelkFace.beginMenu(menu); });
// The command text identifies the item when it is chosen, while text and keys are what the user
// reads; only the latter two may be translated.
EM_JS(void, zelk_page_add_menu_item,
      (int menu, const char* command, int commandLength, const char* text, int textLength, const char* keys,
       int keysLength, int enabled, int separatorBefore),
      {
          zelkFace.addMenuItem(menu, UTF8ToString(command, commandLength), UTF8ToString(text, textLength),
                               UTF8ToString(keys, keysLength), !!enabled, !!separatorBefore);
      });
// The position stays a double, so fractions of a pixel in the pointer's coordinates are kept.
EM_JS(void, zelk_page_open_menu, (int menu, int owner, double x, double y), { zelkFace.openMenu(menu, owner, x, y); });
EM_JS(void, zelk_page_set_pin_texts,
      (const char* pin, int pinLength, const char* pinTip, int pinTipLength, const char* unpin, int unpinLength,
       const char* unpinTip, int unpinTipLength),
      {
          zelkFace.setPinTexts(UTF8ToString(pin, pinLength), UTF8ToString(pinTip, pinTipLength),
                               UTF8ToString(unpin, unpinLength), UTF8ToString(unpinTip, unpinTipLength));
      });
EM_JS(void, zelk_page_show_error, (const char* caption, int captionLength, const char* text, int length),
      { zelkFace.showError(UTF8ToString(caption, captionLength), UTF8ToString(text, length)); });

namespace zelk::web::page {

namespace {

// Counts bytes, not characters, which is what UTF8ToString expects. An empty view may hold a null
// pointer, which UTF8ToString turns into an empty string. A NUL inside a text would end it early,
// even within the length.
int Length(std::string_view text)
{
    return static_cast<int>(text.size());
}

}  // namespace

// The control number given here is the one that later calls use to name the element, so this has
// to come before them. An empty colour stands for a control without a text colour of its own.
void CreateControl(int control, std::string_view name, int kind, bool visible, int cursor, bool clickable,
                   std::string_view accessibleName, std::string_view accessibleDescription, std::string_view colour)
{
    zelk_page_create_control(control, name.data(), Length(name), kind, visible, cursor, clickable,
                             accessibleName.data(), Length(accessibleName), accessibleDescription.data(),
                             Length(accessibleDescription), colour.data(), Length(colour));
}

void SetWindowColours(std::string_view window, std::string_view text)
{
    zelk_page_set_window_colours(window.data(), Length(window), text.data(), Length(text));
}

void SetTitle(std::string_view title)
{
    zelk_page_set_title(title.data(), Length(title));
}

void SetLanguage(std::string_view language)
{
    zelk_page_set_language(language.data(), Length(language));
}

void SetClientSize(int width, int height)
{
    zelk_page_set_client_size(width, height);
}

void Place(int control, int left, int top, int width, int height)
{
    zelk_page_place(control, left, top, width, height);
}

void SetFont(int control, int pixels, bool bold, bool italic)
{
    zelk_page_set_font(control, pixels, bold, italic);
}

// Waits for the page's answer, as layout needs the number at once. The font is described by its
// size and two flags alone, so no control has to exist for measuring.
int MeasureText(int pixels, bool bold, bool italic, std::string_view text)
{
    return zelk_page_measure_text(pixels, bold, italic, text.data(), Length(text));
}

int LineHeight(int pixels, bool bold, bool italic)
{
    return zelk_page_line_height(pixels, bold, italic);
}

int Ascent(int pixels, bool bold, bool italic)
{
    return zelk_page_ascent(pixels, bold, italic);
}

void SetCaption(int label, std::string_view caption)
{
    zelk_page_set_caption(label, caption.data(), Length(caption));
}

// The baseline is passed separately because the reduced text has a smaller font than the label
// itself; the caller decides on which line it stands.
void ShowFittedText(int label, int pixels, std::string_view text, int baseline)
{
    zelk_page_show_fitted_text(label, pixels, text.data(), Length(text), baseline);
}

void ClearFittedText(int label)
{
    zelk_page_clear_fitted_text(label);
}

void SetVisible(int control, bool visible)
{
    zelk_page_set_visible(control, visible);
}

void Focus(int field)
{
    zelk_page_focus(field);
}

// Caret and anchor pass through unconverted, so the caller must already have them in UTF-16 units
// of this same text. Equal values mean that nothing is selected.
void ShowField(int field, std::string_view text, int caret, int anchor)
{
    zelk_page_show_field(field, text.data(), Length(text), caret, anchor);
}

void SetDescription(int control, std::string_view tooltip, std::string_view description)
{
    zelk_page_set_description(control, tooltip.data(), Length(tooltip), description.data(), Length(description));
}

// No length is passed for the pixels: rgba must point to at least width * height * 4 bytes, row
// after row without padding, as the page reads exactly that many.
void PaintButton(int button, int state, const std::uint8_t* rgba, int width, int height)
{
    zelk_page_paint_button(button, state, rgba, width, height);
}

void WriteClipboard(std::string_view text)
{
    zelk_page_write_clipboard(text.data(), Length(text));
}

bool ClipboardReadable()
{
    return zelk_page_clipboard_readable() != 0;
}

void Beep()
{
    zelk_page_beep();
}

// A menu is built in three steps under one number: BeginMenu, then AddMenuItem for each item in
// the order shown, then OpenMenu.
void BeginMenu(int menu)
{
    zelk_page_begin_menu(menu);
}

void AddMenuItem(int menu, std::string_view command, std::string_view text, std::string_view keys, bool enabled,
                 bool separatorBefore)
{
    zelk_page_add_menu_item(menu, command.data(), Length(command), text.data(), Length(text), keys.data(),
                            Length(keys), enabled, separatorBefore);
}

// The owner is the index of the control that the menu was opened for, passed along so that the
// page can tell which one a chosen command concerns.
void OpenMenu(int menu, int owner, double x, double y)
{
    zelk_page_open_menu(menu, owner, x, y);
}

// All four texts have the same type, so a swapped pair would compile unnoticed: the name comes
// before its tooltip, and the pin pair before the unpin pair.
void SetPinTexts(std::string_view pinName, std::string_view pinTooltip, std::string_view unpinName,
                 std::string_view unpinTooltip)
{
    zelk_page_set_pin_texts(pinName.data(), Length(pinName), pinTooltip.data(), Length(pinTooltip),
                            unpinName.data(), Length(unpinName), unpinTooltip.data(), Length(unpinTooltip));
}

void ShowError(std::string_view caption, std::string_view message)
{
    zelk_page_show_error(caption.data(), Length(caption), message.data(), Length(message));
}

}  // namespace zelk::web::page
