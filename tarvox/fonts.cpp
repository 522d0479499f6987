#include "fonts.h"

#include <QStringList>

namespace tarvox {

void RegisterFontSubstitutions()
{
    // AR PL UMing first among the free faces: its metrics match SimSun's, so the texts fit the
    // label heights of the layout; Noto Serif CJK is taller.
    QFont::insertSubstitutions(kSongFamily, {
        QStringLiteral("SimSun"),
        QStringLiteral("NSimSun"),
        QStringLiteral("AR PL UMing CN"),
        QStringLiteral("AR PL New Sung"),
        QStringLiteral("Noto Serif CJK SC"),
        QStringLiteral("Source Han Serif SC"),
        QStringLiteral("Songti SC"),
        QStringLiteral("STSong"),
        QStringLiteral("Noto Sans CJK SC"),
        QStringLiteral("WenQuanYi Micro Hei"),
    });
    QFont::insertSubstitutions(kKaiFamily, {
        QStringLiteral("KaiTi"),
        QStringLiteral("KaiTi_GB2312"),
        QStringLiteral("楷体"),
        QStringLiteral("AR PL UKai CN"),
        QStringLiteral("AR PL KaitiM GB"),
        QStringLiteral("Kaiti SC"),
        QStringLiteral("STKaiti"),
        // No Kai face installed: the nearest is the serif that stands in for "宋体".
        QStringLiteral("AR PL UMing CN"),
        QStringLiteral("Noto Serif CJK SC"),
        QStringLiteral("SimSun"),
    });
}

QFont SongFont(qreal pointSize, bool bold)
{
    QFont font(kSongFamily);
    // Where no substitute is installed either, the hint makes Qt fall back to a serif face.
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont KaiFont(qreal pointSize)
{
    QFont font(kKaiFamily);
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(pointSize);
    return font;
}

}  // namespace tarvox
