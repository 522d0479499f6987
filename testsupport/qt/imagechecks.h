// Image checks for the tests of the committed pictures: decoding every image of a file, the
// bits per pixel an .ico stores, colour counts, and a pixel-by-pixel comparison that says how
// far two images are apart.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QSet>
#include <QString>
#include <QtEndian>

#include <vector>

namespace test_support {

// Every image in the file, in the order the decoder gives them.
inline QList<QImage> ReadImages(const QString& path)
{
    QImageReader reader(path);
    QList<QImage> images;
    do {
        const QImage image = reader.read();
        if (image.isNull()) {
            qWarning("%s: %s", qPrintable(path), qPrintable(reader.errorString()));
            break;
        }
        images.append(image.convertToFormat(QImage::Format_ARGB32));
    } while (reader.jumpToNextImage());
    return images;
}

// The bits per pixel of each image in an .ico, from the BITMAPINFOHEADER each directory entry
// points to; 0 for an entry that is stored as PNG or lies outside the file.
inline std::vector<int> IcoBitsPerPixel(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray data = file.readAll();
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const auto size = static_cast<quint32>(data.size());
    if (size < 6 || qFromLittleEndian<quint16>(bytes + 2) != 1) {
        return {};
    }
    std::vector<int> bits;
    const int count = qFromLittleEndian<quint16>(bytes + 4);
    for (int i = 0; i < count; ++i) {
        const quint32 entry = 6 + 16 * static_cast<quint32>(i);
        if (entry + 16 > size) {
            return {};
        }
        const quint32 offset = qFromLittleEndian<quint32>(bytes + entry + 12);
        const bool isBitmap =
            offset <= size - 16 && qFromLittleEndian<quint32>(bytes + offset) == 40;
        bits.push_back(isBitmap ? qFromLittleEndian<quint16>(bytes + offset + 14) : 0);
    }
    return bits;
}

// How many pixels differ, with the first one named, so a failure shows how far apart they are.
inline QString PixelDifference(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size()) {
        return QStringLiteral("sizes differ");
    }
    int differing = 0;
    QString first;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb e = expected.pixel(x, y);
            if (a != e && (qAlpha(a) != 0 || qAlpha(e) != 0)) {
                if (differing++ == 0) {
                    first = QStringLiteral(" (first at %1,%2: #%3 for #%4)")
                                .arg(x)
                                .arg(y)
                                .arg(a, 8, 16, QLatin1Char('0'))
                                .arg(e, 8, 16, QLatin1Char('0'));
                }
            }
        }
    }
    if (differing == 0) {
        return {};
    }
    const int all = expected.width() * expected.height();
    return QStringLiteral("%1 of %2 pixels differ").arg(differing).arg(all) + first;
}

inline qsizetype ColourCount(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours.size();
}

}  // namespace test_support
