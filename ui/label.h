#pragma once

#include <QFont>
#include <QLabel>
#include <QPointer>

#include <functional>

namespace zelk {

// A caption on the window: opaque in the window colour, its text on one line
// at the top. Auto-sized, it takes exactly the width of its text (an empty
// text measures as one blank) and the font's line height; a right-justified
// one keeps its right edge, a left-justified one its left edge. Emits
// clicked() on a left click, once for a double click.
//
// A right-justified auto-sized label may be kept right of a sibling: it then
// never reaches nearer to that sibling's right edge than the result's gap.
// Its place, and the fitting of a text too wide for the space between, are
// window/result_fit.h's (PlaceLabel); a fitted text is drawn on the baseline
// of the label's own size, and the label keeps the line height of its own
// size. The caption, and with it the accessible name, stays whole.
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
    // Keeps a right-justified auto-sized label the result's gap at the
    // layout's line height `lineHeight` right of `neighbour`, a sibling,
    // refitting whenever the neighbour moves or resizes.
    void KeepRightOf(QWidget* neighbour, int lineHeight);
    // The font the text is drawn in: the label's own, or the smaller size
    // that fits; and the text drawn, the caption unless it is elided.
    QFont TextFont() const { return reduced_ ? textFont_ : font(); }
    QString ShownText() const { return reduced_ ? shownText_ : text(); }

    // Where the tooltip comes from: asked each time it is to be shown, and
    // by the accessible description; an empty text shows no tooltip.
    void SetTooltipSource(std::function<QString()> source);
    QString Tooltip() const;

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool autoSize_ = false;
    bool rightJustified_ = false;
    bool pressed_ = false;
    QPointer<QWidget> neighbour_;
    int lineHeight_ = 0;
    // Whether the text is drawn in textFont_ as shownText_ instead of in the
    // label's own font as the caption.
    bool reduced_ = false;
    QFont textFont_;
    QString shownText_;
    std::function<QString()> tooltipSource_;
};

}  // namespace zelk
