// The flat button on the offscreen platform. The mouse is driven through the
// top-level window (QTest's QWindow overloads), so that Qt itself routes every
// event: hit testing, the implicit grab while a button is down, the enter and
// leave events it derives from moves, the synthesised double click and the
// focus given on a press. The pictures are read back with QWidget::grab() on
// the parent, which composes parent and button as the backing store does.

#include "ui/cancel_mode_event.h"
#include "window/error_report.h"
#include "ui/explorer_button.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <QWindow>

#include <functional>
#include <optional>
#include <stdexcept>

using zelk::TExplorerButton;
using State = zelk::TExplorerButton::State;

namespace {

// Carries a full alpha byte because it is compared directly with pixels read from an RGB32
// picture, and those read back with alpha 0xFF.
constexpr QRgb kWindowColour = 0xFFC0DCC0;  // RGB (192, 220, 192)
const QSize kWindowSize(120, 80);
// Leaves room around the largest buttons tested: the 3 x 40 one ends at row 69 and the 34 x 35 one
// at column 73, so even a ring of one pixel around them stays inside the 120 x 80 window.
const QPoint kButtonPos(40, 30);
const QPoint kOutside(4, 4);  // on the parent, away from every button

const char* Name(State state)
{
    // Relies on State being registered with Qt's meta-object system. valueToKey() returns null for
    // a value that has no enumerator.
    return QMetaEnum::fromType<State>().valueToKey(static_cast<int>(state));
}

// A picture with no two neighbouring pixels alike and no grey in it, so that
// a bevel pixel or a shifted pixel can never pass for it.
QImage MakePicture(QSize size)
{
    // Red and green step by 8 and wrap after 32 pixels, while blue stays at 77. As 77 is no
    // multiple of 8, the three channels can't be equal. Pixel (40, 30), for example, has red 320 &
    // 255 = 64, green 240 and blue 77.
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 8) & 0xFF, (y * 8) & 0xFF, 77));
    return picture;
}

// The parent: paints a known picture, as the window paints the flags.
class PictureWidget : public QWidget {
public:
    PictureWidget() : picture_(MakePicture(kWindowSize))
    {
        resize(kWindowSize);
        // Keeps the window at the picture's size, so that a point in the window is the same point
        // in the picture. The pixel tests look up their expected colours on that basis.
        setFixedSize(kWindowSize);
    }

    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Drawn unscaled at the origin. An offset or a stretch here would break the lookups that
        // use window coordinates in Picture().
        painter.drawImage(0, 0, picture_);
    }

private:
    QImage picture_;
};

// A 28 x 29 glyph whose every pixel tells where it came from. White is the
// key (top-left pixel); white also appears inside, and one near-white tint
// that must not be keyed.
QImage MakeTrueColourGlyph()
{
    QImage glyph(28, 29, QImage::Format_ARGB32);
    // White falls where x + y is a multiple of 5, which includes (0, 0) and so makes white the
    // key. The other colours can't reach white, as red stays at or below 27 * 9 = 243. Blue
    // alternates between 100 and 150, so that direct neighbours differ.
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            glyph.setPixel(x, y, (x + y) % 5 == 0 ? qRgb(255, 255, 255) : qRgb(x * 9, y * 8, 100 + (x + y) % 2 * 50));
    // Differs from the key by one step of red. A comparison with any tolerance would treat this
    // pixel as key and lose it. Its coordinates add up to 22, so it doesn't lie on a white
    // diagonal.
    glyph.setPixel(10, 12, qRgb(254, 255, 255));
    return glyph;
}

// The same size with 16 palette entries, as the real glyph is stored; entry 0
// (white) at the top-left. A shift by one row or column changes the index.
QImage MakeSixteenColourGlyph()
{
    QImage glyph(28, 29, QImage::Format_Indexed8);
    QList<QRgb> colours{qRgb(255, 255, 255)};
    // Entries 1 to 15 share the red value 239 and differ in green and blue, so none of them equals
    // the white key in entry 0.
    for (int i = 1; i < 16; ++i)
        colours.append(qRgb(239, 130 - i * 5, i * 13));
    // Must come before the pixels are set: in an indexed image setPixel() takes a palette index,
    // which has to exist in the table.
    glyph.setColorTable(colours);
    // One step right adds 3 to the index and one step down adds 5, modulo 16. Index 0 turns up
    // inside the glyph as well, for example at (2, 2), where 6 + 10 = 16, so key pixels are not
    // limited to the corner.
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            glyph.setPixel(x, y, static_cast<uint>((x * 3 + y * 5) % 16));
    return glyph;
}

