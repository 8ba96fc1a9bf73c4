#pragma once

#include "field_id.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

// A user's regular expression, matched on the UTF-8 text of one line in time linear in the
// line whatever the pattern; offsets are bytes. The engine behind it is known here only.
class TextPattern {
public:
    struct Match {
        std::size_t begin = 0; // the whole match
        std::size_t end = 0;
        std::size_t partBegin = 0; // what a counter replaces: the first capture group when
        std::size_t partEnd = 0;   // the pattern has one and it took part, else the whole match
    };

    // Throws FieldError (BadPattern) naming `field` when the pattern does not compile or uses
    // what the engine does not support: the reason in plain words and the place in the field.
    TextPattern(std::string_view pattern, FieldId field);
    ~TextPattern();
    TextPattern(TextPattern &&) noexcept;
    TextPattern &operator=(TextPattern &&) noexcept;

    // The first match that begins at or after `from`, the line around it taken as context, so
    // "^" and "\b" see the whole line. An empty pattern matches nothing, as an empty search
    // text finds nothing.
    std::optional<Match> find(std::string_view line, std::size_t from) const;

    // Where the search goes on after `match`: behind it, or one character on for an empty
    // match, so a search never stands still.
    static std::size_t resumeAfter(std::string_view line, const Match &match);

    // Every reason a refused pattern can be given, for the translations of the window.
    static const std::vector<std::string> &reasons();

private:
    struct Engine;
    std::unique_ptr<Engine> m_engine;
};

// Throws the FieldError of TextPattern when `pattern` would be refused.
void checkPattern(std::string_view pattern, FieldId field);

} // namespace tally
