#include "editor_part.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>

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

// Characters from the start of the position's line, virtual space after its end included.
long columnOf(const QsciScintilla &editor, long position, long virtualSpace) {
    const long start = lineStart(editor, lineOf(editor, position));
    return send(editor, QsciScintilla::SCI_COUNTCHARACTERS, static_cast<unsigned long>(start),
                position) +
           virtualSpace;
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
    return {reinterpret_cast<const char *>(send(editor, QsciScintilla::SCI_GETCHARACTERPOINTER)),
            length};
}

std::optional<tally::PartChoice> rectangularPart(const QsciScintilla &editor) {
    const long mode = send(editor, QsciScintilla::SCI_GETSELECTIONMODE);
    if (mode != QsciScintilla::SC_SEL_RECTANGLE && mode != QsciScintilla::SC_SEL_THIN)
        return std::nullopt;
    const long anchor = send(editor, QsciScintilla::SCI_GETRECTANGULARSELECTIONANCHOR);
    const long caret = send(editor, QsciScintilla::SCI_GETRECTANGULARSELECTIONCARET);
    const long anchorColumn = columnOf(
        editor, anchor, send(editor, QsciScintilla::SCI_GETRECTANGULARSELECTIONANCHORVIRTUALSPACE));
    const long caretColumn = columnOf(
        editor, caret, send(editor, QsciScintilla::SCI_GETRECTANGULARSELECTIONCARETVIRTUALSPACE));
    if (anchorColumn == caretColumn)
        return tally::PartChoice{
            std::nullopt, tally::piecesOfSelections(textOf(editor), selectionSpans(editor)), {}};
    const long anchorLine = lineOf(editor, anchor);
    const long caretLine = lineOf(editor, caret);
    const auto [firstLine, lastLine] = std::minmax(anchorLine, caretLine);
    const auto [leftColumn, rightColumn] = std::minmax(anchorColumn, caretColumn);
    tally::TextPart part{{1, std::nullopt},
                         tally::PartRange{leftColumn + 1, static_cast<std::int64_t>(rightColumn)}};
    return tally::PartChoice{part, {}, runLines(editor, firstLine, lastLine)};
}

} // namespace

tally::PartChoice selectedPart(const QsciScintilla &editor) {
    if (auto block = rectangularPart(editor))
        return *block;
    if (send(editor, QsciScintilla::SCI_GETSELECTIONS) > 1)
        return {
            std::nullopt, tally::piecesOfSelections(textOf(editor), selectionSpans(editor)), {}};
    const long start = send(editor, QsciScintilla::SCI_GETSELECTIONSTART);
    const long end = send(editor, QsciScintilla::SCI_GETSELECTIONEND);
    const long firstLine = lineOf(editor, start);
    long lastLine = lineOf(editor, end);
    if (end > start && lastLine > firstLine && lineStart(editor, lastLine) == end)
        --lastLine;
    return {tally::TextPart{{1, std::nullopt}, std::nullopt},
            {},
            runLines(editor, firstLine, lastLine)};
}

bool isCaretsOnly(const tally::PartChoice &part) {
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
