#include "page_tabs.h"

#include <QEvent>
#include <QLayout>

#include <algorithm>

namespace tally::app {

namespace {

// How much taller than the shown page the tallest page is, in the size `measure` gives.
template <class Measure> int heightAboveShown(const QTabWidget &tabs, Measure measure) {
    int tallest = 0;
    for (int i = 0; i < tabs.count(); ++i)
        tallest = std::max(tallest, measure(*tabs.widget(i)).height());
    const QWidget *shown = tabs.currentWidget();
    return shown ? tallest - measure(*shown).height() : 0;
}

} // namespace

PageTabs::PageTabs(QWidget *parent) : QTabWidget(parent) {
    connect(this, &QTabWidget::currentChanged, this, &QWidget::updateGeometry);
}

QSize PageTabs::sizeHint() const {
    QSize size = QTabWidget::sizeHint();
    size.rheight() -= heightAboveShown(*this, [](const QWidget &page) { return page.sizeHint(); });
    return size;
}

QSize PageTabs::minimumSizeHint() const {
    QSize size = QTabWidget::minimumSizeHint();
    size.rheight() -=
        heightAboveShown(*this, [](const QWidget &page) { return page.minimumSizeHint(); });
    return size;
}

void PageTabs::tabInserted(int index) {
    QTabWidget::tabInserted(index);
    widget(index)->installEventFilter(this);
}

// A hidden page's layout waits for its show: it is given the shown page's width now, and the
// height it will take.
bool PageTabs::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Resize && watched == currentWidget()) {
        const QRect place = currentWidget()->geometry();
        for (int i = 0; i < count(); ++i) {
            QWidget *page = widget(i);
            if (page == watched)
                continue;
            page->setGeometry(place.x(), place.y(), place.width(), page->sizeHint().height());
            if (QLayout *rows = page->layout())
                rows->setGeometry(page->rect());
        }
    }
    return QTabWidget::eventFilter(watched, event);
}

} // namespace tally::app
