#pragma once

#include "journal_writer.h"

#include <memory>

namespace tally::app {

// Where a run's result goes as the base of its step's recovery journal: the worker that makes
// the result writes it, so the window never waits for it.
class ResultJournals {
public:
    virtual ~ResultJournals() = default;
    // A journal for the next run's result; nothing when none can be made.
    virtual std::shared_ptr<tally::journal::JournalWriter> newResultJournal() = 0;
    // The result is about to be shown as a step: its journal is that step's.
    virtual void resultComing(std::shared_ptr<tally::journal::JournalWriter> journal) = 0;
};

} // namespace tally::app
