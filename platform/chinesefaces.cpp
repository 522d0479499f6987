#include "platform/chinesefaces.h"

#include "platform/qtversions.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QList>
#include <QPair>

namespace platform {

QStringList RegularChineseFaces()
{
    return {
        // Sans CJK, as desktop menus and dialogs use.
        QStringLiteral("Microsoft YaHei"),
        QStringLiteral("PingFang SC"),
        QStringLiteral("Noto Sans CJK SC"),
        QStringLiteral("Source Han Sans SC"),
        QStringLiteral("WenQuanYi Micro Hei"),
        QStringLiteral("WenQuanYi Zen Hei"),
        // Song/Ming, where no Sans CJK face is installed.
        QStringLiteral("SimSun"),
        QStringLiteral("AR PL UMing CN"),
        QStringLiteral("Noto Serif CJK SC"),
        QStringLiteral("Source Han Serif SC"),
    };
}

QFont WithRegularChineseFaces(const QFont& font)
{
    QStringList families = font.families();
    if (families.isEmpty()) {
        families.append(font.family());
    }
    // A generic family, such as fontconfig's "Sans Serif", has no face of its own: Qt would take
    // the first installed face of the list for every glyph, Latin ones too, and load a large
    // Chinese face at start-up for text that has no Chinese letter. The face the generic name
    // stands for goes first, unless it has Chinese letters of its own.
    const QString ownFace = QFontInfo(font).family();
    if (!families.contains(ownFace)
        && !HasSimplifiedChinese(ownFace)) {
        families.append(ownFace);
    }
    for (const QString& face : RegularChineseFaces()) {
        if (!families.contains(face)) {
            families.append(face);
        }
    }
    QFont extended = font;
    extended.setFamilies(families);
    return extended;
}

void UseRegularChineseFaces()
{
    // The classes whose fonts Qt takes from the platform theme, where it sets them.
    static constexpr const char* kThemedClasses[] = {
        "QMenu", "QMenuBar", "QMenuItem", "QMessageBox", "QLabel", "QTipLabel",
        "QStatusBar", "QPushButton", "QCheckBox", "QRadioButton", "QToolButton",
        "QAbstractItemView", "QListView", "QHeaderView", "QComboMenuItem", "QComboLineEdit",
        "QLineEdit", "QGroupBox", "QDockWidgetTitle", "QMdiSubWindowTitleBar",
    };
    // Read them all first: setting the default font may drop the class fonts.
    const QFont defaultFont = QApplication::font();
    QList<QPair<const char*, QFont>> classFonts;
    for (const char* className : kThemedClasses) {
        const QFont font = QApplication::font(className);
        if (font != defaultFont) {
            classFonts.append({className, font});
        }
    }
    QApplication::setFont(WithRegularChineseFaces(defaultFont));
    for (const auto& [className, font] : classFonts) {
        QApplication::setFont(WithRegularChineseFaces(font), className);
    }
}

}  // namespace platform
