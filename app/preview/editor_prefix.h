#pragma once

#include <cstddef>
#include <string>

class QsciScintilla;

// The editor's first lines with their breaks, copied without touching the rest of the text, so
// a preview costs the same at ten lines as at ten million: at most `lineCount` lines, and no
// line that would take the copy past `byteCount`, though the first line always comes whole.
struct EditorPrefix {
    std::string text;
    bool wholeText = true;
};

EditorPrefix editorPrefix(const QsciScintilla &editor, std::size_t lineCount,
                          std::size_t byteCount);
