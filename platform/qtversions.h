// The few places where Qt 6 (the main line) and Qt 5.15 (the legacy Windows 7 build) differ,
// each behind a small function with Qt 6's meaning, so that the windows read the same on both.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QtGlobal>

class QDropEvent;

namespace platform {

// What QWidget::nativeEvent writes its result to: qintptr in Qt 6, long in Qt 5.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
using NativeEventResult = qintptr;
#else
using NativeEventResult = long;
#endif

// Before the application object exists: Qt 5 on Windows scales by the system's DPI setting,
// not rounded, as Qt 6 always does, so the fixed layouts keep their proportions at 125% or
// 150%. Nothing to do under Qt 6.
void ScaleLikeQt6();

// The folder of Qt's own catalogues (QLibraryInfo::path, Qt 5's QLibraryInfo::location).
QString QtTranslationsPath();

// Whether a font family has faces for Simplified Chinese (QFontDatabase's functions are static
// in Qt 6, members of a database object in Qt 5).
bool HasSimplifiedChinese(const QString& family);

// A drop's position in the widget, its mouse buttons and keyboard modifiers.
QPointF DropPosition(const QDropEvent& event);
Qt::MouseButtons DropButtons(const QDropEvent& event);
Qt::KeyboardModifiers DropModifiers(const QDropEvent& event);

// The icon's picture at `size` device-independent pixels for the device pixel ratio `ratio`.
QPixmap IconPixmap(const QIcon& icon, QSize size, qreal ratio, QIcon::Mode mode = QIcon::Normal);

// Qt's X11 connection (an xcb_connection_t), or null when the application is not on X11.
void* X11Connection();

}  // namespace platform
