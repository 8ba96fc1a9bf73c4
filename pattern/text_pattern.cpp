#include "text_pattern.h"

#include "pattern_refusal.h"
#include "utf8_text.h"

#include <re2/re2.h>

namespace tally {

struct TextPattern::Engine {
    Engine(std::string_view pattern, const RE2::Options &options)
        : re(re2::StringPiece(pattern.data(), pattern.size()), options) {}

    RE2 re;
    int submatches = 1;
    bool empty = false;
};

namespace {

RE2::Options patternOptions() {
    RE2::Options options;
    options.set_log_errors(false);
    return options;
}

} // namespace

TextPattern::TextPattern(std::string_view pattern, const char *field)
    : m_engine(std::make_unique<Engine>(pattern, patternOptions())) {
    const RE2 &re = m_engine->re;
    if (!re.ok())
        throw refusedPattern(pattern, field, re.error_code(), re.error_arg());
    m_engine->submatches = re.NumberOfCapturingGroups() > 0 ? 2 : 1;
    m_engine->empty = pattern.empty();
}

TextPattern::~TextPattern() = default;
TextPattern::TextPattern(TextPattern &&) noexcept = default;
TextPattern &TextPattern::operator=(TextPattern &&) noexcept = default;

std::optional<TextPattern::Match> TextPattern::find(std::string_view line, std::size_t from) const {
    if (m_engine->empty || from > line.size())
        return std::nullopt;
    re2::StringPiece found[2];
    const int count = m_engine->submatches;
    if (!m_engine->re.Match(re2::StringPiece(line.data(), line.size()), from, line.size(),
                            RE2::UNANCHORED, found, count))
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

void checkPattern(std::string_view pattern, const char *field) {
    TextPattern(pattern, field);
}

} // namespace tally
