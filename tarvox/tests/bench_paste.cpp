// A huge paste into the text box, by every way in, with the text on an X11 selection owned by
// another program (xclip): how long the window is busy from the paste until it has painted
// its answer, how much private memory it holds afterwards, and how many times the owner was
// asked for the text. Run under an X server with QT_QPA_PLATFORM=xcb (scripts/bench-paste).
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QThread>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "form.h"

namespace {

constexpr qsizetype kPastedBytes = 10 * 1024 * 1024;

// Private_Clean + Private_Dirty of the whole process, in bytes.
double PrivateBytes()
{
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (!rollup.open(QIODevice::ReadOnly)) {
        return 0;
    }
    double kib = 0;
    const QRegularExpression line(QStringLiteral("^Private_(Clean|Dirty):\\s+(\\d+) kB"),
                                  QRegularExpression::MultilineOption);
    const QString text = QString::fromLatin1(rollup.readAll());
    for (auto it = line.globalMatch(text); it.hasNext();) {
        kib += it.next().captured(2).toDouble();
    }
    return kib * 1024;
}

// One xclip that owns a selection with the pasted text and counts the requests it serves.
class SelectionOwner {
public:
    SelectionOwner(const QString& selection, const QString& file)
    {
        m_xclip.setProcessChannelMode(QProcess::MergedChannels);
        m_xclip.start(QStringLiteral("xclip"),
                      {QStringLiteral("-verbose"), QStringLiteral("-selection"), selection,
                       QStringLiteral("-i"), file});
        m_xclip.waitForStarted();
        // It owns the selection once it says that it waits for requests.
        while (!m_log.contains("Waiting for selection request number 1")
               && m_xclip.state() == QProcess::Running) {
            m_xclip.waitForReadyRead(100);
            m_log += m_xclip.readAll();
        }
    }
    ~SelectionOwner()
    {
        m_xclip.kill();
        m_xclip.waitForFinished();
    }
    // Transfers of the text served so far (xclip numbers each request it waits for).
    int Served()
    {
        QCoreApplication::processEvents();
        m_xclip.waitForReadyRead(20);
        m_log += m_xclip.readAll();
        return static_cast<int>(m_log.count("Waiting for selection request number")) - 1;
    }

private:
    QProcess m_xclip;
    QByteArray m_log;
};

struct Setup {
    std::unique_ptr<QTemporaryFile> file;
    std::unique_ptr<SelectionOwner> clipboard;
    std::unique_ptr<SelectionOwner> primary;
};

Setup* g_setup = nullptr;

using PastePath = std::function<void(frmCrc& form)>;

QAction* MenuItem(QMenu& menu, const QString& prefix)
{
    const QList<QAction*> actions = menu.actions();
    const auto found = std::find_if(actions.begin(), actions.end(), [&](const QAction* action) {
        return action->text().startsWith(prefix);
    });
    return found == actions.end() ? nullptr : *found;
}

void TriggerMenuItem(frmCrc& form, const QString& prefix)
{
    // The text box's menu as a right click builds it.
    const QPoint at(5, 5);
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, form.txtinput->mapToGlobal(at));
    QApplication::sendEvent(form.txtinput, &request);
    QMenu* menu = form.txtinput->findChild<QMenu*>();
    if (menu == nullptr) {
        return;
    }
    if (QAction* item = MenuItem(*menu, prefix)) {
        item->trigger();
    }
    menu->close();
    delete menu;
}

void Drop(frmCrc& form)
{
    // The clipboard's data object reads the owner's text over the X11 selection protocol,
    // as the data object of a drop from another program does.
    auto* data = const_cast<QMimeData*>(QGuiApplication::clipboard()->mimeData());
    const QPointF at(5, 5);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.txtinput, &enter);
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.txtinput, &drop);
}

// From the paste to the window painted again, after the paste's own queued work.
void Answer(frmCrc& form)
{
    QCoreApplication::processEvents();
    form.repaint();
}

