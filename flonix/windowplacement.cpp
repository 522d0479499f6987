#include "windowplacement.h"

#include <algorithm>

#include <QScreen>
#include <QWidget>

#include "platform/x11frame.h"

namespace flonix {
namespace {

// Start of a span of `length` centred on [targetStart, targetStart + targetLength), moved
// into [areaStart, areaStart + areaLength) as far as it fits.
int CentredStart(int length, int targetStart, int targetLength, int areaStart, int areaLength)
{
    const int start = targetStart + (targetLength - length) / 2;
    const int fitted = std::min(start, areaStart + areaLength - length);
    return std::max(fitted, areaStart);
}

QMargins FrameMargins(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

}  // namespace

QPoint CentredClientPosition(QSize clientSize, QMargins frame, QRect target, QRect area)
{
    const QSize frameSize = clientSize.grownBy(frame);
    const int x = CentredStart(frameSize.width(), target.x(), target.width(), area.x(),
                               area.width());
    const int y = CentredStart(frameSize.height(), target.y(), target.height(), area.y(),
                               area.height());
    return {x + frame.left(), y + frame.top()};
}

void CentreWindow(QWidget& window, const QWidget* over)
{
    const QRect area = (over != nullptr ? over->screen() : window.screen())->availableGeometry();
    const QRect target = over != nullptr ? over->frameGeometry() : area;
    // An X11 window manager adds the frame only when the window is mapped, but tells its
    // size when asked before; elsewhere (Windows) the frame is known once the window exists.
    const QMargins frame = platform::RequestX11FrameExtents(window).value_or(
        FrameMargins(over != nullptr ? *over : window));
    window.setGeometry(
        QRect(CentredClientPosition(window.size(), frame, target, area), window.size()));
}

}  // namespace flonix
