#pragma once

#include "example_templates.h"
#include "generation_run.h"

#include <QWidget>

#include <memory>

namespace Ui {
class GeneratePage;
}

// The Generate page: the template, the line count, the counter tags and the tag that the line
// operations add with their text.
class GeneratePage : public QWidget {
    Q_OBJECT
public:
    explicit GeneratePage(QWidget *parent = nullptr);
    ~GeneratePage() override;

    Ui::GeneratePage &form() { return *ui; }

    tally::GenerationParams parameters() const;
    // Whether the lines go in at the caret instead of replacing the whole text.
    bool atCaret() const;
    // The tag for adding, which the other pages' add texts use.
    std::string addTag() const;

    void clearTemplate();

signals:
    // Any field, list or check box of the page changed: the preview follows.
    void fieldsChanged();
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