// Renders `widget` with its children, `area` being in the widget's own coordinates. The conversion
// to RGB32 gives each pixel an alpha of 0xFF, so that results compare equal to qRgb() values.
QImage Grab(QWidget& widget, const QRect& area)
{
    return widget.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// The bevel's colour at `p` of a button of `size`, by the rule: the left
// column but its top pixel and the top row but its rightmost pixel in the
// first colour, the right column but its bottom pixel and the bottom row but
// its leftmost pixel in the second; nothing elsewhere.
std::optional<QRgb> BevelAt(QPoint p, QSize size, QRgb first, QRgb second)
{
    // For a 25 x 17 button, right is 24 and bottom is 16. Corner (0, 0) takes the first colour
    // through the top row and (0, 16) through the left column; (24, 0) takes the second through
    // the right column and (24, 16) through the bottom row. In a 2 x 2 button the left two pixels
    // are first and the right two second.
    const int right = size.width() - 1;
    const int bottom = size.height() - 1;
    if ((p.x() == 0 && p.y() > 0) || (p.y() == 0 && p.x() < right))
        return first;
    if ((p.x() == right && p.y() < bottom) || (p.y() == bottom && p.x() > 0))
        return second;
    return std::nullopt;
}

QString Hex(QRgb colour)
{
    // Drops the alpha and pads with zeros, so that a colour with little red keeps its six digits:
    // green 255 alone prints as 00ff00.
    return QString::number(colour & 0xFFFFFF, 16).rightJustified(6, QLatin1Char('0'));
}

// A window with buttons, driven through its QWindow.
class Scene {
public:
    Scene()
    {
        window_.setWindowTitle(QStringLiteral("explorer button test"));
    }

    // The window owns the button and deletes it with the scene. Buttons have to be added before
    // Show(), because Qt doesn't show a child that is created after its parent became visible.
    TExplorerButton* AddButton(QRect geometry)
    {
        auto* button = new TExplorerButton(&window_);
        button->setGeometry(geometry);
        return button;
    }

    // Has to run before any mouse call, since the window handle they are sent to doesn't exist
    // until the window has been shown. Returns false if the window isn't exposed in time, which
    // callers check with QVERIFY.
    bool Show()
    {
        window_.show();
        if (!QTest::qWaitForWindowExposed(&window_))
            return false;
        // The first move only tells Qt where the pointer is; from then on it
        // sends enter and leave as the pointer crosses widgets.
        MoveTo(kOutside);
        return true;
    }

    // For tests that look at the focus: QApplication::focusWidget() reports a child of this window
    // only while the window is active.
    bool ShowActive()
    {
        if (!Show())
            return false;
        window_.activateWindow();
        return QTest::qWaitForWindowActive(&window_);
    }

    // Takes window coordinates, the same system as a button's geometry(). The point is remembered,
    // so that later presses and releases happen where the pointer was last moved.
    void MoveTo(QPoint point)
    {
        pointer_ = point;
        QTest::mouseMove(Window(), point);
    }
    void Press(Qt::MouseButton button) { QTest::mousePress(Window(), button, {}, pointer_); }
    void Release(Qt::MouseButton button) { QTest::mouseRelease(Window(), button, {}, pointer_); }
    // Sends two presses and two releases at the remembered point, not a single event. Tests
    // therefore count it as a full click followed by a second press.
    void DoubleClick() { QTest::mouseDClick(Window(), Qt::LeftButton, {}, pointer_); }

    PictureWidget& Widget() { return window_; }
    QWindow* Window() { return window_.windowHandle(); }

private:
    PictureWidget window_;
    QPoint pointer_;
};

// Counts the clicks of a button.
struct ClickCounter {
    // The lambda holds this counter's address, so the counter must stay in place for as long as
    // the button may still click. Qt calls slots in the order they were connected, so a counter
    // connected first has counted before a later handler runs.
    explicit ClickCounter(TExplorerButton* button)
    {
        QObject::connect(button, &TExplorerButton::clicked, button, [this] { ++count; });
    }
    int count = 0;
};

// Calls `onEvent` for each event that reaches `watched`, before the widget
// handles it.
class EventSpy : public QObject {
public:
    // Does not own `watched`. Declare a spy after the scene and after whatever its callback refers
    // to, so that it is destroyed first; Qt then drops the filter by itself.
    EventSpy(QObject* watched, std::function<void(QEvent*)> onEvent) : onEvent_(std::move(onEvent))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        onEvent_(event);
        // False passes the event on to the widget. True would swallow it, and the button would no
        // longer react to what is being observed.
        return false;
    }

private:
    std::function<void(QEvent*)> onEvent_;
};

enum class Act { MoveIn, MoveOut, Press, Release, DoubleClick, CancelMode };

struct Step {
    Act act;
    // Read for Press and Release steps. The other acts ignore it, and a double click is sent with
    // the left button whatever stands here.
    Qt::MouseButton button;
    State expected;  // the button's state once the step is done
};

// These helpers let a table row read as the sequence of actions it plays, each paired with the
// state it must leave behind.
Step In(State expected) { return {Act::MoveIn, Qt::NoButton, expected}; }
Step Out(State expected) { return {Act::MoveOut, Qt::NoButton, expected}; }
Step Down(Qt::MouseButton button, State expected) { return {Act::Press, button, expected}; }
Step Up(Qt::MouseButton button, State expected) { return {Act::Release, button, expected}; }
Step DoubleClickStep(State expected) { return {Act::DoubleClick, Qt::LeftButton, expected}; }
Step Cancel(State expected) { return {Act::CancelMode, Qt::NoButton, expected}; }

}  // namespace

// The macro specialises a Qt template, so it has to stand at global scope, outside the unnamed
// namespace, and before the list is first used as a test column.
Q_DECLARE_METATYPE(QList<Step>)

class ExplorerButtonTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the tests through these private slots. A slot whose name ends in _data isn't
    // run as a test; it fills the table for the slot of the same name without the suffix, which
    // then runs once per row. A renamed test must take its _data slot along.
    void tab_passes_the_button_by();
    void only_a_transparent_button_has_its_parent_painted_beneath_data();
    void only_a_transparent_button_has_its_parent_painted_beneath();
    void mouse_sequences_data();
    void mouse_sequences();
    void the_second_press_of_a_double_click_changes_no_look();
    void a_press_elsewhere_shows_no_hover_on_other_buttons();
    void a_press_is_dropped_when_interrupted_data();
    void a_press_is_dropped_when_interrupted();
    void a_click_leaves_the_focus_where_it_was_data();
    void a_click_leaves_the_focus_where_it_was();
    void the_press_is_over_when_the_click_handler_runs_data();
    void the_press_is_over_when_the_click_handler_runs();
    void a_failing_click_handler_is_reported_and_the_button_stays_usable();
    void transparent_button_pixels_data();
    void transparent_button_pixels();
    void glyph_button_pixels_data();
    void glyph_button_pixels();
    void assistive_technology_presses_it_like_a_click();
};

// Over AT-SPI the button is a push button whose one action, Press, clicks it
// once and leaves its look alone; a hidden button does nothing.
void ExplorerButtonTest::assistive_technology_presses_it_like_a_click()
{
    // The pointer rests on the parent throughout, so any state other than Rest after the press
    // action would come from the action itself and not from the mouse.
    Scene scene;
    TExplorerButton* button = scene.AddButton(QRect(kButtonPos, QSize(25, 17)));
    button->setAccessibleName(QStringLiteral("Spain (ESP)"));
    QVERIFY(scene.Show());
    ClickCounter clicks(button);
    // The interface belongs to Qt's accessibility cache and must not be deleted here.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::Button);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Spain (ESP)"));
    QAccessibleActionInterface* actions = accessible->actionInterface();
    QVERIFY(actions != nullptr);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks.count, 1);
    QCOMPARE(button->CurrentState(), State::Rest);
    // An action the button doesn't list. It must not be taken for a press, so the count stays at
    // 1.
    actions->doAction(QAccessibleActionInterface::setFocusAction());
    QCOMPARE(clicks.count, 1);
    button->hide();
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks.count, 1);
}

