#pragma once

#include <QApplication>

class QSocketNotifier;

namespace zelk {

// The one application object: takes its title from the executable's name,
// re-reads the regional separators whenever the locale changes, and turns
// SIGTERM, SIGHUP and SIGINT into the same orderly shutdown as closing the
// window.
class ZelkApplication : public QApplication {
    Q_OBJECT

public:
    ZelkApplication(int& argc, char** argv);
    ~ZelkApplication() override;

    // The title, as the desktop shows it and every error box is captioned.
    QString Title() const { return applicationName(); }

protected:
    bool event(QEvent* event) override;

private:
    void InstallTerminationSignals();
    void OnTerminationSignal();

    QSocketNotifier* signalNotifier_ = nullptr;
};

}  // namespace zelk
