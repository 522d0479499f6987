// The upper-case hexadecimal digits by value: the one table Flonix writes hex digits from.
#pragma once

namespace flonix {

inline constexpr char16_t kUpperHexDigits[] = u"0123456789ABCDEF";

}  // namespace flonix
