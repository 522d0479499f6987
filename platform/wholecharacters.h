// Cutting text without splitting a character that takes two UTF-16 units (a surrogate pair,
// such as an emoji). Pure functions, no toolkit.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// The length of the longest start of `text` that has at most `room` units and does not end
// between the two halves of a pair.
std::size_t FittingLength(std::u16string_view text, std::size_t room);

// True when the unit before `position` is the first half of a pair whose second half does not
// follow: what cutting an insertion there leaves behind.
bool EndsInHalfPair(std::u16string_view text, std::size_t position);

}  // namespace platform
