#pragma once

#include "design_places.h"

#include <span>

class QLabel;
class QWidget;

// Creates the controls of one tab page at their design places.
void buildPage(QWidget &page, std::span<const ControlPlace> controls);

// Labels take the size of their caption, growing to the right, as the design expects.
void fitLabel(QLabel &label);
void fitLabels(QWidget &root);
