// What a context menu offers, as the user reads it and as a screen reader finds it.
#pragma once

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QStringList>

namespace test_support {

// A menu's items without their shortcut column; a separator is "".
inline QStringList MenuTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        texts.append(action->text().section(QLatin1Char('\t'), 0, 0));
    }
    return texts;
}

// The items of an open menu as a screen reader finds them: each item's name, followed by
// " (disabled)" for a disabled one; separators are left out.
inline QStringList AccessibleMenuItems(QMenu& menu)
{
    QStringList items;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&menu);
    if (iface == nullptr) {
        return items;
    }
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* item = iface->child(i);
        if (item != nullptr && item->role() == QAccessible::MenuItem) {
            items.append(item->text(QAccessible::Name)
                         + (item->state().disabled ? QStringLiteral(" (disabled)") : QString()));
        }
    }
    return items;
}

}  // namespace test_support
