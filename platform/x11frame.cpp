#include "platform/x11frame.h"

#include <QWidget>

#ifdef PLATFORM_HAVE_XCB
#define PLATFORM_ASK_X11_WINDOW_MANAGER
#include <QGuiApplication>

#include "platform/qtversions.h"
#endif

#ifdef PLATFORM_ASK_X11_WINDOW_MANAGER
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include <xcb/xcb.h>
#endif

namespace platform {

#ifdef PLATFORM_ASK_X11_WINDOW_MANAGER
namespace {

// A window manager answers within a few milliseconds; one that offers the request but never
// answers delays the window by this much at most.
constexpr auto kAnswerTime = std::chrono::milliseconds(500);
constexpr auto kPollInterval = std::chrono::milliseconds(2);

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

ReplyPtr<xcb_get_property_reply_t> Property(xcb_connection_t* connection, xcb_window_t window,
                                            xcb_atom_t property, xcb_atom_t type,
                                            std::uint32_t length)
{
    return ReplyPtr<xcb_get_property_reply_t>(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, length),
        nullptr));
}

// Whether the window manager lists `atom` in _NET_SUPPORTED on the root window.
bool Supported(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t atom)
{
    const auto reply =
        Property(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    if (!reply || reply->format != 32) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, atom) != atoms + count;
}

// _NET_FRAME_EXTENTS: left, right, top, bottom.
std::optional<QMargins> FrameExtents(xcb_connection_t* connection, xcb_window_t window,
                                     xcb_atom_t property)
{
    const auto reply = Property(connection, window, property, XCB_ATOM_CARDINAL, 4);
    if (!reply || reply->format != 32 || reply->value_len != 4) {
        return std::nullopt;
    }
    const auto* extents = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                    static_cast<int>(extents[1]), static_cast<int>(extents[3]));
}

}  // namespace
#endif

std::optional<QMargins> RequestX11FrameExtents(QWidget& window)
{
#ifdef PLATFORM_ASK_X11_WINDOW_MANAGER
    // Only windows of the xcb platform are X11 windows: the offscreen platform, for one, may
    // offer an X11 connection too.
    auto* connection = static_cast<xcb_connection_t*>(X11Connection());
    if (connection == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")
        || !window.isWindow()) {
        return std::nullopt;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const ReplyPtr<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr));
    if (!tree) {
        return std::nullopt;
    }
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    if (!Supported(connection, tree->root, request)) {
        return std::nullopt;
    }

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, tree->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    // Qt reads the connection's events on a thread of its own, so the answer (the property
    // set on the window) is polled for rather than waited for as an event.
    const auto deadline = std::chrono::steady_clock::now() + kAnswerTime;
    do {
        if (const auto frame = FrameExtents(connection, id, extents)) {
            // The window manager counts device pixels; Qt's geometry counts them divided by
            // the scale (QT_SCALE_FACTOR and the screen's), as the returned margins do.
            const qreal scale = window.devicePixelRatioF();
            const auto logical = [scale](int pixels) { return qRound(pixels / scale); };
            return QMargins(logical(frame->left()), logical(frame->top()),
                            logical(frame->right()), logical(frame->bottom()));
        }
        std::this_thread::sleep_for(kPollInterval);
    } while (std::chrono::steady_clock::now() < deadline);
#else
    static_cast<void>(window);
#endif
    return std::nullopt;
}

}  // namespace platform
