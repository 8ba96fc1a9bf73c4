#include "generated_line_count.h"

#include "counter_tag.h"
#include "kind_counter.h"
#include "number_text.h"
#include "tag_counter.h"
#include "tag_fields.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace tally {

namespace {

constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax32 = std::numeric_limits<std::int32_t>::max();

// The lines a tag shows a value on: from its start line until the line it is gone on, where
// it no longer keeps the run going.
struct TagLife {
    std::int64_t start = 1;
    std::int64_t gone = kNever;
    bool mayShowEmpty = false;
};

std::int64_t lineAfterValues(std::int64_t start, std::int64_t values, std::int64_t repeatEach) {
    if (values > (kNever - start) / repeatEach)
        return kNever;
    return start + values * repeatEach;
}

// How many values a counter that does not repeat shows: up to its end, or, when its step leads
// away from the end, up to the 32-bit limit it walks to.
std::int64_t valuesUntilEnd(std::int64_t from, std::int64_t to, std::int64_t step) {
    if (step > 0)
        return (from > to ? from - to : to - from) / step + 1;
    if (from <= to)
        return (from - kMin32) / -step + 1;
    return (kMax32 - from) / -step + 1;
}

std::optional<TagLife> counterLife(const CounterTagText &fields) {
    TagLife life;
    life.start = std::max(1, tagPlainNumber(fields, CounterField::StartLine));
    const std::int64_t from = tagNumber(fields, CounterField::From);
    const std::int64_t to = tagNumber(fields, CounterField::To);
    const std::optional<std::int32_t> factor = tagGrowthFactor(fields);
    const std::int64_t step = factor ? 1 : tagNumber(fields, CounterField::Step);
    const std::int64_t repeatEach = std::max(1, tagNumber(fields, CounterField::Repeat));
    const CounterEndMode mode = endModeOfMark(fields.mark);
    if (mode == CounterEndMode::Repeat || step == 0)
        return life;
    if (factor) {
        if (mode == CounterEndMode::Inversion)
            return std::nullopt;
        const std::optional<std::int64_t> values = growingValueCount(
            static_cast<std::int32_t>(from), static_cast<std::int32_t>(to), *factor);
        if (values)
            life.gone = lineAfterValues(life.start, *values, repeatEach);
        return life;
    }
    if (mode == CounterEndMode::Inversion) {
        // It turns back for ever, unless a turn would leave the 32-bit range.
        if (step > 0 && std::min(from, to) - step >= kMin32 && std::max(from, to) + step <= kMax32)
            return life;
        return std::nullopt;
    }
    life.gone = lineAfterValues(life.start, valuesUntilEnd(from, to, step), repeatEach);
    return life;
}

TagLife calendarLife(const CalendarCounter &counter) {
    const CalendarCounter::Life pass = counter.life();
    TagLife life;
    life.start = pass.start;
    if (pass.mode == CounterEndMode::NoRepeat)
        life.gone = lineAfterValues(pass.start, pass.values, pass.repeatEach);
    return life;
}

// The life of any kind of tag; nothing where only a run can tell.
std::optional<TagLife> tagLife(const FoundTag &tag, std::string_view tagText,
                               std::size_t openingLength);

TagLife listLife(const ListTagText &fields) {
    TagLife life;
    life.start = std::max(1, listStartLine(fields));
    const std::vector<std::string_view> items = listItems(fields);
    life.mayShowEmpty =
        std::any_of(items.begin(), items.end(), [](std::string_view item) { return item.empty(); });
    if (endModeOfMark(fields.mark) == CounterEndMode::NoRepeat)
        life.gone = life.start + static_cast<std::int64_t>(items.size());
    return life;
}

std::optional<TagLife> tagLife(const FoundTag &tag, std::string_view tagText,
                               std::size_t openingLength) {
    switch (tag.kind) {
    case TagKind::Counter:
        break;
    case TagKind::List:
    case TagKind::NamedList: {
        ListTagText fields = splitListTag(tagText, openingLength, tag.place);
        fields.named = tag.kind == TagKind::NamedList;
        return listLife(fields);
    }
    case TagKind::Date:
    case TagKind::Time:
        return calendarLife(
            CalendarCounter(splitKindTag(tagText, openingLength, tag.kind, tag.place)));
    case TagKind::Expression:
        return std::nullopt; // a formula may end the run on any line
    }
    return counterLife(splitCounterTag(tagText, openingLength, tag.place));
}

// The template split as a run splits it: the lives of its tags, those of the tags with a place
// of their own (not inside an earlier tag's text), and the text around them.
struct TemplateLives {
    std::vector<TagLife> all;
    std::vector<TagLife> placed;
    std::string literal;
};

std::optional<TemplateLives> templateLives(const GenerationParams &params) {
    const std::string_view text = params.templateText;
    const std::size_t openingLength = openingSequence(params.startTag).size();
    TemplateLives lives;
    std::size_t coveredUntil = 0;
    for (const FoundTag &tag : findTags(text, params.startTag, params.endTag)) {
        const std::size_t end = std::min(tag.end, text.size());
        const std::string_view tagText = text.substr(tag.begin, end - tag.begin);
        if (tagText.find('\n') != std::string_view::npos)
            return std::nullopt; // a break inside an item or a field: only a run can count it
        const std::optional<TagLife> life = tagLife(tag, tagText, openingLength);
        if (!life)
            return std::nullopt;
        lives.all.push_back(*life);
        if (tag.begin >= coveredUntil) {
            lives.placed.push_back(*life);
            lives.literal += text.substr(coveredUntil, tag.begin - coveredUntil);
        }
        coveredUntil = std::max(coveredUntil, end);
    }
    lives.literal += text.substr(std::min(coveredUntil, text.size()));
    return lives;
}

// Of lines 1 to `lastLine`, those on which some tag shows a value; the others come out empty
// and are dropped.
std::optional<std::int64_t> linesWithAValue(std::vector<TagLife> lives, std::int64_t lastLine) {
    if (std::any_of(lives.begin(), lives.end(),
                    [](const TagLife &life) { return life.mayShowEmpty; }))
        return std::nullopt;
    std::sort(lives.begin(), lives.end(),
              [](const TagLife &a, const TagLife &b) { return a.start < b.start; });
    std::int64_t counted = 0;
    std::int64_t countedUntil = 0; // the last line counted
    for (const TagLife &life : lives) {
        const std::int64_t first = std::max(life.start, countedUntil + 1);
        const std::int64_t last = std::min(life.gone - 1, lastLine);
        if (first <= last) {
            counted += last - first + 1;
            countedUntil = last;
        }
    }
    return counted;
}

} // namespace

std::optional<std::int64_t> certainLineCount(const GenerationParams &params) {
    const std::optional<std::int32_t> lineCount = parseSignedNumber(params.lineCount);
    if (!lineCount || !generationFieldsValid(params))
        return std::nullopt;
    const std::optional<TemplateLives> lives = templateLives(params);
    if (!lives)
        return std::nullopt;
    if (lives->all.empty() || *lineCount <= 0)
        return 0;
    // The run ends on the line where its last tag is gone, and drops that line.
    std::int64_t lastGone = 0;
    for (const TagLife &life : lives->all)
        lastGone = std::max(lastGone, life.gone);
    const std::int64_t lastLine = std::min<std::int64_t>(*lineCount, lastGone - 1);
    const std::optional<std::int64_t> kept =
        lives->literal.empty() ? linesWithAValue(lives->placed, lastLine) : lastLine;
    if (!kept)
        return std::nullopt;
    // A break in the text between the tags makes one more line of every kept one.
    const auto breaks = std::count(lives->literal.begin(), lives->literal.end(), '\n');
    return *kept * (1 + breaks);
}

} // namespace tally
