// Starting, stopping and undoing runs: each page captures its fields, operation control does
// the rest.
#include "main_window.h"

#include "file_actions.h"
#include "generate_page.h"
#include "insert_page.h"
#include "operation_control.h"
#include "replace_page.h"
#include "update_page.h"

void MainWindow::startOperation(Operation operation) {
    m_control->start(
        operation,
        [this, operation](quint64 runId, RunInput editorText) -> std::unique_ptr<OperationWorker> {
            const std::string addTag = m_generate->addTag();
            switch (operation) {
            case Operation::Generate:
                return std::make_unique<GenerateWorker>(runId, m_generate->parameters());
            case Operation::Insert:
                return std::make_unique<InsertWorker>(runId, m_insert->parameters(addTag),
                                                      editorText);
            case Operation::Replace:
                return std::make_unique<ReplaceWorker>(runId, m_replace->parameters(addTag),
                                                       editorText);
            case Operation::Update:
                break;
            }
            return std::make_unique<UpdateWorker>(runId, m_update->parameters(addTag), editorText);
        });
}

void MainWindow::onGenerateClicked() {
    startOperation(Operation::Generate);
}
void MainWindow::onInsertClicked() {
    startOperation(Operation::Insert);
}
void MainWindow::onReplaceClicked() {
    startOperation(Operation::Replace);
}
void MainWindow::onUpdateClicked() {
    startOperation(Operation::Update);
}
void MainWindow::onStopClicked() {
    m_control->stop();
}
void MainWindow::onUndoClicked() {
    m_control->undo();
}
// The empty editor stands for no file: a later Save asks for a name.
void MainWindow::onClearClicked() {
    m_control->clear();
    m_files->unbindFile();
}
