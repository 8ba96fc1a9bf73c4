/*
 * Estimates how many lines a template needs by finding its tags, working out for each the lines it
 * takes to run through its values once, and keeping the largest. Each kind of tag has its own
 * need: a list counts its items, a named list splits its tag and counts the items, a date or time
 * counter asks its own one-pass count, and counter and expression tags share one formula over
 * from, to, step, start line and repeat each. A FieldError from splitting or reading a tag reaches
 * the caller unchanged.
 */
#include "line_count_estimate.h"

#include "counter_tag.h"
#include "kind_counter.h"
#include "run_error.h"
#include "tag_counter.h"
#include "tag_fields.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace tally {

namespace {

// One pass from from to to, each value on repeat each lines, after the lines before the start.
std::int64_t counterNeed(const CounterTagText &fields) {
    const std::int64_t from = tagNumber(fields, CounterField::From);
    const std::int64_t to = tagNumber(fields, CounterField::To);
    // With a growth factor the step field is not read here, so a step text that is not a number
    // raises no error for such a counter.
    const std::int64_t step = tagGrowthFactor(fields) ? 1 : tagNumber(fields, CounterField::Step);
    // A start line below 1 counts as 1, so the lines before the start never come out negative.
    const std::int64_t startLine = std::max(1, tagPlainNumber(fields, CounterField::StartLine));
    const std::int64_t repeatEach = std::max(1, tagNumber(fields, CounterField::Repeat));
    if (const std::optional<std::int32_t> factor = tagGrowthFactor(fields)) {
        const std::optional<std::int64_t> values = growingValueCount(
            static_cast<std::int32_t>(from), static_cast<std::int32_t>(to), *factor);
        if (!values)
            throw FieldError::badValue(FieldId::Step, std::string(fields.step.text),
                                       "this growing counter never reaches its end", fields.place);
        return *values * repeatEach + (startLine - 1);
    }
    if (step == 0)
        throw tagFieldError(fields, CounterField::Step, FieldProblem::MustNotBeZero);
    // The direction of the step plays no part: from 1 to 10 with step 3 or -3 gives 9 / 3 + 1 = 4
    // values (1, 4, 7, 10).
    const std::int64_t values = std::llabs(from - to) / std::llabs(step) + 1;
    return values * repeatEach + (startLine - 1);
}

std::int64_t namedListNeed(std::string_view tagText, std::size_t openingLength,
                           const TagPlace &place) {
    ListTagText fields = splitListTag(tagText, openingLength, place);
    fields.named = true;
    return static_cast<std::int64_t>(listItems(fields).size());
}

std::int64_t listNeed(std::string_view tagText, std::size_t openingLength) {
    const std::string_view body = tagText.substr(openingLength);
    const std::string_view items = body.substr(0, body.find(')'));
    // Commas up to the first ")" plus one: "a,b,c)" needs 3 lines; without a ")" the whole rest of
    // the template is searched.
    return std::count(items.begin(), items.end(), ',') + 1;
}

std::int64_t tagNeed(std::string_view tagText, std::size_t openingLength, const FoundTag &tag) {
    switch (tag.kind) {
    case TagKind::Counter:
        break;
    case TagKind::List:
        return listNeed(tagText, openingLength);
    case TagKind::NamedList:
        return namedListNeed(tagText, openingLength, tag.place);
    case TagKind::Date:
    case TagKind::Time:
        return CalendarCounter(splitKindTag(tagText, openingLength, tag.kind, tag.place)).onePass();
    case TagKind::Expression:
        return counterNeed(splitKindTag(tagText, openingLength, tag.kind, tag.place).counter);
    }
    // Counter tags break out of the switch to reach this line.
    return counterNeed(splitCounterTag(tagText, openingLength, tag.place));
}

} // namespace

std::int32_t estimateLineCount(std::string_view templateText, std::string_view startTag,
                               std::string_view endTag) {
    const std::size_t openingLength = openingSequence(startTag).size();
    std::int64_t estimate = 0;
    // Each tag's fields are looked for up to the template's end, whether an end tag follows or not.
    for (const FoundTag &tag : findTags(templateText, startTag, endTag)) {
        const std::string_view tagText = templateText.substr(tag.begin);
        // The longest single tag sets the need, not the sum of the tags; a template without tags
        // needs 0 lines.
        estimate = std::max(estimate, tagNeed(tagText, openingLength, tag));
    }
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(estimate, std::numeric_limits<std::int32_t>::max()));
}

} // namespace tally
