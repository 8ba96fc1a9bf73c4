#pragma once

#include <functional>

class QKeyEvent;
class QMouseEvent;

namespace tally::app {

class EditorView;

// Makes the editor's selection the X primary selection without copying it: the bytes are
// read when another program (or a middle click) asks for them, so that a whole-text selection
// of a large result costs nothing until it is pasted, and a text no longer in the editor is
// never pasted. Does nothing where the platform has no primary selection.
void offerSelectionLazily(EditorView *editor);

// Scintilla copies a selection whole into the primary selection each time it changes, seconds
// for millions of lines. These do what a key or a Shift+click does to one ordinary selection
// without that copy, the selection then offered lazily; they return false, doing nothing, for
// anything else, which Scintilla handles as usual.
bool selectByKeyLazily(EditorView &editor, const QKeyEvent &event);
bool extendByClickLazily(EditorView &editor, QMouseEvent &event,
                         const std::function<void(QMouseEvent &)> &press);

} // namespace tally::app
