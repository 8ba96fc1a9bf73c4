#pragma once

#include <QFont>

// Fonts from the Liberation family, which the project's scripts install: metric twins of
// the faces the window was laid out with, so every caption fits its control.
QFont windowFont();
// The same face in points: the editor scales its text by point size.
QFont editorFont();
QFont arrowFont();
QFont swapFont();
QFont linkFont();
