#include "conversion.h"

#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

#include "widenumber.h"

namespace flonix {
namespace {

constexpr char16_t kUpperHexDigits[] = u"0123456789ABCDEF";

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

// The longest prefix of text[pos..] that is a decimal number, copied in the form the standard
// reader takes (no "+", exponent letter "e"). Short enough to live on the stack: the text read
// is at most 31 units.
struct ScannedNumber {
    bool found = false;
    bool negative = false;
    std::size_t end = 0;
    std::array<char, kMaxFloatTextLength + 1> chars;
    std::size_t size = 0;
    // The first significant digits as an integer and the power of ten that scales it; the
    // value is exactly significand * 10^scale when significandExact.
    std::uint64_t significand = 0;
    int significandDigits = 0;
    bool significandExact = true;
    long long scale = 0;
};

// Counters stay in locals: stores through char may alias any member of a struct.
ScannedNumber ScanNumber(std::u16string_view text, std::size_t pos) {
    ScannedNumber number;
    char* out = number.chars.data();
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }
    std::uint64_t significand = 0;
    int significandDigits = 0;
    bool exact = true;
    long long scale = 0;
    int mantissaDigits = 0;
    bool inFraction = false;
    for (; pos < text.size(); ++pos) {
        const char16_t c = text[pos];
        if (c == u'.' && !inFraction) {
            inFraction = true;
            *out++ = '.';
            continue;
        }
        if (!IsDigit(c)) break;
        *out++ = static_cast<char>(c);
        ++mantissaDigits;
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
    if (mantissaDigits == 0) return number;

    long long exponent = 0;
    std::size_t digitsFrom = pos + 1;
    if (digitsFrom < text.size() && (text[digitsFrom] == u'+' || text[digitsFrom] == u'-')) {
        ++digitsFrom;
    }
    if (pos < text.size() && IsExponentLetter(text[pos]) && digitsFrom < text.size() &&
        IsDigit(text[digitsFrom])) {
        const bool negativeExponent = text[pos + 1] == u'-';
        *out++ = 'e';
        if (negativeExponent) *out++ = '-';
        for (pos = digitsFrom; pos < text.size() && IsDigit(text[pos]); ++pos) {
            *out++ = static_cast<char>(text[pos]);
            exponent = std::min<long long>(exponent * 10 + (text[pos] - u'0'), 1'000'000'000);
        }
        if (negativeExponent) exponent = -exponent;
    }
    number.found = true;
    number.negative = negative;
    number.end = pos;
    number.size = static_cast<std::size_t>(out - number.chars.data());
    number.significand = significand;
    number.significandDigits = significandDigits;
    number.significandExact = exact;
    number.scale = scale + exponent;
    return number;
}

// Exact when both operands are exact doubles: one IEEE operation rounds correctly.
std::optional<double> FastExactValue(const ScannedNumber& number) {
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (FLT_EVAL_METHOD != 0 || !number.significandExact) return std::nullopt;
    if (number.significand > (std::uint64_t{1} << 53) || number.scale < -22 || number.scale > 22) {
        return std::nullopt;
    }
    const auto significand = static_cast<double>(number.significand);
    return number.scale < 0 ? significand / kPowersOfTen[-number.scale]
                            : significand * kPowersOfTen[number.scale];
}

// The number's value rounded to the nearest double; magnitudes from 2^1024 on are infinite and
// magnitudes below the smallest normal double read as +0.
double NumberValue(const ScannedNumber& number) {
    double magnitude = 0.0;
    if (const auto exact = FastExactValue(number)) {
        magnitude = *exact;
    } else {
        const char* end = number.chars.data() + number.size;
        const auto [ptr, error] =
            std::from_chars(number.chars.data(), end, magnitude, std::chars_format::general);
        if (error == std::errc::result_out_of_range) {
            // Out of range: the exponent of the first significant digit tells which way.
            const long long leadingExponent = number.scale + number.significandDigits - 1;
            magnitude = leadingExponent >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
        } else if (error != std::errc{} || ptr != end) {
            magnitude = 0.0;  // cannot happen: the scanner passes on only what the reader takes
        }
    }
    if (magnitude < std::numeric_limits<double>::min()) return 0.0;
    return number.negative ? -magnitude : magnitude;
}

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
    const auto bits = std::bit_cast<std::uint32_t>(value);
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
    const double value = number.found ? NumberValue(number) : 0.0;
    pos = number.found ? number.end : pos;
    while (pos < text.size() && IsSpaceOrTab(text[pos])) ++pos;

    const bool accepted = (value != 0.0 || startsWithZero) && pos == text.size();
    // One return keeps the result in registers.
    return accepted ? std::optional<float>(ToSingle(value)) : std::nullopt;
}

}  // namespace flonix
