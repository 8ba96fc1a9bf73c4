#pragma once

#include "part_run.h"
#include "text_part.h"

#include <cstddef>
#include <vector>

class QsciScintilla;

// The part of the editor's text its selection chooses, as a run reads it:
// - a rectangular block: its lines and its character columns (a tab or a Cyrillic letter is
//   one column); a block of no width is a caret on each of its lines;
// - several selections or carets: each of them, in document order;
// - one selection: the whole of each line it touches (the line it ends on only when it
//   reaches into it), or the caret's line.
tally::PartChoice selectedPart(const QsciScintilla &editor);

// Whether the part is carets only: Insert then puts its number at each.
bool isCaretsOnly(const tally::PartChoice &part);

// The first line of the part (0-based).
long firstLineOf(const QsciScintilla &editor, const tally::PartChoice &part);

// The main selection, or the caret as an empty span.
tally::ByteSpan mainSelection(const QsciScintilla &editor);
