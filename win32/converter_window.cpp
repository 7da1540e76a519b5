#include "win32/converter_window.h"

#include "conversion/currency_table.h"
#include "win32/application.h"
#include "win32/clipboard.h"
#include "win32/control_ids.h"
#include "window/error_report.h"
#include "win32/pictures.h"
#include "win32/user_language.h"
#include "win32/wide_text.h"
#include "win32/window_font.h"
#include "win32/window_procedure.h"
#include "window/screen_adaptation.h"
#include "window/window_commands.h"
#include "window/window_placement.h"
#include "window/window_texts.h"

#include <climits>
#include <stdexcept>

namespace zelk::win32 {

namespace {

constexpr wchar_t kWindowClass[] = L"ZelkConverterWindow";
// A fixed frame (no sizing border) with minimise and maximise boxes.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kExtendedStyle = WS_EX_TOPMOST;

// The window's commands (window/window_commands.h) come to it as WM_COMMAND,
// from the accelerator table and the result's menu, with these identifiers,
// above the controls' ones.
constexpr WORD kFirstCommand = 1000;

constexpr WORD CommandIdOf(WindowCommand command)
{
    return static_cast<WORD>(kFirstCommand + static_cast<WORD>(command));
}

WORD VirtualKeyOf(Key key)
{
    switch (key) {
    case Key::C:
        return 'C';
    case Key::Down:
        return VK_DOWN;
    case Key::Up:
        return VK_UP;
    case Key::F6:
        return VK_F6;
    }
    return 0;
}

// An accelerator matches only its own modifiers: F6 is not Shift+F6.
HACCEL CreateAccelerators()
{
    ACCEL keys[kWindowShortcuts.size()];
    for (std::size_t i = 0; i < kWindowShortcuts.size(); ++i) {
        const WindowShortcut& shortcut = kWindowShortcuts[i];
        BYTE flags = FVIRTKEY;
        if (shortcut.keys.modifiers & kControl)
            flags |= FCONTROL;
        if (shortcut.keys.modifiers & kShift)
            flags |= FSHIFT;
        if (shortcut.keys.modifiers & kAlt)
            flags |= FALT;
        keys[i] = {flags, VirtualKeyOf(shortcut.keys.key), CommandIdOf(shortcut.command)};
    }
    return CreateAcceleratorTableW(keys, static_cast<int>(std::size(keys)));
}

}  // namespace

ConverterWindow::ConverterWindow(Application& application)
    : application_(application), background_(CreateSolidBrush(ToColorRef(kWindowColour)))
{
    if (background_ == nullptr)
        throw std::runtime_error("The window colour cannot be had");
    accelerators_ = CreateAccelerators();
    RegisterWindowClass(application.Instance(), kWindowClass, WindowProcedure<ConverterWindow>, CS_DBLCLKS,
                        LoadCursorW(nullptr, IDC_ARROW));
    // Created at its design size; measured and sized for its monitor below.
    // The window procedure keeps the handle in window_ from WM_NCCREATE on.
    HWND created = CreateWindowExW(kExtendedStyle, kWindowClass, WideFromUtf8(kWindowTitle).c_str(), kStyle,
                                   kDesignWindowPosition.x, kDesignWindowPosition.y, kDesignClientSize.width,
                                   kDesignClientSize.height, application.Window(), nullptr,
                                   application.Instance(), this);
    if (created == nullptr || window_ == nullptr) {
        DeleteObject(background_);
        DestroyAcceleratorTable(accelerators_);
        throw std::runtime_error("The converter window cannot be created");
    }
    try {
        AdaptToDensity(GetDpiForWindow(window_), std::nullopt);
        CreateControls();
        CreateFlagTooltips();
        // A screen reader hears a flag's tooltip as its description.
        for (int row = 0; row < kWindowCurrencyCount; ++row)
            buttons_[IndexOf(FlagButton(row))]->accessibleDescription = [this, row] { return FlagText(row); };
    } catch (...) {
        DestroyWindow(window_);
        DeleteObject(background_);
        DestroyAcceleratorTable(accelerators_);
        throw;
    }
}

ConverterWindow::~ConverterWindow()
{
    // The controls go with the window; their objects after it.
    if (window_ != nullptr)
        DestroyWindow(window_);
    DeleteObject(background_);
    if (accelerators_ != nullptr)
        DestroyAcceleratorTable(accelerators_);
}

// One tooltip control for the eleven flags. It asks for each text when it
// is about to show it (LPSTR_TEXTCALLBACK), so no amount is converted
// before someone points at a flag. Its lines break at the line feeds once it
// has a maximum width.
void ConverterWindow::CreateFlagTooltips()
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    // Owned by the application window, as every window of the program: a
    // topmost window owned by the converter window would hold it in the
    // topmost band under Wine, where the error box must take it out.
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, application_.Window(),
                               nullptr, application_.Instance(), nullptr);
    if (tooltip_ == nullptr)
        return;  // the window works without its tooltips
    SizeFlagTooltips();
    // Its amount follows the typing (FollowAmountInShownTooltip), so it stays
    // while the pointer rests on the flag rather than the usual five seconds.
    SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(SHRT_MAX, 0));
    for (int row = 0; row < kWindowCurrencyCount; ++row) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window_;
        tool.uId = reinterpret_cast<UINT_PTR>(ControlHandle(FlagButton(row)));
        tool.lpszText = LPSTR_TEXTCALLBACKW;
        SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    // The result labels too: their amount by the regulation, none before
    // any currency (an empty text shows no tooltip).
    for (const ControlId result : kResultLabels) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window_;
        tool.uId = reinterpret_cast<UINT_PTR>(ControlHandle(result));
        tool.lpszText = LPSTR_TEXTCALLBACKW;
        SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

