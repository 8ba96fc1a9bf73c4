#pragma once

#include <string>
#include <string_view>

namespace tally::encoding {

// The line ends a text uses: what the status panel shows and what a save may convert to.
enum class LineEnds { None, Lf, Crlf, Mixed };

// Looks at line ends as the text comes, block by block; a CR LF pair may be split.
class LineEndCheck {
public:
    void add(std::string_view utf8);
    LineEnds result() const;

private:
    bool m_lf = false;
    bool m_crlf = false;
    bool m_lone = false; // a CR not followed by LF
    bool m_afterCr = false;
};

LineEnds lineEndsOf(std::string_view utf8);

// The text with every line end (LF, CR LF or a lone CR) made `ends`, which is Lf or Crlf.
std::string withLineEnds(std::string_view utf8, LineEnds ends);

} // namespace tally::encoding
