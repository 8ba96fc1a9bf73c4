// The help text, the example templates and the quick-add dialog in the main window.
#include "main_window.h"

#include "editor_view.h"
#include "help_texts.h"
#include "quick_add_dialog.h"
#include "working_set.h"

#include <QLineEdit>

#include <limits>

void TfMain::createQuickAdd() {
    QLineEdit *templateEdit = edit("Gen_eMainEdit");
    // Templates built with the dialog can grow past a line edit's default limit.
    templateEdit->setMaxLength(std::numeric_limits<int>::max());
    auto *dialog = new TQuickAdd({templateEdit, edit("Gen_eTegCounter_Start"),
                                  edit("Gen_eTegCounter_End"), edit("Gen_eCountString")},
                                 this);
    dialog->hide();
    connect(this, &TfMain::moved, dialog, [this, dialog] { dialog->placeBeside(*this); });
    connect(this, &TfMain::languageSwitched, dialog, &TQuickAdd::setLanguage);
    setQuickAddDialog(dialog);
}

// Before the first show the language is not chosen yet: the window starts with the Russian
// help, whatever language follows.
void TfMain::showHelpText() {
    const InterfaceLanguage language = m_shown ? interfaceLanguage() : InterfaceLanguage::Russian;
    m_editor->setBytes(helpText(language).toStdString());
}

void TfMain::bHelpClick() {
    trimWorkingSet();
    showHelpText();
}

void TfMain::Gen_bExamplesClick() {
    edit("Gen_eMainEdit")->setText(m_examples.next(interfaceLanguage()));
}

void TfMain::Gen_bAddCountClick() {
    if (m_quickAdd)
        m_quickAdd->show();
}
