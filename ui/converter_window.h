#pragma once

#include "window/converter_handlers.h"
#include "window/converter_view.h"
#include "window/window_commands.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <array>

class QMenu;

namespace zelk {

class TExplorerButton;
class TFnpNumericEdit;
class TImage;
class TLabel;

// The converter window on Qt: two rows (euro amount and result on top,
// currency code and national amount or result below), the flag picture with
// its eleven flat buttons on the right, the euro-sign button and the contact
// line. Built once from the portable description (window/window_description.h),
// each row turned into a widget; its handlers forward to the portable ones
// (window/converter_handlers.h), for which this window is the view. What is
// Qt's alone here: the fonts' family, measuring the screen, the frame, the
// stacking and the colours of the desktop's theme.
class TForm1 : public QWidget, private ConverterView {
    Q_OBJECT

public:
    TForm1();

    // Builds the window from its description and adapts it to the screen;
    // called once, by the shell's form creation, before the window is shown.
    void Build();
    // The same adaptation for a given density and measured line height.
    void AdaptLayout(int density, int lineHeight);

    static const QColor kWindowColour;

    // The controls, by their designer names.
    TFnpNumericEdit* nEdit1 = nullptr;
    TFnpNumericEdit* NEdit2 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TImage* Image1 = nullptr;
    TExplorerButton* EB0 = nullptr;
    TExplorerButton* EB1 = nullptr;
    TExplorerButton* EB2 = nullptr;
    TExplorerButton* EB3 = nullptr;
    TExplorerButton* EB4 = nullptr;
    TExplorerButton* EB5 = nullptr;
    TExplorerButton* EB6 = nullptr;
    TExplorerButton* EB7 = nullptr;
    TExplorerButton* EB8 = nullptr;
    TExplorerButton* EB9 = nullptr;
    TExplorerButton* EB10 = nullptr;
    TExplorerButton* EB11 = nullptr;

    // The window's handlers (window/converter_handlers.h), which its
    // controls' events run.
    ConverterHandlers& Handlers() { return handlers_; }

    // A command of the window's keys or of the result's menu
    // (window/window_commands.h), guarded as an event.
    void RunCommand(WindowCommand command);
    // The result's context menu, one item, Copy (object name "copyResult"),
    // owned by the caller; a right click on a result label pops it up.
    QMenu* CreateResultContextMenu();
    // A flag's tooltip and accessible description, for the amount shown now.
    QString FlagDescription(int row) const;
    // A result label's tooltip, also its accessible description's end: the
    // amount by the regulation (window/result_tooltip.h), empty before any
    // currency.
    QString ResultDescription(ControlId label) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The view of the portable handlers.
    std::string Caption(ControlId label) const override;
    void SetCaption(ControlId label, std::string_view caption) override;
    void SetVisible(ControlId control, bool visible) override;
    void Focus(ControlId field) override;
    bool IsVisible(ControlId control) const override;
    std::string AmountText(ControlId field) const override;
    void ResetAmount(ControlId field) override;

    QWidget* Control(ControlId id) const;
    TLabel* LabelControl(ControlId id) const;
    TFnpNumericEdit* FieldControl(ControlId id) const;

    // A control of the description's class, in controls_ and by its name.
    template <class Widget>
    Widget* Create(ControlId id);
    void CreateControls();
    void BuildControls();
    // The window's keys (window/window_commands.h), wherever the focus is in
    // the window.
    void BuildShortcuts();
    void ApplyColours();
    // The euro button's sign at `scale` (window/glyph_placement.h).
    void GiveEuroSign(TExplorerButton* button, double scale);
    // Puts the window, frame included as far as it is known, where the
    // screen shows it whole (window/window_placement.h).
    void PlaceOnScreen();

    ConverterHandlers handlers_{*this};
    std::array<QWidget*, kControlCount> controls_{};
    QSize clientSize_;
    // The last size given by the window manager and taken back.
    QSize refusedSize_;
    bool activatedOnce_ = false;
    // The window manager's frame has been taken into the placement.
    bool placedWithFrame_ = false;
};

// One of the program's pictures, read as the PNG it is: without the format
// named, Qt asks every image plugin it has (loading each) before its own PNG
// reader.
QImage LoadPicture(const QString& path);

// The one converter window; set by the shell before the window is built and
// cleared again if building fails.
extern TForm1* Form1;

}  // namespace zelk
