#include "platform/qtversions.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0) && defined(PLATFORM_HAVE_XCB)
#include <qpa/qplatformnativeinterface.h>
#endif

namespace platform {

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)

void ScaleLikeQt6() {}

QString QtTranslationsPath()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool HasSimplifiedChinese(const QString& family)
{
    return QFontDatabase::writingSystems(family).contains(QFontDatabase::SimplifiedChinese);
}

QPointF DropPosition(const QDropEvent& event)
{
    return event.position();
}

Qt::MouseButtons DropButtons(const QDropEvent& event)
{
    return event.buttons();
}

Qt::KeyboardModifiers DropModifiers(const QDropEvent& event)
{
    return event.modifiers();
}

QPixmap IconPixmap(const QIcon& icon, QSize size, qreal ratio, QIcon::Mode mode)
{
    return icon.pixmap(size, ratio, mode);
}

void* X11Connection()
{
#if defined(PLATFORM_HAVE_XCB) && QT_CONFIG(xcb)
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
#else
    return nullptr;
#endif
}

#else

void ScaleLikeQt6()
{
#ifdef Q_OS_WIN
    // On X11 Qt 5 would scale by the screen's physical DPI, where Qt 6 takes Xft.dpi.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
#endif
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

QString QtTranslationsPath()
{
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
}

bool HasSimplifiedChinese(const QString& family)
{
    return QFontDatabase().writingSystems(family).contains(QFontDatabase::SimplifiedChinese);
}

QPointF DropPosition(const QDropEvent& event)
{
    return event.posF();
}

Qt::MouseButtons DropButtons(const QDropEvent& event)
{
    return event.mouseButtons();
}

Qt::KeyboardModifiers DropModifiers(const QDropEvent& event)
{
    return event.keyboardModifiers();
}

QPixmap IconPixmap(const QIcon& icon, QSize size, qreal ratio, QIcon::Mode mode)
{
    // Qt 5 gives the application's ratio (with AA_UseHighDpiPixmaps) or 1.
    QPixmap pixmap = icon.pixmap(size, mode);
    if (!qFuzzyCompare(pixmap.devicePixelRatio(), ratio)) {
        pixmap = pixmap.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        pixmap.setDevicePixelRatio(ratio);
    }
    return pixmap;
}

void* X11Connection()
{
#ifdef PLATFORM_HAVE_XCB
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native != nullptr ? native->nativeResourceForIntegration("connection") : nullptr;
#else
    return nullptr;
#endif
}

#endif

}  // namespace platform
