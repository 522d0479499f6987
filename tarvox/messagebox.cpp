#include "messagebox.h"

namespace tarvox {

void ShowModalMessageBox(QWidget* parent, const MessageBoxRequest& request)
{
    QMessageBox box(request.icon, request.title, request.text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace tarvox