void ExplorerButtonTest::tab_passes_the_button_by()
{
    // The button is created between the two line edits, which places it between them in the tab
    // order. If it took focus by Tab, the first key press would stop there instead of reaching
    // `after`.
    Scene scene;
    auto* before = new QLineEdit(&scene.Widget());
    before->setGeometry(4, 50, 30, 20);
    TExplorerButton* button = scene.AddButton(QRect(kButtonPos, QSize(25, 17)));
    auto* after = new QLineEdit(&scene.Widget());
    after->setGeometry(80, 50, 30, 20);
    QVERIFY(scene.ShowActive());
    before->setFocus();

    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after);
    // The same walk backwards, as a button could be skipped in one direction and still be reached
    // in the other.
    QTest::keyClick(after, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), before);
    QVERIFY(!button->hasFocus());
}

void ExplorerButtonTest::only_a_transparent_button_has_its_parent_painted_beneath_data()
{
    QTest::addColumn<bool>("transparent");
    QTest::newRow("transparent") << true;
    QTest::newRow("opaque") << false;
}

// Painting never erases first: a repaint of an opaque button paints the
// button alone, one of a transparent button has the parent paint beneath it.
void ExplorerButtonTest::only_a_transparent_button_has_its_parent_painted_beneath()
{
    QFETCH(bool, transparent);
    Scene scene;
    TExplorerButton* button = scene.AddButton(QRect(kButtonPos, QSize(25, 17)));
    button->SetTransparent(transparent);
    QVERIFY(scene.Show());
    QRegion paintedByParent;
    // Installed after the window is shown, so the parent's first paint isn't counted. The region
    // of a paint event on the parent and the button's geometry are both in the parent's
    // coordinates and can be compared directly.
    EventSpy spy(&scene.Widget(), [&](QEvent* event) {
        if (event->type() == QEvent::Paint)
            paintedByParent += static_cast<QPaintEvent*>(event)->region();
    });

    // repaint() paints before it returns, so the region is complete without running the event
    // loop; update() would merely schedule the paint.
    button->repaint();

    QCOMPARE(paintedByParent.intersects(button->geometry()), transparent);
}

void ExplorerButtonTest::mouse_sequences_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<int>("clicks");

    const auto L = Qt::LeftButton;
    const auto R = Qt::RightButton;
    const auto M = Qt::MiddleButton;

    // Coming back at the end shows that leaving the button doesn't stop it from hovering again.
    QTest::newRow("hover and leave") << QList<Step>{In(State::Hover), Out(State::Rest), In(State::Hover)} << 0;
    QTest::newRow("click") << QList<Step>{In(State::Hover), Down(L, State::Pressed), Up(L, State::Hover)} << 1;
    QTest::newRow("click, then leave")
        << QList<Step>{In(State::Hover), Down(L, State::Pressed), Up(L, State::Hover), Out(State::Rest)} << 1;
    // A release off the button gives up the click. The state goes to Rest and not to Hover,
    // because the pointer is still on the parent.
    QTest::newRow("drag off, release outside")
        << QList<Step>{In(State::Hover), Down(L, State::Pressed), Out(State::HeldOutside), Up(L, State::Rest)} << 0;
    QTest::newRow("drag off and back, release inside")
        << QList<Step>{In(State::Hover), Down(L, State::Pressed), Out(State::HeldOutside), In(State::Pressed),
                       Up(L, State::Hover)}
        << 1;
    QTest::newRow("off and back twice")
        << QList<Step>{In(State::Hover), Down(L, State::Pressed), Out(State::HeldOutside), In(State::Pressed),
                       Out(State::HeldOutside), In(State::Pressed), Up(L, State::Hover)}
        << 1;
    QTest::newRow("released outside, then back")
        << QList<Step>{In(State::Hover), Down(L, State::Pressed), Out(State::HeldOutside), Up(L, State::Rest),
                       In(State::Hover)}
        << 0;
    // Both presses reach Pressed and both releases click. The double click below has the same
    // physical presses and releases but clicks once, because its second press arrives as a
    // different event.
    QTest::newRow("two clicks")
        << QList<Step>{In(State::Hover), Down(L, State::Pressed), Up(L, State::Hover), Down(L, State::Pressed),
                       Up(L, State::Hover)}
        << 2;
    QTest::newRow("double click") << QList<Step>{In(State::Hover), DoubleClickStep(State::Hover)} << 1;
    // The separate click gives one and the double click gives one more, hence 2.
    QTest::newRow("click, then double click")
        << QList<Step>{In(State::Hover), Down(L, State::Pressed), Up(L, State::Hover), DoubleClickStep(State::Hover)}
        << 2;
    // A right press over the button leaves the hover alone, and neither it nor its release counts
    // as a click. The middle button follows the same rule.
    QTest::newRow("right button") << QList<Step>{In(State::Hover), Down(R, State::Hover), Up(R, State::Hover)} << 0;
    QTest::newRow("middle button") << QList<Step>{In(State::Hover), Down(M, State::Hover), Up(M, State::Hover)} << 0;
    // HeldOutside belongs to a left press. With the right button held, dragging off shows plain
    // Rest and coming back shows Hover, as if no button were down.
    QTest::newRow("right button dragged off and back")
        << QList<Step>{In(State::Hover), Down(R, State::Hover), Out(State::Rest), In(State::Hover), Up(R, State::Hover)}
        << 0;
    QTest::newRow("right button released outside")
        << QList<Step>{In(State::Hover), Down(R, State::Hover), Out(State::Rest), Up(R, State::Rest)} << 0;
    // The press in progress belongs to the left button, so neither the press nor the release of
    // another button may end it or complete the click.
    QTest::newRow("right press and release during a left press")
        << QList<Step>{In(State::Hover), Down(L, State::Pressed), Down(R, State::Pressed), Up(R, State::Pressed),
                       Up(L, State::Hover)}
        << 1;
    // The click comes with the release of the left button, even though the right one is still down
    // at that moment.
    QTest::newRow("left press while the right button is down")
        << QList<Step>{In(State::Hover), Down(R, State::Hover), Down(L, State::Pressed), Up(L, State::Hover),
                       Up(R, State::Hover)}
        << 1;
    // The press belongs to the parent: its drag over the button shows nothing.
    QTest::newRow("press outside, drag in, release")
        << QList<Step>{Down(L, State::Rest), In(State::Rest), Up(L, State::Hover)} << 0;
    // A dropped press stays dropped: the rest of it only moves the hover.
    QTest::newRow("cancel mode while pressed, release inside")
        << QList<Step>{In(State::Hover), Down(L, State::Pressed), Cancel(State::Rest), Out(State::Rest),
                       In(State::Hover), Up(L, State::Hover)}
        << 0;
    // Without the notice, moving back in would return to Pressed and the release would click.
    // After it, the same move gives Hover and the count stays 0.
    QTest::newRow("cancel mode while held outside, release inside")
        << QList<Step>{In(State::Hover), Down(L, State::Pressed), Out(State::HeldOutside), Cancel(State::Rest),
                       In(State::Hover), Up(L, State::Hover)}
        << 0;
    // The notice sets Rest although the pointer is over the button. With no move in between, it is
    // the release that brings Hover back, and it does so without a click.
    QTest::newRow("cancel mode while pressed, release without a move")
        << QList<Step>{In(State::Hover), Down(L, State::Pressed), Cancel(State::Rest), Up(L, State::Hover)} << 0;
    QTest::newRow("cancel mode while hovered") << QList<Step>{In(State::Hover), Cancel(State::Rest)} << 0;
}

