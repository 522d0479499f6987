// A small fixed-width unsigned integer for exact decimal scaling of single-precision values:
// m * 5^k with m < 2^24 and k <= 62 needs at most 168 bits.
#pragma once

#include <array>
#include <cstdint>

namespace flonix {

// Seven 32-bit limbs, least significant first, hold 224 bits; a carry or shift past the top limb
// is discarded.
class WideNumber {
public:
    explicit WideNumber(std::uint32_t value) { m_limbs[0] = value; }

    // Multiplies in steps of 5^13, the largest power of five below 2^32, then by the rest;
    // exponent 30 gives two steps of 5^13 and then 5^4 = 625. An exponent of 0 ends with a
    // multiply by 1.
    void MultiplyByPowerOfFive(int exponent) {
        for (; exponent >= kLargestFivePowerExponent; exponent -= kLargestFivePowerExponent) {
            Multiply(kLargestFivePower);
        }
        Multiply(PowerOfFive(exponent));
    }

    // Floor division.
    void DivideByPowerOfFive(int exponent) {
        for (; exponent >= kLargestFivePowerExponent; exponent -= kLargestFivePowerExponent) {
            Divide(kLargestFivePower);
        }
        Divide(PowerOfFive(exponent));
    }

    // Each limb takes the top half of a 64-bit window over its two source limbs, shifted by
    // bitShift. Working from the top down reads every source limb before it is overwritten. For 40
    // bits, limbShift is 1 and bitShift is 8.
    void ShiftLeft(int bits) {
        const int limbShift = bits / 32;
        const int bitShift = bits % 32;
        for (int i = kLimbs - 1; i >= 0; --i) {
            std::uint64_t wide = Limb(i - limbShift);
            wide = (wide << 32 | Limb(i - limbShift - 1)) << bitShift;
            m_limbs[i] = static_cast<std::uint32_t>(wide >> 32);
        }
    }

    // Floor division by 2^bits.
    void ShiftRight(int bits) {
        const int limbShift = bits / 32;
        const int bitShift = bits % 32;
        for (int i = 0; i < kLimbs; ++i) {
            const std::uint64_t wide =
                static_cast<std::uint64_t>(Limb(i + limbShift + 1)) << 32 | Limb(i + limbShift);
            m_limbs[i] = static_cast<std::uint32_t>(wide >> bitShift);
        }
    }

    // Only the two lowest limbs are read; higher limbs are ignored.
    std::uint64_t Low64() const { return static_cast<std::uint64_t>(m_limbs[1]) << 32 | m_limbs[0]; }

private:
    static constexpr int kLimbs = 7;
    static constexpr int kLargestFivePowerExponent = 13;
    static constexpr std::uint32_t kLargestFivePower = 1'220'703'125;  // 5^13 < 2^32

    // Called only with exponents below 13, so the power fits in 32 bits.
    static std::uint32_t PowerOfFive(int exponent) {
        std::uint32_t power = 1;
        for (int i = 0; i < exponent; ++i) power *= 5;
        return power;
    }

    // Limbs outside the number read as zero, which makes the shifts simple.
    std::uint32_t Limb(int index) const {
        return index >= 0 && index < kLimbs ? m_limbs[index] : 0;
    }

    // limb * factor + carry stays below 2^64, since (2^32 - 1)^2 + (2^32 - 1) < 2^64.
    void Multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (auto& limb : m_limbs) {
            const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
    }

    // Long division from the top limb down. The remainder stays below the divisor, so remainder <<
    // 32 | limb fits in 64 bits.
    void Divide(std::uint32_t divisor) {
        std::uint64_t remainder = 0;
        for (int i = kLimbs - 1; i >= 0; --i) {
            const std::uint64_t current = remainder << 32 | m_limbs[i];
            m_limbs[i] = static_cast<std::uint32_t>(current / divisor);
            remainder = current % divisor;
        }
    }

    // Zero-initialised, so the constructor has to set only the lowest limb.
    std::array<std::uint32_t, kLimbs> m_limbs{};
};

}  // namespace flonix
