#include "undo_store.h"

#include "abandoned_thread.h"
#include "document_build.h"
#include "editor_view.h"
#include "text_capture.h"
#include "working_set.h"

#include <QAbstractButton>

UndoStore::UndoStore(EditorView &editor, QAbstractButton &undoButton)
    : m_editor(editor), m_undoButton(undoButton),
      m_snapshot(std::make_shared<const std::string>()) {}

UndoStore::~UndoStore() = default;

std::shared_ptr<std::string> UndoStore::openForRun() {
    dropConversion();
    auto text = std::make_shared<std::string>();
    m_snapshotBeforeRun = std::exchange(m_snapshot, text);
    m_documentBeforeRun = std::exchange(m_document, nullptr);
    m_enabledBeforeRun = m_undoButton.isEnabled();
    return text;
}

bool UndoStore::keepEditorText(Operation operation, const std::shared_ptr<std::string> &text,
                               bool readsText) {
    m_undoButton.setEnabled(true);
    const std::string_view shown = m_editor.bytesView();
    if (shown.size() <= kAtOnceBytes) {
        text->assign(shown);
    } else if (operation == Operation::Generate && !readsText) {
        // Generate reads no text: Undo keeps the document itself, unchanged, not a copy.
        m_document = m_editor.holdDocument();
    } else {
        m_capture = std::make_unique<TextCapture>(m_editor, text);
        connect(m_capture.get(), &TextCapture::captured, this, &UndoStore::finishCapture);
        return true;
    }
    dropUndoBeforeRun();
    return false;
}

void UndoStore::finishCapture() {
    if (!m_capture)
        return;
    m_capture.reset();
    dropUndoBeforeRun();
    emit captured();
}

void UndoStore::dropCapture() {
    if (!m_capture)
        return;
    abandonThread(std::move(m_capture), this);
    m_snapshot = std::move(m_snapshotBeforeRun);
    m_document = std::exchange(m_documentBeforeRun, nullptr);
    m_undoButton.setEnabled(m_enabledBeforeRun);
}

void UndoStore::dropUndoBeforeRun() {
    m_snapshotBeforeRun.reset();
    if (void *document = std::exchange(m_documentBeforeRun, nullptr))
        m_editor.releaseDocument(document);
}

// The copy is made on a thread, and the document is writable once it is done.
void UndoStore::convertShownDocument() {
    if (!m_document || m_conversion || !m_editor.isShown(m_document))
        return;
    auto copy = std::make_shared<std::string>();
    m_conversion = std::make_unique<TextCapture>(m_editor, copy);
    connect(m_conversion.get(), &TextCapture::captured, this, [this, copy] {
        if (!m_conversion || sender() != m_conversion.get())
            return;
        m_conversion.reset();
        m_snapshot = copy;
        m_editor.releaseDocument(std::exchange(m_document, nullptr));
    });
}

void UndoStore::dropConversion() {
    if (m_conversion)
        abandonThread(std::move(m_conversion), this);
}

// The snapshot is needed no more once restored: Undo is disabled until the next run
// replaces it.
bool UndoStore::undo() {
    // Undo from the keyboard while the run's text is being copied: the copy ends first.
    if (m_capture) {
        m_capture->wait();
        finishCapture();
    }
    m_undoButton.setEnabled(false);
    stopRestore(false);
    dropConversion();
    TextPtr snapshot = std::exchange(m_snapshot, std::make_shared<const std::string>());
    if (void *document = std::exchange(m_document, nullptr)) {
        if (!m_editor.isShown(document))
            m_editor.showHeldDocument(document);
        m_editor.releaseDocument(document);
        return false;
    }
    if (snapshot->size() <= kAtOnceBytes) {
        std::unique_ptr<DocumentLoader> document = DocumentLoader::create(m_editor);
        document->append(*snapshot);
        m_editor.showDocument(*document);
        return false;
    }
    m_restore = startDocumentBuild(m_editor, std::move(snapshot), this, &UndoStore::finishRestore,
                                   &UndoStore::failRestore);
    return true;
}

void UndoStore::finishRestore() {
    if (!m_restore || sender() != m_restore.get())
        return;
    const std::unique_ptr<DocumentBuild> restore = std::move(m_restore);
    m_editor.showDocument(*restore->takeDocument());
    releaseInBackground(restore->takeText());
    emit restored();
}

// The document could not hold the text: the editor keeps its own, and Undo its text.
void UndoStore::failRestore() {
    if (!m_restore || sender() != m_restore.get())
        return;
    stopRestore(true);
    emit restoreFailed();
}

void UndoStore::stopRestore(bool giveBack) {
    if (!m_restore)
        return;
    if (giveBack) {
        m_snapshot = m_restore->text();
        m_undoButton.setEnabled(true);
    }
    abandonThread(std::move(m_restore), this);
}
