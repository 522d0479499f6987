// The frame that an X11 window manager will put around a window, asked for before the window
// is shown. Elsewhere (Windows, Wayland, the offscreen platform) there is no such question.
#pragma once

#include <optional>

#include <QMargins>

class QWidget;

namespace platform {

// Asks the window manager for the frame extents of the top-level `window` (EWMH
// _NET_REQUEST_FRAME_EXTENTS) and waits a moment for the answer, in Qt's device-independent
// pixels. Creates the native window.
// Empty when not on X11, when the window manager does not offer the request, or when no
// answer comes in time.
std::optional<QMargins> RequestX11FrameExtents(QWidget& window);

}  // namespace platform
