// Bytes pasted out of a protocol log: "01", "0x01", "0X1", "01h" or "01H", separated by spaces,
// tabs, commas, colons, semicolons, dashes and line breaks. The text box's menu item
// "粘贴十六进制字节" inserts them in the form the window reads, "01 03 00 00 00 01".
#pragma once

#include <string>
#include <string_view>

namespace tarvox {

inline constexpr std::u16string_view kPasteLogBytesText = u"粘贴十六进制字节(&H)";

struct LogBytes {
    // Not empty: show it in an error box and leave the text box as it is.
    std::u16string message;
    // The bytes as upper-case pairs one space apart, when there is no message.
    std::u16string bytes;
};

// Reads the whole text, every line. Anything that is not a byte in one of the forms above (a
// timestamp's "2026", a word, "0x123") refuses the whole text with a message that names the
// first such piece; so does a text without any byte.
LogBytes ReadLogBytes(std::u16string_view text);

}  // namespace tarvox
