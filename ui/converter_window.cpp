#include "ui/converter_window.h"

#include "ui/amount_field.h"
#include "conversion/conversion.h"
#include "ui/control_accessibility.h"
#include "window/error_report.h"
#include "ui/explorer_button.h"
#include "ui/fixed_frame.h"
#include "ui/flag_picture.h"
#include "ui/label.h"
#include "ui/user_language.h"
#include "ui/window_layout.h"
#include "window/colour.h"
#include "window/euro_glyph.h"
#include "window/glyph_placement.h"
#include "window/window_description.h"
#include "window/window_placement.h"
#include "window/window_texts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QImageReader>
#include <QKeySequence>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>

#include <QMoveEvent>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

// The pictures are compiled into this static library; a static library's
// resources must be registered by name, outside any namespace.
static void RegisterPictures()
{
    Q_INIT_RESOURCE(assets);
}

namespace zelk {

TForm1* Form1 = nullptr;

// The portable constants, in Qt's types.
const QColor TForm1::kWindowColour(::zelk::kWindowColour.red, ::zelk::kWindowColour.green,
                                   ::zelk::kWindowColour.blue);

namespace {

// One plain sans-serif face, installed by the set-up scripts (fonts-dejavu-core)
// and asked for by name, so that the layout is the same on every machine.
const QString kFontFamily = QStringLiteral("DejaVu Sans");

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor ToQColor(Colour colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

Qt::CursorShape ToCursorShape(CursorKind cursor)
{
    switch (cursor) {
    case CursorKind::PointingHand:
        return Qt::PointingHandCursor;
    case CursorKind::IBeam:
        return Qt::IBeamCursor;
    case CursorKind::Arrow:
        break;
    }
    return Qt::ArrowCursor;
}

QFont ControlFont(const FontDescription& description, int pixels)
{
    QFont font(kFontFamily);
    font.setPixelSize(pixels);
    font.setBold(description.bold);
    font.setItalic(description.italic);
    return font;
}

// The euro sign drawn at `scale` for a device pixel ratio, in the sixteen
// shades of the scale-1 picture.
QImage EuroGlyphImage(double scale, qreal ratio)
{
    const EuroGlyph glyph = DrawEuroGlyph(scale * ratio);
    QImage image(glyph.width, glyph.height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int shade = 0; shade < kEuroGlyphShades; ++shade)
        table.append(ToQColor(EuroGlyphShade(shade)).rgb());
    image.setColorTable(table);
    const auto* row = glyph.shades.data();
    for (int y = 0; y < glyph.height; ++y, row += glyph.width)
        std::copy_n(row, glyph.width, image.scanLine(y));
    image.setDevicePixelRatio(ratio);
    return image;
}

// The design rectangle of a control, scaled, and the rule of an amount field
// that sizes itself.
void PlaceControl(QWidget* control, const ControlDescription& description, int lineHeight)
{
    QRect rect = ToQRect(ScaleRect(description.rect, lineHeight));
    if (auto* field = qobject_cast<TFnpNumericEdit*>(control); field && description.sizing == Sizing::Auto)
        rect.setHeight(AutoSizedFieldHeight(QFontMetrics(field->font()).height()));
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
    setWindowTitle(FromUtf8(kWindowTitle));
    setWindowIcon(QIcon(QPixmap::fromImage(LoadPicture(QStringLiteral(":/zelk/icon.png")))));

    // The screen is measured first, so that each control gets its font once,
    // at its final size: every font size costs a font engine at start-up.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int density = screen != nullptr ? qRound(screen->logicalDotsPerInchY()) : kDesignDensity;
    const QFont windowFont = ControlFont(kWindowFont, WindowFontPixels(density));
    setFont(windowFont);
    BuildControls();
    BuildShortcuts();
    ApplyColours();
    AdaptLayout(density, QFontMetrics(windowFont).height());
    PlaceOnScreen();
    KeepFrameFixed(this);
    Control(kTabOrder.front())->setFocus(Qt::ActiveWindowFocusReason);
}

template <class Widget>
Widget* TForm1::Create(ControlId id)
{
    auto* control = new Widget(this);
    controls_[IndexOf(id)] = control;
    return control;
}

// In painting order, as the description lists them: each child is drawn
// above the ones created before it.
void TForm1::CreateControls()
{
    for (const ControlDescription& description : Controls()) {
        switch (description.id) {
        case ControlId::nEdit1: nEdit1 = Create<TFnpNumericEdit>(description.id); break;
        case ControlId::NEdit2: NEdit2 = Create<TFnpNumericEdit>(description.id); break;
        case ControlId::Label1: Label1 = Create<TLabel>(description.id); break;
        case ControlId::Label2: Label2 = Create<TLabel>(description.id); break;
        case ControlId::Label3: Label3 = Create<TLabel>(description.id); break;
        case ControlId::Label4: Label4 = Create<TLabel>(description.id); break;
        case ControlId::Image1: Image1 = Create<TImage>(description.id); break;
        case ControlId::EB0: EB0 = Create<TExplorerButton>(description.id); break;
        case ControlId::EB1: EB1 = Create<TExplorerButton>(description.id); break;
        case ControlId::EB2: EB2 = Create<TExplorerButton>(description.id); break;
        case ControlId::EB3: EB3 = Create<TExplorerButton>(description.id); break;
        case ControlId::EB4: EB4 = Create<TExplorerButton>(description.id); break;
        case ControlId::EB5: EB5 = Create<TExplorerButton>(description.id); break;
        case ControlId::EB6: EB6 = Create<TExplorerButton>(description.id); break;
        case ControlId::EB7: EB7 = Create<TExplorerButton>(description.id); break;
        case ControlId::EB8: EB8 = Create<TExplorerButton>(description.id); break;
        case ControlId::EB9: EB9 = Create<TExplorerButton>(description.id); break;
        case ControlId::EB10: EB10 = Create<TExplorerButton>(description.id); break;
        case ControlId::EB11: EB11 = Create<TExplorerButton>(description.id); break;
        }
    }
}

void TForm1::BuildControls()
{
    InstallLabelAccessibility();
    CreateControls();
    for (const ControlDescription& description : Controls()) {
        QWidget* control = Control(description.id);
        control->setObjectName(FromUtf8(description.name));
        control->setCursor(ToCursorShape(description.cursor));
        control->setGeometry(ToQRect(description.rect));
        const HandlerId handler = description.handler;

        if (auto* label = qobject_cast<TLabel*>(control)) {
            label->SetRightJustified(description.sizing == Sizing::AutoRightJustified);
            label->SetCaption(FromUtf8(description.text));
            label->SetAutoSize(description.sizing != Sizing::Fixed);
            if (description.id == ControlId::Label1 || description.id == ControlId::Label4)
                label->SetTooltipSource([this, id = description.id] { return ResultDescription(id); });
            if (handler != HandlerId::None)
                connect(label, &TLabel::clicked, this, [this, handler] {
                    RunGuarded([&] { handlers_.Run(handler); });
                });
        } else if (auto* field = qobject_cast<TFnpNumericEdit*>(control)) {
            // The change handler runs inside the field's action and may throw:
            // the field ends that action and reports the error once.
            field->SetOnChange([this, handler] { handlers_.Run(handler); });
        } else if (auto* button = qobject_cast<TExplorerButton*>(control)) {
            button->SetTransparent(description.transparent);
            if (const std::optional<int> row = FlagRowOf(description.id))
                button->SetDescriptionSource([this, row = *row] { return FlagDescription(row); });
            connect(button, &TExplorerButton::clicked, this, [this, handler] {
                RunGuarded([&] { handlers_.Run(handler); });
            });
        }
        control->setVisible(description.visible);
    }

    for (const ControlId result : kResultLabels) {
        QWidget* label = Control(result);
        label->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(label, &QWidget::customContextMenuRequested, this, [this, label](const QPoint& at) {
            RunGuarded([&] {
                std::unique_ptr<QMenu> menu(CreateResultContextMenu());
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->popup(label->mapToGlobal(at));
                static_cast<void>(menu.release());  // the menu deletes itself when it closes
            });
        });
    }

    DescribeControls(controls_, QtTranslator());

    for (const ControlDescription& description : Controls()) {
        if (description.picture == PictureId::Flags)
            static_cast<TImage*>(Control(description.id))->SetPicture(LoadPicture(QStringLiteral(":/zelk/flags.png")));
    }
    for (std::size_t i = 1; i < kTabOrder.size(); ++i)
        setTabOrder(Control(kTabOrder[i - 1]), Control(kTabOrder[i]));
}

namespace {

// A key chord of the window's keys as Qt names it.
QKeySequence ToQKeySequence(KeyChord keys)
{
    Qt::Key key = Qt::Key_unknown;
    switch (keys.key) {
    case Key::C:
        key = Qt::Key_C;
        break;
    case Key::Down:
        key = Qt::Key_Down;
        break;
    case Key::Up:
        key = Qt::Key_Up;
        break;
    case Key::F6:
        key = Qt::Key_F6;
        break;
    }
    Qt::KeyboardModifiers modifiers;
    if (keys.modifiers & kControl)
        modifiers |= Qt::ControlModifier;
    if (keys.modifiers & kShift)
        modifiers |= Qt::ShiftModifier;
    if (keys.modifiers & kAlt)
        modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, key));
}

QKeySequence KeysOf(WindowCommand command)
{
    for (const WindowShortcut& shortcut : kWindowShortcuts)
        if (shortcut.command == command)
            return ToQKeySequence(shortcut.keys);
    return {};
}

}  // namespace

void TForm1::BuildShortcuts()
{
    // Window shortcuts come before the focused field sees the key, and the
    // field claims none of these: Ctrl+C, Ctrl+X and the arrows alone stay
    // the field's.
    for (const WindowShortcut& row : kWindowShortcuts) {
        auto* shortcut = new QShortcut(ToQKeySequence(row.keys), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, command = row.command] { RunCommand(command); });
    }
}

