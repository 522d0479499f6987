// A pattern pasted out of a log into the hex field by its menu item "粘贴十六进制数":
// "0x40 0x49 0x0F 0xDB", "40 49 0F DB" and "0x40490FDB" all give "40490FDB".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace flonix {

// With a mnemonic, as the field's other items have.
inline constexpr std::u16string_view kPasteHexText = u"粘贴十六进制数(&H)";
// Shown, with the exclamation icon, when the clipboard holds no such pattern.
inline constexpr std::u16string_view kNoPastedPattern = u"剪贴板的第一行不是 1 到 8 位十六进制数。";

// The clipboard's first line with its spaces and tabs dropped and a "0x" or "0X" taken off the
// front of each piece between them; nothing unless 1 to 8 hex digits remain.
std::optional<std::u16string> PatternFromPaste(std::u16string_view pasted);

}  // namespace flonix
