// The calculate button of the real window, grabbed on the offscreen platform: its 64 x 64
// bitmap shows pixel for pixel, centred in the 65-pixel button (x = (65 - 64) / 2 = 0, the
// spare pixel on the right) and 4 pixels from the top, one pixel further right and down while
// pressed, above the caption. Under QT_SCALE_FACTOR each bitmap pixel fills a block of that
// many device pixels a side.
#include "form.h"

#include <QImage>
#include <QImageReader>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "platform/qtversions.h"
#include "qt/waits.h"

namespace {

// The grab's device pixel ratio: the scale factor this run was started with.
int Scale()
{
    const int scale = qEnvironmentVariableIntValue("QT_SCALE_FACTOR");
    return scale > 0 ? scale : 1;
}

QImage Grab(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int DifferingPixels(const QImage& grab, const QImage& picture, QPoint at)
{
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            differing += grab.pixel(at + QPoint(x, y)) != picture.pixel(x, y) ? 1 : 0;
        }
    }
    return differing;
}

// Where in the button's face a caption appears: the pixels that differ from the same
// button without one.
QRect InkBounds(const QImage& withCaption, const QImage& without)
{
    QRect bounds;
    for (int y = 0; y < without.height(); ++y) {
        for (int x = 0; x < without.width(); ++x) {
            if (withCaption.pixel(x, y) != without.pixel(x, y)) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

}  // namespace

class PictureButtonTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pictureShownPixelForPixel_data();
    void pictureShownPixelForPixel();
    void focusRectangleCrossesPicture();
    void captionBelowPicture();
    void iconIsTheBitmap();

private:
    QToolButton* button() const { return m_form->cmdcalculate; }
    QRect captionInk(bool pressed);

    QImage m_bitmap;
    QImage m_expected;  // the bitmap as the grab should hold it, scaled by repeating pixels
    std::unique_ptr<frmCrc> m_form;
};

void PictureButtonTest::initTestCase()
{
    QImageReader reader(QStringLiteral(TARVOX_RESOURCES_DIR "/calculate.bmp"));
    m_bitmap = reader.read().convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!m_bitmap.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(m_bitmap.size(), QSize(64, 64));
    m_expected = m_bitmap.scaled(m_bitmap.size() * Scale(), Qt::IgnoreAspectRatio,
                                 Qt::FastTransformation);
}

void PictureButtonTest::init()
{
    m_form = std::make_unique<frmCrc>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get(), test_support::kWindowWaitMs));
    QCOMPARE(button()->size(), QSize(65, 89));
}

void PictureButtonTest::cleanup()
{
    m_form.reset();
}

void PictureButtonTest::pictureShownPixelForPixel_data()
{
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QPoint>("offset");

    QTest::newRow("raised") << false << QPoint(0, 4);
    QTest::newRow("pressed") << true << QPoint(1, 5);
}

void PictureButtonTest::pictureShownPixelForPixel()
{
    QFETCH(bool, pressed);
    QFETCH(QPoint, offset);

    button()->setDown(pressed);
    const QImage grab = Grab(button());
    QCOMPARE(grab.devicePixelRatio(), qreal(Scale()));
    QCOMPARE(grab.size(), button()->size() * Scale());
    // Kept for looking at: calculate-button-<row>-x<scale>.png in the test's folder.
    grab.save(QStringLiteral("calculate-button-%1-x%2.png")
                  .arg(QLatin1String(QTest::currentDataTag()))
                  .arg(Scale()));

    // Every place the bitmap fits, so a shifted or rescaled picture says where it went.
    QPoint best;
    int fewest = m_expected.width() * m_expected.height() + 1;
    for (int y = 0; y + m_expected.height() <= grab.height(); ++y) {
        for (int x = 0; x + m_expected.width() <= grab.width(); ++x) {
            const int differing = DifferingPixels(grab, m_expected, QPoint(x, y));
            if (differing < fewest) {
                fewest = differing;
                best = QPoint(x, y);
            }
        }
    }
    QVERIFY2(fewest == 0,
             qPrintable(QStringLiteral("nowhere in the grab; at best %1 pixels differ at %2,%3")
                            .arg(fewest)
                            .arg(best.x())
                            .arg(best.y())));
    QCOMPARE(best, offset * Scale());
}

void PictureButtonTest::focusRectangleCrossesPicture()
{
    const QImage unfocused = Grab(button());
    button()->setFocus();
    QVERIFY(button()->hasFocus());
    const QImage focused = Grab(button());

    // The dotted rectangle is the only change; it runs across the picture's white ground, and
    // the rest of the picture stays as it was.
    const int s = Scale();
    const QRect outline(3 * s, 3 * s, 58 * s, 82 * s);
    const QRect picture(QPoint(0, 4 * s), m_expected.size());
    int dotsOnPicture = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.pixel(x, y) == unfocused.pixel(x, y)) {
                continue;
            }
            const bool onOutline = outline.adjusted(-s, -s, s, s).contains(x, y) &&
                                   !outline.adjusted(s, s, -s, -s).contains(x, y);
            QVERIFY2(onOutline, qPrintable(QStringLiteral("focus changes %1,%2").arg(x).arg(y)));
            dotsOnPicture += picture.contains(x, y) ? 1 : 0;
        }
    }
    QVERIFY2(dotsOnPicture > 0, "the focus rectangle is hidden behind the picture");
}

QRect PictureButtonTest::captionInk(bool pressed)
{
    button()->setDown(pressed);
    const QImage withCaption = Grab(button());
    const QString caption = button()->text();
    button()->setText(QString());
    const QImage without = Grab(button());
    button()->setText(caption);
    return InkBounds(withCaption, without);
}

void PictureButtonTest::captionBelowPicture()
{
    const int s = Scale();
    const QRect ink = captionInk(false);
    QVERIFY2(!ink.isEmpty(), "no caption drawn");
    const int pictureBottom = (4 + 64) * s;
    QVERIFY2(ink.top() >= pictureBottom,
             qPrintable(QStringLiteral("caption from y = %1 overlaps the picture").arg(ink.top())));
    // Inside the border, and centred to within the glyphs' side bearings.
    QVERIFY(QRect(2 * s, 2 * s, 61 * s, 85 * s).contains(ink));
    const int centre = button()->width() * s / 2;
    QVERIFY2(qAbs(ink.center().x() - centre) <= 2 * s,
             qPrintable(QStringLiteral("caption centred on x = %1").arg(ink.center().x())));

    // Pressed, the caption moves with the picture.
    QCOMPARE(captionInk(true), ink.translated(s, s));
}

void PictureButtonTest::iconIsTheBitmap()
{
    // Accessibility tools read the picture from the icon.
    QCOMPARE(button()->iconSize(), QSize(64, 64));
    const QImage icon = platform::IconPixmap(button()->icon(), QSize(64, 64), 1.0).toImage();
    QCOMPARE(icon.convertToFormat(QImage::Format_RGB32), m_bitmap);
}

QTEST_MAIN(PictureButtonTest)
#include "picturebutton_test.moc"
