/*
 * Runs Update over lines: finds numbers, either the Find counter's text or any number, and writes
 * the Replace counter's number in their place, in a frame when one is added and with characters
 * around them deleted in delete mode. UpdateRun converts from, repeat and to of both counters in
 * its constructor; the position, the skip count, the steps, the zeros and the delete counts are
 * converted only when a line first needs them. A restart line starts both counters again, and a
 * NoRepeat end then leaves the rest of its section unchanged. updateLines streams the result,
 * runUpdate and runUpdateNoting collect it, the latter also noting each number found.
 */
#include "update_operation.h"

#include "add_frame.h"
#include "line_builder.h"
#include "line_loop.h"
#include "line_search.h"
#include "number_search.h"
#include "number_text.h"
#include "restart_sections.h"
#include "run_error.h"
#include "update_counter.h"

#include <algorithm>

namespace tally {

namespace {

// Spaces are removed before the add text is searched for its tag and split at it.
std::string withoutBlanks(std::string_view text) {
    std::string result(text);
    result.erase(std::remove(result.begin(), result.end(), ' '), result.end());
    return result;
}

// The delete field "<front> <tag> <behind>": how many characters go in front of a found
// number and behind it. Read at the first deletion; negative counts act as 0, so a deletion
// always takes the number itself and every run ends.
class DeleteCounts {
public:
    DeleteCounts(std::string_view blankFree, std::string_view tag) {
        const std::size_t at = blankFree.find(tag);
        m_frontText = blankFree.substr(0, at);
        m_behindText = blankFree.substr(at + tag.size());
    }

    // Converted only once; negative counts become 0.
    void read() {
        if (m_read)
            return;
        m_front = std::max<std::int64_t>(0, requireSignedNumber(m_frontText, FieldId::DeleteCount));
        m_behind =
            std::max<std::int64_t>(0, requireSignedNumber(m_behindText, FieldId::DeleteCount));
        m_read = true;
    }

    std::int64_t front() const { return m_front; }
    std::int64_t behind() const { return m_behind; }

private:
    std::string m_frontText;
    std::string m_behindText;
    bool m_read = false;
    std::int64_t m_front = 0;
    std::int64_t m_behind = 0;
};

bool taggedAddText(const UpdateParams &params) {
    return containsTag(withoutBlanks(params.addText), params.addTag);
}

// A delete field without the tag deletes only the number.
std::optional<DeleteCounts> deleteCountsOf(const UpdateParams &params) {
    // Delete counts exist only in delete mode and only when the add text holds the tag; otherwise
    // a deletion removes just the number.
    if (!params.deleteMode || !taggedAddText(params))
        return std::nullopt;
    return DeleteCounts(withoutBlanks(params.addText), params.addTag);
}

class UpdateRun {
public:
    // The counters' fields are converted here, so a bad from, repeat or to throws before any line
    // is read.
    UpdateRun(const UpdateParams &params, LineSource &input, LineSink &output, RunControl &control,
              FoundNumbers *found)
        : m_params(params), m_findAny(params.findAny), m_find(params.find, kFindCounterNames),
          m_replace(params.replace, kReplaceCounterNames), m_anchor(params.afterText, params.regex),
          m_anyAnchor(params.afterText, params.regex), m_sections(params.restartAt), m_found(found),
          m_input(input), m_output(output), m_control(control), m_builder(output) {
        readCountersInOrder();
        // Without the tag in the add text the default empty frame stays, and only the number is
        // written.
        if (params.addEnabled && taggedAddText(params))
            m_frame = AddFrame::around(params.addText, params.addTag);
        // Delete mode without add inserts nothing, so the number is removed.
        m_insertsNumber = params.addEnabled || !params.deleteMode;
        m_deleteCounts = deleteCountsOf(params);
    }

    std::optional<std::int64_t> run() {
        if (m_frame.breaksLines())
            m_output.countBreaksInText();
        if (!forEachLine(m_input, m_control, m_builder,
                         [this](const SourceLine &line) { return updateLine(line); }))
            return std::nullopt;
        m_output.flush();
        return m_replaced;
    }

private:
    // With any number the Find counter is not used, so its fields are not read.
    void readCountersInOrder() {
        // The order alternates between the two counters, from before repeat before to, and decides
        // which FieldError comes first.
        if (!m_findAny)
            m_find.readFrom();
        m_replace.readFrom();
        if (!m_findAny)
            m_find.readRepeat();
        m_replace.readRepeat();
        if (!m_findAny)
            m_find.readTo();
        m_replace.readTo();
    }

