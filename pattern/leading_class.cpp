#include "leading_class.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace tally {

namespace {

// The classes of "\d", "\s" and "\w", exact within ASCII as the engine has them.
enum class PerlClass { Digit, Space, Word };

void addRange(ByteTable &bytes, unsigned from, unsigned to) {
    for (unsigned byte = from; byte <= to && byte < bytes.size(); ++byte)
        bytes[byte] = true;
}

void addPerlClass(ByteTable &bytes, PerlClass kind) {
    switch (kind) {
    case PerlClass::Digit:
        addRange(bytes, '0', '9');
        break;
    case PerlClass::Space:
        for (const char c : std::string_view("\t\n\f\r "))
            bytes[static_cast<unsigned char>(c)] = true;
        break;
    case PerlClass::Word:
        addPerlClass(bytes, PerlClass::Digit);
        addRange(bytes, 'A', 'Z');
        addRange(bytes, 'a', 'z');
        bytes['_'] = true;
        break;
    }
}

std::optional<PerlClass> perlClassOf(char letter) {
    switch (letter) {
    case 'd':
        return PerlClass::Digit;
    case 's':
        return PerlClass::Space;
    case 'w':
        return PerlClass::Word;
    default:
        return std::nullopt;
    }
}

// Every ASCII byte not in `bytes`, and every byte of a character beyond ASCII: what a negated
// class may begin with. Exact on ASCII, which the class's items are read exactly for.
ByteTable negated(const ByteTable &bytes) {
    ByteTable result{};
    for (unsigned byte = 0; byte < result.size(); ++byte)
        result[byte] = byte >= 0x80 || !bytes[byte];
    return result;
}

// Reads a pattern from its start; every step that meets a form it does not know gives up.
class ClassReader {
public:
    explicit ClassReader(std::string_view pattern) : m_text(pattern) {}

    // The class's bytes, and whether the pattern is that class repeated and nothing else.
    std::optional<std::pair<ByteTable, bool>> read() {
        skipLeadingAssertions();
        const bool first = m_at == 0;
        std::optional<ByteTable> bytes = leadingClass();
        if (!bytes || !requiredOnce())
            return std::nullopt;
        return std::pair(*bytes, first && m_text.substr(m_at) == "+");
    }

private:
    bool at(std::string_view piece) const { return m_text.substr(m_at, piece.size()) == piece; }
    bool atEnd() const { return m_at >= m_text.size(); }
    char current() const { return m_text[m_at]; }

    // "^" and "\b" take no byte, so the class behind them begins the match.
    void skipLeadingAssertions() {
        while (!atEnd()) {
            if (at("^"))
                m_at += 1;
            else if (at("\\b"))
                m_at += 2;
            else
                return;
        }
    }

    std::optional<ByteTable> leadingClass() {
        if (atEnd())
            return std::nullopt;
        if (current() == '[')
            return bracketClass();
        if (current() != '\\' || m_at + 1 >= m_text.size())
            return std::nullopt;
        const char letter = m_text[m_at + 1];
        const bool negative = letter >= 'A' && letter <= 'Z';
        const auto kind = perlClassOf(negative ? static_cast<char>(letter - 'A' + 'a') : letter);
        if (!kind)
            return std::nullopt;
        m_at += 2;
        ByteTable bytes{};
        addPerlClass(bytes, *kind);
        return negative ? negated(bytes) : bytes;
    }

    std::optional<ByteTable> bracketClass() {
        ++m_at;
        const bool negative = !atEnd() && current() == '^';
        if (negative)
            ++m_at;
        // A "]" first is a character of the class; rare enough to leave to the engine.
        if (atEnd() || current() == ']')
            return std::nullopt;
        ByteTable bytes{};
        while (!atEnd() && current() != ']') {
            if (!classItem(bytes))
                return std::nullopt;
        }
        if (atEnd())
            return std::nullopt;
        ++m_at;
        return negative ? negated(bytes) : bytes;
    }

    // One character, range or "\d"-like class inside brackets.
    bool classItem(ByteTable &bytes) {
        if (at("\\") && m_at + 1 < m_text.size()) {
            if (const auto kind = perlClassOf(m_text[m_at + 1])) {
                addPerlClass(bytes, *kind);
                m_at += 2;
                return true;
            }
        }
        const std::optional<std::uint32_t> low = classCharacter();
        if (!low)
            return false;
        std::uint32_t high = *low;
        if (at("-") && m_at + 1 < m_text.size() && m_text[m_at + 1] != ']') {
            ++m_at;
            const std::optional<std::uint32_t> end = classCharacter();
            if (!end || *end < *low)
                return false;
            high = *end;
        }
        addRange(bytes, *low, high < 0x80 ? high : 0x7F);
        if (high >= 0x80)
            addRange(bytes, 0x80, 0xFF);
        return true;
    }

