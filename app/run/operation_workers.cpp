#include "operation_workers.h"

#include "document_sink.h"
#include "line_text.h"
#include "run_error.h"
#include "run_points.h"

#include <algorithm>
#include <new>

namespace tally::app {

namespace {

// A run expected to pass the limit likely fails on it: its document starts with this much
// room rather than all of it, since the room is written when it is made.
constexpr std::size_t kRoomPastTheLimit = std::size_t{64} << 20;

} // namespace

OperationWorker::OperationWorker(QObject *parent) : QThread(parent) {}

OperationWorker::~OperationWorker() {
    stopAndWait();
}

void OperationWorker::stopAndWait() {
    requestStop();
    wait();
}

bool OperationWorker::stopRequested() const {
    return m_stopRequested.load(std::memory_order_relaxed);
}

void OperationWorker::answerTo(AnswerTicket ticket, RunAnswers answers) {
    m_ticket = std::move(ticket);
    m_answers = std::make_shared<const RunAnswers>(std::move(answers));
}

void OperationWorker::say(std::function<void(const RunAnswers &)> answer) const {
    m_ticket.answer([answers = m_answers, answer = std::move(answer)] { answer(*answers); });
}

void OperationWorker::fail(const RunFailure &failure) const {
    say([failure](const RunAnswers &answers) { answers.failed(failure); });
}

void OperationWorker::progress(int percent) {
    say([percent](const RunAnswers &answers) { answers.progressed(percent); });
}

void OperationWorker::run() {
    passRunPoint(RunPoint::Running);
    runAndReport();
    passRunPoint(RunPoint::Reported);
}

void OperationWorker::runAndReport() {
    try {
        runIntoDocument();
    } catch (const tally::FieldError &error) {
        fail(fieldFailure(error));
    } catch (const tally::ResultTooLargeError &error) {
        fail({RunFailure::Kind::TooLarge, {}, {}, error.what()});
    } catch (const std::bad_alloc &) {
        fail({RunFailure::Kind::OutOfMemory, {}, {}, "out of memory"});
    } catch (const std::exception &error) {
        fail({RunFailure::Kind::Other, {}, {}, error.what()});
    }
}

// A stopped or failed run's document is freed here, off the window's thread.
void OperationWorker::runIntoDocument() {
    constexpr std::size_t limit = tally::LineText::kDefaultByteLimit;
    const std::size_t expected = expectedBytes();
    passRunPoint(RunPoint::Building);
    std::unique_ptr<DocumentLoader> document =
        m_factory->create(expected <= limit ? expected : kRoomPastTheLimit);
    const std::optional<FilledDocument> filled = fillDocument(*document, limit);
    if (!filled)
        return;
    const RunResultPtr result = std::make_shared<RunOutcome>(
        RunOutcome{std::move(document), std::move(m_journal), filled->lineCount, filled->count,
                   std::move(m_changed)});
    say([result](const RunAnswers &answers) { answers.succeeded(result); });
}

// The sink fills the document from a thread of its own, which has ended when this returns.
std::optional<OperationWorker::FilledDocument>
OperationWorker::fillDocument(DocumentLoader &document, std::size_t byteLimit) {
    DocumentFeed::Fill copy;
    if (m_journal)
        copy = [journal = m_journal.get()](std::string_view bytes) { journal->appendBase(bytes); };
    DocumentSink sink(document, byteLimit, std::move(copy));
    const std::optional<std::int64_t> count = execute(*this, sink);
    if (!count)
        return std::nullopt;
    if (reportsFinishing())
        progress(kFinishingMarker);
    sink.finish();
    if (m_journal)
        m_journal->seal();
    // A text on part of which a run worked may end without a break: its last line counts too.
    return FilledDocument{*count,
                          sink.linesDrained() + (m_changed.empty() ? 0 : sink.unbrokenLines())};
}

GenerateWorker::GenerateWorker(tally::GenerationParams params) : m_params(std::move(params)) {}

std::size_t GenerateWorker::expectedBytes() const {
    return tally::generationResultBytes(m_params);
}

std::optional<std::int64_t> GenerateWorker::execute(tally::RunControl &control,
                                                    tally::LineSink &output) {
    if (!tally::generateLines(m_params, control, output))
        return std::nullopt;
    return output.linesDrained();
}

GenerateAtCaretWorker::GenerateAtCaretWorker(tally::GenerationParams params, RunInput input,
                                             tally::ByteSpan selection)
    : m_params(std::move(params)), m_input(input), m_selection(selection) {
    m_params.resultByteLimit -= std::min(m_params.resultByteLimit, m_input.text.size());
}

std::size_t GenerateAtCaretWorker::expectedBytes() const {
    return m_input.text.size() + tally::generationResultBytes(m_params);
}

namespace {

// Hands the lines on one line break behind, so that the last line's break can be left out.
class BreakHoldingSink final : public tally::LineSink {
public:
    explicit BreakHoldingSink(tally::LineSink &out) : m_out(out) {}

    // Hands on the held break, or drops it.
    void finish(bool keepLastBreak) {
        flush();
        if (m_held && keepLastBreak)
            m_out.passLines("\n", 1);
        m_held = false;
    }

private:
    void drain(std::string_view lines, std::int64_t lineCount) override {
        if (lines.empty())
            return;
        if (m_held)
            m_out.passLines("\n", 1);
        m_held = lines.back() == '\n';
        if (m_held)
            lines.remove_suffix(1);
        m_out.passLines(lines, m_held ? lineCount - 1 : lineCount);
    }

    tally::LineSink &m_out;
    bool m_held = false;
};

// Whether lines put in place of [begin, end) end with a break of their own: not where the
// text goes on with a break, nor at the end of a last line that has none, or the lines would
// add an empty line the user did not ask for.
bool keepsLastBreak(std::string_view around, std::size_t begin, std::size_t end) {
    if (end < around.size())
        return around[end] != '\n' && around[end] != '\r';
    return begin == 0 || around[begin - 1] == '\n';
}

} // namespace

std::optional<std::int64_t> GenerateAtCaretWorker::execute(tally::RunControl &control,
                                                           tally::LineSink &output) {
    const std::string_view around = m_input.text;
    const std::size_t begin = std::min(m_selection.begin, around.size());
    const std::size_t end = std::clamp(m_selection.end, begin, around.size());
    tally::passUnchanged(output, around.substr(0, begin));
    BreakHoldingSink lines(output);
    if (!tally::generateLines(m_params, control, lines))
        return std::nullopt;
    lines.finish(keepsLastBreak(around, begin, end));
    const std::int64_t made = lines.linesDrained();
    output.flush();
    noteChanged({{begin, output.bytesMade()}});
    tally::passUnchanged(output, around.substr(end));
    return made;
}

} // namespace tally::app
