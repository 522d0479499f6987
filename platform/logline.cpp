#include "platform/logline.h"

#include <algorithm>
#include <array>

#include "platform/logbytes.h"
#include "platform/logtext.h"

namespace logbytes {

namespace {

std::u16string TimeOrBytes(std::u16string_view piece) {
    return Quoted(piece, u"可能是时间或日期，也可能是字节，未粘贴。");
}
std::u16string UnknownOrder(std::u16string_view piece) {
    return Quoted(piece, u"是多字节一组的数，不知其字节顺序，未粘贴。");
}
std::u16string OddDigits(std::u16string_view piece) {
    return Quoted(piece, u"的十六进制位数是奇数，未粘贴。");
}
std::u16string MaybeDecimal(std::u16string_view piece) {
    return Quoted(piece, u"可能是十进制数，也可能是十六进制字节，未粘贴。");
}
std::u16string NotADecimalByte(std::u16string_view piece) {
    return Quoted(piece, u"不是 0 到 255 的十进制数，未粘贴。");
}
std::u16string ColumnOrBytes(std::u16string_view piece) {
    return Quoted(piece, u"可能是字符列，也可能是字节，未粘贴。");
}
std::u16string HexOrCharacters(std::u16string_view piece) {
    return Quoted(piece, u"可能是十六进制数字，也可能是字符，未粘贴。");
}

LineReading Refused(std::u16string message) {
    LineReading line;
    line.kind = LineReading::Kind::Refused;
    line.message = std::move(message);
    return line;
}

// What a dump's ASCII column shows for a byte.
char16_t Shown(std::uint8_t byte) {
    return byte >= 0x20 && byte <= 0x7E ? char16_t(byte) : u'.';
}

// The space bytes at both ends of a line's bytes, counted as the bytes come, so that looking
// for an ASCII column at every wide gap of a line stays linear.
class SpaceEnds {
public:
    void Update(std::span<const std::uint8_t> bytes) {
        for (std::size_t i = m_seen; i < bytes.size(); ++i) {
            if (bytes[i] == 0x20) {
                ++m_trailing;
                m_leading += m_leading == i ? 1 : 0;
            } else {
                m_trailing = 0;
            }
        }
        m_seen = bytes.size();
    }
    std::size_t leading() const { return m_leading; }
    std::size_t trailing() const { return m_trailing; }

private:
    std::size_t m_seen = 0;
    std::size_t m_leading = 0;
    std::size_t m_trailing = 0;
};

// Whether `column` is the ASCII column of `bytes`: as xxd and tshark print it, or between bars
// (hexdump -C) or angle brackets (od -t x1z). Blanks at its ends may be shown space bytes.
bool IsColumnOf(Text column, std::span<const std::uint8_t> bytes, const SpaceEnds& ends) {
    const auto wrapped = [&](char16_t open, char16_t close) {
        return column.size() == bytes.size() + 2 && column[0] == open &&
               column[column.size() - 1] == close;
    };
    std::size_t from = 0;
    std::size_t to = bytes.size();
    Text shown = column;
    if (wrapped(u'|', u'|') || wrapped(u'>', u'<')) {
        shown = column.Sub(1, column.size() - 1);
    } else if (ends.leading() == bytes.size()) {
        return false;  // only spaces, which a trimmed column does not show
    } else {
        from = ends.leading();
        to = bytes.size() - ends.trailing();
    }
    if (shown.size() != to - from) {
        return false;
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown.raw()[i] != Shown(bytes[from + i])) {
            return false;
        }
    }
    return true;
}

// Could the rest of a line, from a gap of two blanks or more, be the ASCII column of the bytes
// read on it so far?
bool ColumnFollows(Text rest, std::span<const std::uint8_t> lineBytes, SpaceEnds& ends) {
    ends.Update(lineBytes);
    const Text column = rest.Trimmed();
    if (lineBytes.empty() || column.size() > lineBytes.size() + 2) {
        return false;
    }
    return IsColumnOf(column, lineBytes, ends);
}

bool IsPieceSeparator(char16_t c) {
    return c == u' ' || c == u',' || c == u';' || c == u':' || c == u'-';
}

// Spaced, comma- or dash-separated hex pieces: 01, 0x01, 0x1, 01h, a lone run 010300, and
// perhaps an ASCII column after them. Appends to `out`; a message when refused.
struct PieceRules {
    bool colonsAreSeparators = true;  // not after a time, whose own colons they would echo
    bool columnAllowed = true;
    bool columnMayBeBytes = false;    // only where a dump's layout says it is a column
};

std::optional<std::u16string> ReadPieces(Text text, PieceRules rules,
                                         std::vector<std::uint8_t>& out) {
    const std::size_t lineStart = out.size();
    const std::size_t n = text.size();
    SpaceEnds ends;
    std::size_t pieces = 0;
    std::size_t runs = 0;
    std::u16string_view firstRun;
    bool runsAllFourOrMore = true;
    std::u16string_view firstTwoDigit;
    bool bareOne = false;
    bool bareLetter = false;
    bool marked = false;  // a piece with 0x or h
    std::size_t wordStart = 0;
    std::size_t at = 0;
    if (n > 0 && (text[0] == u'-' || text[0] == u':')) {
        return NotAByte(text.Word(0).raw());
    }
    while (at < n) {
        std::size_t blanks = 0;
        while (at < n && IsPieceSeparator(text[at])) {
            if (text[at] == u' ') {
                ++blanks;
                wordStart = at + 1;
            } else if (text[at] == u':' && !rules.colonsAreSeparators) {
                return NotAByte(text.Word(wordStart).raw());
            }
            ++at;
        }
        if (at == n) {
            const char16_t last = text[n - 1];
            if (last == u'-' || last == u':') {
                return NotAByte(text.Word(wordStart).raw());
            }
            break;
        }
        if (rules.columnAllowed && blanks >= 2 &&
            ColumnFollows(text.Sub(at), std::span(out).subspan(lineStart), ends)) {
            if (!rules.columnMayBeBytes) {
                std::vector<std::uint8_t> scratch;
                PieceRules asBytes = rules;
                asBytes.columnAllowed = false;
                if (!ReadPieces(text.Sub(at), asBytes, scratch)) {
                    return ColumnOrBytes(text.Sub(at).Trimmed().raw());
                }
            }
            break;
        }
        std::size_t end = at;
        while (end < n && !IsPieceSeparator(text[end])) {
            ++end;
        }
        const Text piece = text.Sub(at, end);
        ++pieces;
        if (piece.size() > 2 && piece[0] == u'0' && (piece[1] == u'x' || piece[1] == u'X')) {
            const Text digits = piece.Sub(2);
            if (!digits.AllHex()) {
                return NotAByte(piece.raw());
            }
            if (digits.size() > 2) {
                return digits.size() % 2 == 0 ? UnknownOrder(piece.raw()) : NotAByte(piece.raw());
            }
            out.push_back(digits.HexValue());
            marked = true;
        } else if (piece.size() >= 2 && piece.size() <= 3 &&
                   (piece[piece.size() - 1] == u'h' || piece[piece.size() - 1] == u'H') &&
                   piece.Sub(0, piece.size() - 1).AllHex()) {
            out.push_back(piece.Sub(0, piece.size() - 1).HexValue());
            marked = true;
        } else if (!piece.AllHex()) {
            return NotAByte(piece.raw());
        } else if (piece.size() <= 2) {
            if (piece.size() == 1) {
                bareOne = true;
            } else if (firstTwoDigit.empty()) {
                firstTwoDigit = piece.raw();
            }
            bareLetter = bareLetter || !piece.AllDecimal();
            out.push_back(piece.HexValue());
        } else {
            if (runs++ == 0) {
                firstRun = piece.raw();
            }
            runsAllFourOrMore = runsAllFourOrMore && piece.size() >= 4 && piece.size() % 2 == 0;
            if (piece.size() % 2 != 0) {
                return pieces == 1 && end >= text.Trimmed().size() ? OddDigits(piece.raw())
                                                                    : NotAByte(piece.raw());
            }
            for (std::size_t i = 0; i < piece.size(); i += 2) {
                out.push_back(piece.Sub(i, i + 2).HexValue());
            }
        }
        at = end;
    }
    if (runs > 0 && pieces > 1) {
        return runs == pieces && runsAllFourOrMore ? UnknownOrder(firstRun) : NotAByte(firstRun);
    }
    // 1 3 0 12: a number without its leading zero beside one of two digits, none of them with a
    // letter or a 0x or h that says hex, is as likely decimal.
    if (bareOne && !firstTwoDigit.empty() && !bareLetter && !marked) {
        return MaybeDecimal(firstTwoDigit);
    }
    return std::nullopt;
}

// b'\x01\x03AB\r\n' as the bytes it holds; b'0103' (hexlify's lower-case digits) as hex bytes.
std::optional<std::u16string> ReadRepr(Text repr, std::vector<std::uint8_t>& out) {
    const std::size_t open = repr.StartsWith(u"bytearray(") ? 11 : 1;  // b' or bytearray(b'
    const char16_t quote = repr[open];
    const std::size_t n = repr.size();
    const bool call = open != 1;
    if (n < open + 2 + (call ? 1 : 0) || repr[n - 1 - (call ? 1 : 0)] != quote ||
        (call && repr[n - 1] != u')')) {
        return NotAByte(repr.raw());
    }
    const Text body = repr.Sub(open + 1, n - 1 - (call ? 1 : 0));
    if (body.empty()) {
        return std::nullopt;
    }
    bool hexOnly = true;
    bool upper = false;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char16_t c = body.raw()[i];
        hexOnly = hexOnly && HexDigitValue(c) >= 0;
        upper = upper || (c >= u'A' && c <= u'F');
    }
    if (hexOnly) {
        if (body.size() % 2 != 0 || upper) {
            return HexOrCharacters(repr.raw());
        }
        for (std::size_t i = 0; i < body.size(); i += 2) {
            out.push_back(body.Sub(i, i + 2).HexValue());
        }
        return std::nullopt;
    }
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char16_t c = body.raw()[i];
        if (c == quote || c < 0x20 || c > 0x7E) {
            return NotAByte(repr.raw());
        }
        if (c != u'\\') {
            out.push_back(std::uint8_t(c));
            continue;
        }
        if (++i == body.size()) {
            return NotAByte(repr.raw());
        }
        switch (body.raw()[i]) {
        case u'n': out.push_back(0x0A); break;
        case u'r': out.push_back(0x0D); break;
        case u't': out.push_back(0x09); break;
        case u'\\': out.push_back(0x5C); break;
        case u'\'': out.push_back(0x27); break;
        case u'"': out.push_back(0x22); break;
        case u'x':
            if (i + 2 >= body.size() || !body.Sub(i + 1, i + 3).AllHex()) {
                return NotAByte(repr.raw());
            }
            out.push_back(body.Sub(i + 1, i + 3).HexValue());
            i += 2;
            break;
        default:
            return NotAByte(repr.raw());
        }
    }
    return std::nullopt;
}

