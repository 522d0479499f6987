// The window's layout is kept in twips, as its table gives it; Qt works in device-independent
// pixels, 15 twips each (96 dpi), and scales those itself on high-DPI screens.
#pragma once

#include <QRect>
#include <QSize>

namespace tarvox {

inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }

constexpr QSize TwipsSize(int width, int height)
{
    return {TwipsToPixels(width), TwipsToPixels(height)};
}

constexpr QRect TwipsRect(int left, int top, int width, int height)
{
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

}  // namespace tarvox
