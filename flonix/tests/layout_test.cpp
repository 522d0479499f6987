// The layout arithmetic of the Flonix dialogs: dialog units to pixels, and centring a window
// over a target while keeping it on the work area.
#include <QtTest>

#include "dialogunits.h"
#include "qt/qtversions.h"
#include "windowplacement.h"

using flonix::CentredClientPosition;
using flonix::DialogUnits;

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void dialogUnitsToPixels_data();
    void dialogUnitsToPixels();
    void centredClientPosition_data();
    void centredClientPosition();
};

void LayoutTest::dialogUnitsToPixels_data()
{
    QTest::addColumn<int>("averageCharWidth");
    QTest::addColumn<int>("charHeight");
    QTest::addColumn<QRect>("units");
    QTest::addColumn<QRect>("pixels");

    // SimSun 9 pt at 96 dpi: 6 x 12 pixels; the converter dialog is 105 x 79 units.
    QTest::newRow("dialog, 6 x 12 font, halves round up")
        << 6 << 12 << QRect(0, 0, 105, 79) << QRect(0, 0, 158, 119);
    QTest::newRow("hex field, 6 x 12 font")
        << 6 << 12 << QRect(5, 10, 95, 12) << QRect(8, 15, 143, 18);
    QTest::newRow("About box, 6 x 12 font")
        << 6 << 12 << QRect(0, 0, 202, 85) << QRect(0, 0, 303, 128);
    QTest::newRow("dialog, 7 x 13 font, below half rounds down")
        << 7 << 13 << QRect(0, 0, 105, 79) << QRect(0, 0, 184, 128);
    QTest::newRow("one unit, 6 x 12 font") << 6 << 12 << QRect(1, 1, 1, 1) << QRect(2, 2, 2, 2);
}

void LayoutTest::dialogUnitsToPixels()
{
    QFETCH(int, averageCharWidth);
    QFETCH(int, charHeight);
    QFETCH(QRect, units);
    QFETCH(QRect, pixels);

    const DialogUnits dialogUnits(averageCharWidth, charHeight);
    QCOMPARE(dialogUnits.ToPixels(units.x(), units.y(), units.width(), units.height()), pixels);
    QCOMPARE(dialogUnits.ToPixels(units.width(), units.height()), pixels.size());
}

void LayoutTest::centredClientPosition_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("target");
    QTest::addColumn<QPoint>("expected");

    // The work area is 800 x 560 with a 40-pixel panel at the top.
    const QMargins titleBar(1, 20, 1, 1);
    QTest::newRow("on the work area, frame unknown")
        << QSize(158, 119) << QMargins() << QRect(0, 40, 800, 560) << QPoint(321, 260);
    QTest::newRow("on the work area, title bar known")
        << QSize(158, 119) << titleBar << QRect(0, 40, 800, 560) << QPoint(321, 270);
    QTest::newRow("over a window")
        << QSize(303, 128) << titleBar << QRect(320, 230, 160, 140) << QPoint(249, 246);
    QTest::newRow("over a window at the left edge, moved right")
        << QSize(303, 128) << titleBar << QRect(0, 230, 160, 140) << QPoint(1, 246);
    QTest::newRow("over a window at the bottom right, moved up and left")
        << QSize(303, 128) << titleBar << QRect(700, 500, 100, 100) << QPoint(496, 471);
    QTest::newRow("larger than the work area, top-left kept inside")
        << QSize(900, 700) << QMargins() << QRect(0, 40, 800, 560) << QPoint(0, 40);
}

void LayoutTest::centredClientPosition()
{
    QFETCH(QSize, client);
    QFETCH(QMargins, frame);
    QFETCH(QRect, target);
    QFETCH(QPoint, expected);

    const QRect workArea(0, 40, 800, 560);
    QCOMPARE(CentredClientPosition(client, frame, target, workArea), expected);
}

QTEST_APPLESS_MAIN(LayoutTest)
#include "layout_test.moc"
