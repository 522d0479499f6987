// The window's message boxes go through a replaceable presenter, so tests can catch them
// without a modal loop; the default shows a modal QMessageBox with one OK button.
#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

namespace tarvox {

struct MessageBoxRequest {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
};

using MessagePresenter = std::function<void(QWidget* parent, const MessageBoxRequest& request)>;

// Modal box over parent with the request's icon, title and text and a single OK button.
void ShowModalMessageBox(QWidget* parent, const MessageBoxRequest& request);

}  // namespace tarvox
