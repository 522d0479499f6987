// The upper-case hexadecimal digits by value: the one table Tarvox writes hex digits from.
#pragma once

namespace tarvox {

inline constexpr char16_t kUpperHexDigits[] = u"0123456789ABCDEF";

}  // namespace tarvox
