// The real window where users see it: run under an X server with the xcb platform
// (scripts/window_xcb_bench.sh starts Xvfb). For one line count it measures Generate from the
// click to the summary, Undo, Redo and Clear, and Stop during a run, each
// with the longest time the event loop was held (the worst lateness of a 10 ms timer) and the
// process's memory. Prints one "name value" line per figure. With "edits" after the line count
// it measures Insert, Replace and Update over a generated text instead, each numbering every
// line and each with its Undo ("insert": Insert alone); with "open" it opens a file of the
// generated text; with "part" it measures Insert on the middle half of a text twice the line count
// ("Selection only") against the same Insert over a text of the line count and over all of the text
// twice as long; with "select" it measures how long selecting the whole text from the keyboard
// holds the window. Every timed window figure comes with the machine's load and with the same work
// done in the same run by tallyline-cli (or `cat` for Open), so that a busy machine shows in the
// ratio.
#include "app_setup.h"
#include "editor_view.h"
#include "main_window.h"
#include "operation_control.h"

#include "file_actions.h"
#include "huge_pages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

using namespace tally::app;

namespace {

// Kilobytes from /proc/self/status: VmRSS now, VmHWM the peak since the last reset.
long statusKb(const char *field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(qstrlen(field)))
                .trimmed()
                .split(' ')[0]
                .toLong();
    }
    return -1;
}

void resetPeak() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

double mb(long kb) {
    return static_cast<double>(kb) / 1024.0;
}

void report(const std::string &name, double value) {
    std::printf("%s %.1f\n", name.c_str(), value);
    std::fflush(stdout);
}

// The one-minute load average: other work on the machine slows both sides of a ratio.
double machineLoad() {
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    if (!loadavg.open(QIODevice::ReadOnly))
        return -1;
    return loadavg.readAll().split(' ').value(0).toDouble();
}

// Milliseconds of a program run to its end with `input` (a file, or none) as standard input
// and its output thrown away; -1 when it failed.
double timedProgram(const QString &program, const QStringList &arguments,
                    const QString &input = {}) {
    QProcess process;
    if (!input.isEmpty())
        process.setStandardInputFile(input);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return -1;
    return static_cast<double>(timer.elapsed());
}

QString cliProgram() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../cli/tallyline-cli");
}

// A window figure beside the machine's load and the same work's baseline time.
void reportAgainst(const std::string &name, double windowMs, double baselineMs) {
    report(name + "_ms", windowMs);
    report(name + "_baseline_ms", baselineMs);
    report(name + "_ratio", baselineMs > 0 ? windowMs / baselineMs : -1);
    report(name + "_load", machineLoad());
}

// Milliseconds to write `bytes` of memory the process did not have: every new document of that
// size must, and on a virtual machine its page faults are most of a large run's time, which no
// program that holds its text in memory avoids (the command line streams through a small block).
double freshMemoryMs(std::size_t bytes) {
    QElapsedTimer timer;
    timer.start();
    const auto block = std::make_unique<char[]>(bytes);
    std::memset(block.get(), 1, bytes);
    asm volatile("" : : "r"(block.get()) : "memory");
    return static_cast<double>(timer.elapsed());
}

// A window figure against the time to write its result into fresh memory.
void reportAgainstFreshMemory(const std::string &name, double windowMs, std::size_t bytes) {
    const double freshMs = freshMemoryMs(bytes);
    report(name + "_fresh_memory_ms", freshMs);
    report(name + "_to_fresh_memory_ratio", freshMs > 0 ? windowMs / freshMs : -1);
}

// The worst lateness of a 10 ms timer while `until` is false, and how long that took.
struct Phase {
    qint64 elapsedMs = 0;
    qint64 longestStallMs = 0;
};

