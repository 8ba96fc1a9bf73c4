// Fields: search pattern, after pattern, skip, position, flags ("c" in column, "w" in row, "i"
// insert behind the after pattern instead), then the input lines. Random patterns, refused or
// not, never crash or hang a run; every match lies inside its line, its part inside the match,
// a walk over the matches always moves on, and it finds what the engine's own search finds.
#include "field_groups.h"
#include "insert_operation.h"
#include "replace_operation.h"
#include "run_error.h"
#include "text_pattern.h"

#include <optional>

namespace {

bool sameMatch(const std::optional<tally::TextPattern::Match> &a,
               const std::optional<tally::TextPattern::Match> &b) {
    if (!a || !b)
        return !a && !b;
    return a->begin == b->begin && a->end == b->end && a->partBegin == b->partBegin &&
           a->partEnd == b->partEnd;
}

// The same pattern in a group, which no shortcut before the engine's search reads. An empty
// pattern finds nothing, while its group matches everywhere.
std::optional<tally::TextPattern> searchedWhole(const std::string &pattern) {
    if (pattern.empty())
        return std::nullopt;
    try {
        return tally::TextPattern("(?:" + pattern + ")", tally::FieldId::SearchText);
    } catch (const tally::FieldError &) {
        return std::nullopt;
    }
}

void checkMatchWalk(const std::string &pattern, std::string_view input) {
    std::optional<tally::TextPattern> compiled;
    try {
        compiled.emplace(pattern, tally::FieldId::SearchText);
    } catch (const tally::FieldError &error) {
        fuzz::require(error.problemKind() == tally::FieldProblem::BadPattern, "refusal kind");
        fuzz::require(error.place() && error.place()->begin <= error.place()->end, "refusal place");
        return;
    }
    const std::string_view line = input.substr(0, input.find('\n'));
    const std::optional<tally::TextPattern> whole = searchedWhole(pattern);
    std::size_t from = 0;
    for (;;) {
        const auto match = compiled->find(line, from);
        fuzz::require(!whole || sameMatch(match, whole->find(line, from)), "the engine's match");
        if (!match)
            break;
        fuzz::require(match->begin >= from && match->end <= line.size(), "match inside line");
        fuzz::require(match->begin <= match->partBegin && match->partEnd <= match->end &&
                          match->partBegin <= match->partEnd,
                      "part inside match");
        const std::size_t next = tally::TextPattern::resumeAfter(line, *match);
        fuzz::require(next > from, "the walk moves on");
        from = next;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const std::string search = fields.next("\\d+");
    const std::string after = fields.next("");
    const std::string skip = fields.next("0");
    const std::string position = fields.next("1");
    const std::string flags = fields.next("");
    const std::string input = fields.rest();
    checkMatchWalk(search, input);
    if (fields.has(flags, 'i')) {
        tally::InsertParams params;
        params.afterText = after.empty() ? search : after;
        params.skip = skip;
        params.position = position;
        params.regex = true;
        fuzz::checkStreamedEqualsCollected(
            fields, input, tally::insertFieldsValid(params),
            [&](const tally::LineText &lines, tally::RunControl &control) {
                return tally::runInsert(params, lines, control);
            },
            [&](tally::LineSource &in, tally::LineSink &out, tally::RunControl &control) {
                return tally::insertLines(params, in, out, control);
            });
        return 0;
    }
    tally::ReplaceParams params;
    params.searchText = search;
    params.afterText = after;
    params.skip = skip;
    params.position = position;
    params.regex = true;
    params.counter.mode = tally::CounterEndMode::Repeat;
    params.numbering = fuzz::numbering(fields, flags);
    fuzz::checkStreamedEqualsCollected(
        fields, input, tally::replaceFieldsValid(params),
        [&](const tally::LineText &lines, tally::RunControl &control) {
            return tally::runReplace(params, lines, control);
        },
        [&](tally::LineSource &in, tally::LineSink &out, tally::RunControl &control) {
            return tally::replaceLines(params, in, out, control);
        });
    return 0;
}
