// UTF-16 texts as UTF-8, so that traces and logged messages read as the user sees them.
#pragma once

#include <string>
#include <string_view>

namespace flonix::test_support {

inline std::string Utf8(std::u16string_view text) {
    std::string utf8;
    for (char16_t c : text) {  // the tests' texts are all in the Basic Multilingual Plane
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
            continue;
        }
        if (c < 0x800) {
            utf8 += static_cast<char>(0xC0 | c >> 6);
        } else {
            utf8 += static_cast<char>(0xE0 | c >> 12);
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        }
        utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
    return utf8;
}

}  // namespace flonix::test_support