void ExplorerButtonTest::mouse_sequences()
{
    QFETCH(QList<Step>, steps);
    QFETCH(int, clicks);

    Scene scene;
    TExplorerButton* button = scene.AddButton(QRect(kButtonPos, QSize(25, 17)));
    ClickCounter counter(button);
    QVERIFY(scene.Show());
    QCOMPARE(button->CurrentState(), State::Rest);

    // For the geometry (40, 30) with size 25 x 17 this is (52, 38), well away from the bevel.
    const QPoint inside = button->geometry().center();
    for (int i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        switch (step.act) {
        case Act::MoveIn:
            scene.MoveTo(inside);
            break;
        case Act::MoveOut:
            scene.MoveTo(kOutside);
            break;
        case Act::Press:
            scene.Press(step.button);
            break;
        case Act::Release:
            scene.Release(step.button);
            break;
        case Act::DoubleClick:
            scene.DoubleClick();
            break;
        // The braces are needed because the switch may not jump past the initialisation of
        // `notice`.
        case Act::CancelMode: {
            zelk::CancelModeEvent notice;
            // Sent straight to the button, unlike the mouse steps, which Qt routes through the
            // window. sendEvent() returns after the event is handled and doesn't take ownership,
            // so the notice can live on the stack.
            QCoreApplication::sendEvent(button, &notice);
            break;
        }
        }
        // Checked after each step, so a wrong intermediate state is caught even if the final state
        // is right. The step number in the message counts from 0.
        QVERIFY2(button->CurrentState() == step.expected,
                 qPrintable(QStringLiteral("step %1: %2, expected %3")
                                .arg(i)
                                .arg(QLatin1String(Name(button->CurrentState())), QLatin1String(Name(step.expected)))));
    }
    QCOMPARE(counter.count, clicks);
}

void ExplorerButtonTest::the_second_press_of_a_double_click_changes_no_look()
{
    Scene scene;
    TExplorerButton* button = scene.AddButton(QRect(kButtonPos, QSize(25, 17)));
    ClickCounter counter(button);
    QVERIFY(scene.Show());
    scene.MoveTo(button->geometry().center());
    // The reference picture with the raised bevel. What the button shows during the second press
    // is compared with it.
    const QImage hovered = Grab(scene.Widget(), button->geometry());

    // Just before each release is handled: how many clicks so far, the state
    // and the picture.
    QList<QEvent::Type> seen;
    QList<int> clicksBeforeRelease;
    QList<State> statesBeforeRelease;
    QList<QImage> picturesBeforeRelease;
    // The spy runs before the button handles the event, so what it records is the effect of the
    // press and not yet of the release. Grab() paints the button and thereby brings paint events
    // into this same filter; the type checks let them pass without another grab.
    EventSpy spy(button, [&](QEvent* event) {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
            || type == QEvent::MouseButtonRelease)
            seen.append(type);
        if (type == QEvent::MouseButtonRelease) {
            clicksBeforeRelease.append(counter.count);
            statesBeforeRelease.append(button->CurrentState());
            picturesBeforeRelease.append(Grab(scene.Widget(), button->geometry()));
        }
    });
    scene.DoubleClick();

    // Qt turns the second press into a double-click event.
    const QList<QEvent::Type> expectedEvents{QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                             QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease};
    QCOMPARE(seen, expectedEvents);
    // The first release finds no click yet and the second finds one, so the click came with the
    // first release and the second press added nothing.
    QCOMPARE(clicksBeforeRelease, (QList<int>{0, 1}));
    // The second entry is Hover although the mouse button is physically down. Once this comparison
    // has passed, both lists are known to hold two entries, which the indexing below depends on.
    QCOMPARE(statesBeforeRelease, (QList<State>{State::Pressed, State::Hover}));
    QVERIFY(picturesBeforeRelease[0] != hovered);  // the first press sinks the bevel
    QCOMPARE(picturesBeforeRelease[1], hovered);   // the second one shows nothing
    QCOMPARE(counter.count, 1);
    QCOMPARE(button->CurrentState(), State::Hover);
}

