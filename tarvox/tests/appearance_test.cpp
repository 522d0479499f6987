// How the Tarvox window looks on other desktops: every text readable under a dark and a light
// palette (contrast measured in grabs of the window), every text fitting its control, and the
// window's place on a screen too small for it. Run at the scales 1, 1.5 and 2.
#include "chooserstyle.h"
#include "platform/chinesefaces.h"
#include "form.h"
#include "picturebutton.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QRawFont>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QTextLayout>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

#include "qt/textchecks.h"
#include "qt/waits.h"

namespace {

const QString kRequest = QStringLiteral("01 03 00 00 00 01");

// One text of the window: where it is drawn and how to take it away for a grab without it.
struct WindowText {
    QString name;
    QWidget* widget;
    std::function<void()> remove;
    std::function<void()> restore;
};

std::vector<WindowText> TextsOf(frmCrc& form)
{
    std::vector<WindowText> texts;
    for (QLabel* label : {form.lblInput, form.lblChoose, form.Label1, form.Label2, form.lblOutput,
                          form.Label3, form.Label4}) {
        texts.push_back({label->objectName(), label, [label] { label->setText({}); },
                         [label, text = label->text()] { label->setText(text); }});
    }
    QToolButton* button = form.cmdcalculate;
    texts.push_back({QStringLiteral("cmdcalculate"), button, [button] { button->setText({}); },
                     [button, text = button->text()] { button->setText(text); }});
    QLineEdit* input = form.txtinput;
    texts.push_back({QStringLiteral("txtinput"), input, [input] { input->setText({}); },
                     [input, text = input->text()] { input->setText(text); }});
    QComboBox* chooser = form.cooChoose;
    const int entry = chooser->currentIndex();
    texts.push_back({QStringLiteral("cooChoose"), chooser,
                     [chooser, entry] { chooser->setItemText(entry, {}); },
                     [chooser, entry, text = chooser->currentText()] { chooser->setItemText(entry, text); }});
    return texts;
}

// The families whose glyphs draw the Chinese characters of `text` in `font`.
QStringList ChineseGlyphFamilies(const QFont& font, const QString& text)
{
    QStringList families;
    for (const QChar ch : text) {
        if (ch.script() != QChar::Script_Han) {
            continue;
        }
        QTextLayout layout(QString(ch), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            if (!families.contains(run.rawFont().familyName())) {
                families.append(run.rawFont().familyName());
            }
        }
    }
    return families;
}

}  // namespace

class AppearanceTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void textsContrastWithTheirBackground_data();
    void textsContrastWithTheirBackground();
    void textsFitTheirControls();
    void chooserEntriesFitTheList();
    void chineseTextsUseRegularFaces();
    void windowLargerThanTheScreenKeepsItsTitleBarOnIt();

private:
    void open();

    std::unique_ptr<frmCrc> m_form;
};

void AppearanceTest::init()
{
    m_form.reset();
}

void AppearanceTest::cleanup()
{
    m_form.reset();
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void AppearanceTest::open()
{
    m_form = std::make_unique<frmCrc>();
    m_form->setMessagePresenter([](QWidget*, const tarvox::MessageBoxRequest&) {});
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get(), test_support::kWindowWaitMs));
    m_form->txtinput->setText(kRequest);
    m_form->cmdcalculate->click();
    QCOMPARE(m_form->lblOutput->text(), QStringLiteral("0A84"));
    // No text cursor in the grabs: it blinks, and it is no text.
    if (QWidget* focus = QApplication::focusWidget()) {
        focus->clearFocus();
    }
}

void AppearanceTest::textsContrastWithTheirBackground_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("dark desktop palette") << true;
    QTest::newRow("light palette") << false;
}

