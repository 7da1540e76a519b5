// zelk_bench_baseline_window: the baseline window as a program, started the
// way zelk starts its window (shown, then activated) and ended by closing it
// or by a signal.

#include "baseline_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    zelk::bench::BaselineWindow window;
    window.field->setFocus(Qt::ActiveWindowFocusReason);
    window.show();
    window.activateWindow();
    return application.exec();
}
