#include "platform/lineeditmenu.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

namespace platform {
namespace {

// "\tCtrl+V" after an item's text, unless the application hides shortcuts in context menus.
QString ShortcutText(QKeySequence::StandardKey key)
{
    if (QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus)) {
        return {};
    }
    return QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
}

QAction* AddItem(QMenu& menu, const QString& text, const QString& iconName, bool enabled)
{
    QAction* action = menu.addAction(text);
    const QIcon icon = QIcon::fromTheme(iconName);
    if (!icon.isNull()) {
        action->setIcon(icon);
    }
    action->setEnabled(enabled);
    return action;
}

// Whether the clipboard offers text, from its formats alone: the text itself is not fetched.
bool ClipboardOffersText()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasText();
}

}  // namespace

QMenu* CreateLineEditMenu(QLineEdit& edit, const std::function<void()>& paste)
{
    auto* menu = new QMenu(&edit);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const bool editable = !edit.isReadOnly();
    const bool copyable = edit.hasSelectedText() && edit.echoMode() == QLineEdit::Normal;

    if (editable) {
        QObject::connect(AddItem(*menu, QLineEdit::tr("&Undo") + ShortcutText(QKeySequence::Undo),
                                 QStringLiteral("edit-undo"), edit.isUndoAvailable()),
                         &QAction::triggered, &edit, &QLineEdit::undo);
        QObject::connect(AddItem(*menu, QLineEdit::tr("&Redo") + ShortcutText(QKeySequence::Redo),
                                 QStringLiteral("edit-redo"), edit.isRedoAvailable()),
                         &QAction::triggered, &edit, &QLineEdit::redo);
        menu->addSeparator();
        QObject::connect(AddItem(*menu, QLineEdit::tr("Cu&t") + ShortcutText(QKeySequence::Cut),
                                 QStringLiteral("edit-cut"), copyable),
                         &QAction::triggered, &edit, &QLineEdit::cut);
    }
    QObject::connect(AddItem(*menu, QLineEdit::tr("&Copy") + ShortcutText(QKeySequence::Copy),
                             QStringLiteral("edit-copy"), copyable),
                     &QAction::triggered, &edit, &QLineEdit::copy);
    if (editable) {
        QObject::connect(AddItem(*menu, QLineEdit::tr("&Paste") + ShortcutText(QKeySequence::Paste),
                                 QStringLiteral("edit-paste"), ClipboardOffersText()),
                         &QAction::triggered, &edit, paste);
        // With a selection, del() deletes the selection.
        QObject::connect(AddItem(*menu, QLineEdit::tr("Delete"), QStringLiteral("edit-delete"),
                                 edit.hasSelectedText()),
                         &QAction::triggered, &edit, &QLineEdit::del);
    }
    menu->addSeparator();
    const bool allSelected = edit.selectedText().size() == edit.text().size();
    QObject::connect(AddItem(*menu, QLineEdit::tr("Select All") + ShortcutText(QKeySequence::SelectAll),
                             QStringLiteral("edit-select-all"), !edit.text().isEmpty() && !allSelected),
                     &QAction::triggered, &edit, &QLineEdit::selectAll);
    return menu;
}

}  // namespace platform
