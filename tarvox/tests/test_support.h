// Helpers shared by the core tests: ASCII to UTF-16 text, hex text of bytes, seeded random
// frames and plain bitwise forms of the four codes to compare the program's own forms with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tarvox::test {

using Bytes = std::vector<std::uint8_t>;

inline std::u16string Utf16(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

// Lower-case hex digits, two per byte, no spaces: a normalised, acceptable text.
inline std::u16string HexText(const Bytes& bytes) {
    std::u16string text;
    for (const std::uint8_t byte : bytes) {
        text.push_back(u"0123456789abcdef"[byte / 16]);
        text.push_back(u"0123456789abcdef"[byte % 16]);
    }
    return text;
}

// std::mt19937 is specified to the bit, so the frames are the same on every platform.
inline Bytes RandomBytes(std::mt19937& generator, std::size_t count) {
    Bytes bytes(count);
    for (auto& byte : bytes) {
        byte = static_cast<std::uint8_t>(generator() & 0xFFu);
    }
    return bytes;
}

inline std::int16_t Length(std::u16string_view text) {
    return static_cast<std::int16_t>(text.size());
}

// CRC-16/MODBUS: reflected 0x8005, init 0xFFFF, no final XOR.
inline std::int32_t ReferenceModbusCrc16(const Bytes& bytes) {
    std::uint16_t crc = 0xFFFF;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1u) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001u)
                             : static_cast<std::uint16_t>(crc >> 1);
        }
    }
    return crc;
}

// Two's complement of the byte sum.
inline std::int32_t ReferenceLrc(const Bytes& bytes) {
    unsigned sum = 0;
    for (const std::uint8_t byte : bytes) {
        sum += byte;
    }
    return static_cast<std::int32_t>((0x100u - (sum & 0xFFu)) & 0xFFu);
}

// CRC-8: polynomial 0x07 most significant bit first, init 0, final XOR 0xFF.
inline std::int32_t ReferenceCdtCrc8(const Bytes& bytes) {
    std::uint8_t crc = 0;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x80u) ? static_cast<std::uint8_t>((crc << 1) ^ 0x07u)
                                : static_cast<std::uint8_t>(crc << 1);
        }
    }
    return crc ^ 0xFF;
}

// CRC-16/DNP: reflected 0x3D65, init 0, final XOR 0xFFFF.
inline std::int32_t ReferenceDnp3Crc16(const Bytes& bytes) {
    std::uint16_t crc = 0;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1u) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA6BCu)
                             : static_cast<std::uint16_t>(crc >> 1);
        }
    }
    return crc ^ 0xFFFF;
}

}  // namespace tarvox::test
