#include "conversion.h"

#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

#include "hexdigits.h"
#include "widenumber.h"

namespace flonix {
namespace {

std::optional<std::uint32_t> HexDigitValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return std::nullopt;
}

// ---- Formatting -------------------------------------------------------------------------

// A finite, non-zero magnitude as six decimal digits and the decimal exponent of the first.
struct SixDigits {
    std::uint32_t digits;  // 100000..999999
    int exponent;
};

constexpr std::uint64_t kPow10_12 = 1'000'000'000'000;
constexpr std::uint64_t kPow10_18 = 1'000'000'000'000'000'000;
// The value is first rounded half up to 17 significant digits and that text then to 6 by its
// 7th digit alone. Both steps together round up exactly when the rest after the 6th digit,
// read as 12 more digits of the truncated 18-digit text, reaches 0.499999999995 of a unit.
constexpr std::uint64_t kRoundUpFrom = 499'999'999'995;

// floor(m * 2^binaryExponent * 10^decimalShift), exactly; the caller keeps it below 2^64.
std::uint64_t ScaledFloor(std::uint32_t m, int binaryExponent, int decimalShift) {
    // 10^k = 2^k * 5^k: one power of five and what is left as a power of two.
    int twos = binaryExponent + decimalShift;
    WideNumber n(m);
    if (decimalShift >= 0) n.MultiplyByPowerOfFive(decimalShift);
    // Shift left before dividing so that only the last step of all drops a remainder.
    if (twos > 0) {
        n.ShiftLeft(twos);
        twos = 0;
    }
    if (decimalShift < 0) n.DivideByPowerOfFive(-decimalShift);
    if (twos < 0) n.ShiftRight(-twos);
    return n.Low64();
}

SixDigits RoundToSixDigits(std::uint32_t m, int binaryExponent) {
    // floor(log10(v)) is this estimate or one more, since 2^e2 <= v < 2^(e2 + 1).
    const int e2 = binaryExponent + std::bit_width(m) - 1;
    int exponent = (e2 * 78913) >> 18;  // floor(e2 * log10(2)) for |e2| < 1000
    std::uint64_t first18 = ScaledFloor(m, binaryExponent, 17 - exponent);
    if (first18 >= kPow10_18) {
        first18 /= 10;
        ++exponent;
    }
    std::uint32_t digits = static_cast<std::uint32_t>(first18 / kPow10_12);
    if (first18 % kPow10_12 >= kRoundUpFrom && ++digits == 1'000'000) {
        digits = 100'000;
        ++exponent;
    }
    return {digits, exponent};
}

class TextBuilder {
public:
    void Append(char16_t c) { m_buffer[m_size++] = c; }
    void Append(std::u16string_view s) {
        for (char16_t c : s) Append(c);
    }
    void AppendDigits(std::uint32_t value, int count) {
        for (int i = count - 1; i >= 0; --i) {
            m_buffer[m_size + i] = static_cast<char16_t>(u'0' + value % 10);
            value /= 10;
        }
        m_size += count;
    }
    // Drops the fraction's trailing zeros, then a "." left without digits.
    void TrimFraction() {
        while (m_buffer[m_size - 1] == u'0') --m_size;
        if (m_buffer[m_size - 1] == u'.') --m_size;
    }
    std::u16string Text() const { return std::u16string(m_buffer.data(), m_size); }

private:
    std::array<char16_t, 24> m_buffer{};
    std::size_t m_size = 0;
};

std::u16string FormatFinite(bool negative, std::uint32_t m, int binaryExponent) {
    const auto [digits, exponent] = RoundToSixDigits(m, binaryExponent);
    TextBuilder text;
    if (negative) text.Append(u'-');
    if (exponent < -4 || exponent >= 6) {
        text.AppendDigits(digits / 100'000, 1);
        text.Append(u'.');
        text.AppendDigits(digits % 100'000, 5);
        text.TrimFraction();
        text.Append(exponent < 0 ? u"e-" : u"e+");
        text.AppendDigits(static_cast<std::uint32_t>(std::abs(exponent)), 3);
    } else if (exponent >= 0) {
        const int integerDigits = exponent + 1;
        std::uint32_t scale = 1;
        for (int i = integerDigits; i < 6; ++i) scale *= 10;
        text.AppendDigits(digits / scale, integerDigits);
        text.Append(u'.');
        text.AppendDigits(digits % scale, 6 - integerDigits);
        text.TrimFraction();
    } else {
        text.Append(u"0.");
        for (int i = -1; i > exponent; --i) text.Append(u'0');
        text.AppendDigits(digits, 6);
        text.TrimFraction();
    }
    return text.Text();
}

// ---- Reading ----------------------------------------------------------------------------

bool IsSpaceOrTab(char16_t c) { return c == u' ' || c == u'\t'; }

bool IsWhiteSpace(char16_t c) {
    return IsSpaceOrTab(c) || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool IsExponentLetter(char16_t c) { return c == u'e' || c == u'E' || c == u'd' || c == u'D'; }

// Round to nearest single, ties to even; from halfway between the largest finite single and
// 2^128 on, the result is infinite.
float ToSingle(double value) {
    constexpr double kOverflowFrom = 0x1.ffffffp127;  // 2^128 - 2^103
    if (std::fabs(value) >= kOverflowFrom) {
        return std::signbit(value) ? -std::numeric_limits<float>::infinity()
                                   : std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

// The longest prefix of text[pos..] that is a decimal number: where it lies, and its value as
// its first significant digits times a power of ten.
struct ScannedNumber {
    bool found = false;
    bool negative = false;
    std::size_t begin = 0;
    std::size_t end = 0;
    std::uint64_t significand = 0;  // at most 18 digits
    int significandDigits = 0;
    bool significandExact = true;  // no non-zero digit was left out of the significand
    long long scale = 0;           // saturated far beyond any double exponent
};

ScannedNumber ScanNumber(std::u16string_view text, std::size_t pos) {
    ScannedNumber number;
    number.begin = pos;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        number.negative = text[pos] == u'-';
        ++pos;
    }
    std::uint64_t significand = 0;
    int significandDigits = 0;
    bool exact = true;
    long long scale = 0;
    bool anyDigit = false;
    bool inFraction = false;
    for (; pos < text.size(); ++pos) {
        const char16_t c = text[pos];
        if (c == u'.' && !inFraction) {
            inFraction = true;
            continue;
        }
        if (!IsDigit(c)) break;
        anyDigit = true;
        const unsigned digit = c - u'0';
        if (significand == 0 && digit == 0) {
            scale -= inFraction;  // a leading zero only moves the point
        } else if (significandDigits < 18) {
            significand = significand * 10 + digit;
            ++significandDigits;
            scale -= inFraction;
        } else {
            exact = exact && digit == 0;
            scale += !inFraction;
        }
    }
    if (!anyDigit) return ScannedNumber{};

    long long exponent = 0;
    std::size_t digitsFrom = pos + 1;
    if (digitsFrom < text.size() && (text[digitsFrom] == u'+' || text[digitsFrom] == u'-')) {
        ++digitsFrom;
    }
    if (pos < text.size() && IsExponentLetter(text[pos]) && digitsFrom < text.size() &&
        IsDigit(text[digitsFrom])) {
        const bool negativeExponent = text[pos + 1] == u'-';
        for (pos = digitsFrom; pos < text.size() && IsDigit(text[pos]); ++pos) {
            exponent = std::min<long long>(exponent * 10 + (text[pos] - u'0'), 1'000'000'000);
        }
        if (negativeExponent) exponent = -exponent;
    }
    number.found = true;
    number.end = pos;
    number.significand = significand;
    number.significandDigits = significandDigits;
    number.significandExact = exact;
    number.scale = scale + exponent;
    return number;
}

constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr long long kLargestExactPower = 22;

// With both operands exact doubles, one IEEE operation gives the correctly rounded double.
std::optional<double> ExactDouble(const ScannedNumber& number) {
    if (!number.significandExact || number.significand > (std::uint64_t{1} << 53) ||
        number.scale < -kLargestExactPower || number.scale > kLargestExactPower) {
        return std::nullopt;
    }
    const auto significand = static_cast<double>(number.significand);
    return number.scale < 0 ? significand / kExactPowersOfTen[-number.scale]
                            : significand * kExactPowersOfTen[number.scale];
}

// A few roundings give a double within a few units in its last place of the value. Unless it
// lies near a point where rounding to single changes direction (halfway between two singles),
// the correctly rounded double rounds to the same single, and the exact double is not needed.
std::optional<float> SingleFromNearbyDouble(const ScannedNumber& number) {
    constexpr long long kScaleReach = 3 * kLargestExactPower;
    if (number.scale < -kScaleReach || number.scale > kScaleReach) return std::nullopt;
    double value = static_cast<double>(number.significand);
    long long scale = number.scale;
    for (; scale > kLargestExactPower; scale -= kLargestExactPower) value *= 1e22;
    for (; scale < -kLargestExactPower; scale += kLargestExactPower) value /= 1e22;
    value = scale < 0 ? value / kExactPowersOfTen[-scale] : value * kExactPowersOfTen[scale];
    // Below this, singles are subnormal and their halfway points lie elsewhere.
    if (value < 0x1p-125) return std::nullopt;
    // A single's halfway points are the doubles whose low 29 fraction bits are 1 followed by
    // 28 zeros; stay well clear of them (the error above is below 4 units).
    constexpr std::uint64_t kHalfway = std::uint64_t{1} << 28;
    const std::uint64_t low = std::bit_cast<std::uint64_t>(value) & (2 * kHalfway - 1);
    if ((low > kHalfway ? low - kHalfway : kHalfway - low) <= 64) return std::nullopt;
    return ToSingle(number.negative ? -value : value);
}

// The correctly rounded double by the standard reader, given the number in its syntax.
double DoubleFromStandardReader(std::u16string_view text, const ScannedNumber& number) {
    std::array<char, kMaxFloatTextLength + 1> chars;
    std::size_t size = 0;
    for (std::size_t pos = number.begin; pos < number.end; ++pos) {
        const char16_t c = text[pos];
        if (c == u'+' || c == u'-') {
            if (pos != number.begin) chars[size++] = static_cast<char>(c);  // exponent sign
        } else {
            chars[size++] = IsExponentLetter(c) ? 'e' : static_cast<char>(c);
        }
    }
    double magnitude = 0.0;
    const char* end = chars.data() + size;
    const auto [ptr, error] = std::from_chars(chars.data(), end, magnitude, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // The exponent of the first significant digit tells overflow from underflow.
        const long long leadingExponent = number.scale + number.significandDigits - 1;
        magnitude = leadingExponent >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc{} || ptr != end) {
        magnitude = 0.0;  // cannot happen: the scanner passes on only what the reader takes
    }
    return magnitude;
}

// The number rounded to the nearest double, then to the nearest single; nothing when that
// double is zero. Magnitudes from 2^1024 on are infinite; magnitudes below the smallest normal
// double read as zero.
std::optional<float> NonZeroSingle(std::u16string_view text, const ScannedNumber& number) {
    if (number.significand == 0) return std::nullopt;
    if (FLT_EVAL_METHOD == 0) {
        if (const auto exact = ExactDouble(number)) {
            return ToSingle(number.negative ? -*exact : *exact);
        }
        if (const auto single = SingleFromNearbyDouble(number)) return single;
    }
    const double magnitude = DoubleFromStandardReader(text, number);
    if (magnitude < std::numeric_limits<double>::min()) return std::nullopt;
    return ToSingle(number.negative ? -magnitude : magnitude);
}

}  // namespace

std::optional<std::uint32_t> HexTextToBits(std::u16string_view text) {
    std::uint32_t bits = 0;
    for (char16_t c : text) {
        const auto digit = HexDigitValue(c);
        if (!digit) return std::nullopt;
        bits = (bits << 4) | *digit;
    }
    return bits;
}

std::u16string BitsToHexText(std::uint32_t bits) {
    std::u16string text;
    for (int shift = 28; shift >= 0; shift -= 4) {
        const std::uint32_t digit = (bits >> shift) & 0xF;
        if (digit != 0 || !text.empty()) text.push_back(kUpperHexDigits[digit]);
    }
    return text;
}

std::u16string FormatFloatText(float value) {
    return FormatFloatBits(std::bit_cast<std::uint32_t>(value));
}

std::u16string FormatFloatBits(std::uint32_t bits) {
    const bool negative = (bits >> 31) != 0;
    const std::uint32_t biasedExponent = (bits >> 23) & 0xFF;
    const std::uint32_t fraction = bits & 0x7FFFFF;
    constexpr std::uint32_t kQuietBit = 0x400000;

    if (biasedExponent == 0xFF) {
        if (fraction == 0) return negative ? u"-1.#INF" : u"1.#INF";
        // Widening to double sets the quiet bit; the negative NaN left with only that bit is
        // the "indefinite" value.
        if (negative && (fraction | kQuietBit) == kQuietBit) return u"-1.#IND";
        return negative ? u"-1.#QNAN" : u"1.#QNAN";
    }
    if (biasedExponent == 0 && fraction == 0) return u"0";
    if (biasedExponent == 0) return FormatFinite(negative, fraction, -149);
    return FormatFinite(negative, fraction | 0x800000, static_cast<int>(biasedExponent) - 150);
}

std::optional<float> ParseFloatText(std::u16string_view text) {
    text = text.substr(0, std::min(text.size(), kMaxFloatTextLength));

    std::size_t pos = 0;
    while (pos < text.size() && IsSpaceOrTab(text[pos])) ++pos;
    const bool startsWithZero = pos < text.size() && text[pos] == u'0';
    while (pos < text.size() && IsWhiteSpace(text[pos])) ++pos;

    const ScannedNumber number = ScanNumber(text, pos);
    const auto single = number.found ? NonZeroSingle(text, number) : std::nullopt;
    pos = number.found ? number.end : pos;
    while (pos < text.size() && IsSpaceOrTab(text[pos])) ++pos;

    // A zero is a number only when written with a leading "0"; it then has no sign.
    const bool accepted = (single || startsWithZero) && pos == text.size();
    return accepted ? std::optional<float>(single.value_or(0.0f)) : std::nullopt;
}

}  // namespace flonix