Phase spin(const std::function<bool()> &until, int timeoutMs = 120000) {
    QElapsedTimer total;
    total.start();
    QElapsedTimer sinceTick;
    sinceTick.start();
    Phase phase;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        phase.longestStallMs = std::max(phase.longestStallMs, sinceTick.restart() - 10);
    });
    ticker.start(10);
    // The loop sleeps until an event comes; a 5 ms check notices the condition.
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (until() || total.elapsed() >= timeoutMs)
            loop.quit();
    });
    if (!until()) {
        check.start(5);
        loop.exec();
    }
    phase.elapsedMs = total.elapsed();
    phase.longestStallMs = std::max(phase.longestStallMs, sinceTick.elapsed() - 10);
    return phase;
}

// A click that returns only after its handler: the time the handler held the loop counts.
Phase clickAndSpin(QAbstractButton *button, const std::function<bool()> &until) {
    QElapsedTimer clicked;
    clicked.start();
    button->click();
    const qint64 inHandler = clicked.elapsed();
    Phase phase = spin(until);
    phase.elapsedMs += inHandler;
    phase.longestStallMs = std::max(phase.longestStallMs, inHandler);
    return phase;
}

// The generated text of the edits and of Open, and how the command line makes it.
QString editsTemplate(long lines) {
    return QStringLiteral("d:/Pics/Folder<c:1|100,1[+,1,1,1]>/file<c:1|%1,1[+,1,1,1]>.jpg")
        .arg(lines);
}

class Bench {
public:
    explicit Bench(long lines) : m_lines(lines) {
        m_window.show();
        spin([] { return false; }, 300);
        edit("Gen_eMainEdit")->setText(generateTemplate());
        edit("Gen_eCountString")->setText(QString::number(lines));
    }

    // Generate from the start text, Generate again over its result (the Undo state is then
    // the large text), Undo back to it, Clear.
    void generateUndoClear() {
        report("rss_start_mb", mb(statusKb("VmRSS:")));
        resetPeak();
        const Phase run = clickAndSpin(button("Gen_bGeneration"), [this] { return idle(); });
        report("result_mb", static_cast<double>(editor()->bytesView().size()) / 1048576.0);
        reportAgainst(
            "generate", static_cast<double>(run.elapsedMs),
            timedProgram(cliProgram(), {QStringLiteral("generate"), QStringLiteral("--count"),
                                        QString::number(m_lines), generateTemplate()}));
        report("run_peak_mb", mb(statusKb("VmHWM:")));
        reportAgainstFreshMemory("generate", static_cast<double>(run.elapsedMs),
                                 editor()->bytesView().size());
        report("run_longest_stall_ms", static_cast<double>(run.longestStallMs));
        spin([] { return false; }, 300);
        report("rss_idle_after_run_mb", mb(statusKb("VmRSS:")));

        resetPeak();
        const Phase again = clickAndSpin(button("Gen_bGeneration"), [this] { return idle(); });
        report("second_click_to_summary_ms", static_cast<double>(again.elapsedMs));
        report("second_run_longest_stall_ms", static_cast<double>(again.longestStallMs));
        report("second_run_peak_mb", mb(statusKb("VmHWM:")));

        const Phase undo = clickAndSpin(button("bUndo"), [this] { return idle(); });
        report("undo_ms", static_cast<double>(undo.elapsedMs));
        report("undo_longest_stall_ms", static_cast<double>(undo.longestStallMs));
        report("undo_restored_lines", static_cast<double>(editor()->lineCountOfList()));
        resetPeak();
        const long beforeRedoKb = statusKb("VmRSS:");
        const Phase redo = clickAndSpin(button("bRedo"), [this] { return idle(); });
        report("redo_ms", static_cast<double>(redo.elapsedMs));
        report("redo_longest_stall_ms", static_cast<double>(redo.longestStallMs));
        report("redo_peak_delta_mb", mb(statusKb("VmHWM:") - beforeRedoKb));
        clickAndSpin(button("bUndo"), [this] { return idle(); });

        const Phase clear = clickAndSpin(button("bClear"), [this] { return idle(); });
        report("clear_ms", static_cast<double>(clear.elapsedMs));
        report("clear_longest_stall_ms", static_cast<double>(clear.longestStallMs));
        spin([] { return false; }, 300);
        report("rss_after_undo_and_clear_mb", mb(statusKb("VmRSS:")));
    }

