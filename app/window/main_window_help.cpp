// The help text, the template's keys and the quick-add dialog in the main window.
#include "main_window.h"

#include "document_loader.h"
#include "editor_view.h"
#include "file_actions.h"
#include "generate_page.h"
#include "help_texts.h"
#include "operation_control.h"
#include "quick_add_dialog.h"
#include "text_document.h"
#include "working_set.h"

#include <QPushButton>

namespace tally::app {

void MainWindow::connectGeneratePage() {
    connect(m_generate, &GeneratePage::generateRequested, this,
            [this] { startOperation(Operation::Generate); });
    connect(m_generate, &GeneratePage::templateEnterPressed, this, &MainWindow::onTemplateEnter);
    connect(m_generate, &GeneratePage::templateEscapePressed, this, &MainWindow::onTemplateEscape);
    connect(m_generate, &GeneratePage::quickAddRequested, this, [this] {
        if (m_quickAdd)
            m_quickAdd->show();
    });
}

void MainWindow::createQuickAdd() {
    auto *dialog =
        new QuickAddDialog({&m_generate->templateField(), &m_generate->startTagField(),
                            &m_generate->endTagField(), &m_generate->countField(), m_topPanel},
                           this);
    dialog->hide();
    connect(this, &MainWindow::moved, dialog, [this, dialog] { dialog->placeBeside(*this); });
    setQuickAddDialog(dialog, dialog->addButton());
}

void MainWindow::setQuickAddDialog(QWidget *dialog, QAbstractButton *addButton) {
    m_quickAdd = dialog;
    m_quickAddButton = addButton;
}

bool MainWindow::quickAddShowing() const {
    return m_quickAdd && m_quickAdd->isVisible();
}

void MainWindow::hideQuickAdd() {
    if (quickAddShowing())
        m_quickAdd->hide();
}

// Enter in the template adds the dialog's tag while the dialog shows, else generates.
void MainWindow::onTemplateEnter() {
    if (!quickAddShowing())
        startOperation(Operation::Generate);
    else if (m_quickAddButton)
        m_quickAddButton->click();
}

// Esc in the template hides the dialog while it shows, else clears the template.
void MainWindow::onTemplateEscape() {
    if (quickAddShowing())
        m_quickAdd->hide();
    else
        m_generate->clearTemplate();
}

// The help at start: a history of its own.
void MainWindow::showHelpText() {
    const std::string text = helpText(interfaceLanguage()).toStdString();
    std::unique_ptr<DocumentLoader> document = DocumentLoader::create(*m_editor, text.size());
    document->append(text);
    m_document->startHistory(m_editor->adoptDocument(*document), {}, TextOrigin::Help);
}

// Edits of an opened file are not replaced without asking, as Open asks; the help then
// stands for no file. The text the help replaces is what Undo brings back, with its file.
void MainWindow::onHelpClicked() {
    if (m_files->hasUnsavedFileEdits() && !m_files->confirmDrop([this] { onHelpClicked(); }))
        return;
    trimWorkingSet();
    m_control->replaceText(helpText(interfaceLanguage()).toStdString(), TextOrigin::Help);
}

} // namespace tally::app
