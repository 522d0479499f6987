// The converter's data exchange and its two commands, driven through a recording dialog with
// random field texts. Each step is checked against a plain model of what the read direction,
// "↓", "↑" and closing with OK must do: messages, focus, members and field texts.
//
// Input: one flags byte (bit 0: typing ignores the hex field's limit), then steps. A step is a
// byte choosing the action (mod 5: type hex, type float, "↓", "↑", OK); typing is followed by
// a length byte (bits 0-5: count; bit 6: the count is of tokens, else of UTF-16 units) and the
// units (two bytes each) or token numbers (one byte each).

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "conversion.h"
#include "exchange.h"
#include "fuzz_support.h"
#include "recording_view.h"

namespace {

using flonix::Field;
using flonix::MessageIcon;
using Message = fuzz::RecordingView::Message;

// Pieces of number and hex texts, special texts, and characters that only look like them.
constexpr std::array<std::u16string_view, 36> kTokens{
    u"0",       u"1",        u"5",        u"9",        u".",
    u"e",       u"E",        u"d",        u"D",        u"+",
    u"-",       u" ",        u"\t",       u"\n",       u"\r",
    u"\v",      u"\f",       u"#",        u"1.#INF",   u"-1.#IND",
    u"1.#QNAN", u"3F800000", u"7F800000", u"FFC00000", u"abc",
    u"0x",      u"g",        u"1e39",     u"1e-46",    u"3.4028235e38",
    u"\u00A0",  u"\u3000",   u"\uFF10",   u"\xD800",   std::u16string_view(u"\0", 1),
    u","};

// The header's low six bits give up to 63 units or tokens, and bit 6 picks tokens (byte mod 36).
// The loop stops when the input ends, so the text may be shorter than the count.
std::u16string ReadText(fuzz::ByteReader& reader) {
    const std::uint8_t header = reader.Byte();
    const int count = header & 0x3F;
    std::u16string text;
    for (int i = 0; i < count && !reader.AtEnd(); ++i) {
        if (header & 0x40) {
            text += kTokens[reader.Byte() % kTokens.size()];
        } else {
            text += reader.Unit();
        }
    }
    return text;
}

// Comparing bit patterns tells -0 from 0 and one NaN payload from another.
std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

// What the read direction must do, from the field texts and the value held before it.
struct ReadModel {
    bool completes = false;
    std::u16string hexText;
    std::uint32_t floatBits = 0;
    std::vector<Message> messages;
    std::vector<Field> focus;
};

// The hex length is checked before the float text is read, so an over-long hex text gives only
// that message. The model still expects m_hexText to take the over-long text. The float text is
// cut to kMaxFloatTextLength before parsing. When either check fails, floatBits stays at the held
// pattern.
ReadModel ModelRead(const fuzz::RecordingView& view, std::uint32_t heldBits) {
    ReadModel model;
    model.hexText = view.FieldText(Field::Hex);
    model.floatBits = heldBits;
    if (model.hexText.size() > flonix::kHexFieldLimit) {
        model.messages.push_back(
            {std::u16string(flonix::messages::kHexTooLong), MessageIcon::Exclamation});
        model.focus.push_back(Field::Hex);
        return model;
    }
    const std::u16string floatText = view.FieldText(Field::Float);
    const auto value = flonix::ParseFloatText(
        std::u16string_view(floatText).substr(0, flonix::kMaxFloatTextLength));
    if (!value) {
        model.messages.push_back(
            {std::u16string(flonix::messages::kNotANumber), MessageIcon::Exclamation});
        model.focus.push_back(Field::Float);
        return model;
    }
    model.completes = true;
    model.floatBits = Bits(*value);
    return model;
}

class Session {
public:
    // WriteFields stands for the dialog opening, after which the hex field is empty, the float
    // field shows "0" and the limit is 8.
    explicit Session(bool typingHonoursLimit) {
        m_view.typingHonoursLimit = typingHonoursLimit;
        m_converter.WriteFields();  // the dialog opens
        FUZZ_CHECK(m_view.text[0].empty() && m_view.text[1] == u"0" && m_view.hexLimit == 8,
                   "the dialog does not open with an empty hex field, \"0\" and the limit 8");
    }

    void Step(fuzz::ByteReader& reader) {
        switch (reader.Byte() % 5) {
            case 0:
                m_view.Type(Field::Hex, ReadText(reader));
                break;
            case 1:
                m_view.Type(Field::Float, ReadText(reader));
                break;
            case 2:
                HexToFloat();
                break;
            case 3:
                FloatToHex();
                break;
            default:
                CloseWithOk();
                break;
        }
        // Checked after every action, not only after typing.
        FUZZ_CHECK(!m_view.typingHonoursLimit || m_view.text[0].size() <= flonix::kHexFieldLimit,
                   "the hex field holds " + fuzz::Describe(m_view.text[0]));
    }

private:
    // OK only reads back; the model's outcome must match, and no field may be written.
    void CloseWithOk() {
        const ReadModel model = ModelRead(m_view, m_converter.m_floatValue.bits());
        Begin();
        const bool completed = m_converter.ReadFields();
        FUZZ_CHECK(completed == model.completes, "the read direction's outcome differs");
        Expect("OK", model, model.hexText, model.floatBits, false);
    }

