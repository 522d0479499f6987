// Undo steps of a QLineEdit for edits that a program makes on the user's behalf, such as a
// paste that takes only the first line.
#pragma once

class QLineEdit;
class QString;

namespace platform {

// Inserts `text` at the caret of `edit`, in place of its selection, as one undo step of its
// own, as Qt's paste does: Ctrl+Z takes back this insertion alone, not the typing before or
// after it, and redo puts it back. Where the field's character limit leaves no room, the text
// is cut as QLineEdit::insert cuts it.
void InsertAsOneUndoStep(QLineEdit& edit, const QString& text);

// Closes the undo step that the field's last edits belong to, so that the next edit starts a
// new one; text, caret and selection stay as they are.
void EndUndoStep(QLineEdit& edit);

}  // namespace platform