void TForm1::RunCommand(WindowCommand command)
{
    RunGuarded([&] {
        RunWindowCommand(command, handlers_, [](const std::string& text) {
            QGuiApplication::clipboard()->setText(FromUtf8(text));
        });
    });
}

QMenu* TForm1::CreateResultContextMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    const QtTranslator translator;
    QAction* copy = menu->addAction(FromUtf8(translator.Translate(kTextContext, kCopyText)) + QLatin1Char('\t')
                                    + KeysOf(WindowCommand::CopyResult).toString(QKeySequence::NativeText));
    copy->setObjectName(QStringLiteral("copyResult"));
    connect(copy, &QAction::triggered, this, [this] { RunCommand(WindowCommand::CopyResult); });
    return menu.release();
}

QString TForm1::FlagDescription(int row) const
{
    return FromUtf8(handlers_.FlagTooltipText(row, QtTranslator()));
}

QString TForm1::ResultDescription(ControlId label) const
{
    return FromUtf8(handlers_.ResultTooltipText(label, QtTranslator()));
}

void TForm1::ApplyColours()
{
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, kWindowColour);
    setPalette(windowPalette);
    setAutoFillBackground(true);

    const QColor theme = QApplication::palette().color(QPalette::WindowText);
    const Colour text = ReadableTextColour(
        {static_cast<std::uint8_t>(theme.red()), static_cast<std::uint8_t>(theme.green()),
         static_cast<std::uint8_t>(theme.blue())},
        ::zelk::kWindowColour);
    for (const ControlDescription& description : Controls()) {
        if (description.kind != ControlKind::Label)
            continue;
        TLabel* label = LabelControl(description.id);
        QPalette labelPalette = label->palette();
        labelPalette.setColor(QPalette::Window, kWindowColour);
        labelPalette.setColor(QPalette::WindowText, ToQColor(description.textColour.value_or(text)));
        label->setPalette(labelPalette);
    }
}

