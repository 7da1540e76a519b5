#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <functional>

class QEnterEvent;
class QHideEvent;
class QMouseEvent;
class QPainter;
class QPaintEvent;

namespace zelk {

// A flat button without caption, keyboard or focus, in the style of a file
// explorer's toolbar. It is a plain QWidget rather than a QAbstractButton:
// QAbstractButton treats the press half of a double click as a second press
// (two clicked() for one double click), answers Space and Enter when focused,
// knows only "down" and "not down" instead of four looks, and brings checking,
// groups and auto-repeat that this button must not have. Owning the state
// machine keeps every transition below explicit and testable.
//
// States and transitions (left button only; right and middle do nothing):
//   Rest  -> Hover        the pointer enters
//   Hover -> Rest         the pointer leaves
//   Rest | Hover -> Pressed         left press on the button
//   Pressed -> HeldOutside          the pointer leaves while the button is down
//   HeldOutside -> Pressed          the pointer comes back
//   release in Pressed     -> Hover (pointer inside), then clicked()
//   release in HeldOutside -> Rest, no click
//   double-click press     -> nothing: no look change, and its release fires
//                             nothing, so a double click gives one click
//   CancelModeEvent, hide, disable  -> Rest; a press under way is dropped
//
// While a mouse button is down Qt keeps sending the mouse to the widget that
// took the press (its implicit grab) and holds back enter and leave events, so
// Pressed and HeldOutside follow the position of each move and of the release;
// the release's own position decides whether it clicks. Moves and releases
// that belong to no press of ours (right or middle button, a dropped press)
// only set Hover or Rest by the position.
// The press is over before clicked() is emitted: a slot sees Hover, may open
// a modal box (whose cancel-mode notice then leaves Rest), hide the button or
// throw (the error is reported through RunGuarded), and the button stays
// consistent.
//
// Looks:
//   transparent (the default): paints nothing of its own at Rest and
//   HeldOutside, so the parent's picture shows; a raised one-pixel bevel in
//   Hover, a sunken one in Pressed, drawn over the picture.
//   opaque: the whole rectangle in the face colour, then the bevel as above,
//   then the glyph on top.
// The glyph is drawn at the size it is given, never resampled, where
// window/glyph_placement.h puts it: centred with each difference halved and
// truncated towards zero; pressed, one pixel further right and down. Pixels
// of its key colour (the colour of its top-left pixel) take the face colour
// on an opaque button and are left out on a transparent one; every other
// pixel is copied unchanged. At a device pixel ratio other than 1, a glyph
// drawn for that density (when one is given) takes the place of the ratio-1
// glyph, at the same logical size and place, so that it stays sharp rather
// than being enlarged.
//
// Bevel colours come from the button's palette: QPalette::Light as highlight
// and QPalette::Dark as shadow (the roles the platform themes fill with the
// system's button highlight and button shadow). Raised: the left column but
// its top pixel and the top row but its rightmost pixel in highlight, the
// right column but its bottom pixel and the bottom row but its leftmost pixel
// in shadow. Sunken exchanges the two colours.
//
// Painting never erases first: Qt composes the widget tree off screen in the
// backing store and flushes it in one step; an opaque button declares
// Qt::WA_OpaquePaintEvent so that nothing under it is painted at all, a
// transparent one lets the parent paint beneath it.
class TExplorerButton : public QWidget {
    Q_OBJECT

public:
    enum class State { Rest, Hover, Pressed, HeldOutside };
    Q_ENUM(State)

    explicit TExplorerButton(QWidget* parent = nullptr);

    void SetTransparent(bool transparent);

    // Takes the glyph (any format) and the face colour (opaque) that its key
    // pixels and, on an opaque button, the whole face take. A null image
    // removes the glyph. The keyed pictures are made here, once, not on every
    // paint. An opaque button without a face colour uses QPalette::Button.
    void SetGlyph(const QImage& glyph, QColor faceColour);

    // Gives the glyph drawn for a device pixel ratio other than 1, with that
    // ratio set as its own; asked once for every new ratio the button is
    // painted at. Empty (the default), the ratio-1 glyph is drawn enlarged.
    using GlyphAtRatio = std::function<QImage(qreal devicePixelRatio)>;
    void SetGlyphAtRatio(GlyphAtRatio glyphAtRatio);

    State CurrentState() const noexcept { return state_; }

    QColor BevelHighlightColour() const;
    QColor BevelShadowColour() const;

    // Where the glyph's top-left pixel lands in the given state.
    QPoint GlyphOrigin(State state) const noexcept;

    // Emits clicked() with any error reported, as a click with the mouse
    // does; for the accessible "Press" action. The look is left alone.
    void Click();

    // Where the tooltip and the accessible description come from: asked
    // each time one is wanted, never before, so that a text that costs a
    // computation costs it only when someone reads it. None: neither.
    void SetDescriptionSource(std::function<QString()> source);
    QString Description() const;

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool PressUnderWay() const noexcept;
    void SetState(State state);
    void DropPress();
    void PaintBevel(QPainter& painter, bool raised) const;
    void KeyGlyph(const QImage& glyph);

    State state_ = State::Rest;
    bool transparent_ = true;
    QImage glyph_;
    QImage glyphOnFace_;      // key pixels in the face colour
    QImage glyphOverParent_;  // key pixels fully transparent
    GlyphAtRatio glyphAtRatio_;
    qreal keyedRatio_ = 1.0;  // the device pixel ratio of the keyed pictures
    QColor faceColour_;
    std::function<QString()> descriptionSource_;
};

}  // namespace zelk
