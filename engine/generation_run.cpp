#include "generation_run.h"

#include "counter_tag.h"
#include "kind_counter.h"
#include "number_text.h"
#include "run_error.h"
#include "tag_counter.h"

#include <algorithm>
#include <cstring>
#include <variant>

namespace tally {

namespace {

using TagState = std::variant<TagCounter, TagList, CalendarCounter, FormulaCounter>;

constexpr std::size_t kCopyBlock = 8;
// A stop is looked for where the progress was reported, which a caller may answer with one,
// and every few lines in between, for a flag set from elsewhere: asking on every line cost a
// fifth of the time of a plain counter's line. Few enough that a caller who counts the asks to
// look at a clock (the terminal's progress) still looks often.
constexpr std::int64_t kStopCheckLines = 16;
constexpr std::size_t kCopyPadding = kCopyBlock;

// One tag of the working template: its state and the literal text that follows it up to the
// next tag's place. A tag that starts inside an earlier tag's text has no place of its own.
struct WorkingTag {
    TagState state;
    bool hasPlace = true;
    std::string_view textAfter;
    bool showsValue = false;
};

class WorkingTemplate {
public:
    explicit WorkingTemplate(const GenerationParams &params);

    bool hasTags() const { return !m_tags.empty(); }
    bool anyTagLeft() const { return m_tagsLeft > 0; }
    // A tag without its end tag cannot be cut out of the line.
    void requireEndTags() const;
    // Converts every field a run could read, throwing the FieldError of the first bad one.
    void checkFields() const;
    void settleLine(std::int64_t line);
    // Writes the line with every tag's value at its place, followed by "\n", to `out`, which
    // has room for `lineRoom()` bytes; returns its end.
    char *assembleLine(char *out) const;
    std::size_t lineRoom() const { return m_lineRoom; }
    // About the longest line, its break included.
    std::size_t likelyLineLength() const;

private:
    std::string_view text() const { return std::string_view(m_text).substr(0, m_textLength); }

