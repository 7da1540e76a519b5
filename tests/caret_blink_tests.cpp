// The amount field's caret on the offscreen platform: it blinks while the
// field has the focus, stops blinking and stays shown once the field has had
// no input for its timeout, and blinks again after the next key, click, input
// method commit or focus change. "Blinking" is seen from outside: QLineEdit
// toggles its caret from a timer of an object inside the field, so timer
// events reaching the field or anything inside it are the blinking.

#include "ui/amount_field.h"
#include "conversion/separators.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>
#include <functional>
#include <map>
#include <memory>

using namespace zelk;

namespace {

// Longer than one blink (half the flash time, 500 ms on the offscreen
// platform), so that the caret visibly blinks before it stops.
constexpr std::chrono::milliseconds kTimeout{1200};
constexpr int kWaitMs = 10'000;

int FlashTime()
{
    return QGuiApplication::styleHints()->cursorFlashTime();
}

// Counts the timer events delivered to `widget` or to any object inside it:
// `blinks` those of the caret (not of a QTimer), `all` every one.
class TimerEvents : public QObject {
public:
    explicit TimerEvents(QObject* widget) : widget_(widget) { QCoreApplication::instance()->installEventFilter(this); }
    ~TimerEvents() override { QCoreApplication::instance()->removeEventFilter(this); }

    int blinks = 0;
    int all = 0;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Timer && Inside(receiver)) {
            ++all;
            if (qobject_cast<QTimer*>(receiver) == nullptr)
                ++blinks;
        }
        return false;
    }

private:
    bool Inside(const QObject* object) const
    {
        for (; object != nullptr; object = object->parent())
            if (object == widget_)
                return true;
        return false;
    }

    QObject* widget_;
};

// The field under test and a second amount field to move the focus to.
class Window : public QWidget {
public:
    Window()
    {
        auto* layout = new QVBoxLayout(this);
        field = new TFnpNumericEdit(this);
        other = new TFnpNumericEdit(this);
        layout->addWidget(field);
        layout->addWidget(other);
        field->SetCaretBlinkTimeout(kTimeout);
        other->SetCaretBlinkTimeout(kTimeout);
        resize(240, 90);
    }

    TFnpNumericEdit* field = nullptr;
    TFnpNumericEdit* other = nullptr;
};

bool Activate(QWidget* window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

}  // namespace

class CaretBlinkTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Window> window_;
    int desktopFlashTime_ = 0;

    TFnpNumericEdit* Field() const { return window_->field; }

    // The caret has stopped blinking: the flash time is 0.
    void AwaitStop() { QTRY_COMPARE_WITH_TIMEOUT(FlashTime(), 0, kWaitMs); }

