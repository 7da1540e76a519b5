// Key press to repainted result, inside the process: for each of N key presses
// sent to the window (as the window system delivers them: to the QWindow, from
// there to the focused amount field), the time from sending the press until
// the result label has received its paint event and the event loop has
// finished that repaint (painted and flushed the window's backing store).
//
//   keypress_latency [--window zelk|baseline] [--presses N] [--warm-up N]
//
// zelk: the converter window as the program builds it, Italian lire selected,
// keys in the euro field (nEdit1), timed to Label1's repaint. baseline: the
// benchmark's plain Qt window, keys in its line edit, timed to its result
// label's repaint. Prints one JSON object with the median and the 99th
// percentile in microseconds. Runs on any Qt platform (QT_QPA_PLATFORM).

#include "ui/amount_field.h"
#include "baseline_window/baseline_window.h"
#include "ui/converter_window.h"
#include "app/create_form.h"
#include "window/error_report.h"
#include "ui/explorer_button.h"
#include "app/floating_point.h"
#include "ui/label.h"
#include "app/regional_separators.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const std::string& message)
{
    std::fprintf(stderr, "keypress_latency: %s\n", message.c_str());
    std::exit(1);
}

// Notes every paint event that reaches the watched widget.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// What the benchmark drives: a window, the label that shows the result, and
// how to put the field back to its start.
struct Subject {
    QWidget* window = nullptr;
    QWidget* label = nullptr;
    std::function<QString()> caption;
    std::function<void()> reset;
};

// Runs the event loop until the label has been painted.
void AwaitPaint(PaintWatch& watch, Clock::time_point start)
{
    while (!watch.painted) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (Clock::now() - start > std::chrono::seconds(5))
            Fail("the result label was not repainted within 5 s");
    }
}

// One cycle of keys from the field's start: six digits, then four Backspaces.
// Each changes the amount, so each changes the result.
struct Key {
    char character;
    Qt::Key key;
};
constexpr Key kCycle[] = {{'1', Qt::Key_1}, {'2', Qt::Key_2}, {'3', Qt::Key_3}, {'4', Qt::Key_4},
                          {'5', Qt::Key_5}, {'6', Qt::Key_6}, {0, Qt::Key_Backspace}, {0, Qt::Key_Backspace},
                          {0, Qt::Key_Backspace}, {0, Qt::Key_Backspace}};
constexpr int kCycleLength = static_cast<int>(std::size(kCycle));

std::vector<double> Measure(const Subject& subject, int presses)
{
    QWindow* window = subject.window->windowHandle();
    PaintWatch watch(subject.label);
    std::vector<double> microseconds;
    microseconds.reserve(static_cast<std::size_t>(presses));
    for (int i = 0; i < presses; ++i) {
        const int step = i % kCycleLength;
        if (step == 0) {
            const QString shown = subject.caption();
            watch.painted = false;
            subject.reset();
            if (subject.caption() != shown)
                AwaitPaint(watch, Clock::now());
        }
        const Key& key = kCycle[step];
        const QString before = subject.caption();
        watch.painted = false;
        const Clock::time_point start = Clock::now();
        if (key.character != 0)
            QTest::keyPress(window, key.character);
        else
            QTest::keyPress(window, key.key);
        AwaitPaint(watch, start);
        const Clock::time_point end = Clock::now();
        if (subject.caption() == before)
            Fail("a key press left the result unchanged: " + before.toStdString());
        microseconds.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        if (key.character != 0)
            QTest::keyRelease(window, key.character);
        else
            QTest::keyRelease(window, key.key);
    }
    return microseconds;
}

double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    return values[std::max<std::size_t>(rank, 1) - 1];
}

void Activate(QWidget* window)
{
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        Fail("the window did not become active");
}

int Argument(int argc, char** argv, const char* name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return std::atoi(argv[i + 1]);
    return fallback;
}

std::string WindowArgument(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--window") == 0)
            return argv[i + 1];
    return "zelk";
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace zelk;
    InitFloatingPoint();
    QApplication application(argc, argv);
    const std::string which = WindowArgument(argc, argv);
    const int presses = Argument(argc, argv, "--presses", 1000);
    const int warmUp = Argument(argc, argv, "--warm-up", 100);
    if (presses < 1 || warmUp < 0 || (which != "zelk" && which != "baseline"))
        Fail("usage: keypress_latency [--window zelk|baseline] [--presses N] [--warm-up N]");

    // An error box would wait for a click that never comes.
    SetErrorReporter([](const std::exception& error) { Fail(std::string("error reported: ") + error.what()); });

    Subject subject;
    std::unique_ptr<bench::BaselineWindow> baseline;
    if (which == "zelk") {
        ReadRegionalSeparators();
        CreateForm(Form1);
        ShowMainWindow(Form1);
        Activate(Form1);
        Form1->Handlers().EB0Click();  // Italian lire
        Form1->nEdit1->setFocus(Qt::OtherFocusReason);
        subject = {Form1, Form1->Label1, [] { return Form1->Label1->Caption(); }, [] { Form1->nEdit1->ResetToZero(); }};
    } else {
        baseline = std::make_unique<bench::BaselineWindow>();
        Activate(baseline.get());
        baseline->field->setFocus(Qt::OtherFocusReason);
        QLineEdit* field = baseline->field;
        QLabel* result = baseline->result;
        subject = {baseline.get(), result, [result] { return result->text(); }, [field] {
                       field->clear();
                       field->setCursorPosition(0);
                   }};
    }

    Measure(subject, warmUp);
    const std::vector<double> samples = Measure(subject, presses);
    std::printf("{\"window\": \"%s\", \"platform\": \"%s\", \"presses\": %d, \"median_us\": %.1f, \"p99_us\": %.1f}\n",
                which.c_str(), qPrintable(QGuiApplication::platformName()), presses, Percentile(samples, 0.5),
                Percentile(samples, 0.99));
    delete Form1;
    Form1 = nullptr;
    return 0;
}
