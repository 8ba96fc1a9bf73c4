/*
 * Collects the tab stops inside a container and links a list of widgets into a tab order.
 */
#include "tab_chain.h"

#include <QWidget>

namespace tally::app {

QList<QWidget *> tabStopsWithin(const QWidget &container) {
    QList<QWidget *> stops;
    // The focus chain is circular, so walking from the container ends back at it.
    for (QWidget *widget = container.nextInFocusChain(); widget != &container;
         widget = widget->nextInFocusChain()) {
        // Keeps only descendants that take Tab focus and have no focus proxy.
        if (container.isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) &&
            !widget->focusProxy())
            stops << widget;
    }
    return stops;
}

void chainTabOrder(const QList<QWidget *> &order) {
    // Links each neighbouring pair in turn; a list with fewer than two widgets sets nothing.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace tally::app
