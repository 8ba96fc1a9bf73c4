#pragma once

#include <QPointer>
#include <QThread>

#include <memory>
#include <string>

class EditorView;

// Copies the editor's text on its own thread, for a text too large to copy within one turn
// of the event loop. The document is held and read-only meanwhile, so that its bytes can
// neither change nor go away under the copy; a new text comes into the editor as a new
// document (EditorView::showDocument), which leaves the held one alone.
class TextCapture : public QThread {
    Q_OBJECT
public:
    // On the interface thread; starts copying into `into`.
    TextCapture(EditorView &editor, std::shared_ptr<std::string> into);
    // Waits for the copy, then gives the document back to the editor's user.
    ~TextCapture() override;

signals:
    void captured();

private:
    void run() override;

    QPointer<EditorView> m_editor;
    void *m_document;
    const char *m_bytes;
    std::size_t m_length;
    std::shared_ptr<std::string> m_into;
};
