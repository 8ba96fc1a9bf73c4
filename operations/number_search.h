#pragma once

#include "line_search.h"
#include "text_pattern.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tally {

// A number written in a line, whatever its value: a run of decimal digits, with a "-" in
// front when that "-" stands apart from a word. So "x = -3" and "(-3)" hold -3, while in
// "item-3", "1-2-3" and "2024-05-01" the "-" joins two parts and the numbers are 3, 1, 2, 3...
// A letter (any character outside ASCII counts as one), a digit or "_" before the "-" joins it.
struct FoundNumber {
    std::size_t at = 0;     // byte offset of the first character, the "-" if it has one
    std::size_t length = 0; // in bytes
    std::size_t end() const { return at + length; }
};

// The first number beginning at or after `from`; a "-" before `from` is never part of it,
// and a `from` inside a run of digits starts the number there. When `line` is a piece of a
// longer line (a block, a selection), `before` is what stands in front of it there, so a "-"
// at the piece's start is judged as it would be in the whole line.
std::optional<FoundNumber> findNumber(std::string_view line, std::size_t from,
                                      std::string_view before = {});

// The (skip + 1)-th number at or after `from`, each search starting behind the previous number.
std::optional<FoundNumber> findNumberSkipping(std::string_view line, std::size_t from,
                                              std::int64_t skip, std::string_view before = {});

// Where the search for any number begins when an after text is given: right behind the after
// text; or, when the after text holds the marker "<c!>", at the number that stands in the
// marker's place, the text before and after the marker around it. An after text that is a
// pattern places the search right behind its match.
class AnyNumberAnchor {
public:
    explicit AnyNumberAnchor(std::string_view afterText, bool isPattern = false);

    std::optional<std::size_t> find(std::string_view line, std::string_view before = {}) const;

private:
    static std::optional<std::size_t> findBetween(std::string_view line, std::string_view before,
                                                  const MarkedText &pattern);

    std::string m_afterText;
    std::optional<MarkedText> m_pattern;
    std::optional<TextPattern> m_afterPattern;
};

} // namespace tally
