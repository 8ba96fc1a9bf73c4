#pragma once

#include "insert_operation.h"

#include <QWidget>

#include <memory>

namespace Ui {
class InsertPage;
}

// The Insert page: where in each line the counter goes, the counter and the added text.
class InsertPage : public QWidget {
    Q_OBJECT
public:
    explicit InsertPage(QWidget *parent = nullptr);
    ~InsertPage() override;

    Ui::InsertPage &form() { return *ui; }

    tally::InsertParams parameters(const std::string &addTag) const;

signals:
    // Any field, list or check box of the page changed: the preview follows.
    void fieldsChanged();
    // The arrow asks for the caret at the position of Ins_ePosition.
    void arrowClicked();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onAfterTextChanged(const QString &text);

private:
    std::unique_ptr<Ui::InsertPage> ui;
};
