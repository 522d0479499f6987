#include "logbytes.h"

#include <optional>

#include "hexdigits.h"

namespace tarvox {

namespace {

// A piece longer than this is cut in the message, so the box stays small.
constexpr std::size_t kLongestNamedPiece = 16;

bool IsSeparator(char16_t c) {
    return std::u16string_view(u" \t,:;-\r\n").find(c) != std::u16string_view::npos;
}

std::optional<unsigned> HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    return std::nullopt;
}

// One or two hex digits, with either a "0x"/"0X" in front or an "h"/"H" behind, or neither.
std::optional<unsigned> ByteOf(std::u16string_view piece) {
    if (piece.size() > 2 && piece[0] == u'0' && (piece[1] == u'x' || piece[1] == u'X')) {
        piece.remove_prefix(2);
    } else if (piece.size() > 1 && (piece.back() == u'h' || piece.back() == u'H')) {
        piece.remove_suffix(1);
    }
    if (piece.empty() || piece.size() > 2) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (const char16_t c : piece) {
        const std::optional<unsigned> digit = HexDigit(c);
        if (!digit) {
            return std::nullopt;
        }
        value = value * 16 + *digit;
    }
    return value;
}

// The piece as the message names it: cut after kLongestNamedPiece units, never inside a
// surrogate pair.
std::u16string Named(std::u16string_view piece) {
    if (piece.size() <= kLongestNamedPiece) {
        return std::u16string(piece);
    }
    std::size_t cut = kLongestNamedPiece;
    if (piece[cut] >= 0xDC00 && piece[cut] <= 0xDFFF) {
        --cut;
    }
    return std::u16string(piece.substr(0, cut)) + u"…";
}

}  // namespace

LogBytes ReadLogBytes(std::u16string_view text) {
    LogBytes result;
    std::size_t at = 0;
    while (at < text.size()) {
        if (IsSeparator(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !IsSeparator(text[end])) {
            ++end;
        }
        const std::u16string_view piece = text.substr(at, end - at);
        const std::optional<unsigned> byte = ByteOf(piece);
        if (!byte) {
            return {u"“" + Named(piece) + u"”不是十六进制字节，未粘贴。", {}};
        }
        if (!result.bytes.empty()) {
            result.bytes.push_back(u' ');
        }
        result.bytes.push_back(kUpperHexDigits[*byte / 16]);
        result.bytes.push_back(kUpperHexDigits[*byte % 16]);
        at = end;
    }
    if (result.bytes.empty()) {
        result.message = u"剪贴板中没有十六进制字节。";
    }
    return result;
}

}  // namespace tarvox