void TForm1::AdaptLayout(int density, int lineHeight)
{
    for (const ControlDescription& description : Controls()) {
        QWidget* control = Control(description.id);
        if (description.font.pixels != 0)
            control->setFont(
                ControlFont(description.font, ControlFontPixels(description.font.pixels, density, lineHeight)));
        PlaceControl(control, description, lineHeight);
        if (description.picture == PictureId::EuroSign)
            GiveEuroSign(static_cast<TExplorerButton*>(control), EuroSignScale(lineHeight));
    }
    for (const ControlDescription& description : Controls())
        if (description.keptRightOf)
            LabelControl(description.id)->KeepRightOf(Control(*description.keptRightOf), lineHeight);
    const QSize client = ToQSize(ScaleSize(kDesignClientSize, lineHeight));
    // Maximised, the window grows while the controls keep their places and
    // the window colour fills the rest.
    clientSize_ = client;
    setMinimumSize(client);
    if (!activatedOnce_)
        setMaximumSize(client);
    resize(client);
}

// The sign at the layout's scale: the committed picture at scale 1, drawn
// from its shape at any other, and at every device pixel ratio drawn for it.
void TForm1::GiveEuroSign(TExplorerButton* button, double scale)
{
    const QImage sign = scale == 1.0 ? LoadPicture(QStringLiteral(":/zelk/euro.png")) : EuroGlyphImage(scale, 1.0);
    button->SetGlyph(sign, kWindowColour);
    button->SetGlyphAtRatio([scale](qreal ratio) { return EuroGlyphImage(scale, ratio); });
}

