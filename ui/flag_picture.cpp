/*
 * Keeps a picture and a copy of it stretched to the widget's device pixels, which painting only
 * has to draw. A new picture, a resize or a changed device pixel ratio goes through Restretch,
 * which remakes the copy with Stretch.
 */
#include "ui/flag_picture.h"

#include <QPainter>

namespace zelk {

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void TImage::SetPicture(const QImage& picture)
{
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
    Restretch();
    update();
}

QImage TImage::Stretch(const QImage& picture, QSize size)
{
    if (picture.isNull() || size.isEmpty())
        return {};
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    QImage result(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        // Multiplying before dividing keeps the index below the source height: from 64 rows to 24,
        // row 1 takes 64 / 24 = 2 and row 23 takes 1472 / 24 = 61.
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y * source.height() / size.height()));
        auto* to = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            to[x] = from[x * source.width() / size.width()];
    }
    return result;
}

void TImage::Restretch()
{
    devicePixelRatio_ = devicePixelRatioF();
    // At ratio 1.5 a width of 21 gives 31.5, rounded to 32 device pixels.
    const QSize devicePixels(qRound(width() * devicePixelRatio_), qRound(height() * devicePixelRatio_));
    stretched_ = Stretch(picture_, devicePixels);
    stretched_.setDevicePixelRatio(devicePixelRatio_);
}

void TImage::paintEvent(QPaintEvent*)
{
    // The window may have moved to a screen of another density.
    if (devicePixelRatioF() != devicePixelRatio_)
        Restretch();
    QPainter painter(this);
    painter.drawImage(rect(), stretched_);
}

void TImage::resizeEvent(QResizeEvent*)
{
    Restretch();
}

}  // namespace zelk