// [1, 3, 0, 132]: Python's list of a frame's bytes, decimal.
std::optional<std::u16string> ReadDecimalList(Text list, std::vector<std::uint8_t>& out) {
    if (list.size() < 2 || list[list.size() - 1] != u']') {
        return NotAByte(list.raw());
    }
    const Text items = list.Sub(1, list.size() - 1);
    std::size_t count = 0;
    std::size_t at = 0;
    while (true) {
        const std::size_t comma = items.Find(u',', at);
        const Text item = items.Sub(at, comma).Trimmed();
        if (item.empty() || !item.AllDecimal() || item.size() > 3 ||
            (item.size() > 1 && item[0] == u'0')) {
            return item.empty() ? NotAByte(list.raw()) : NotAByte(item.raw());
        }
        const unsigned value = item.DecimalValue();
        if (value > 255) {
            return NotADecimalByte(item.raw());
        }
        // [10] alone: libmodbus prints a byte so, Python a list of one number.
        if (count == 0 && comma == Text::npos && item.size() == 2) {
            return MaybeDecimal(list.raw());
        }
        out.push_back(std::uint8_t(value));
        ++count;
        if (comma == Text::npos) {
            break;
        }
        at = comma + 1;
    }
    return std::nullopt;
}

// libmodbus's debug lines: [01][03]... sent, <01><03>... received.
bool IsBracketedBytes(Text text, char16_t open, char16_t close) {
    return text.size() >= 4 && text.size() % 4 == 0 && text[0] == open && text[3] == close &&
           HexDigitValue(text[1]) >= 0 && HexDigitValue(text[2]) >= 0;
}