void ExplorerButtonTest::a_press_elsewhere_shows_no_hover_on_other_buttons()
{
    Scene scene;
    TExplorerButton* first = scene.AddButton(QRect(kButtonPos, QSize(25, 17)));
    // Begins at column 75, ten columns after the first button ends, so the two don't overlap and
    // the pointer can lie on one of them at a time.
    TExplorerButton* second = scene.AddButton(QRect(kButtonPos + QPoint(35, 0), QSize(25, 17)));
    ClickCounter firstClicks(first);
    ClickCounter secondClicks(second);
    QVERIFY(scene.Show());

    scene.MoveTo(first->geometry().center());
    scene.Press(Qt::LeftButton);
    QCOMPARE(first->CurrentState(), State::Pressed);
    // The mouse button is still down, so Qt keeps sending the moves to the first button. It sees
    // the pointer outside itself, while the second button hears nothing.
    scene.MoveTo(second->geometry().center());
    QCOMPARE(first->CurrentState(), State::HeldOutside);
    QCOMPARE(second->CurrentState(), State::Rest);
    scene.Release(Qt::LeftButton);
    QCOMPARE(first->CurrentState(), State::Rest);
    QCOMPARE(second->CurrentState(), State::Hover);  // told only once the press is over
    // A press on one button and a release on another is a click on neither.
    QCOMPARE(firstClicks.count, 0);
    QCOMPARE(secondClicks.count, 0);
}

void ExplorerButtonTest::a_press_is_dropped_when_interrupted_data()
{
    QTest::addColumn<QString>("interruption");
    // The state expected after a move within the button while the dropped press is still
    // physically held, and again after its release.
    QTest::addColumn<State>("afterMove");
    QTest::newRow("cancel-mode notice") << "cancel" << State::Hover;
    // Qt forgets a press whose widget was hidden: it sends this one nothing
    // more until the mouse button is up and the pointer comes again.
    QTest::newRow("hidden and shown again") << "hide" << State::Rest;
    QTest::newRow("disabled and enabled again") << "disable" << State::Hover;
}

void ExplorerButtonTest::a_press_is_dropped_when_interrupted()
{
    QFETCH(QString, interruption);
    QFETCH(State, afterMove);

    Scene scene;
    TExplorerButton* button = scene.AddButton(QRect(kButtonPos, QSize(25, 17)));
    ClickCounter counter(button);
    QVERIFY(scene.Show());
    const QPoint inside = button->geometry().center();
    scene.MoveTo(inside);
    scene.Press(Qt::LeftButton);
    QCOMPARE(button->CurrentState(), State::Pressed);

    if (interruption == QLatin1String("cancel")) {
        zelk::CancelModeEvent notice;
        // sendEvent() passes on the receiver's answer, so this also checks that the button
        // recognises the notice.
        QVERIFY(QCoreApplication::sendEvent(button, &notice));
        QCOMPARE(button->CurrentState(), State::Rest);
    } else if (interruption == QLatin1String("hide")) {
        button->hide();
        // Checked before the button is shown again, so that Rest is known to come from hiding and
        // not from showing.
        QCOMPARE(button->CurrentState(), State::Rest);
        button->show();
    } else {
        button->setEnabled(false);
        QCOMPARE(button->CurrentState(), State::Rest);
        button->setEnabled(true);
    }
    QCOMPARE(button->CurrentState(), State::Rest);

    // The rest of the dropped press neither revives it nor clicks.
    scene.MoveTo(inside + QPoint(1, 0));
    // The move went one pixel to the right, from (52, 38) to (53, 38): still inside the button,
    // but a real change of position. The state must not go back to Pressed even though the mouse
    // button is down.
    QCOMPARE(button->CurrentState(), afterMove);
    scene.Release(Qt::LeftButton);
    QCOMPARE(counter.count, 0);
    QCOMPARE(button->CurrentState(), afterMove);

    // And the button works as before.
    scene.MoveTo(kOutside);
    // Going out and in again gives the button a fresh enter. The row that hid the button needs it,
    // since its state was still Rest after the release.
    scene.MoveTo(inside);
    QCOMPARE(button->CurrentState(), State::Hover);
    scene.Press(Qt::LeftButton);
    scene.Release(Qt::LeftButton);
    // The total is 1, so it comes from the new press alone and the interrupted one added nothing
    // late.
    QCOMPARE(counter.count, 1);
}

void ExplorerButtonTest::a_click_leaves_the_focus_where_it_was_data()
{
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<int>("clicks");
    QTest::newRow("left click") << Qt::LeftButton << false << 1;
    QTest::newRow("double click") << Qt::LeftButton << true << 1;
    QTest::newRow("right click") << Qt::RightButton << false << 0;
    QTest::newRow("middle click") << Qt::MiddleButton << false << 0;
}

void ExplorerButtonTest::a_click_leaves_the_focus_where_it_was()
{
    QFETCH(Qt::MouseButton, mouseButton);
    QFETCH(bool, doubleClick);
    QFETCH(int, clicks);

    Scene scene;
    auto* edit = new QLineEdit(&scene.Widget());
    edit->setGeometry(4, 50, 30, 20);
    TExplorerButton* button = scene.AddButton(QRect(kButtonPos, QSize(25, 17)));
    ClickCounter counter(button);
    QVERIFY(scene.ShowActive());
    edit->setFocus();
    // Makes sure the focus really is in the line edit, as the comparisons after the click would
    // otherwise prove nothing.
    QCOMPARE(QApplication::focusWidget(), edit);

    scene.MoveTo(button->geometry().center());
    if (doubleClick) {
        scene.DoubleClick();
    } else {
        scene.Press(mouseButton);
        // Checked between press and release because Qt gives click focus on the press. A button
        // that took the focus and handed it back on release would be caught here.
        QCOMPARE(QApplication::focusWidget(), edit);
        scene.Release(mouseButton);
    }
    QCOMPARE(counter.count, clicks);
    QCOMPARE(QApplication::focusWidget(), edit);
    QVERIFY(!button->hasFocus());
}

