#include "platform/logtext.h"

#include <algorithm>

namespace logbytes {

char16_t Fold(char16_t c) {
    switch (c) {
    case u'\t':
    case u'\v':
    case u'\f':
    case 0x00A0:  // no-break space
    case 0x1680:
    case 0x200B:  // zero-width space
    case 0x202F:  // narrow no-break space
    case 0x205F:
    case 0x2060:  // word joiner
    case 0x3000:  // ideographic (full-width) space
    case 0xFEFF:  // zero-width no-break space
        return u' ';
    case 0x3001:  // ideographic comma
    case 0xFE50:
    case 0xFF0C:  // full-width comma
        return u',';
    case 0xFF1A:
        return u':';
    case 0xFF1B:
        return u';';
    default:
        return c >= 0x2000 && c <= 0x200A ? u' ' : c;
    }
}

int HexDigitValue(char16_t c) {
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    return -1;
}

Text Text::Sub(std::size_t begin, std::size_t end) const {
    end = std::min(end, size());
    begin = std::min(begin, end);
    return Text(m_raw.substr(begin, end - begin));
}

Text Text::Trimmed() const {
    std::size_t begin = 0;
    std::size_t end = size();
    while (begin < end && (*this)[begin] == u' ') {
        ++begin;
    }
    while (end > begin && (*this)[end - 1] == u' ') {
        --end;
    }
    return Sub(begin, end);
}

Text Text::Word(std::size_t at) const {
    std::size_t end = std::min(at, size());
    while (end < size() && (*this)[end] != u' ') {
        ++end;
    }
    return Sub(at, end);
}

std::size_t Text::NextWordStart(std::size_t at) const {
    while (at < size() && (*this)[at] == u' ') {
        ++at;
    }
    return std::min(at, size());
}

std::size_t Text::Find(char16_t c, std::size_t from) const {
    for (std::size_t i = from; i < size(); ++i) {
        if ((*this)[i] == c) {
            return i;
        }
    }
    return npos;
}

std::size_t Text::FindLast(std::u16string_view ascii) const {
    if (ascii.size() > size()) {
        return npos;
    }
    for (std::size_t i = size() - ascii.size() + 1; i-- > 0;) {
        if (Sub(i, i + ascii.size()).Equals(ascii)) {
            return i;
        }
    }
    return npos;
}

bool Text::StartsWith(std::u16string_view ascii) const {
    return size() >= ascii.size() && Sub(0, ascii.size()).Equals(ascii);
}

bool Text::EndsWith(std::u16string_view ascii) const {
    return size() >= ascii.size() && Sub(size() - ascii.size()).Equals(ascii);
}

bool Text::Equals(std::u16string_view ascii) const {
    if (size() != ascii.size()) {
        return false;
    }
    for (std::size_t i = 0; i < size(); ++i) {
        if ((*this)[i] != ascii[i]) {
            return false;
        }
    }
    return true;
}

bool Text::EqualsIgnoringCase(std::u16string_view word) const {
    if (size() != word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < size(); ++i) {
        char16_t c = (*this)[i];
        if (c >= u'A' && c <= u'Z') {
            c = char16_t(c - u'A' + u'a');
        }
        if (c != word[i]) {
            return false;
        }
    }
    return true;
}

bool Text::AllHex() const {
    for (std::size_t i = 0; i < size(); ++i) {
        if (HexDigitValue((*this)[i]) < 0) {
            return false;
        }
    }
    return !empty();
}

bool Text::AllDecimal() const {
    for (std::size_t i = 0; i < size(); ++i) {
        if (!IsDecimalDigit((*this)[i])) {
            return false;
        }
    }
    return !empty();
}

bool Text::AllOctal() const {
    for (std::size_t i = 0; i < size(); ++i) {
        if ((*this)[i] < u'0' || (*this)[i] > u'7') {
            return false;
        }
    }
    return !empty();
}

std::uint8_t Text::HexValue() const {
    unsigned value = 0;
    for (std::size_t i = 0; i < size(); ++i) {
        value = value * 16 + unsigned(HexDigitValue((*this)[i]));
    }
    return std::uint8_t(value);
}

std::uint32_t Text::DecimalValue() const {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size(); ++i) {
        value = value * 10 + std::uint32_t((*this)[i] - u'0');
    }
    return value;
}

namespace {

// Splits `word` at `separator` into at most `max` groups of decimal digits; how many there are.
std::size_t DecimalGroups(Text word, char16_t separator, Text* groups, std::size_t max) {
    std::size_t count = 0;
    std::size_t at = 0;
    while (count < max) {
        const std::size_t next = word.Find(separator, at);
        groups[count++] = word.Sub(at, next);
        if (!groups[count - 1].AllDecimal()) {
            return 0;
        }
        if (next == Text::npos) {
            return count;
        }
        at = next + 1;
    }
    return 0;
}

}  // namespace

bool IsTime(Text word, bool& readsAsBytes) {
    Text clock = word;
    bool fraction = false;
    const std::size_t dot = std::min(word.Find(u'.'), word.Find(u','));
    if (dot != Text::npos) {
        const Text digits = word.Sub(dot + 1);
        if (digits.size() > 9 || !digits.AllDecimal()) {
            return false;
        }
        clock = word.Sub(0, dot);
        fraction = true;
    }
    Text groups[3];
    const std::size_t count = DecimalGroups(clock, u':', groups, 3);
    if (count < 2 || groups[0].size() > 2) {
        return false;
    }
    const std::uint32_t limits[3] = {23, 59, 60};
    for (std::size_t i = 0; i < count; ++i) {
        if ((i > 0 && groups[i].size() != 2) || groups[i].DecimalValue() > limits[i]) {
            return false;
        }
    }
    if (fraction && count < 3) {
        return false;
    }
    readsAsBytes = !fraction;
    return true;
}

bool IsDate(Text word, bool& readsAsBytes) {
    const std::size_t t = word.Find(u'T');
    if (t != Text::npos) {
        Text time = word.Sub(t + 1);
        if (time.EndsWith(u"Z")) {
            time = time.Sub(0, time.size() - 1);
        }
        bool unused = false;
        return IsDate(word.Sub(0, t), unused) && IsTime(time, unused) &&
               (readsAsBytes = false, true);
    }
    for (const char16_t separator : {u'-', u'/', u'.'}) {
        Text groups[3];
        if (DecimalGroups(word, separator, groups, 3) != 3) {
            continue;
        }
        const bool yearFirst = groups[0].size() == 4 && groups[1].size() <= 2 &&
                               groups[2].size() <= 2;
        const bool yearLast = groups[0].size() <= 2 && groups[1].size() <= 2 &&
                              (groups[2].size() == 2 || groups[2].size() == 4);
        if (yearFirst || yearLast) {
            readsAsBytes = separator == u'-' && groups[0].size() == 2 && groups[1].size() == 2;
            return true;
        }
    }
    return false;
}

}  // namespace logbytes