std::optional<std::u16string> ReadBracketedBytes(Text text, char16_t open, char16_t close,
                                                 std::vector<std::uint8_t>& out) {
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const Text item = text.Sub(i, i + 4);
        if (item[0] != open || item[3] != close || !item.Sub(1, 3).AllHex()) {
            return NotAByte(item.raw());
        }
        out.push_back(item.Sub(1, 3).HexValue());
    }
    return std::nullopt;
}

// What comes before a line's bytes.
struct Prefix {
    std::size_t payload = 0;  // where the bytes begin
    bool any = false;         // anything was taken
    bool stamp = false;       // a time or a date
    bool time = false;        // a time
    bool level = false;       // a logging level: a log record
    Text lastStamp;
    bool stampReadsAsBytes = false;
    std::size_t words = 0;
};

constexpr std::array<std::u16string_view, 12> kLevels = {
    u"debug", u"info", u"warn", u"warning", u"error", u"err", u"trace", u"critical", u"fatal",
    u"notice", u"verbose", u"dbg"};

// Words that label a frame's direction or what follows: "TX:", "RECV:", "Handling data:".
constexpr std::array<std::u16string_view, 46> kLabels = {
    u"tx", u"rx", u"send", u"sent", u"sending", u"recv", u"receive", u"received", u"receiving",
    u"rcv", u"rcvd", u"snd", u"read", u"write", u"request", u"req", u"response", u"resp",
    u"rsp", u"reply", u"answer", u"data", u"frame", u"packet", u"message", u"msg", u"bytes",
    u"buffer", u"processing", u"handling", u"query", u"in", u"out", u"input", u"output",
    u"发送", u"接收", u"收到", u"发出", u"收", u"发", u"请求", u"响应", u"应答", u"数据", u"报文"};

