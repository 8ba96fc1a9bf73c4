#pragma once

#include <Qt>

#include <functional>
#include <initializer_list>

class QComboBox;
class QFont;
class QLineEdit;
class QObject;
class QWidget;
class QAbstractButton;

namespace tally::app {

class SignButton;

// The small behaviours the tab pages share.

// An arrow or swap sign: its font, black.
void makeSign(SignButton &sign, const QFont &font);
// An arrow turns red while the mouse is over it.
void highlightOnHover(SignButton &arrow);

void setTextColor(QWidget &widget, Qt::GlobalColor color);

void swapTexts(QLineEdit &first, QLineEdit &second);
void swapChoices(QComboBox &first, QComboBox &second);

// A double-click in any of these fields selects its whole text; `owner` keeps the filter.
void selectAllOnDoubleClick(QObject &owner, std::initializer_list<QLineEdit *> fields);

// Calls `changed` whenever a field, list or check box of the page changes.
void reportFieldChanges(QWidget &page, const std::function<void()> &changed);

// The swap button's two-headed arrow, drawn to the button's height in place of the font's
// glyph, which is too small to read at this size.
void showSwapArrows(QAbstractButton &button);

} // namespace tally::app
