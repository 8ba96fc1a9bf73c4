#include "text_pattern.h"

#include "leading_class.h"
#include "pattern_refusal.h"
#include "utf8_text.h"

#include <re2/re2.h>

#include <algorithm>

namespace tally {

struct TextPattern::Engine {
    Engine(std::string_view pattern, const RE2::Options &options)
        : re(re2::StringPiece(pattern.data(), pattern.size()), options) {}

    RE2 re;
    int submatches = 1;
    bool empty = false;
    // Text every match begins with, or else the bytes it may begin with, looked for before
    // the engine is asked.
    std::string prefix;
    std::optional<LeadingBytes> leadingBytes;

    bool narrowsStart() const { return !prefix.empty() || leadingBytes; }
    bool matchIsRun() const { return leadingBytes && leadingBytes->matchIsRun(); }

    // The match of a pattern that is a repeated class, begun at `start`; it has no group.
    Match runFrom(std::string_view line, std::size_t start) const {
        const std::size_t end = leadingBytes->runEnd(line, start);
        return Match{start, end, start, end};
    }

    // The first place at or after `from` where a match may begin, or npos.
    std::size_t candidate(std::string_view line, std::size_t from) const {
        if (!prefix.empty())
            return line.find(prefix, from);
        return leadingBytes->findIn(line, from);
    }
};

namespace {

RE2::Options patternOptions() {
    RE2::Options options;
    options.set_log_errors(false);
    return options;
}

bool isSpecial(char c) {
    return std::string_view("\\.^$|?*+()[]{}").find(c) != std::string_view::npos;
}

// The plain characters a pattern begins with, which every match begins with too: up to the
// first special character, less the last character when a repetition follows it. A pattern
// with an alternative anywhere has none.
std::string literalPrefix(std::string_view pattern) {
    if (pattern.find('|') != std::string_view::npos)
        return {};
    std::size_t end = 0;
    std::size_t lastStart = 0;
    while (end < pattern.size() && !isSpecial(pattern[end])) {
        lastStart = end;
        end += utf8CharLength(pattern, end);
    }
    if (end < pattern.size() &&
        std::string_view("?*+{").find(pattern[end]) != std::string_view::npos)
        end = lastStart;
    return std::string(pattern.substr(0, std::min(end, pattern.size())));
}

re2::StringPiece piece(std::string_view text) {
    return re2::StringPiece(text.data(), text.size());
}

// The engine is given only what it should compile.
std::string_view checkedBeforeCompiling(std::string_view pattern, FieldId field) {
    refuseBeforeCompiling(pattern, field);
    return pattern;
}

} // namespace

TextPattern::TextPattern(std::string_view pattern, FieldId field)
    : m_engine(std::make_unique<Engine>(checkedBeforeCompiling(pattern, field), patternOptions())) {
    const RE2 &re = m_engine->re;
    if (!re.ok())
        throw refusedPattern(pattern, field, re.error_code(), re.error_arg());
    m_engine->submatches = re.NumberOfCapturingGroups() > 0 ? 2 : 1;
    m_engine->empty = pattern.empty();
    m_engine->prefix = literalPrefix(pattern);
    if (m_engine->prefix.empty())
        m_engine->leadingBytes = leadingClassBytes(pattern);
}

TextPattern::~TextPattern() = default;
TextPattern::TextPattern(TextPattern &&) noexcept = default;
TextPattern &TextPattern::operator=(TextPattern &&) noexcept = default;

// A pattern whose matches begin with a known text or one of a few bytes is tried anchored
// where one may first begin: that is the leftmost match when there is one there, and much
// cheaper than a search. Otherwise the search goes on from the next such place, so each call
// stays linear in the line.
std::optional<TextPattern::Match> TextPattern::find(std::string_view line, std::size_t from) const {
    if (m_engine->empty || from > line.size())
        return std::nullopt;
    re2::StringPiece found[2];
    const int count = m_engine->submatches;
    const RE2 &re = m_engine->re;
    std::size_t start = from;
    bool matched = false;
    if (m_engine->narrowsStart()) {
        start = m_engine->candidate(line, from);
        if (start == std::string_view::npos)
            return std::nullopt;
        if (m_engine->matchIsRun())
            return m_engine->runFrom(line, start);
        matched = re.Match(piece(line), start, line.size(), RE2::ANCHOR_START, found, count);
        if (!matched)
            start = m_engine->candidate(line, start + 1);
        if (start == std::string_view::npos)
            return std::nullopt;
    }
    if (!matched && !(start <= line.size() &&
                      re.Match(piece(line), start, line.size(), RE2::UNANCHORED, found, count)))
        return std::nullopt;
    Match match;
    match.begin = static_cast<std::size_t>(found[0].data() - line.data());
    match.end = match.begin + found[0].size();
    const re2::StringPiece &part = count > 1 && found[1].data() ? found[1] : found[0];
    match.partBegin = static_cast<std::size_t>(part.data() - line.data());
    match.partEnd = match.partBegin + part.size();
    return match;
}

std::size_t TextPattern::resumeAfter(std::string_view line, const Match &match) {
    if (match.end > match.begin)
        return match.end;
    if (match.end >= line.size())
        return line.size() + 1;
    return match.end + utf8CharLength(line, match.end);
}

const std::vector<std::string> &TextPattern::reasons() {
    return patternRefusalReasons();
}

void checkPattern(std::string_view pattern, FieldId field) {
    TextPattern(pattern, field);
}

} // namespace tally
