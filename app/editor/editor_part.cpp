/*
 * Turns the editor's selection into the part a run reads, using only Scintilla messages on the
 * shown document. Positions are byte offsets, and a run counts lines by "\n" alone. The line
 * helpers therefore step over editor lines that begin after a lone CR. selectedPart chooses
 * between the pieces of each selection and the whole lines of a single one. blockAsColumns tries
 * to state a rectangular block as lines and character columns, and gives up unless those columns
 * reproduce every highlighted piece exactly.
 */
#include "editor_part.h"

#include <Qsci/qsciscintilla.h>

#include "utf8_text.h"

#include <algorithm>

namespace tally::app {

namespace {

long send(const QsciScintilla &editor, unsigned int message, unsigned long wParam = 0,
          long lParam = 0) {
    return editor.SendScintilla(message, wParam, lParam);
}

long lineOf(const QsciScintilla &editor, long position) {
    return send(editor, QsciScintilla::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
}

long lineStart(const QsciScintilla &editor, long line) {
    return send(editor, QsciScintilla::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
}

char charAt(const QsciScintilla &editor, long position) {
    return static_cast<char>(
        send(editor, QsciScintilla::SCI_GETCHARAT, static_cast<unsigned long>(position)));
}

// The start of the line, by "\n" as runs count lines, that holds the editor's line `line`: a
// lone CR shows as a break in the editor but ends no line for a run or the command line.
long runLineStart(const QsciScintilla &editor, long line) {
    long start = lineStart(editor, line);
    while (line > 0 && charAt(editor, start - 1) == '\r')
        start = lineStart(editor, --line);
    return start;
}

// Just behind the "\n" that ends the run's line holding the editor's line `line`, or the end.
long runLineEnd(const QsciScintilla &editor, long line) {
    for (;;) {
        const long next = lineStart(editor, ++line);
        // Past the last line Scintilla answers -1.
        if (next < 0)
            return send(editor, QsciScintilla::SCI_GETLENGTH);
        if (charAt(editor, next - 1) != '\r')
            return next;
    }
}

tally::ByteSpan runLines(const QsciScintilla &editor, long firstLine, long lastLine) {
    return {static_cast<std::size_t>(runLineStart(editor, firstLine)),
            static_cast<std::size_t>(runLineEnd(editor, lastLine))};
}

std::vector<tally::ByteSpan> selectionSpans(const QsciScintilla &editor) {
    const long count = send(editor, QsciScintilla::SCI_GETSELECTIONS);
    std::vector<tally::ByteSpan> spans;
    spans.reserve(static_cast<std::size_t>(count));
    for (long i = 0; i < count; ++i) {
        const auto n = static_cast<unsigned long>(i);
        spans.push_back(
            {static_cast<std::size_t>(send(editor, QsciScintilla::SCI_GETSELECTIONNSTART, n)),
             static_cast<std::size_t>(send(editor, QsciScintilla::SCI_GETSELECTIONNEND, n))});
    }
    return spans;
}

std::string_view textOf(const QsciScintilla &editor) {
    const auto length = static_cast<std::size_t>(send(editor, QsciScintilla::SCI_GETLENGTH));
    if (length == 0)
        return {};
    // The view holds only until the text next changes.
    return {reinterpret_cast<const char *>(send(editor, QsciScintilla::SCI_GETCHARACTERPOINTER)),
            length};
}

} // namespace

bool isRectangularBlock(const QsciScintilla &editor) {
    const long mode = send(editor, QsciScintilla::SCI_GETSELECTIONMODE);
    // A thin block, of no width, counts as a block too.
    return mode == QsciScintilla::SC_SEL_RECTANGLE || mode == QsciScintilla::SC_SEL_THIN;
}

namespace {

// The line, by "\n" and without its break, that holds `position`.
std::string_view runLineAround(std::string_view text, std::size_t position) {
    // Position 0 skips the search, since position - 1 would wrap. Example: "ab\ncd" at 4 finds
    // "\n" at 2 and gives "cd".
    const std::size_t before =
        position == 0 ? std::string_view::npos : text.rfind('\n', position - 1);
    const std::size_t begin = before == std::string_view::npos ? 0 : before + 1;
    const std::size_t after = text.find('\n', position);
    return text.substr(begin, (after == std::string_view::npos ? text.size() : after) - begin);
}

} // namespace

tally::PartChoice selectedPart(const QsciScintilla &editor) {
    // A block is taken as the editor draws it, line by line: with tabs, letters of different
    // widths or virtual space, no count of characters says which ones are highlighted.
    if (isRectangularBlock(editor) || send(editor, QsciScintilla::SCI_GETSELECTIONS) > 1)
        return {
            // Pieces alone describe the part here: no line range and no line bytes.
            std::nullopt, tally::piecesOfSelections(textOf(editor), selectionSpans(editor)), {}};
    const long start = send(editor, QsciScintilla::SCI_GETSELECTIONSTART);
    const long end = send(editor, QsciScintilla::SCI_GETSELECTIONEND);
    const long firstLine = lineOf(editor, start);
    long lastLine = lineOf(editor, end);
    if (end > start && lastLine > firstLine && lineStart(editor, lastLine) == end)
        --lastLine;
    // firstLineOf takes the first line from the byte span given here, not from the line range.
    return {tally::TextPart{{1, std::nullopt}, std::nullopt},
            {},
            runLines(editor, firstLine, lastLine)};
}

bool isCaretsOnly(const tally::PartChoice &part) {
    // With no line part and no pieces this also holds.
    return !part.lines &&
           std::all_of(part.pieces.begin(), part.pieces.end(),
                       [](const tally::ByteSpan &piece) { return piece.begin == piece.end; });
}

long firstLineOf(const QsciScintilla &editor, const tally::PartChoice &part) {
    if (part.lines && part.lineBytes)
        return lineOf(editor, static_cast<long>(part.lineBytes->begin));
    if (part.lines)
        return static_cast<long>(part.lines->lines.first - 1);
    if (part.pieces.empty())
        return 0;
    return lineOf(editor, static_cast<long>(part.pieces.front().begin));
}

tally::ByteSpan mainSelection(const QsciScintilla &editor) {
    return {static_cast<std::size_t>(send(editor, QsciScintilla::SCI_GETSELECTIONSTART)),
            static_cast<std::size_t>(send(editor, QsciScintilla::SCI_GETSELECTIONEND))};
}

std::optional<tally::TextPart> blockAsColumns(const QsciScintilla &editor) {
    if (!isRectangularBlock(editor))
        return std::nullopt;
    const std::string_view text = textOf(editor);
    const std::vector<tally::ByteSpan> pieces =
        tally::piecesOfSelections(text, selectionSpans(editor));
    if (pieces.empty())
        return std::nullopt;
    const auto lineBegin = [&](const tally::ByteSpan &piece) {
        // Byte offset of the start of the run line holding the piece.
        return static_cast<std::size_t>(runLineAround(text, piece.begin).data() - text.data());
    };
    // The columns come from a line the block lies wholly within; virtual space is measured in
    // the width of a space, not in characters.
    std::optional<tally::PartRange> columns;
    const long count = send(editor, QsciScintilla::SCI_GETSELECTIONS);
    for (long i = 0; i < count && !columns; ++i) {
        const auto n = static_cast<unsigned long>(i);
        const auto start =
            static_cast<std::size_t>(send(editor, QsciScintilla::SCI_GETSELECTIONNSTART, n));
        const auto end =
            static_cast<std::size_t>(send(editor, QsciScintilla::SCI_GETSELECTIONNEND, n));
        // Empty selections and any reaching into virtual space are skipped: their characters do
        // not match the width drawn.
        if (end <= start ||
            send(editor, QsciScintilla::SCI_GETSELECTIONNCARETVIRTUALSPACE, n) > 0 ||
            send(editor, QsciScintilla::SCI_GETSELECTIONNANCHORVIRTUALSPACE, n) > 0)
            continue;
        const std::size_t begin = lineBegin({start, end});
        const auto left =
            static_cast<std::int64_t>(tally::utf8CharCount(text.substr(begin, start - begin)));
        // Example: in "héllo" a selection of bytes 3 to 5 has "hé" before it, 2 characters, and 2
        // characters in it, giving columns 3 to 4.
        const auto width =
            static_cast<std::int64_t>(tally::utf8CharCount(text.substr(start, end - start)));
        columns = tally::PartRange{left + 1, left + width};
    }
    if (!columns)
        return std::nullopt;
    for (const tally::ByteSpan &piece : pieces) {
        const std::size_t begin = lineBegin(piece);
        std::string_view line = runLineAround(text, piece.begin);
        // A CR before the break is dropped, so columns are counted as the editor shows the line.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const tally::ByteSpan block = tally::blockOfLine(line, *columns);
        // One piece whose columns would take other bytes makes the whole block unexpressible.
        if (block.begin + begin != piece.begin || block.end + begin != piece.end)
            return std::nullopt;
    }
    const auto lineNumber = [&](std::size_t position) {
        // Counts the "\n" before the position, from the start of the text each time: a 1-based
        // line number.
        return static_cast<std::int64_t>(std::count(
                   text.begin(), text.begin() + static_cast<std::ptrdiff_t>(position), '\n')) +
               1;
    };
    return tally::TextPart{{lineNumber(pieces.front().begin), lineNumber(pieces.back().begin)},
                           columns};
}

} // namespace tally::app
