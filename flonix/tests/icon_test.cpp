// The committed icon files as the programs decode them: each image of the Windows file icon
// flonix.ico shows exactly the pixels of the window icon of its size (icon-32.png,
// icon-16.png), in at most 16 colours and stored with 4 bits per pixel.
#include <QtTest>

#include <algorithm>
#include <vector>

#include "qt/imagechecks.h"

using test_support::ColourCount;
using test_support::IcoBitsPerPixel;
using test_support::PixelDifference;
using test_support::ReadImages;

namespace {

QString ResourcePath(const QString& name)
{
    return QStringLiteral(FLONIX_RESOURCES_DIR "/") + name;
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
