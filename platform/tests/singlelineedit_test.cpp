// Widget tests of the one-line edit field: each paste or drop is one undo step of its own,
// whichever way it comes, also next to typing and with a selection.
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "platform/singlelineedit.h"
#include "platform/undostep.h"
#include "qt/waits.h"

using platform::SingleLineEdit;

class SingleLineEditTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pasteIsOneUndoStep_data();
    void pasteIsOneUndoStep();
    void insertAsOneUndoStepKeepsTheStepsAround();

private:
    // Pastes `text` by `path`: "Ctrl+V", "Shift+Insert", "menu" (the context menu's Paste item)
    // or "drop" (text dragged in from another program, dropped at the caret).
    void Paste(const QString& text, const QString& path);
    // Keys: "Left" or "Shift+Left"; each moves the caret or the selection's end.
    void Keys(const QStringList& keys);

    std::unique_ptr<SingleLineEdit> m_edit;
};

void SingleLineEditTest::init()
{
    m_edit = std::make_unique<SingleLineEdit>();
    m_edit->show();
    QVERIFY(QTest::qWaitForWindowActive(m_edit.get(), test_support::kWindowWaitMs));
}

void SingleLineEditTest::cleanup()
{
    m_edit.reset();
}

void SingleLineEditTest::Paste(const QString& text, const QString& path)
{
    if (path == u"drop") {
        QMimeData data;
        data.setText(text);
        const QPoint at = m_edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_edit.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_edit.get(), &drop);
        QVERIFY(drop.isAccepted());
        return;
    }
    QApplication::clipboard()->setText(text);
    if (path == u"Ctrl+V") {
        QTest::keyClick(m_edit.get(), Qt::Key_V, Qt::ControlModifier);
    } else if (path == u"Shift+Insert") {
        QTest::keyClick(m_edit.get(), Qt::Key_Insert, Qt::ShiftModifier);
    } else if (path == u"menu") {
        const std::unique_ptr<QMenu> menu(m_edit->createContextMenu());
        const QList<QAction*> actions = menu->actions();
        const auto paste = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
            return action->text().startsWith(QStringLiteral("&Paste"));
        });
        QVERIFY(paste != actions.end());
        (*paste)->trigger();
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown paste path ") + path));
    }
}

void SingleLineEditTest::Keys(const QStringList& keys)
{
    for (const QString& key : keys) {
        if (key == u"Left") {
            QTest::keyClick(m_edit.get(), Qt::Key_Left);
        } else if (key == u"Shift+Left") {
            QTest::keyClick(m_edit.get(), Qt::Key_Left, Qt::ShiftModifier);
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown key ") + key));
        }
    }
}

void SingleLineEditTest::pasteIsOneUndoStep_data()
{
    QTest::addColumn<QString>("typedBefore");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("afterPaste");

    // Typed, then pasted without moving the caret: Qt would merge the two into one step.
    for (const char* path : {"Ctrl+V", "Shift+Insert", "menu", "drop"}) {
        QTest::addRow("%s right after typing, two lines", path)
            << "12" << QStringList() << path << "34\n56" << "1234";
        QTest::addRow("%s right after typing, one line", path)
            << "12" << QStringList() << path << "34" << "1234";
    }
    QTest::newRow("Ctrl+V over a selection")
        << "12AB" << QStringList{"Left", "Shift+Left", "Shift+Left"} << "Ctrl+V" << "xy\r\nz"
        << "1xyB";
    QTest::newRow("menu over a selection, break first: the selection goes")
        << "12AB" << QStringList{"Shift+Left", "Shift+Left"} << "menu" << "\nxy" << "12";
    QTest::newRow("Ctrl+V at a caret in the middle")
        << "12AB" << QStringList{"Left", "Left"} << "Ctrl+V" << "xy\nz" << "12xyAB";
    QTest::newRow("drop at a caret in the middle")
        << "12AB" << QStringList{"Left", "Left"} << "drop" << "xy\r\n" << "12xyAB";
}

// Typing, a paste, typing again: each undo takes back one of them, and redo puts it back.
void SingleLineEditTest::pasteIsOneUndoStep()
{
    QFETCH(QString, typedBefore);
    QFETCH(QStringList, keys);
    QFETCH(QString, path);
    QFETCH(QString, pasted);
    QFETCH(QString, afterPaste);

    QTest::keyClicks(m_edit.get(), typedBefore);
    Keys(keys);
    Paste(pasted, path);
    QCOMPARE(m_edit->text(), afterPaste);
    const int caret = m_edit->cursorPosition();
    m_edit->deselect();
    QTest::keyClicks(m_edit.get(), QStringLiteral("7"));
    QString typedAfter = afterPaste;
    typedAfter.insert(caret, QLatin1Char('7'));
    QCOMPARE(m_edit->text(), typedAfter);

    QTest::keyClick(m_edit.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_edit->text(), afterPaste);
    QTest::keyClick(m_edit.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_edit->text(), typedBefore);
    m_edit->redo();
    QCOMPARE(m_edit->text(), afterPaste);
    m_edit->redo();
    QCOMPARE(m_edit->text(), typedAfter);
}

// The function the programs' own menu items insert with: a selection and caret it leaves
// behind come back exactly, and an empty field ends its step too.
void SingleLineEditTest::insertAsOneUndoStepKeepsTheStepsAround()
{
    QTest::keyClicks(m_edit.get(), QStringLiteral("12"));
    m_edit->selectAll();
    QTest::keyClick(m_edit.get(), Qt::Key_Delete);
    platform::InsertAsOneUndoStep(*m_edit, QStringLiteral("AB"));
    QTest::keyClicks(m_edit.get(), QStringLiteral("C"));
    QCOMPARE(m_edit->text(), QStringLiteral("ABC"));
    QTest::keyClick(m_edit.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_edit->text(), QStringLiteral("AB"));
    QTest::keyClick(m_edit.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_edit->text(), QString());
    QTest::keyClick(m_edit.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_edit->text(), QStringLiteral("12"));

    // A selection made leftwards keeps its anchor on the right.
    m_edit->setSelection(2, -2);
    platform::EndUndoStep(*m_edit);
    QCOMPARE(m_edit->selectedText(), QStringLiteral("12"));
    QCOMPARE(m_edit->cursorPosition(), 0);
    QTest::keyClick(m_edit.get(), Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(m_edit->selectedText(), QStringLiteral("2"));
}

QTEST_MAIN(SingleLineEditTest)
#include "singlelineedit_test.moc"
