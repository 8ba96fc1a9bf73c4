#pragma once

#include "operation_page.h"

#include <memory>

namespace Ui {
class ReplacePage;
}

namespace tally::app {

// The Replace page: the text to find, where to look for it, the counter that replaces it and
// the added text.
class ReplacePage : public OperationPage {
    Q_OBJECT
public:
    explicit ReplacePage(QWidget *parent = nullptr);
    ~ReplacePage() override;

    Operation operation() const override { return Operation::Replace; }
    OperationParams parameters(const std::string &addTag) const override;
    QLineEdit *positionField() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::ReplacePage> ui;
};

} // namespace tally::app
