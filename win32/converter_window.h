#pragma once

#include "win32/amount_field.h"
#include "win32/control_accessibility.h"
#include "win32/flat_button.h"
#include "win32/label_control.h"
#include "win32/picture_control.h"
#include "win32/window_icons.h"
#include "window/converter_handlers.h"
#include "window/converter_view.h"
#include "window/window_commands.h"
#include "window/window_description.h"

#include <windows.h>
#include <commctrl.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zelk::win32 {

class Application;

// The converter window: always on top, owned by the application window (so
// that it has no taskbar entry of its own), with a fixed frame, the window
// colour, its title and the main icon, and the controls of
// window/window_description.h, laid out by the measured line height of the
// window font at its monitor's density. Built hidden; the application shows
// it. Closing it ends the program.
//
// It is the Win32 view of the window's handlers: each control's event runs
// its handler inside that control's guarded message boundary, so that an
// error ends the event in the error box.
class ConverterWindow : public ConverterView {
public:
    explicit ConverterWindow(Application& application);
    ~ConverterWindow() override;
    ConverterWindow(const ConverterWindow&) = delete;
    ConverterWindow& operator=(const ConverterWindow&) = delete;

    HWND Handle() const noexcept { return window_; }
    // The window's keys (window/window_commands.h), for the application's
    // message loop.
    HACCEL Accelerators() const noexcept { return accelerators_; }

    // ConverterView
    std::string Caption(ControlId label) const override;
    void SetCaption(ControlId label, std::string_view caption) override;
    void SetVisible(ControlId control, bool visible) override;
    bool IsVisible(ControlId control) const override;
    void Focus(ControlId field) override;
    std::string AmountText(ControlId field) const override;
    void ResetAmount(ControlId field) override;

    // Every message of the window (win32/window_procedure.h).
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:

    void CreateControls();
    void DescribeControl(const ControlDescription& description);
    void AdaptToDensity(UINT density, std::optional<POINT> outerTopLeft);
    void LayOutControls();
    void FitResultLabels();
    HWND ControlHandle(ControlId id) const;
    LabelControl& Label(ControlId id) const;
    AmountField& Field(ControlId id) const;
    void FocusOnActivation();
    void CreateFlagTooltips();
    void SizeFlagTooltips();
    // A command of the window's keys or of the result's menu.
    void RunCommand(WindowCommand command);
    void ShowResultMenu(LPARAM lParam);
    // A flag's conversion and the keys, for its tooltip and its description.
    std::wstring FlagText(int row) const;
    // A result label's tooltip and the end of its description: its amount
    // by the regulation (window/result_tooltip.h).
    std::wstring ResultText(ControlId label) const;
    // The text of a flag's or a result's tooltip, made when the tooltip asks
    // for it.
    LRESULT FlagTooltipText(NMTTDISPINFOW& request);
    // A flag's tooltip, while it is shown, takes the amount shown now.
    void FollowAmountInShownTooltip();
    // A control's handler, and then the shown tooltip brought up to date.
    void RunHandler(HandlerId handler);

    Application& application_;
    HWND window_ = nullptr;
    HBRUSH background_ = nullptr;
    WindowIcons icons_;
    UINT density_ = 0;
    int lineHeight_ = 0;
    ConverterHandlers handlers_{*this};

    // The stretched flags, shared by the picture and the flag buttons.
    Picture stretchedFlags_;
    Backdrop flagsBackdrop_;
    std::array<std::unique_ptr<LabelControl>, kControlCount> labels_;
    std::array<std::unique_ptr<AmountField>, kControlCount> fields_;
    std::array<std::unique_ptr<FlatButton>, kControlCount> buttons_;
    std::unique_ptr<PictureControl> picture_;
    // What screen readers hear of the labels, the fields and the picture.
    std::array<std::unique_ptr<ControlAccessibility>, kControlCount> accessibility_;
    HACCEL accelerators_ = nullptr;
    HWND tooltip_ = nullptr;
    // The text the tooltip shows, kept until it asks again.
    std::wstring tooltipText_;
    bool activatedBefore_ = false;
    AmountField* lastFocused_ = nullptr;
};

}  // namespace zelk::win32
