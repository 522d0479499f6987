// The committed icon files as the programs decode them: the Windows file icon tarvox.ico shows
// exactly the pixels of the window icon tarvox.png, both 32 x 32 in at most 16 colours, and the
// .ico stores them with 4 bits per pixel.
#include <QtTest>

#include <vector>

#include "qt/imagechecks.h"

using test_support::ColourCount;
using test_support::IcoBitsPerPixel;
using test_support::PixelDifference;

namespace {

QString ResourcePath(const char* name)
{
    return QStringLiteral(TARVOX_RESOURCES_DIR "/") + QLatin1String(name);
}

QImage ReadImage(const QString& path)
{
    return test_support::ReadImages(path).value(0);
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
