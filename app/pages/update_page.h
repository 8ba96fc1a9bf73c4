#pragma once

#include "update_operation.h"

#include <QWidget>

#include <memory>

namespace Ui {
class UpdatePage;
}

// The Update page: where to look for counters, the counter to find, the counter that replaces
// it, and the added text or, in delete mode, what to remove.
class UpdatePage : public QWidget {
    Q_OBJECT
public:
    explicit UpdatePage(QWidget *parent = nullptr);
    ~UpdatePage() override;

    Ui::UpdatePage &form() { return *ui; }

    tally::UpdateParams parameters(const std::string &addTag) const;

signals:
    // Any field, list or check box of the page changed: the preview follows.
    void fieldsChanged();
    // The arrow asks for the caret at the position of Update_ePosition.
    void arrowClicked();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void swapFindAndReplace();
    void applyDeleteMode(bool on);
    void applyFindAny(bool on);

private:
    std::unique_ptr<Ui::UpdatePage> ui;
};
