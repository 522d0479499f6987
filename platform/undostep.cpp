#include "platform/undostep.h"

#include <QLineEdit>
#include <QString>

namespace platform {

// QLineEdit merges consecutive edits into one undo step until the caret moves; its own paste
// marks the step with a private call (QWidgetLineControl::separate). Moving the caret away and
// back is the public way to the same mark, and clearing an empty field marks it too.
void EndUndoStep(QLineEdit& edit)
{
    const int length = static_cast<int>(edit.text().size());
    if (length == 0) {
        edit.clear();
        return;
    }
    const int caret = edit.cursorPosition();
    const int start = edit.selectionStart();
    const int selected = static_cast<int>(edit.selectedText().size());
    edit.setCursorPosition(caret > 0 ? caret - 1 : caret + 1);
    if (start < 0) {
        edit.setCursorPosition(caret);
        return;
    }
    // The selection comes back with its anchor, so that Shift+arrows go on from the same end.
    const int anchor = caret == start ? start + selected : start;
    edit.setSelection(anchor, caret - anchor);
}

void InsertAsOneUndoStep(QLineEdit& edit, const QString& text)
{
    EndUndoStep(edit);
    edit.insert(text);
    EndUndoStep(edit);
}

}  // namespace platform
