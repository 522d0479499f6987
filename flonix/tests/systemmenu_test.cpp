// The converter dialog's native side on Windows, read back from the platform's own state: the
// system menu's About item, and what WM_SYSCOMMAND does with it and with other commands. (The
// move command, whose loop needs real keys, is tried through the real menu under Wine by
// systemmenu_wine.sh.)
#include <windows.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <string>

#include "aboutdialog.h"
#include "dialog.h"
#include "qt/waits.h"

using flonix::CAboutDlg;
using flonix::CConverterDlg;
using flonix::MessageIcon;

class SystemMenuTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void systemMenuEndsWithSeparatorAndAboutItem();
    void aboutCommandOpensAboutBox_data();
    void aboutCommandOpensAboutBox();
    void closeCommandReachesDefaultHandling();
    void minimiseAndRestoreReachDefaultHandling();

private:
    HWND Handle() const { return reinterpret_cast<HWND>(m_dialog->winId()); }
    // Sends a system command and, while it runs, closes the About box it may open. Returns
    // whether one opened.
    bool SendSysCommandClosingAboutBox(WPARAM command);

    QPointer<CConverterDlg> m_dialog;
    QStringList m_messages;
};

void SystemMenuTest::init()
{
    m_messages.clear();
    m_dialog = new CConverterDlg(
        [this](QWidget*, const QString&, const QString& text, MessageIcon) { m_messages << text; });
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog, test_support::kWindowWaitMs));
}

void SystemMenuTest::cleanup()
{
    delete m_dialog;
}

bool SystemMenuTest::SendSysCommandClosingAboutBox(WPARAM command)
{
    bool opened = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&opened] {
        if (auto* about = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget())) {
            opened = true;
            about->accept();
        }
    });
    poll.start(20);
    // Runs the dialog's window procedure here and returns once the About box has closed.
    ::SendMessageW(Handle(), WM_SYSCOMMAND, command, 0);
    return opened;
}

void SystemMenuTest::systemMenuEndsWithSeparatorAndAboutItem()
{
    const HMENU menu = ::GetSystemMenu(Handle(), FALSE);
    QVERIFY(menu != nullptr);
    const int count = ::GetMenuItemCount(menu);
    QVERIFY2(count >= 3, qPrintable(QStringLiteral("%1 items").arg(count)));

    wchar_t text[64] = {};
    QVERIFY(::GetMenuStringW(menu, count - 1, text, 64, MF_BYPOSITION) > 0);
    QCOMPARE(QString::fromWCharArray(text), QStringLiteral("关于 Flonix(&A)..."));
    QCOMPARE(::GetMenuItemID(menu, count - 1), UINT(0x0010));

    MENUITEMINFOW separator{};
    separator.cbSize = sizeof(separator);
    separator.fMask = MIIM_FTYPE;
    QVERIFY(::GetMenuItemInfoW(menu, count - 2, TRUE, &separator));
    QVERIFY(separator.fType & MFT_SEPARATOR);

    // Exactly one About item, however often the dialog has been shown.
    int aboutItems = 0;
    for (int i = 0; i < count; ++i) {
        aboutItems += ::GetMenuItemID(menu, i) == 0x0010 ? 1 : 0;
    }
    QCOMPARE(aboutItems, 1);
}

void SystemMenuTest::aboutCommandOpensAboutBox_data()
{
    QTest::addColumn<int>("command");
    // The window system may use the low four bits of a system command.
    QTest::newRow("the item's own id") << 0x0010;
    QTest::newRow("low bits set") << 0x0013;
}

void SystemMenuTest::aboutCommandOpensAboutBox()
{
    QFETCH(int, command);
    QVERIFY(SendSysCommandClosingAboutBox(WPARAM(command)));
    QVERIFY(m_dialog->isVisible());
    QVERIFY(m_messages.isEmpty());
}

void SystemMenuTest::closeCommandReachesDefaultHandling()
{
    QVERIFY(!SendSysCommandClosingAboutBox(SC_CLOSE));
    QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->isVisible(), test_support::kWindowWaitMs);
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
}

void SystemMenuTest::minimiseAndRestoreReachDefaultHandling()
{
    // The dialog has no minimise box, but the window system can still minimise it.
    QVERIFY(!SendSysCommandClosingAboutBox(SC_MINIMIZE));
    QTRY_VERIFY_WITH_TIMEOUT(::IsIconic(Handle()), test_support::kWindowWaitMs);
    QVERIFY(!SendSysCommandClosingAboutBox(SC_RESTORE));
    QTRY_VERIFY_WITH_TIMEOUT(!::IsIconic(Handle()), test_support::kWindowWaitMs);
    QVERIFY(m_dialog->isVisible());
}

QTEST_MAIN(SystemMenuTest)
#include "systemmenu_test.moc"
