// A received frame pasted with its code: whether its last bytes, as they came over the wire,
// are the code of the bytes before them. Shown in the result's tooltip after a click.
// Most frames are typed without a code, to compute one; their last bytes are no code at all,
// and saying so after every click would only mislead. So a difference is reported only where
// the last bytes look like the code with one fault of transmission or of byte order: one
// wrong byte of a two-byte code, the two bytes swapped, or one wrong bit of a one-byte code.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "calculation.h"

namespace tarvox {

struct TrailingCodeCheck {
    std::size_t codeBytes = 0;  // 2 for the 16-bit codes, 1 for the 8-bit ones
    std::size_t dataBytes = 0;  // the bytes before them, over which the code is computed
    std::u16string found;       // the last bytes as received: "84 0A"
    std::u16string expected;    // the code of the bytes before them in wire order
    bool matches = false;
};

// Nothing when the frame has no byte before the code's place, or when its last bytes neither
// are the code nor look like a damaged one (see above). Precondition: ValidateHexInput(normalized).
std::optional<TrailingCodeCheck> CheckTrailingCode(std::u16string_view normalized,
                                                   CheckCodeKind kind);

// "末尾 2 字节 84 0A 与前 6 字节的校验码一致", or "…不一致，应为 84 0B".
std::u16string TrailingCodeText(const TrailingCodeCheck& check);

// The result's tooltip after a computed click: the wire order (WireOrderToolTip) and, for a
// frame long enough, the check of its last bytes on a second line.
std::u16string ResultToolTip(const Calculation& calculation);

}  // namespace tarvox
