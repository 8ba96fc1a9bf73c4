#pragma once

namespace tally::app {

// While no assistive technology listens, the editor's accessible interface is a plain
// editable-text widget instead of QScintilla's, which counts the characters from the start of
// the text to the caret at every move of the caret or the selection: seconds of a frozen
// window far into a large text. Qt makes the interfaces whether anyone listens or not. Call
// after the first editor exists, so that this factory is asked before QScintilla's.
void preferPlainEditorAccessibleWhileUnused();

} // namespace tally::app
