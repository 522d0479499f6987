// The program's own error texts, shown in boxes titled kErrorTitle with a warning icon.
#pragma once

#include <string_view>

namespace tarvox::messages {

inline constexpr std::u16string_view kErrorTitle = u"错误";
inline constexpr std::u16string_view kNoInput = u"没有代码输入";
inline constexpr std::u16string_view kInputTooLong = u"输入的代码过长，最多32767个字符！";
inline constexpr std::u16string_view kNotHexDigits = u"请输入完整的十六进制数字！";
inline constexpr std::u16string_view kNotHexCharacters = u"请输入完整的十六进制字符！";

}  // namespace tarvox::messages
