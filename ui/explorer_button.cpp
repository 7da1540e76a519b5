#include "ui/explorer_button.h"

#include "ui/cancel_mode_event.h"
#include "window/bevel.h"
#include "window/error_report.h"
#include "window/glyph_placement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QToolTip>

#include <utility>

namespace zelk {

namespace {

bool Contains(const QWidget& widget, const QMouseEvent& event)
{
    return widget.rect().contains(event.position().toPoint());
}

// The glyph with every pixel of its key colour replaced by `replacement`,
// every other pixel unchanged.
QImage Keyed(const QImage& glyph, QRgb replacement)
{
    QImage keyed = glyph.convertToFormat(QImage::Format_ARGB32);
    keyed.setDevicePixelRatio(glyph.devicePixelRatio());
    const QRgb key = keyed.pixel(0, 0);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if (line[x] == key)
                line[x] = replacement;
        }
    }
    return keyed;
}

// Assistive technology sees a push button with the one action "Press",
// which clicks it as a release in Pressed would; the mouse states stay the
// mouse's. A person who cannot point can still choose a currency.
class ExplorerButtonAccessible : public QAccessibleWidget {
public:
    explicit ExplorerButtonAccessible(TExplorerButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actionName) override
    {
        auto* button = static_cast<TExplorerButton*>(widget());
        if (actionName == pressAction() && button->isEnabled() && button->isVisible())
            button->Click();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The description is the tooltip's text, made when a client asks.
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Description)
            return static_cast<const TExplorerButton*>(widget())->Description();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* ExplorerButtonAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("zelk::TExplorerButton") && object->isWidgetType())
        return new ExplorerButtonAccessible(static_cast<TExplorerButton*>(object));
    return nullptr;
}

}  // namespace

TExplorerButton::TExplorerButton(QWidget* parent) : QWidget(parent)
{
    static const bool accessibleFactoryInstalled = [] {
        QAccessible::installFactory(ExplorerButtonAccessibleFactory);
        return true;
    }();
    (void)accessibleFactoryInstalled;
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent_);
}

void TExplorerButton::SetTransparent(bool transparent)
{
    if (transparent == transparent_)
        return;
    transparent_ = transparent;
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent_);
    update();
}

void TExplorerButton::SetGlyph(const QImage& glyph, QColor faceColour)
{
    faceColour_ = faceColour;
    glyph_ = glyph;
    KeyGlyph(glyph);
    keyedRatio_ = 1.0;
    update();
}

void TExplorerButton::SetGlyphAtRatio(GlyphAtRatio glyphAtRatio)
{
    glyphAtRatio_ = std::move(glyphAtRatio);
    KeyGlyph(glyph_);
    keyedRatio_ = 1.0;
    update();
}

void TExplorerButton::KeyGlyph(const QImage& glyph)
{
    if (glyph.isNull()) {
        glyphOnFace_ = QImage();
        glyphOverParent_ = QImage();
    } else {
        glyphOnFace_ = Keyed(glyph, faceColour_.rgba());
        glyphOverParent_ = Keyed(glyph, qRgba(0, 0, 0, 0));
    }
}

QColor TExplorerButton::BevelHighlightColour() const
{
    return palette().color(QPalette::Light);
}

QColor TExplorerButton::BevelShadowColour() const
{
    return palette().color(QPalette::Dark);
}

QPoint TExplorerButton::GlyphOrigin(State state) const noexcept
{
    const Point origin = zelk::GlyphOrigin({width(), height()}, {glyph_.width(), glyph_.height()},
                                           state == State::Pressed);
    return {origin.x, origin.y};
}

bool TExplorerButton::PressUnderWay() const noexcept
{
    return state_ == State::Pressed || state_ == State::HeldOutside;
}

void TExplorerButton::SetState(State state)
{
    if (state == state_)
        return;
    state_ = state;
    update();
}

void TExplorerButton::DropPress()
{
    SetState(State::Rest);
}

bool TExplorerButton::event(QEvent* event)
{
    if (event->type() == CancelModeEvent::Type()) {
        // A modal box is about to take the mouse: any press is void.
        DropPress();
        event->accept();
        return true;
    }
    if (event->type() == QEvent::ToolTip && descriptionSource_) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), Description(), this);
        return true;
    }
    return QWidget::event(event);
}

