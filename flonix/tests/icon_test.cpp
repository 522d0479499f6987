// The committed icon files as the programs decode them: each image of the Windows file icon
// flonix.ico shows exactly the pixels of the window icon of its size (icon-32.png,
// icon-16.png), in at most 16 colours and stored with 4 bits per pixel.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace {

QString ResourcePath(const QString& name)
{
    return QStringLiteral(FLONIX_RESOURCES_DIR "/") + name;
}

// Every image in the file, in the order the decoder gives them.
QList<QImage> ReadImages(const QString& path)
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
    void initTestCase();
    void fileIconShowsWindowIcon_data();
    void fileIconShowsWindowIcon();

private:
    QList<QImage> m_fileIcons;
};

void IconTest::initTestCase()
{
    const QString path = ResourcePath(QStringLiteral("flonix.ico"));
    QCOMPARE(IcoBitsPerPixel(path), (std::vector<int>{4, 4}));
    m_fileIcons = ReadImages(path);
    QCOMPARE(m_fileIcons.size(), 2);
}

void IconTest::fileIconShowsWindowIcon_data()
{
    QTest::addColumn<QString>("windowIcon");
    QTest::addColumn<int>("side");

    QTest::newRow("32 x 32") << QStringLiteral("icon-32.png") << 32;
    QTest::newRow("16 x 16") << QStringLiteral("icon-16.png") << 16;
}

void IconTest::fileIconShowsWindowIcon()
{
    QFETCH(QString, windowIcon);
    QFETCH(int, side);

    const QImage window = ReadImages(ResourcePath(windowIcon)).value(0);
    QCOMPARE(window.size(), QSize(side, side));
    QVERIFY2(ColourCount(window) <= 16, "the window icon has more than 16 colours");

    const auto sameSize = [&](const QImage& image) { return image.size() == window.size(); };
    const auto file = std::find_if(m_fileIcons.cbegin(), m_fileIcons.cend(), sameSize);
    QVERIFY2(file != m_fileIcons.cend(), "flonix.ico has no image of this size");
    QVERIFY2(ColourCount(*file) <= 16, "the file icon has more than 16 colours");
    const QString difference = PixelDifference(*file, window);
    QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("flonix.ico: ") + difference));
}

QTEST_MAIN(IconTest)
#include "icon_test.moc"