void ExplorerButtonTest::the_press_is_over_when_the_click_handler_runs_data()
{
    QTest::addColumn<QString>("handler");
    // The state that must remain after the handler has returned and the button has finished with
    // the release.
    QTest::addColumn<State>("afterClick");
    QTest::newRow("only looks") << "look" << State::Hover;
    QTest::newRow("hides the button") << "hide" << State::Rest;
    // What the error box does before it opens.
    QTest::newRow("sends the cancel-mode notice") << "cancel" << State::Rest;
}

void ExplorerButtonTest::the_press_is_over_when_the_click_handler_runs()
{
    QFETCH(QString, handler);
    QFETCH(State, afterClick);

    Scene scene;
    TExplorerButton* button = scene.AddButton(QRect(kButtonPos, QSize(25, 17)));
    QList<State> seenByHandler;
    QObject::connect(button, &TExplorerButton::clicked, button, [&] {
        // Recorded before the handler does anything, so it shows the state in which the button
        // emits the signal.
        seenByHandler.append(button->CurrentState());
        if (handler == QLatin1String("hide")) {
            button->hide();
        } else if (handler == QLatin1String("cancel")) {
            zelk::CancelModeEvent notice;
            QCoreApplication::sendEvent(button, &notice);
        }
    });
    QVERIFY(scene.Show());
    scene.MoveTo(button->geometry().center());
    scene.Press(Qt::LeftButton);
    scene.Release(Qt::LeftButton);

    // One entry means one click, and Hover means the button had already left Pressed when it
    // called the handler. A handler that hides the button or sends the notice thus finds no press
    // in progress.
    QCOMPARE(seenByHandler, QList<State>{State::Hover});
    // The button must not write its own state over what the handler caused. After a handler that
    // hides it, for instance, setting Hover once the signal returns would leave a wrong hover
    // behind.
    QCOMPARE(button->CurrentState(), afterClick);
}

void ExplorerButtonTest::a_failing_click_handler_is_reported_and_the_button_stays_usable()
{
    QStringList reports;
    // SetErrorReporter() hands back the reporter it replaces, which is kept here so that it can be
    // reinstalled at the end.
    zelk::ErrorReporter previous =
        zelk::SetErrorReporter([&reports](const std::exception& error) {
            reports.append(QString::fromStdString(zelk::ErrorMessage(error)));
        });

    {
        // The inner block destroys the scene while the collecting reporter is still installed.
        Scene scene;
        TExplorerButton* button = scene.AddButton(QRect(kButtonPos, QSize(25, 17)));
        // Connected before the handler that throws, so the click is counted even though the next
        // slot fails.
        ClickCounter counter(button);
        QObject::connect(button, &TExplorerButton::clicked, button,
                         [] { throw std::runtime_error("handler failed"); });
        QVERIFY(scene.Show());
        scene.MoveTo(button->geometry().center());

        // The first round shows that the exception becomes exactly one report. The second shows
        // that it left no press stuck behind, as the button clicks and reports once more and
        // returns to Hover.
        for (int round = 1; round <= 2; ++round) {
            scene.Press(Qt::LeftButton);
            scene.Release(Qt::LeftButton);
            QCOMPARE(counter.count, round);
            QCOMPARE(reports.size(), round);
            QCOMPARE(reports.last(), QStringLiteral("handler failed"));
            QCOMPARE(button->CurrentState(), State::Hover);
        }
    }
    // The collecting lambda refers to the local `reports`, so it has to be replaced before that
    // list goes out of scope.
    zelk::SetErrorReporter(std::move(previous));
}

void ExplorerButtonTest::transparent_button_pixels_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<int>("bevel");  // 0 none, 1 raised, -1 sunken
    QTest::addColumn<bool>("customPalette");
    QTest::addColumn<bool>("opaque");

    const auto L = Qt::LeftButton;
    const QSize flag(25, 17);
    // Runs each look once with the theme's palette and once with changed colours. A bevel with
    // fixed colours could match the first and would fail the second.
    for (bool custom : {false, true}) {
        const char* palette = custom ? ", own palette" : "";
        QTest::addRow("rest%s", palette) << flag << QList<Step>{} << 0 << custom << false;
        QTest::addRow("hover%s", palette) << flag << QList<Step>{In(State::Hover)} << 1 << custom << false;
        QTest::addRow("pressed%s", palette)
            << flag << QList<Step>{In(State::Hover), Down(L, State::Pressed)} << -1 << custom << false;
        QTest::addRow("held outside%s", palette)
            << flag << QList<Step>{In(State::Hover), Down(L, State::Pressed), Out(State::HeldOutside)} << 0 << custom
            << false;
        QTest::addRow("after leaving%s", palette)
            << flag << QList<Step>{In(State::Hover), Out(State::Rest)} << 0 << custom << false;
    }
    // All four pixels of a 2 x 2 button are bevel, the left pair in the first colour and the right
    // pair in the second, so an error in the corner rule can't hide.
    QTest::newRow("hover, smallest button") << QSize(2, 2) << QList<Step>{In(State::Hover)} << 1 << false << false;
    QTest::newRow("pressed, tall button")
        << QSize(3, 40) << QList<Step>{In(State::Hover), Down(L, State::Pressed)} << -1 << false << false;
    // Opaque with neither glyph nor face colour: the palette's button colour.
    QTest::newRow("opaque without glyph, rest") << flag << QList<Step>{} << 0 << true << true;
    // Both opaque rows use the custom palette, because the test expects the literal colour (200,
    // 180, 20), which that palette sets as the button colour.
    QTest::newRow("opaque without glyph, pressed")
        << flag << QList<Step>{In(State::Hover), Down(L, State::Pressed)} << -1 << true << true;
}

