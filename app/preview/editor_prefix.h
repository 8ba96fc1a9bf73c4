#pragma once

#include <cstddef>
#include <string>

class QsciScintilla;

// The editor's first `lineCount` lines with their breaks, copied without touching the rest of
// the text, so a preview costs the same at ten lines as at ten million.
struct EditorPrefix {
    std::string text;
    bool wholeText = true;
};

EditorPrefix editorPrefix(const QsciScintilla &editor, std::size_t lineCount);
