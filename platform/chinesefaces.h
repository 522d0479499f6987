// Chinese text in the toolkit's own fonts (menus, tooltips, message boxes) in a regular face,
// whatever the system's language. Those fonts name a Latin family; for the Chinese glyphs Qt
// then asks the system for a fallback, and under an English or German locale fontconfig may
// rank a calligraphic face (AR PL UKai) first. Windows' own font linking uses a regular face.
#pragma once

#include <QStringList>

class QFont;

namespace platform {

// The faces that Chinese text falls back to, in order: the desktop's regular Chinese UI faces
// (sans), then the Song/Ming faces. Qt skips those that are not installed.
QStringList RegularChineseFaces();

// `font` with the regular Chinese faces appended to its families (repeat calls add nothing).
QFont WithRegularChineseFaces(const QFont& font);

// Applies WithRegularChineseFaces to the application's default font and to the fonts that the
// platform theme sets for Qt's own widgets (menus, tooltips, message boxes, buttons ...).
// Call once, after QApplication is constructed and its style set.
void UseRegularChineseFaces();

}  // namespace platform