void TExplorerButton::SetDescriptionSource(std::function<QString()> source)
{
    descriptionSource_ = std::move(source);
}

QString TExplorerButton::Description() const
{
    return descriptionSource_ ? descriptionSource_() : accessibleDescription();
}

void TExplorerButton::enterEvent(QEnterEvent* event)
{
    if (state_ == State::Rest)
        SetState(State::Hover);
    else if (state_ == State::HeldOutside)
        SetState(State::Pressed);
    QWidget::enterEvent(event);
}

void TExplorerButton::leaveEvent(QEvent* event)
{
    if (state_ == State::Hover)
        SetState(State::Rest);
    else if (state_ == State::Pressed)
        SetState(State::HeldOutside);
    QWidget::leaveEvent(event);
}

void TExplorerButton::mousePressEvent(QMouseEvent* event)
{
    // Every button is taken here, so that none reaches the parent; only the
    // left one does anything.
    event->accept();
    if (event->button() != Qt::LeftButton || PressUnderWay() || !Contains(*this, *event))
        return;
    SetState(State::Pressed);
}

void TExplorerButton::mouseMoveEvent(QMouseEvent* event)
{
    // Without mouse tracking these arrive only while a mouse button is down
    // that was pressed on this button; Qt then sends them here even outside
    // the rectangle and holds back enter and leave, so the position decides.
    // With no press of ours under way (right or middle button, or a press
    // that was dropped) the look just follows the pointer.
    event->accept();
    const bool inside = Contains(*this, *event);
    if (PressUnderWay())
        SetState(inside ? State::Pressed : State::HeldOutside);
    else
        SetState(inside ? State::Hover : State::Rest);
}

void TExplorerButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // The release's own position decides, as if a move had come first.
    const bool inside = Contains(*this, *event);
    if (!PressUnderWay()) {
        SetState(inside ? State::Hover : State::Rest);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (!inside) {
        SetState(State::Rest);
        return;
    }
    // The press ends before the click runs, so that whatever the handlers do
    // (open a modal box, raise an error, hide this button) finds it settled.
    SetState(State::Hover);
    Click();
}

void TExplorerButton::Click()
{
    RunGuarded([this] { emit clicked(); });
}

void TExplorerButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click: no press, no look, and since no
    // press is under way its release does nothing either. (QWidget's own
    // handler would treat it as a press.)
    event->accept();
}

void TExplorerButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        DropPress();
    QWidget::changeEvent(event);
}

void TExplorerButton::hideEvent(QHideEvent* event)
{
    DropPress();
    QWidget::hideEvent(event);
}

void TExplorerButton::PaintBevel(QPainter& painter, bool raised) const
{
    const QColor light = BevelHighlightColour();
    const QColor dark = BevelShadowColour();
    for (const BevelLine& line : BevelLines({width(), height()}, raised))
        painter.fillRect(QRect(line.rect.left, line.rect.top, line.rect.width, line.rect.height),
                         line.light ? light : dark);
}

void TExplorerButton::paintEvent(QPaintEvent* /*event*/)
{
    // One pass into the backing store, which reaches the screen in one step.
    QPainter painter(this);
    if (!transparent_) {
        const QColor face = faceColour_.isValid() ? faceColour_ : palette().color(QPalette::Button);
        painter.fillRect(rect(), face);
    }
    if (state_ == State::Hover)
        PaintBevel(painter, true);
    else if (state_ == State::Pressed)
        PaintBevel(painter, false);
    // The window may have moved to a screen of another density.
    const qreal ratio = devicePixelRatioF();
    if (glyphAtRatio_ && !glyph_.isNull() && ratio != keyedRatio_) {
        KeyGlyph(ratio == 1.0 ? glyph_ : glyphAtRatio_(ratio));
        keyedRatio_ = ratio;
    }
    const QImage& glyph = transparent_ ? glyphOverParent_ : glyphOnFace_;
    if (!glyph.isNull())
        painter.drawImage(GlyphOrigin(state_), glyph);
}

}  // namespace zelk
