/*
 * Creates numbered journal files and keeps one entry per step. Each writer made by create carries
 * a deleter that deletes it and unlinks its file on a pool thread once the last shared owner lets
 * go. attach replaces any entry of the same step. keepOnly and clear drop entries, and their
 * writers go when no other holder remains. waitForBases blocks until every base future finishes.
 */
#include "step_journals.h"

#include <QFile>
#include <QThreadPool>

#include <algorithm>

#include <unistd.h>

namespace tally::app {

StepJournals::Writer StepJournals::create(const tally::journal::JournalBase &base,
                                          QString *whyNot) {
    // The number is raised before it is used, so the first file is number 1 and no number repeats
    // within this object.
    const std::string path = QFile::encodeName(m_pathOf(++m_lastNumber)).toStdString();
    std::string reason;
    tally::journal::JournalWriter *writer =
        tally::journal::JournalWriter::create(path, base, &reason).release();
    if (!writer) {
        if (whyNot)
            *whyNot = QString::fromStdString(reason);
        return nullptr;
    }
    // The path is read before delete because the object is gone afterwards. Running on the global
    // pool keeps a last release on this thread from waiting for the final flush.
    return Writer(writer, [](tally::journal::JournalWriter *done) {
        QThreadPool::globalInstance()->start([done] {
            const std::string path = done->path();
            delete done;
            ::unlink(path.c_str());
        });
    });
}

StepJournals::Journal &StepJournals::attach(quint64 step, Writer writer) {
    // An earlier journal of the same step is dropped first, so find sees at most one entry per
    // step.
    keepOnly([step](quint64 kept) { return kept != step; });
    m_journals.push_back({step, std::move(writer), std::nullopt, {}, {}});
    return m_journals.back();
}

StepJournals::Journal *StepJournals::find(quint64 step) {
    const auto found =
        std::find_if(m_journals.begin(), m_journals.end(),
                     [step](const Journal &journal) { return journal.step == step; });
    return found == m_journals.end() ? nullptr : &*found;
}

void StepJournals::keepOnly(const std::function<bool(quint64)> &isKept) {
    // A base still being written holds its writer until it is done.
    std::erase_if(m_journals, [&isKept](const Journal &journal) { return !isKept(journal.step); });
}

void StepJournals::waitForBases() {
    for (Journal &journal : m_journals)
        journal.baseWritten.waitForFinished();
}

} // namespace tally::app
