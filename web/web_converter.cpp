/*
 * Runs the converter's window on the page from the shared control descriptions. The constructor
 * sets the page's language and texts and creates the controls; Layout then sizes, fits and paints
 * them, and has to run before labels can be fitted. Clicks, keys and field changes go to
 * handlers_, which works back on the window through methods such as SetCaption and SetVisible.
 * Captions, visibility and rectangles are kept here, indexed by control, so that questions about
 * them need no call to the page.
 */
#include "web/web_converter.h"

#include "web/field_command_names.h"
#include "web/page_bridge.h"
#include "window/accessible_text.h"
#include "window/bevel.h"
#include "window/colour.h"
#include "window/euro_glyph.h"
#include "window/glyph_placement.h"
#include "window/result_fit.h"
#include "window/screen_adaptation.h"
#include "window/window_commands.h"
#include "window/window_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace zelk::web {

namespace {

// A CSS pixel is a 96th of an inch.
constexpr double kCssDensity = 96.0;

// The bevel's two shades, as the classic desktops draw a flat button's.
constexpr Colour kBevelLight{255, 255, 255};
constexpr Colour kBevelDark{128, 128, 128};

// The order matters: the values are passed to the page as the numbers 0, 1 and 2.
enum class ButtonState { Rest, Raised, Sunken };
constexpr ButtonState kButtonStates[] = {ButtonState::Rest, ButtonState::Raised, ButtonState::Sunken};

int Index(ControlId id)
{
    return static_cast<int>(IndexOf(id));
}

// Eight characters hold the "#", six hex digits and the closing NUL. The grey {128, 128, 128}
// becomes "#808080"; the 02 keeps a leading zero, without which the digits would shift.
std::string CssColour(Colour colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

// An RGBA picture of a button, drawn pixel by pixel in device pixels.
class Picture {
public:
    Picture(int width, int height) : width_(width), height_(height), rgba_(static_cast<std::size_t>(width * height) * 4)
    {
    }

    // Clips the rectangle to the picture first, so one that lies partly or wholly outside is
    // harmless. Right and Bottom are exclusive: left 2 with width 3 fills columns 2, 3 and 4.
    void Fill(const Rect& rect, Colour colour)
    {
        for (int y = std::max(rect.top, 0); y < std::min(rect.Bottom(), height_); ++y)
            for (int x = std::max(rect.left, 0); x < std::min(rect.Right(), width_); ++x)
                Set(x, y, colour);
    }

    void Set(int x, int y, Colour colour)
    {
        if (x < 0 || y < 0 || x >= width_ || y >= height_)
            return;  // the button clips its glyph
        // Rows follow one another without padding. In a picture 10 wide, the pixel at x 3, y 2 is
        // number 23 and starts at byte 92.
        std::uint8_t* pixel = &rgba_[static_cast<std::size_t>(y * width_ + x) * 4];
        pixel[0] = colour.red;
        pixel[1] = colour.green;
        pixel[2] = colour.blue;
        // A drawn pixel is fully opaque; those never set keep the alpha 0 of the zeroed vector.
        pixel[3] = 255;
    }

    const std::uint8_t* Data() const { return rgba_.data(); }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;  // transparent until drawn
};

}  // namespace

WebConverter::WebConverter(const std::vector<std::string>& languages) : language_(ChooseCatalogueLanguage(languages))
{
    page::SetWindowColours(CssColour(kWindowColour), CssColour(ReadableTextColour({0, 0, 0}, kWindowColour)));
    // An empty catalogue language means the untranslated English source. The page wants hyphens
    // where catalogue names have underscores, so "pt_BR" becomes "pt-BR".
    std::string language(language_.Language().empty() ? std::string_view("en") : language_.Language());
    std::replace(language.begin(), language.end(), '_', '-');
    page::SetLanguage(language);
    page::SetTitle(kWindowTitle);
    page::SetPinTexts(language_.Translate(kTextContext, kPinText), language_.Translate(kTextContext, kPinTooltipText),
                      language_.Translate(kTextContext, kUnpinText),
                      language_.Translate(kTextContext, kUnpinTooltipText));
    CreateControls();
}

// Each control is created on the page before its caption or field state is sent, since those calls
// refer to it by index. No geometry is set here; that is left to Layout.
void WebConverter::CreateControls()
{
    for (const ControlDescription& description : Controls()) {
        const int index = Index(description.id);
        visible_[IndexOf(description.id)] = description.visible;
        const std::string colour = description.textColour ? CssColour(*description.textColour) : std::string();
        // The clickable flag leaves amount fields out although they may have a handler: theirs
        // runs on a change of the amount, not on a click.
        page::CreateControl(index, description.name, static_cast<int>(description.kind), description.visible,
                            static_cast<int>(description.cursor),
                            description.kind != ControlKind::AmountField && description.handler != HandlerId::None,
                            AccessibleName(description.id, language_),
                            AccessibleDescription(description.id, language_), colour);
        if (description.kind == ControlKind::Label) {
            captions_[IndexOf(description.id)] = std::string(description.text);
            page::SetCaption(index, description.text);
        }
        if (WebAmountField* field = Field(description.id)) {
            const HandlerId handler = description.handler;
            // The handler captures this, so the converter must stay at its address for as long as
            // the fields can report changes.
            field->Controller().SetChangeHandler([this, handler] { handlers_.Run(handler); });
            field->Controller().ShowState();
        }
    }
}

WebAmountField* WebConverter::Field(ControlId id)
{
    if (id == euroField_.Id())
        return &euroField_;
    if (id == nationalField_.Id())
        return &nationalField_;
    return nullptr;
}

// A description with 0 pixels takes the window's font size. Others are scaled from density_ and
// lineHeight_, so Layout has to set those first.
int WebConverter::FontPixels(const ControlDescription& description) const
{
    if (description.font.pixels == 0)
        return windowFontPixels_;
    return ControlFontPixels(description.font.pixels, density_, lineHeight_);
}

// Depends on the ratio alone and changes no member, so Layout can try out zooms with it. A ratio
// of 1.5 gives a density of 144; the lower bounds of 1 keep tiny ratios from giving zero.
int WebConverter::WindowLineHeight(double ratio)
{
    const int density = std::max(1, static_cast<int>(std::lround(kCssDensity * ratio)));
    return std::max(1, page::LineHeight(WindowFontPixels(density), kWindowFont.bold, kWindowFont.italic));
}

void WebConverter::Layout(double devicePixelRatio, int touchRoom)
{
    // Larger on a touch screen: laid out as for a screen that many times
    // denser, in the same device pixels, so that it stays as sharp.
    double ratio = devicePixelRatio;
    if (touchRoom > 0) {
        // The width is laid out at the zoomed density but divided by the real pixel ratio, as CSS
        // pixels do not grow with the zoom. Rounding up keeps a partial pixel from being lost: 801
        // device pixels at ratio 2 count as 401.
        const auto cssWidthAt = [devicePixelRatio](double zoom) {
            const int width = ScaleSize(kDesignClientSize, WindowLineHeight(devicePixelRatio * zoom)).width;
            return static_cast<int>(std::ceil(width / devicePixelRatio));
        };
        ratio *= TouchZoom(cssWidthAt, touchRoom);
    }
    // From here on the zoomed ratio rules: density, font size and line height must all come from
    // it before the loop below uses them.
    density_ = std::max(1, static_cast<int>(std::lround(kCssDensity * ratio)));
    windowFontPixels_ = WindowFontPixels(density_);
    lineHeight_ = WindowLineHeight(ratio);
    for (const ControlDescription& description : Controls()) {
        const int pixels = FontPixels(description);
        page::SetFont(Index(description.id), pixels, description.font.bold, description.font.italic);
        Rect rect = ScaleRect(description.rect, lineHeight_);
        // An automatic field takes its height from its own font as the page measures it, not from
        // the scaled design rectangle.
        if (description.kind == ControlKind::AmountField && description.sizing == Sizing::Auto)
            rect.height =
                AutoSizedFieldHeight(page::LineHeight(pixels, description.font.bold, description.font.italic));
        // The design rectangle is kept apart from the current one, so that a label can be fitted
        // afresh whenever its caption changes.
        designRects_[IndexOf(description.id)] = rect;
        rects_[IndexOf(description.id)] = rect;
    }
    laidOut_ = true;
    // Comes after all rectangles are set, since a label may stand to the right of any control.
    FitLabels();
    for (const ControlDescription& description : Controls()) {
        // FitLabel has already placed the labels at their fitted rectangles.
        if (description.kind == ControlKind::Label)
            continue;
        const Rect& rect = rects_[IndexOf(description.id)];
        page::Place(Index(description.id), rect.left, rect.top, rect.width, rect.height);
        if (description.kind == ControlKind::FlatButton)
            PaintFlatButton(description);
    }
    const Size client = ScaleSize(kDesignClientSize, lineHeight_);
    page::SetClientSize(client.width, client.height);
}

// Captions may change before the first Layout; without sizes there is nothing to fit, and Layout
// catches up by calling this itself.
void WebConverter::FitLabels()
{
    if (!laidOut_)
        return;
    // A label kept right of another is fitted once that one has its size.
    for (const ControlDescription& description : Controls())
        if (description.kind == ControlKind::Label && !description.keptRightOf)
            FitLabel(description);
    // This second pass reads the finished rectangles of the first. Among labels of this pass, the
    // order in Controls() decides which is fitted earlier.
    for (const ControlDescription& description : Controls())
        if (description.kind == ControlKind::Label && description.keptRightOf)
            FitLabel(description);
}

// Works out the label's rectangle from its caption, stores it in rects_ for neighbours to read,
// and sends it to the page.
void WebConverter::FitLabel(const ControlDescription& description)
{
    const int index = Index(description.id);
    const int pixels = FontPixels(description);
    const bool bold = description.font.bold;
    const bool italic = description.font.italic;
    const bool fixed = description.sizing == Sizing::Fixed;
    std::optional<int> neighbourRight;
    if (description.keptRightOf)
        neighbourRight = rects_[IndexOf(*description.keptRightOf)].Right();
    const auto measure = [bold, italic](int size, std::string_view text) {
        return page::MeasureText(size, bold, italic, text);
    };
    // Starts from the design rectangle, not the last result, so a label that shrank for a long
    // caption regains its room for a short one. A fixed label passes a line height of 0, which
    // saves a call to the page.
    const LabelPlacement placement =
        PlaceLabel(description.sizing, designRects_[IndexOf(description.id)], captions_[IndexOf(description.id)],
                   pixels, fixed ? 0 : page::LineHeight(pixels, bold, italic), neighbourRight, lineHeight_, measure);
    const Rect& rect = rects_[IndexOf(description.id)] = placement.rect;
    // The ascent is that of the full-size font, so the reduced text stands on the same baseline as
    // an unreduced caption would. Otherwise any earlier reduced text has to be cleared, or it
    // would remain over the new caption.
    if (placement.reduced)
        page::ShowFittedText(index, placement.reduced->pixels, placement.reduced->text,
                             page::Ascent(pixels, bold, italic));
    else
        page::ClearFittedText(index);
    page::Place(index, rect.left, rect.top, rect.width, rect.height);
}

// Draws each state as a complete picture from back to front: face, bevel, glyph. It depends on the
// rectangle and line height, so Layout calls it once both are set.
void WebConverter::PaintFlatButton(const ControlDescription& description)
{
    const Rect& rect = rects_[IndexOf(description.id)];
    const Size size{rect.width, rect.height};
    if (size.width <= 0 || size.height <= 0)
        return;
    EuroGlyph glyph;
    if (description.picture == PictureId::EuroSign)
        glyph = DrawEuroGlyph(EuroSignScale(lineHeight_));
    for (const ButtonState state : kButtonStates) {
        Picture picture(size.width, size.height);
        // A transparent button skips the face, and its undrawn pixels let the page show through.
        if (!description.transparent)
            picture.Fill({0, 0, size.width, size.height}, kWindowColour);
        // At rest the button is flat and has no bevel; raised and sunken differ in which edges are
        // light.
        if (state != ButtonState::Rest)
            for (const BevelLine& line : BevelLines(size, state == ButtonState::Raised))
                picture.Fill(line.rect, line.light ? kBevelLight : kBevelDark);
        // Shade 0 is the key colour: the face (or what lies beneath) shows.
        const Point origin = GlyphOrigin(size, {glyph.width, glyph.height}, state == ButtonState::Sunken);
        for (int y = 0; y < glyph.height; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(glyph.width);
            for (int x = 0; x < glyph.width; ++x)
                if (const int shade = glyph.shades[row + static_cast<std::size_t>(x)]; shade != 0)
                    picture.Set(origin.x + x, origin.y + y, EuroGlyphShade(shade));
        }
        // The picture ends with this round of the loop, which is fine because the bridge copies
        // its pixels during the call.
        page::PaintButton(Index(description.id), static_cast<int>(state), picture.Data(), size.width, size.height);
    }
}

// Clicks on controls that are hidden or have no handler do nothing, whatever the page sends.
void WebConverter::Click(ControlId control)
{
    const HandlerId handler = DescriptionOf(control).handler;
    if (handler == HandlerId::None || !IsVisible(control))
        return;
    handlers_.Run(handler);
}

// Returns true only if a command was run, so the caller can leave other keys to their usual
// course. Both a key without a chord and a chord without a command give false.
bool WebConverter::WindowKey(const DomKey& key)
{
    const std::optional<KeyChord> chord = KeyChordOf(key);
    if (!chord)
        return false;
    const std::optional<WindowCommand> command = CommandForKeys(*chord);
    if (!command)
        return false;
    RunWindowCommand(*command, handlers_, [](const std::string& text) { page::WriteClipboard(text); });
    return true;
}

void WebConverter::CopyResult()
{
    RunWindowCommand(WindowCommand::CopyResult, handlers_, [](const std::string& text) { page::WriteClipboard(text); });
}

namespace {

// These numbers tell the two menus apart on the page; each must be the same in all three calls
// that build a menu.
constexpr int kFieldMenu = 0;
constexpr int kResultMenu = 1;

}  // namespace

void WebConverter::OpenFieldMenu(ControlId field, double x, double y)
{
    WebAmountField* amountField = Field(field);
    if (amountField == nullptr)
        return;
    page::BeginMenu(kFieldMenu);
    // The items are asked for at each opening, so enabled and disabled follow the field's present
    // state. Only the text is translated; the command keeps its fixed name, by which CommandNamed
    // finds it again.
    for (const FieldMenuItem& item : amountField->Controller().ContextMenu())
        page::AddMenuItem(kFieldMenu, CommandName(item.command), language_.Translate(kFieldMenuContext, item.text),
                          item.keys, item.enabled, item.separatorBefore);
    page::OpenMenu(kFieldMenu, Index(field), x, y);
}

void WebConverter::OpenResultMenu(ControlId label, double x, double y)
{
    if (!IsResultLabel(label))
        return;
    page::BeginMenu(kResultMenu);
    // This name is not one of the field commands, so CommandNamed gives nullopt for it; the choice
    // is carried out by CopyResult instead.
    page::AddMenuItem(kResultMenu, "CopyResult", language_.Translate(kTextContext, kCopyText),
                      KeysText(WindowCommand::CopyResult), true, false);
    page::OpenMenu(kResultMenu, Index(label), x, y);
}

// Built afresh on each call from the handlers' present state. Controls that are neither in a flag
// row nor a result label give an empty text.
std::string WebConverter::Tooltip(ControlId control) const
{
    if (const std::optional<int> row = FlagRowOf(control))
        return handlers_.FlagTooltipText(*row, language_);
    if (IsResultLabel(control))
        return handlers_.ResultTooltipText(control, language_);
    return {};
}

std::string WebConverter::Caption(ControlId label) const
{
    return captions_[IndexOf(label)];
}

void WebConverter::SetCaption(ControlId label, std::string_view caption)
{
    std::string& shown = captions_[IndexOf(label)];
    // An unchanged caption stops here, which spares the page a round of measuring.
    if (shown == caption)
        return;
    shown = std::string(caption);
    page::SetCaption(Index(label), caption);
    // All labels are fitted again, not just this one, because another may be kept to the right of
    // it and has to move along.
    FitLabels();
}

void WebConverter::SetVisible(ControlId control, bool visible)
{
    // Remembered here as well as sent, since Click and IsVisible go by this copy.
    visible_[IndexOf(control)] = visible;
    page::SetVisible(Index(control), visible);
}

bool WebConverter::IsVisible(ControlId control) const
{
    return visible_[IndexOf(control)];
}

void WebConverter::Focus(ControlId field)
{
    page::Focus(Index(field));
}

std::string WebConverter::AmountText(ControlId field) const
{
    if (field == euroField_.Id())
        return euroField_.Controller().TextUtf8();
    // Any control other than the euro field is answered with the national amount, so callers must
    // pass one of the two fields.
    return nationalField_.Controller().TextUtf8();
}

void WebConverter::ResetAmount(ControlId field)
{
    // Unlike AmountText, this ignores a control that is not an amount field.
    if (WebAmountField* amountField = Field(field))
        amountField->Controller().ResetToZero();
}

}  // namespace zelk::web
