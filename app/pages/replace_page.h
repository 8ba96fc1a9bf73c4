#pragma once

#include "replace_operation.h"

#include <QWidget>

#include <memory>

namespace Ui {
class ReplacePage;
}

// The Replace page: the text to find, where to look for it, the counter that replaces it and
// the added text.
class ReplacePage : public QWidget {
    Q_OBJECT
public:
    explicit ReplacePage(QWidget *parent = nullptr);
    ~ReplacePage() override;

    Ui::ReplacePage &form() { return *ui; }

    tally::ReplaceParams parameters(const std::string &addTag) const;

signals:
    // Any field, list or check box of the page changed: the preview follows.
    void fieldsChanged();
    // The arrow asks for the caret at the position of Replace_ePosition.
    void arrowClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::ReplacePage> ui;
};
