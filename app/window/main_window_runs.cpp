// Starting, stopping and undoing runs: each page captures its fields, operation control does
// the rest.
#include "main_window.h"

#include "command_text.h"
#include "file_actions.h"
#include "generate_page.h"
#include "insert_page.h"
#include "operation_control.h"
#include "replace_page.h"
#include "update_page.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTabWidget>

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

// The same parameters a run of the page would take.
std::string MainWindow::pageCommand(Operation operation) const {
    const std::string addTag = m_generate->addTag();
    switch (operation) {
    case Operation::Generate:
        return tally::generateCommand(m_generate->parameters());
    case Operation::Insert:
        return tally::insertCommand(m_insert->parameters(addTag));
    case Operation::Replace:
        return tally::replaceCommand(m_replace->parameters(addTag));
    case Operation::Update:
        break;
    }
    return tally::updateCommand(m_update->parameters(addTag));
}

void MainWindow::onCopyCommandClicked() {
    const auto operation = static_cast<Operation>(m_tabs->currentIndex());
    QGuiApplication::clipboard()->setText(QString::fromStdString(pageCommand(operation)));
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