    // Per the model, ↓ converts the hex text even when the read refused the float text. An invalid
    // hex text adds a message without an icon after the read's messages and leaves the fields
    // alone; a valid one sets the held bits and rewrites both fields.
    void HexToFloat() {
        ReadModel model = ModelRead(m_view, m_converter.m_floatValue.bits());
        const auto bits = flonix::HexTextToBits(model.hexText);
        if (!bits)
            model.messages.push_back(
                {std::u16string(flonix::messages::kBadHexText), MessageIcon::None});
        Begin();
        m_converter.OnHexToFloat();
        Expect("↓", model, model.hexText, bits.value_or(model.floatBits), bits.has_value());
    }

    // ↑ always rewrites both fields from the value held after the read: the parsed number, or the
    // earlier value when the text was refused.
    void FloatToHex() {
        const ReadModel model = ModelRead(m_view, m_converter.m_floatValue.bits());
        Begin();
        m_converter.OnFloatToHex();
        Expect("↑", model, flonix::BitsToHexText(model.floatBits), model.floatBits, true);
    }

    // Snapshots the counters and texts, so Expect judges only what the next action produced.
    void Begin() {
        m_firstMessage = m_view.messages.size();
        m_firstFocus = m_view.focusRequests.size();
        m_writesBefore = m_view.fieldWrites;
        m_fieldsBefore[0] = m_view.text[0];
        m_fieldsBefore[1] = m_view.text[1];
    }

    // Messages must match in number, text and icon, and focus requests must match exactly. Then
    // either both fields show the members, or the write counter and both texts are unchanged.
    void Expect(const std::string& action, const ReadModel& model, const std::u16string& hexText,
                std::uint32_t floatBits, bool fieldsWritten) {
        const std::vector<Message> shown(
            m_view.messages.begin() + static_cast<std::ptrdiff_t>(m_firstMessage),
            m_view.messages.end());
        const std::vector<Field> focused(
            m_view.focusRequests.begin() + static_cast<std::ptrdiff_t>(m_firstFocus),
            m_view.focusRequests.end());
        FUZZ_CHECK(shown.size() == model.messages.size(), action + ": wrong number of messages");
        for (std::size_t i = 0; i < shown.size(); ++i) {
            FUZZ_CHECK(
                shown[i].text == model.messages[i].text && shown[i].icon == model.messages[i].icon,
                action + ": message " + fuzz::Describe(shown[i].text) + " instead of " +
                    fuzz::Describe(model.messages[i].text));
        }
        FUZZ_CHECK(focused == model.focus, action + ": wrong focus requests");
        FUZZ_CHECK(m_converter.m_hexText == hexText, action + ": m_hexText is " +
                                                         fuzz::Describe(m_converter.m_hexText) +
                                                         " instead of " + fuzz::Describe(hexText));
        FUZZ_CHECK(m_converter.m_floatValue.bits() == floatBits, action + ": m_floatValue is wrong");
        if (fieldsWritten) {
            FUZZ_CHECK(m_view.text[0] == m_converter.m_hexText,
                       action + ": the hex field shows " + fuzz::Describe(m_view.text[0]));
            // Compared with FormatFloatBits of the held pattern, so a signalling NaN is formatted
            // from its bits and never passes through a float.
            FUZZ_CHECK(m_view.text[1] == flonix::FormatFloatBits(m_converter.m_floatValue.bits()),
                       action + ": the float field shows " + fuzz::Describe(m_view.text[1]));
        } else {
            FUZZ_CHECK(m_view.fieldWrites == m_writesBefore &&
                           m_view.text[0] == m_fieldsBefore[0] &&
                           m_view.text[1] == m_fieldsBefore[1],
                       action + ": a field was written although nothing may be written back");
        }
    }

    fuzz::RecordingView m_view;
    flonix::Converter m_converter{m_view};
    std::size_t m_firstMessage = 0;
    std::size_t m_firstFocus = 0;
    int m_writesBefore = 0;
    // Index 0 is the hex field and index 1 the float field, as in m_view.text.
    std::u16string m_fieldsBefore[2];
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ByteReader reader(data, size);
    // Bit 0 clear means typing honours the limit; an empty input reads the flags as 0 and runs
    // only the opening check.
    Session session((reader.Byte() & 1) == 0);
    while (!reader.AtEnd())
        session.Step(reader);
    return 0;
}