    // Insert, Replace and Update over a generated text, each numbering every line and undone
    // before the next: time against the command line on the same text, stall, and the peak
    // above the memory at the click against the result's size.
    // All three edits, or Insert alone when `insertOnly`.
    void editsOverLargeText(bool insertOnly = false) {
        generateEditsText();
        const QString path = saveEditorText();
        const QString lines = QString::number(m_lines);
        edit("Ins_ePosition")->setText(QStringLiteral("3"));
        edit("Ins_eTo")->setText(lines);
        edit("Replace_eSearch")->setText(QStringLiteral("Folder"));
        edit("Replace_eTo")->setText(lines);
        edit("Update_eWithText")->setText(QStringLiteral("file"));
        edit("Update_Find_eTo")->setText(lines);
        edit("Update_Replace_eFrom")->setText(lines);
        edit("Update_Replace_eTo")->setText(QStringLiteral("1"));
        const struct {
            const char *name;
            int tab;
            const char *button;
            QStringList cli;
        } edits[] = {
            {"insert", 1, "Ins_bInsertToPos", {"insert", "--position", "3", "--to", lines}},
            {"replace", 2, "Replace_bSReplace", {"replace", "--search", "Folder", "--to", lines}},
            {"update",
             3,
             "Update_bUpdate",
             {"update", "--after", "file", "--find-to", lines, "--replace-from", lines,
              "--replace-to", "1"}}};
        for (const auto &change : edits) {
            m_window.findChild<QTabWidget *>(QStringLiteral("Tabs"))->setCurrentIndex(change.tab);
            spin([] { return false; }, 300);
            measureEdit(change.name, button(change.button), change.cli, path);
            if (insertOnly)
                return;
        }
    }

    // Insert over the whole of a text of the line count, then over the same number of lines
    // in the middle of a text twice as long, then over all of that longer text, each undone;
    // the ratios are the part's cost against a text of its size and against its whole text.
    void partOfATextTwiceAsLong() {
        edit("Ins_ePosition")->setText(QStringLiteral("3"));
        edit("Ins_eTo")->setText(QString::number(2 * m_lines));
        const Phase whole = insertOver(m_lines, false, "whole");
        const Phase part = insertOver(2 * m_lines, true, "part");
        const Phase all = insertOver(2 * m_lines, false, "all_of_its_text");
        report("whole_click_to_summary_ms", static_cast<double>(whole.elapsedMs));
        report("part_click_to_summary_ms", static_cast<double>(part.elapsedMs));
        report("all_of_its_text_click_to_summary_ms", static_cast<double>(all.elapsedMs));
        report("part_to_whole_ratio",
               static_cast<double>(part.elapsedMs) / static_cast<double>(whole.elapsedMs));
        report("part_to_all_of_its_text_ratio",
               static_cast<double>(part.elapsedMs) / static_cast<double>(all.elapsedMs));
    }

