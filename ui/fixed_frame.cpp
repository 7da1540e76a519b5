/*
 * Writes the Motif hints property of an X11 window over xcb and keeps it in place across showings.
 * KeepFrameFixed hangs a FrameKeeper on the native window, which calls WriteHints on exposure;
 * RefreshFixedFrame finds that keeper by its object name and calls WriteHints directly.
 * TakenInByWindowManager shares no state with them and only asks the X server for the window's
 * parent.
 */
#include "ui/fixed_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace zelk {

namespace {

// The Motif hints' flags, functions and decorations (from the Motif window
// manager's documented property layout).
constexpr std::uint32_t kHintsFunctions = 1u << 0;
constexpr std::uint32_t kHintsDecorations = 1u << 1;
constexpr std::uint32_t kFunctionResize = 1u << 1;
constexpr std::uint32_t kFunctionMove = 1u << 2;
constexpr std::uint32_t kFunctionMinimize = 1u << 3;
constexpr std::uint32_t kFunctionMaximize = 1u << 4;
constexpr std::uint32_t kFunctionClose = 1u << 5;
constexpr std::uint32_t kDecorBorder = 1u << 1;
constexpr std::uint32_t kDecorTitle = 1u << 3;
constexpr std::uint32_t kDecorMenu = 1u << 4;
constexpr std::uint32_t kDecorMinimize = 1u << 5;
constexpr std::uint32_t kDecorMaximize = 1u << 6;

// Waits for the server's reply. The 0 has the server create an atom it does not know yet, so
// XCB_ATOM_NONE means that the request failed.
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name)
{
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

void WriteHints(QWidget* window)
{
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || window->windowHandle() == nullptr || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    xcb_connection_t* connection = x11->connection();
    if (connection == nullptr)
        return;
    const xcb_atom_t hintsAtom = InternAtom(connection, "_MOTIF_WM_HINTS");
    if (hintsAtom == XCB_ATOM_NONE)
        return;
    // Flags, functions, decorations, input mode, status. Bit 2 of the decorations, the resize
    // handles, stays out; so does bit 0 of both masks, which would mean "all" and turn the other
    // bits into exceptions.
    const std::array<std::uint32_t, 5> hints = {
        kHintsFunctions | kHintsDecorations,
        // X11 window managers treat maximising as resizing: without the
        // resize function there is no maximise either. The frame shows no
        // resize handles, and TForm1 takes back any size but its own while
        // not maximised.
        kFunctionMove | kFunctionResize | kFunctionMinimize | kFunctionMaximize | kFunctionClose,
        kDecorBorder | kDecorTitle | kDecorMenu | kDecorMinimize | kDecorMaximize,
        0,
        0,
    };
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), hintsAtom,
                        hintsAtom, 32, static_cast<std::uint32_t>(hints.size()), hints.data());
    // xcb only queues the request, and no reply is awaited here that would send it.
    xcb_flush(connection);
}

const QString kKeeperName = QStringLiteral("zelk-fixed-frame");

// Qt writes its own hints just before it maps the window: ours follow on the
// first exposure after each showing.
class FrameKeeper : public QObject {
public:
    explicit FrameKeeper(QWidget* window) : QObject(window), window_(window) { setObjectName(kKeeperName); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // Arms the next showing: without this, a window hidden and shown again would keep the
        // hints Qt wrote when mapping it.
        if (event->type() == QEvent::Hide)
            written_ = false;
        if (event->type() == QEvent::Expose && !written_) {
            written_ = true;
            WriteHints(window_);
        }
        return false;
    }

private:
    QWidget* window_;
    bool written_ = false;
};

}  // namespace

void KeepFrameFixed(QWidget* window)
{
    // Creates the native window if need be; before that windowHandle() may be null. The filter
    // goes on the QWindow because Expose is delivered there, not to the widget. The keeper is a
    // child of the widget and is deleted with it.
    window->winId();
    window->windowHandle()->installEventFilter(new FrameKeeper(window));
}

bool TakenInByWindowManager(QWidget* window)
{
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    if (x11 == nullptr || x11->connection() == nullptr || window->windowHandle() == nullptr)
        return false;
    xcb_connection_t* connection = x11->connection();
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, static_cast<xcb_window_t>(window->winId())), nullptr);
    // An unframed top-level window is a child of the root; a framing manager reparents it. A
    // failed query counts as not framed.
    const bool framed = tree != nullptr && tree->parent != tree->root;
    std::free(tree);
    return framed;
}

void RefreshFixedFrame(QWidget* window)
{
    if (window->findChild<QObject*>(kKeeperName, Qt::FindDirectChildrenOnly) != nullptr)
        WriteHints(window);
}

}  // namespace zelk
