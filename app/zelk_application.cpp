#include "app/zelk_application.h"

#include "app/application_title.h"
#include "window/error_report.h"
#include "app/regional_separators.h"
#include "ui/user_language.h"

#include <QIcon>
#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace zelk {

namespace {

// Self-pipe: the signal handler only writes a byte; the event loop reads it
// and shuts down as if the window had been closed.
int g_signalPipe[2] = {-1, -1};

extern "C" void OnSignal(int signal)
{
    const auto byte = static_cast<char>(signal);
    [[maybe_unused]] const auto written = ::write(g_signalPipe[1], &byte, 1);
}

// The command line Qt is given: the program's name alone. QApplication keeps
// references to both for its whole life.
char g_defaultProgramName[] = "zelk";
int g_argumentCount = 1;
std::array<char*, 2> g_arguments{};

char** ProgramNameOnly(char* programName)
{
    g_argumentCount = 1;
    g_arguments = {programName != nullptr ? programName : g_defaultProgramName, nullptr};
    return g_arguments.data();
}

}  // namespace

ZelkApplication::ZelkApplication(char* programName) : QApplication(g_argumentCount, ProgramNameOnly(programName))
{
    setApplicationName(ApplicationTitleFromPath(ExecutablePath(programName)));
    setDesktopFileName(QStringLiteral("io.github.zelk.Zelk"));
    ReadRegionalSeparators();
    // The desktop's language: Qt's own words (the amount field's menu, the
    // error box's button) and the window's few. The error messages stay
    // English whatever it is.
    InstallTranslations(QLocale::system());
    InstallTerminationSignals();
}

ZelkApplication::~ZelkApplication()
{
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        std::signal(signal, SIG_DFL);
}

bool ZelkApplication::event(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        RunGuarded([] { ReadRegionalSeparators(); });
    return QApplication::event(event);
}

void ZelkApplication::InstallTerminationSignals()
{
    if (g_signalPipe[0] < 0 && ::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    signalNotifier_ = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, this);
    connect(signalNotifier_, &QSocketNotifier::activated, this, [this] { OnTerminationSignal(); });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        sigaction(signal, &action, nullptr);
}

void ZelkApplication::OnTerminationSignal()
{
    char drained[16];
    while (::read(g_signalPipe[0], drained, sizeof drained) > 0) {
    }
    // Close the windows as the user would; the loop then ends with 0.
    RunGuarded([] {
        closeAllWindows();
        quit();
    });
}

}  // namespace zelk
