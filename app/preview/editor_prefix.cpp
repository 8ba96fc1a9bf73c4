/*
 * Copies a run of whole lines out of a Scintilla editor by asking it only for positions and for a
 * pointer to the bytes in range, so the rest of the text is never read. excerptEnd picks where the
 * copy stops, and editorPrefix fills the result from it.
 */
#include "editor_prefix.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>

namespace tally::app {

namespace {

long lineStart(const QsciScintilla &editor, long line) {
    return editor.SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE,
                                static_cast<unsigned long>(line));
}

// Where the copy from `begin` (the start of line `firstLine`) ends: after the last whole line
// within both bounds.
long excerptEnd(const QsciScintilla &editor, long firstLine, long begin, std::size_t lineCount,
                std::size_t byteCount) {
    const long length = editor.SendScintilla(QsciScintilla::SCI_GETLENGTH);
    // Past the last line Scintilla answers -1: the text has fewer lines.
    const long afterLines = lineStart(editor, firstLine + static_cast<long>(lineCount));
    long end = afterLines < 0 ? length : std::min(afterLines, length);
    // Past the byte bound, the copy ends at the start of the line that holds the bound, but never
    // before the end of the first line. Example: from 0 with a bound of 100, and the line at byte
    // 100 starting at 90, the end is 90. A first line of 150 bytes gives 151.
    if (static_cast<std::size_t>(end - begin) > byteCount) {
        const long lineAtBound = editor.SendScintilla(
            QsciScintilla::SCI_LINEFROMPOSITION, static_cast<unsigned long>(begin) + byteCount);
        const long afterFirstLine = lineStart(editor, firstLine + 1);
        end =
            std::max(lineStart(editor, lineAtBound), afterFirstLine < 0 ? length : afterFirstLine);
    }
    return end;
}

} // namespace

EditorPrefix editorPrefix(const QsciScintilla &editor, std::size_t lineCount, std::size_t byteCount,
                          long firstLine) {
    const long length = editor.SendScintilla(QsciScintilla::SCI_GETLENGTH);
    const long start = lineStart(editor, firstLine);
    // A first line past the end starts the copy at the text's end, which leaves the copy empty and
    // wholeText true.
    const long begin = start < 0 ? length : start;
    const long end = excerptEnd(editor, firstLine, begin, lineCount, byteCount);
    EditorPrefix prefix;
    prefix.start = static_cast<std::size_t>(begin);
    prefix.wholeText = end == length;
    if (end > begin) {
        // The pointer leads into the editor's own bytes for this range, and they are copied out at
        // once.
        const auto *data = reinterpret_cast<const char *>(
            editor.SendScintilla(QsciScintilla::SCI_GETRANGEPOINTER, begin, end - begin));
        prefix.text.assign(data, static_cast<std::size_t>(end - begin));
    }
    return prefix;
}

} // namespace tally::app
