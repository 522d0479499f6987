// The texts of a result's copy menu and tooltip: the code's bytes in the order they go on the
// wire, the frame's bytes with the code appended, and the ModBus ASCII frame. The ModBus RTU and
// DNP3 CRCs are sent low byte first, while the window shows them high byte first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calculation.h"

namespace tarvox {

// The copy menu's entries.
namespace copy_menu {
inline constexpr std::u16string_view kCopyCode = u"复制校验码";
inline constexpr std::u16string_view kCopyWireOrder = u"复制发送顺序";
// ModBus CRC: the whole RTU frame, the bytes with the CRC.
inline constexpr std::u16string_view kCopyFrame = u"复制完整报文";
// ModBus LRC: the same byte list with the LRC, which is not the ModBus ASCII frame itself.
inline constexpr std::u16string_view kCopyBytesWithLrc = u"复制报文字节及 LRC";
inline constexpr std::u16string_view kCopyAsciiFrame = u"复制 ASCII 报文";
}  // namespace copy_menu

// The code's bytes in transmission order as upper-case hex pairs separated by one space:
// "84 0A" for the four-digit 0x0A84, "FB" for the two-digit 0xFB.
std::u16string WireOrderText(std::int32_t value, CodeWidth width);

// "发送顺序（低位在前）：84 0A" for four-digit codes, "发送顺序：FB" for two-digit ones.
std::u16string WireOrderToolTip(std::int32_t value, CodeWidth width);

// Whether the entry's code follows the frame's bytes (ModBus CRC and LRC); DNP3 and CDT frames
// place their codes in blocks, so no byte list with the code is offered for them.
bool OffersFullFrame(CheckCodeKind kind);

// The bytes of a validated normalised text, upper case and space-separated: "84 0A".
std::u16string SpacedBytesText(std::u16string_view normalized);

// The frame's bytes from a validated normalised text, upper case and space-separated, followed
// by the code in wire order: "01 03 00 00 00 01 84 0A".
std::u16string FrameWithCodeText(std::u16string_view normalized, std::int32_t value,
                                 CodeWidth width);

// Whether the entry's code frames the bytes as ModBus ASCII does (only the LRC).
bool OffersAsciiFrame(CheckCodeKind kind);

// The ModBus ASCII frame as it goes on the wire: ":", the bytes and the LRC as upper-case hex
// pairs without spaces, then CR LF (":010300000001FB\r\n").
std::u16string AsciiFrameText(std::u16string_view normalized, std::int32_t lrc);

// What each entry of the copy menu puts on the clipboard for one computed result.
struct CopyTexts {
    std::u16string code;   // as the window shows it (Code4Text / Code2Text)
    std::u16string wire;   // WireOrderText
    std::u16string frame;  // FrameWithCodeText, or empty when OffersFullFrame is false
    // The menu item that copies `frame`: kCopyFrame for the CRC, kCopyBytesWithLrc for the LRC.
    std::u16string_view frameItem;
    std::u16string ascii;  // AsciiFrameText, or empty when OffersAsciiFrame is false
};

// Precondition: calculation.computed.
CopyTexts CopyTextsOf(const Calculation& calculation);

}  // namespace tarvox
