#include "picturebutton.h"

#include <QKeyEvent>
#include <QPen>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <qdrawutil.h>

#include "platform/qtversions.h"

namespace tarvox {

PictureButton::PictureButton(QWidget* parent) : QToolButton(parent)
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // QToolButton takes the focus by Tab only; a command button also takes it when clicked.
    setFocusPolicy(Qt::StrongFocus);
}

QRect PictureButton::captionRect() const
{
    // Where QToolButton's text-under-icon layout puts it: inside the 2-pixel border, below the
    // picture, which keeps two pixels above and below; the band overlaps that last margin row.
    const QRect inside = rect().adjusted(2, 2, -2, -2);
    return inside.adjusted(0, iconSize().height() + 3, 0, -1);
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    // QToolButton clicks on Space by itself; Enter is this button's own, not the window's.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        event->accept();
        return;
    }
    QToolButton::keyPressEvent(event);
}

void PictureButton::paintEvent(QPaintEvent* /*event*/)
{
    // Styles shade a button's face with a gradient; this face stays the plain Button colour
    // so that the picture's white ground blends into it.
    QStylePainter painter(this);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Button));
    qDrawWinButton(&painter, rect(), colours, isDown());

    QStyleOptionToolButton option;
    initStyleOption(&option);
    const QPoint shift = isDown() ? QPoint(1, 1) : QPoint(0, 0);
    const QRect inside = rect().adjusted(2, 2, -2, -2).translated(shift);

    // The picture at its own size, one image pixel per device-independent pixel and never
    // blended: the style would shrink it to fit inside the border and smooth it. Centred in
    // the whole button (an odd spare pixel goes to the right), a 64-pixel picture overlaps the
    // 2-pixel border of a 65-pixel button; its white ground hides those border pixels.
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QPixmap picture = platform::IconPixmap(icon(), iconSize(), 1.0, mode);
    const QSize pictureSize = (QSizeF(picture.size()) / picture.devicePixelRatio()).toSize();
    const QPoint pictureAt((width() - pictureSize.width()) / 2 + shift.x(), inside.top() + 2);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(QRect(pictureAt, pictureSize), picture);

    const QRect caption = captionRect().translated(shift);
    int alignment = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)) {
        alignment |= Qt::TextHideMnemonic;
    }
    painter.setFont(option.font);
    style()->drawItemText(&painter, caption, alignment, option.palette,
                          option.state.testFlag(QStyle::State_Enabled), option.text,
                          QPalette::ButtonText);

    if (hasFocus()) {
        // A dotted rectangle inside the border; some styles instead tint the whole face.
        painter.setPen(QPen(colours.color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

}  // namespace tarvox
