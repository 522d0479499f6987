#include "pastedpattern.h"

#include "platform/firstlineofpaste.h"

namespace flonix {

namespace {

constexpr std::size_t kPatternDigits = 8;

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

bool IsHexDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

}  // namespace

std::optional<std::u16string> PatternFromPaste(std::u16string_view pasted) {
    const std::u16string_view line = platform::FirstLineOfPaste(pasted);
    std::u16string digits;
    std::size_t at = 0;
    while (at < line.size()) {
        if (IsBlank(line[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < line.size() && !IsBlank(line[end])) {
            ++end;
        }
        std::u16string_view piece = line.substr(at, end - at);
        if (piece.size() > 2 && piece[0] == u'0' && (piece[1] == u'x' || piece[1] == u'X')) {
            piece.remove_prefix(2);
        }
        for (const char16_t c : piece) {
            if (!IsHexDigit(c) || digits.size() == kPatternDigits) {
                return std::nullopt;
            }
            digits.push_back(c);
        }
        at = end;
    }
    if (digits.empty()) {
        return std::nullopt;
    }
    return digits;
}

}  // namespace flonix