void TForm1::PlaceOnScreen()
{
    // The screen the window opens on: the one that holds the design
    // position, or else the window's own (the primary one, at first).
    const QScreen* screen = QGuiApplication::screenAt(ToQPoint(kDesignWindowPosition));
    if (screen == nullptr)
        screen = this->screen();
    if (screen == nullptr)
        return;
    const QRect frame = frameGeometry();
    move(ToQPoint(PlaceWindow(kDesignWindowPosition, {frame.width(), frame.height()},
                              FromQRect(screen->availableGeometry()))));
}

// Before the window is first shown, no window manager has framed it: the
// frame's size becomes known once the window is framed, when it moves into
// the frame. If the frame then reaches beyond the screen's available area,
// the window is placed once more, frame included. A window that the manager
// put wholly in sight stays where it is.
void TForm1::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (placedWithFrame_ || (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        || screen() == nullptr)
        return;
    const QRect frame = frameGeometry();
    if (frame == geometry())
        return;
    placedWithFrame_ = true;
    if (!screen()->availableGeometry().contains(frame))
        PlaceOnScreen();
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
    // A screen reader hears the controls in the language just installed.
    if (event->type() == QEvent::LanguageChange && controls_.front() != nullptr)
        DescribeControls(controls_, QtTranslator());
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

// --- The view of the portable handlers ----------------------------------------

QWidget* TForm1::Control(ControlId id) const
{
    return controls_.at(IndexOf(id));
}

TLabel* TForm1::LabelControl(ControlId id) const
{
    return qobject_cast<TLabel*>(Control(id));
}

TFnpNumericEdit* TForm1::FieldControl(ControlId id) const
{
    return qobject_cast<TFnpNumericEdit*>(Control(id));
}

std::string TForm1::Caption(ControlId label) const
{
    return LabelControl(label)->Caption().toStdString();
}

void TForm1::SetCaption(ControlId label, std::string_view caption)
{
    LabelControl(label)->SetCaption(FromUtf8(caption));
}

void TForm1::SetVisible(ControlId control, bool visible)
{
    Control(control)->setVisible(visible);
}

void TForm1::Focus(ControlId field)
{
    Control(field)->setFocus(Qt::OtherFocusReason);
}

bool TForm1::IsVisible(ControlId control) const
{
    // Hidden by the handlers, not merely off screen: the window itself may
    // not be shown yet.
    return !Control(control)->isHidden();
}

std::string TForm1::AmountText(ControlId field) const
{
    return FieldControl(field)->AmountText();
}

void TForm1::ResetAmount(ControlId field)
{
    FieldControl(field)->ResetToZero();
}

}  // namespace zelk
