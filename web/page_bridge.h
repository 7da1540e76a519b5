#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zelk::web {

// The few things the C++ face asks of the page (web/page.js, object
// zelkFace): the elements, their geometry in device pixels, drawing into
// their canvases, the clipboard, the boxes. Texts are UTF-8; a control is
// its index in ControlId.
namespace page {

void CreateControl(int control, std::string_view name, int kind, bool visible, int cursor, bool clickable,
                   std::string_view accessibleName, std::string_view accessibleDescription, std::string_view colour);
void SetWindowColours(std::string_view window, std::string_view text);
// The window's title, over the converter and as the page's.
void SetTitle(std::string_view title);
// The language the page's words are in (BCP 47; "en" for the source).
void SetLanguage(std::string_view language);
void SetClientSize(int width, int height);
void Place(int control, int left, int top, int width, int height);
void SetFont(int control, int pixels, bool bold, bool italic);
// The advance of `text` at `pixels`, rounded up, and the font's line height
// (ascent and descent) and ascent, in device pixels.
int MeasureText(int pixels, bool bold, bool italic, std::string_view text);
int LineHeight(int pixels, bool bold, bool italic);
int Ascent(int pixels, bool bold, bool italic);

void SetCaption(int label, std::string_view caption);
// Draws a reduced caption (window/result_fit.h) over the label, or none.
void ShowFittedText(int label, int pixels, std::string_view text, int baseline);
void ClearFittedText(int label);
void SetVisible(int control, bool visible);
void Focus(int field);
// The field's text with the caret and the other end of the selection, in
// UTF-16 units.
void ShowField(int field, std::string_view text, int caret, int anchor);
// A control's tooltip and its accessible description.
void SetDescription(int control, std::string_view tooltip, std::string_view description);

// One state of a flat button (0 at rest, 1 raised, 2 sunken): RGBA rows.
void PaintButton(int button, int state, const std::uint8_t* rgba, int width, int height);

void WriteClipboard(std::string_view text);
bool ClipboardReadable();
void Beep();

void BeginMenu(int menu);
void AddMenuItem(int menu, std::string_view command, std::string_view text, std::string_view keys, bool enabled,
                 bool separatorBefore);
void OpenMenu(int menu, int owner, double x, double y);

void SetPinTexts(std::string_view pinName, std::string_view pinTooltip, std::string_view unpinName,
                 std::string_view unpinTooltip);
void ShowError(std::string_view caption, std::string_view message);

}  // namespace page
}  // namespace zelk::web
