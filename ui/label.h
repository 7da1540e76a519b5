#pragma once

#include <QFont>
#include <QLabel>
#include <QPointer>

namespace zelk {

// A caption on the window: opaque in the window colour, its text on one line
// at the top. Auto-sized, it takes exactly the width of its text (an empty
// text measures as one blank) and the font's line height; a right-justified
// one keeps its right edge, a left-justified one its left edge. Emits
// clicked() on a left click, once for a double click.
//
// A right-justified auto-sized label may be kept right of a sibling: it then
// never reaches left of that sibling's right edge. A text too wide for the
// space between is drawn in a smaller size of the label's font, the largest
// that fits, on the baseline of the label's own size; the label keeps the
// line height of its own size. Below a third of its own size digits are hard
// to tell apart, so a text that does not fit even then shows its end after
// an ellipsis. The caption, and with it the accessible name, stays whole.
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
    // Keeps a right-justified auto-sized label right of `neighbour`, a
    // sibling, refitting whenever the neighbour moves or resizes.
    void KeepRightOf(QWidget* neighbour);
    // The font the text is drawn in: the label's own, or the smaller size
    // that fits; and the text drawn, the caption unless it is elided.
    QFont TextFont() const { return reduced_ ? textFont_ : font(); }
    QString ShownText() const { return reduced_ ? shownText_ : text(); }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Sets the text to draw `measured` in the largest smaller size that fits
    // `space` pixels (elided if even the smallest does not); gives its width.
    int ReduceToFit(const QString& measured, int space);

    bool autoSize_ = false;
    bool rightJustified_ = false;
    bool pressed_ = false;
    QPointer<QWidget> neighbour_;
    // Whether the text is drawn in textFont_ as shownText_ instead of in the
    // label's own font as the caption.
    bool reduced_ = false;
    QFont textFont_;
    QString shownText_;
};

}  // namespace zelk
