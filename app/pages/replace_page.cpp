/*
 * Builds the Replace tab from its design and reads it back as ReplaceParams. The constructor
 * styles the arrow and swap signs and sends arrow clicks on as arrowClicked. It makes the swap
 * sign exchange the counter's from and to texts and reports every field change. parameters()
 * collects the search text, the place, the counter, the numbering choice and the regex flag.
 */
#include "replace_page.h"
#include "ui_replace_page.h"

#include "page_conveniences.h"
#include "run_parameters.h"
#include "typed_texts.h"
#include "window_fonts.h"

namespace tally::app {

ReplacePage::ReplacePage(QWidget *parent)
    : OperationPage(parent), ui(std::make_unique<Ui::ReplacePage>()) {
    ui->setupUi(this);
    growWithFont(*this);
    makeSign(*ui->Replace_lArrow, arrowFont());
    makeSign(*ui->Replace_lTo, swapFont());
    highlightOnHover(*ui->Replace_lArrow);
    // A double-click selects everything in the search text and the add text only.
    selectAllOnDoubleClick(*this, {ui->Replace_eSearch, ui->Replace_eAddText});

    connect(ui->Replace_lArrow, &SignButton::clicked, this, &OperationPage::arrowClicked);
    connect(ui->Replace_lTo, &SignButton::clicked, this,
            [this] { swapTexts(*ui->Replace_eFrom, *ui->Replace_eTo); });
    reportFieldChanges(*this, [this] { emit fieldsChanged(); });
}

ReplacePage::~ReplacePage() = default;

// Unlike Insert, nothing here reads a reset or restart field.
OperationParams ReplacePage::parameters(const std::string &addTag) const {
    tally::ReplaceParams params;
    params.searchText = fieldText(*ui->Replace_eSearch);
    readPlaceAndAddText(params,
                        {*ui->Replace_ePosition, *ui->Replace_eWithText, *ui->Replace_eStartFrom,
                         *ui->Replace_eAddText, *ui->Replace_CheckAddText},
                        addTag);
    params.counter =
        counterFields({*ui->Replace_eFrom, *ui->Replace_eTo, *ui->Replace_eStep,
                       *ui->Replace_cbTypeCounter, *ui->Replace_eZeros, *ui->Replace_eRepeat});
    params.numbering = numberingMode(*ui->Replace_cbRecursion);
    params.regex = ui->Replace_CheckRegex->isChecked();
    return params;
}

QLineEdit *ReplacePage::positionField() const {
    return ui->Replace_ePosition;
}

// A language change starts every list at its first item, resets the add text and gives the
// skip count back.
void ReplacePage::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateKeepingTypedTexts(*this, [this] { ui->retranslateUi(this); });
        // Set after retranslateUi, so the skip field ends up enabled whatever the retranslation
        // left.
        ui->Replace_eStartFrom->setEnabled(true);
    }
    OperationPage::changeEvent(event);
}

} // namespace tally::app