    // With an after text the anchor is found by the Find counter's text, or for any number with
    // the text before the line; the position field is converted at the first line that needs it.
    std::optional<std::size_t> searchStart(const SourceLine &source) {
        const std::string_view line = source.text;
        if (!m_params.afterText.empty())
            return m_findAny ? m_anyAnchor.find(line, source.textBefore)
                             : m_anchor.find(line, m_find.text());
        if (!m_position)
            m_position = requireSignedNumber(m_params.position, FieldId::Position);
        return searchOffset(line, *m_position);
    }

    std::optional<FoundNumber> firstMatch(const SourceLine &source) {
        const std::string_view line = source.text;
        const auto start = searchStart(source);
        // Converted after the start is found, at the first line that gets this far.
        if (!m_skip)
            m_skip = requireSkipCount(m_params.skip, FieldId::Skip);
        if (m_findAny)
            return start ? findNumberSkipping(line, *start, *m_skip, source.textBefore)
                         : std::nullopt;
        // The Find counter's text is built before the start is checked, so its zeros field is read
        // on the first line even when that line has no start.
        const std::string &number = m_find.text();
        if (!start)
            return std::nullopt;
        return foundText(findSkipping(line, number, *start, *m_skip));
    }

    // Later matches on a line take no skip count and resume where the previous one was removed.
    std::optional<FoundNumber> nextMatch(const SourceLine &source, std::size_t from) {
        const std::string_view line = source.text;
        if (m_findAny)
            return findNumber(line, from, source.textBefore);
        return foundText(findText(line, m_find.text(), from));
    }

    std::optional<FoundNumber> foundText(std::optional<std::size_t> at) {
        if (!at)
            return std::nullopt;
        return FoundNumber{*at, m_find.text().size()};
    }

    // m_lineNumber counts every line, restart lines included, so the notes carry 1-based line
    // numbers.
    LineOutcome updateLine(const SourceLine &source) {
        ++m_lineNumber;
        const std::string_view line = source.text;
        if (m_sections.restartsAt(line)) {
            m_builder.appendUnchanged(source);
            m_find.restart();
            m_replace.restart();
            return LineOutcome::Next;
        }
        // A spent section finds nothing, so its lines pass unchanged until the next restart line.
        auto match = m_sections.spent() ? std::nullopt : firstMatch(source);
        if (!match) {
            m_builder.appendUnchanged(source);
            return LineOutcome::Next;
        }
        m_builder.beginLine();
        std::size_t copied = 0;
        bool ended = false;
        while (match) {
            if (m_control.stopRequested())
                return LineOutcome::Stopped;
            ++m_replaced;
            // The number is noted and counted before it is removed, so a stop on a later match
            // keeps them.
            noteFound(line.substr(match->at, match->length));
            m_builder.append(line.substr(copied, match->at - copied));
            copied = removeNumber(line, *match);
            insertReplacement();
            if (m_params.numbering == NumberingMode::Once)
                break;
            if (m_params.numbering == NumberingMode::InRow && !advanceCounters()) {
                ended = true;
                break;
            }
            match = nextMatch(source, copied);
        }
        m_builder.append(line.substr(copied));
        m_builder.endLine(source.lineBreak);
        if (m_params.numbering != NumberingMode::InRow && !advanceCounters())
            ended = true;
        // Without a restart text the run ends here; with one, only the section is spent.
        return ended ? m_sections.endOfCounter() : LineOutcome::Next;
    }

    // A run of digits can be as long as its line: a note keeps its start.
    void noteFound(std::string_view number) {
        // Example: a 30-digit number is noted as its first 24 digits followed by "…". Nothing is
        // noted once the limit is reached.
        constexpr std::size_t kLongestNote = 24;
        if (!m_found || m_found->entries.size() >= m_found->limit)
            return;
        std::string note(number.substr(0, kLongestNote));
        if (number.size() > kLongestNote)
            note += "…";
        m_found->entries.push_back({m_lineNumber, std::move(note)});
    }

