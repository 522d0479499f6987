#include "helpfile.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace flonix {

QString HelpFilePath()
{
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(ProgramName() + QStringLiteral(".HLP"));
}

void RequestHelp(QWidget* owner, const MessagePresenter& presentMessage)
{
    const QString path = HelpFilePath();
    if (QFileInfo::exists(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        return;
    }
    presentMessage(owner, ProgramName(), QStringLiteral("启动帮助失败。"),
                   MessageIcon::Exclamation);
}

}  // namespace flonix
