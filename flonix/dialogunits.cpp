#include "dialogunits.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

namespace flonix {
namespace {

constexpr int kLetterCount = 52;

int AverageLetterAdvance(const QFontMetrics& metrics)
{
    const int total = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return (total + kLetterCount / 2) / kLetterCount;
}

// units * base / divisor, rounded to the nearest integer with halves up.
int Scale(int units, int base, int divisor)
{
    return (units * base * 2 + divisor) / (divisor * 2);
}

}  // namespace

DialogUnits::DialogUnits(const QFont& font)
    : DialogUnits(AverageLetterAdvance(QFontMetrics(font)), QFontMetrics(font).height())
{
}

DialogUnits::DialogUnits(int averageCharWidth, int charHeight)
    : m_averageCharWidth(averageCharWidth), m_charHeight(charHeight)
{
}

QSize DialogUnits::ToPixels(int width, int height) const
{
    return {Scale(width, m_averageCharWidth, 4), Scale(height, m_charHeight, 8)};
}

QRect DialogUnits::ToPixels(int x, int y, int width, int height) const
{
    return {QPoint(Scale(x, m_averageCharWidth, 4), Scale(y, m_charHeight, 8)),
            ToPixels(width, height)};
}

}  // namespace flonix
