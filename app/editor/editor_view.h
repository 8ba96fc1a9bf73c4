#pragma once

#include <Qsci/qsciscintilla.h>

#include "text_part.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class DocumentLoader;
class ScintillaLoader;

// The editor every operation works on: UTF-8 bytes in and out, no wrapping, both scroll
// bars. Offsets the user sees as positions are counted in characters.
class EditorView : public QsciScintilla {
    Q_OBJECT
public:
    explicit EditorView(QWidget *parent = nullptr);
    // Tells `closing` while the editor's Scintilla still stands.
    ~EditorView() override;

    // Replaces the whole text at once; the editor's own undo does not keep the old text.
    void setBytes(const std::string &text);
    std::string bytes() const;
    std::string_view bytesView() const;
    // The text's length in bytes, without making its buffer contiguous.
    qint64 byteLength() const;

    // How many whole lines the editor shows when it is `height` pixels high.
    int linesShownAt(int height) const;
    // Lines by the list-of-lines rule: a final line break starts no further line.
    qint64 lineCountOfList() const;

    // Character offset of the selection start (the caret when nothing is selected), or -1
    // when it lies beyond the first line.
    qint64 caretInFirstLine() const;
    // Characters in the first line, without its line break.
    qint64 firstLineLength() const;
    // Puts the caret just before character `offset` of the first line, selecting nothing.
    void placeCaretInFirstLine(qint64 offset);

    std::string selectedBytes() const;
    // The selection when it lies within one line, else nothing: a search text never spans
    // lines, and a large selection is not copied for nothing.
    std::string selectionWithinOneLine() const;

    // Shows a document built away from the editor in place of the current one, which is
    // freed; the editor's own undo starts empty. Notifies textChanged like any change.
    void showDocument(DocumentLoader &document);
    // Keeps the current document as it is, for a run or a save that reads its bytes in place
    // or for Undo: it stays alive, unchanged and read-only whenever shown, until every hold
    // on it is released.
    void *holdDocument();
    void releaseDocument(void *document);
    bool isShown(void *document) const;
    // Shows a held document again in place of the current one.
    void showHeldDocument(void *document);
    // Selects the whole text, the caret at its start, without copying it into the X primary
    // selection up front: the selection is offered there and read only when asked for.
    void selectWholeText();
    // Selects the spans, the first as the main selection; offered to the primary selection the
    // same way.
    void selectSpans(const std::vector<tally::ByteSpan> &spans);

signals:
    // Whoever makes documents for the editor on another thread waits for that to end.
    void closing();
    void clicked();
    void mouseDown();
    void mouseUp();
    void shiftKeyDown();
    void shiftKeyUp();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    std::string_view firstLine() const;
    void showDocumentPointer(void *document);
    void letGo(void *document);

    bool m_pressed = false;
    std::map<void *, int> m_holds;
    // The documents this editor built, by the loader view that releases one on any thread.
    std::map<void *, ScintillaLoader *> m_built;
};
