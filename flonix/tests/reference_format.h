// A slow, literal formatter for checking FormatFloatText: it writes out the exact decimal
// expansion of the value, rounds that text half up to 17 digits, rounds the result by its 7th
// digit to 6, and lays the digits out by the text rules, all on digit strings.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>

namespace flonix::reference {

// The exact decimal digits of m * 2^e (m > 0) and the position of the decimal point:
// value = 0.digits * 10^point.
struct DecimalExpansion {
    std::string digits;
    int point = 0;
};

inline DecimalExpansion ExactExpansion(std::uint32_t m, int e) {
    // Base 10^9 limbs, least significant first; m * 5^149 has 112 digits at most.
    constexpr std::uint64_t kBase = 1'000'000'000;
    std::array<std::uint64_t, 16> limbs{};
    limbs[0] = m;
    int used = 1;
    const auto multiply = [&](std::uint64_t factor) {
        std::uint64_t carry = 0;
        for (int i = 0; i < used; ++i) {
            const std::uint64_t product = limbs[i] * factor + carry;
            limbs[i] = product % kBase;
            carry = product / kBase;
        }
        while (carry != 0) {
            limbs[used++] = carry % kBase;
            carry /= kBase;
        }
    };
    // m * 2^e = m * 2^e for e >= 0, and m * 5^-e / 10^-e for e < 0.
    for (int left = e >= 0 ? e : -e; left > 0;) {
        const int step = left < 13 ? left : 13;
        std::uint64_t factor = 1;
        for (int i = 0; i < step; ++i) factor *= e >= 0 ? 2 : 5;
        multiply(factor);
        left -= step;
    }
    DecimalExpansion expansion;
    expansion.digits = std::to_string(limbs[used - 1]);
    for (int i = used - 2; i >= 0; --i) {
        const std::string part = std::to_string(limbs[i]);
        expansion.digits += std::string(9 - part.size(), '0') + part;
    }
    expansion.point = static_cast<int>(expansion.digits.size()) + (e >= 0 ? 0 : e);
    return expansion;
}

// Rounds the digit string to `count` digits, half up as decided by the digit after them;
// a carry out of the first digit gives "1" followed by zeros and moves the point.
inline void RoundDigitsHalfUp(std::string& digits, int& point, std::size_t count) {
    if (digits.size() <= count) {
        digits.resize(count, '0');
        return;
    }
    const bool up = digits[count] >= '5';
    digits.resize(count);
    if (!up) return;
    for (std::size_t i = count; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    digits.resize(count);
    ++point;
}

inline std::string StripFraction(std::string text) {
    if (text.find('.') == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

inline std::u16string ReferenceFormatFloatText(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const bool negative = bits >> 31;
    const std::uint32_t exponentField = (bits >> 23) & 0xFF;
    const std::uint32_t fraction = bits & 0x7FFFFF;
    std::string text;
    if (exponentField == 0xFF && fraction == 0) {
        text = negative ? "-1.#INF" : "1.#INF";
    } else if (exponentField == 0xFF) {
        const bool indefinite = negative && (fraction | 0x400000) == 0x400000;
        text = indefinite ? "-1.#IND" : negative ? "-1.#QNAN" : "1.#QNAN";
    } else if (exponentField == 0 && fraction == 0) {
        text = "0";
    } else {
        const std::uint32_t m = exponentField == 0 ? fraction : (fraction | 0x800000);
        const int e = exponentField == 0 ? -149 : static_cast<int>(exponentField) - 150;
        auto [digits, point] = ExactExpansion(m, e);
        RoundDigitsHalfUp(digits, point, 17);
        RoundDigitsHalfUp(digits, point, 6);
        const int x = point - 1;
        if (x < -4 || x >= 6) {
            const std::string magnitude = std::to_string(x < 0 ? -x : x);
            text = StripFraction(digits.substr(0, 1) + "." + digits.substr(1)) + "e" +
                   (x < 0 ? "-" : "+") + std::string(3 - magnitude.size(), '0') + magnitude;
        } else if (point >= 1) {
            text = StripFraction(digits.substr(0, point) + "." + digits.substr(point));
        } else {
            text = StripFraction("0." + std::string(-point, '0') + digits);
        }
        if (negative) text.insert(text.begin(), '-');
    }
    return std::u16string(text.begin(), text.end());
}

}  // namespace flonix::reference
