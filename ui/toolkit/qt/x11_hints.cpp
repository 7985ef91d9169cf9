/*
 * Writes window properties to the X server over Qt's own xcb connection. Both public functions
 * first ask x11Connection(), which gives null where Qt does not run on X11, and then return
 * without doing anything. Otherwise they take the window's X id, queue one property change and
 * flush it, without waiting for the server to confirm.
 */
#include "ui/toolkit/qt/x11_hints.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace sumora::toolkit::qt {
namespace {

// The atoms of the names, asked for together: one round trip to the server, not one per name.
template <std::size_t N>
std::array<xcb_atom_t, N> internAtoms(xcb_connection_t* connection,
                                      const std::array<const char*, N>& names) {
    // The requests go out in one loop and the replies are collected in a second: waiting inside
    // the first would cost a round trip per name.
    std::array<xcb_intern_atom_cookie_t, N> cookies{};
    for (std::size_t i = 0; i < N; ++i) {
        cookies[i] = xcb_intern_atom(connection, 0,
                                     static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
    }
    std::array<xcb_atom_t, N> atoms{};
    for (std::size_t i = 0; i < N; ++i) {
        // xcb allocates the reply with malloc, hence std::free. A failed request gives a null
        // reply, and its atom becomes XCB_ATOM_NONE.
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr), &std::free);
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return atoms;
}

xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

}  // namespace

void keepOffTaskBar(QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return;
    }
    // winId() creates the native window if there is none yet, so the property can be set before
    // the first showing.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto [state, skipTaskBar, skipPager] = internAtoms<3>(
        connection, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    const std::array<xcb_atom_t, 2> skip = {skipTaskBar, skipPager};
    // Appending keeps the states that the property already holds.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(skip.size()), skip.data());
    // xcb buffers its requests; unflushed, the change could still be waiting here when the window
    // is mapped.
    xcb_flush(connection);
}

void keepInFrontOf(QWidget& window, const QWidget& owner) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return;
    }
    const auto ownerId = static_cast<xcb_window_t>(owner.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), XCB_ATOM_WM_TRANSIENT_FOR,
                        XCB_ATOM_WINDOW, 32, 1, &ownerId);
    xcb_flush(connection);
}

}  // namespace sumora::toolkit::qt
