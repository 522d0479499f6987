// Tarvox: computes the check code of a frame typed as hex bytes.
#include "platform/qttranslations.h"
#include "form.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    platform::InstallQtTranslations(app);
    frmCrc window;
    window.show();
    return QApplication::exec();
}
