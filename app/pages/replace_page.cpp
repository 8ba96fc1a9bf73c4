#include "replace_page.h"
#include "ui_replace_page.h"

#include "page_conveniences.h"
#include "run_parameters.h"
#include "typed_texts.h"
#include "window_fonts.h"

ReplacePage::ReplacePage(QWidget *parent)
    : OperationPage(parent), ui(std::make_unique<Ui::ReplacePage>()) {
    ui->setupUi(this);
    makeSign(*ui->Replace_lArrow, arrowFont());
    makeSign(*ui->Replace_lTo, swapFont());
    highlightOnHover(*ui->Replace_lArrow);
    selectAllOnDoubleClick(*this, {ui->Replace_eSearch, ui->Replace_eAddText});

    connect(ui->Replace_lArrow, &SignButton::clicked, this, &OperationPage::arrowClicked);
    connect(ui->Replace_lTo, &SignButton::clicked, this,
            [this] { swapTexts(*ui->Replace_eFrom, *ui->Replace_eTo); });
    reportFieldChanges(*this, [this] { emit fieldsChanged(); });
    fitCaptions(*this);
}

ReplacePage::~ReplacePage() = default;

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

void ReplacePage::followClientWidth(int clientWidth) {
    ui->Replace_eSearch->resize(std::max(0, clientWidth - 747), ui->Replace_eSearch->height());
    const std::pair<QWidget *, int> rightAligned[] = {
        {ui->Replace_lPosition, 693},   {ui->Replace_ePosition, 599}, {ui->Replace_lArrow, 557},
        {ui->Replace_lWithText, 533},   {ui->Replace_eWithText, 455}, {ui->Replace_lStartFrom, 381},
        {ui->Replace_eStartFrom, 313},  {ui->Replace_lAddText, 261},  {ui->Replace_eAddText, 195},
        {ui->Replace_CheckAddText, 32},
    };
    for (const auto &[control, offset] : rightAligned)
        setBaseLeft(*control, clientWidth - offset);
    keepRowGaps(*this);
}

// A language change starts every list at its first item, resets the add text and gives the
// skip count back.
void ReplacePage::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateKeepingTypedTexts(*this, [this] { ui->retranslateUi(this); });
        ui->Replace_eStartFrom->setEnabled(true);
        fitCaptions(*this);
    }
    OperationPage::changeEvent(event);
}
