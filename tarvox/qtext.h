// Passing text between Qt's QString and the core's UTF-16 strings without re-encoding.
#pragma once

#include <QString>
#include <QStringView>

#include <string_view>

namespace tarvox {

inline std::u16string_view ToU16View(QStringView text)
{
    return {text.utf16(), static_cast<std::size_t>(text.size())};
}

inline QString ToQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tarvox