void ExplorerButtonTest::transparent_button_pixels()
{
    QFETCH(QSize, size);
    QFETCH(QList<Step>, steps);
    QFETCH(int, bevel);
    QFETCH(bool, customPalette);
    QFETCH(bool, opaque);

    Scene scene;
    TExplorerButton* button = scene.AddButton(QRect(kButtonPos, size));
    button->SetTransparent(!opaque);
    if (customPalette) {
        QPalette palette = button->palette();
        // None of the three colours has a blue value of 77, so they can't be confused with a pixel
        // of the parent's picture.
        palette.setColor(QPalette::Light, QColor(250, 40, 40));
        palette.setColor(QPalette::Dark, QColor(30, 30, 170));
        palette.setColor(QPalette::Button, QColor(200, 180, 20));
        button->setPalette(palette);
    }
    QVERIFY(scene.Show());
    // Plays moves and presses. Any other act would be skipped here and just have its state
    // compared, so rows of the pixel tests should use these three.
    for (const Step& step : steps) {
        if (step.act == Act::MoveIn)
            scene.MoveTo(button->geometry().center());
        else if (step.act == Act::MoveOut)
            scene.MoveTo(kOutside);
        else if (step.act == Act::Press)
            scene.Press(step.button);
        QCOMPARE(button->CurrentState(), step.expected);
    }

    // The system's button highlight and shadow, as the platform theme puts
    // them into the palette.
    const QRgb highlight = button->palette().color(QPalette::Light).rgb();
    const QRgb shadow = button->palette().color(QPalette::Dark).rgb();
    // If the two colours were equal, a raised and a sunken bevel would look the same and the
    // comparison below would prove little.
    QVERIFY(highlight != shadow);
    const QRgb first = bevel > 0 ? highlight : shadow;
    const QRgb second = bevel > 0 ? shadow : highlight;

    // The button and a ring of one pixel around it.
    const QRect area = button->geometry().adjusted(-1, -1, 1, 1);
    // The ring shows whether the button paints outside its own rectangle: there the parent's
    // picture is expected unchanged, whatever the button's state.
    const QImage shown = Grab(scene.Widget(), area);
    const QImage& picture = scene.Widget().Picture();
    QCOMPARE(shown.size(), area.size());
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const QPoint inWindow = area.topLeft() + QPoint(x, y);
            // In the ring these coordinates fall outside the button. The first pixel of the area,
            // for example, is (-1, -1).
            const QPoint inButton = inWindow - button->pos();
            QRgb expected = picture.pixel(inWindow);
            if (opaque && button->rect().contains(inButton))
                expected = qRgb(200, 180, 20);
            // The expectation is layered as the button should look: the parent's picture, then the
            // opaque face, then the bevel on top.
            if (bevel != 0 && button->rect().contains(inButton)) {
                if (const auto colour = BevelAt(inButton, size, first, second))
                    expected = *colour;
            }
            const QRgb actual = shown.pixel(x, y);
            QVERIFY2(actual == expected, qPrintable(QStringLiteral("button pixel (%1, %2): %3, expected %4")
                                                        .arg(inButton.x())
                                                        .arg(inButton.y())
                                                        .arg(Hex(actual), Hex(expected))));
        }
    }

    // The corners, spelt out.
    const auto at = [&](int x, int y) { return shown.pixel(x + 1, y + 1); };
    const int w = size.width();
    const int h = size.height();
    // These corners are written out without BevelAt(), so that a mistake in that helper can't
    // confirm itself.
    if (bevel != 0) {
        QCOMPARE(at(0, 0), first);
        QCOMPARE(at(0, h - 1), first);
        QCOMPARE(at(w - 1, 0), second);
        QCOMPARE(at(w - 1, h - 1), second);
    }
    // A 2 x 2 button has no inside, as its pixel (1, 1) is a corner. In larger ones (1, 1) is the
    // first pixel within the bevel and shows the face, or the parent's picture if the button is
    // transparent.
    if (w > 2 && h > 2)
        QCOMPARE(at(1, 1), opaque ? qRgb(200, 180, 20) : picture.pixel(button->pos() + QPoint(1, 1)));

    // Rows that end in Pressed or HeldOutside still hold the left button. It is released here so
    // that the next row doesn't start with a press in progress.
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        scene.Release(Qt::LeftButton);
}

void ExplorerButtonTest::glyph_button_pixels_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("sixteenColours");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<QList<Step>>("steps");
    // The expected place of the glyph's top-left pixel in button coordinates. It is negative where
    // the glyph is larger than the button and gets cut off.
    QTest::addColumn<QPoint>("glyphAt");
    // The rows in which at least one pixel of the bevel stays visible beside or through the glyph.
    QTest::addColumn<QList<int>>("bevelRows");

    const auto L = Qt::LeftButton;
    // Against the 28 x 29 glyph, (25 - 28) / 2 gives -1 and (33 - 29) / 2 gives 2, hence the
    // origin (-1, 2). Pressing moves the glyph by one pixel each way, to (0, 3).
    const QSize euro(25, 33);
    const QList<Step> hover{In(State::Hover)};
    const QList<Step> pressed{In(State::Hover), Down(L, State::Pressed)};
    const QList<Step> heldOutside{In(State::Hover), Down(L, State::Pressed), Out(State::HeldOutside)};

    QTest::newRow("euro, rest") << euro << false << false << QList<Step>{} << QPoint(-1, 2) << QList<int>{};
    // At (-1, 2) the glyph spans all 25 columns and rows 2 to 30, which hides the bevel's sides.
    // What remains are rows 0, 1, 31 and 32. Pressed, it covers rows 3 to 31, which leaves 0, 1, 2
    // and 32.
    QTest::newRow("euro, hover") << euro << false << false << hover << QPoint(-1, 2) << QList<int>{0, 1, 31, 32};
    QTest::newRow("euro, pressed") << euro << false << false << pressed << QPoint(0, 3) << QList<int>{0, 1, 2, 32};
    QTest::newRow("euro, held outside") << euro << false << false << heldOutside << QPoint(-1, 2) << QList<int>{};
    QTest::newRow("16 colours, hover") << euro << true << false << hover << QPoint(-1, 2) << QList<int>{0, 1, 31, 32};
    QTest::newRow("16 colours, pressed") << euro << true << false << pressed << QPoint(0, 3)
                                         << QList<int>{0, 1, 2, 32};
    // Halves truncated towards zero, never rounded down.
    QTest::newRow("one column narrower") << QSize(27, 32) << false << false << QList<Step>{} << QPoint(0, 1)
                                         << QList<int>{};
    // Here the height gives the odd negative difference: (28 - 29) / 2 is 0 when truncated, where
    // rounding down would give -1. The width gives (32 - 28) / 2 = 2.
    QTest::newRow("wider and one row shorter") << QSize(32, 28) << false << false << QList<Step>{} << QPoint(2, 0)
                                               << QList<int>{};
    // (24 - 28) / 2 is -2, and the pressed shift makes it -1; the height gives 0 + 1 = 1. The
    // glyph then covers rows 1 to 28 in full, so the bevel shows in row 0 alone.
    QTest::newRow("four columns narrower, pressed")
        << QSize(24, 29) << false << false << pressed << QPoint(-1, 1) << QList<int>{0};
    // Wider than the glyph: the side columns of the bevel show in every row.
    QList<int> everyRow;
    for (int row = 0; row < 35; ++row)
        everyRow.append(row);
    // The origin is (34 - 28) / 2 = 3 and (35 - 29) / 2 = 3. The glyph covers columns 3 to 30, so
    // columns 0 and 33 stay free in all 35 rows.
    QTest::newRow("wider, hover") << QSize(34, 35) << false << false << hover << QPoint(3, 3) << everyRow;
    // Key pixels of a transparent button are left out: the parent's picture
    // shows through them, and so does the bevel where they lie on it (the
    // glyph's white diagonals cross the left column in rows 3, 8, ... and
    // the right one in rows 4, 9, ...).
    QTest::newRow("transparent, rest") << euro << false << true << QList<Step>{} << QPoint(-1, 2) << QList<int>{};
    // With the glyph at (0, 3), pixel (0, y) shows glyph pixel (0, y - 3), which is white for y =
    // 3, 8, ... 28. Pixel (24, y) shows (24, y - 3), white for y = 4, 9, ... 29. Rows 0, 1, 2 and
    // 32 lie outside the glyph.
    QTest::newRow("transparent, pressed") << euro << false << true << pressed << QPoint(0, 3)
                                          << QList<int>{0, 1, 2, 3, 4, 8, 9, 13, 14, 18, 19, 23, 24, 28, 29, 32};
}