constexpr std::array<std::u16string_view, 13> kArrows = {
    u">", u"<", u">>", u"<<", u"->", u"<-", u"=>", u"<=", u"-->", u"<--", u"==>", u"<==", u"→"};

bool IsOneOf(Text word, std::span<const std::u16string_view> list) {
    return std::any_of(list.begin(), list.end(),
                       [&](std::u16string_view w) { return word.EqualsIgnoringCase(w); });
}

// A word without the brackets, colon or arrow around it: [TX], TX:, (12:30:45), RX<-.
Text Bare(Text word) {
    while (!word.empty() && (word[0] == u'[' || word[0] == u'(')) {
        word = word.Sub(1);
    }
    while (!word.empty()) {
        const char16_t c = word[word.size() - 1];
        if (c == u']' || c == u')' || c == u':' || c == u',') {
            word = word.Sub(0, word.size() - 1);
        } else if (word.size() > 2 && (word.EndsWith(u"->") || word.EndsWith(u"<-"))) {
            word = word.Sub(0, word.size() - 2);
        } else {
            break;
        }
    }
    return word;
}

bool IsIdentifier(Text word) {
    if (word.empty() || IsDecimalDigit(word[0])) {
        return false;
    }
    bool otherLetter = false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char16_t c = word[i];
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
        if (!letter && !IsDecimalDigit(c) && c != u'.') {
            return false;
        }
        otherLetter = otherLetter || (letter && HexDigitValue(c) < 0);
    }
    return otherLetter;
}

