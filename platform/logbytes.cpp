#include "platform/logbytes.h"

#include <optional>
#include <string>

#include "platform/logline.h"
#include "platform/logtext.h"

namespace logbytes {

namespace {

// A piece longer than this is cut in a message, so the box stays small.
constexpr std::size_t kLongestNamedPiece = 16;
// hexdump's and od's "*" stands for repeated lines; filling them in past this many bytes of the
// frame is refused, so that a short text never grows into a huge one.
constexpr std::uint64_t kLongestRepeat = 1 << 20;

// hexdump's and od's "*" where the lines it stands for cannot be told: no line before it, no
// offset after it, or offsets that give different counts in the bases they can be read in.
const std::u16string kUnknownRepeat = Quoted(u"*", u"代表省略的重复行，这里看不出省略了几行，未粘贴。");

// The last dump line read, which the next one may continue.
struct DumpLine {
    DumpOffset offset;          // its bases: those in which the dump's offsets have added up
    std::size_t firstByte = 0;  // where its bytes begin in the frame
    std::size_t count = 0;
    std::u16string_view paddedWord;
};

class FrameReader {
public:
    std::optional<std::u16string> Take(LineReading line);
    std::optional<std::u16string> Finish();
    std::vector<std::uint8_t> TakeBytes() { return std::move(m_bytes); }

private:
    std::optional<std::u16string> StartFrame();
    std::optional<std::u16string> Append(const std::vector<std::uint8_t>& bytes);
    // Whether `offset` follows the last dump line: right after it (`end`: or a byte before it,
    // when its last word was padded), or after a "*" a whole number of its lines later. Sets
    // the bases it does so in and how many bytes the "*" stands for.
    bool Follows(const DumpOffset& offset, bool end, unsigned& bases, std::uint64_t& repeated,
                 bool& unpadded, bool& ambiguous) const;
    std::optional<std::u16string> Repeat(std::uint64_t bytes);

