// The committed icon files as the programs decode them: the Windows file icon tarvox.ico shows
// exactly the pixels of the window icon tarvox.png, both 32 x 32 in at most 16 colours, and the
// .ico stores them with 4 bits per pixel.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QtEndian>
#include <QtTest>

#include <vector>

namespace {

QString ResourcePath(const char* name)
{
    return QStringLiteral(TARVOX_RESOURCES_DIR "/") + QLatin1String(name);
}

QImage ReadImage(const QString& path)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        qWarning("%s: %s", qPrintable(path), qPrintable(reader.errorString()));
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The bits per pixel of each image in an .ico, from the BITMAPINFOHEADER each directory entry
// points to; 0 for an entry that is stored as PNG or lies outside the file.
std::vector<int> IcoBitsPerPixel(const QString& path)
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
QString PixelDifference(const QImage& actual, const QImage& expected)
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

qsizetype ColourCount(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours.size();
}

}  // namespace

class IconTest : public QObject {
    Q_OBJECT

private slots:
    void fileIconShowsWindowIcon();
};

void IconTest::fileIconShowsWindowIcon()
{
    const QString icoPath = ResourcePath("tarvox.ico");
    QCOMPARE(IcoBitsPerPixel(icoPath), std::vector<int>{4});

    const QImage windowIcon = ReadImage(ResourcePath("tarvox.png"));
    const QImage fileIcon = ReadImage(icoPath);
    QCOMPARE(windowIcon.size(), QSize(32, 32));
    QCOMPARE(fileIcon.size(), QSize(32, 32));
    QVERIFY2(ColourCount(windowIcon) <= 16, "the window icon has more than 16 colours");
    QVERIFY2(ColourCount(fileIcon) <= 16, "the file icon has more than 16 colours");
    const QString difference = PixelDifference(fileIcon, windowIcon);
    QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("tarvox.ico: ") + difference));
}

QTEST_MAIN(IconTest)
#include "icon_test.moc"
