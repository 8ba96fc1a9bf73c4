#pragma once

#include "encodings.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tally::encoding {

// Converts between an encoding and UTF-8 block by block, so that a large text never needs a
// second full copy: a character may be split between blocks. A mark is neither read nor
// written here; the caller strips or adds it.
class Converter {
public:
    enum class Direction { ToUtf8, FromUtf8 };
    Converter(Encoding encoding, Direction direction);
    ~Converter();
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    // False when the system has no converter for the encoding.
    bool isValid() const;
    // Appends the conversion of `bytes` to `out`; `last` with the final block. Reading, bytes
    // with no meaning in the encoding become U+FFFD. Writing, a character the encoding cannot
    // hold ends the conversion with false, and `out` is of no use then.
    bool convert(std::string_view bytes, bool last, std::string &out);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// The whole text at once.
std::optional<std::string> decodeText(std::string_view bytes, Encoding from);
std::optional<std::string> encodeText(std::string_view utf8, Encoding to);

// The first character of a UTF-8 text that the encoding cannot hold, and its line from 1.
struct Unmappable {
    char32_t codePoint = 0;
    std::string utf8;
    std::size_t line = 1;
};
std::optional<Unmappable> firstUnmappable(std::string_view utf8, Encoding to);

} // namespace tally::encoding
