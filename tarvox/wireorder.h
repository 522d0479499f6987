// The texts of a result's copy menu and tooltip: the code's bytes in the order they go on the
// wire, the frame's bytes with the code appended, and the ModBus ASCII frame. The ModBus RTU and
// DNP3 CRCs are sent low byte first, while the window shows them high byte first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calculation.h"

namespace tarvox {

// The copy menu's entries. Their mnemonics stay clear of one another, of "校验收到的报文(&V)"
// and of the text box's own items (U, R, T, C, P), after which they are listed.
namespace copy_menu {
inline constexpr std::u16string_view kCopyCode = u"复制校验码(&O)";
inline constexpr std::u16string_view kCopyWireOrder = u"复制发送顺序(&W)";
// ModBus CRC: the whole RTU frame, the bytes with the CRC.
inline constexpr std::u16string_view kCopyFrame = u"复制完整报文(&F)";
}  // namespace copy_menu

// ModBus LRC: whether the typed bytes already end in their LRC cannot be known (any last byte
// is the LRC of the bytes before it once in 256 frames), so its items always append the LRC,
// and say so with the byte they append: "复制报文字节（附加 LRC FB）(&L)" and
// "复制 ASCII 报文（附加 LRC FB）(&A)".
std::u16string CopyBytesWithLrcItem(std::int32_t lrc);
std::u16string CopyAsciiFrameItem(std::int32_t lrc);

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
    // FrameWithCodeText, or empty when OffersFullFrame is false. A ModBus CRC frame that
    // already ends in its CRC (EndsInItsCode) is copied as it is, without a second code.
    std::u16string frame;
    // The menu item that copies `frame`: kCopyFrame for the CRC, CopyBytesWithLrcItem for the LRC.
    std::u16string frameItem;
    std::u16string ascii;  // AsciiFrameText, or empty when OffersAsciiFrame is false
    std::u16string asciiItem;  // CopyAsciiFrameItem
};

// Precondition: calculation.computed.
CopyTexts CopyTextsOf(const Calculation& calculation);

}  // namespace tarvox
