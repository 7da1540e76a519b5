#pragma once

#include <QImage>
#include <QWidget>

namespace zelk {

// Draws the whole picture stretched into the widget's rectangle without
// smoothing: window pixel (x, y) takes picture pixel (x * W / w, y * H / h),
// whole rows and columns being dropped. On a high-density screen the stretch
// is made straight into the device pixels (w and h times the device pixel
// ratio), so that the flags stay sharp and show more of the picture instead
// of a blurred or blocky enlargement. The stretched copy is made once for
// each size and ratio, not on every paint.
class TImage : public QWidget {
public:
    explicit TImage(QWidget* parent = nullptr);

    void SetPicture(const QImage& picture);
    const QImage& Stretched() const { return stretched_; }

    // The stretch itself, for any size.
    static QImage Stretch(const QImage& picture, QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Restretch();

    QImage picture_;
    QImage stretched_;
    qreal devicePixelRatio_ = 1.0;
};

}  // namespace zelk