std::wstring ConverterWindow::FlagText(int row) const
{
    return WideFromUtf8(handlers_.FlagTooltipText(row, UserLanguage()));
}

std::wstring ConverterWindow::ResultText(ControlId label) const
{
    return WideFromUtf8(handlers_.ResultTooltipText(label, UserLanguage()));
}

// The tooltip breaks its lines at 600 pixels at 96 dots per inch, wide
// enough that only the line feeds break them.
void ConverterWindow::SizeFlagTooltips()
{
    if (tooltip_ != nullptr)
        SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, static_cast<LPARAM>(MulDiv(600, static_cast<int>(density_), 96)));
}

// A shown tooltip asks for its text again (TTN_GETDISPINFO), which is then
// made for the amount shown now, and takes the new text's size.
void ConverterWindow::FollowAmountInShownTooltip()
{
    if (tooltip_ == nullptr || !IsWindowVisible(tooltip_))
        return;
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    if (SendMessageW(tooltip_, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&tool)) == FALSE)
        return;
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

// Every change of an amount, a flag's reset included, comes through here
// (Ctrl+Down and Ctrl+Up reset the fields, whose change runs a handler).
void ConverterWindow::RunHandler(HandlerId handler)
{
    try {
        handlers_.Run(handler);
    } catch (...) {
        // The field keeps the text that failed: the tooltip tells what it can.
        FollowAmountInShownTooltip();
        throw;
    }
    FollowAmountInShownTooltip();
}

LRESULT ConverterWindow::FlagTooltipText(NMTTDISPINFOW& request)
{
    for (int row = 0; row < kWindowCurrencyCount; ++row) {
        if (reinterpret_cast<HWND>(request.hdr.idFrom) == ControlHandle(FlagButton(row))) {
            tooltipText_ = FlagText(row);
            request.lpszText = tooltipText_.data();
            request.hinst = nullptr;
            return 0;
        }
    }
    for (const ControlId result : kResultLabels) {
        if (reinterpret_cast<HWND>(request.hdr.idFrom) == ControlHandle(result)) {
            tooltipText_ = ResultText(result);
            request.lpszText = tooltipText_.data();
            request.hinst = nullptr;
            break;
        }
    }
    return 0;
}

void ConverterWindow::RunCommand(WindowCommand command)
{
    RunWindowCommand(command, handlers_,
                     [this](const std::string& text) { WriteClipboard(window_, WideFromUtf8(text)); });
}

// A right click on a result label: one item, Copy, with its key.
void ConverterWindow::ShowResultMenu(LPARAM lParam)
{
    HMENU menu = CreatePopupMenu();
    if (menu == nullptr)
        return;
    const std::wstring copy = WideFromUtf8(UserLanguage().Translate(kTextContext, kCopyText)) + L"\t"
                              + WideFromUtf8(KeysText(WindowCommand::CopyResult));
    AppendMenuW(menu, MF_STRING, CommandIdOf(WindowCommand::CopyResult), copy.c_str());
    POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    const UINT chosen =
        static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, window_, nullptr));
    DestroyMenu(menu);
    if (chosen == CommandIdOf(WindowCommand::CopyResult))
        RunCommand(WindowCommand::CopyResult);
}

