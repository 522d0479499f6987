#include "platform/wholecharacters.h"

#include <algorithm>

namespace platform {
namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::size_t FittingLength(std::u16string_view text, std::size_t room) {
    const std::size_t length = std::min(room, text.size());
    return EndsInHalfPair(text.substr(0, length), length) ? length - 1 : length;
}

bool EndsInHalfPair(std::u16string_view text, std::size_t position) {
    if (position == 0 || position > text.size() || !IsHighSurrogate(text[position - 1])) {
        return false;
    }
    return position == text.size() || !IsLowSurrogate(text[position]);
}

}  // namespace platform
