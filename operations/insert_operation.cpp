/*
 * Inserts a counter value into each input line: at a character position, at the line end, or
 * behind an after-text match, optionally inside an add frame. InsertRun feeds the lines through
 * forEachLine. A restart-at line passes unchanged and restarts the counter, lines pass unchanged
 * once the restart sections are spent, and all others go to numberLine. runInsert sizes the result
 * with insertResultBytes before collecting it.
 */
#include "insert_operation.h"

#include "add_frame.h"
#include "counter_text_bytes.h"
#include "insert_counter.h"
#include "line_builder.h"
#include "line_loop.h"
#include "line_search.h"
#include "number_text.h"
#include "restart_sections.h"
#include "run_error.h"
#include "zero_fill.h"

#include <algorithm>

namespace tally {

namespace {

// Where the counter goes in a line, as a byte offset; nothing when the line is skipped.
class InsertionPoint {
public:
    explicit InsertionPoint(const InsertParams &params)
        : m_afterText(params.regex ? TextFinder::pattern(params.afterText, FieldId::AfterText)
                                   : TextFinder::plain(params.afterText)),
          m_hasAfterText(!params.afterText.empty()),
          m_skip(requireSkipCount(params.skip, FieldId::Skip)) {
        // Only the exact text "0" without an after text means the line end; any other position
        // text is parsed, so "00" reads as 0 and lands at the line start.
        m_atEnd = !m_hasAfterText && params.position == "0";
        if (!m_hasAfterText && !m_atEnd)
            m_position = requireSignedNumber(params.position, FieldId::Position);
    }

    std::optional<std::size_t> in(std::string_view line) const {
        if (m_hasAfterText) {
            // lastWhenFewer is true: when a line has fewer matches than Skip plus one, the number
            // goes behind the last match there is; with no match the line is skipped.
            const auto found = m_afterText.findSkipping(line, 0, m_skip, true);
            if (!found)
                return std::nullopt;
            return found->end;
        }
        if (m_atEnd)
            return line.size();
        // A position below 1 makes characterOffset return nothing, which puts the number at the
        // line start.
        return characterOffset(line, m_position).value_or(0);
    }

private:
    TextFinder m_afterText;
    bool m_hasAfterText;
    std::int64_t m_skip;
    bool m_atEnd = false;
    std::int64_t m_position = 1;
};

class InsertRun {
public:
    InsertRun(const InsertParams &params, LineSource &input, LineSink &output, RunControl &control)
        : m_counter(params.counter), m_point(params),
          m_frame(params.addEnabled ? AddFrame::around(params.addText, params.addTag) : AddFrame{}),
          m_resetAtBreak(params.resetAtBreak && !params.numberEmptyLines),
          m_numberEmptyLines(params.numberEmptyLines), m_sections(params.restartAt), m_input(input),
          m_output(output), m_control(control), m_builder(output) {}

    std::optional<std::int64_t> run() {
        if (m_frame.breaksLines())
            m_output.countBreaksInText();
        const bool finished =
            forEachLine(m_input, m_control, m_builder, [this](const SourceLine &line) {
                // A restart line takes no number itself; the counter starts from From again on the
                // lines behind it.
                if (m_sections.restartsAt(line.text)) {
                    m_builder.appendUnchanged(line);
                    m_counter.restart();
                    return LineOutcome::Next;
                }
                if (m_sections.spent()) {
                    m_builder.appendUnchanged(line);
                    return LineOutcome::Next;
                }
                // On the line where a NoRepeat end stops the counter, RestartSections picks the
                // outcome and runDownRepeat is skipped.
                if (!numberLine(line))
                    return m_sections.endOfCounter();
                m_counter.runDownRepeat();
                return LineOutcome::Next;
            });
        // A stopped run returns nothing and never flushes the output.
        if (!finished)
            return std::nullopt;
        m_output.flush();
        return m_added;
    }

private:
    // False when the counter's NoRepeat end stops the run after this line.
    bool numberLine(const SourceLine &line) {
        const std::string_view text = line.text;
        // Empty lines get no insertion point unless they are numbered, yet the reset below still
        // reaches them before they pass unchanged.
        const auto point = text.empty() && !m_numberEmptyLines ? std::nullopt : m_point.in(text);
        if (text.empty() && m_resetAtBreak)
            m_counter.resetToLegStart();
        if (!point) {
            m_builder.appendUnchanged(line);
            return true;
        }
        m_builder.beginLine();
        m_builder.append(text.substr(0, *point));
        m_builder.append(m_frame.before);
        // The counter writes into the builder's scratch string, which goes into the line between
        // the frame's two halves.
        m_builder.appendWith([this](std::string &out) { m_counter.appendText(out); });
        m_builder.append(m_frame.after);
        m_builder.append(text.substr(*point));
        m_builder.endLine(line.lineBreak);
        // Only lines that got a number count; run returns this total.
        ++m_added;
        return m_counter.afterNumberedLine();
    }

    InsertCounter m_counter;
    InsertionPoint m_point;
    AddFrame m_frame;
    bool m_resetAtBreak;
    bool m_numberEmptyLines;
    RestartSections m_sections;
    LineSource &m_input;
    LineSink &m_output;
    RunControl &m_control;
    LineBuilder m_builder;
    std::int64_t m_added = 0;
};

} // namespace

std::optional<std::int64_t> insertLines(const InsertParams &params, LineSource &input,
                                        LineSink &output, RunControl &control) {
    return InsertRun(params, input, output, control).run();
}

std::optional<OperationResult> runInsert(const InsertParams &params, const LineText &input,
                                         RunControl &control) {
    // The estimate reserves room so the collected result need not be copied as it grows.
    return collectResult(input, insertResultBytes(params, input.text().size(), input.lineCount()),
                         [&](LineSource &source, LineSink &sink) {
                             return insertLines(params, source, sink, control);
                         });
}

InsertParams atCarets(InsertParams params) {
    params.position = std::string("1"); // assigning the literal trips g++ 12's -Wrestrict
    params.afterText.clear();
    // With empty lines numbered, every caret line takes a number, and none of them counts as a
    // break.
    params.numberEmptyLines = true;
    return params;
}

// Each line grows by its number and the frame around it.
std::size_t insertResultBytes(const InsertParams &params, std::size_t inputBytes,
                              std::size_t lineCount) {
    const std::size_t frame = params.addEnabled ? params.addText.size() : 0;
    // Either option may send the counter back to From, so the byte bound cannot assume a single
    // pass ending at To.
    const bool startsAgain = params.resetAtBreak || !params.restartAt.empty();
    return inputBytes + counterTextBytes(params.counter, lineCount, startsAgain) +
           lineCount * frame;
}

bool insertFieldsValid(const InsertParams &params) {
    try {
        // Building the counter and the insertion point parses every field they read; any
        // FieldError thrown there makes the fields invalid.
        InsertCounter counter(params.counter);
        InsertionPoint point(params);
        // A date counter writes its Zeros field as a date format, which the counter has read.
        if (!CalendarSequence::kindOf(params.counter.from))
            ZeroFill(params.counter.zeros, FieldId::Zeros).check();
    } catch (const FieldError &) {
        return false;
    }
    return true;
}

} // namespace tally
