#include "platform/singlelineedit.h"

#include <climits>
#include <utility>

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "platform/firstlineofpaste.h"
#include "platform/lineeditmenu.h"
#include "platform/qtversions.h"
#include "platform/undostep.h"
#include "platform/wholecharacters.h"

namespace platform {
namespace {

std::u16string_view U16(QStringView text)
{
    return {text.utf16(), static_cast<std::size_t>(text.size())};
}

QString FirstLine(const QString& pasted)
{
    // The whole text is shared, not copied, when it has no line break.
    return pasted.left(static_cast<qsizetype>(FirstLineOfPaste(U16(pasted)).size()));
}

// The part of `text` that fits into `room` units, without the first half of a pair.
QString Fitting(const QString& text, int room)
{
    return text.left(static_cast<qsizetype>(
        FittingLength(U16(text), static_cast<std::size_t>(room < 0 ? 0 : room))));
}

// Whether Qt's own cut of `text` at `room` units, as it makes one at a field's limit, would
// keep the first half of a pair without the second.
bool QtCutSplitsAPair(const QString& text, int room)
{
    return room > 0 && room < text.size()
        && EndsInHalfPair(U16(text).substr(0, static_cast<std::size_t>(room)),
                          static_cast<std::size_t>(room));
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

void SingleLineEdit::setInsertionCheck(InsertionCheck check)
{
    m_insertionCheck = std::move(check);
}

QMenu* SingleLineEdit::createContextMenu()
{
    QMenu* menu = CreateLineEditMenu(*this, [this] { pasteFirstLine(); });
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
    const QString line = FirstLine(QGuiApplication::clipboard()->text(mode));
    // As Qt's paste: nothing to insert still replaces a selection.
    if (!line.isEmpty() || hasSelectedText()) {
        insertAsOneUndoStep(line);
    }
}

bool SingleLineEdit::insertAsOneUndoStep(const QString& text)
{
    const int from = hasSelectedText() ? selectionStart() : cursorPosition();
    const int to = from + static_cast<int>(selectedText().size());
    if (!Accepts(from, to, text)) {
        emit insertionRefused();
        return false;
    }
    InsertAsOneUndoStep(*this, Fitting(text, Room(to - from)));
    return true;
}

int SingleLineEdit::Room(int replaced) const
{
    if (maxLength() == INT_MAX) {
        return INT_MAX;
    }
    return maxLength() - (static_cast<int>(text().size()) - replaced);
}

bool SingleLineEdit::Accepts(int from, int to, QStringView inserted) const
{
    if (!m_insertionCheck) {
        return true;
    }
    const QString whole = text();
    return m_insertionCheck(QStringView(whole).left(from), inserted, QStringView(whole).mid(to));
}

void SingleLineEdit::keyPressEvent(QKeyEvent* event)
{
    // Every paste key, so that the clipboard is asked once and the text checked before it
    // goes in; Qt's own paste would ask again and take every line.
    if (event->matches(QKeySequence::Paste)) {
        pasteFirstLine(PasteSource(*event));
        event->accept();
        return;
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
    // A key's text replaces the selection; Qt cuts it at the limit by units, and the cut goes
    // before a pair it would split.
    const int room = Room(static_cast<int>(selectedText().size()));
    if (!isReadOnly() && QtCutSplitsAPair(event->text(), room)) {
        const QString fitting = Fitting(event->text(), room);
        // With no room, the key is taken and nothing goes in, as Qt takes it at the limit.
        if (!fitting.isEmpty()) {
            QKeyEvent cut(event->type(), event->key(), event->modifiers(),
                          event->nativeScanCode(), event->nativeVirtualKey(),
                          event->nativeModifiers(), fitting, event->isAutoRepeat(),
                          static_cast<quint16>(event->count()));
            QLineEdit::keyPressEvent(&cut);
        }
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SingleLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the X11 selection at the caret its press put there, as Qt does.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()
        && !isReadOnly()) {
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
    // Read once: the data of a drop from another program comes over the window system.
    const QString dropped = event->mimeData()->text();
    if (dropped.isNull() || isReadOnly()) {
        event->ignore();
        return;
    }
    QString line = FirstLine(dropped);
    // Text dragged within the field is the field's own; Qt moves or copies it as it is.
    const bool ownText = event->source() == this;
    if (!ownText) {
        const int at = cursorPositionAt(DropPosition(*event).toPoint());
        if (!Accepts(at, at, line)) {
            event->ignore();
            emit insertionRefused();
            return;
        }
        line = Fitting(line, Room(0));
    }
    // Qt's drop with that line as the only text: it places the cursor where the text was
    // dropped and selects what went in.
    QMimeData firstLine;
    firstLine.setText(line);
    QDropEvent cut(DropPosition(*event), event->possibleActions(), &firstLine,
                   DropButtons(*event), DropModifiers(*event), event->type());
    cut.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&cut);
    event->setDropAction(cut.dropAction());
    event->setAccepted(cut.isAccepted());
}

void SingleLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // The committed text replaces the selection and the event's replacement range.
    const QString commit = event->commitString();
    const int replaced = static_cast<int>(selectedText().size()) + event->replacementLength();
    const int room = Room(replaced);
    // Qt cuts the commit at the room left itself; only a cut inside a pair is moved before it.
    if (!QtCutSplitsAPair(commit, room)) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(Fitting(commit, room), event->replacementStart(),
                        event->replacementLength());
    QLineEdit::inputMethodEvent(&cut);
    event->setAccepted(cut.isAccepted());
}

void SingleLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

}  // namespace platform
