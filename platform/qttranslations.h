// Qt's own texts (the fields' context menus, standard buttons) in the desktop's language. A
// program's own texts stay in the language it is written in (Chinese here) whatever the
// system's; Qt's follow the system as a native program's system menus do.
#pragma once

class QCoreApplication;
class QTranslator;

namespace platform {

// Loads Qt's qtbase catalogue for QLocale() (the system's language unless a default is set)
// from Qt's translations folder and installs it on `app`, which owns it. Returns it, or null
// when Qt has no catalogue for the language and its texts stay English.
QTranslator* InstallQtTranslations(QCoreApplication& app);

}  // namespace platform