    // Removes the number found and, in delete mode, the characters around it; returns where
    // the rest of the line resumes. The insertion keeps the position the number had before
    // anything in front of it was deleted, so the characters that move into that place are
    // passed over by the search.
    std::size_t removeNumber(std::string_view line, const FoundNumber &number) {
        // Example on "ab123cd" with one character in front and one behind: the number ends at 5
        // and "c" is skipped to 6; "b" is dropped from the built "ab" and "d" moves into its
        // place, so the line becomes "ad", then the new number, and the search resumes at 7.
        std::size_t resume = number.end();
        if (!m_deleteCounts)
            return resume;
        m_deleteCounts->read();
        resume = skipCharacters(line, resume, m_deleteCounts->behind());
        const std::int64_t front = m_deleteCounts->front();
        // When fewer characters than the front count have been built on this line, nothing in
        // front is deleted.
        if (front <= 0 || static_cast<std::size_t>(front) > m_builder.lineCharacters())
            return resume;
        m_builder.dropCharacters(static_cast<std::size_t>(front));
        const std::size_t moved = skipCharacters(line, resume, front);
        m_builder.append(line.substr(resume, moved - resume));
        return moved;
    }

    void insertReplacement() {
        if (!m_insertsNumber)
            return;
        m_builder.append(m_frame.before);
        m_builder.append(m_replace.text());
        m_builder.append(m_frame.after);
    }

    // Replace counter, Find counter, then the Find and the Replace countdown; with any
    // number the Replace counter alone.
    bool advanceCounters() {
        // A stopped Replace counter leaves the Find counter unmoved; the countdowns run down only
        // after both counters have moved.
        if (!m_replace.moveIfDue() || (!m_findAny && !m_find.moveIfDue()))
            return false;
        if (!m_findAny)
            m_find.runDownRepeat();
        m_replace.runDownRepeat();
        return true;
    }

    const UpdateParams &m_params;
    bool m_findAny;
    UpdateCounter m_find;
    UpdateCounter m_replace;
    AfterTextAnchor m_anchor;
    AnyNumberAnchor m_anyAnchor;
    RestartSections m_sections;
    FoundNumbers *m_found;
    AddFrame m_frame;
    bool m_insertsNumber = true;
    std::optional<DeleteCounts> m_deleteCounts;
    std::optional<std::int64_t> m_position;
    std::optional<std::int64_t> m_skip;
    std::int64_t m_lineNumber = 0;
    LineSource &m_input;
    LineSink &m_output;
    RunControl &m_control;
    LineBuilder m_builder;
    std::int64_t m_replaced = 0;
};

} // namespace

std::optional<std::int64_t> updateLines(const UpdateParams &params, LineSource &input,
                                        LineSink &output, RunControl &control,
                                        FoundNumbers *found) {
    return UpdateRun(params, input, output, control, found).run();
}

namespace {

std::optional<OperationResult> collectUpdate(const UpdateParams &params, const LineText &input,
                                             RunControl &control, FoundNumbers *found) {
    return collectResult(input, updateResultBytes(params, input.text().size(), input.lineCount()),
                         [&](LineSource &source, LineSink &sink) {
                             return updateLines(params, source, sink, control, found);
                         });
}

} // namespace

std::optional<OperationResult> runUpdate(const UpdateParams &params, const LineText &input,
                                         RunControl &control) {
    return collectUpdate(params, input, control, nullptr);
}

std::optional<OperationResult> runUpdateNoting(const UpdateParams &params, const LineText &input,
                                               RunControl &control, FoundNumbers &found) {
    return collectUpdate(params, input, control, &found);
}

// A number in place of a number, once a line as a rule: about the input's length, and the
// frame when one is added.
std::size_t updateResultBytes(const UpdateParams &params, std::size_t inputBytes,
                              std::size_t lineCount) {
    // Example: 1000 input bytes, 10 lines and the add text "text <s> text" of 13 bytes give 1000 +
    // 10 × 14 = 1140. The frame is counted only outside delete mode.
    const std::size_t frame = params.addEnabled && !params.deleteMode ? params.addText.size() : 0;
    return inputBytes + lineCount * (1 + frame);
}

// Converts the fields a run could read, skipping the Find counter with any number and the delete
// counts without a tagged delete field, and turns the first FieldError into false.
bool updateFieldsValid(const UpdateParams &params) {
    try {
        if (!params.findAny)
            UpdateCounter(params.find, kFindCounterNames).checkFields();
        UpdateCounter(params.replace, kReplaceCounterNames).checkFields();
        if (params.afterText.empty())
            requireSignedNumber(params.position, FieldId::Position);
        requireSkipCount(params.skip, FieldId::Skip);
        if (auto counts = deleteCountsOf(params))
            counts->read();
        // Only the after text is compiled; the text searched for comes from the Find counter.
        if (params.regex)
            checkPattern(params.afterText, FieldId::AfterText);
    } catch (const FieldError &) {
        return false;
    }
    return true;
}

} // namespace tally
