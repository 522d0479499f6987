#include "picturebutton.h"

#include <QKeyEvent>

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

}  // namespace tarvox
