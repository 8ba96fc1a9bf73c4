#pragma once

#include <cstddef>
#include <string>

class QsciScintilla;

namespace tally::app {

// The editor's lines from `firstLine` (0-based) with their breaks, copied without touching the
// rest of the text, so a preview costs the same at ten lines as at ten million: at most
// `lineCount` lines, and no line that would take the copy past `byteCount`, though the first
// line always comes whole. `wholeText`: the copy reaches the end of the text.
struct EditorPrefix {
    std::string text;
    bool wholeText = true;
    std::size_t start = 0; // where the copy begins in the editor's bytes
};

EditorPrefix editorPrefix(const QsciScintilla &editor, std::size_t lineCount, std::size_t byteCount,
                          long firstLine = 0);

} // namespace tally::app