    // Selecting the whole of a generated text from the keyboard, the way users do: each key's
    // handler with the event loop after it, the longest hold of the loop being the figure.
    void selections() {
        generateEditsText();
        EditorView *text = editor();
        text->setFocus();
        spin([] { return false; }, 300);
        const struct {
            const char *name;
            int key;
            Qt::KeyboardModifiers modifiers;
        } keys[] = {
            {"ctrl_home", Qt::Key_Home, Qt::ControlModifier},
            {"ctrl_a", Qt::Key_A, Qt::ControlModifier},
            {"ctrl_home_again", Qt::Key_Home, Qt::ControlModifier},
            {"ctrl_shift_end", Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier},
            {"ctrl_shift_home", Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier},
            {"shift_down", Qt::Key_Down, Qt::ShiftModifier},
            {"ctrl_end", Qt::Key_End, Qt::ControlModifier},
        };
        for (const auto &key : keys) {
            QElapsedTimer pressed;
            pressed.start();
            QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers);
            QCoreApplication::sendEvent(text, &press);
            QKeyEvent release(QEvent::KeyRelease, key.key, key.modifiers);
            QCoreApplication::sendEvent(text, &release);
            const qint64 inHandler = pressed.elapsed();
            const Phase after = spin([] { return false; }, 300);
            report(std::string(key.name) + "_stall_ms",
                   static_cast<double>(std::max(inHandler, after.longestStallMs)));
            if (key.key == Qt::Key_A)
                report("selected_mb",
                       static_cast<double>(text->selectedBytes().size()) / 1048576.0);
        }
    }

    // Open of a file of the generated text, against `cat` of the same file.
    void open() {
        generateEditsText();
        const QString path = saveEditorText();
        button("bClear")->click();
        spin([] { return false; }, 300);
        report("open_file_mb", static_cast<double>(QFileInfo(path).size()) / 1048576.0);
        const long startKb = statusKb("VmRSS:");
        resetPeak();
        FileActions &files = m_window.fileActions();
        QElapsedTimer timer;
        timer.start();
        files.openFile(path);
        const Phase phase = spin([&files] { return !files.isReading(); });
        const qint64 elapsed = timer.elapsed();
        reportAgainst("open", static_cast<double>(elapsed),
                      timedProgram(QStringLiteral("cat"), {path}));
        report("open_longest_stall_ms", static_cast<double>(phase.longestStallMs));
        report("open_peak_delta_mb", mb(statusKb("VmHWM:") - startKb));
        reportAgainstFreshMemory("open", static_cast<double>(elapsed),
                                 static_cast<std::size_t>(QFileInfo(path).size()));
        report("open_lines", static_cast<double>(editor()->lineCountOfList()));
    }

    // Stop while the worker computes: its document is dropped on its own thread.
    void stops() {
        button("Gen_bGeneration")->click();
        spin([] { return false; }, 50);
        report("stop_during_run_ms", static_cast<double>(timedStop()));
    }

