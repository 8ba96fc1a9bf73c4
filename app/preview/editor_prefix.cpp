#include "editor_prefix.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>

namespace {

long lineStart(const QsciScintilla &editor, long line) {
    return editor.SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE,
                                static_cast<unsigned long>(line));
}

// Where the copy ends: after the last whole line within both bounds.
long prefixEnd(const QsciScintilla &editor, std::size_t lineCount, std::size_t byteCount) {
    const long length = editor.SendScintilla(QsciScintilla::SCI_GETLENGTH);
    // Past the last line Scintilla answers -1: the text has fewer lines.
    const long afterLines = lineStart(editor, static_cast<long>(lineCount));
    long end = afterLines < 0 ? length : std::min(afterLines, length);
    if (static_cast<std::size_t>(end) > byteCount) {
        const long lineAtBound = editor.SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION,
                                                      static_cast<unsigned long>(byteCount));
        const long afterFirstLine = lineStart(editor, 1);
        end =
            std::max(lineStart(editor, lineAtBound), afterFirstLine < 0 ? length : afterFirstLine);
    }
    return end;
}

} // namespace

EditorPrefix editorPrefix(const QsciScintilla &editor, std::size_t lineCount,
                          std::size_t byteCount) {
    const long length = editor.SendScintilla(QsciScintilla::SCI_GETLENGTH);
    const long end = prefixEnd(editor, lineCount, byteCount);
    EditorPrefix prefix;
    prefix.wholeText = end == length;
    if (end > 0) {
        const auto *data = reinterpret_cast<const char *>(
            editor.SendScintilla(QsciScintilla::SCI_GETRANGEPOINTER, 0UL, end));
        prefix.text.assign(data, static_cast<std::size_t>(end));
    }
    return prefix;
}
