// A converter dialog without a window for the exchange fuzzer: two field texts, the hex
// field's limit, and a record of the messages and focus requests. It checks on the spot what
// the converter may never do to a dialog.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "exchange.h"
#include "fuzz_support.h"

namespace fuzz {

class RecordingView : public flonix::ConverterView {
public:
    struct Message {
        std::u16string text;
        flonix::MessageIcon icon;
    };

    // When false, typing into the hex field ignores its limit, as if the limit were lost;
    // that is the only way to reach the read direction's length message.
    bool typingHonoursLimit = true;

    std::u16string text[2];
    int hexLimit = -1;  // none set yet
    std::vector<Message> messages;
    std::vector<flonix::Field> focusRequests;
    int fieldWrites = 0;

    static std::size_t Index(flonix::Field field) { return field == flonix::Field::Hex ? 0 : 1; }

    // What the user types or pastes: the field cuts it to its limit.
    void Type(flonix::Field field, std::u16string typed) {
        if (field == flonix::Field::Hex && typingHonoursLimit && hexLimit >= 0 &&
            typed.size() > static_cast<std::size_t>(hexLimit)) {
            typed.resize(static_cast<std::size_t>(hexLimit));
        }
        text[Index(field)] = std::move(typed);
    }

    std::u16string FieldText(flonix::Field field) const override { return text[Index(field)]; }

    void SetFieldText(flonix::Field field, std::u16string_view newText) override {
        FUZZ_CHECK(newText != text[Index(field)],
                   "a field was rewritten with the text it already shows: " + Describe(newText));
        FUZZ_CHECK(field != flonix::Field::Hex || newText.size() <= flonix::kHexFieldLimit,
                   "the hex field was given more than 8 characters: " + Describe(newText));
        text[Index(field)] = newText;
        ++fieldWrites;
    }

    void SetHexFieldLimit(int maxCharacters) override {
        FUZZ_CHECK(maxCharacters == flonix::kHexFieldLimit,
                   "hex field limit set to " + std::to_string(maxCharacters));
        hexLimit = maxCharacters;
    }

    void ShowMessage(std::u16string_view message, flonix::MessageIcon icon) override {
        messages.push_back({std::u16string(message), icon});
    }

    void FocusAndSelectAll(flonix::Field field) override {
        FUZZ_CHECK(messages.size() > focusRequests.size(),
                   "a field was focused without a message before it");
        focusRequests.push_back(field);
    }
};

}  // namespace fuzz
