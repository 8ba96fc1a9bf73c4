/*
 * Builds the generation tab page from its form and connects its controls to the window. Its
 * buttons and Enter in the count field become signals or local actions. Enter and Esc in the
 * template are filtered into signals of their own. The window reads the fields back through
 * generationParameters and the field accessors, and a language change re-runs the form's
 * translation.
 */
#include "generate_page.h"
#include "ui_generate_page.h"

#include "interface_translation.h"
#include "line_count_action.h"
#include "page_conveniences.h"
#include "run_parameters.h"
#include "window_fonts.h"

#include <QKeyEvent>

#include <limits>

namespace tally::app {

GeneratePage::GeneratePage(QWidget *parent)
    : OperationPage(parent), ui(std::make_unique<Ui::GeneratePage>()) {
    ui->setupUi(this);
    growWithFont(*this);
    // Templates built with the quick-add dialog can grow past a line edit's default limit.
    ui->Gen_eMainEdit->setMaxLength(std::numeric_limits<int>::max());
    // Without this filter, eventFilter would never see the template's key presses.
    ui->Gen_eMainEdit->installEventFilter(this);
    selectAllOnDoubleClick(*this, {ui->Gen_eMainEdit});

    connect(ui->Gen_bAddCount, &QPushButton::clicked, this, &GeneratePage::quickAddRequested);
    connect(ui->Gen_bCountingLines, &QPushButton::clicked, this, &GeneratePage::estimateLineCount);
    connect(ui->Gen_bExamples, &QPushButton::clicked, this, &GeneratePage::showNextExample);
    connect(ui->Gen_eCountString, &QLineEdit::returnPressed, this,
            &GeneratePage::generateRequested);
    reportFieldChanges(*this, [this] { emit fieldsChanged(); });
}

GeneratePage::~GeneratePage() = default;

OperationParams GeneratePage::parameters(const std::string & /*addTag*/) const {
    return generationParameters();
}

tally::GenerationParams GeneratePage::generationParameters() const {
    return {fieldText(*ui->Gen_eMainEdit), fieldText(*ui->Gen_eCountString),
            fieldText(*ui->Gen_eTegCounter_Start), fieldText(*ui->Gen_eTegCounter_End)};
}

bool GeneratePage::atCaret() const {
    return ui->Gen_CheckAtCaret->isChecked();
}

std::string GeneratePage::addTag() const {
    return fieldText(*ui->eTagAdd);
}

QLineEdit &GeneratePage::templateField() const {
    return *ui->Gen_eMainEdit;
}

QLineEdit &GeneratePage::startTagField() const {
    return *ui->Gen_eTegCounter_Start;
}

QLineEdit &GeneratePage::endTagField() const {
    return *ui->Gen_eTegCounter_End;
}

QLineEdit &GeneratePage::countField() const {
    return *ui->Gen_eCountString;
}

QAbstractButton &GeneratePage::examplesButton() const {
    return *ui->Gen_bExamples;
}

void GeneratePage::clearTemplate() {
    ui->Gen_eMainEdit->selectAll();
    ui->Gen_eMainEdit->del();
}

void GeneratePage::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi resets the form's captions to the newly installed language; the base class
        // still gets the event afterwards.
        ui->retranslateUi(this);
    }
    OperationPage::changeEvent(event);
}

// Enter and Esc in the template are used up here; the window decides what they do.
bool GeneratePage::eventFilter(QObject *watched, QEvent *event) {
    if (watched == ui->Gen_eMainEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit templateEnterPressed();
            // Returning true keeps the key from the line edit, so the template field itself never
            // emits returnPressed.
            return true;
        }
        if (key == Qt::Key_Escape) {
            emit templateEscapePressed();
            return true;
        }
    }
    return OperationPage::eventFilter(watched, event);
}

void GeneratePage::showNextExample() {
    ui->Gen_eMainEdit->setText(m_examples.next(installedLanguage()));
}

// The top-level window is the parent for any error box the estimate shows.
void GeneratePage::estimateLineCount() {
    applyLineCountEstimate(*ui->Gen_eMainEdit, ui->Gen_eTegCounter_Start->text(),
                           ui->Gen_eTegCounter_End->text(), *ui->Gen_eCountString, window(),
                           installedLanguage());
}

} // namespace tally::app
