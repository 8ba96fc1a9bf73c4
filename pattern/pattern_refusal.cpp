/*
 * Turns a pattern the RE2 engine refuses, or one refused before it is compiled, into a FieldError
 * holding a plain-words reason and the characters of the pattern it concerns. The engine's error
 * code picks the reason, and its error argument or the parentheses that fail to pair locate the
 * fragment as byte offsets, which refusal converts into character indexes. refuseBeforeCompiling
 * throws for overlong patterns and for "\C"; refusedPattern serves a compiled RE2 whose ok() was
 * false. patternRefusalReasons lists every reason text either path can give.
 */
#include "pattern_refusal.h"

#include "utf8_text.h"

#include <re2/re2.h>

#include <optional>
#include <vector>

namespace tally {

namespace {

// The reason texts shown to the user; each also stands in patternRefusalReasons, so a new one has
// to be added there as well.
constexpr const char *kUnreadable = "the pattern could not be read";
constexpr const char *kBadEscape = "unknown escape sequence";
constexpr const char *kBackreference = "backreferences such as \\1 are not supported";
constexpr const char *kLookAhead = "look-ahead (?= and (?! is not supported";
constexpr const char *kLookBehind = "look-behind (?<= and (?<! is not supported";
constexpr const char *kNamedGroup = "a named group is written (?P<name>...)";
constexpr const char *kBadGroup = "unknown group operator after (?";
constexpr const char *kBadClass = "bad character class";
constexpr const char *kBadRange = "a character range runs backwards";
constexpr const char *kMissingBracket = "missing ]";
constexpr const char *kMissingParen = "missing )";
constexpr const char *kUnexpectedParen = "a ) that closes no (";
constexpr const char *kTrailingBackslash = "ends with a lone \\";
constexpr const char *kNothingToRepeat = "nothing to repeat before the repetition";
constexpr const char *kRepeatSize = "a repetition count above 1000 or out of order";
constexpr const char *kRepeatOp = "two repetitions in a row";
constexpr const char *kBadName = "bad group name";
constexpr const char *kBadUtf8 = "not valid UTF-8";
constexpr const char *kTooLarge = "too large to match";
constexpr const char *kAnyByte = "\\C (any one byte) is not supported: it can split a character";
constexpr const char *kTooLong = "longer than 4096 bytes, the most a pattern may have";

// A half-open byte range [begin, end) of the pattern that the error concerns.
struct Fragment {
    std::size_t begin = 0; // bytes
    std::size_t end = 0;
};

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The parentheses that pair up, with escapes and character classes passed over; `open`
// collects every "(" left unclosed, and the first ")" that closes nothing is returned.
std::optional<std::size_t> unpairedParens(std::string_view pattern,
                                          std::vector<std::size_t> &open) {
    // A backslash skips the byte behind it and inClass passes over everything up to "]", so "\("
    // and "[(]" open nothing. Example: "a(b" leaves open = {1}; "a)b" returns 1.
    bool inClass = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '\\') {
            ++i;
        } else if (inClass) {
            inClass = c != ']';
        } else if (c == '[') {
            inClass = true;
            if (i + 1 < pattern.size() && pattern[i + 1] == ']')
                ++i; // "[]...]" holds a "]"
        } else if (c == '(') {
            open.push_back(i);
        } else if (c == ')') {
            // The first ")" with nothing open ends the scan, so open then holds only what was open
            // before it.
            if (open.empty())
                return i;
            open.pop_back();
        }
    }
    return std::nullopt;
}

// Spans the whole UTF-8 character at `at`, so the marked place never cuts a character.
Fragment oneCharacter(std::string_view pattern, std::size_t at) {
    return {at, at + utf8CharLength(pattern, at)};
}

// Where the engine's fragment stands in the pattern; the whole pattern when it is not there.
Fragment fragmentOf(std::string_view pattern, int errorCode, std::string_view errorArg) {
    std::vector<std::size_t> open;
    const auto unexpected = unpairedParens(pattern, open);
    // For a missing ")" the innermost "(" left unclosed is the one marked.
    if (errorCode == RE2::ErrorMissingParen && !open.empty())
        return oneCharacter(pattern, open.back());
    if (errorCode == RE2::ErrorUnexpectedParen && unexpected)
        return oneCharacter(pattern, *unexpected);
    // A lone trailing backslash is always the pattern's last byte.
    if (errorCode == RE2::ErrorTrailingBackslash && !pattern.empty())
        return {pattern.size() - 1, pattern.size()};
    // Otherwise the first place where the engine's fragment text occurs is taken; an empty
    // fragment, or one not found, marks the whole pattern.
    const std::size_t at = errorArg.empty() ? std::string_view::npos : pattern.find(errorArg);
    if (at == std::string_view::npos)
        return {0, pattern.size()};
    return {at, at + errorArg.size()};
}

