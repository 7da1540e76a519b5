#pragma once

#include <QApplication>

class QSocketNotifier;

namespace zelk {

// The one application object: takes its title from the executable's name,
// re-reads the regional separators whenever the locale changes, and turns
// SIGTERM, SIGHUP and SIGINT into the same orderly shutdown as closing the
// window.
//
// The program takes no arguments: Qt sees only the program's name, so that
// none of its own options (-reverse, -stylesheet FILE, -platform ...) can
// change the window. Qt's environment variables still apply.
class ZelkApplication : public QApplication {
    Q_OBJECT

public:
    // `programName` is argv[0] (may be null).
    explicit ZelkApplication(char* programName);
    ~ZelkApplication() override;

protected:
    bool event(QEvent* event) override;

private:
    void InstallTerminationSignals();
    void OnTerminationSignal();

    QSocketNotifier* signalNotifier_ = nullptr;
};

}  // namespace zelk
