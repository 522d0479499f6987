#include "dialogfont.h"

#include <QString>
#include <QStringList>

namespace flonix {
namespace {

const QString kFamily = QStringLiteral("宋体");

void RegisterSubstitutes()
{
    QFont::insertSubstitutions(kFamily, {
        QStringLiteral("SimSun"),
        QStringLiteral("NSimSun"),
        QStringLiteral("AR PL UMing CN"),
        QStringLiteral("AR PL UMing TW"),
        QStringLiteral("Noto Serif CJK SC"),
        QStringLiteral("Source Han Serif SC"),
        QStringLiteral("Songti SC"),
        QStringLiteral("STSong"),
    });
}

}  // namespace

QFont DialogFont()
{
    static const bool registered = (RegisterSubstitutes(), true);
    (void)registered;
    return QFont(kFamily, 9);
}

}  // namespace flonix
