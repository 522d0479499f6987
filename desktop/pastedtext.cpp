#include "desktop/pastedtext.h"

namespace desktop {

std::u16string_view FirstLineOfPaste(std::u16string_view pasted) {
    return pasted.substr(0, pasted.find_first_of(u"\r\n"));
}

}  // namespace desktop
