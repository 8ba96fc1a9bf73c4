/*
 * Builds the Insert tab from its design and reads it back as InsertParams for a run. The
 * constructor styles the two signs and wires the arrow to arrowClicked. It makes the swap sign
 * exchange the counter's from and to texts and reports every field change as fieldsChanged.
 * parameters() gathers the place, the counter, the reset and restart options and the add text with
 * the given tag.
 */
#include "insert_page.h"
#include "ui_insert_page.h"

#include "page_conveniences.h"
#include "run_parameters.h"
#include "typed_texts.h"
#include "window_fonts.h"

namespace tally::app {

InsertPage::InsertPage(QWidget *parent)
    : OperationPage(parent), ui(std::make_unique<Ui::InsertPage>()) {
    ui->setupUi(this);
    growWithFont(*this);
    makeSign(*ui->Ins_lArrow, arrowFont());
    makeSign(*ui->Ins_lTo, swapFont());
    highlightOnHover(*ui->Ins_lArrow);
    selectAllOnDoubleClick(*this, {ui->Ins_eAddText});

    connect(ui->Ins_lArrow, &SignButton::clicked, this, &OperationPage::arrowClicked);
    connect(ui->Ins_lTo, &SignButton::clicked, this,
            [this] { swapTexts(*ui->Ins_eFrom, *ui->Ins_eTo); });
    // Connected before reportFieldChanges, so the position and skip fields are switched on or off
    // before the preview hears of the same edit.
    connect(ui->Ins_eWithText, &QLineEdit::textChanged, this, &InsertPage::onAfterTextChanged);
    // Runs after setupUi, because it connects only the children that exist at that moment.
    reportFieldChanges(*this, [this] { emit fieldsChanged(); });
}

InsertPage::~InsertPage() = default;

OperationParams InsertPage::parameters(const std::string &addTag) const {
    tally::InsertParams params;
    readPlaceAndAddText(params,
                        {*ui->Ins_ePosition, *ui->Ins_eWithText, *ui->Ins_eStartFrom,
                         *ui->Ins_eAddText, *ui->Ins_CheckAddText},
                        addTag);
    // The six counter fields go in a fixed order: from, to, step, type, zeros and repeat.
    params.counter = counterFields({*ui->Ins_eFrom, *ui->Ins_eTo, *ui->Ins_eStep,
                                    *ui->Ins_cbTypeCounter, *ui->Ins_eZeros, *ui->Ins_eRepeat});
    params.resetAtBreak = ui->Ins_CheckReset->isChecked();
    params.regex = ui->Ins_CheckRegex->isChecked();
    params.restartAt = fieldText(*ui->Ins_eResetAt);
    return params;
}

QLineEdit *InsertPage::positionField() const {
    return ui->Ins_ePosition;
}

// The position counts only while no text to insert after is given; the skip count only
// while one is.
void InsertPage::onAfterTextChanged(const QString &text) {
    ui->Ins_ePosition->setEnabled(text.isEmpty());
    ui->Ins_eStartFrom->setEnabled(!text.isEmpty());
}

// A language change keeps every choice and every text the user set.
void InsertPage::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateKeepingTypedTexts(*this, [this] { ui->retranslateUi(this); });
    }
    OperationPage::changeEvent(event);
}

} // namespace tally::app
