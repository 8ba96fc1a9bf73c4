#include "line_count_estimate.h"

#include "counter_tag.h"
#include "run_error.h"
#include "tag_fields.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace tally {

namespace {

// One pass from from to to, each value on repeat each lines, after the lines before the start.
std::int64_t counterNeed(std::string_view tagText, std::size_t openingLength,
                         const TagPlace &place) {
    const CounterTagText fields = splitCounterTag(tagText, openingLength, place);
    const std::int64_t from = tagNumber(fields, CounterField::From);
    const std::int64_t to = tagNumber(fields, CounterField::To);
    const std::int64_t step = tagNumber(fields, CounterField::Step);
    const std::int64_t startLine = std::max(1, tagPlainNumber(fields, CounterField::StartLine));
    const std::int64_t repeatEach = std::max(1, tagNumber(fields, CounterField::Repeat));
    if (step == 0)
        throw tagFieldError(fields, CounterField::Step, FieldProblem::MustNotBeZero);
    const std::int64_t values = std::llabs(from - to) / std::llabs(step) + 1;
    return values * repeatEach + (startLine - 1);
}

std::int64_t listNeed(std::string_view tagText, std::size_t openingLength) {
    const std::string_view body = tagText.substr(openingLength);
    const std::string_view items = body.substr(0, body.find(')'));
    return std::count(items.begin(), items.end(), ',') + 1;
}

} // namespace

std::int32_t estimateLineCount(std::string_view templateText, std::string_view startTag,
                               std::string_view endTag) {
    const std::size_t openingLength = openingSequence(startTag).size();
    std::int64_t estimate = 0;
    // Each tag's fields are looked for up to the template's end, whether an end tag follows or not.
    for (const FoundTag &tag : findTags(templateText, startTag, endTag)) {
        const std::string_view tagText = templateText.substr(tag.begin);
        estimate = std::max(estimate, tag.isList ? listNeed(tagText, openingLength)
                                                 : counterNeed(tagText, openingLength, tag.place));
    }
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(estimate, std::numeric_limits<std::int32_t>::max()));
}

} // namespace tally
