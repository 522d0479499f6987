// Widget tests of the one-line edit field: each paste or drop is one undo step of its own,
// whichever way it comes, also next to typing and with a selection; at its character limit it
// keeps whole characters; a program can refuse a paste before it goes in; its edit menu is Qt's
// own, item for item.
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
    void limitKeepsWholeCharacters_data();
    void limitKeepsWholeCharacters();
    void refusedPasteLeavesTheField_data();
    void refusedPasteLeavesTheField();
    void editMenuIsQtsOwn_data();
    void editMenuIsQtsOwn();

private:
    // Pastes `text` by `path`: "Ctrl+V", "Shift+Insert", "menu" (the context menu's Paste item)
    // or "drop" (text dragged in from another program, dropped at the caret, which the field
    // accepts or not as `accepted`).
    void Paste(const QString& text, const QString& path, bool accepted = true);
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

void SingleLineEditTest::Paste(const QString& text, const QString& path, bool accepted)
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
        QCOMPARE(drop.isAccepted(), accepted);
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

void SingleLineEditTest::limitKeepsWholeCharacters_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selectionStart");  // the caret when selectionLength is 0
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("after");

    const QString emoji = QStringLiteral("\U0001F600");  // two units
    for (const char* path : {"Ctrl+V", "Shift+Insert", "menu", "drop", "typed", "input method"}) {
        QTest::addRow("%s: the pair would be split at the limit", path)
            << path << 8 << "" << 0 << 0 << "1234567" + emoji << "1234567";
        QTest::addRow("%s: one unit left", path)
            << path << 8 << "1234567" << 7 << 0 << emoji << "1234567";
        QTest::addRow("%s: the pair fits exactly, caret inside", path)
            << path << 8 << "123456" << 3 << 0 << emoji + "x" << "123" + emoji + "456";
        // A drop goes in where it is dropped; the selection stays.
        QTest::addRow("%s: a selection", path) << path << 8 << "1234567" << 6 << 1 << emoji
                                               << (path == QByteArray("drop") ? "1234567" : "123456" + emoji);
        QTest::addRow("%s: room for all", path)
            << path << 9 << "" << 0 << 0 << "1234567" + emoji << "1234567" + emoji;
    }
}

// Qt cuts text at a field's limit by units, which can leave the first half of a pair alone;
// the field cuts before the pair instead, whichever way the text comes.
void SingleLineEditTest::limitKeepsWholeCharacters()
{
    QFETCH(QString, path);
    QFETCH(int, limit);
    QFETCH(QString, before);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, inserted);
    QFETCH(QString, after);

    m_edit->setMaxLength(limit);
    m_edit->setText(before);
    if (selectionLength > 0) {
        m_edit->setSelection(selectionStart, selectionLength);
    } else {
        m_edit->setCursorPosition(selectionStart);
    }
    if (path == u"typed") {
        // One key whose text is the whole insertion, as a key of an emoji layout sends it.
        QTest::sendKeyEvent(QTest::Click, m_edit.get(), Qt::Key_unknown, inserted, Qt::NoModifier);
    } else if (path == u"input method") {
        QInputMethodEvent commit;
        commit.setCommitString(inserted);
        QApplication::sendEvent(m_edit.get(), &commit);
    } else {
        Paste(inserted, path);
    }
    QCOMPARE(m_edit->text(), after);
}

void SingleLineEditTest::refusedPasteLeavesTheField_data()
{
    QTest::addColumn<QString>("path");
    for (const char* path : {"Ctrl+V", "Shift+Insert", "menu", "drop"}) {
        QTest::newRow(path) << path;
    }
}

// The check sees the text around the insertion point and the first line; a refusal leaves text,
// selection and undo steps as they were, and says so once.
void SingleLineEditTest::refusedPasteLeavesTheField()
{
    QFETCH(QString, path);
    QStringList seen;
    int refusals = 0;
    m_edit->setInsertionCheck([&](QStringView before, QStringView inserted, QStringView after) {
        seen = QStringList{before.toString(), inserted.toString(), after.toString()};
        return inserted.size() <= 3;
    });
    connect(m_edit.get(), &SingleLineEdit::insertionRefused, this, [&] { ++refusals; });
    QTest::keyClicks(m_edit.get(), QStringLiteral("12AB"));
    m_edit->setCursorPosition(2);
    if (path != u"drop") {
        // A paste replaces the selection; a drop goes in at the caret it places.
        m_edit->setSelection(2, 1);
    }

    Paste(QStringLiteral("wxyz\nz"), path, false);
    QCOMPARE(refusals, 1);
    QCOMPARE(seen.at(1), QStringLiteral("wxyz"));
    QCOMPARE(seen.at(0) + seen.at(2), path == u"drop" ? QStringLiteral("12AB") : QStringLiteral("12B"));
    QCOMPARE(m_edit->text(), QStringLiteral("12AB"));
    QCOMPARE(m_edit->selectedText(), path == u"drop" ? QString() : QStringLiteral("A"));

    Paste(QStringLiteral("xyz\nz"), path);
    QCOMPARE(refusals, 1);
    QCOMPARE(m_edit->text(), path == u"drop" ? QStringLiteral("12xyzAB") : QStringLiteral("12xyzB"));
    QTest::keyClick(m_edit.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_edit->text(), QStringLiteral("12AB"));
    QTest::keyClick(m_edit.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_edit->text(), QString());
}

void SingleLineEditTest::editMenuIsQtsOwn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selected");  // units selected from the start
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("edited");  // typed into, so that Undo is there

    QTest::newRow("empty") << "" << 0 << false << false;
    QTest::newRow("text, caret") << "01 03" << 0 << false << false;
    QTest::newRow("part selected, edited") << "01 03" << 2 << false << true;
    QTest::newRow("all selected") << "01 03" << 5 << false << false;
    QTest::newRow("read-only, part selected") << "01 03" << 2 << true << false;
}

// The same items as Qt's standard menu, in the same order, with the same texts, icons and
// states; only the way Paste learns that there is text differs.
void SingleLineEditTest::editMenuIsQtsOwn()
{
    QFETCH(QString, text);
    QFETCH(int, selected);
    QFETCH(bool, readOnly);
    QFETCH(bool, edited);
    QApplication::clipboard()->setText(QStringLiteral("0A"));
    m_edit->setText(text);
    if (edited) {
        QTest::keyClicks(m_edit.get(), QStringLiteral("x"));
        m_edit->setSelection(0, selected);
    } else if (selected > 0) {
        m_edit->setSelection(0, selected);
    }
    m_edit->setReadOnly(readOnly);

    const std::unique_ptr<QMenu> ours(m_edit->createContextMenu());
    const std::unique_ptr<QMenu> qts(m_edit->createStandardContextMenu());
    const auto describe = [](const QMenu& menu) {
        QStringList items;
        for (const QAction* action : menu.actions()) {
            items.append(action->isSeparator()
                             ? QStringLiteral("--")
                             : action->text()
                                 + QLatin1String(action->isEnabled() ? " on" : " off")
                                 + QLatin1String(action->icon().isNull() ? "" : " icon"));
        }
        return items;
    };
    QCOMPARE(describe(*ours), describe(*qts));
}

QTEST_MAIN(SingleLineEditTest)
#include "singlelineedit_test.moc"