private slots:
    void initTestCase()
    {
        SetCurrentSeparators(Separators{",", "."});
        desktopFlashTime_ = FlashTime();
        QVERIFY2(desktopFlashTime_ >= 2, "the platform does not blink carets");
        QCOMPARE(TFnpNumericEdit::kCaretBlinkTimeout, std::chrono::milliseconds(10'000));
    }

    void init()
    {
        window_ = std::make_unique<Window>();
        QVERIFY(Activate(window_.get()));
        Field()->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(Field()->hasFocus());
        // No selection, so that the caret is all that differs between two
        // caret positions.
        Field()->setCursorPosition(0);
    }

    void cleanup()
    {
        window_.reset();
        QApplication::setCursorFlashTime(-1);
        QCOMPARE(FlashTime(), desktopFlashTime_);
    }

    void caret_blinks_until_the_timeout_then_stays_shown_and_still()
    {
        TimerEvents events(Field());
        QTest::keyClick(Field(), Qt::Key_Home);  // the timeout counts from here
        QTRY_VERIFY_WITH_TIMEOUT(events.blinks >= 1, kWaitMs);
        QCOMPARE(FlashTime(), desktopFlashTime_);

        AwaitStop();
        events.all = 0;
        QTest::qWait(2000);
        QCOMPARE(events.all, 0);

        // Shown, not hidden: the picture changes with the caret's place alone.
        const QImage atStart = Field()->grab().toImage();
        Field()->setCursorPosition(static_cast<int>(Field()->text().size()));
        QVERIFY(!Field()->hasSelectedText());
        QVERIFY(Field()->grab().toImage() != atStart);
        Field()->setCursorPosition(0);
        QCOMPARE(Field()->grab().toImage(), atStart);
    }

    void input_starts_the_blinking_again_data()
    {
        QTest::addColumn<QString>("input");
        for (const char* input : {"key", "click", "double click", "input method commit", "focus to another field and back",
                                  "window deactivated and activated"})
            QTest::newRow(input) << input;
    }
    void input_starts_the_blinking_again()
    {
        QFETCH(QString, input);
        auto* field = Field();
        auto* other = window_->other;
        QWidget elsewhere;
        const std::map<QString, std::function<void()>> inputs = {
            {"key", [&] { QTest::keyClick(field, Qt::Key_5); }},
            {"click", [&] { QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center()); }},
            {"double click", [&] { QTest::mouseDClick(field, Qt::LeftButton, {}, field->rect().center()); }},
            {"input method commit",
             [&] {
                 QInputMethodEvent commit;
                 commit.setCommitString(QStringLiteral("7"));
                 QCoreApplication::sendEvent(field, &commit);
             }},
            {"focus to another field and back",
             [&] {
                 other->setFocus(Qt::TabFocusReason);
                 // The field that takes the focus blinks as usual.
                 QCOMPARE(FlashTime(), desktopFlashTime_);
                 field->setFocus(Qt::BacktabFocusReason);
             }},
            {"window deactivated and activated",
             [&] {
                 QVERIFY(Activate(&elsewhere));
                 QCOMPARE(FlashTime(), desktopFlashTime_);
                 QVERIFY(Activate(window_.get()));
                 QTRY_VERIFY(field->hasFocus());
             }},
        };

        AwaitStop();
        TimerEvents events(field);
        inputs.at(input)();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(FlashTime(), desktopFlashTime_);
        QVERIFY(field->hasFocus());
        QTRY_VERIFY_WITH_TIMEOUT(events.blinks >= 1, kWaitMs);
        // And for the timeout only.
        AwaitStop();
        events.all = 0;
        QTest::qWait(1000);
        QCOMPARE(events.all, 0);
    }

    void blinking_again_takes_the_flash_time_it_had_data()
    {
        QTest::addColumn<int>("setByProgram");
        QTest::newRow("the desktop's") << 0;
        QTest::newRow("set by the program") << 740;
    }
    void blinking_again_takes_the_flash_time_it_had()
    {
        QFETCH(int, setByProgram);
        if (setByProgram != 0)
            QApplication::setCursorFlashTime(setByProgram);
        const int before = FlashTime();
        QCOMPARE(before, setByProgram != 0 ? setByProgram : desktopFlashTime_);
        QTest::keyClick(Field(), Qt::Key_End);
        AwaitStop();
        QTest::keyClick(Field(), Qt::Key_Home);
        QCOMPARE(FlashTime(), before);
    }

    void a_field_that_stopped_the_blinking_gives_it_back_when_destroyed()
    {
        AwaitStop();
        delete window_->field;
        window_->field = nullptr;
        QCOMPARE(FlashTime(), desktopFlashTime_);
    }

    void a_field_without_the_focus_does_not_stop_the_blinking()
    {
        // The focus leaves the window's fields for a plain line edit, which
        // blinks on past the fields' timeout.
        auto* plain = new QLineEdit(window_.get());
        window_->layout()->addWidget(plain);
        plain->show();
        plain->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(plain->hasFocus());
        TimerEvents events(plain);
        QTest::qWait(static_cast<int>(2 * kTimeout.count()));
        QCOMPARE(FlashTime(), desktopFlashTime_);
        QVERIFY(events.blinks >= 1);
    }
};

QTEST_MAIN(CaretBlinkTest)
#include "caret_blink_tests.moc"
