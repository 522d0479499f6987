#include "exchange.h"

#include <new>

#include "conversion.h"

namespace flonix {

bool Converter::ReadFields() {
    try {
        return ReadFieldsOrThrow();
    } catch (const std::bad_alloc&) {
        m_view.ShowMessage(messages::kOutOfMemory, MessageIcon::Exclamation);
        return false;
    }
}

// Each step keeps what it stored even when a later one fails.
bool Converter::ReadFieldsOrThrow() {
    m_hexText = m_view.FieldText(Field::Hex);
    if (m_hexText.size() > static_cast<std::size_t>(kHexFieldLimit)) {
        m_view.ShowMessage(messages::kHexTooLong, MessageIcon::Exclamation);
        m_view.FocusAndSelectAll(Field::Hex);
        return false;
    }
    m_view.SetHexFieldLimit(kHexFieldLimit);

    const std::u16string floatText = m_view.FieldText(Field::Float);
    const auto value = ParseFloatText(std::u16string_view(floatText).substr(0, kMaxFloatTextLength));
    if (!value) {
        m_view.ShowMessage(messages::kNotANumber, MessageIcon::Exclamation);
        m_view.FocusAndSelectAll(Field::Float);
        return false;
    }
    m_floatValue = SingleValue(*value);
    return true;
}

void Converter::WriteFields() {
    UpdateField(Field::Hex, m_hexText);
    m_view.SetHexFieldLimit(kHexFieldLimit);
    UpdateField(Field::Float, FormatFloatBits(m_floatValue.bits()));
    m_view.FloatValueWritten(m_floatValue.bits());
}

// Leaves a field that already shows the text alone, so its caret and selection stay.
void Converter::UpdateField(Field field, std::u16string_view text) {
    if (m_view.FieldText(field) != text) m_view.SetFieldText(field, text);
}

void Converter::OnHexToFloat() {
    ReadFields();  // a failed read has told the user; the command goes on with what it holds
    const auto bits = HexTextToBits(m_hexText);
    if (!bits) {
        m_view.ShowMessage(messages::kBadHexText, MessageIcon::None);
        return;
    }
    m_floatValue = SingleValue::FromBits(*bits);
    WriteFields();
}

void Converter::OnFloatToHex() {
    ReadFields();  // after a refused float text the value still held is converted
    m_hexText = BitsToHexText(m_floatValue.bits());
    WriteFields();
}

}  // namespace flonix
