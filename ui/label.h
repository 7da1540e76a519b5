#pragma once

#include <QLabel>

namespace zelk {

// A caption on the window: opaque in the window colour, its text on one line
// at the top. Auto-sized, it takes exactly the width of its text (an empty
// text measures as one blank) and the font's line height; a right-justified
// one keeps its right edge, a left-justified one its left edge. Emits
// clicked() on a left click, once for a double click.
class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent = nullptr);

    void SetAutoSize(bool autoSize);
    void SetRightJustified(bool rightJustified);
    // The caption; an auto-sized label refits at once.
    void SetCaption(const QString& caption);
    QString Caption() const { return text(); }
    // Refits an auto-sized label to its text in its current font.
    void FitToText();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool autoSize_ = false;
    bool rightJustified_ = false;
    bool pressed_ = false;
};

}  // namespace zelk