    const GenerationParams &m_params;
    // The template with kCopyPadding bytes behind it; every piece of a line is a view into it.
    std::string m_text;
    std::size_t m_textLength;
    std::vector<FoundTag> m_found;
    std::vector<WorkingTag> m_tags;
    std::string_view m_textBefore;
    std::size_t m_tagsLeft = 0;
    // The longest line the template can give, its break and the copy padding, so a line is
    // written without checks.
    std::size_t m_lineRoom = 0;
};

// Each kind of tag with the state that yields its values.
TagState tagState(const FoundTag &found, std::string_view tagText, std::size_t openingLength) {
    switch (found.kind) {
    case TagKind::Counter:
        break;
    case TagKind::List:
        return TagList(splitListTag(tagText, openingLength, found.place));
    case TagKind::NamedList: {
        ListTagText fields = splitListTag(tagText, openingLength, found.place);
        fields.named = true;
        return TagList(fields);
    }
    case TagKind::Date:
    case TagKind::Time:
        return CalendarCounter(splitKindTag(tagText, openingLength, found.kind, found.place));
    case TagKind::Expression:
        return FormulaCounter(splitKindTag(tagText, openingLength, found.kind, found.place));
    }
    return TagCounter(splitCounterTag(tagText, openingLength, found.place));
}

WorkingTemplate::WorkingTemplate(const GenerationParams &params)
    : m_params(params), m_text(params.templateText + std::string(kCopyPadding, '\0')),
      m_textLength(params.templateText.size()),
      m_found(findTags(text(), params.startTag, params.endTag)) {
    const std::string_view text = this->text();
    const std::size_t openingLength = openingSequence(params.startTag).size();
    m_textBefore = text.substr(0, m_found.empty() ? text.size() : m_found.front().begin);
    m_tags.reserve(m_found.size());
    std::size_t coveredUntil = 0;
    for (std::size_t k = 0; k < m_found.size(); ++k) {
        const FoundTag &found = m_found[k];
        const std::size_t end = std::min(found.end, text.size());
        const std::string_view tagText = text.substr(found.begin, end - found.begin);
        WorkingTag tag{
            tagState(found, tagText, openingLength), found.begin >= coveredUntil, {}, false};
        coveredUntil = std::max(coveredUntil, end);
        const std::size_t nextBegin = k + 1 < m_found.size() ? m_found[k + 1].begin : text.size();
        if (nextBegin > coveredUntil)
            tag.textAfter = text.substr(coveredUntil, nextBegin - coveredUntil);
        m_tags.push_back(std::move(tag));
    }
    m_tagsLeft = m_tags.size();
    std::size_t longest = m_textBefore.size();
    for (const WorkingTag &tag : m_tags) {
        longest += tag.textAfter.size();
        std::visit([&](const auto &state) { longest += state.maxValueLength(); }, tag.state);
    }
    m_lineRoom = longest + 1 + kCopyPadding;
}

void WorkingTemplate::requireEndTags() const {
    for (const FoundTag &found : m_found) {
        if (found.end != std::string_view::npos)
            continue;
        if (m_params.endTag.empty())
            throw FieldError(FieldId::EndTag, "", FieldProblem::Empty);
        throw FieldError(FieldId::EndTag, "", FieldProblem::Missing, m_params.endTag, found.place);
    }
}

void WorkingTemplate::checkFields() const {
    if (!hasTags())
        return;
    requireEndTags();
    for (const WorkingTag &tag : m_tags)
        std::visit([](const auto &state) { state.checkFields(); }, tag.state);
}

void WorkingTemplate::settleLine(std::int64_t line) {
    for (WorkingTag &tag : m_tags) {
        std::visit(
            [&](auto &state) {
                if (state.removed()) {
                    tag.showsValue = false;
                    return;
                }
                tag.showsValue = state.settle(line);
                if (state.removed())
                    --m_tagsLeft;
            },
            tag.state);
    }
}

namespace {

// Pieces are short, so they go in blocks of 8 bytes instead of through memcpy's size
// dispatch. The template copy and the line's room both carry kCopyPadding spare bytes, so
// the bytes a block takes past a piece's end are the run's own.
char *copyPiece(char *out, std::string_view piece) {
    const char *source = piece.data();
    for (std::size_t i = 0; i < piece.size(); i += kCopyBlock)
        std::memcpy(out + i, source + i, kCopyBlock);
    return out + piece.size();
}

} // namespace

char *WorkingTemplate::assembleLine(char *out) const {
    out = copyPiece(out, m_textBefore);
    for (const WorkingTag &tag : m_tags) {
        if (tag.showsValue && tag.hasPlace) {
            if (const auto *counter = std::get_if<TagCounter>(&tag.state))
                out = counter->writeValue(out);
            else if (const auto *list = std::get_if<TagList>(&tag.state))
                out = copyPiece(out, list->value());
            else if (const auto *calendar = std::get_if<CalendarCounter>(&tag.state))
                out = calendar->writeValue(out);
            else
                out = std::get<FormulaCounter>(tag.state).writeValue(out);
        }
        out = copyPiece(out, tag.textAfter);
    }
    *out++ = '\n';
    return out;
}

// Steps 3.1 to 3.6 of the run, each kept line going to the sink as it is made.
bool generateFrom(WorkingTemplate &working, std::int64_t lineCount, RunControl &control,
                  LineSink &sink) {
    ProgressReporter progress(control, lineCount);
    for (std::int64_t line = 1; line <= lineCount && working.anyTagLeft(); ++line) {
        if ((progress.beforeLine(line) || line % kStopCheckLines == 1) && control.stopRequested())
            return false;
        if (line == 1)
            working.requireEndTags();
        working.settleLine(line);
        char *const begin = sink.room(working.lineRoom());
        char *const end = working.assembleLine(begin);
        if (end - begin == 1 || !working.anyTagLeft())
            continue;
        sink.finishLine(end);
    }
    return true;
}

} // namespace

bool generationFieldsValid(const GenerationParams &params) {
    // A formula may find no value on some line (a division by zero), so only a run can tell.
    for (const FoundTag &found : findTags(params.templateText, params.startTag, params.endTag)) {
        if (found.kind == TagKind::Expression)
            return false;
    }
    try {
        requireSignedNumber(params.lineCount, FieldId::LineCount);
        WorkingTemplate(params).checkFields();
    } catch (const FieldError &) {
        return false;
    }
    return true;
}

bool generateLines(const GenerationParams &params, RunControl &control, LineSink &sink) {
    WorkingTemplate working(params);
    const std::int64_t lineCount = requireSignedNumber(params.lineCount, FieldId::LineCount);
    // A template pasted with a line break makes more lines than it has lines of its own.
    if (params.templateText.find('\n') != std::string::npos)
        sink.countBreaksInText();
    if (working.hasTags() && !generateFrom(working, lineCount, control, sink))
        return false;
    sink.flush();
    return true;
}

std::size_t WorkingTemplate::likelyLineLength() const {
    std::size_t length = m_textBefore.size() + 1;
    for (const WorkingTag &tag : m_tags) {
        length += tag.textAfter.size();
        if (const auto *list = std::get_if<TagList>(&tag.state))
            length += list->maxValueLength();
        else
            std::visit(
                [&](const auto &state) {
                    if constexpr (!std::is_same_v<std::decay_t<decltype(state)>, TagList>)
                        length += state.likelyValueLength();
                },
                tag.state);
    }
    return length;
}

std::size_t generationResultBytes(const GenerationParams &params) {
    const auto lineCount = parseSignedNumber(params.lineCount);
    if (!lineCount || *lineCount <= 0)
        return 0;
    try {
        return WorkingTemplate(params).likelyLineLength() * static_cast<std::size_t>(*lineCount);
    } catch (const FieldError &) {
        return 0;
    }
}

std::optional<LineText> runGeneration(const GenerationParams &params, RunControl &control) {
    LineText result(params.resultByteLimit);
    result.reserveFor(generationResultBytes(params));
    LineCollector collector(result);
    if (!generateLines(params, control, collector))
        return std::nullopt;
    return result;
}

} // namespace tally
