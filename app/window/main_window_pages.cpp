// The handlers of the tab pages' own controls.
#include "main_window.h"

#include "click_label.h"
#include "interface_texts.h"
#include "line_count_action.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// Fields whose whole text a double-click selects.
const char *const kSelectAllFields[] = {"Gen_eMainEdit", "Replace_eSearch", "Ins_eAddText",
                                        "Replace_eAddText", "Update_eAddText"};

} // namespace

// Wires each tab page control, found by object name, to its handler; the results of control<> and
// edit() are used here without a null check, so every name must match a child of the window.
void TfMain::connectPages() {
    // The three arrow labels share one wiring: a click runs the page's own handler, and hovering
    // turns the arrow red until the pointer leaves, when it goes back to black.
    const std::pair<const char *, void (TfMain::*)()> arrowClicks[] = {
        {"Ins_lArrow", &TfMain::Ins_lArrowClick},
        {"Replace_lArrow", &TfMain::Replace_lArrowClick},
        {"Update_lArrow", &TfMain::Update_lArrowClick},
    };
    for (const auto &[arrowName, handler] : arrowClicks) {
        const char *name = arrowName; // clang 14 cannot capture a structured binding
        auto *arrow = control<ClickLabel>(name);
        connect(arrow, &ClickLabel::clicked, this, handler);
        connect(arrow, &ClickLabel::entered, this, [this, name] { setArrowColor(name, Qt::red); });
        connect(arrow, &ClickLabel::left, this, [this, name] { setArrowColor(name, Qt::black); });
    }
    // Double-clicking a "to" label swaps the two range fields beside it; the Update page's replace
    // label reacts to a single click instead.
    connect(control<ClickLabel>("Ins_lTo"), &ClickLabel::doubleClicked, this,
            &TfMain::Ins_lToDblClick);
    connect(control<ClickLabel>("Replace_lTo"), &ClickLabel::doubleClicked, this,
            &TfMain::Replace_lToDblClick);
    connect(control<ClickLabel>("Update_Find_lTo"), &ClickLabel::doubleClicked, this,
            &TfMain::Update_Find_lToDblClick);
    connect(control<ClickLabel>("Update_Replace_lTo"), &ClickLabel::clicked, this,
            &TfMain::Update_Replace_lToClick);

    const std::pair<const char *, void (TfMain::*)()> buttonClicks[] = {
        {"Gen_bAddCount", &TfMain::Gen_bAddCountClick},
        {"Gen_bCountingLines", &TfMain::Gen_bCountingLinesClick},
        {"Gen_bExamples", &TfMain::Gen_bExamplesClick},
        {"Update_bViceVersa", &TfMain::Update_bViceVersaClick},
        {"Update_CheckDelete", &TfMain::Update_CheckDeleteClick},
    };
    // Buttons and check boxes alike go through QAbstractButton::clicked, so Update_CheckDelete
    // reacts to a click and not to setChecked called from code.
    for (const auto &[name, handler] : buttonClicks)
        connect(control<QAbstractButton>(name), &QAbstractButton::clicked, this, handler);

    connect(edit("Ins_eWithText"), &QLineEdit::textChanged, this, &TfMain::Ins_eWithTextChange);
    // activated is used, so only a choice made by the user calls the handler, not an index set
    // from code.
    connect(control<QComboBox>("Update_cbRecursion"), &QComboBox::activated, this,
            &TfMain::Update_cbRecursionChange);
    // Return in the count field runs Gen_bGenerationClick, the same handler as a generation click.
    connect(edit("Gen_eCountString"), &QLineEdit::returnPressed, this,
            &TfMain::Gen_bGenerationClick);
    // The template field is watched for Enter and Esc in eventFilter; the loop after it watches
    // every listed field, that one too, for double-clicks.
    edit("Gen_eMainEdit")->installEventFilter(this);
    for (const char *name : kSelectAllFields)
        edit(name)->installEventFilter(this);
}

bool TfMain::eventFilter(QObject *watched, QEvent *event) {
    // Any watched line edit takes a double-click as select-all, and the event goes no further, so
    // the field's own word selection never happens.
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (auto *field = qobject_cast<QLineEdit *>(watched)) {
            field->selectAll();
            return true;
        }
    }
    // Only the template field's key presses are handled here; for a key handleTemplateKey does not
    // use, it returns false and the field gets the key as usual.
    if (event->type() == QEvent::KeyPress && watched == edit("Gen_eMainEdit"))
        return handleTemplateKey(static_cast<QKeyEvent *>(event)->key());
    return QWidget::eventFilter(watched, event);
}