// module:123 as logging's "%(module)s:%(lineno)s" prints it.
bool IsLoggerWord(Text word) {
    const std::size_t colon = word.Find(u':');
    return colon != Text::npos && IsIdentifier(word.Sub(0, colon)) &&
           word.Sub(colon + 1).AllDecimal() && colon + 1 < word.size();
}

// DEBUG:pymodbus.logging:SEND: as logging's default format prints it.
bool IsLevelAndNames(Text word) {
    std::size_t at = 0;
    std::size_t part = 0;
    while (at <= word.size()) {
        std::size_t colon = word.Find(u':', at);
        const Text name = word.Sub(at, colon);
        if (part == 0 ? !IsOneOf(name, kLevels)
                      : !(name.empty() && colon == Text::npos) && !IsIdentifier(name) &&
                            !IsOneOf(name, kLabels)) {
            return false;
        }
        if (colon == Text::npos) {
            return part > 0;
        }
        at = colon + 1;
        ++part;
    }
    return part > 0;
}

Prefix ReadPrefix(Text line) {
    Prefix prefix;
    std::size_t at = line.NextWordStart(0);
    bool logger = false;
    while (at < line.size()) {
        const Text word = line.Word(at);
        const Text bare = Bare(word);
        std::size_t end = at + word.size();
        bool taken = false;
        bool readsAsBytes = false;
        if (((!prefix.time && IsTime(bare, readsAsBytes)) ||
             (!prefix.stamp && IsDate(bare, readsAsBytes)))) {
            // One date and one time at most: a second one would be the bytes.
            prefix.time = prefix.time || !IsDate(bare, readsAsBytes);
            taken = true;
            prefix.stamp = true;
            prefix.lastStamp = word;
            prefix.stampReadsAsBytes = readsAsBytes && bare.size() == word.size();
        } else if (IsOneOf(bare, kLevels) || IsLevelAndNames(word)) {
            taken = true;
            prefix.level = true;
        } else if (IsOneOf(bare, kLabels) || IsOneOf(word, kArrows)) {
            taken = true;
        } else if (const std::size_t colon = word.Find(u':');
                   colon != Text::npos && IsOneOf(Bare(word.Sub(0, colon)), kLabels)) {
            // "TX:01 03", "发送：01 03": the bytes start right after the label's colon.
            taken = true;
            end = at + colon + 1;
        } else if (prefix.level && !logger && IsLoggerWord(bare)) {
            taken = logger = true;
        } else if (prefix.level && !logger && IsIdentifier(bare)) {
            // "%(module)-15s:%(lineno)-8s" pads the module name before its colon.
            const std::size_t next = line.NextWordStart(end);
            const Text lineNo = line.Word(next);
            if (next < line.size() && lineNo.size() > 1 && lineNo[0] == u':' &&
                lineNo.Sub(1).AllDecimal()) {
                taken = logger = true;
                end = next + lineNo.size();
            }
        } else if (!prefix.level && prefix.stamp && IsIdentifier(bare)) {
            // A thread's name between the time and the level.
            const std::size_t next = line.NextWordStart(end);
            taken = next < line.size() && IsOneOf(Bare(line.Word(next)), kLevels);
        }
        if (!taken) {
            break;
        }
        prefix.any = true;
        ++prefix.words;
        at = line.NextWordStart(end);
    }
    prefix.payload = at;
    return prefix;
}

