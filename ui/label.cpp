#include "label.h"

#include "error_report.h"

#include <QMouseEvent>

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

void TLabel::FitToText()
{
    if (!autoSize_)
        return;
    const QFontMetrics metrics(font());
    const QString measured = text().isEmpty() ? QStringLiteral(" ") : text();
    const int width = metrics.horizontalAdvance(measured);
    const int height = metrics.height();
    const QRect old = geometry();
    const int left = rightJustified_ ? old.x() + old.width() - width : old.x();
    setGeometry(left, old.y(), width, height);
}

void TLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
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

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitToText();
}

}  // namespace zelk
