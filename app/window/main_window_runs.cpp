// Starting, stopping and undoing runs: the window captures the fields, operation control
// does the rest.
#include "main_window.h"

#include "operation_control.h"
#include "run_parameters.h"

void TfMain::startOperation(Operation operation) {
    m_control->start(
        operation,
        [this, operation](quint64 runId, TextPtr editorText) -> std::unique_ptr<OperationWorker> {
            switch (operation) {
            case Operation::Generate:
                return std::make_unique<TGen_Thread>(runId, captureGeneration(*this));
            case Operation::Insert:
                return std::make_unique<TIns_Thread>(runId, captureInsert(*this),
                                                     std::move(editorText));
            case Operation::Replace:
                return std::make_unique<TReplace_Thread>(runId, captureReplace(*this),
                                                         std::move(editorText));
            case Operation::Update:
                break;
            }
            return std::make_unique<TUpdate_Thread>(runId, captureUpdate(*this),
                                                    std::move(editorText));
        });
}

void TfMain::Gen_bGenerationClick() {
    startOperation(Operation::Generate);
}
void TfMain::Ins_bInsertToPosClick() {
    startOperation(Operation::Insert);
}
void TfMain::Replace_bSReplaceClick() {
    startOperation(Operation::Replace);
}
void TfMain::Update_bUpdateClick() {
    startOperation(Operation::Update);
}
void TfMain::bStopClick() {
    m_control->stop();
}
void TfMain::bUndoClick() {
    m_control->undo();
}
void TfMain::bClearClick() {
    m_control->clear();
}
