#include "picturebutton.h"

#include <QKeyEvent>
#include <QPen>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <qdrawutil.h>

namespace tarvox {

PictureButton::PictureButton(QWidget* parent) : QToolButton(parent)
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // QToolButton takes the focus by Tab only; a command button also takes it when clicked.
    setFocusPolicy(Qt::StrongFocus);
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
    option.rect = rect().adjusted(2, 2, -2, -2);
    if (isDown()) {
        option.rect.translate(1, 1);
    }
    painter.drawControl(QStyle::CE_ToolButtonLabel, option);

    if (hasFocus()) {
        // A dotted rectangle inside the border; some styles instead tint the whole face.
        painter.setPen(QPen(colours.color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

}  // namespace tarvox
