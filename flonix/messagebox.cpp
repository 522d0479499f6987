#include "messagebox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace flonix {

void ShowMessageBox(QWidget* owner, const QString& title, const QString& text, MessageIcon icon)
{
    const QMessageBox::Icon boxIcon =
        icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon;
    // The button shows the platform's word, from Qt's catalogues: "确定" on a Chinese desktop.
    QMessageBox box(boxIcon, title, text, QMessageBox::Ok, owner);
    box.exec();
}

QString ProgramName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

}  // namespace flonix
