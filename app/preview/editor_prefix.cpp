#include "editor_prefix.h"

#include <Qsci/qsciscintilla.h>

EditorPrefix editorPrefix(const QsciScintilla &editor, std::size_t lineCount) {
    const long length = editor.SendScintilla(QsciScintilla::SCI_GETLENGTH);
    const long lineStart = editor.SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE,
                                                static_cast<unsigned long>(lineCount));
    // Past the last line Scintilla answers -1: the whole text is short enough.
    const long end = lineStart < 0 ? length : std::min(lineStart, length);
    EditorPrefix prefix;
    prefix.wholeText = end == length;
    if (end > 0) {
        const auto *data = reinterpret_cast<const char *>(
            editor.SendScintilla(QsciScintilla::SCI_GETRANGEPOINTER, 0UL, end));
        prefix.text.assign(data, static_cast<std::size_t>(end));
    }
    return prefix;
}
