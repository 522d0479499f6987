// Tarvox: computes the check code of a frame typed as hex bytes.
#include "form.h"
#include "qttranslations.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tarvox::InstallQtTranslations(app);
    frmCrc window;
    window.show();
    return QApplication::exec();
}
