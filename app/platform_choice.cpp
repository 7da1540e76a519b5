#include "app/platform_choice.h"

#include <QByteArray>
#include <QDir>
#include <QLibraryInfo>
#include <QStringList>
#include <QtGlobal>

namespace zelk {

PlatformChoice ChoosePlatform(const PlatformEnvironment& environment)
{
    const bool x11 = !environment.x11Display.empty();
    const bool wayland = !environment.waylandDisplay.empty();
    if (!environment.qtPlatform.empty()) {
        // The user's choice stands. Only the one case that cannot work at all
        // is said plainly here instead of by Qt's list of plug-ins and abort.
        if (environment.qtPlatform.rfind("xcb", 0) == 0 && !x11)
            return {PlatformKind::None, {}, "No display to show the window on: DISPLAY is not set"};
        return {PlatformKind::UserChoice, {}, {}};
    }
    if (x11)
        return {PlatformKind::X11, "xcb", {}};
    if (wayland && environment.waylandPluginInstalled) {
        return {PlatformKind::Wayland, "wayland",
                "zelk: no X server (DISPLAY is not set), running on Wayland: keeping the window on top is left to "
                "the desktop (its window menu)"};
    }
    if (wayland) {
        return {PlatformKind::None, {},
                "No display to show the window on: DISPLAY is not set, and Qt's Wayland platform plug-in "
                "(package qt6-wayland) is not installed"};
    }
    return {PlatformKind::None, {}, "No display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set"};
}

namespace {

bool WaylandPluginInstalled()
{
    // Qt looks in QT_PLUGIN_PATH first, then in its own plug-in folder.
    QStringList folders = qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const QString& folder : folders) {
        const QDir platforms(folder + QStringLiteral("/platforms"));
        if (!platforms.entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

std::string Variable(const char* name)
{
    return qgetenv(name).toStdString();
}

}  // namespace

PlatformEnvironment CurrentPlatformEnvironment()
{
    PlatformEnvironment environment;
    environment.qtPlatform = Variable("QT_QPA_PLATFORM");
    environment.x11Display = Variable("DISPLAY");
    environment.waylandDisplay = Variable("WAYLAND_DISPLAY");
    // Looked for only when it can matter: a folder listing costs start-up time.
    environment.waylandPluginInstalled = environment.qtPlatform.empty() && environment.x11Display.empty()
                                         && !environment.waylandDisplay.empty() && WaylandPluginInstalled();
    return environment;
}

}  // namespace zelk
