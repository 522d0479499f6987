// The window's fonts by the family names it was designed with, and the substitutes that let
// Qt find an installed face for them on systems that lack the original Chinese fonts.
#pragma once

#include <QFont>
#include <QString>

namespace tarvox {

inline const QString kSongFamily = QStringLiteral("宋体");
inline const QString kKaiFamily = QStringLiteral("楷体_GB2312");

// Registers (repeat calls add nothing) "宋体" -> SimSun or an installed CJK serif (Ming/Song) and
// "楷体_GB2312" -> KaiTi or an installed Kai face. Families that are missing are skipped by Qt,
// and when none is installed Qt's own fallback still draws the text.
void RegisterFontSubstitutions();

QFont SongFont(qreal pointSize, bool bold = false);
QFont KaiFont(qreal pointSize);

}  // namespace tarvox