// Enter and Esc in the template field; returns whether the key was used up.
bool TfMain::handleTemplateKey(int key) {
    // Return and the keypad's Enter count the same.
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!enter && key != Qt::Key_Escape)
        return false;
    // While the quick-add box shows, the keys act on it: Enter presses its Q_bAdd button if it has
    // one, Esc hides it, and the template field keeps its text.
    if (quickAddShowing()) {
        if (enter) {
            if (auto *add = m_quickAdd->findChild<QAbstractButton *>(QStringLiteral("Q_bAdd")))
                add->click();
        } else {
            m_quickAdd->hide();
        }
    } else if (enter) {
        Gen_bGenerationClick();
    } else {
        // Esc with no quick-add box empties the field by selecting all and deleting, as an edit of
        // the field rather than a text set from code.
        QLineEdit *field = edit("Gen_eMainEdit");
        field->selectAll();
        field->del();
    }
    return true;
}

// Swaps the texts of two line edits found by name; the first text is copied before setText
// replaces it.
void TfMain::swapTexts(const char *first, const char *second) {
    QLineEdit *a = edit(first);
    QLineEdit *b = edit(second);
    const QString text = a->text();
    a->setText(b->text());
    b->setText(text);
}

void TfMain::Ins_lToDblClick() {
    swapTexts("Ins_eFrom", "Ins_eTo");
}
void TfMain::Replace_lToDblClick() {
    swapTexts("Replace_eFrom", "Replace_eTo");
}
void TfMain::Update_Find_lToDblClick() {
    swapTexts("Update_Find_eFrom", "Update_Find_eTo");
}
void TfMain::Update_Replace_lToClick() {
    swapTexts("Update_Replace_eFrom", "Update_Replace_eTo");
}

// Mirrors the whole Update page: each find-side value changes place with its replace-side twin,
// and the two counter-type lists swap their indexes.
void TfMain::Update_bViceVersaClick() {
    swapTexts("Update_Find_eFrom", "Update_Replace_eFrom");
    swapTexts("Update_Find_eTo", "Update_Replace_eTo");
    swapTexts("Update_Find_eStep", "Update_Replace_eStep");
    auto *findMode = control<QComboBox>("Update_cbTypeCounterS");
    auto *replaceMode = control<QComboBox>("Update_cbTypeCounterR");
    const int mode = findMode->currentIndex();
    findMode->setCurrentIndex(replaceMode->currentIndex());
    replaceMode->setCurrentIndex(mode);
    swapTexts("Update_eZerosS", "Update_eZeros");
    swapTexts("Update_eRepeatS", "Update_eRepeatR");
}

// An empty with-text leaves the position field in use; any text there disables it and enables the
// start-from field instead.
void TfMain::Ins_eWithTextChange() {
    const bool afterText = !edit("Ins_eWithText")->text().isEmpty();
    edit("Ins_ePosition")->setEnabled(!afterText);
    edit("Ins_eStartFrom")->setEnabled(afterText);
}

void TfMain::Update_CheckDeleteClick() {
    applyDeleteMode(control<QCheckBox>("Update_CheckDelete")->isChecked());
}

// Delete mode on shows both labels in red, relabels the add-text field for deletion and fills it
// with kDeleteCountsDefault; off restores black and the language's add-text label and default
// text.
void TfMain::applyDeleteMode(bool on) {
    const InterfaceLanguage language = interfaceLanguage();
    const Qt::GlobalColor color = on ? Qt::red : Qt::black;
    for (const char *name : {"Update_lReplace", "Update_lAddText"}) {
        auto *label = control<QLabel>(name);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, color);
        label->setPalette(palette);
    }
    auto *addLabel = control<QLabel>("Update_lAddText");
    addLabel->setText(on ? deleteModeLabel(language) : addTextLabel(language));
    // The new label text can be longer or shorter, so the label is refitted to it.
    addLabel->resize(addLabel->sizeHint());
    edit("Update_eAddText")
        ->setText(on ? QString::fromLatin1(kDeleteCountsDefault) : addTextDefault(language));
    auto *addEnabled = control<QCheckBox>("Update_CheckAddText");
    // The add-text check box is cleared either way, and can be ticked again only while delete mode
    // is off.
    addEnabled->setChecked(false);
    addEnabled->setEnabled(!on);
}

void TfMain::Gen_bCountingLinesClick() {
    // The estimate is made from the template and the counter's start; the count field itself is
    // handed over, not just its text.
    applyLineCountEstimate(edit("Gen_eMainEdit")->text(), edit("Gen_eTegCounter_Start")->text(),
                           *edit("Gen_eCountString"), this, interfaceLanguage());
}
