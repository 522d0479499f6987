// F1 help: the help file is named like the executable with the extension ".HLP" and lies
// beside it. None ships with the program, so F1 normally reports that help failed to start.
#pragma once

#include <QString>

#include "messagebox.h"

class QWidget;

namespace flonix {

QString HelpFilePath();

// Opens the help file with the desktop's handler, or shows "启动帮助失败。" over `owner`
// when there is no such file or no handler could open it.
void RequestHelp(QWidget* owner, const MessagePresenter& presentMessage);

}  // namespace flonix