void ExplorerButtonTest::glyph_button_pixels()
{
    QFETCH(QSize, size);
    QFETCH(bool, sixteenColours);
    QFETCH(bool, transparent);
    QFETCH(QList<Step>, steps);
    QFETCH(QPoint, glyphAt);
    QFETCH(QList<int>, bevelRows);

    const QImage glyph = sixteenColours ? MakeSixteenColourGlyph() : MakeTrueColourGlyph();
    // pixel() gives the colour and not the index for the palette image too, so the key is white
    // for both glyphs.
    const QRgb key = glyph.pixel(0, 0);

    Scene scene;
    TExplorerButton* button = scene.AddButton(QRect(kButtonPos, size));
    button->SetTransparent(transparent);
    button->SetGlyph(glyph, QColor::fromRgb(kWindowColour));
    QVERIFY(scene.Show());
    for (const Step& step : steps) {
        if (step.act == Act::MoveIn)
            scene.MoveTo(button->geometry().center());
        else if (step.act == Act::MoveOut)
            scene.MoveTo(kOutside);
        else if (step.act == Act::Press)
            scene.Press(step.button);
        QCOMPARE(button->CurrentState(), step.expected);
    }
    // Checked against the number in the table, because the pixel loop below takes its positions
    // from the same number.
    QCOMPARE(button->GlyphOrigin(button->CurrentState()), glyphAt);

    const QRgb highlight = button->palette().color(QPalette::Light).rgb();
    const QRgb shadow = button->palette().color(QPalette::Dark).rgb();
    QVERIFY(highlight != shadow);
    // Derived from the state, which the steps have already confirmed: raised for Hover, sunken for
    // Pressed, none otherwise.
    const int bevel = button->CurrentState() == State::Hover ? 1 : button->CurrentState() == State::Pressed ? -1 : 0;
    const QRgb first = bevel > 0 ? highlight : shadow;
    const QRgb second = bevel > 0 ? shadow : highlight;

    const QImage shown = Grab(scene.Widget(), button->geometry());
    const QImage& picture = scene.Widget().Picture();
    QList<int> rowsWithBevel;
    for (int y = 0; y < size.height(); ++y) {
        bool bevelInRow = false;
        for (int x = 0; x < size.width(); ++x) {
            const QPoint p(x, y);
            const QRgb under = transparent ? picture.pixel(button->pos() + p) : kWindowColour;
            QRgb expected = under;
            if (bevel != 0) {
                if (const auto colour = BevelAt(p, size, first, second))
                    expected = *colour;
            }
            // The glyph lies over the bevel, so it is applied after it. With an origin of x = -1,
            // button column 0 shows glyph column 1, and the glyph's column 0 is cut off.
            const QPoint g = p - glyphAt;
            if (g.x() >= 0 && g.y() >= 0 && g.x() < glyph.width() && g.y() < glyph.height()) {
                const QRgb source = glyph.pixel(g);
                // The key must match exactly, so the tint (254, 255, 255) is expected to show as
                // itself. In an opaque button a key pixel becomes the face colour and covers the
                // bevel too; in a transparent one it leaves whatever is beneath.
                if (source != key)
                    expected = source;
                else if (!transparent)
                    expected = kWindowColour;
            }
            const QRgb actual = shown.pixel(p);
            QVERIFY2(actual == expected, qPrintable(QStringLiteral("pixel (%1, %2): %3, expected %4")
                                                        .arg(x)
                                                        .arg(y)
                                                        .arg(Hex(actual), Hex(expected))));
            // Looks at the actual pixel and not the expected one, so that the row list is a check
            // independent of the layering worked out above.
            bevelInRow = bevelInRow || actual == highlight || actual == shadow;
        }
        if (bevelInRow)
            rowsWithBevel.append(y);
    }
    QCOMPARE(rowsWithBevel, bevelRows);

    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        scene.Release(Qt::LeftButton);
}

// Supplies main() with a QApplication, which widgets need. The generated .moc is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ExplorerButtonTest)
#include "explorer_button_tests.moc"
