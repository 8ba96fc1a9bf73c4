#pragma once

#include <QList>

class QWidget;

namespace tally::app {

// The controls inside `container` that Tab stops at, in the order Tab visits them now (a
// form's tab stops, then what was added later).
QList<QWidget *> tabStopsWithin(const QWidget &container);

// Tab goes from each control of `order` to the next; Shift+Tab back.
void chainTabOrder(const QList<QWidget *> &order);

} // namespace tally::app
