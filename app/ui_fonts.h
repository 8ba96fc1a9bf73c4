#pragma once

#include <QFont>

// Fonts from the Liberation family, which the project's scripts install: metric twins of
// the faces the window was laid out with, so every caption fits its control.
QFont windowFont();
QFont arrowFont();
QFont swapFont();
QFont linkFont();
