#pragma once

#include <cstddef>

class QLineEdit;

namespace tally::app {

// Marks characters of a line edit (code points from `begin`, `end` one past the last) with a
// red wave and a tinted background, leaving its text, caret and selection alone; a new mark
// replaces the old one.
void markFieldCharacters(QLineEdit &field, std::size_t begin, std::size_t end);
void clearFieldMarks(QLineEdit &field);

} // namespace tally::app