std::optional<std::u16string> ReadPayload(Text payload, const Prefix& prefix,
                                          std::vector<std::uint8_t>& out, bool& wholeFrame) {
    wholeFrame = true;
    if (payload.StartsWith(u"b'") || payload.StartsWith(u"b\"") ||
        payload.StartsWith(u"bytearray(b'") || payload.StartsWith(u"bytearray(b\"")) {
        return ReadRepr(payload, out);
    }
    // pymodbus: "send: [ReadHoldingRegistersResponse (3)]- b'0001…'".
    if (prefix.level && payload[0] == u'[') {
        const std::size_t repr = payload.FindLast(u"b'");
        if (repr != Text::npos && repr > 0 && payload.Sub(0, repr).Trimmed().EndsWith(u"]-")) {
            return ReadRepr(payload.Sub(repr), out);
        }
    }
    if (IsBracketedBytes(payload, u'[', u']')) {
        if (payload.size() == 4 && payload.Sub(1, 3).AllDecimal() && payload[1] != u'0') {
            return MaybeDecimal(payload.raw());
        }
        return ReadBracketedBytes(payload, u'[', u']', out);
    }
    if (IsBracketedBytes(payload, u'<', u'>')) {
        return ReadBracketedBytes(payload, u'<', u'>', out);
    }
    if (payload[0] == u'[') {
        return ReadDecimalList(payload, out);
    }
    // A ModBus ASCII frame, its LRC included.
    if (payload[0] == u':' && payload.size() > 1 && payload.Sub(1).AllHex()) {
        if (payload.size() % 2 == 0) {
            return OddDigits(payload.raw());
        }
        for (std::size_t i = 1; i < payload.size(); i += 2) {
            out.push_back(payload.Sub(i, i + 2).HexValue());
        }
        return std::nullopt;
    }
    if (payload[0] == u'{') {
        Text items = payload.Sub(1);
        if (items.EndsWith(u"};")) {
            items = items.Sub(0, items.size() - 2);
        } else if (items.EndsWith(u"}")) {
            items = items.Sub(0, items.size() - 1);
        } else {
            return NotAByte(payload.Word(0).raw());
        }
        return ReadPieces(items.Trimmed(), {}, out);
    }
    wholeFrame = false;
    PieceRules rules;
    rules.colonsAreSeparators = !prefix.stamp;
    return ReadPieces(payload, rules, out);
}

// A dump line: an offset, groups of hex digits, perhaps an ASCII column. Nothing when the line
// does not start so.
std::optional<LineReading> ReadDumpLine(Text line) {
    const Text first = line.Word(0);
    const bool colon = first.size() > 1 && first[first.size() - 1] == u':';
    const Text digits = colon ? first.Sub(0, first.size() - 1) : first;
    if (digits.size() < (colon ? 2u : 4u) || digits.size() > 16 || !digits.AllHex()) {
        return std::nullopt;
    }
    const std::size_t groupsStart = line.NextWordStart(first.size());
    if (groupsStart >= line.size()) {
        return std::nullopt;
    }
    const Text firstGroup = line.Word(groupsStart);
    const std::size_t width = firstGroup.size();
    // Seven digits are od's octal (or -A d decimal) offsets, or hexdump's hex ones before
    // 4-digit words; every other width is hex: hexdump -C, xxd, tshark, od -A x.
    DumpOffset offset{digits.raw(), colon, BaseBit(16)};
    if (!colon && digits.size() == 7) {
        offset.bases = (width == 4 ? BaseBit(16) : 0) | (digits.AllOctal() ? BaseBit(8) : 0) |
                       (digits.AllDecimal() ? BaseBit(10) : 0);
    }
    if (!colon) {
        // Dumps print offsets at whole lines; "2026 12 17" starts with none.
        bool aligned = false;
        for (const unsigned base : {8u, 10u, 16u}) {
            if ((offset.bases & BaseBit(base)) != 0) {
                const std::optional<std::uint64_t> value = OffsetValue(digits.raw(), base);
                aligned = aligned || (value && *value % 8 == 0);
            }
        }
        if (!aligned) {
            return std::nullopt;
        }
    }
    if (!firstGroup.AllHex()) {
        return std::nullopt;
    }
    LineReading reading;
    reading.kind = LineReading::Kind::Bytes;
    reading.offset = offset;
    const bool littleEndian = !colon && (digits.size() == 6 || digits.size() == 7);
    const bool octalWords = littleEndian && width == 6;
    if (width != 2 && !(width == 4 && (colon || littleEndian)) && !octalWords) {
        return Refused(UnknownOrder(firstGroup.raw()));
    }
    std::size_t at = groupsStart;
    SpaceEnds ends;
    bool shortGroupSeen = false;
    Text lastGroup;
    while (at < line.size()) {
        std::size_t blanks = 0;
        while (at < line.size() && line[at] == u' ') {
            ++blanks;
            ++at;
        }
        if (at == line.size()) {
            break;
        }
        if (blanks >= 2 && ColumnFollows(line.Sub(at), reading.bytes, ends)) {
            break;
        }
        const Text group = line.Word(at);
        const bool lastOfXxd = colon && width == 4 && group.size() == 2 && !shortGroupSeen;
        if (shortGroupSeen || !group.AllHex() || (group.size() != width && !lastOfXxd)) {
            return Refused(NotAByte(group.raw()));
        }
        shortGroupSeen = lastOfXxd;
        if (octalWords) {
            if (!group.AllOctal() || *OffsetValue(group.raw(), 8) > 0xFFFF) {
                return Refused(NotAByte(group.raw()));
            }
            const auto word = unsigned(*OffsetValue(group.raw(), 8));
            reading.bytes.push_back(std::uint8_t(word & 0xFF));
            reading.bytes.push_back(std::uint8_t(word >> 8));
        } else if (littleEndian && width == 4) {
            reading.bytes.push_back(group.Sub(2, 4).HexValue());
            reading.bytes.push_back(group.Sub(0, 2).HexValue());
        } else {
            for (std::size_t i = 0; i < group.size(); i += 2) {
                reading.bytes.push_back(group.Sub(i, i + 2).HexValue());
            }
        }
        lastGroup = group;
        at += group.size();
    }
    if (littleEndian && width != 2 && reading.bytes.back() == 0) {
        reading.paddedWord = lastGroup.raw();
    }
    return reading;
}

