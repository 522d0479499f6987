#include "exactvalue.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "hexdigits.h"

namespace flonix {

namespace {

constexpr std::uint32_t kExponentMask = 0xFF;
constexpr std::uint32_t kFractionMask = 0x7FFFFF;
constexpr std::uint32_t kQuietBit = 0x400000;
bool IsNegative(std::uint32_t bits) {
    return (bits >> 31) != 0;
}
std::uint32_t BiasedExponent(std::uint32_t bits) {
    return (bits >> 23) & kExponentMask;
}
std::uint32_t Fraction(std::uint32_t bits) {
    return bits & kFractionMask;
}

// A fixed-width unsigned number in 32-bit limbs, least significant first. Wide enough for the
// integer part of any single (below 2^128) and for its fraction (at most 149 bits) placed
// against the top of kFractionLimbs limbs with one limb above for the carry of a digit.
using Limbs = std::array<std::uint32_t, 6>;
constexpr int kFractionLimbs = 5;
constexpr int kFractionBits = 32 * kFractionLimbs;

// value << shift, for value < 2^32 and a result that fits.
Limbs Shifted(std::uint32_t value, int shift) {
    Limbs limbs{};
    const std::uint64_t wide = static_cast<std::uint64_t>(value) << (shift % 32);
    const auto index = static_cast<std::size_t>(shift / 32);
    limbs[index] = static_cast<std::uint32_t>(wide);
    if (index + 1 < limbs.size())
        limbs[index + 1] = static_cast<std::uint32_t>(wide >> 32);
    return limbs;
}

bool IsZero(const Limbs& limbs, int count) {
    return std::all_of(limbs.begin(), limbs.begin() + count,
                       [](std::uint32_t l) { return l == 0; });
}

// Divides by 10 in place and returns the remainder.
std::uint32_t DivideByTen(Limbs& limbs) {
    std::uint64_t remainder = 0;
    for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) {
        const std::uint64_t current = remainder << 32 | *limb;
        *limb = static_cast<std::uint32_t>(current / 10);
        remainder = current % 10;
    }
    return static_cast<std::uint32_t>(remainder);
}

// Multiplies the low `count` limbs by 10 and returns what carries out of them.
std::uint32_t MultiplyByTen(Limbs& limbs, int count) {
    std::uint64_t carry = 0;
    for (int i = 0; i < count; ++i) {
        const std::uint64_t product = std::uint64_t{limbs[i]} * 10 + carry;
        limbs[i] = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    return static_cast<std::uint32_t>(carry);
}

// The digits of m * 2^e, m > 0: the integer part by repeated division by 10, then the fraction
// by repeated multiplication by 10, which ends because each step halves its denominator.
void AppendExactDigits(std::u16string& text, std::uint32_t m, int e) {
    Limbs integer{};
    std::uint32_t fraction = 0;
    int fractionBits = 0;
    if (e >= 0) {
        integer = Shifted(m, e);
    } else {
        fractionBits = -e;
        const std::uint32_t fractionMask =
            fractionBits >= 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << fractionBits) - 1;
        integer[0] = fractionBits >= 32 ? 0 : m >> fractionBits;
        fraction = m & fractionMask;
    }

    const std::size_t integerStart = text.size();
    do {
        text.push_back(static_cast<char16_t>(u'0' + DivideByTen(integer)));
    } while (!IsZero(integer, static_cast<int>(integer.size())));
    std::reverse(text.begin() + static_cast<std::ptrdiff_t>(integerStart), text.end());

    if (fraction == 0)
        return;
    text.push_back(u'.');
    Limbs scaled = Shifted(fraction, kFractionBits - fractionBits);
    while (!IsZero(scaled, kFractionLimbs)) {
        text.push_back(static_cast<char16_t>(u'0' + MultiplyByTen(scaled, kFractionLimbs)));
    }
}

std::u16string_view ClassName(ValueClass valueClass) {
    switch (valueClass) {
        case ValueClass::Zero:
            return u"零";
        case ValueClass::Subnormal:
            return u"非规格化数";
        case ValueClass::Normal:
            return u"规格化数";
        case ValueClass::Infinity:
            return u"无穷大";
        case ValueClass::QuietNaN:
            return u"静默 NaN";
        case ValueClass::SignallingNaN:
            return u"信号 NaN";
    }
    return u"";
}

std::u16string ValueWords(std::uint32_t bits) {
    switch (ClassOf(bits)) {
        case ValueClass::Zero:
            return IsNegative(bits) ? u"负零" : u"正零";
        case ValueClass::Infinity:
            return IsNegative(bits) ? u"负无穷大" : u"正无穷大";
        case ValueClass::QuietNaN:
        case ValueClass::SignallingNaN:
            return u"非数（NaN）";
        case ValueClass::Subnormal:
        case ValueClass::Normal:
            break;
    }
    return ExactDecimalText(bits);
}

void AppendDecimal(std::u16string& text, std::uint32_t value) {
    const std::size_t start = text.size();
    do {
        text.push_back(static_cast<char16_t>(u'0' + value % 10));
        value /= 10;
    } while (value != 0);
    std::reverse(text.begin() + static_cast<std::ptrdiff_t>(start), text.end());
}

void AppendHex(std::u16string& text, std::uint32_t value, int digits) {
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        text.push_back(kUpperHexDigits[(value >> shift) & 0xF]);
    }
}

}  // namespace

std::u16string ExactDecimalText(std::uint32_t bits) {
    const std::uint32_t biasedExponent = BiasedExponent(bits);
    if (biasedExponent == kExponentMask)
        return u"";
    std::u16string text;
    if (IsNegative(bits))
        text.push_back(u'-');
    const std::uint32_t fraction = Fraction(bits);
    if (biasedExponent == 0 && fraction == 0) {
        text.push_back(u'0');
    } else if (biasedExponent == 0) {
        AppendExactDigits(text, fraction, -149);
    } else {
        AppendExactDigits(text, fraction | (kFractionMask + 1),
                          static_cast<int>(biasedExponent) - 150);
    }
    return text;
}

ValueClass ClassOf(std::uint32_t bits) {
    const std::uint32_t biasedExponent = BiasedExponent(bits);
    const std::uint32_t fraction = Fraction(bits);
    if (biasedExponent == 0)
        return fraction == 0 ? ValueClass::Zero : ValueClass::Subnormal;
    if (biasedExponent != kExponentMask)
        return ValueClass::Normal;
    if (fraction == 0)
        return ValueClass::Infinity;
    return (fraction & kQuietBit) != 0 ? ValueClass::QuietNaN : ValueClass::SignallingNaN;
}

std::u16string DescribeValue(std::uint32_t bits) {
    const std::u16string value = ValueWords(bits);
    std::u16string text = u"精确值：";
    if (value.size() <= kExactValueLineLength) {
        text += value;
    } else {
        for (std::size_t pos = 0; pos < value.size(); pos += kExactValueLineLength) {
            text += u'\n';
            text += std::u16string_view(value).substr(pos, kExactValueLineLength);
        }
    }

    text += u"\n符号位：";
    text += IsNegative(bits) ? u'1' : u'0';
    text += u"，阶码：";
    AppendDecimal(text, BiasedExponent(bits));
    text += u"（0x";
    AppendHex(text, BiasedExponent(bits), 2);
    text += u"），尾数：0x";
    AppendHex(text, Fraction(bits), 6);

    text += u"\n类别：";
    text += ClassName(ClassOf(bits));
    return text;
}

}  // namespace flonix