    std::vector<std::uint8_t> m_bytes;  // the frame's, or the first frame's when one ended
    std::size_t m_frameBytes = 0;        // bytes of the frame being read
    bool m_earlierFrame = false;         // a frame with bytes before the one being read
    std::optional<std::size_t> m_expectedLength;
    std::u16string_view m_lengthField;
    std::optional<DumpLine> m_dump;
    bool m_repeat = false;
};

bool FrameReader::Follows(const DumpOffset& offset, bool end, unsigned& bases,
                          std::uint64_t& repeated, bool& unpadded, bool& ambiguous) const {
    bases = 0;
    std::optional<std::uint64_t> repeat;
    const std::uint64_t count = m_dump->count;
    for (const unsigned base : {8u, 10u, 16u}) {
        if ((m_dump->offset.bases & offset.bases & BaseBit(base)) == 0) {
            continue;
        }
        const std::optional<std::uint64_t> last = OffsetValue(m_dump->offset.digits, base);
        const std::optional<std::uint64_t> next = OffsetValue(offset.digits, base);
        if (!last || !next || *next < *last + count) {
            if (end && last && next && !m_repeat && !m_dump->paddedWord.empty() &&
                *next + 1 == *last + count) {
                bases |= BaseBit(base);
                unpadded = true;
            }
            continue;
        }
        const std::uint64_t ahead = *next - *last - count;
        if (m_repeat ? ahead == 0 || ahead % count != 0 : ahead != 0) {
            continue;
        }
        if (repeat && *repeat != ahead) {
            ambiguous = true;  // the bases disagree on what the "*" stands for
            return false;
        }
        repeat = ahead;
        bases |= BaseBit(base);
    }
    repeated = repeat.value_or(0);
    return bases != 0 && !(unpadded && repeat);
}

std::optional<std::u16string> FrameReader::Repeat(std::uint64_t bytes) {
    if (bytes > kLongestRepeat || m_bytes.size() + bytes > kLongestRepeat) {
        return Quoted(u"*", u"展开后太长，未粘贴。");
    }
    const std::size_t count = m_dump->count;
    m_bytes.reserve(m_bytes.size() + std::size_t(bytes));
    for (std::uint64_t i = 0; i < bytes; i += count) {
        for (std::size_t j = 0; j < count; ++j) {
            m_bytes.push_back(m_bytes[m_dump->firstByte + j]);
        }
    }
    m_frameBytes += std::size_t(bytes);
    m_repeat = false;
    return std::nullopt;
}

std::optional<std::u16string> FrameReader::StartFrame() {
    if (auto message = Finish()) {
        return message;
    }
    m_earlierFrame = m_earlierFrame || m_frameBytes > 0;
    m_frameBytes = 0;
    m_expectedLength.reset();
    m_dump.reset();
    return std::nullopt;
}

std::optional<std::u16string> FrameReader::Append(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    if (m_earlierFrame) {
        return std::u16string(kSeveralFrames);
    }
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    m_frameBytes += bytes.size();
    return std::nullopt;
}

std::optional<std::u16string> FrameReader::Take(LineReading line) {
    using Kind = LineReading::Kind;
    unsigned bases = 0;
    std::uint64_t repeated = 0;
    bool unpadded = false;
    bool ambiguous = false;
    // A dump's closing offset: hexdump, hexdump -C and od print where the data ends.
    if (!line.lone.empty() && m_dump && !m_dump->offset.colon &&
        line.lone.size() == m_dump->offset.digits.size()) {
        const DumpOffset end{line.lone, false,
                             BaseBit(16) | (Text(line.lone).AllOctal() ? BaseBit(8) : 0) |
                                 (Text(line.lone).AllDecimal() ? BaseBit(10) : 0)};
        if (Follows(end, true, bases, repeated, unpadded, ambiguous)) {
            if (m_repeat) {
                if (auto message = Repeat(repeated)) {
                    return message;
                }
            }
            if (unpadded) {
                m_bytes.pop_back();  // the 00 that filled the last word
                --m_frameBytes;
            }
            m_dump.reset();
            return std::nullopt;
        }
        if (ambiguous) {
            return kUnknownRepeat;
        }
    }
    switch (line.kind) {
    case Kind::Blank:
        return std::nullopt;
    case Kind::Refused:
        return std::move(line.message);
    case Kind::FrameBreak:
        return StartFrame();
    case Kind::Repeat:
        if (!m_dump || m_repeat) {
            return kUnknownRepeat;
        }
        m_repeat = true;
        return std::nullopt;
    case Kind::Bytes:
        break;
    }
    if (line.offset) {
        const bool sameDump = m_dump && m_dump->offset.colon == line.offset->colon &&
                              m_dump->offset.digits.size() == line.offset->digits.size();
        if (sameDump && Follows(*line.offset, false, bases, repeated, unpadded, ambiguous)) {
            if (m_repeat) {
                if (auto message = Repeat(repeated)) {
                    return message;
                }
            }
            line.offset->bases = bases;
        } else if (m_repeat || ambiguous) {
            return kUnknownRepeat;
        } else if (m_frameBytes > 0) {
            // A new dump; after a header ("Frame (60 bytes):") the frame it announced.
            if (auto message = StartFrame()) {
                return message;
            }
        }
        const DumpLine dump{*line.offset, m_bytes.size(), line.bytes.size(), line.paddedWord};
        if (auto message = Append(line.bytes)) {
            return message;
        }
        m_dump = dump;
        return std::nullopt;
    }
    if (m_dump && (m_repeat || !m_dump->paddedWord.empty())) {
        if (auto message = Finish()) {
            return message;
        }
    }
    m_dump.reset();
    if (line.startsFrame) {
        if (auto message = StartFrame()) {
            return message;
        }
        m_expectedLength = line.expectedLength;
        m_lengthField = line.lengthField;
    }
    return Append(line.bytes);
}

std::optional<std::u16string> FrameReader::Finish() {
    if (m_repeat) {
        return kUnknownRepeat;
    }
    if (m_dump && !m_dump->paddedWord.empty()) {
        return Quoted(m_dump->paddedWord, u"的 00 可能只是补齐的，不知报文是否含这个字节，未粘贴。");
    }
    if (m_expectedLength && *m_expectedLength != m_frameBytes) {
        std::u16string why = u"与其后的 ";
        why += DecimalText(m_frameBytes);
        why += u" 个字节不符，未粘贴。";
        return Quoted(m_lengthField, why);
    }
    return std::nullopt;
}

bool IsLineBreak(char16_t c) {
    return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029 || c == 0x85;
}

}  // namespace

Reading ReadLogBytes(std::u16string_view text) {
    FrameReader frame;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = at;
        while (end < text.size() && !IsLineBreak(text[end])) {
            ++end;
        }
        if (auto message = frame.Take(ReadLine(text.substr(at, end - at)))) {
            return {{}, std::move(*message)};
        }
        // CR LF is one break.
        at = end + (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n' ? 2 : 1);
    }
    if (auto message = frame.Finish()) {
        return {{}, std::move(*message)};
    }
    std::vector<std::uint8_t> bytes = frame.TakeBytes();
    if (bytes.empty()) {
        return {{}, std::u16string(kNoBytes)};
    }
    return {std::move(bytes), {}};
}

std::u16string SpacedHex(std::span<const std::uint8_t> bytes) {
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    std::u16string text;
    text.reserve(bytes.size() * 3);
    for (const std::uint8_t byte : bytes) {
        if (!text.empty()) {
            text.push_back(u' ');
        }
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0xF]);
    }
    return text;
}

std::u16string_view SingleHexNumber(std::u16string_view text, std::size_t maxDigits) {
    const Text word = Text(text).Trimmed();
    const std::size_t prefix =
        word.size() > 2 && word[0] == u'0' && (word[1] == u'x' || word[1] == u'X') ? 2 : 0;
    const Text digits = word.Sub(prefix);
    if (!digits.AllHex() || digits.size() > maxDigits) {
        return {};
    }
    return digits.raw();
}

std::u16string DecimalText(std::size_t number) {
    std::u16string text;
    for (const char c : std::to_string(number)) {
        text.push_back(char16_t(c));
    }
    return text;
}

std::u16string NamedPiece(std::u16string_view piece) {
    if (piece.size() <= kLongestNamedPiece) {
        return std::u16string(piece);
    }
    std::size_t cut = kLongestNamedPiece;
    if (piece[cut] >= 0xDC00 && piece[cut] <= 0xDFFF) {
        --cut;
    }
    std::u16string named(piece.substr(0, cut));
    named += u"…";
    return named;
}

}  // namespace logbytes
