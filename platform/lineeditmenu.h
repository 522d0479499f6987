// The edit menu of a one-line field, as Qt's standard one (the same translated items, mnemonics,
// shortcut texts and theme icons), except that opening it does not read the clipboard: Paste is
// enabled when the clipboard offers text, which is known from its list of formats, so that a
// huge text on another program's clipboard is transferred once, when Paste is chosen.
#pragma once

#include <functional>

class QLineEdit;
class QMenu;

namespace platform {

// A new menu, owned by the caller, whose Paste item calls `paste`.
QMenu* CreateLineEditMenu(QLineEdit& edit, const std::function<void()>& paste);

}  // namespace platform
