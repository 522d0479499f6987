#include "checkcodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "test_support.h"

namespace tarvox {
namespace {

using test::Bytes;
using test::HexText;
using test::Length;
using test::Utf16;

using Algorithm = std::int32_t (*)(std::u16string_view, std::int16_t);

std::int32_t CodeOf(Algorithm algorithm, std::u16string_view normalized) {
    return algorithm(normalized, Length(normalized));
}

template <typename Row>
std::string RowName(const testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

// --- All four codes for each frame -------------------------------------------------------

struct FrameRow {
    const char* name;
    const char* hex;  // as typed, with spaces; normalised before use
    std::int32_t modbusCrc;
    std::int32_t lrc;
    std::int32_t cdt;
    std::int32_t dnp3;
};

class AllFourCodesTest : public testing::TestWithParam<FrameRow> {};

TEST_P(AllFourCodesTest, MatchesTable) {
    const FrameRow& row = GetParam();
    std::string hex = row.hex;
    std::erase(hex, ' ');
    const std::u16string text = Utf16(hex);
    EXPECT_EQ(CodeOf(ModbusCrc16, text), row.modbusCrc);
    EXPECT_EQ(CodeOf(ModbusLrc, text), row.lrc);
    EXPECT_EQ(CodeOf(CdtCrc8, text), row.cdt);
    EXPECT_EQ(CodeOf(Dnp3Crc16, text), row.dnp3);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AllFourCodesTest,
    testing::Values(
        FrameRow{"Ascii123456789", "31 32 33 34 35 36 37 38 39", 0x4B37, 0x23, 0x0B, 0xEA82},
        FrameRow{"ReadOneHoldingRegister", "01 03 00 00 00 01", 0x0A84, 0xFB, 0x77, 0x194C},
        FrameRow{"ZeroByte", "00", 0x40BF, 0x00, 0xFF, 0xFFFF},
        FrameRow{"ByteFf", "ff", 0x00FF, 0x01, 0x0C, 0xEDCA},
        FrameRow{"ByteOne", "01", 0x807E, 0xFF, 0xF8, 0xC9A1},
        FrameRow{"TwoBytesFf", "ff ff", 0x0000, 0x02, 0xDB, 0x993A},
        FrameRow{"OneToFive", "01 02 03 04 05", 0xBB2A, 0xF1, 0x43, 0xE674},
        FrameRow{"OneTwo", "01 02", 0xE181, 0xFD, 0xE4, 0x380D},
        FrameRow{"TwoOne", "02 01", 0x10C1, 0xFD, 0xD2, 0xD244}),
    RowName<FrameRow>);

// --- Published values, one code each -----------------------------------------------------

struct VectorRow {
    const char* name;
    Algorithm algorithm;
    const char* hex;
    std::int32_t expected;
};

class PublishedVectorTest : public testing::TestWithParam<VectorRow> {};

TEST_P(PublishedVectorTest, Matches) {
    EXPECT_EQ(CodeOf(GetParam().algorithm, Utf16(GetParam().hex)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PublishedVectorTest,
    testing::Values(
        VectorRow{"ModbusCheckValue", ModbusCrc16, "313233343536373839", 0x4B37},
        VectorRow{"DnpCheckValue", Dnp3Crc16, "313233343536373839", 0xEA82},
        // CRC-8/0x07 without final XOR is 0xF4; the CDT code is its complement.
        VectorRow{"Crc8CheckValueComplemented", CdtCrc8, "313233343536373839", 0xF4 ^ 0xFF},
        // Sent low byte first: E4 09 and C4 0B.
        VectorRow{"ModbusReadTwoAt10", ModbusCrc16, "0103000a0002", 0x09E4},
        VectorRow{"ModbusReadTwoAt0", ModbusCrc16, "010300000002", 0x0BC4},
        // Sent low byte first: E9 21.
        VectorRow{"Dnp3LinkHeader", Dnp3Crc16, "056405c001000004", 0x21E9},
        VectorRow{"LrcOfRequestToDevice1", ModbusLrc, "010321020002", 0xD7},
        VectorRow{"LrcOfRequestToDevice10", ModbusLrc, "0a0303e90002", 0x05},
        VectorRow{"LrcOfSum256", ModbusLrc, "8080", 0x00},
        VectorRow{"LrcOfSum512", ModbusLrc, "ffff02", 0x00}),
    RowName<VectorRow>);

// --- The tables each call builds, seen through single bytes -----------------------------

// A single byte b leaves T[b] (CDT) or D[b] (DNP3) in the register before the final XOR.
struct TableRow {
    const char* name;
    Algorithm algorithm;
    const char* hex;
    std::int32_t entry;
    std::int32_t finalXor;
};

class TableEntryTest : public testing::TestWithParam<TableRow> {};

TEST_P(TableEntryTest, SingleByteShowsEntry) {
    EXPECT_EQ(CodeOf(GetParam().algorithm, Utf16(GetParam().hex)) ^ GetParam().finalXor,
              GetParam().entry);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TableEntryTest,
    testing::Values(TableRow{"Cdt00", CdtCrc8, "00", 0x00, 0xFF},
                    TableRow{"Cdt01", CdtCrc8, "01", 0x07, 0xFF},
                    TableRow{"Cdt02", CdtCrc8, "02", 0x0E, 0xFF},
                    TableRow{"Cdt03", CdtCrc8, "03", 0x09, 0xFF},
                    TableRow{"Cdt04", CdtCrc8, "04", 0x1C, 0xFF},
                    TableRow{"Cdt05", CdtCrc8, "05", 0x1B, 0xFF},
                    TableRow{"Cdt06", CdtCrc8, "06", 0x12, 0xFF},
                    TableRow{"Cdt07", CdtCrc8, "07", 0x15, 0xFF},
                    TableRow{"CdtFf", CdtCrc8, "ff", 0xF3, 0xFF},
                    TableRow{"Dnp3_00", Dnp3Crc16, "00", 0x0000, 0xFFFF},
                    TableRow{"Dnp3_01", Dnp3Crc16, "01", 0x365E, 0xFFFF},
                    TableRow{"Dnp3_02", Dnp3Crc16, "02", 0x6CBC, 0xFFFF},
                    TableRow{"Dnp3_03", Dnp3Crc16, "03", 0x5AE2, 0xFFFF},
                    TableRow{"Dnp3Ff", Dnp3Crc16, "ff", 0x1235, 0xFFFF}),
    RowName<TableRow>);

// --- Properties --------------------------------------------------------------------------

TEST(CheckCodeProperties, CdtEqualsBitwiseCrc8ForEverySingleByte) {
    for (int value = 0; value < 256; ++value) {
        const Bytes frame{static_cast<std::uint8_t>(value)};
        SCOPED_TRACE(testing::Message() << "byte " << value);
        EXPECT_EQ(CodeOf(CdtCrc8, HexText(frame)), test::ReferenceCdtCrc8(frame));
    }
}

TEST(CheckCodeProperties, EveryCodeEqualsItsBitwiseFormForRandomFrames) {
    std::mt19937 generator(2024);
    for (std::size_t size = 1; size <= 200; ++size) {
        const Bytes frame = test::RandomBytes(generator, size);
        const std::u16string text = HexText(frame);
        SCOPED_TRACE(testing::Message() << "frame of " << size << " bytes");
        EXPECT_EQ(CodeOf(ModbusCrc16, text), test::ReferenceModbusCrc16(frame));
        EXPECT_EQ(CodeOf(ModbusLrc, text), test::ReferenceLrc(frame));
        EXPECT_EQ(CodeOf(CdtCrc8, text), test::ReferenceCdtCrc8(frame));
        EXPECT_EQ(CodeOf(Dnp3Crc16, text), test::ReferenceDnp3Crc16(frame));
    }
}

TEST(CheckCodeProperties, LongestFrameStaysInRange) {
    std::mt19937 generator(16383);
    const Bytes frame = test::RandomBytes(generator, 16383);
    const std::u16string text = HexText(frame);
    ASSERT_EQ(text.size(), 32766u);
    EXPECT_EQ(CodeOf(ModbusCrc16, text), test::ReferenceModbusCrc16(frame));
    EXPECT_EQ(CodeOf(ModbusLrc, text), test::ReferenceLrc(frame));
    EXPECT_EQ(CodeOf(CdtCrc8, text), test::ReferenceCdtCrc8(frame));
    EXPECT_EQ(CodeOf(Dnp3Crc16, text), test::ReferenceDnp3Crc16(frame));
}

TEST(CheckCodeProperties, LongestFrameOfFfBytes) {
    const std::u16string text(32766, u'f');
    const Bytes frame(16383, 0xFF);
    EXPECT_EQ(CodeOf(ModbusCrc16, text), test::ReferenceModbusCrc16(frame));
    // 16383 * 255 = 4177665 = 0x3FBF01: the low byte of the sum is 01.
    EXPECT_EQ(CodeOf(ModbusLrc, text), 0xFF);
    EXPECT_EQ(CodeOf(CdtCrc8, text), test::ReferenceCdtCrc8(frame));
    EXPECT_EQ(CodeOf(Dnp3Crc16, text), test::ReferenceDnp3Crc16(frame));
}

TEST(CheckCodeProperties, LrcDoesNotDependOnByteOrder) {
    std::mt19937 generator(7);
    for (std::size_t size = 2; size <= 64; ++size) {
        Bytes frame = test::RandomBytes(generator, size);
        const std::int32_t lrc = CodeOf(ModbusLrc, HexText(frame));
        SCOPED_TRACE(testing::Message() << "frame of " << size << " bytes");
        std::reverse(frame.begin(), frame.end());
        EXPECT_EQ(CodeOf(ModbusLrc, HexText(frame)), lrc);
        std::rotate(frame.begin(), frame.begin() + 1, frame.end());
        EXPECT_EQ(CodeOf(ModbusLrc, HexText(frame)), lrc);
    }
}

TEST(CheckCodeProperties, LrcAddedToByteSumGivesMultipleOf256) {
    std::mt19937 generator(11);
    for (std::size_t size = 1; size <= 64; ++size) {
        const Bytes frame = test::RandomBytes(generator, size);
        unsigned sum = 0;
        for (const std::uint8_t byte : frame) {
            sum += byte;
        }
        const std::int32_t lrc = CodeOf(ModbusLrc, HexText(frame));
        EXPECT_GE(lrc, 0);
        EXPECT_LE(lrc, 255);
        EXPECT_EQ((sum + static_cast<unsigned>(lrc)) % 256, 0u) << "frame of " << size << " bytes";
    }
}

// Swapping two different bytes a, b changes a CRC unless the generator divides the error
// (a XOR b)(x^8 + 1). A degree-16 generator never does; x^8 + x^2 + x + 1 does exactly when
// a XOR b is 0xFD, its cofactor of x + 1.
TEST(CheckCodeProperties, CrcsDependOnByteOrder) {
    for (const std::uint8_t first : {0x00, 0x5A, 0xFF}) {
        for (int difference = 1; difference < 256; ++difference) {
            const auto second = static_cast<std::uint8_t>(first ^ difference);
            const std::u16string forward = HexText({first, second});
            const std::u16string backward = HexText({second, first});
            SCOPED_TRACE(testing::Message() << "bytes " << int{first} << ", " << int{second});
            EXPECT_NE(CodeOf(ModbusCrc16, forward), CodeOf(ModbusCrc16, backward));
            EXPECT_NE(CodeOf(Dnp3Crc16, forward), CodeOf(Dnp3Crc16, backward));
            EXPECT_EQ(CodeOf(CdtCrc8, forward) == CodeOf(CdtCrc8, backward), difference == 0xFD);
            EXPECT_EQ(CodeOf(ModbusLrc, forward), CodeOf(ModbusLrc, backward));
        }
    }
}

TEST(CheckCodeProperties, ModbusFrameWithItsCrcLowByteFirstChecksToZero) {
    std::mt19937 generator(5);
    for (std::size_t size = 1; size <= 32; ++size) {
        Bytes frame = test::RandomBytes(generator, size);
        const std::int32_t crc = CodeOf(ModbusCrc16, HexText(frame));
        frame.push_back(static_cast<std::uint8_t>(crc % 256));
        frame.push_back(static_cast<std::uint8_t>(crc / 256));
        EXPECT_EQ(CodeOf(ModbusCrc16, HexText(frame)), 0) << "frame of " << size << " bytes";
    }
}

TEST(CheckCodeProperties, NoStateCarriesBetweenCalls) {
    const std::u16string first = u"010300000001";
    const std::u16string second = u"ffff";
    for (const Algorithm algorithm : {ModbusCrc16, ModbusLrc, CdtCrc8, Dnp3Crc16}) {
        const std::int32_t once = CodeOf(algorithm, first);
        CodeOf(algorithm, second);
        EXPECT_EQ(CodeOf(algorithm, first), once);
    }
}

}  // namespace
}  // namespace tarvox
