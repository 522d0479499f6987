#include "checkcodes.h"

#include <array>
#include <vector>

#include "hexinput.h"

namespace tarvox {

namespace {

using Table = std::array<std::int32_t, 256>;

// Registers are 32-bit signed but never negative, so halving is a logical shift right.
std::int32_t Half(std::int32_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) >> 1);
}

Table BuildCdtTable() {
    Table table{};
    for (std::int32_t j = 1; j < 256; ++j) {
        std::int32_t v = j;
        for (int bit = 0; bit < 8; ++bit) {
            v *= 2;
            if ((v & 0x100) != 0) {
                v = (v % 256) ^ 0x07;
            }
        }
        table[static_cast<std::size_t>(j)] = v;
    }
    return table;
}

Table BuildDnp3Table() {
    Table table{};
    for (std::int32_t j = 1; j < 256; ++j) {
        std::int32_t v = j;
        for (int bit = 0; bit < 8; ++bit) {
            v = (v % 2 != 0) ? Half(v) ^ 0xA6BC : Half(v);
        }
        table[static_cast<std::size_t>(j)] = v;
    }
    return table;
}

std::int32_t TableEntry(const Table& table, std::int32_t index) {
    return table[static_cast<std::size_t>(index)];
}

}  // namespace

std::int32_t ModbusCrc16(std::u16string_view normalized, std::int16_t length) {
    const std::vector<std::int16_t> bytes = DecodeHexBytes(normalized, length);
    std::int32_t crc = 0xFFFF;
    for (const std::int16_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc % 2 != 0) ? Half(crc) ^ 0xA001 : Half(crc);
        }
    }
    return crc;
}

std::int32_t ModbusLrc(std::u16string_view normalized, std::int16_t length) {
    const std::vector<std::int16_t> bytes = DecodeHexBytes(normalized, length);
    std::int16_t sum = 0;
    for (const std::int16_t byte : bytes) {
        sum = static_cast<std::int16_t>((sum + byte) & 0xFF);
    }
    for (int k = 0; k < 8; ++k) {
        const std::int16_t p = static_cast<std::int16_t>(1 << k);
        sum = static_cast<std::int16_t>((sum & p) != p ? sum | p : sum & (255 - p));
    }
    return (sum + 1) & 0xFF;
}

std::int32_t CdtCrc8(std::u16string_view normalized, std::int16_t length) {
    const Table table = BuildCdtTable();
    std::vector<std::int16_t> bytes = DecodeHexBytes(normalized, length);
    // The appended zero byte pushes the last data byte through the register.
    bytes.push_back(0);
    std::int32_t crc = 0;
    for (const std::int16_t byte : bytes) {
        const std::int32_t shifted = crc * 256 + byte;
        crc = (shifted % 256) ^ TableEntry(table, shifted / 256);
    }
    return crc ^ 0xFF;
}

std::int32_t Dnp3Crc16(std::u16string_view normalized, std::int16_t length) {
    const Table table = BuildDnp3Table();
    const std::vector<std::int16_t> bytes = DecodeHexBytes(normalized, length);
    std::int32_t crc = 0;
    for (const std::int16_t byte : bytes) {
        crc ^= byte;
        crc = (crc / 256) ^ TableEntry(table, crc % 256);
    }
    return crc ^ 0xFFFF;
}

}  // namespace tarvox
