#pragma once

#include <QFont>

// Fonts from the Liberation family, which the project's scripts install: metric twins of
// the faces the window was laid out with, so every caption fits its control.
QFont windowFont();
// The same face in points: the editor scales its text by point size.
QFont editorFont();
// A face of one width at the editor's size, for those who want a block to take the same
// characters on every line.
QFont fixedEditorFont();
QFont arrowFont();
QFont swapFont();
QFont linkFont();
