#include "pastedpattern.h"

#include <algorithm>

#include "platform/logbytes.h"

namespace flonix {

namespace {

constexpr std::size_t kPatternDigits = 8;
constexpr std::size_t kPatternBytes = 4;

}  // namespace

PastedPattern PatternFromPaste(std::u16string_view pasted) {
    const std::u16string_view number = logbytes::SingleHexNumber(pasted, kPatternDigits);
    if (!number.empty()) {
        return {std::u16string(number), {}};
    }
    logbytes::Reading reading = logbytes::ReadLogBytes(pasted);
    if (!reading.message.empty()) {
        return {{}, std::move(reading.message)};
    }
    if (reading.bytes.size() != kPatternBytes) {
        std::u16string message = u"剪贴板中是 ";
        message += logbytes::DecimalText(reading.bytes.size());
        message += u" 个字节，不是 4 个字节或 1 到 8 位十六进制数，未粘贴。";
        return {{}, std::move(message)};
    }
    std::u16string pattern = logbytes::SpacedHex(reading.bytes);
    pattern.erase(std::remove(pattern.begin(), pattern.end(), u' '), pattern.end());
    return {std::move(pattern), {}};
}

}  // namespace flonix