// socat -x: "> 2026/12/17 16:26:34.000877528  length=12 from=0 to=11".
std::optional<LineReading> ReadSocatHeader(Text line) {
    if (line.Word(0).size() != 1 || (line[0] != u'>' && line[0] != u'<')) {
        return std::nullopt;
    }
    const std::size_t length = line.FindLast(u"length=");
    if (length == Text::npos) {
        return std::nullopt;
    }
    const Text fields = line.Sub(length);
    const Text lengthWord = fields.Word(0);
    const std::size_t fromAt = fields.NextWordStart(lengthWord.size());
    const Text from = fields.Word(fromAt);
    const std::size_t toAt = fields.NextWordStart(fromAt + from.size());
    const Text to = fields.Word(toAt);
    const Text count = lengthWord.Sub(7);
    if (!count.AllDecimal() || count.empty() || !from.StartsWith(u"from=") ||
        !to.StartsWith(u"to=") || fields.NextWordStart(toAt + to.size()) < fields.size() ||
        count.size() > 9) {
        return std::nullopt;
    }
    LineReading reading;
    reading.kind = LineReading::Kind::Bytes;
    reading.startsFrame = true;
    reading.expectedLength = count.DecimalValue();
    reading.lengthField = lengthWord.raw();
    return reading;
}

// tshark -x before each data source when a packet has several: "Frame (74 bytes):".
std::optional<LineReading> ReadTsharkHeader(Text line) {
    if (!line.EndsWith(u" bytes):")) {
        return std::nullopt;
    }
    const std::size_t open = line.FindLast(u"(");
    if (open == Text::npos) {
        return std::nullopt;
    }
    const Text count = line.Sub(open + 1, line.size() - 8);
    if (count.empty() || count.size() > 9 || !count.AllDecimal()) {
        return std::nullopt;
    }
    LineReading reading;
    reading.kind = LineReading::Kind::Bytes;
    reading.startsFrame = true;
    reading.expectedLength = count.DecimalValue();
    reading.lengthField = line.Sub(open).raw();
    return reading;
}

