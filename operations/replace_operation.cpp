/*
 * Replaces matches of the search text line by line with the counter's number, optionally framed by
 * the add text, and counts the replacements. ReplaceRun reads the skip count, compiles the search
 * and builds the counter in its constructor, so a bad field throws FieldError before any line is
 * read. Each line goes through forEachLine into replaceIn, which finds the first match and copies
 * the text between matches into the LineBuilder, writing the counter text in place of each match.
 * The numbering mode decides whether the counter steps after each replacement (InRow) or once per
 * line that had one. replaceLines streams the result, runReplace collects it, and
 * replaceFieldsValid converts the same fields without running.
 */
#include "replace_operation.h"

#include "add_frame.h"
#include "line_builder.h"
#include "line_loop.h"
#include "line_search.h"
#include "number_text.h"
#include "replace_counter.h"
#include "run_error.h"
#include "zero_fill.h"

namespace tally {

namespace {

class ReplaceRun {
public:
    // Members are initialised in declaration order, so the counter's fields are converted before
    // the skip count and the search pattern, and that order decides which FieldError is thrown
    // first.
    ReplaceRun(const ReplaceParams &params, LineSource &input, LineSink &output,
               RunControl &control)
        : m_counter(params.counter), m_skip(requireSkipCount(params.skip, FieldId::Skip)),
          m_searchText(params.searchText),
          m_search(params.regex ? TextFinder::pattern(params.searchText, FieldId::SearchText)
                                : TextFinder::plain(params.searchText)),
          m_anchor(params.afterText, params.regex), m_useAnchor(!params.afterText.empty()),
          m_frame(params.addEnabled ? AddFrame::around(params.addText, params.addTag) : AddFrame{}),
          m_numbering(params.numbering), m_input(input), m_output(output), m_control(control),
          m_builder(output) {
        // With an after text the position field is never converted, so a bad position only fails a
        // run that searches from a position; otherwise m_position keeps its default of 1.
        if (!m_useAnchor)
            m_position = requireSignedNumber(params.position, FieldId::Position);
    }

    std::optional<std::int64_t> run() {
        // Done before any line is handed on, so the sink counts the breaks inside the added frame
        // from the first line.
        if (m_frame.breaksLines())
            m_output.countBreaksInText();
        // A false result means the run was stopped: nothing is returned, and the sink is not
        // flushed.
        if (!forEachLine(m_input, m_control, m_builder,
                         [this](const SourceLine &line) { return replaceIn(line); }))
            return std::nullopt;
        m_output.flush();
        return m_replaced;
    }

private:
    // The start is found after the after text or at the position offset; findSkipping then passes
    // over m_skip matches from there. Without a start the line has no match at all.
    std::optional<TextMatch> firstMatch(std::string_view line) {
        const auto start =
            m_useAnchor ? m_anchor.find(line, m_searchText) : searchOffset(line, m_position);
        if (!start)
            return std::nullopt;
        return m_search.findSkipping(line, *start, m_skip);
    }

    // Example with search "1" and InRow numbering on "a1b1": "a" is copied, the number written,
    // copied becomes 2; the next match gives "b" and a second number; the empty rest closes the
    // line.
    LineOutcome replaceIn(const SourceLine &source) {
        const std::string_view line = source.text;
        auto match = firstMatch(line);
        if (!match) {
            m_builder.appendUnchanged(source);
            return LineOutcome::Next;
        }
        m_builder.beginLine();
        std::size_t copied = 0;
        while (match) {
            // Checked before each replacement, so a stop leaves the line unfinished.
            if (m_control.stopRequested())
                return LineOutcome::Stopped;
            m_builder.append(line.substr(copied, match->partBegin - copied));
            replaceOne();
            copied = match->partEnd;
            if (m_numbering == NumberingMode::Once)
                break;
            // InRow steps after every replacement; when a NoRepeat end stops the counter the rest
            // of the line is copied unchanged.
            if (m_numbering == NumberingMode::InRow && !m_counter.step()) {
                m_ended = true;
                break;
            }
            // Only the first match of a line passes over the skip count; later matches are found
            // with a plain find from after the previous one.
            match = m_search.find(line, m_search.resumeAfter(line, *match));
        }
        m_builder.append(line.substr(copied));
        m_builder.endLine(source.lineBreak);
        // Once and per-line numbering step here, once for each line that had a replacement, after
        // the line has been written whole; InRow has already stepped.
        if (m_numbering != NumberingMode::InRow && !m_counter.step())
            m_ended = true;
        return m_ended ? LineOutcome::LastLine : LineOutcome::Next;
    }

    // appendWith lets the counter write its digits straight into the line being built; m_replaced
    // counts every number written.
    void replaceOne() {
        m_builder.append(m_frame.before);
        m_builder.appendWith([this](std::string &out) { m_counter.appendText(out); });
        m_builder.append(m_frame.after);
        ++m_replaced;
    }

    ReplaceCounter m_counter;
    std::int64_t m_skip;
    std::string m_searchText;
    TextFinder m_search;
    AfterTextAnchor m_anchor;
    bool m_useAnchor;
    AddFrame m_frame;
    NumberingMode m_numbering;
    std::int64_t m_position = 1;
    bool m_ended = false;
    LineSource &m_input;
    LineSink &m_output;
    RunControl &m_control;
    LineBuilder m_builder;
    std::int64_t m_replaced = 0;
};

} // namespace

std::optional<std::int64_t> replaceLines(const ReplaceParams &params, LineSource &input,
                                         LineSink &output, RunControl &control) {
    return ReplaceRun(params, input, output, control).run();
}

std::optional<OperationResult> runReplace(const ReplaceParams &params, const LineText &input,
                                          RunControl &control) {
    return collectResult(input, replaceResultBytes(params, input.text().size(), input.lineCount()),
                         [&](LineSource &source, LineSink &sink) {
                             return replaceLines(params, source, sink, control);
                         });
}

// A number in place of the search text, once a line as a rule.
std::size_t replaceResultBytes(const ReplaceParams &params, std::size_t inputBytes,
                               std::size_t lineCount) {
    // Example: 1000 input bytes in 10 lines, 5 bytes of number and frame per line and a 2-byte
    // search text give 1000 + 10 × 3 = 1030; a number no longer than the search text adds nothing.
    const std::size_t frame = params.addEnabled ? params.addText.size() : 0;
    const std::size_t number = numberBytesPerLine(lineCount, frame);
    const std::size_t search = params.searchText.size();
    return inputBytes + lineCount * (number > search ? number - search : 0);
}

// Converts the fields in the order a run would, turning the first FieldError into false. Building
// the counter reads from, to, step and repeat.
bool replaceFieldsValid(const ReplaceParams &params) {
    try {
        ReplaceCounter counter(params.counter);
        requireSkipCount(params.skip, FieldId::Skip);
        if (params.afterText.empty())
            requireSignedNumber(params.position, FieldId::Position);
        // A date counter writes its Zeros field as a date format, which the counter has read.
        if (!CalendarSequence::kindOf(params.counter.from))
            ZeroFill(params.counter.zeros, FieldId::Zeros).check();
        // Only regular expressions are compiled; in plain mode both texts are taken as they stand.
        if (params.regex) {
            checkPattern(params.searchText, FieldId::SearchText);
            checkPattern(params.afterText, FieldId::AfterText);
        }
    } catch (const FieldError &) {
        return false;
    }
    return true;
}

} // namespace tally
