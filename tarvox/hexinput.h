// The typed frame: normalisation, validation and decoding into byte values.
// Every count is a 16-bit signed integer, so the trimmed text holds at most kMaxTrimmedLength
// UTF-16 units; the caller refuses longer text (see TrimmedLength) before normalising.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tarvox {

inline constexpr std::size_t kMaxTrimmedLength = 32767;

// Length of the text without its leading and trailing spaces (U+0020), in UTF-16 units.
std::size_t TrimmedLength(std::u16string_view typed);

// TrimmedLength of the pieces joined in order, without joining them: the text box's text
// around a paste and the pasted text, before the paste goes in.
std::size_t TrimmedLengthOfJoined(std::initializer_list<std::u16string_view> pieces);

// Trims spaces (U+0020 only) at both ends, lower-cases A-Z (locale-independent) and removes
// every remaining space. Precondition: TrimmedLength(typed) <= kMaxTrimmedLength.
std::u16string NormalizeHexInput(std::u16string_view typed);

// True when the text has an even, non-zero number of units, each one of 0-9 or a-f.
bool ValidateHexInput(std::u16string_view normalized);

// One value 0..255 per pair of digits, the first digit the high half.
// Preconditions: ValidateHexInput(normalized) and length == normalized.size().
std::vector<std::int16_t> DecodeHexBytes(std::u16string_view normalized, std::int16_t length);

}  // namespace tarvox
