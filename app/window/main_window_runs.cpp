// Starting, stopping and undoing runs: each page captures its fields, operation control does
// the rest.
#include "main_window.h"

#include "command_text.h"
#include "editor_part.h"
#include "editor_view.h"
#include "error_box.h"
#include "file_actions.h"
#include "generate_page.h"
#include "operation_control.h"
#include "operation_workers.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QTabWidget>

namespace tally::app {

bool MainWindow::selectionOnly() const {
    return m_selectionOnly->isChecked();
}

void MainWindow::setSelectionOnly(bool selectionOnly) {
    m_selectionOnly->setChecked(selectionOnly);
}

// Chosen at the click, from the selection as the user sees it then.
std::optional<tally::PartChoice> MainWindow::runPart() const {
    if (!selectionOnly())
        return std::nullopt;
    return selectedPart(*m_editor);
}

OperationParams MainWindow::runParameters(Operation operation,
                                          const std::optional<tally::PartChoice> &part) const {
    return paramsForPart(page(operation).parameters(m_generate->addTag()), part);
}

void MainWindow::startOperation(Operation operation) {
    if (operation == Operation::Generate && m_generate->atCaret()) {
        startGenerate();
        return;
    }
    m_control->start(operation, [this, operation, part = runPart()](RunInput editorText) {
        return operationWorker(runParameters(operation, part), editorText, part);
    });
}

// At the caret the lines go into the text in place of the selection.
void MainWindow::startGenerate() {
    const tally::ByteSpan selection = mainSelection(*m_editor);
    m_control->start(Operation::Generate,
                     [this, selection](RunInput editorText) -> std::unique_ptr<OperationWorker> {
                         return std::make_unique<GenerateAtCaretWorker>(
                             m_generate->generationParameters(), editorText, selection);
                     });
}

// The same parameters and the same part a run of the page would take.
std::string MainWindow::pageCommand(Operation operation) const {
    const std::optional<tally::PartChoice> part = runPart();
    std::optional<tally::TextPart> lines =
        part ? tally::numberedLines(m_editor->bytesView(), *part) : std::nullopt;
    if (part && !part->lines)
        lines = blockAsColumns(*m_editor);
    return operationCommand(page(operation).parameters(m_generate->addTag()), lines);
}

// What the page would do that no command can: a command that did something else would be
// pasted into a script long after any warning, so none is copied.
QString MainWindow::commandRefusal(Operation operation) const {
    if (operation == Operation::Generate) {
        if (!m_generate->atCaret())
            return {};
        return tr("tallyline-cli cannot put lines at the caret: it prints them. Nothing was "
                  "copied; turn off \"At the caret\" to copy the command that prints them.");
    }
    const std::optional<tally::PartChoice> part = runPart();
    if (!part || part->lines || blockAsColumns(*m_editor))
        return {};
    if (isRectangularBlock(*m_editor) && !isCaretsOnly(*part))
        return tr("The highlighted block does not stand in the same character columns on every "
                  "line (tabs, letters of different widths in this font, or space past the "
                  "ends of lines), so --columns cannot name it. Nothing was copied; turn on "
                  "\"Fixed-width font\", select one range of lines, or turn off \"Selection "
                  "only\" to copy the command for the whole text.");
    return tr("Several selections or carets cannot be written as one tallyline-cli command. "
              "Nothing was copied; select one range of lines or one rectangular block, or turn "
              "off \"Selection only\" to copy the command for the whole text.");
}

void MainWindow::onCopyCommandClicked() {
    const auto operation = static_cast<Operation>(m_tabs->currentIndex());
    if (const QString refusal = commandRefusal(operation); !refusal.isEmpty()) {
        showErrorBox(this, refusal);
        return;
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(pageCommand(operation)));
}

// The empty editor stands for no file: a later Save asks for a name. Edits of an opened file
// are not replaced without asking, as Open asks, though Undo would bring them back.
void MainWindow::onClearClicked() {
    if (m_files->hasUnsavedFileEdits() && !m_files->confirmDrop([this] { onClearClicked(); }))
        return;
    m_control->clear();
}

} // namespace tally::app
