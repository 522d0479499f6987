// What the widget tests need that Qt 6 and Qt 5.15 spell differently, with Qt 6's meaning.
#pragma once

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMargins>
#include <QMetaType>
#include <QPixmap>
#include <QWidget>

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
// Qt 6 takes these into QTest's data tables by itself.
Q_DECLARE_METATYPE(QMargins)
#endif

namespace test_support {

// A menu item chosen as the user would: a disabled one does nothing. Qt 6's QAction::trigger
// does just that; Qt 5's fires a disabled action too.
inline void Trigger(QAction& action)
{
    if (action.isEnabled()) {
        action.trigger();
    }
}

// A label's picture; null when it shows text.
inline QPixmap LabelPixmap(const QLabel& label)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return label.pixmap();
#else
    return label.pixmap(Qt::ReturnByValue);
#endif
}

// After a popup menu closed: Qt 5's offscreen platform leaves no window active, where xcb,
// Windows and Qt 6's offscreen platform give the activation back to the window.
inline void ReactivateAfterPopup(QWidget& window)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    if (QGuiApplication::platformName() == QLatin1String("offscreen") && !window.isActiveWindow()) {
        // Activates it at once, which gives the focus back to its focus widget.
        QApplication::setActiveWindow(&window);
    }
#else
    Q_UNUSED(window);
#endif
}

}  // namespace test_support