    // A character inside brackets: plain, an escaped punctuation mark or a control escape.
    // Beyond ASCII only "at least 0x80" counts, which is all the set records of it.
    std::optional<std::uint32_t> classCharacter() {
        if (atEnd())
            return std::nullopt;
        const auto c = static_cast<unsigned char>(current());
        if (c >= 0x80) {
            ++m_at;
            while (!atEnd() && (static_cast<unsigned char>(current()) & 0xC0) == 0x80)
                ++m_at;
            return 0x80;
        }
        if (c == '[')
            return std::nullopt; // "[:alpha:]" and the like
        if (c != '\\') {
            ++m_at;
            return c;
        }
        if (m_at + 1 >= m_text.size())
            return std::nullopt;
        const auto escaped = static_cast<unsigned char>(m_text[m_at + 1]);
        m_at += 2;
        if (const auto control = controlEscape(escaped))
            return control;
        if (escaped < 0x80 &&
            std::string_view("\\]-^[.$|?*+(){}/").find(static_cast<char>(escaped)) !=
                std::string_view::npos)
            return escaped;
        return std::nullopt;
    }

    static std::optional<std::uint32_t> controlEscape(unsigned char letter) {
        switch (letter) {
        case 'n':
            return '\n';
        case 't':
            return '\t';
        case 'r':
            return '\r';
        case 'f':
            return '\f';
        case 'v':
            return '\v';
        case 'a':
            return '\a';
        default:
            return std::nullopt;
        }
    }

    // The class is matched once at least: no "?", "*" or a count that may be 0 behind it, no
    // second repetition that would make it optional again, and no alternative anywhere.
    bool requiredOnce() const {
        if (m_text.find('|') != std::string_view::npos)
            return false;
        std::size_t at = m_at;
        if (at < m_text.size() && m_text[at] == '+')
            ++at;
        else if (at < m_text.size() && m_text[at] == '{' && !(at = afterCount(at + 1)))
            return false;
        if (at > m_at && at < m_text.size() && m_text[at] == '?')
            ++at; // lazy
        return at >= m_text.size() || std::string_view("?*+{").find(m_text[at]) == npos;
    }

    // Behind "{n", "{n,", "{n,m}" with n above 0, from its first digit on; 0 when it is none.
    std::size_t afterCount(std::size_t at) const {
        bool zero = true;
        const std::size_t first = at;
        for (; at < m_text.size() && isDigit(m_text[at]); ++at)
            zero = zero && m_text[at] == '0';
        if (at == first || zero)
            return 0;
        if (at < m_text.size() && m_text[at] == ',')
            ++at;
        while (at < m_text.size() && isDigit(m_text[at]))
            ++at;
        return at < m_text.size() && m_text[at] == '}' ? at + 1 : 0;
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static constexpr std::size_t npos = std::string_view::npos;

    std::string_view m_text;
    std::size_t m_at = 0;
};

constexpr std::uint64_t kEachByte = 0x0101010101010101;
constexpr std::uint64_t kHighBits = 0x8080808080808080;

} // namespace

LeadingBytes::LeadingBytes(const ByteTable &bytes, bool wholeRun) : m_bytes(bytes) {
    unsigned low = 0;
    while (low < 0x80 && !bytes[low])
        ++low;
    unsigned pastHigh = low;
    while (pastHigh < 0x80 && bytes[pastHigh])
        ++pastHigh;
    unsigned rest = pastHigh;
    while (rest < bytes.size() && !bytes[rest])
        ++rest;
    m_oneRange =
        std::endian::native == std::endian::little && low < pastHigh && rest == bytes.size();
    m_lowEach = kEachByte * low;
    m_pastHighEach = kEachByte * pastHigh;
    // Beyond ASCII a byte is a piece of a character, which a run cannot be cut by.
    m_wholeRun =
        wholeRun && std::none_of(bytes.begin() + 0x80, bytes.end(), [](bool b) { return b; });
}

std::size_t LeadingBytes::runEnd(std::string_view text, std::size_t from) const {
    while (from < text.size() && m_bytes[static_cast<unsigned char>(text[from])])
        ++from;
    return from;
}

std::size_t LeadingBytes::findIn(std::string_view text, std::size_t from) const {
    if (m_oneRange)
        from = findInRange(text, from);
    for (; from < text.size(); ++from) {
        if (m_bytes[static_cast<unsigned char>(text[from])])
            return from;
    }
    return std::string_view::npos;
}

// Eight bytes at a time while eight are left; the place of the first in range, or where the
// bytes left begin. With its high bit set, a byte less `low` keeps that bit exactly when its
// low seven bits are at least `low`, and no subtraction borrows from the next byte.
std::size_t LeadingBytes::findInRange(std::string_view text, std::size_t from) const {
    for (; from + 8 <= text.size(); from += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + from, sizeof word);
        const std::uint64_t atLeastLow = (word | kHighBits) - m_lowEach;
        const std::uint64_t pastHigh = (word | kHighBits) - m_pastHighEach;
        const std::uint64_t inRange = atLeastLow & ~pastHigh & ~word & kHighBits;
        if (inRange != 0)
            return from + static_cast<std::size_t>(std::countr_zero(inRange) / 8);
    }
    return from;
}

std::optional<LeadingBytes> leadingClassBytes(std::string_view pattern) {
    const auto read = ClassReader(pattern).read();
    if (!read)
        return std::nullopt;
    return LeadingBytes(read->first, read->second);
}

} // namespace tally
