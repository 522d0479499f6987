// An edit field of one line of text, as the desktop's single-line edit control. Text pasted or
// dropped into it goes in up to its first line break, whichever way it comes (Ctrl+V,
// Shift+Insert or Ctrl+Shift+Insert, the context menu's Paste, drag and drop, the X11
// selection with the middle button), and each paste or drop is one undo step of its own;
// typed text is untouched. Shift+F10 opens its context menu on every platform.
// Edits by assistive technology (AT-SPI's InsertText, PasteText and SetTextContents, UI
// Automation's SetValue) reach the field through Qt's accessible line edit, which sets the
// field's whole new text with QLineEdit::setText: they take every line, and, as every text set
// as a whole, they start a new undo history.
#pragma once

#include <functional>

#include <QClipboard>
#include <QLineEdit>

class QMenu;

namespace platform {

class SingleLineEdit : public QLineEdit {
    Q_OBJECT

public:
    // Adds a field's own items to its context menu, which starts as Qt's standard edit menu.
    using ContextMenuHook = std::function<void(QMenu& menu)>;

    explicit SingleLineEdit(QWidget* parent = nullptr);

    void setContextMenuHook(ContextMenuHook hook);

    // The menu that a right click opens: Qt's standard edit menu with its Paste item taking
    // the first line only, then the hook's items. The caller owns it.
    QMenu* createContextMenu();

    // Inserts the first line of the clipboard's text, or of the X11 selection, as Paste does.
    void pasteFirstLine(QClipboard::Mode mode = QClipboard::Clipboard);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Qt's drop, with only the first line of a text that has a line break.
    void DropFirstLine(QDropEvent* event);

    ContextMenuHook m_contextMenuHook;
};

}  // namespace platform
