#include "preview_computation.h"

#include "generated_line_count.h"
#include "line_text.h"
#include "number_text.h"
#include "run_control.h"
#include "run_error.h"

#include <algorithm>
#include <new>
#include <optional>

namespace tally::app {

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

// The first lines of a long run, from ever longer bounded runs while time is left, up to
// `longestBound` lines of the run. The longest finished one gives the bound on the count; a
// run whose count is known stops as soon as it holds the lines the preview shows.
PreviewResult boundedGenerationResult(const tally::GenerationParams &params,
                                      std::int64_t longestBound,
                                      std::optional<std::int64_t> certainCount,
                                      const std::atomic<bool> &cancelled,
                                      std::chrono::milliseconds budget) {
    const std::size_t enoughLines = certainCount ? kPreviewGeneratedLines : SIZE_MAX;
    PreviewControl control(cancelled, Clock::now() + budget);
    std::optional<tally::LineText> longest;
    for (std::int64_t bound = 64; longestBound > 0; bound *= 2) {
        const std::int64_t runLines = std::min(bound, longestBound);
        std::optional<tally::LineText> lines = boundedGeneration(params, runLines, control);
        if (!lines)
            break;
        longest = std::move(lines);
        if (runLines == longestBound || longest->lineCount() >= enoughLines)
            break;
    }
    if (control.cancelled())
        return cancelledResult();
    if (!longest)
        longest = tally::LineText();
    PreviewResult result = generatedResult(*longest, certainCount.has_value());
    if (certainCount)
        result.lineCount = *certainCount;
    return result;
}

// Where the tags tell the count, it is given at once beside the run's first lines; else the
// whole run when it ends within the budget (the count is then exact too), else a bound.
PreviewResult generationPreview(tally::GenerationParams params, const std::atomic<bool> &cancelled,
                                std::chrono::milliseconds budget) {
    params.resultByteLimit = kPreviewByteLimit;
    const std::int64_t lineCount =
        tally::requireSignedNumber(params.lineCount, tally::FieldId::LineCount);
    if (const std::optional<std::int64_t> certainCount = tally::certainLineCount(params))
        return boundedGenerationResult(params, lineCount, certainCount, cancelled, budget);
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
    return boundedGenerationResult(params, lineCount - 1, std::nullopt, cancelled, budget);
}

// The first lines the run changes, before and after, side by side. A result with more lines
// than its input (an added text that holds a line break) is compared line by line as far as
// the input goes.
PreviewResult changesOf(const tally::LineText &input, const tally::LineText &output,
                        const PreviewRequest &request) {
    PreviewResult result;
    result.kind = PreviewResult::Kind::Changes;
    result.scannedLines = input.lineCount();
    result.scannedWholeText = request.prefixIsWholeText;
    result.onPart = request.part.has_value();
    const std::vector<std::string_view> before = input.lines();
    const std::vector<std::string_view> after = output.lines();
    const std::size_t common = std::min(before.size(), after.size());
    for (std::size_t i = 0; i < common && result.changes.size() < kPreviewChangedLines; ++i) {
        if (before[i] != after[i])
            result.changes.push_back(
                {i + request.firstLineNumber, std::string(before[i]), std::string(after[i])});
    }
    return result;
}

// `lines` is insertLines, replaceLines or updateLines.
template <class Params, class Lines>
PreviewResult operationPreview(const Params &params, const PreviewRequest &request,
                               const std::atomic<bool> &cancelled, Lines lines) {
    const tally::LineText input = tally::LineText::fromText(request.editorPrefix);
    PreviewControl control(cancelled);
    const auto run = [&](tally::LineSource &source, tally::LineSink &sink) {
        return lines(params, source, sink, control);
    };
    const std::optional<tally::OperationResult> output =
        request.part ? tally::runOnPart(request.editorPrefix, *request.part, 0, run)
                     : tally::collectResult(input, input.text().size(), run);
    if (!output)
        return cancelledResult();
    return changesOf(input, output->lines, request);
}

// With any number, the numbers the run found come along with its changes.
PreviewResult updatePreview(const tally::UpdateParams &params, const PreviewRequest &request,
                            const std::atomic<bool> &cancelled) {
    tally::FoundNumbers found;
    tally::FoundNumbers *noted = params.findAny ? &found : nullptr;
    PreviewResult result =
        operationPreview(params, request, cancelled,
                         [noted](const tally::UpdateParams &update, tally::LineSource &source,
                                 tally::LineSink &sink, tally::RunControl &control) {
                             return tally::updateLines(update, source, sink, control, noted);
                         });
    if (!params.findAny || result.kind != PreviewResult::Kind::Changes)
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
        return operationPreview(*params, request, cancelled, tally::insertLines);
    if (const auto *params = std::get_if<tally::ReplaceParams>(&request.params))
        return operationPreview(*params, request, cancelled, tally::replaceLines);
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

} // namespace tally::app