const char *groupReason(std::string_view pattern, const Fragment &fragment) {
    // The tests run from the longest prefix down, so "(?<=" and "(?<!" are caught before the
    // broader "(?<" is read as a named group.
    const std::string_view group = pattern.substr(fragment.begin);
    if (startsWith(group, "(?=") || startsWith(group, "(?!"))
        return kLookAhead;
    if (startsWith(group, "(?<=") || startsWith(group, "(?<!"))
        return kLookBehind;
    if (startsWith(group, "(?<"))
        return kNamedGroup;
    return kBadGroup;
}

const char *reasonFor(std::string_view pattern, int errorCode, std::string_view errorArg,
                      const Fragment &fragment) {
    switch (errorCode) {
    case RE2::ErrorBadEscape:
        // A fragment whose second byte is a digit from 1 to 9, such as "\1", is named a
        // backreference; "\0" and other letters stay a bad escape.
        return errorArg.size() > 1 && errorArg[1] >= '1' && errorArg[1] <= '9' ? kBackreference
                                                                               : kBadEscape;
    case RE2::ErrorBadPerlOp:
        return groupReason(pattern, fragment);
    case RE2::ErrorBadCharClass:
        return kBadClass;
    case RE2::ErrorBadCharRange:
        return kBadRange;
    case RE2::ErrorMissingBracket:
        return kMissingBracket;
    case RE2::ErrorMissingParen:
        return kMissingParen;
    case RE2::ErrorUnexpectedParen:
        return kUnexpectedParen;
    case RE2::ErrorTrailingBackslash:
        return kTrailingBackslash;
    case RE2::ErrorRepeatArgument:
        return kNothingToRepeat;
    case RE2::ErrorRepeatSize:
        return kRepeatSize;
    case RE2::ErrorRepeatOp:
        return kRepeatOp;
    case RE2::ErrorBadNamedCapture:
        return kBadName;
    case RE2::ErrorBadUTF8:
        return kBadUtf8;
    case RE2::ErrorPatternTooLarge:
        return kTooLarge;
    // Every code not listed above gets the general reason.
    default:
        return kUnreadable;
    }
}

// Where "\C" stands outside an escape of its own ("\\C" is a backslash and a C).
std::optional<std::size_t> anyByteEscape(std::string_view pattern) {
    // Escapes are walked in pairs: the byte behind a backslash is skipped. In "a\\C", i stops at
    // 1, its partner at 2 is passed over, and the C at 3 is not taken as escaped.
    for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
        if (pattern[i] != '\\')
            continue;
        if (pattern[i + 1] == 'C')
            return i;
        ++i;
    }
    return std::nullopt;
}

FieldError refusal(std::string_view pattern, FieldId field, const char *reason, Fragment fragment) {
    // The fragment's byte offsets become character indexes, the unit a FieldPlace is given in.
    const FieldPlace place{utf8CharIndex(pattern, fragment.begin),
                           utf8CharIndex(pattern, fragment.end)};
    return FieldError::badPattern(field, std::string(pattern), reason, place);
}

} // namespace

void refuseBeforeCompiling(std::string_view pattern, FieldId field) {
    // The time to compile grows faster than the pattern: a long one could hold a run for
    // seconds before its first line.
    if (pattern.size() > kMostPatternBytes) {
        // The marked fragment starts at the byte limit, moved back over continuation bytes
        // (10xxxxxx) so it begins on a character's first byte. Example: if byte 4096 continues a
        // character begun at 4095, the fragment runs from 4095 to the end. Since the pattern is
        // longer than the limit, pattern[cut] is always in range.
        std::size_t cut = kMostPatternBytes;
        while (cut > 0 && (static_cast<unsigned char>(pattern[cut]) & 0xC0) == 0x80)
            --cut;
        throw refusal(pattern, field, kTooLong, {cut, pattern.size()});
    }
    // A match that ends inside a character would put the counter between its bytes.
    if (const auto at = anyByteEscape(pattern))
        throw refusal(pattern, field, kAnyByte, {*at, *at + 2});
}

FieldError refusedPattern(std::string_view pattern, FieldId field, int errorCode,
                          const std::string &errorArg) {
    // The fragment is found first because the reason for a bad group is read from the text at the
    // fragment's start.
    const Fragment fragment = fragmentOf(pattern, errorCode, errorArg);
    return refusal(pattern, field, reasonFor(pattern, errorCode, errorArg, fragment), fragment);
}

const std::vector<std::string> &patternRefusalReasons() {
    // Built once, on the first call; it holds each reason constant above exactly once.
    static const std::vector<std::string> reasons = {
        kUnreadable,   kBadEscape,       kBackreference,     kLookAhead,       kLookBehind,
        kNamedGroup,   kBadGroup,        kBadClass,          kBadRange,        kMissingBracket,
        kMissingParen, kUnexpectedParen, kTrailingBackslash, kNothingToRepeat, kRepeatSize,
        kRepeatOp,     kBadName,         kBadUtf8,           kTooLarge,        kAnyByte,
        kTooLong};
    return reasons;
}

} // namespace tally
