// An edit field of one line of text, as the desktop's single-line edit control. Text pasted or
// dropped into it goes in up to its first line break, whichever way it comes (Ctrl+V,
// Shift+Insert or Ctrl+Shift+Insert, the context menu's Paste, drag and drop, the X11
// selection with the middle button), and each paste or drop is one undo step of its own;
// typed text is untouched. Shift+F10 opens its context menu on every platform.
// Each paste asks the clipboard for its text once. A program can refuse a paste or drop before
// it goes in (setInsertionCheck); the field then stays as it was and says so (insertionRefused).
// At its character limit the field keeps whole characters: it never takes the first half of a
// surrogate pair without the second, whether pasted, dropped, typed or committed by an input
// method.
// Edits by assistive technology (AT-SPI's InsertText, PasteText and SetTextContents, UI
// Automation's SetValue) reach the field through Qt's accessible line edit, which sets the
// field's whole new text with QLineEdit::setText: they take every line, and, as every text set
// as a whole, they start a new undo history.
#pragma once

#include <functional>

#include <QClipboard>
#include <QLineEdit>
#include <QStringView>

class QMenu;

namespace platform {

class SingleLineEdit : public QLineEdit {
    Q_OBJECT

public:
    // Adds a field's own items to its context menu, which starts as the standard edit menu.
    using ContextMenuHook = std::function<void(QMenu& menu)>;
    // Whether the field may hold `before`, `inserted` and `after` joined: its text before the
    // insertion point, the text a paste or drop would put there (in place of a selection), and
    // its text after.
    using InsertionCheck =
        std::function<bool(QStringView before, QStringView inserted, QStringView after)>;

    explicit SingleLineEdit(QWidget* parent = nullptr);

    void setContextMenuHook(ContextMenuHook hook);
    void setInsertionCheck(InsertionCheck check);

    // The menu that a right click opens: the standard edit menu, which does not read the
    // clipboard to open, its Paste item taking the first line only; then the hook's items. The
    // caller owns it.
    QMenu* createContextMenu();

    // Inserts the first line of the clipboard's text, or of the X11 selection, as Paste does.
    void pasteFirstLine(QClipboard::Mode mode = QClipboard::Clipboard);

    // Puts `text` at the caret, in place of the selection, as one undo step, cut at the
    // character limit before a whole character; returns false, and leaves the field as it was,
    // when the insertion check refuses it.
    bool insertAsOneUndoStep(const QString& text);

signals:
    // A paste or drop was refused by the insertion check. Connect it queued to show a message
    // after the event that brought the text (a drop's source waits for its answer).
    void insertionRefused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Qt's drop, with only the first line of the text, checked and cut at the limit.
    void DropFirstLine(QDropEvent* event);
    // Units left under the character limit once `replaced` units of the text have gone.
    int Room(int replaced) const;
    bool Accepts(int from, int to, QStringView inserted) const;

    ContextMenuHook m_contextMenuHook;
    InsertionCheck m_insertionCheck;
};

}  // namespace platform
