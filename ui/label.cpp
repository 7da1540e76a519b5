/*
 * Keeps a one-line caption's geometry in step with its text, font and neighbour. Changes of
 * caption, auto-sizing, font or neighbour end in FitToText, which hands the measurements to
 * PlaceLabel and stores the outcome in reduced_, textFont_ and shownText_. paintEvent only reads
 * those three, so they must be up to date before a repaint. Clicks are built from a press and
 * release joined by pressed_, and tooltips are asked for on demand.
 */
#include "ui/label.h"

#include "window/error_report.h"
#include "window/result_fit.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include <cmath>
#include <optional>
#include <string_view>

namespace zelk {

TLabel::TLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    setMargin(0);
    setIndent(0);
    setWordWrap(false);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    FitToText();
}

// Turns the alignment at once; which edge stays put changes only with the next FitToText.
void TLabel::SetRightJustified(bool rightJustified)
{
    rightJustified_ = rightJustified;
    setAlignment((rightJustified ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
}

void TLabel::SetCaption(const QString& caption)
{
    if (caption == text())
        return;
    setText(caption);
    FitToText();
}

// Starts from the current geometry, since the edge to keep is read from it. Setting the geometry
// here does not call back into this method: only a font change of the label or a move or resize of
// the neighbour does.
void TLabel::FitToText()
{
    if (!autoSize_)
        return;
    const QRect old = geometry();
    const QFont own = font();
    // pixelSize() is -1 for a font set in points; QFontInfo then gives the size in pixels.
    const int ownPixels = own.pixelSize() > 0 ? own.pixelSize() : QFontInfo(own).pixelSize();
    QFont sized = own;
    // At its own size the label is as wide as its text's advance; at a
    // smaller one the exact width, rounded up: right-aligned, a text wider
    // by a fraction would begin that fraction left of the label.
    const auto measure = [&](int pixels, std::string_view text) {
        const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        if (pixels == ownPixels)
            return QFontMetrics(own).horizontalAdvance(shown);
        sized.setPixelSize(pixels);
        return static_cast<int>(std::ceil(QFontMetricsF(sized).horizontalAdvance(shown)));
    };
    // The first column past the neighbour: at x 10 and width 50 it is 60, where QRect::right()
    // would say 59. It stays empty without a neighbour, or once the neighbour is destroyed, as
    // QPointer then reads null.
    std::optional<int> neighbourRight;
    if (neighbour_ != nullptr)
        neighbourRight = neighbour_->x() + neighbour_->width();
    const LabelPlacement placement =
        PlaceLabel(rightJustified_ ? Sizing::AutoRightJustified : Sizing::Auto,
                   {old.x(), old.y(), old.width(), old.height()}, text().toStdString(), ownPixels,
                   QFontMetrics(own).height(), neighbourRight, lineHeight_, measure);
    // The previous look is remembered because the drawn text can change while the rectangle stays
    // the same, and setGeometry alone would then cause no repaint.
    const bool wasReduced = reduced_;
    reduced_ = placement.reduced.has_value();
    if (reduced_) {
        textFont_ = own;
        textFont_.setPixelSize(placement.reduced->pixels);
        shownText_ = QString::fromStdString(placement.reduced->text);
    }
    const Rect& rect = placement.rect;
    setGeometry(rect.left, rect.top, rect.width, rect.height);
    if (reduced_ || wasReduced)
        update();
}

void TLabel::KeepRightOf(QWidget* neighbour, int lineHeight)
{
    lineHeight_ = lineHeight;
    // The old neighbour lets go first, so that its moves no longer refit this label. A null
    // neighbour lifts the limit.
    if (neighbour_ != nullptr)
        neighbour_->removeEventFilter(this);
    neighbour_ = neighbour;
    if (neighbour_ != nullptr)
        neighbour_->installEventFilter(this);
    FitToText();
}

bool TLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == neighbour_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        FitToText();
    return QLabel::eventFilter(watched, event);
}

void TLabel::paintEvent(QPaintEvent* event)
{
    if (!reduced_) {
        QLabel::paintEvent(event);
        return;
    }
    // The smaller text stands on the baseline of the label's own size, in
    // line with the rest of its row.
    QPainter painter(this);
    painter.setFont(textFont_);
    // With ascents of 12 and 9 pixels the text starts 3 pixels lower, which puts both baselines on
    // the same row.
    const int drop = QFontMetrics(font()).ascent() - QFontMetrics(textFont_).ascent();
    style()->drawItemText(&painter, contentsRect().adjusted(0, drop, 0, 0), static_cast<int>(alignment().toInt()),
                          palette(), isEnabled(), shownText_, foregroundRole());
}

void TLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Decided before pressed_ is cleared, and pressed_ is cleared before clicked() goes out, so a
    // slot that runs its own event loop finds no press pending. Releasing another button leaves a
    // left press standing; releasing the left one outside the label ends it without a click.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        pressed_ = false;
    if (click)
        RunGuarded([this] { emit clicked(); });
}

void TLabel::mouseDoubleClickEvent(QMouseEvent*)
{
    // The second press of a double click is no press: its release clicks
    // nothing, so a double click is one click.
}

void TLabel::SetTooltipSource(std::function<QString()> source)
{
    tooltipSource_ = std::move(source);
}

QString TLabel::Tooltip() const
{
    return tooltipSource_ ? tooltipSource_() : QString();
}

bool TLabel::event(QEvent* event)
{
    // Returning true keeps QLabel from handling the event as well. An empty text also takes down a
    // tooltip still on show.
    if (event->type() == QEvent::ToolTip && tooltipSource_) {
        const QString tooltip = Tooltip();
        if (tooltip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tooltip, this);
        return true;
    }
    return QLabel::event(event);
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitToText();
}

}  // namespace zelk
