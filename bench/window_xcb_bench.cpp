// The real window where users see it: run under an X server with the xcb platform
// (scripts/window_xcb_bench.sh starts Xvfb). For one line count it measures Generate from the
// click to the summary, Undo and Clear, and Stop during a run and during the hand-over, each
// with the longest time the event loop was held (the worst lateness of a 10 ms timer) and the
// process's memory. Prints one "name value" line per figure. With "edits" after the line count
// it measures Insert, Replace and Update over a generated text instead, each with its Undo; with
// "part" it measures Insert on the middle half of a text twice the line count ("Selection
// only") against the same Insert over a text of the line count.
#include "app_setup.h"
#include "editor_view.h"
#include "main_window.h"
#include "operation_control.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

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

void report(const char *name, double value) {
    std::printf("%s %.1f\n", name, value);
    std::fflush(stdout);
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
    while (!until() && total.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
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

class Bench {
public:
    explicit Bench(long lines) : m_lines(lines) {
        m_window.show();
        spin([] { return false; }, 300);
        edit("Gen_eMainEdit")->setText(QStringLiteral("pic<c:1|%1,1[+,1,1,8]>.jpg").arg(lines));
        edit("Gen_eCountString")->setText(QString::number(lines));
    }

    // Generate from the start text, Generate again over its result (the snapshot is then
    // the large text), Undo back to it, Clear.
    void generateUndoClear() {
        report("rss_start_mb", mb(statusKb("VmRSS:")));
        resetPeak();
        const Phase run = clickAndSpin(button("Gen_bGeneration"), [this] { return idle(); });
        report("result_mb", static_cast<double>(editor()->bytesView().size()) / 1048576.0);
        report("click_to_summary_ms", static_cast<double>(run.elapsedMs));
        report("run_longest_stall_ms", static_cast<double>(run.longestStallMs));
        report("run_peak_mb", mb(statusKb("VmHWM:")));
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

        const Phase clear = clickAndSpin(button("bClear"), [this] { return idle(); });
        report("clear_ms", static_cast<double>(clear.elapsedMs));
        report("clear_longest_stall_ms", static_cast<double>(clear.longestStallMs));
        spin([] { return false; }, 300);
        report("rss_after_undo_and_clear_mb", mb(statusKb("VmRSS:")));
    }

    // Undo of a text kept as a copy: Insert over the large result, then Undo, which builds
    // the document on a thread.
    void undoOfACopy() {
        clickAndSpin(button("Gen_bGeneration"), [this] { return idle(); });
        m_window.findChild<QTabWidget *>(QStringLiteral("Tabs"))->setCurrentIndex(1);
        const Phase insert = clickAndSpin(button("Ins_bInsertToPos"), [this] { return idle(); });
        report("insert_longest_stall_ms", static_cast<double>(insert.longestStallMs));
        const Phase undo = clickAndSpin(button("bUndo"), [this] { return idle(); });
        report("undo_of_copy_ms", static_cast<double>(undo.elapsedMs));
        report("undo_of_copy_longest_stall_ms", static_cast<double>(undo.longestStallMs));
        button("bClear")->click();
        m_window.findChild<QTabWidget *>(QStringLiteral("Tabs"))->setCurrentIndex(0);
        spin([] { return false; }, 300);
    }

    // Insert, Replace and Update over a generated text, each undone before the next: time,
    // stall and the peak above the memory at the click, against the result's size.
    void editsOverLargeText() {
        edit("Gen_eMainEdit")
            ->setText(
                QStringLiteral("d:/Pics/Folder<c:1|100,1[+,1,1,1]>/file<c:1|%1,1[+,1,1,1]>.jpg")
                    .arg(m_lines));
        clickAndSpin(button("Gen_bGeneration"), [this] { return idle(); });
        report("generated_mb", static_cast<double>(editor()->bytesView().size()) / 1048576.0);
        edit("Ins_ePosition")->setText(QStringLiteral("3"));
        edit("Replace_eSearch")->setText(QStringLiteral("Folder"));
        const struct {
            const char *name;
            int tab;
            const char *button;
        } edits[] = {{"insert", 1, "Ins_bInsertToPos"},
                     {"replace", 2, "Replace_bSReplace"},
                     {"update", 3, "Update_bUpdate"}};
        for (const auto &change : edits) {
            m_window.findChild<QTabWidget *>(QStringLiteral("Tabs"))->setCurrentIndex(change.tab);
            spin([] { return false; }, 300);
            measureEdit(change.name, button(change.button));
        }
    }

    // Insert over the whole of a text of the line count, then over the same number of lines
    // in the middle of a text twice as long, each undone; the ratio is the part's cost.
    void partOfATextTwiceAsLong() {
        edit("Ins_ePosition")->setText(QStringLiteral("3"));
        const Phase whole = insertOver(m_lines, false);
        const Phase part = insertOver(2 * m_lines, true);
        report("whole_click_to_summary_ms", static_cast<double>(whole.elapsedMs));
        report("part_click_to_summary_ms", static_cast<double>(part.elapsedMs));
        report("part_to_whole_ratio",
               static_cast<double>(part.elapsedMs) / static_cast<double>(whole.elapsedMs));
    }

    // Stop while the worker computes, and while it hands the result over ("..." shows).
    void stops() {
        button("Gen_bGeneration")->click();
        spin([] { return false; }, 50);
        report("stop_during_run_ms", static_cast<double>(timedStop()));

        const std::string before = editor()->bytes();
        button("Gen_bGeneration")->click();
        const Phase wait = spin([this] { return button("bStop")->text().endsWith("..."); });
        const bool handingOver = !idle() && wait.elapsedMs < 120000;
        report("stop_during_handover_ms", static_cast<double>(timedStop()));
        spin([] { return false; }, 100);
        report("stop_during_handover_kept_text", handingOver && editor()->bytes() == before);
    }

private:
    Phase insertOver(long lines, bool middleHalf) {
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
        const std::string name = middleHalf ? "part" : "whole";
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

    void measureEdit(const std::string &name, QAbstractButton *action) {
        const long startKb = statusKb("VmRSS:");
        resetPeak();
        const Phase run = clickAndSpin(action, [this] { return idle(); });
        const long peakKb = statusKb("VmHWM:");
        const double resultMb = static_cast<double>(editor()->bytesView().size()) / 1048576.0;
        report((name + "_result_mb").c_str(), resultMb);
        report((name + "_click_to_summary_ms").c_str(), static_cast<double>(run.elapsedMs));
        report((name + "_longest_stall_ms").c_str(), static_cast<double>(run.longestStallMs));
        report((name + "_peak_delta_mb").c_str(), mb(peakKb - startKb));
        report((name + "_budget_mb").c_str(), 4 * resultMb + 80);
        const std::string_view text = editor()->bytesView();
        std::fprintf(stderr, "%s: %.*s\n", name.c_str(),
                     static_cast<int>(text.substr(0, text.find('\n')).size()), text.data());
        spin([] { return false; }, 300);
        const Phase undo = clickAndSpin(button("bUndo"), [this] { return idle(); });
        report((name + "_undo_ms").c_str(), static_cast<double>(undo.elapsedMs));
        report((name + "_undo_longest_stall_ms").c_str(), static_cast<double>(undo.longestStallMs));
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
    MainWindow m_window;
};

} // namespace

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    prepareApplication();
    const long lines = argc > 1 ? std::atol(argv[1]) : 1000000;
    report("lines", static_cast<double>(lines));
    Bench bench(lines);
    if (argc > 2 && qstrcmp(argv[2], "edits") == 0) {
        bench.editsOverLargeText();
        return 0;
    }
    if (argc > 2 && qstrcmp(argv[2], "part") == 0) {
        bench.partOfATextTwiceAsLong();
        return 0;
    }
    bench.generateUndoClear();
    bench.undoOfACopy();
    bench.stops();
    return 0;
}
