#pragma once

#include <QTabWidget>

namespace tally::app {

// Tabs as tall as the page they show: a short page leaves the room under it to what follows,
// where QTabWidget would keep the tallest page's height. As wide as the widest page, so that
// the width stays when the page changes. The hidden pages are laid out at the shown one's
// place too: their controls stand where they will show, for whoever asks before.
class PageTabs : public QTabWidget {
    Q_OBJECT
public:
    explicit PageTabs(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void tabInserted(int index) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace tally::app
