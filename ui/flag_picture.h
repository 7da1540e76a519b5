#pragma once

#include <QImage>
#include <QWidget>

namespace zelk {

// Draws the whole picture stretched into the widget's rectangle without
// smoothing: window pixel (x, y) takes picture pixel (x * W / w, y * H / h),
// whole rows and columns being dropped. The stretched copy is made once for
// each size, not on every paint.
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
    QImage picture_;
    QImage stretched_;
};

}  // namespace zelk