private:
    Phase insertOver(long lines, bool middleHalf, const std::string &name) {
        QTabWidget *tabs = m_window.findChild<QTabWidget *>(QStringLiteral("Tabs"));
        tabs->setCurrentIndex(0);
        edit("Gen_eMainEdit")
            ->setText(QStringLiteral("d:/Pics/file<c:1|%1,1[+,1,1,1]>.jpg").arg(lines));
        edit("Gen_eCountString")->setText(QString::number(lines));
        clickAndSpin(button("Gen_bGeneration"), [this] { return idle(); });
        m_window.setSelectionOnly(middleHalf);
        if (middleHalf) {
            EditorView &text = *editor();
            const long from = text.SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, lines / 4);
            const long to = text.SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, lines / 4 * 3);
            text.SendScintilla(QsciScintilla::SCI_SETSELECTION, to, from);
        }
        tabs->setCurrentIndex(1);
        spin([] { return false; }, 300);
        const long startKb = statusKb("VmRSS:");
        resetPeak();
        const Phase run = clickAndSpin(button("Ins_bInsertToPos"), [this] { return idle(); });
        report((name + "_peak_delta_mb").c_str(), mb(statusKb("VmHWM:") - startKb));
        report((name + "_longest_stall_ms").c_str(), static_cast<double>(run.longestStallMs));
        const Phase undo = clickAndSpin(button("bUndo"), [this] { return idle(); });
        report((name + "_undo_ms").c_str(), static_cast<double>(undo.elapsedMs));
        report((name + "_undo_longest_stall_ms").c_str(), static_cast<double>(undo.longestStallMs));
        m_window.setSelectionOnly(false);
        spin([] { return false; }, 300);
        return run;
    }

    QString generateTemplate() const {
        return QStringLiteral("pic<c:1|%1,1[+,1,1,8]>.jpg").arg(m_lines);
    }

    void generateEditsText() {
        edit("Gen_eMainEdit")->setText(editsTemplate(m_lines));
        clickAndSpin(button("Gen_bGeneration"), [this] { return idle(); });
        report("generated_mb", static_cast<double>(editor()->bytesView().size()) / 1048576.0);
    }

    // The editor's text as a file for the baselines; it goes with the benchmark.
    QString saveEditorText() {
        const QString path = m_files.filePath(QStringLiteral("text.txt"));
        QFile file(path);
        const std::string_view text = editor()->bytesView();
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(text.data(), static_cast<qint64>(text.size())) !=
                static_cast<qint64>(text.size()))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return path;
    }

    void measureEdit(const std::string &name, QAbstractButton *action, const QStringList &cli,
                     const QString &input) {
        const long startKb = statusKb("VmRSS:");
        resetPeak();
        const Phase run = clickAndSpin(action, [this] { return idle(); });
        const long peakKb = statusKb("VmHWM:");
        const double resultMb = static_cast<double>(editor()->bytesView().size()) / 1048576.0;
        report(name + "_result_mb", resultMb);
        reportAgainst(name, static_cast<double>(run.elapsedMs),
                      timedProgram(cliProgram(), cli, input));
        reportAgainstFreshMemory(name, static_cast<double>(run.elapsedMs),
                                 editor()->bytesView().size());
        report(name + "_longest_stall_ms", static_cast<double>(run.longestStallMs));
        report(name + "_peak_delta_mb", mb(peakKb - startKb));
        report(name + "_budget_mb", resultMb + 80);
        const std::string_view text = editor()->bytesView();
        std::fprintf(stderr, "%s: %.*s\n", name.c_str(),
                     static_cast<int>(text.substr(0, text.find('\n')).size()), text.data());
        spin([] { return false; }, 300);
        const long beforeUndoKb = statusKb("VmRSS:");
        resetPeak();
        const Phase undo = clickAndSpin(button("bUndo"), [this] { return idle(); });
        report(name + "_undo_ms", static_cast<double>(undo.elapsedMs));
        report(name + "_undo_longest_stall_ms", static_cast<double>(undo.longestStallMs));
        report(name + "_undo_peak_delta_mb", mb(statusKb("VmHWM:") - beforeUndoKb));
        spin([] { return false; }, 300);
    }

    qint64 timedStop() {
        QElapsedTimer stop;
        stop.start();
        button("bStop")->click();
        return stop.elapsed();
    }
    bool idle() { return !m_window.operationControl().isBusy(); }
    QAbstractButton *button(const char *name) {
        return m_window.findChild<QAbstractButton *>(QString::fromLatin1(name));
    }
    QLineEdit *edit(const char *name) {
        return m_window.findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    EditorView *editor() { return m_window.findChild<EditorView *>(QStringLiteral("Editor")); }

    long m_lines;
    QTemporaryDir m_files;
    MainWindow m_window;
};

} // namespace

int main(int argc, char **argv) {
    // As the window starts: GLIBC_TUNABLES=glibc.malloc.hugetlb=0 measures without huge pages.
    startWithHugePages(argv);
    QApplication application(argc, argv);
    prepareApplication();
    const long lines = argc > 1 ? std::atol(argv[1]) : 1000000;
    report("lines", static_cast<double>(lines));
    Bench bench(lines);
    report("load_at_start", machineLoad());
    if (argc > 2 && qstrcmp(argv[2], "edits") == 0) {
        bench.editsOverLargeText();
        return 0;
    }
    if (argc > 2 && qstrcmp(argv[2], "insert") == 0) {
        bench.editsOverLargeText(true);
        return 0;
    }
    if (argc > 2 && qstrcmp(argv[2], "part") == 0) {
        bench.partOfATextTwiceAsLong();
        return 0;
    }
    if (argc > 2 && qstrcmp(argv[2], "select") == 0) {
        bench.selections();
        return 0;
    }
    if (argc > 2 && qstrcmp(argv[2], "open") == 0) {
        bench.open();
        return 0;
    }
    bench.generateUndoClear();
    bench.stops();
    return 0;
}
