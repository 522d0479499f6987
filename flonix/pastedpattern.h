// A pattern pasted out of a log into the hex field by its menu item "粘贴十六进制数": four bytes
// in any form the log reader takes ("0x40 0x49 0x0F 0xDB", "40,49,0F,DB", a dump line, ...)
// give "40490FDB"; one hex number of 1 to 8 digits ("0x3f80", "40490fdb") is taken as it stands.
#pragma once

#include <string>
#include <string_view>

namespace flonix {

// With a mnemonic, as the field's other items have.
inline constexpr std::u16string_view kPasteHexText = u"粘贴十六进制数(&H)";

struct PastedPattern {
    std::u16string pattern;
    // Not empty: shown with the exclamation icon, and the field stays as it was.
    std::u16string message;
};

PastedPattern PatternFromPaste(std::u16string_view pasted);

}  // namespace flonix
