#include "backgroundpicture.h"

#include <QResource>
#include <QString>

namespace tarvox {

QImage BackgroundPicture()
{
    constexpr int kWidth = 640;
    constexpr int kHeight = 512;
    constexpr int kBytesPerLine = kWidth * 3;
    const QResource pixels(QStringLiteral(":/tarvox/background.rgb"));
    if (pixels.compressionAlgorithm() != QResource::NoCompression ||
        pixels.size() != qint64(kBytesPerLine) * kHeight) {
        return QImage();
    }
    return QImage(pixels.data(), kWidth, kHeight, kBytesPerLine, QImage::Format_RGB888);
}

}  // namespace tarvox
