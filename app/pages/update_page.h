#pragma once

#include "operation_page.h"

#include <memory>

namespace Ui {
class UpdatePage;
}

namespace tally::app {

// The Update page: where to look for counters, the counter to find, the counter that replaces
// it, and the added text or, in delete mode, what to remove.
class UpdatePage : public OperationPage {
    Q_OBJECT
public:
    explicit UpdatePage(QWidget *parent = nullptr);
    ~UpdatePage() override;

    Operation operation() const override { return Operation::Update; }
    OperationParams parameters(const std::string &addTag) const override;
    QLineEdit *positionField() const override;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void swapFindAndReplace();
    void applyDeleteMode(bool on);
    void applyFindAny(bool on);

private:
    std::unique_ptr<Ui::UpdatePage> ui;
};

} // namespace tally::app
