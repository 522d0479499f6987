// How the Flonix dialogs look on other desktops: every text readable under a dark and a light
// palette (contrast measured in grabs of the dialogs), every text fitting its control, and the
// Chinese texts of the dialogs and of Qt's own menus and message boxes in regular faces. Run
// at the scales 1, 1.5 and 2.
#include <QApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTextLayout>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

#include "aboutdialog.h"
#include "dialog.h"
#include "platform/chinesefaces.h"
#include "qt/textchecks.h"
#include "qt/waits.h"

using flonix::CAboutDlg;
using flonix::CConverterDlg;

namespace {

void IgnoreMessage(QWidget*, const QString&, const QString&, flonix::MessageIcon) {}

// One text of a dialog: how to take it away for a grab without it, and put it back.
struct DialogText {
    QString name;
    std::function<void()> remove;
    std::function<void()> restore;
};

std::vector<DialogText> TextsOf(QWidget& dialog)
{
    std::vector<DialogText> texts;
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Ideographic spaces keep the gap that the title leaves in the frame.
        const QString title = group->title();
        texts.push_back({title, [group, title] { group->setTitle(QString(title.size(), QChar(0x3000))); },
                         [group, title] { group->setTitle(title); }});
    }
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)) {
        texts.push_back({edit->objectName(), [edit] { edit->setText({}); },
                         [edit, text = edit->text()] { edit->setText(text); }});
    }
    for (QPushButton* button : dialog.findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        texts.push_back({button->text(), [button] { button->setText({}); },
                         [button, text = button->text()] { button->setText(text); }});
    }
    for (QLabel* label : dialog.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!label->text().isEmpty()) {
            texts.push_back({label->text(), [label] { label->setText({}); },
                             [label, text = label->text()] { label->setText(text); }});
        }
    }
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
            if (!families.contains(run.rawFont().familyName(), Qt::CaseInsensitive)) {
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
    void initTestCase();
    void cleanup();

    void textsContrastWithTheirBackground_data();
    void textsContrastWithTheirBackground();
    void textsFitTheirControls();
    void chineseTextsUseRegularFaces();

private:
    // The converter dialog after "↓" on 40490FDB, and its About box beside it.
    void open();

    std::unique_ptr<CConverterDlg> m_dlg;
    std::unique_ptr<CAboutDlg> m_about;
};

void AppearanceTest::initTestCase()
{
#ifndef Q_OS_WIN
    // The style the program sets off Windows (CConverterApp::InitInstance).
    QApplication::setStyle(QStringLiteral("Windows"));
#endif
}

void AppearanceTest::cleanup()
{
    m_about.reset();
    m_dlg.reset();
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void AppearanceTest::open()
{
    m_dlg = std::make_unique<CConverterDlg>(IgnoreMessage);
    m_dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dlg.get(), test_support::kWindowWaitMs));
    m_dlg->findChild<QLineEdit*>(QStringLiteral("IDC_HEX_TEXT"))->setText(QStringLiteral("40490FDB"));
    m_dlg->findChild<QPushButton*>(QStringLiteral("IDC_HEX_TO_FLOAT"))->click();
    QCOMPARE(m_dlg->findChild<QLineEdit*>(QStringLiteral("IDC_FLOAT_TEXT"))->text(),
             QStringLiteral("3.14159"));
    m_about = std::make_unique<CAboutDlg>(m_dlg.get(), IgnoreMessage);
    m_about->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_about.get(), test_support::kWindowWaitMs));
    // No text cursor or focus frame in the grabs: they blink or move, and they are no text.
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

    for (QWidget* dialog : {static_cast<QWidget*>(m_dlg.get()), static_cast<QWidget*>(m_about.get())}) {
        for (const DialogText& text : TextsOf(*dialog)) {
            const test_support::TextContrast contrast =
                test_support::MeasureTextContrast(*dialog, text.remove, text.restore);
            const QString what = text.name + QStringLiteral(": ") + contrast.describe();
            qInfo("%s", qPrintable(what));
            QVERIFY2(contrast.textPixels > 0, qPrintable(what));
            QVERIFY2(contrast.ratio >= 4.5, qPrintable(what));
        }
    }
}

void AppearanceTest::textsFitTheirControls()
{
    open();
    QStringList clipped;
    const auto check = [&clipped](const QWidget* widget, const QString& text, const QRectF& room) {
        const QFontMetricsF metrics(widget->font(), widget);
        const QSizeF needed(metrics.horizontalAdvance(text), metrics.height());
        if (needed.width() > room.width() || needed.height() > room.height()) {
            clipped.append(QStringLiteral("\"%1\": %2 x %3 in %4 x %5")
                               .arg(text)
                               .arg(needed.width())
                               .arg(needed.height())
                               .arg(room.width())
                               .arg(room.height()));
        }
    };

    for (QWidget* dialog : {static_cast<QWidget*>(m_dlg.get()), static_cast<QWidget*>(m_about.get())}) {
        for (QGroupBox* group : dialog->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly)) {
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                               QStyle::SC_GroupBoxLabel, group);
            check(group, group->title(), title.intersected(group->rect()));
        }
        for (QPushButton* button : dialog->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            check(button, button->text(),
                  button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button));
        }
        for (QLabel* label : dialog->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!label->text().isEmpty()) {
                check(label, label->text(), label->contentsRect());
            }
        }
    }
    // The longest texts the fields are written with, where the field draws its text: inside
    // its frame, less the two pixels QLineEdit keeps on each side.
    for (QLineEdit* edit : m_dlg->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
        const QRect contents = edit->style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                                   .marginsRemoved(edit->textMargins())
                                   .adjusted(2, 0, -2, 0);
        for (const QString& text : {QStringLiteral("-1.17549e-038"), QStringLiteral("FFFFFFFF"),
                                    QStringLiteral("-1.#IND")}) {
            check(edit, text, contents);
        }
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

void AppearanceTest::chineseTextsUseRegularFaces()
{
    platform::UseRegularChineseFaces();
    open();
    // The dialogs' own texts in the stand-ins for "宋体".
    const QStringList song = {QStringLiteral("SimSun"), QStringLiteral("NSimSun"),
                              QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW"),
                              QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Source Han Serif SC"),
                              QStringLiteral("Songti SC"), QStringLiteral("STSong")};
    for (QWidget* dialog : {static_cast<QWidget*>(m_dlg.get()), static_cast<QWidget*>(m_about.get())}) {
        for (const QString& family : ChineseGlyphFamilies(dialog->font(), QStringLiteral("十六进制数浮点数关于版确定"))) {
            QVERIFY2(song.contains(family, Qt::CaseInsensitive), qPrintable(family));
        }
    }
    // Qt's own texts: the context menus, the tooltips and the message boxes.
    const QStringList regular = platform::RegularChineseFaces();
    const QString sample = QStringLiteral("关于 Flonix 字节交换 倒序 请输入正确的浮点数 确定");
    for (const char* className : {"QMenu", "QTipLabel", "QMessageBox", "QLabel"}) {
        const QStringList families = ChineseGlyphFamilies(QApplication::font(className), sample);
        QVERIFY(!families.isEmpty());
        for (const QString& family : families) {
            QVERIFY2(regular.contains(family, Qt::CaseInsensitive),
                     qPrintable(QString::fromLatin1(className) + ": " + family));
        }
    }
}

QTEST_MAIN(AppearanceTest)
#include "appearance_test.moc"
