// Centring of the dialogs: the converter dialog on its screen's work area, the About box over
// the converter dialog. Qt's own placement of a dialog subtracts a guessed frame size instead
// of half of it, which leaves the window visibly off centre, so the dialogs place themselves.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace flonix {

// Top-left corner of a client area of `clientSize` inside a window frame of `frame`, such
// that the frame is centred on `target` and then moved as needed to lie inside `area`; when
// it is larger than `area`, its top-left corner is kept inside.
QPoint CentredClientPosition(QSize clientSize, QMargins frame, QRect target, QRect area);

// Centres a top-level window that is about to be shown over `over`, or on the work area of
// its screen when `over` is null, keeping it inside that work area. The window system's frame
// is the one an X11 window manager announces for the window; elsewhere it is taken from
// `over` or from the window itself, as far as it is already known.
void CentreWindow(QWidget& window, const QWidget* over);

}  // namespace flonix
