// A single-precision value held by its 32-bit pattern. Copying a float can change its bits
// where floats pass through x87 registers (32-bit x86, -mfpmath=387): loading a signalling NaN
// quiets it. Holding the pattern keeps every one of the 2^32 patterns as it is.
#pragma once

#include <bit>
#include <cstdint>

namespace flonix {

class SingleValue {
public:
    constexpr SingleValue() = default;
    // Explicit both ways, so that no float copy happens unnoticed; a float that comes from a
    // number text is never a NaN.
    constexpr explicit SingleValue(float value) : m_bits(std::bit_cast<std::uint32_t>(value)) {}

    static constexpr SingleValue FromBits(std::uint32_t bits) {
        SingleValue value;
        value.m_bits = bits;
        return value;
    }

    constexpr std::uint32_t bits() const { return m_bits; }

    // For float arithmetic only: on x87 the float may arrive with a signalling NaN quieted.
    constexpr explicit operator float() const { return std::bit_cast<float>(m_bits); }

    // As floats compare: -0 equals 0, a NaN equals nothing.
    friend constexpr bool operator==(SingleValue value, float other) {
        return static_cast<float>(value) == other;
    }

private:
    std::uint32_t m_bits = 0;
};

// Exactly one pattern, so that the value can be copied and bit-cast as a std::uint32_t.
static_assert(sizeof(SingleValue) == sizeof(std::uint32_t));

}  // namespace flonix
