#include "platform/qttranslations.h"

#include "platform/qtversions.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace platform {

QTranslator* InstallQtTranslations(QCoreApplication& app)
{
#ifdef PLATFORM_EMBEDDED_QT_CATALOGUES
    // The one-file build: the catalogues are resources of the executable.
    const QString folder = QStringLiteral(":/qt/translations");
#else
    const QString folder = QtTranslationsPath();
#endif
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

}  // namespace platform
