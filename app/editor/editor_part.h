#pragma once

#include "part_run.h"
#include "text_part.h"

#include <cstddef>
#include <optional>
#include <vector>

class QsciScintilla;

namespace tally::app {

// The part of the editor's text its selection chooses, as a run reads it:
// - a rectangular block: on each of its lines the characters the editor highlights (none past
//   a line's end); a block of no width is a caret on each of its lines;
// - several selections or carets: each of them, in document order;
// - one selection: the whole of each line it touches (the line it ends on only when it
//   reaches into it), or the caret's line.
tally::PartChoice selectedPart(const QsciScintilla &editor);

// Whether the selection is a rectangular block.
bool isRectangularBlock(const QsciScintilla &editor);

// The rectangular block as lines and character columns, numbered from the start of the text as
// the command line counts them, when those columns take on every line exactly the characters
// the editor highlights; nothing otherwise (tabs, letters of different widths, virtual space).
std::optional<tally::TextPart> blockAsColumns(const QsciScintilla &editor);

// Whether the part is carets only: Insert then puts its number at each.
bool isCaretsOnly(const tally::PartChoice &part);

// The first line of the part (0-based).
long firstLineOf(const QsciScintilla &editor, const tally::PartChoice &part);

// The main selection, or the caret as an empty span.
tally::ByteSpan mainSelection(const QsciScintilla &editor);

} // namespace tally::app
