#pragma once

#include "journal_writer.h"
#include "text_encoding.h"

#include <QFuture>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tally::app {

// The recovery journals of a text's steps, one each: the step's base as it was first shown
// and the edits made on it whenever shown since. A step that is not shown cannot change, so
// its journal stays as it is until the step is shown again or goes.
class StepJournals {
public:
    using Writer = std::shared_ptr<tally::journal::JournalWriter>;

    struct Journal {
        quint64 step = 0;
        Writer writer;
        // A file base's encoding, which reading it back needs.
        std::optional<tally::files::TextEncoding> baseEncoding;
        // Done once a text base is whole.
        QFuture<void> baseWritten;
        std::string note; // the last note written
    };

    // `pathOf` names the journal files, each number once.
    explicit StepJournals(std::function<QString(quint64 number)> pathOf)
        : m_pathOf(std::move(pathOf)) {}

    // A new journal file beside the copy, removed once nothing holds its writer (off this
    // thread: its last flush may take a while); nothing when it cannot be made (`whyNot`).
    Writer create(const tally::journal::JournalBase &base, QString *whyNot = nullptr);

    Journal &attach(quint64 step, Writer writer);
    Journal *find(quint64 step);
    // The journals of steps that are gone go too.
    void keepOnly(const std::function<bool(quint64 step)> &isKept);
    void clear() { m_journals.clear(); }
    // Waits until every text base is whole.
    void waitForBases();

private:
    std::function<QString(quint64)> m_pathOf;
    quint64 m_lastNumber = 0;
    std::vector<Journal> m_journals;
};

} // namespace tally::app
