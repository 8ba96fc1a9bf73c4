#include "preview_computation.h"

#include "line_text.h"
#include "number_text.h"
#include "run_control.h"
#include "run_error.h"

#include <algorithm>
#include <new>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

// A preview run never grows past this; it only ever keeps a few milliseconds of lines.
constexpr std::size_t kPreviewByteLimit = std::size_t{64} << 20;
// The clock is read once per this many lines: a line costs a few nanoseconds.
constexpr unsigned kLinesPerClockRead = 1024;

// Stops a run when a newer request cancels it, or, given a deadline, when time is up.
class PreviewControl final : public tally::RunControl {
public:
    explicit PreviewControl(const std::atomic<bool> &cancelled,
                            std::optional<Clock::time_point> deadline = std::nullopt)
        : m_cancelled(cancelled), m_deadline(deadline) {}

    bool stopRequested() const override {
        if (m_cancelled.load(std::memory_order_relaxed))
            return true;
        if (!m_deadline || ++m_linesSinceClock < kLinesPerClockRead)
            return false;
        m_linesSinceClock = 0;
        m_timeUp = m_timeUp || Clock::now() >= *m_deadline;
        return m_timeUp;
    }
    void progress(int) override {}

    bool cancelled() const { return m_cancelled.load(std::memory_order_relaxed); }

private:
    const std::atomic<bool> &m_cancelled;
    std::optional<Clock::time_point> m_deadline;
    mutable unsigned m_linesSinceClock = 0;
    mutable bool m_timeUp = false;
};

PreviewResult cancelledResult() {
    return {};
}

PreviewResult failedResult(RunFailure failure) {
    PreviewResult result;
    result.kind = PreviewResult::Kind::Failed;
    result.failure = std::move(failure);
    return result;
}

PreviewResult generatedResult(const tally::LineText &lines, bool exact) {
    PreviewResult result;
    result.kind = PreviewResult::Kind::Generated;
    for (std::string_view line : lines.lines()) {
        if (result.lines.size() == kPreviewGeneratedLines)
            break;
        result.lines.emplace_back(line);
    }
    result.lineCount = static_cast<std::int64_t>(lines.lineCount());
    result.lineCountExact = exact;
    return result;
}

// A run with the line count cut to `lineCount`: its lines are the first ones of the whole
// run, since a line's values depend only on its number. Nothing when it does not finish.
std::optional<tally::LineText> boundedGeneration(tally::GenerationParams params,
                                                 std::int64_t lineCount, PreviewControl &control) {
    params.lineCount = std::to_string(lineCount);
    try {
        return tally::runGeneration(params, control);
    } catch (const tally::ResultTooLargeError &) {
        return std::nullopt;
    }
}

// The first lines of a run that cannot be counted in time, from ever longer bounded runs
// while time is left; the longest finished one gives the bound.
PreviewResult boundedGenerationResult(const tally::GenerationParams &params,
                                      const std::atomic<bool> &cancelled,
                                      std::chrono::milliseconds budget) {
    const std::int64_t lineCount = tally::requireSignedNumber(params.lineCount, "line count");
    PreviewControl control(cancelled, Clock::now() + budget);
    std::optional<tally::LineText> longest;
    for (std::int64_t bound = 64; bound < lineCount; bound *= 2) {
        std::optional<tally::LineText> lines = boundedGeneration(params, bound, control);
        if (!lines)
            break;
        longest = std::move(lines);
    }
    if (control.cancelled())
        return cancelledResult();
    if (!longest)
        longest = tally::LineText();
    return generatedResult(*longest, false);
}

// The whole run when it ends within the budget (the count is then exact), else a bound.
PreviewResult generationPreview(tally::GenerationParams params, const std::atomic<bool> &cancelled,
                                std::chrono::milliseconds budget) {
    params.resultByteLimit = kPreviewByteLimit;
    std::optional<tally::LineText> whole;
    {
        PreviewControl control(cancelled, Clock::now() + budget);
        try {
            whole = tally::runGeneration(params, control);
        } catch (const tally::ResultTooLargeError &) {
        }
        if (control.cancelled())
            return cancelledResult();
    }
    if (whole)
        return generatedResult(*whole, true);
    return boundedGenerationResult(params, cancelled, budget);
}

// The first lines the run changes, before and after, side by side. A result with more lines
// than its input (an added text that holds a line break) is compared line by line as far as
// the input goes.
PreviewResult changesOf(const tally::LineText &input, const tally::LineText &output,
                        bool wholeText) {
    PreviewResult result;
    result.kind = PreviewResult::Kind::Changes;
    result.scannedLines = input.lineCount();
    result.scannedWholeText = wholeText;
    const std::vector<std::string_view> before = input.lines();
    const std::vector<std::string_view> after = output.lines();
    const std::size_t common = std::min(before.size(), after.size());
    for (std::size_t i = 0; i < common && result.changes.size() < kPreviewChangedLines; ++i) {
        if (before[i] != after[i])
            result.changes.push_back({i + 1, std::string(before[i]), std::string(after[i])});
    }
    return result;
}

template <class Params, class Run>
PreviewResult operationPreview(const Params &params, const PreviewRequest &request,
                               const std::atomic<bool> &cancelled, Run run) {
    const tally::LineText input = tally::LineText::fromText(request.editorPrefix);
    PreviewControl control(cancelled);
    const std::optional<tally::OperationResult> output = run(params, input, control);
    if (!output)
        return cancelledResult();
    return changesOf(input, output->lines, request.prefixIsWholeText);
}

// With any number, the numbers the run found come along with its changes.
PreviewResult updatePreview(const tally::UpdateParams &params, const PreviewRequest &request,
                            const std::atomic<bool> &cancelled) {
    if (!params.findAny)
        return operationPreview(params, request, cancelled, tally::runUpdate);
    tally::FoundNumbers found;
    PreviewResult result =
        operationPreview(params, request, cancelled,
                         [&found](const tally::UpdateParams &update, const tally::LineText &input,
                                  tally::RunControl &control) {
                             return tally::runUpdateNoting(update, input, control, found);
                         });
    if (result.kind != PreviewResult::Kind::Changes)
        return result;
    result.foundAnyNumber = true;
    for (const tally::FoundNumbers::Entry &entry : found.entries)
        result.foundNumbers.push_back(entry.text);
    result.survey = tally::surveyNumbers(found);
    return result;
}

PreviewResult dispatch(const PreviewRequest &request, const std::atomic<bool> &cancelled,
                       std::chrono::milliseconds budget) {
    if (const auto *params = std::get_if<tally::GenerationParams>(&request.params))
        return generationPreview(*params, cancelled, budget);
    if (const auto *params = std::get_if<tally::InsertParams>(&request.params))
        return operationPreview(*params, request, cancelled, tally::runInsert);
    if (const auto *params = std::get_if<tally::ReplaceParams>(&request.params))
        return operationPreview(*params, request, cancelled, tally::runReplace);
    return updatePreview(std::get<tally::UpdateParams>(request.params), request, cancelled);
}

} // namespace

PreviewResult computePreview(const PreviewRequest &request, const std::atomic<bool> &cancelled,
                             std::chrono::milliseconds countBudget) {
    try {
        return dispatch(request, cancelled, countBudget);
    } catch (const tally::FieldError &error) {
        return failedResult(fieldFailure(error));
    } catch (const std::bad_alloc &) {
        return failedResult({RunFailure::Kind::OutOfMemory, {}, {}, "out of memory"});
    } catch (const std::exception &error) {
        return failedResult({RunFailure::Kind::Other, {}, {}, error.what()});
    }
}
