#include "converterapp.h"

#include "platform/chinesefaces.h"
#include "platform/qttranslations.h"
#include "dialog.h"

namespace flonix {

CConverterApp::CConverterApp(int& argc, char** argv) : QApplication(argc, argv) {}

bool CConverterApp::InitInstance()
{
#ifndef Q_OS_WIN
    // The 3-D look of dialog controls that the layout is drawn for: group boxes run their
    // frame through the title, with the fields inside. Windows' native style does this by
    // itself; elsewhere Qt's "Windows" style does, while e.g. Fusion puts the frame below the
    // title, onto the top edge of the fields.
    setStyle(QStringLiteral("Windows"));
#endif
    platform::InstallQtTranslations(*this);
    platform::UseRegularChineseFaces();
    CConverterDlg dlg;
    dlg.exec();
    return false;
}

}  // namespace flonix
