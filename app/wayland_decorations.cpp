#include "app/wayland_decorations.h"

#include <QByteArray>
#include <QtGlobal>

#include <wayland-client.h>

#include <cstdint>
#include <cstring>

namespace zelk {

namespace {

void OnGlobal(void* data, wl_registry* /*registry*/, std::uint32_t /*name*/, const char* interface,
              std::uint32_t /*version*/)
{
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
        *static_cast<bool*>(data) = true;
}

void OnGlobalRemoved(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

const wl_registry_listener kListener = {OnGlobal, OnGlobalRemoved};

// One look at the compositor's globals over a connection of our own, closed
// again before Qt opens its own.
bool CompositorOffersServerDecorations()
{
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr)
        return false;  // Qt says why when it tries
    bool offered = false;
    wl_registry* registry = wl_display_get_registry(display);
    if (registry != nullptr) {
        wl_registry_add_listener(registry, &kListener, &offered);
        if (wl_display_roundtrip(display) < 0)
            offered = false;
        wl_registry_destroy(registry);
    }
    wl_display_disconnect(display);
    return offered;
}

}  // namespace

void LeaveDecorationsToTheCompositorWhereItDrawsThem()
{
    if (qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION") || qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return;
    if (CompositorOffersServerDecorations())
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", QByteArrayLiteral("1"));
}

}  // namespace zelk
