#include "hexinput.h"

#include <cassert>
#include <iterator>

namespace tarvox {

namespace {

constexpr char16_t kSpace = u' ';

std::u16string_view Trim(std::u16string_view typed) {
    const auto first = typed.find_first_not_of(kSpace);
    if (first == std::u16string_view::npos) {
        return {};
    }
    const auto last = typed.find_last_not_of(kSpace);
    return typed.substr(first, last - first + 1);
}

// The value of one of 0-9 or a-f, by plain character code.
std::int16_t DigitValue(char16_t c) {
    return static_cast<std::int16_t>(c <= u'9' ? c - 48 : c - 87);
}

}  // namespace

std::size_t TrimmedLength(std::u16string_view typed) { return Trim(typed).size(); }

std::size_t TrimmedLengthOfJoined(std::initializer_list<std::u16string_view> pieces) {
    std::size_t length = 0;
    for (const std::u16string_view piece : pieces) {
        length += piece.size();
    }
    // The spaces before the first other character, then those after the last one.
    for (const std::u16string_view piece : pieces) {
        const auto first = piece.find_first_not_of(kSpace);
        length -= first == std::u16string_view::npos ? piece.size() : first;
        if (first != std::u16string_view::npos) {
            break;
        }
    }
    if (length == 0) {
        return 0;
    }
    for (auto piece = std::rbegin(pieces); piece != std::rend(pieces); ++piece) {
        const auto last = piece->find_last_not_of(kSpace);
        length -= last == std::u16string_view::npos ? piece->size() : piece->size() - 1 - last;
        if (last != std::u16string_view::npos) {
            break;
        }
    }
    return length;
}

std::u16string NormalizeHexInput(std::u16string_view typed) {
    const std::u16string_view trimmed = Trim(typed);
    assert(trimmed.size() <= kMaxTrimmedLength);
    const auto trimmedLength = static_cast<std::int16_t>(trimmed.size());

    // One pass that lower-cases and drops the spaces gives the same text as lower-casing
    // first and then cutting out the first remaining space until none is left.
    std::u16string normalized;
    normalized.reserve(static_cast<std::size_t>(trimmedLength));
    for (std::int16_t position = 0; position < trimmedLength; ++position) {
        char16_t c = trimmed[static_cast<std::size_t>(position)];
        if (c == kSpace) {
            continue;
        }
        if (c >= u'A' && c <= u'Z') {
            c = static_cast<char16_t>(c - u'A' + u'a');
        }
        normalized.push_back(c);
    }
    return normalized;
}

bool ValidateHexInput(std::u16string_view normalized) {
    if (normalized.empty() || normalized.size() % 2 != 0) {
        return false;
    }
    for (const char16_t c : normalized) {
        const bool digit = c >= u'0' && c <= u'9';
        const bool letter = c >= u'a' && c <= u'f';
        if (!digit && !letter) {
            return false;
        }
    }
    return true;
}

std::vector<std::int16_t> DecodeHexBytes(std::u16string_view normalized, std::int16_t length) {
    assert(length >= 0 && static_cast<std::size_t>(length) == normalized.size());
    const std::int16_t count = static_cast<std::int16_t>(length / 2);
    std::vector<std::int16_t> bytes(static_cast<std::size_t>(count));
    for (std::int16_t i = 0; i < count; ++i) {
        const auto high = static_cast<std::size_t>(2 * i);
        bytes[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(
            DigitValue(normalized[high]) * 16 + DigitValue(normalized[high + 1]));
    }
    return bytes;
}

}  // namespace tarvox
