// Dialog units, the layout unit of the two dialogs: they scale with the dialog font, so the
// layout keeps its proportions whatever size the font has on a given screen.
#pragma once

#include <QRect>
#include <QSize>

class QFont;

namespace flonix {

class DialogUnits {
public:
    // A horizontal unit is a quarter of the font's average character width (the average
    // advance of A-Z and a-z, rounded), a vertical unit an eighth of its height.
    explicit DialogUnits(const QFont& font);
    DialogUnits(int averageCharWidth, int charHeight);

    int AverageCharWidth() const { return m_averageCharWidth; }
    int CharHeight() const { return m_charHeight; }

    // Pixel values are rounded to the nearest pixel, halves up.
    QSize ToPixels(int width, int height) const;
    QRect ToPixels(int x, int y, int width, int height) const;

private:
    int m_averageCharWidth;
    int m_charHeight;
};

}  // namespace flonix
