#pragma once

#include <Qsci/qsciscintilla.h>

#include "document_ref.h"
#include "text_part.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tally::app {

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

    // Replaces the whole text as pasting over all of it would.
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

    // A document built away from the editor, not shown yet.
    DocumentRef adoptDocument(DocumentLoader &document);
    DocumentRef shownDocument();
    // Shows `document` in place of the current one, which goes once nothing refers to it. A
    // document shown for the first time starts with an empty undo, at its save point; one shown
    // before keeps its own undo and save point. Notifies textChanged like any change.
    void showDocument(const DocumentRef &document);
    void showDocument(DocumentLoader &document) { showDocument(adoptDocument(document)); }
    // Keeps the shown document as it is, for a run or a save that reads its bytes in place: it
    // stays alive, unchanged and read-only whenever shown, until every hold on it is released.
    DocumentHold holdDocument();
    DocumentHold holdDocument(const DocumentRef &document);
    bool isShown(const DocumentRef &document) const;

    // A document's bytes, shown or not, valid until it changes.
    std::string_view bytesOf(const DocumentRef &document);
    // Whether a document changed since its save point, which setSavePoint moves to now.
    bool isModifiedSinceSavePoint(const DocumentRef &document);
    void setSavePoint(const DocumentRef &document);

    // Selects the whole text, the caret at its start, without copying it into the X primary
    // selection up front: the selection is offered there and read only when asked for.
    void selectWholeText();
    // Selects the spans, the first as the main selection; offered to the primary selection the
    // same way.
    void selectSpans(const std::vector<tally::ByteSpan> &spans);

    // The editor's context menu offers it, under the standard items; the window gives it its
    // text and acts on it.
    QAction *fixedWidthFontAction() const { return m_fixedWidthFont; }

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
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    friend class DocumentRef;
    friend class DocumentHold;
    // A document the editor refers to owns one of Scintilla's references, let go of once no
    // DocumentRef refers to it and it is not shown; `loader` frees a built one on any thread.
    struct Known {
        ScintillaLoader *loader = nullptr;
        int refs = 0;
        int holds = 0;
        bool shownBefore = false;
    };

    std::string_view firstLine() const;
    void offerSelectionIfAny();
    // The text position nearest to a point of the viewport.
    long positionAt(const QPoint &point) const;
    void retain(void *document);
    void release(void *document);
    void unhold(void *document);
    void dropIfUnused(void *document);
    bool isShownPointer(void *document) const;
    // Runs `use` with a Scintilla that shows `document`: this editor when it does, else a
    // hidden reader that lets go of it afterwards.
    template <typename Use> auto withDocument(void *document, Use use);

    QAction *m_fixedWidthFont = nullptr;
    bool m_pressed = false;
    bool m_addingSelection = false;
    std::map<void *, Known> m_documents;
    QsciScintillaBase *m_reader = nullptr;
};

} // namespace tally::app
