// The converter's data exchange between its two fields and its two members, and the two
// commands behind the "↓" and "↑" buttons. Toolkit-free: the dialog is reached through
// ConverterView, which the real dialog and the tests' recording double implement.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "singlevalue.h"

namespace flonix {

enum class Field { Hex, Float };
enum class MessageIcon { None, Exclamation };

// Characters the hex field takes once the write direction has run.
inline constexpr int kHexFieldLimit = 8;

// What the exchange and the commands need of their dialog.
class ConverterView {
public:
    virtual ~ConverterView() = default;

    virtual std::u16string FieldText(Field field) const = 0;
    // Replaces the whole text of the field.
    virtual void SetFieldText(Field field, std::u16string_view text) = 0;
    // Limits the number of characters the user can type or paste into the hex field.
    virtual void SetHexFieldLimit(int maxCharacters) = 0;
    // A modal box with one OK button, titled with the program's name; returns when dismissed.
    virtual void ShowMessage(std::u16string_view text, MessageIcon icon) = 0;
    // Gives the field the keyboard focus with its whole text selected.
    virtual void FocusAndSelectAll(Field field) = 0;
    // Called at the end of every WriteFields with the pattern of the value held, e.g. to
    // describe it in the float field's tooltip.
    virtual void FloatValueWritten(std::uint32_t /*bits*/) {}
};

// Holds the converter's two members and runs the exchange and the commands on a view.
class Converter {
public:
    explicit Converter(ConverterView& view) : m_view(view) {}

    // Fields to members; false when a field was refused (its message has been shown).
    bool ReadFields();
    // Members to fields; a field already showing the new text is left untouched.
    void WriteFields();

    void OnHexToFloat();
    void OnFloatToHex();

    std::u16string m_hexText;
    // Held by its pattern, so that "↓" stores every pattern unchanged on any CPU.
    SingleValue m_floatValue;

private:
    bool ReadFieldsOrThrow();
    void UpdateField(Field field, std::u16string_view text);

    ConverterView& m_view;
};

// The user-visible messages of the exchange and the commands.
namespace messages {
inline constexpr std::u16string_view kHexTooLong = u"“请填入不多于8个的字符。”";
inline constexpr std::u16string_view kNotANumber = u"请键入一个数。";
inline constexpr std::u16string_view kOutOfMemory = u"内存不足。";
inline constexpr std::u16string_view kBadHexText = u"十六进制数输入错误!";
}  // namespace messages

}  // namespace flonix
