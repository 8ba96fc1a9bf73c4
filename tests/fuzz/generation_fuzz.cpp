// Fields: template, line count (at most 2000), start tag, end tag. The estimate of the template
// must end in a number or a field error; a count given without running must be the run's; the
// run is checked like the line operations'.
#include "fuzz_check.h"
#include "generated_line_count.h"
#include "generation_run.h"
#include "line_count_estimate.h"
#include "number_text.h"

namespace {

// Upper bound on the line count field; a parsed count above it is lowered to it before any run, so
// one input cannot ask for an unbounded amount of output.
constexpr std::int32_t kMostLines = 2000;

// The collected run's result: the generated lines paired with their count, handed to the stream
// check's collected side.
struct GeneratedLines {
    tally::LineText lines;
    std::int64_t count = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    fuzz::Fields fields(data, size);
    tally::GenerationParams params;
    params.templateText = fields.next("");
    params.lineCount = fields.next(params.lineCount);
    params.startTag = fields.next(params.startTag);
    params.endTag = fields.next(params.endTag);
    // Only a value that parses as a number and exceeds the cap is changed, so "5000" becomes
    // "2000"; text that does not parse is left as it is for the field checks to refuse.
    if (const auto count = tally::parseSignedNumber(params.lineCount); count && *count > kMostLines)
        params.lineCount = std::to_string(kMostLines);
    // A FieldError from the estimate is accepted and swallowed; any estimate that is returned must
    // not be negative.
    try {
        fuzz::require(tally::estimateLineCount(params.templateText, params.startTag) >= 0,
                      "the estimate is not negative");
    } catch (const tally::FieldError &) {
    }
    // If certainLineCount gives a count without running, a run must produce exactly that many
    // lines. A run that throws ResultTooLargeError or returns nothing leaves `lines` empty, and
    // the comparison is skipped.
    if (const std::optional<std::int64_t> certain = tally::certainLineCount(params)) {
        tally::NullRunControl control;
        std::optional<tally::LineText> lines;
        try {
            lines = tally::runGeneration(params, control);
        } catch (const tally::ResultTooLargeError &) {
        }
        fuzz::require(!lines || *certain == static_cast<std::int64_t>(lines->lineCount()),
                      "the count without running is the run's");
    }
    fuzz::checkStreamedEqualsCollected(
        fields, "", tally::generationFieldsValid(params),
        [&](const tally::LineText &, tally::RunControl &control) -> std::optional<GeneratedLines> {
            auto lines = tally::runGeneration(params, control);
            if (!lines)
                return std::nullopt;
            const auto count = static_cast<std::int64_t>(lines->lineCount());
            return GeneratedLines{std::move(*lines), count};
        },
        [&](tally::LineSource &, tally::LineSink &output,
            tally::RunControl &control) -> std::optional<std::int64_t> {
            // The streamed side writes straight into the sink, and its count is whatever the sink
            // has drained.
            if (!tally::generateLines(params, control, output))
                return std::nullopt;
            return output.linesDrained();
        });
    return 0;
}
