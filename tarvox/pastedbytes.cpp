#include "pastedbytes.h"

#include "platform/logbytes.h"

namespace tarvox {

PastedBytes ReadPastedBytes(std::u16string_view clipboard, std::u16string_view before,
                            std::u16string_view after) {
    logbytes::Reading reading = logbytes::ReadLogBytes(clipboard);
    if (!reading.message.empty()) {
        return {std::move(reading.message), {}};
    }
    std::u16string insertion = logbytes::SpacedHex(reading.bytes);
    if (!before.empty() && before.back() != u' ') {
        insertion.insert(insertion.begin(), u' ');
    }
    if (!after.empty() && after.front() != u' ') {
        insertion.push_back(u' ');
    }
    return {{}, std::move(insertion)};
}

}  // namespace tarvox
