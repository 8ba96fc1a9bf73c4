#pragma once

#include "example_templates.h"
#include "operation_page.h"

#include <memory>

class QAbstractButton;
namespace Ui {
class GeneratePage;
}

namespace tally::app {

// The Generate page: the template, the line count, the counter tags and the tag that the line
// operations add with their text.
class GeneratePage : public OperationPage {
    Q_OBJECT
public:
    explicit GeneratePage(QWidget *parent = nullptr);
    ~GeneratePage() override;

    Operation operation() const override { return Operation::Generate; }
    // Generate adds no text: the tag is not used.
    OperationParams parameters(const std::string &addTag) const override;

    tally::GenerationParams generationParameters() const;
    // Whether the lines go in at the caret instead of replacing the whole text.
    bool atCaret() const;
    // The tag for adding, which the other pages' add texts use.
    std::string addTag() const;
    void clearTemplate();

    // What the quick-add dialog writes into: the template, the tag fields and the count.
    QLineEdit &templateField() const;
    QLineEdit &startTagField() const;
    QLineEdit &endTagField() const;
    QLineEdit &countField() const;
    QAbstractButton &examplesButton() const;

signals:
    // Enter in the count field.
    void generateRequested();
    // Enter and Esc in the template: what they do depends on the quick-add dialog.
    void templateEnterPressed();
    void templateEscapePressed();
    void quickAddRequested();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void showNextExample();
    void estimateLineCount();

private:
    std::unique_ptr<Ui::GeneratePage> ui;
    ExampleCycle m_examples;
};

} // namespace tally::app
