#include "platform/qttranslations.h"

#include "platform/qtversions.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace platform {

QTranslator* InstallQtTranslations(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QtTranslationsPath())) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

}  // namespace platform
