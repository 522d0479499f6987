// Tarvox: computes the check code of a frame typed as hex bytes.
#include "platform/chinesefaces.h"
#include "platform/qttranslations.h"
#include "platform/qtversions.h"
#include "form.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    platform::ScaleLikeQt6();
    QApplication app(argc, argv);
    platform::InstallQtTranslations(app);
    platform::UseRegularChineseFaces();
    frmCrc window;
    window.show();
    return QApplication::exec();
}
