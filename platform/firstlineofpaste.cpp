#include "platform/firstlineofpaste.h"

namespace platform {

std::u16string_view FirstLineOfPaste(std::u16string_view pasted) {
    return pasted.substr(0, pasted.find_first_of(u"\r\n"));
}

}  // namespace platform
