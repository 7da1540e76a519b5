#include "ui/converter_window.h"

#include "ui/amount_field.h"
#include "conversion/conversion.h"
#include "ui/error_report.h"
#include "ui/explorer_button.h"
#include "ui/fixed_frame.h"
#include "ui/flag_picture.h"
#include "ui/label.h"
#include "ui/window_layout.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cmath>

#include <variant>

// The pictures are compiled into this static library; a static library's
// resources must be registered by name, outside any namespace.
static void RegisterPictures()
{
    Q_INIT_RESOURCE(assets);
}

namespace zelk {

TForm1* Form1 = nullptr;

const QColor TForm1::kWindowColour(192, 220, 192);
const QString TForm1::kContactAddress = QStringLiteral("zelk-authors@example.org");

namespace {

// One plain sans-serif face, installed by the set-up scripts (fonts-dejavu-core)
// and asked for by name, so that the layout is the same on every machine.
const QString kFontFamily = QStringLiteral("DejaVu Sans");

constexpr QSize kDesignClientSize(292, 117);
constexpr QPoint kWindowPosition(419, 577);
const QString kTitle = QStringLiteral("\u20AC-Zelk             by the Zelk developers");

// The class of each control is the type of the member that holds it.
using ControlMember = std::variant<TFnpNumericEdit* TForm1::*, TLabel* TForm1::*, TImage* TForm1::*,
                                   TExplorerButton* TForm1::*>;
using Handler = void (TForm1::*)(QObject*);

struct FontDescription {
    int pixels = 0;  // 0: no font of its own
    bool bold = false;
    bool italic = false;
};

enum class Sizing { Fixed, Auto, AutoRightJustified };

struct ControlDescription {
    const char* name;
    ControlMember member;
    QRect rect;
    FontDescription font;
    QColor colour;  // invalid: the window-text colour
    const char* text;
    bool visible;
    Sizing sizing;
    Qt::CursorShape cursor;
    Handler handler;
    const char* accessibleName;  // nullptr: the control's visible text
    const char* accessibleDescription;
};

const QColor kNone;
const QColor kRed(255, 0, 0);

// In painting order: the labels and the picture lie under the fields and the
// buttons, and among themselves each covers the ones before it.
const ControlDescription kControls[] = {
    {"Label1", &TForm1::Label1, {195, 59, 13, 29}, {23}, kNone, "0", true, Sizing::AutoRightJustified,
     Qt::ArrowCursor, nullptr, nullptr, "Result in national currency"},
    {"Label3", &TForm1::Label3, {0, 67, 5, 16}, {13, true}, kNone, "", true, Sizing::Auto, Qt::PointingHandCursor,
     &TForm1::Label3Click, nullptr, "Currency code"},
    {"Label4", &TForm1::Label4, {195, 20, 13, 29}, {23}, kNone, "0", false, Sizing::AutoRightJustified,
     Qt::ArrowCursor, nullptr, nullptr, "Result in euro"},
    {"Image1", &TForm1::Image1, {224, 0, 65, 113}, {}, kNone, nullptr, true, Sizing::Fixed, Qt::ArrowCursor, nullptr,
     "Flags", nullptr},
    {"Label2", &TForm1::Label2, {16, 88, 201, 29}, {23, false, true}, kRed, "", true, Sizing::Fixed,
     Qt::PointingHandCursor, &TForm1::Label2Click, nullptr, "Contact"},
    {"nEdit1", &TForm1::nEdit1, {32, 15, 180, 33}, {23}, kNone, nullptr, true, Sizing::Fixed, Qt::IBeamCursor,
     &TForm1::nEdit1Change, "Amount in euro", nullptr},
    {"NEdit2", &TForm1::NEdit2, {32, 56, 180, 37}, {23}, kNone, nullptr, false, Sizing::Auto, Qt::IBeamCursor,
     &TForm1::NEdit2Change, "Amount in national currency", nullptr},
    {"EB0", &TForm1::EB0, {264, 2, 25, 17}, {}, kNone, nullptr, true, Sizing::Fixed, Qt::ArrowCursor, &TForm1::EB0Click,
     "Italy (ITL)", nullptr},
    {"EB1", &TForm1::EB1, {224, 9, 25, 17}, {}, kNone, nullptr, true, Sizing::Fixed, Qt::ArrowCursor, &TForm1::EB1Click,
     "Belgium (BEF)", nullptr},
    {"EB2", &TForm1::EB2, {224, 29, 25, 17}, {}, kNone, nullptr, true, Sizing::Fixed, Qt::ArrowCursor,
     &TForm1::EB2Click, "Germany (DEM)", nullptr},
    {"EB3", &TForm1::EB3, {224, 49, 25, 17}, {}, kNone, nullptr, true, Sizing::Fixed, Qt::ArrowCursor,
     &TForm1::EB3Click, "Spain (ESP)", nullptr},
    {"EB4", &TForm1::EB4, {224, 69, 25, 17}, {}, kNone, nullptr, true, Sizing::Fixed, Qt::ArrowCursor,
     &TForm1::EB4Click, "France (FRF)", nullptr},
    {"EB5", &TForm1::EB5, {224, 89, 25, 17}, {}, kNone, nullptr, true, Sizing::Fixed, Qt::ArrowCursor,
     &TForm1::EB5Click, "Ireland (IEP)", nullptr},
    {"EB6", &TForm1::EB6, {264, 20, 25, 17}, {}, kNone, nullptr, true, Sizing::Fixed, Qt::ArrowCursor,
     &TForm1::EB6Click, "Luxembourg (LUF)", nullptr},
    {"EB7", &TForm1::EB7, {264, 39, 25, 17}, {}, kNone, nullptr, true, Sizing::Fixed, Qt::ArrowCursor,
     &TForm1::EB7Click, "Netherlands (NLG)", nullptr},
    {"EB8", &TForm1::EB8, {264, 58, 25, 17}, {}, kNone, nullptr, true, Sizing::Fixed, Qt::ArrowCursor,
     &TForm1::EB8Click, "Austria (ATS)", nullptr},
    {"EB9", &TForm1::EB9, {264, 77, 25, 17}, {}, kNone, nullptr, true, Sizing::Fixed, Qt::ArrowCursor,
     &TForm1::EB9Click, "Portugal (PTE)", nullptr},
    {"EB10", &TForm1::EB10, {264, 97, 25, 17}, {}, kNone, nullptr, true, Sizing::Fixed, Qt::ArrowCursor,
     &TForm1::EB10Click, "Finland (FIM)", nullptr},
    {"EB11", &TForm1::EB11, {0, 16, 25, 33}, {}, kNone, nullptr, true, Sizing::Fixed, Qt::PointingHandCursor,
     &TForm1::EB11Click, "Euro entry", nullptr},
};

QFont ControlFont(const FontDescription& description, int pixels)
{
    QFont font(kFontFamily);
    font.setPixelSize(pixels);
    font.setBold(description.bold);
    font.setItalic(description.italic);
    return font;
}

// WCAG 2 relative luminance and contrast ratio.
double Luminance(const QColor& colour)
{
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QWidget* ControlOf(TForm1& form, const ControlMember& member)
{
    return std::visit([&form](auto pointer) -> QWidget* { return form.*pointer; }, member);
}

// The design rectangle of a control, and the NEdit2 rule: a field that sizes
// itself is its font's line height plus 8 high.
void PlaceControl(QWidget* control, const ControlDescription& description, int lineHeight)
{
    QRect rect = lineHeight == kDesignLineHeight ? description.rect : ScaleRect(description.rect, lineHeight);
    if (auto* field = qobject_cast<TFnpNumericEdit*>(control); field && description.sizing == Sizing::Auto)
        rect.setHeight(QFontMetrics(field->font()).height() + 8);
    control->setGeometry(rect);
    if (auto* label = qobject_cast<TLabel*>(control))
        label->FitToText();
}

}  // namespace

QImage LoadPicture(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

TForm1::TForm1()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
{
}

void TForm1::Build()
{
    RegisterPictures();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kTitle);
    setWindowIcon(QIcon(QPixmap::fromImage(LoadPicture(QStringLiteral(":/zelk/icon.png")))));

    // The screen is measured first, so that each control gets its font once,
    // at its final size: every font size costs a font engine at start-up.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int density = screen != nullptr ? qRound(screen->logicalDotsPerInchY()) : kDesignDensity;
    const QFont windowFont = ControlFont({kDesignWindowFontPixels, false, true}, WindowFontPixels(density));
    setFont(windowFont);
    BuildControls();
    ApplyColours();
    AdaptLayout(density, QFontMetrics(windowFont).height());
    move(kWindowPosition);
    KeepFrameFixed(this);
    nEdit1->setFocus(Qt::ActiveWindowFocusReason);
}

void TForm1::BuildControls()
{
    for (const ControlDescription& description : kControls) {
        QWidget* control = std::visit(
            [this](auto pointer) -> QWidget* {
                using Control = std::remove_pointer_t<std::remove_reference_t<decltype(this->*pointer)>>;
                auto* created = new Control(this);
                this->*pointer = created;
                return created;
            },
            description.member);
        control->setObjectName(QString::fromLatin1(description.name));
        control->setCursor(description.cursor);
        control->setGeometry(description.rect);
        if (description.accessibleName != nullptr)
            control->setAccessibleName(QString::fromUtf8(description.accessibleName));
        if (description.accessibleDescription != nullptr)
            control->setAccessibleDescription(QString::fromUtf8(description.accessibleDescription));
        const Handler handler = description.handler;

        if (auto* label = qobject_cast<TLabel*>(control)) {
            label->SetRightJustified(description.sizing == Sizing::AutoRightJustified);
            label->SetCaption(QString::fromUtf8(description.text));
            label->SetAutoSize(description.sizing != Sizing::Fixed);
            if (handler != nullptr)
                connect(label, &TLabel::clicked, this, [this, label, handler] {
                    RunGuarded([&] { (this->*handler)(label); });
                });
        } else if (auto* field = qobject_cast<TFnpNumericEdit*>(control)) {
            // The change handler runs inside the field's action and may throw:
            // the field ends that action and reports the error once.
            field->SetOnChange([this, field, handler] { (this->*handler)(field); });
        } else if (auto* button = qobject_cast<TExplorerButton*>(control)) {
            connect(button, &TExplorerButton::clicked, this, [this, button, handler] {
                RunGuarded([&] { (this->*handler)(button); });
            });
        }
        control->setVisible(description.visible);
    }

    // A result never runs under the control at the left of its row.
    Label1->KeepRightOf(Label3);
    Label4->KeepRightOf(EB11);

    Image1->SetPicture(LoadPicture(QStringLiteral(":/zelk/flags.png")));
    EB11->setTransparent(false);
    EB11->setGlyph(LoadPicture(QStringLiteral(":/zelk/euro.png")), kWindowColour);
    setTabOrder(nEdit1, NEdit2);
}

void TForm1::ApplyColours()
{
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, kWindowColour);
    setPalette(windowPalette);
    setAutoFillBackground(true);

