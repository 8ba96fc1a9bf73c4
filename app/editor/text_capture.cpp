/*
 * Copies the editor's bytes on a worker thread while the document is held, and gives the hold back
 * once the copy is done.
 */
#include "text_capture.h"

#include "editor_view.h"
#include "run_gate.h"

TextCapture::TextCapture(EditorView &editor, std::shared_ptr<std::string> into)
    : m_editor(&editor), m_into(std::move(into)) {
    // Held before the view is read, so the pointer and length taken below stay valid until the
    // destructor releases the hold.
    m_document = editor.holdDocument();
    const std::string_view bytes = editor.bytesView();
    m_bytes = bytes.data();
    m_length = bytes.size();
    // Started last, once every field that run() reads is set.
    start(QThread::NormalPriority);
}

TextCapture::~TextCapture() {
    wait();
    // Without its editor the document goes with the program.
    if (m_editor)
        m_editor->releaseDocument(m_document);
}

void TextCapture::run() {
    RunGate::pass(RunGate::Point::Copying);
    m_into->assign(m_bytes, m_length);
    emit captured();
}
