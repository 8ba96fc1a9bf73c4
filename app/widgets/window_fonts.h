#pragma once

#include <QFont>

class QWidget;

namespace tally::app {

// Fonts from the Liberation family, which the project's scripts install: metric twins of
// the faces the window was laid out with, so every caption fits its control.
QFont windowFont();

// How much larger than the design's the window's letters are (1 as designed). Set before the
// window is built: sizes the forms give in pixels grow by it, so that larger letters fit.
void setFontScale(qreal scale);
int scaledToFont(int pixels);
// The least and most sizes a form gives its controls, grown by the font's scale.
void growWithFont(QWidget &form);

// The same face in points: the editor scales its text by point size.
QFont editorFont();
// A face of one width at the editor's size, for those who want a block to take the same
// characters on every line.
QFont fixedEditorFont();
QFont arrowFont();
QFont swapFont();
QFont linkFont();

} // namespace tally::app