    // The desktop's window-text colour, unless a dark theme makes it light:
    // below the WCAG ratio of 4.5 : 1 against the window colour, black.
    QColor text = QApplication::palette().color(QPalette::WindowText);
    if (Contrast(text, kWindowColour) < 4.5)
        text = Qt::black;
    for (const ControlDescription& description : kControls) {
        auto* label = qobject_cast<TLabel*>(ControlOf(*this, description.member));
        if (label == nullptr)
            continue;
        QPalette labelPalette = label->palette();
        labelPalette.setColor(QPalette::Window, kWindowColour);
        labelPalette.setColor(QPalette::WindowText, description.colour.isValid() ? description.colour : text);
        label->setPalette(labelPalette);
    }
}

void TForm1::AdaptLayout(int density, int lineHeight)
{
    for (const ControlDescription& description : kControls) {
        QWidget* control = ControlOf(*this, description.member);
        if (description.font.pixels != 0) {
            const int pixels = lineHeight == kDesignLineHeight
                                   ? description.font.pixels
                                   : ScaleFontPixels(description.font.pixels, density, lineHeight);
            control->setFont(ControlFont(description.font, pixels));
        }
        PlaceControl(control, description, lineHeight);
    }
    const QSize client(ScaleLength(kDesignClientSize.width(), lineHeight),
                       ScaleLength(kDesignClientSize.height(), lineHeight));
    // Maximised, the window grows while the controls keep their places and
    // the window colour fills the rest.
    clientSize_ = client;
    setMinimumSize(client);
    if (!activatedOnce_)
        setMaximumSize(client);
    resize(client);
}

// Tiling window managers (i3, sway, on X11 and on Wayland alike) give every
// new window a tile, but float one whose minimum and maximum sizes are equal,
// and decide that once, when they take the window in. Floating is what this
// window wants there: a small converter kept in sight, drawn above the tiles,
// rather than a tile squeezed or stretched to a half of the screen. So the
// window asks for exactly its size until it is activated after the window
// manager has taken it in, and then lifts the maximum again so that the
// stacking desktops still offer to maximise it.
void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activatedOnce_
        && TakenInByWindowManager(this)) {
        activatedOnce_ = true;
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

// The frame is fixed: only maximising (or full screen) changes the size. A
// size that the window manager gives otherwise, by a drag on the edge, is
// taken back, once: a manager that gives the same size again (a tiling one
// imposes its tile) keeps it, since asking again would start a resize fight
// that neither side can win. The controls keep their places either way.
void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (clientSize_.isEmpty() || size() == clientSize_ || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        refusedSize_ = QSize();
        return;
    }
    if (size() == refusedSize_)
        return;
    refusedSize_ = size();
    resize(clientSize_);
}