// C: "unsigned char frame[] = {" (then the bytes, perhaps "};" on the line) or the
// "unsigned int frame_len = 8;" xxd -i writes after it.
bool IsDeclaration(Text text) {
    if (text.empty()) {
        return false;
    }
    bool letter = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        const bool isLetter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
        if (!isLetter && !IsDecimalDigit(c) && c != u' ' && c != u'*' && c != u'[' &&
            c != u']') {
            return false;
        }
        letter = letter || isLetter;
    }
    return letter && !IsDecimalDigit(text[0]);
}

std::optional<LineReading> ReadCDeclaration(Text line) {
    const std::size_t equals = line.Find(u'=');
    if (equals == Text::npos || !IsDeclaration(line.Sub(0, equals).Trimmed())) {
        return std::nullopt;
    }
    const Text value = line.Sub(equals + 1).Trimmed();
    LineReading reading;
    if (value.EndsWith(u";") && value.Sub(0, value.size() - 1).Trimmed().AllDecimal()) {
        return reading;  // the array's length
    }
    if (value.empty() || value[0] != u'{') {
        return std::nullopt;
    }
    reading.kind = LineReading::Kind::Bytes;
    reading.startsFrame = true;
    Text items = value.Sub(1);
    if (items.EndsWith(u"};")) {
        items = items.Sub(0, items.size() - 2);
    } else if (items.EndsWith(u"}")) {
        items = items.Sub(0, items.size() - 1);
    }
    if (auto message = ReadPieces(items.Trimmed(), {}, reading.bytes)) {
        return Refused(std::move(*message));
    }
    return reading;
}

}  // namespace

std::u16string Quoted(std::u16string_view piece, std::u16string_view why) {
    // Appended one by one: GCC 12's -O3 warns of an overlap in u"“" + std::u16string.
    std::u16string text = u"“";
    text += NamedPiece(piece);
    text += u"”";
    text += why;
    return text;
}

std::u16string NotAByte(std::u16string_view piece) {
    return Quoted(piece, u"不是十六进制字节，未粘贴。");
}

std::optional<std::uint64_t> OffsetValue(std::u16string_view digits, unsigned base) {
    std::uint64_t value = 0;
    for (const char16_t c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0 || unsigned(digit) >= base || value > (UINT64_MAX >> 4)) {
            return std::nullopt;
        }
        value = value * base + unsigned(digit);
    }
    return value;
}

LineReading ReadLine(std::u16string_view raw) {
    const Text line = Text(raw).Trimmed();
    if (line.empty()) {
        return {};
    }
    if (line.Equals(u"--") || line.Equals(u"}") || line.Equals(u"};")) {
        LineReading reading;
        reading.kind = LineReading::Kind::FrameBreak;
        return reading;
    }
    if (line.Equals(u"*")) {
        LineReading reading;
        reading.kind = LineReading::Kind::Repeat;
        return reading;
    }
    for (const auto header : {ReadSocatHeader, ReadTsharkHeader, ReadCDeclaration}) {
        if (std::optional<LineReading> reading = header(line)) {
            return std::move(*reading);
        }
    }
    if (std::optional<LineReading> reading = ReadDumpLine(line)) {
        return std::move(*reading);
    }
    LineReading reading;
    reading.kind = LineReading::Kind::Bytes;
    if (line.Word(0).size() == line.size() && line.AllHex()) {
        reading.lone = line.raw();
    }
    const Prefix prefix = ReadPrefix(line);
    const Text payload = line.Sub(prefix.payload);
    if (payload.empty()) {
        if (prefix.stampReadsAsBytes && prefix.words == 1) {
            return Refused(TimeOrBytes(prefix.lastStamp.raw()));
        }
        reading.startsFrame = true;
        return reading;
    }
    bool wholeFrame = false;
    if (auto message = ReadPayload(payload, prefix, reading.bytes, wholeFrame)) {
        LineReading refused = Refused(std::move(*message));
        refused.lone = reading.lone;
        return refused;
    }
    reading.startsFrame = prefix.any || wholeFrame;
    return reading;
}

}  // namespace logbytes
