#include "platform/singlelineedit.h"

#include <utility>

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStringView>

#include "platform/firstlineofpaste.h"
#include "platform/qtversions.h"
#include "platform/undostep.h"

namespace platform {
namespace {

QString FirstLine(const QString& pasted)
{
    const QStringView text(pasted);
    const std::u16string_view line =
        FirstLineOfPaste({text.utf16(), static_cast<std::size_t>(text.size())});
    return pasted.left(static_cast<qsizetype>(line.size()));
}

bool HasLineBreak(const QString& pasted)
{
    return FirstLine(pasted).size() != pasted.size();
}

// Where a paste key takes its text from: Ctrl+Shift+Insert pastes the X11 selection, as in
// Qt's own edit fields; every other paste key the clipboard.
QClipboard::Mode PasteSource(const QKeyEvent& event)
{
    const bool selectionKey = event.key() == Qt::Key_Insert
        && event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
    return selectionKey && QGuiApplication::clipboard()->supportsSelection()
        ? QClipboard::Selection
        : QClipboard::Clipboard;
}

}  // namespace

SingleLineEdit::SingleLineEdit(QWidget* parent) : QLineEdit(parent) {}

void SingleLineEdit::setContextMenuHook(ContextMenuHook hook)
{
    m_contextMenuHook = std::move(hook);
}

QMenu* SingleLineEdit::createContextMenu()
{
    QMenu* menu = createStandardContextMenu();
    // Qt's Paste item calls QLineEdit::paste(), which takes every line; it is found by its
    // text, which Qt builds from the same translated string.
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == pasteText) {
            disconnect(action, &QAction::triggered, this, nullptr);
            connect(action, &QAction::triggered, this, [this] { pasteFirstLine(); });
        }
    }
    if (m_contextMenuHook) {
        m_contextMenuHook(*menu);
    }
    return menu;
}

void SingleLineEdit::pasteFirstLine(QClipboard::Mode mode)
{
    if (isReadOnly()) {
        return;
    }
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (mode == QClipboard::Clipboard && !HasLineBreak(pasted)) {
        paste();
        return;
    }
    const QString line = FirstLine(pasted);
    // As Qt's paste: nothing to insert still replaces a selection.
    if (!line.isEmpty() || hasSelectedText()) {
        InsertAsOneUndoStep(*this, line);
    }
}

void SingleLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        const QClipboard::Mode mode = PasteSource(*event);
        if (HasLineBreak(QGuiApplication::clipboard()->text(mode))) {
            pasteFirstLine(mode);
            event->accept();
            return;
        }
    }
#ifndef Q_OS_WIN
    // Shift+F10 opens a field's context menu, as on Windows, where the window system turns the
    // key into a context-menu request itself.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        const QPoint at = cursorRect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, mapToGlobal(at));
        contextMenuEvent(&request);
        event->accept();
        return;
    }
#endif
    QLineEdit::keyPressEvent(event);
}

void SingleLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()
        && HasLineBreak(clipboard->text(QClipboard::Selection))) {
        deselect();
        pasteFirstLine(QClipboard::Selection);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void SingleLineEdit::dropEvent(QDropEvent* event)
{
    // A drop is one undo step of its own, as a paste is; Qt's drop ends the step before it
    // only when it moves the caret.
    EndUndoStep(*this);
    DropFirstLine(event);
    EndUndoStep(*this);
}

void SingleLineEdit::DropFirstLine(QDropEvent* event)
{
    const QString dropped = event->mimeData()->text();
    if (!HasLineBreak(dropped)) {
        QLineEdit::dropEvent(event);
        return;
    }
    // Qt's drop with the first line as the only text: it places the cursor where the text
    // was dropped and selects what went in.
    QMimeData firstLine;
    firstLine.setText(FirstLine(dropped));
    QDropEvent cut(DropPosition(*event), event->possibleActions(), &firstLine,
                   DropButtons(*event), DropModifiers(*event), event->type());
    cut.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&cut);
    event->setDropAction(cut.dropAction());
    event->setAccepted(cut.isAccepted());
}

void SingleLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

}  // namespace platform