// The controls, each from its row of the window's description, in painting
// order: each new one lies above those before it, so that the labels and the
// picture cover one another as described and the fields and the buttons lie
// above them all.
void ConverterWindow::CreateControls()
{
    HINSTANCE instance = application_.Instance();
    for (const ControlDescription& description : Controls()) {
        const std::size_t index = IndexOf(description.id);
        const int controlId = ControlIdOf(description.id);
        const HandlerId handler = description.handler;
        auto run = [this, handler] { RunHandler(handler); };
        switch (description.kind) {
        case ControlKind::Label:
            labels_[index] = std::make_unique<LabelControl>(window_, instance, description, controlId);
            if (handler != HandlerId::None)
                labels_[index]->onClick = run;
            break;
        case ControlKind::AmountField: {
            auto field = std::make_unique<AmountField>(window_, instance, description, controlId);
            field->onChange = run;
            field->onFocus = [this, raw = field.get()] { lastFocused_ = raw; };
            fields_[index] = std::move(field);
            break;
        }
        case ControlKind::Picture:
            picture_ = std::make_unique<PictureControl>(window_, instance, description, controlId, flagsBackdrop_);
            break;
        case ControlKind::FlatButton:
            buttons_[index] = std::make_unique<FlatButton>(window_, instance, description, controlId, flagsBackdrop_);
            buttons_[index]->onClick = run;
            break;
        }
        SetWindowPos(ControlHandle(description.id), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        DescribeControl(description);
    }
    LayOutControls();
}

// A screen reader hears each control in the user's language; a label whose
// click runs a handler can be pressed.
void ConverterWindow::DescribeControl(const ControlDescription& description)
{
    const std::size_t index = IndexOf(description.id);
    HWND handle = ControlHandle(description.id);
    if (description.kind == ControlKind::FlatButton || description.kind == ControlKind::Picture)
        NameByWindowText(handle, description.id, UserLanguage());
    if (description.kind == ControlKind::FlatButton)
        return;  // the button answers for itself
    std::function<void()> press;
    if (description.kind == ControlKind::Label && description.handler != HandlerId::None)
        press = [label = labels_[index].get()] {
            if (label->onClick)
                label->onClick();
        };
    std::function<std::wstring()> moreDescription;
    if (IsResultLabel(description.id))
        moreDescription = [this, id = description.id] { return ResultText(id); };
    accessibility_[index] = std::make_unique<ControlAccessibility>(handle, description, UserLanguage(), std::move(press),
                                                                   std::move(moreDescription));
}

void ConverterWindow::LayOutControls()
{
    const int density = static_cast<int>(density_);
    for (const ControlDescription& description : Controls()) {
        const Rect scaled = ScaleRect(description.rect, lineHeight_);
        const RECT rect{scaled.left, scaled.top, scaled.Right(), scaled.Bottom()};
        const int fontPixels = ControlFontPixels(description.font.pixels, density, lineHeight_);
        switch (description.kind) {
        case ControlKind::Label:
            Label(description.id).Place(rect, fontPixels);
            break;
        case ControlKind::AmountField:
            Field(description.id).Place(rect, fontPixels);
            break;
        case ControlKind::Picture:
            stretchedFlags_ = Stretched(FlagPicture(), scaled.width, scaled.height);
            flagsBackdrop_ = {&stretchedFlags_, POINT{scaled.left, scaled.top}};
            SetWindowPos(ControlHandle(description.id), nullptr, scaled.left, scaled.top, scaled.width,
                         scaled.height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
            break;
        case ControlKind::FlatButton:
            buttons_[IndexOf(description.id)]->Place(rect, lineHeight_);
            break;
        }
    }
    FitResultLabels();
    // Every control drawn anew at once, the window's own area too: with
    // WS_CLIPCHILDREN the window's invalid area leaves its controls out, and
    // a moved control would keep what it showed at the old layout.
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void ConverterWindow::FitResultLabels()
{
    for (const ControlDescription& description : Controls()) {
        if (!description.keptRightOf)
            continue;
        RECT neighbour;
        GetWindowRect(ControlHandle(*description.keptRightOf), &neighbour);
        MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&neighbour), 2);
        Label(description.id).KeepRightOf(neighbour.right, lineHeight_);
    }
}

HWND ConverterWindow::ControlHandle(ControlId id) const
{
    const std::size_t index = IndexOf(id);
    if (labels_[index])
        return labels_[index]->Handle();
    if (fields_[index])
        return fields_[index]->Handle();
    if (buttons_[index])
        return buttons_[index]->Handle();
    if (id == ControlId::Image1 && picture_)
        return picture_->Handle();
    throw std::logic_error("No such control");
}

LabelControl& ConverterWindow::Label(ControlId id) const
{
    if (!labels_[IndexOf(id)])
        throw std::logic_error("Not a label");
    return *labels_[IndexOf(id)];
}

AmountField& ConverterWindow::Field(ControlId id) const
{
    if (!fields_[IndexOf(id)])
        throw std::logic_error("Not an amount field");
    return *fields_[IndexOf(id)];
}

std::string ConverterWindow::Caption(ControlId label) const
{
    return Utf8FromWide(Label(label).Caption());
}

void ConverterWindow::SetCaption(ControlId label, std::string_view caption)
{
    Label(label).SetCaption(WideFromUtf8(caption));
    FitResultLabels();
}

void ConverterWindow::SetVisible(ControlId control, bool visible)
{
    ShowWindow(ControlHandle(control), visible ? SW_SHOWNA : SW_HIDE);
}

bool ConverterWindow::IsVisible(ControlId control) const
{
    // The control's own style: the window itself may be hidden still.
    return (GetWindowLongPtrW(ControlHandle(control), GWL_STYLE) & WS_VISIBLE) != 0;
}

void ConverterWindow::Focus(ControlId field)
{
    Field(field).Focus();
}

std::string ConverterWindow::AmountText(ControlId field) const
{
    return Field(field).Text();
}

void ConverterWindow::ResetAmount(ControlId field)
{
    Field(field).ResetToZero();
}

// The first activation focuses the first visible field of the tab order,
// its text all selected; a later one gives the focus back to the field that
// had it, caret and selection unchanged.
void ConverterWindow::FocusOnActivation()
{
    if (activatedBefore_ && lastFocused_ != nullptr && IsWindowVisible(lastFocused_->Handle())) {
        lastFocused_->Refocus();
        return;
    }
    activatedBefore_ = true;
    for (const ControlId id : kTabOrder) {
        if (IsWindowVisible(Field(id).Handle())) {
            Field(id).Focus();
            return;
        }
    }
}

void ConverterWindow::AdaptToDensity(UINT density, std::optional<POINT> outerTopLeft)
{
    density_ = density;
    lineHeight_ = MeasureWindowLineHeight(density);
    const Size client = ScaleSize(kDesignClientSize, lineHeight_);
    RECT frame{0, 0, client.width, client.height};
    if (!AdjustWindowRectExForDpi(&frame, kStyle, FALSE, kExtendedStyle, density))
        throw std::runtime_error("The window's frame cannot be measured");
    const Size outer{frame.right - frame.left, frame.bottom - frame.top};
    if (!outerTopLeft) {
        // The design position, moved the least that keeps the whole window
        // inside the work area (the screen without its task bar).
        const POINT design{kDesignWindowPosition.x, kDesignWindowPosition.y};
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromPoint(design, MONITOR_DEFAULTTONEAREST), &monitor);
        const RECT& work = monitor.rcWork;
        const Point placed = PlaceWindow(kDesignWindowPosition, outer,
                                         Rect{work.left, work.top, work.right - work.left, work.bottom - work.top});
        outerTopLeft = POINT{placed.x, placed.y};
    }
    SetWindowPos(window_, nullptr, outerTopLeft->x, outerTopLeft->y, outer.width, outer.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    icons_.Apply(window_, density);
    SizeFlagTooltips();
    if (picture_)
        LayOutControls();
}

LRESULT ConverterWindow::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCCREATE:
        window_ = window;
        break;
    case WM_NCDESTROY:
        window_ = nullptr;
        break;
    case WM_ERASEBKGND: {
        // The whole client area, the part a maximised window adds included.
        RECT client;
        GetClientRect(window_, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, background_);
        return 1;
    }
    case WM_DPICHANGED: {
        // Dragged onto a monitor of another density: the same layout at the
        // new density, where Windows suggests the window go.
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        AdaptToDensity(HIWORD(wParam), POINT{suggested->left, suggested->top});
        return 0;
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) {
            FocusOnActivation();
            return 0;
        }
        break;
    case WM_SETFOCUS:
        FocusOnActivation();
        return 0;
    case WM_COMMAND:
        // From the accelerator table (1 in the high word).
        if (HIWORD(wParam) == 1 && lParam == 0) {
            for (const WindowShortcut& shortcut : kWindowShortcuts) {
                if (LOWORD(wParam) == CommandIdOf(shortcut.command)) {
                    RunCommand(shortcut.command);
                    return 0;
                }
            }
        }
        break;
    case WM_CONTEXTMENU: {
        // A label passes its right click up to the window.
        HWND source = reinterpret_cast<HWND>(wParam);
        for (const ControlId result : kResultLabels) {
            if (source == ControlHandle(result)) {
                ShowResultMenu(lParam);
                return 0;
            }
        }
        break;
    }
    case WM_NOTIFY: {
        auto* notice = reinterpret_cast<NMHDR*>(lParam);
        if (notice->hwndFrom == tooltip_ && notice->code == TTN_GETDISPINFOW)
            return FlagTooltipText(*reinterpret_cast<NMTTDISPINFOW*>(lParam));
        break;
    }
    case WM_SYSCOMMAND:
        // Minimising the window minimises the application: only its taskbar
        // entry stays.
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            application_.Minimize();
            return 0;
        }
        break;
    case WM_DESTROY:
        application_.Terminate();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace zelk::win32
