// zelk: the converter window program.

#include "ui/converter_window.h"
#include "app/create_form.h"
#include "app/error_box.h"
#include "conversion/errors.h"
#include "app/floating_point.h"
#include "app/platform_choice.h"
#include "app/shutdown_deadline.h"
#include "app/startup_failure.h"
#include "app/wayland_decorations.h"
#include "app/zelk_application.h"

#include <QByteArray>
#include <QtGlobal>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using namespace zelk;

class EDisplayError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EDisplayError"; }
};

bool g_starting = true;

// Far longer than a shutdown takes, even in the sanitizer build on a loaded
// machine (well under a second).
constexpr std::chrono::seconds kShutdownDeadline{10};
QtMessageHandler g_defaultMessageHandler = nullptr;

const void* ThisModule()
{
    return reinterpret_cast<const void*>(&ThisModule);
}

bool WaylandPlatform()
{
    return qgetenv("QT_QPA_PLATFORM").startsWith("wayland");
}

// Qt ends the process with abort() (and a core dump) when its platform cannot
// start, for instance with no reachable display. While the program starts,
// such a fatal message becomes the start-up failure report and exit code 1.
void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg && g_starting) {
        const bool wayland = WaylandPlatform();
        const QByteArray display = qgetenv(wayland ? "WAYLAND_DISPLAY" : "DISPLAY");
        ReportStartupFailure(
            EDisplayError(std::string(wayland ? "Cannot open Wayland display '" : "Cannot open display '")
                          + display.toStdString() + "'"),
            ThisModule(), false);
        std::_Exit(1);
    }
    if (g_defaultMessageHandler != nullptr)
        g_defaultMessageHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv)
{
    InitFloatingPoint();
    const PlatformChoice platform = ChoosePlatform(CurrentPlatformEnvironment());
    if (platform.kind == PlatformKind::None) {
        ReportStartupFailure(EDisplayError(platform.message), ThisModule(), false);
        return 1;
    }
    if (!platform.qtPlatform.empty())
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform.qtPlatform));
    if (WaylandPlatform())
        LeaveDecorationsToTheCompositorWhereItDrawsThem();
    g_defaultMessageHandler = qInstallMessageHandler(StartupMessageHandler);

    // The program takes no arguments; only the name it was started by counts.
    ZelkApplication application(argc > 0 ? argv[0] : nullptr);
    InstallErrorBox();
    if (platform.kind == PlatformKind::Wayland)
        std::fprintf(stderr, "%s\n", platform.message.c_str());
    // 1. Initialise the application: no start-up hooks.
    // 2. Create the converter window; being the first form, it is the main window.
    try {
        CreateForm(Form1);
    } catch (const std::exception& error) {
        ReportStartupFailure(error, ThisModule(), true);
        return 1;
    }
    g_starting = false;
    // 3. Run: show the main window and handle events until it is closed.
    ShowMainWindow(Form1);
    application.exec();
    // 4. Shut down: the window goes before the application object.
    delete Form1;
    Form1 = nullptr;
    if (WaylandPlatform())
        EndProcessAfter(kShutdownDeadline, 0);
    return 0;
}
