// The font of both dialogs: "宋体" (SimSun) 9 pt.
#pragma once

#include <QFont>

namespace flonix {

// The first call registers substitutes for "宋体": SimSun where it exists (Windows), otherwise
// the first installed CJK serif face. With none of them Qt falls back to its default font,
// which still draws the texts with whatever CJK glyphs the system has.
QFont DialogFont();

}  // namespace flonix
