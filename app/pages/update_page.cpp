#include "update_page.h"
#include "ui_update_page.h"

#include "page_conveniences.h"
#include "run_parameters.h"
#include "typed_texts.h"
#include "window_fonts.h"

namespace tally::app {

namespace {

// What Update_eAddText holds in delete mode: the characters to remove before and after the
// tag.
const char *const kDeleteCountsDefault = "0 <s> 0";

} // namespace

UpdatePage::UpdatePage(QWidget *parent)
    : OperationPage(parent), ui(std::make_unique<Ui::UpdatePage>()) {
    ui->setupUi(this);
    growWithFont(*this);
    makeSign(*ui->Update_lArrow, arrowFont());
    makeSign(*ui->Update_Find_lTo, swapFont());
    makeSign(*ui->Update_Replace_lTo, swapFont());
    highlightOnHover(*ui->Update_lArrow);
    showSwapArrows(*ui->Update_bViceVersa);
    selectAllOnDoubleClick(*this, {ui->Update_eAddText});

    connect(ui->Update_lArrow, &SignButton::clicked, this, &OperationPage::arrowClicked);
    connect(ui->Update_Find_lTo, &SignButton::clicked, this,
            [this] { swapTexts(*ui->Update_Find_eFrom, *ui->Update_Find_eTo); });
    connect(ui->Update_Replace_lTo, &SignButton::clicked, this,
            [this] { swapTexts(*ui->Update_Replace_eFrom, *ui->Update_Replace_eTo); });
    connect(ui->Update_bViceVersa, &SignButton::clicked, this, &UpdatePage::swapFindAndReplace);
    // Also when settings bring the box back.
    connect(ui->Update_CheckDelete, &QCheckBox::toggled, this, &UpdatePage::applyDeleteMode);
    connect(ui->Update_CheckFindAny, &QCheckBox::toggled, this, &UpdatePage::applyFindAny);
    reportFieldChanges(*this, [this] { emit fieldsChanged(); });
}

UpdatePage::~UpdatePage() = default;

OperationParams UpdatePage::parameters(const std::string &addTag) const {
    tally::UpdateParams params;
    readPlaceAndAddText(params,
                        {*ui->Update_ePosition, *ui->Update_eWithText, *ui->Update_eStartFrom,
                         *ui->Update_eAddText, *ui->Update_CheckAddText},
                        addTag);
    params.deleteMode = ui->Update_CheckDelete->isChecked();
    params.find =
        counterFields({*ui->Update_Find_eFrom, *ui->Update_Find_eTo, *ui->Update_Find_eStep,
                       *ui->Update_cbTypeCounterS, *ui->Update_eZerosS, *ui->Update_eRepeatS});
    params.replace = counterFields({*ui->Update_Replace_eFrom, *ui->Update_Replace_eTo,
                                    *ui->Update_Replace_eStep, *ui->Update_cbTypeCounterR,
                                    *ui->Update_eZeros, *ui->Update_eRepeatR});
    params.numbering = numberingMode(*ui->Update_cbRecursion);
    params.regex = ui->Update_CheckRegex->isChecked();
    params.findAny = ui->Update_CheckFindAny->isChecked();
    params.restartAt = fieldText(*ui->Update_eResetAt);
    return params;
}

QLineEdit *UpdatePage::positionField() const {
    return ui->Update_ePosition;
}

void UpdatePage::swapFindAndReplace() {
    swapTexts(*ui->Update_Find_eFrom, *ui->Update_Replace_eFrom);
    swapTexts(*ui->Update_Find_eTo, *ui->Update_Replace_eTo);
    swapTexts(*ui->Update_Find_eStep, *ui->Update_Replace_eStep);
    swapChoices(*ui->Update_cbTypeCounterS, *ui->Update_cbTypeCounterR);
    swapTexts(*ui->Update_eZerosS, *ui->Update_eZeros);
    swapTexts(*ui->Update_eRepeatS, *ui->Update_eRepeatR);
}

// Delete mode turns the add text into the counts of characters to remove around the counter.
void UpdatePage::applyDeleteMode(bool on) {
    const Qt::GlobalColor color = on ? Qt::red : Qt::black;
    setTextColor(*ui->Update_lReplace, color);
    setTextColor(*ui->Update_lAddText, color);
    ui->Update_lAddText->setText(on ? tr("     &Delete:") : tr("  A&dd text:"));
    ui->Update_eAddText->setText(on ? QString::fromLatin1(kDeleteCountsDefault)
                                    : tr("text <s> text"));
    ui->Update_CheckAddText->setChecked(false);
    ui->Update_CheckAddText->setEnabled(!on);
}

// Any number leaves the Find counter unused, so its fields go grey; the swap with Replace
// still works on them.
void UpdatePage::applyFindAny(bool on) {
    for (QWidget *field : std::initializer_list<QWidget *>{
             ui->Update_Find_eFrom, ui->Update_Find_eTo, ui->Update_Find_eStep,
             ui->Update_cbTypeCounterS, ui->Update_eZerosS, ui->Update_eRepeatS})
        field->setEnabled(!on);
}

// A language change gives the skip count back and leaves delete mode; every other choice
// and text the user set stays, the add-text box too.
void UpdatePage::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateKeepingTypedTexts(*this, [this] { ui->retranslateUi(this); });
        ui->Update_eStartFrom->setEnabled(true);
        ui->Update_CheckDelete->setChecked(false); // leaves delete mode only if it was on
    }
    OperationPage::changeEvent(event);
}

} // namespace tally::app