void AppearanceTest::textsContrastWithTheirBackground()
{
    QFETCH(bool, dark);
    QApplication::setPalette(dark ? test_support::DarkDesktopPalette()
                                  : QApplication::style()->standardPalette());
    open();

    for (const WindowText& text : TextsOf(*m_form)) {
        const test_support::TextContrast contrast =
            test_support::MeasureTextContrast(*m_form, text.remove, text.restore);
        const QString what = text.name + QStringLiteral(": ") + contrast.describe();
        qInfo("%s", qPrintable(what));
        QVERIFY2(contrast.textPixels > 0, qPrintable(what));
        if (text.widget == m_form->lblOutput) {
            // The result keeps its magenta, whose contrast with the light picture (2.7:1; 3.1:1
            // with white) no palette changes: it is drawn in exactly that colour.
            QVERIFY2(qAbs(contrast.ratio - test_support::ContrastRatio(qRgb(255, 0, 255),
                                                                      contrast.background)) < 0.05,
                     qPrintable(what));
            continue;
        }
        QVERIFY2(contrast.ratio >= 4.5, qPrintable(what));
    }
    // The colours the window fixes stay as they are, under any palette.
    QCOMPARE(m_form->lblOutput->palette().color(QPalette::WindowText), QColor(255, 0, 255));
    QCOMPARE(m_form->Label3->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(m_form->cmdcalculate->palette().color(QPalette::Button), QColor(Qt::white));
}

void AppearanceTest::textsFitTheirControls()
{
    open();
    QStringList clipped;
    const auto check = [&clipped](const QString& name, const QWidget* widget, const QString& text,
                                  const QRectF& room) {
        const QFontMetricsF metrics(widget->font(), widget);
        const QSizeF needed(metrics.horizontalAdvance(text), metrics.height());
        if (needed.width() > room.width() || needed.height() > room.height()) {
            clipped.append(QStringLiteral("%1 \"%2\": %3 x %4 in %5 x %6")
                               .arg(name, text)
                               .arg(needed.width())
                               .arg(needed.height())
                               .arg(room.width())
                               .arg(room.height()));
        }
    };

    for (QLabel* label : {m_form->lblInput, m_form->lblChoose, m_form->Label1, m_form->Label2,
                          m_form->Label3, m_form->Label4}) {
        check(label->objectName(), label, label->text(), label->contentsRect());
    }
    // Every code the result can show, in its widest digits.
    for (const QChar digit : QStringLiteral("0123456789ABCDEF")) {
        check(QStringLiteral("lblOutput"), m_form->lblOutput, QString(4, digit),
              m_form->lblOutput->contentsRect());
    }
    auto* button = qobject_cast<tarvox::PictureButton*>(m_form->cmdcalculate);
    QVERIFY(button != nullptr);
    check(QStringLiteral("cmdcalculate"), button, button->text(), button->captionRect());

    // The chooser's entries where the closed list draws them: the style's edit field, less
    // the pixel its label keeps on each side.
    QComboBox* chooser = m_form->cooChoose;
    QStyleOptionComboBox option;
    option.initFrom(chooser);
    option.editable = chooser->isEditable();
    option.frame = chooser->hasFrame();
    const QRect field = chooser->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, chooser);
    for (int i = 0; i < chooser->count(); ++i) {
        check(QStringLiteral("cooChoose"), chooser, chooser->itemText(i), field.adjusted(1, 0, -1, 0));
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    // The arrow keeps its room beside the text.
    const QRect arrow = chooser->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxArrow, chooser);
    QVERIFY(arrow.left() > field.right());
    QVERIFY(chooser->rect().contains(arrow));
}

void AppearanceTest::chooserEntriesFitTheList()
{
    open();
    QComboBox* chooser = m_form->cooChoose;
    chooser->showPopup();
    QAbstractItemView* list = chooser->view();
    QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), test_support::kWindowWaitMs);
    for (int i = 0; i < chooser->count(); ++i) {
        const int needed = list->sizeHintForIndex(list->model()->index(i, 0)).width();
        QVERIFY2(needed <= list->viewport()->width(),
                 qPrintable(QStringLiteral("%1: %2 wide in a list of %3")
                                .arg(chooser->itemText(i))
                                .arg(needed)
                                .arg(list->viewport()->width())));
    }
    chooser->hidePopup();
}

void AppearanceTest::chineseTextsUseRegularFaces()
{
    platform::UseRegularChineseFaces();
    open();
    // The window's own texts in the stand-ins for "宋体"; the button's caption keeps its Kai face.
    const QStringList song = {QStringLiteral("SimSun"), QStringLiteral("NSimSun"),
                              QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL New Sung"),
                              QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Source Han Serif SC"),
                              QStringLiteral("Songti SC"), QStringLiteral("STSong"),
                              QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei")};
    for (QLabel* label : {m_form->lblInput, m_form->lblChoose, m_form->Label1, m_form->Label2,
                          m_form->Label3}) {
        for (const QString& family : ChineseGlyphFamilies(label->font(), label->text())) {
            QVERIFY2(song.contains(family, Qt::CaseInsensitive),
                     qPrintable(label->objectName() + ": " + family));
        }
    }
    // Qt's own texts: the menus, the tooltips and the message boxes.
    const QStringList regular = platform::RegularChineseFaces();
    const QString sample = QStringLiteral("复制校验码发送顺序没有代码输入错误");
    for (const char* className : {"QMenu", "QTipLabel", "QMessageBox", "QLabel"}) {
        const QStringList families = ChineseGlyphFamilies(QApplication::font(className), sample);
        QVERIFY(!families.isEmpty());
        for (const QString& family : families) {
            QVERIFY2(regular.contains(family, Qt::CaseInsensitive),
                     qPrintable(QString::fromLatin1(className) + ": " + family));
        }
    }
}

void AppearanceTest::windowLargerThanTheScreenKeepsItsTitleBarOnIt()
{
    open();
    const QRect screen = m_form->screen()->geometry();
    const QRect available = m_form->screen()->availableGeometry();
    const QRect frame = m_form->frameGeometry();
    if (frame.width() <= available.width() && frame.height() <= available.height()) {
        QVERIFY((frame.center() - screen.center()).manhattanLength() <= 1);
        return;
    }
    // Too large at this scale: it starts at the area's edge in each direction it does not fit.
    QVERIFY2(available.contains(frame.topLeft()), qPrintable(QStringLiteral("frame at %1,%2")
                                                                 .arg(frame.x())
                                                                 .arg(frame.y())));
    if (frame.height() > available.height()) {
        QCOMPARE(frame.top(), available.top());
    }
    if (frame.width() > available.width()) {
        QCOMPARE(frame.left(), available.left());
    }
}

QTEST_MAIN(AppearanceTest)
#include "appearance_test.moc"