// --- Handlers ---------------------------------------------------------------

void TForm1::SelectFlag(int row)
{
    const std::string_view code = SelectCurrency(row);
    Label3->SetCaption(QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())));
    NEdit2->ResetToZero();
    nEdit1->ResetToZero();
}

void TForm1::EB0Click(QObject*) { SelectFlag(0); }
void TForm1::EB1Click(QObject*) { SelectFlag(1); }
void TForm1::EB2Click(QObject*) { SelectFlag(2); }
void TForm1::EB3Click(QObject*) { SelectFlag(3); }
void TForm1::EB4Click(QObject*) { SelectFlag(4); }
void TForm1::EB5Click(QObject*) { SelectFlag(5); }
void TForm1::EB6Click(QObject*) { SelectFlag(6); }
void TForm1::EB7Click(QObject*) { SelectFlag(7); }
void TForm1::EB8Click(QObject*) { SelectFlag(8); }
void TForm1::EB9Click(QObject*) { SelectFlag(9); }
void TForm1::EB10Click(QObject*) { SelectFlag(10); }

void TForm1::nEdit1Change(QObject*)
{
    Label1->SetCaption(QString::fromStdString(EuroToNational(nEdit1->AmountText())));
}

void TForm1::NEdit2Change(QObject*)
{
    Label4->SetCaption(QString::fromStdString(NationalToEuro(NEdit2->AmountText())));
}

// National entry.
void TForm1::Label3Click(QObject*)
{
    nEdit1->hide();
    NEdit2->show();
    Label1->hide();
    Label4->show();
    NEdit2->setFocus(Qt::OtherFocusReason);
}

// Euro entry.
void TForm1::EB11Click(QObject*)
{
    nEdit1->show();
    NEdit2->hide();
    Label4->hide();
    Label1->show();
    nEdit1->setFocus(Qt::OtherFocusReason);
}

void TForm1::Label2Click(QObject*)
{
    const QString blank = QStringLiteral(" ");
    Label2->SetCaption(Label2->Caption() != blank ? blank : kContactAddress + blank);
}

}  // namespace zelk
