#pragma once

#include "operation_page.h"

#include <memory>

namespace Ui {
class InsertPage;
}

namespace tally::app {

// The Insert page: where in each line the counter goes, the counter and the added text.
class InsertPage : public OperationPage {
    Q_OBJECT
public:
    explicit InsertPage(QWidget *parent = nullptr);
    ~InsertPage() override;

    Operation operation() const override { return Operation::Insert; }
    OperationParams parameters(const std::string &addTag) const override;
    QLineEdit *positionField() const override;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onAfterTextChanged(const QString &text);

private:
    std::unique_ptr<Ui::InsertPage> ui;
};

} // namespace tally::app
