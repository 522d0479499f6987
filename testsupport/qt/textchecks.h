// Checks of the texts a window draws: the contrast between a text and what lies behind it,
// measured in grabs of the window (as WCAG 2 defines the ratio), and dark and light palettes to
// measure under.
#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>

namespace test_support {

// WCAG 2 relative luminance of an sRGB colour.
inline double RelativeLuminance(QRgb rgb)
{
    const auto linear = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

// WCAG 2 contrast ratio, 1 to 21; AA asks 4.5 of normal text.
inline double ContrastRatio(QRgb a, QRgb b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct TextContrast {
    double ratio = 0;
    qsizetype textPixels = 0;  // pixels the text changes; 0 when nothing was drawn
    QRgb text = 0;
    QRgb background = 0;  // the background pixel behind the text that contrasts least with it

    QString describe() const
    {
        return QStringLiteral("contrast %1:1 of #%2 on #%3 over %4 pixels")
            .arg(ratio, 0, 'f', 2)
            .arg(text & 0xFFFFFF, 6, 16, QLatin1Char('0'))
            .arg(background & 0xFFFFFF, 6, 16, QLatin1Char('0'))
            .arg(textPixels);
    }
};

// Compares two grabs of the same window, with a text and without it. The pixels that differ
// are the text's; its colour is that of the pixel that stands out most from what lies behind
// it (anti-aliased edges stand out less), and the ratio is that colour's contrast with the
// least contrasting background pixel anywhere behind the text.
inline TextContrast MeasureTextContrast(const QImage& withText, const QImage& withoutText)
{
    TextContrast result;
    if (withText.size() != withoutText.size()) {
        return result;
    }
    const QImage with = withText.convertToFormat(QImage::Format_RGB32);
    const QImage without = withoutText.convertToFormat(QImage::Format_RGB32);
    double strongest = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const QRgb drawn = with.pixel(x, y);
            const QRgb behind = without.pixel(x, y);
            if (drawn == behind) {
                continue;
            }
            ++result.textPixels;
            const double ratio = ContrastRatio(drawn, behind);
            if (ratio > strongest) {
                strongest = ratio;
                result.text = drawn;
            }
        }
    }
    if (result.textPixels == 0) {
        return result;
    }
    result.ratio = 22;  // above any ratio, so the first pixel behind the text sets it
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const QRgb behind = without.pixel(x, y);
            if (with.pixel(x, y) != behind && ContrastRatio(result.text, behind) < result.ratio) {
                result.ratio = ContrastRatio(result.text, behind);
                result.background = behind;
            }
        }
    }
    return result;
}

// Grabs `window`, runs `removeText`, grabs it again, runs `restoreText` and measures.
inline TextContrast MeasureTextContrast(QWidget& window, const std::function<void()>& removeText,
                                        const std::function<void()>& restoreText)
{
    const QImage with = window.grab().toImage();
    removeText();
    const QImage without = window.grab().toImage();
    restoreText();
    return MeasureTextContrast(with, without);
}

// A dark desktop palette, as a dark GTK or KDE theme gives Qt: light text on dark surfaces.
inline QPalette DarkDesktopPalette()
{
    const QColor window(0x35, 0x35, 0x35);
    const QColor text(0xEE, 0xEE, 0xEC);
    QPalette palette(text, window, window.lighter(150), window.darker(150), window.darker(120),
                     text, text, QColor(0x2D, 0x2D, 0x2D), window);
    palette.setColor(QPalette::ToolTipBase, QColor(0x1E, 0x1E, 0x1E));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, text.darker(160));
    palette.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9E));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, text.darker(160));
    palette.setColor(QPalette::Disabled, QPalette::Text, text.darker(160));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, text.darker(160));
    return palette;
}

}  // namespace test_support
