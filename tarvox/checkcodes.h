// The four check codes over a validated, normalised frame text. Each computes one code over
// all the bytes of the text and keeps no state between calls.
// Preconditions for every function: ValidateHexInput(normalized) and length == normalized.size().
#pragma once

#include <cstdint>
#include <string_view>

namespace tarvox {

// CRC-16/MODBUS: reflected polynomial 0xA001, initial 0xFFFF, no final XOR. 0..65535.
std::int32_t ModbusCrc16(std::u16string_view normalized, std::int16_t length);
// Two's complement of the 8-bit byte sum (ModBus ASCII framing). 0..255.
std::int32_t ModbusLrc(std::u16string_view normalized, std::int16_t length);
// CRC-8, polynomial 0x07, initial 0, final XOR 0xFF (CDT cyclic telecontrol). 0..255.
std::int32_t CdtCrc8(std::u16string_view normalized, std::int16_t length);
// CRC-16/DNP: reflected polynomial 0xA6BC, initial 0, final XOR 0xFFFF. 0..65535.
std::int32_t Dnp3Crc16(std::u16string_view normalized, std::int16_t length);

}  // namespace tarvox
