// The Tarvox window's picture behind its labels, 640 x 512 pixels.
#pragma once

#include <QImage>

namespace tarvox {

// Its decoded pixels, three bytes a pixel, kept uncompressed in the program's resources
// (resources/make-images.sh makes them from background.jpg), so that the image reads them where
// they are: nothing to decode, no JPEG reader needed, and pages of the program file instead of
// the heap. A null image when the stored pixels are compressed or not of that size.
QImage BackgroundPicture();

}  // namespace tarvox