void BM_Paste(benchmark::State& state, const PastePath& paste)
{
    frmCrc form;
    int messages = 0;
    form.setMessagePresenter([&](QWidget*, const tarvox::MessageBoxRequest&) { ++messages; });
    form.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&form));
    form.txtinput->setFocus();
    const double before = PrivateBytes();
    const int servedBefore = g_setup->clipboard->Served() + g_setup->primary->Served();
    double growth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        form.txtinput->setText(QStringLiteral("01 03 "));
        QCoreApplication::processEvents();
        state.ResumeTiming();
        paste(form);
        Answer(form);
        state.PauseTiming();
        growth = std::max(growth, PrivateBytes() - before);
        state.ResumeTiming();
    }
    const int served = g_setup->clipboard->Served() + g_setup->primary->Served() - servedBefore;
    state.counters["fetches_per_paste"] =
        benchmark::Counter(served, benchmark::Counter::kAvgIterations);
    state.counters["private_growth_MiB"] = growth / (1024.0 * 1024.0);
    state.counters["text_box_units"] = static_cast<double>(form.txtinput->text().size());
    state.counters["messages"] = benchmark::Counter(messages, benchmark::Counter::kAvgIterations);
}

// Qt's reading of the clipboard's text alone: what every paste from another program costs
// at least, since Qt reads a selection while the event loop waits.
void BM_ClipboardText(benchmark::State& state)
{
    for (auto _ : state) {
        QString text = QGuiApplication::clipboard()->text();
        benchmark::DoNotOptimize(text);
    }
}

// The click of 计算 after a huge paste, whatever the paste left in the box.
void BM_ClickAfterPaste(benchmark::State& state)
{
    frmCrc form;
    int messages = 0;
    form.setMessagePresenter([&](QWidget*, const tarvox::MessageBoxRequest&) { ++messages; });
    form.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&form));
    form.txtinput->setFocus();
    QTest::keyClick(form.txtinput, Qt::Key_V, Qt::ControlModifier);
    Answer(form);
    for (auto _ : state) {
        form.cmdcalculate->click();
        Answer(form);
    }
    state.counters["text_box_units"] = static_cast<double>(form.txtinput->text().size());
    state.counters["messages"] = benchmark::Counter(messages, benchmark::Counter::kAvgIterations);
}

void RegisterPastes()
{
    const std::pair<const char*, PastePath> paths[] = {
        {"Ctrl+V", [](frmCrc& form) { QTest::keyClick(form.txtinput, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", [](frmCrc& form) { QTest::keyClick(form.txtinput, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"menu Paste", [](frmCrc& form) { TriggerMenuItem(form, QStringLiteral("&Paste")); }},
        {"middle click", [](frmCrc& form) { QTest::mouseClick(form.txtinput, Qt::MiddleButton); }},
        {"drop", Drop},
        {"粘贴十六进制字节", [](frmCrc& form) { TriggerMenuItem(form, QStringLiteral("粘贴十六进制字节")); }},
    };
    for (const auto& [name, path] : paths) {
        benchmark::RegisterBenchmark((std::string("BM_Paste/") + name).c_str(), BM_Paste, path)
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::RegisterBenchmark("BM_ClipboardText", BM_ClipboardText)
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_ClickAfterPaste", BM_ClickAfterPaste)
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "needs an X server and QT_QPA_PLATFORM=xcb\n");
        return 2;
    }
    // One line of spaced hex bytes: every way in takes all of it.
    Setup setup;
    setup.file = std::make_unique<QTemporaryFile>();
    setup.file->open();
    const QByteArray frame("01 03 00 00 00 01 84 0A ");
    for (qsizetype written = 0; written + frame.size() <= kPastedBytes; written += frame.size()) {
        setup.file->write(frame);
    }
    setup.file->flush();
    setup.clipboard = std::make_unique<SelectionOwner>(QStringLiteral("clipboard"), setup.file->fileName());
    setup.primary = std::make_unique<SelectionOwner>(QStringLiteral("primary"), setup.file->fileName());
    g_setup = &setup;

    RegisterPastes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_setup = nullptr;
    return 0;
}
