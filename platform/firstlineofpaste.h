// Text pasted or dropped into a single-line field: only its first line goes in, as a
// single-line edit control takes it. Pure function, no toolkit.
#pragma once

#include <string_view>

namespace platform {

// The part of `pasted` before its first line break (CR or LF); all of it when it has none.
std::u16string_view FirstLineOfPaste(std::u16string_view pasted);

}  // namespace platform
