#pragma once

class EditorView;

// Makes the editor's selection the X primary selection without copying it: the bytes are
// read when another program (or a middle click) asks for them, so that a whole-text selection
// of a large result costs nothing until it is pasted, and a text no longer in the editor is
// never pasted. Does nothing where the platform has no primary selection.
void offerSelectionLazily(EditorView *editor);
