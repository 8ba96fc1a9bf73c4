#include "editor_view.h"

#include "document_loader.h"
#include "editor_accessibility.h"
#include "primary_selection.h"
#include "utf8_text.h"

#include "scintilla_loader.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QThreadPool>

namespace tally::app {

EditorView::EditorView(QWidget *parent) : QsciScintilla(parent) {
    preferPlainEditorAccessibleWhileUnused();
    setUtf8(true);
    setWrapMode(WrapNone);
    setEolMode(EolUnix);
    for (int margin = 0; margin < 3; ++margin)
        setMarginWidth(margin, 0);
    SendScintilla(SCI_SETSCROLLWIDTH, 1);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1);
    SendScintilla(SCI_SETHSCROLLBAR, 1);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Visible annotations make every document swap walk all lines for their heights; the
    // editor shows none.
    setAnnotationDisplay(AnnotationHidden);
    // Ctrl+click adds a caret or a selection, which a run can take as its part; typing goes
    // to every caret. Alt+drag draws a block, so that Ctrl stays free for adding.
    SendScintilla(SCI_SETRECTANGULARSELECTIONMODIFIER, static_cast<unsigned long>(SCMOD_ALT));
    // A block keeps its width past the ends of shorter lines.
    SendScintilla(SCI_SETVIRTUALSPACEOPTIONS,
                  static_cast<unsigned long>(SCVS_RECTANGULARSELECTION));
    SendScintilla(SCI_SETMULTIPLESELECTION, 1);
    SendScintilla(SCI_SETADDITIONALSELECTIONTYPING, 1);
    SendScintilla(SCI_SETMULTIPASTE, SC_MULTIPASTE_EACH);
    m_fixedWidthFont = new QAction(this);
    m_fixedWidthFont->setObjectName(QStringLiteral("actFixedWidthFont"));
    m_fixedWidthFont->setCheckable(true);
}

EditorView::~EditorView() {
    emit closing();
    // References that outlive the editor no longer reach it; the documents go with it.
    for (const auto &[document, known] : m_documents)
        SendScintilla(SCI_RELEASEDOCUMENT, 0UL, document);
    m_documents.clear();
}

// The text of the shown document is replaced as pasting over all of it would: one edit that
// Ctrl+Z takes back.
void EditorView::setBytes(const std::string &text) {
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(text.size()), text.data());
    SendScintilla(SCI_ENDUNDOACTION);
}

std::string_view EditorView::bytesView() const {
    const auto length = static_cast<std::size_t>(SendScintilla(SCI_GETLENGTH));
    if (length == 0)
        return {};
    // The pointer stays valid until the text changes; it makes the gap buffer contiguous.
    const auto *data = reinterpret_cast<const char *>(SendScintilla(SCI_GETCHARACTERPOINTER));
    return {data, length};
}

qint64 EditorView::byteLength() const {
    return SendScintilla(SCI_GETLENGTH);
}

std::string EditorView::bytes() const {
    return std::string(bytesView());
}

qint64 EditorView::lineCountOfList() const {
    const long length = SendScintilla(SCI_GETLENGTH);
    if (length == 0)
        return 0;
    const long lines = SendScintilla(SCI_GETLINECOUNT);
    const int last = static_cast<int>(SendScintilla(SCI_GETCHARAT, length - 1));
    return last == '\n' || last == '\r' ? lines - 1 : lines;
}

std::string_view EditorView::firstLine() const {
    const auto end = static_cast<std::size_t>(SendScintilla(SCI_GETLINEENDPOSITION, 0UL));
    if (end == 0)
        return {};
    const auto *data = reinterpret_cast<const char *>(
        SendScintilla(SCI_GETRANGEPOINTER, 0UL, static_cast<long>(end)));
    return {data, end};
}

qint64 EditorView::firstLineLength() const {
    return static_cast<qint64>(tally::utf8CharCount(firstLine()));
}

qint64 EditorView::caretInFirstLine() const {
    const auto start = static_cast<std::size_t>(SendScintilla(SCI_GETSELECTIONSTART));
    const std::string_view line = firstLine();
    if (start > line.size())
        return -1;
    return static_cast<qint64>(tally::utf8CharIndex(line, start));
}

void EditorView::placeCaretInFirstLine(qint64 offset) {
    const std::size_t byteOffset =
        tally::utf8ByteOffset(firstLine(), static_cast<std::size_t>(offset));
    SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(byteOffset));
}

std::string EditorView::selectedBytes() const {
    const long start = SendScintilla(SCI_GETSELECTIONSTART);
    const long end = SendScintilla(SCI_GETSELECTIONEND);
    if (end <= start)
        return {};
    const auto *data = reinterpret_cast<const char *>(
        SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), end - start));
    return std::string(data, static_cast<std::size_t>(end - start));
}

std::string EditorView::selectionWithinOneLine() const {
    const long start = SendScintilla(SCI_GETSELECTIONSTART);
    const long end = SendScintilla(SCI_GETSELECTIONEND);
    if (SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(start)) !=
        SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(end)))
        return {};
    return selectedBytes();
}

DocumentRef EditorView::adoptDocument(DocumentLoader &document) {
    // The converted document comes with a reference, which its entry owns from now on.
    const DocumentLoader::Handle built = document.takeDocument();
    m_documents[built.document].loader = built.loader;
    return DocumentRef(*this, built.document);
}

DocumentRef EditorView::shownDocument() {
    return DocumentRef(*this, SendScintillaPtrResult(SCI_GETDOCPOINTER));
}

void EditorView::showDocument(const DocumentRef &document) {
    void *next = document.pointer();
    // The document shown so far is let go of after the swap rather than inside it.
    void *shown = SendScintillaPtrResult(SCI_GETDOCPOINTER);
    if (next == shown)
        return;
    const bool known = m_documents.count(shown) != 0;
    if (!known)
        SendScintilla(SCI_ADDREFDOCUMENT, 0UL, shown);
    SendScintilla(SCI_SETDOCPOINTER, 0UL, next);
    if (known)
        dropIfUnused(shown);
    else
        SendScintilla(SCI_RELEASEDOCUMENT, 0UL, shown);
    Known &entry = m_documents[next];
    // Code page, line-break mode and read-only belong to the document, not to the view.
    SendScintilla(SCI_SETCODEPAGE, static_cast<unsigned long>(SC_CP_UTF8));
    SendScintilla(SCI_SETEOLMODE, static_cast<unsigned long>(SC_EOL_LF));
    SendScintilla(SCI_SETREADONLY, static_cast<unsigned long>(entry.holds > 0));
    if (!std::exchange(entry.shownBefore, true)) {
        SendScintilla(SCI_EMPTYUNDOBUFFER);
        SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    }
    SendScintilla(SCI_SETFIRSTVISIBLELINE, 0UL);
    SendScintilla(SCI_SETXOFFSET, 0UL);
    emit textChanged();
}

DocumentHold EditorView::holdDocument() {
    return holdDocument(shownDocument());
}

DocumentHold EditorView::holdDocument(const DocumentRef &document) {
    ++m_documents[document.pointer()].holds;
    if (isShown(document))
        SendScintilla(SCI_SETREADONLY, 1UL);
    return DocumentHold(document);
}

void EditorView::retain(void *document) {
    const auto [entry, added] = m_documents.try_emplace(document);
    if (added) {
        SendScintilla(SCI_ADDREFDOCUMENT, 0UL, document);
        entry->second.shownBefore = isShownPointer(document);
    }
    ++entry->second.refs;
}

void EditorView::release(void *document) {
    const auto entry = m_documents.find(document);
    if (entry == m_documents.end())
        return;
    --entry->second.refs;
    dropIfUnused(document);
}

void EditorView::unhold(void *document) {
    const auto entry = m_documents.find(document);
    if (entry != m_documents.end() && --entry->second.holds == 0 && isShownPointer(document))
        SendScintilla(SCI_SETREADONLY, 0UL);
}

// A large document takes a while to free: one the editor built is freed on a pool thread,
// through its loader view (Scintilla's documents touch nothing else when they go).
void EditorView::dropIfUnused(void *document) {
    const auto entry = m_documents.find(document);
    if (entry == m_documents.end() || entry->second.refs > 0 || isShownPointer(document))
        return;
    ScintillaLoader *loader = entry->second.loader;
    m_documents.erase(entry);
    if (loader)
        QThreadPool::globalInstance()->start([loader] { loader->Release(); });
    else
        SendScintilla(SCI_RELEASEDOCUMENT, 0UL, document);
}

bool EditorView::isShownPointer(void *document) const {
    return SendScintillaPtrResult(SCI_GETDOCPOINTER) == document;
}

bool EditorView::isShown(const DocumentRef &document) const {
    return isShownPointer(document.pointer());
}

template <typename Use> auto EditorView::withDocument(void *document, Use use) {
    if (isShownPointer(document))
        return use(static_cast<QsciScintillaBase &>(*this));
    if (!m_reader) {
        m_reader = new QsciScintillaBase(this);
        m_reader->hide();
    }
    m_reader->SendScintilla(SCI_SETDOCPOINTER, 0UL, document);
    auto result = use(*m_reader);
    // A new empty document of its own: the reader keeps no other alive.
    m_reader->SendScintilla(SCI_SETDOCPOINTER, 0UL, 0L);
    return result;
}

std::string_view EditorView::bytesOf(const DocumentRef &document) {
    return withDocument(document.pointer(), [](QsciScintillaBase &view) -> std::string_view {
        const auto length = static_cast<std::size_t>(view.SendScintilla(SCI_GETLENGTH));
        if (length == 0)
            return {};
        return {reinterpret_cast<const char *>(view.SendScintilla(SCI_GETCHARACTERPOINTER)),
                length};
    });
}

bool EditorView::isModifiedSinceSavePoint(const DocumentRef &document) {
    return withDocument(document.pointer(), [](QsciScintillaBase &view) {
        return view.SendScintilla(SCI_GETMODIFY) != 0;
    });
}

void EditorView::setSavePoint(const DocumentRef &document) {
    withDocument(document.pointer(), [](QsciScintillaBase &view) {
        view.SendScintilla(SCI_SETSAVEPOINT);
        return true;
    });
}

void EditorView::selectWholeText() {
    const auto length = static_cast<unsigned long>(SendScintilla(SCI_GETLENGTH));
    // Unlike SCI_SELECTALL this does not claim the primary selection with a copy.
    SendScintilla(SCI_SETSELECTION, 0UL, static_cast<long>(length));
    emit QSCN_SELCHANGED(length > 0);
    if (length > 0)
        offerSelectionLazily(this);
}

// What Scintilla copied into the primary selection is replaced by the offer: the same text,
// read when asked for.
void EditorView::offerSelectionIfAny() {
    if (SendScintilla(SCI_GETSELECTIONEMPTY) == 0)
        offerSelectionLazily(this);
}

void EditorView::selectSpans(const std::vector<tally::ByteSpan> &spans) {
    if (spans.empty())
        return;
    // Carets at the starts, as selectWholeText leaves it. The view is not moved to the part:
    // a caret or a view far into a new document has the whole text before it styled on the
    // interface thread, a second for millions of lines.
    SendScintilla(SCI_SETSELECTION, spans.front().begin, static_cast<long>(spans.front().end));
    if (spans.size() > 1) {
        for (std::size_t i = 1; i < spans.size(); ++i)
            SendScintilla(SCI_ADDSELECTION, spans[i].begin, static_cast<long>(spans[i].end));
        // Far into a large document this holds the interface thread (150 ms with the first
        // selection 2.5 million lines in), so only several selections pay for it.
        SendScintilla(SCI_SETMAINSELECTION, 0UL);
    }
    const bool selected = SendScintilla(SCI_GETSELECTIONEMPTY) == 0;
    emit QSCN_SELCHANGED(selected);
    if (selected)
        offerSelectionLazily(this);
}

// On X11 and Wayland this Scintilla takes a press with Ctrl for one with Alt, which draws a
// block, and so has no gesture that adds a selection: Alt+press is handed on as the press that
// draws a block, and Ctrl+press adds a caret here, which a drag stretches into a selection.
void EditorView::mousePressEvent(QMouseEvent *event) {
    const Qt::KeyboardModifiers held =
        event->modifiers() &
        (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool left = event->button() == Qt::LeftButton;
    if (left && held == Qt::ControlModifier) {
        setFocus();
        const long at = positionAt(event->position().toPoint());
        SendScintilla(SCI_ADDSELECTION, static_cast<unsigned long>(at), at);
        m_addingSelection = true;
        emit QSCN_SELCHANGED(SendScintilla(SCI_GETSELECTIONEMPTY) == 0);
    } else if (left && (held & Qt::AltModifier) && !(held & Qt::ControlModifier)) {
        QMouseEvent block(event->type(), event->position(), event->scenePosition(),
                          event->globalPosition(), event->button(), event->buttons(),
                          (held & ~Qt::AltModifier) | Qt::ControlModifier);
        QsciScintilla::mousePressEvent(&block);
    } else if (!extendByClickLazily(*this, *event, [this](QMouseEvent &press) {
                   QsciScintilla::mousePressEvent(&press);
               })) {
        QsciScintilla::mousePressEvent(event);
    }
    m_pressed = true;
    emit mouseDown();
}

void EditorView::mouseMoveEvent(QMouseEvent *event) {
    if (!m_addingSelection) {
        QsciScintilla::mouseMoveEvent(event);
        return;
    }
    const long main = SendScintilla(SCI_GETMAINSELECTION);
    SendScintilla(SCI_SETSELECTIONNCARET, static_cast<unsigned long>(main),
                  positionAt(event->position().toPoint()));
}

long EditorView::positionAt(const QPoint &point) const {
    return SendScintilla(SCI_POSITIONFROMPOINT, static_cast<unsigned long>(std::max(0, point.x())),
                         static_cast<long>(std::max(0, point.y())));
}

void EditorView::mouseReleaseEvent(QMouseEvent *event) {
    if (std::exchange(m_addingSelection, false))
        emit QSCN_SELCHANGED(SendScintilla(SCI_GETSELECTIONEMPTY) == 0);
    QsciScintilla::mouseReleaseEvent(event);
    offerSelectionIfAny();
    emit mouseUp();
    if (m_pressed && event->button() == Qt::LeftButton)
        emit clicked();
    m_pressed = false;
}

// The release that ends a double-click is a click too: the word it selected gives the
// position, not the place the first click left.
void EditorView::mouseDoubleClickEvent(QMouseEvent *event) {
    QsciScintilla::mouseDoubleClickEvent(event);
    offerSelectionIfAny();
    m_pressed = event->button() == Qt::LeftButton;
}

void EditorView::keyPressEvent(QKeyEvent *event) {
    // Tab belongs to the text; Ctrl+Tab and Ctrl+Shift+Tab leave the editor as Tab leaves a
    // field (the editor's own focusNextPrevChild refuses, to keep Tab).
    const int key = event->key();
    if ((event->modifiers() & Qt::ControlModifier) &&
        (key == Qt::Key_Tab || key == Qt::Key_Backtab)) {
        QWidget::focusNextPrevChild(key == Qt::Key_Tab &&
                                    !(event->modifiers() & Qt::ShiftModifier));
        return;
    }
    if (!selectByKeyLazily(*this, *event)) {
        QsciScintilla::keyPressEvent(event);
        offerSelectionIfAny();
    }
    if (event->modifiers() & Qt::ShiftModifier)
        emit shiftKeyDown();
}

void EditorView::keyReleaseEvent(QKeyEvent *event) {
    QsciScintilla::keyReleaseEvent(event);
    if (event->modifiers() & Qt::ShiftModifier)
        emit shiftKeyUp();
}

void EditorView::contextMenuEvent(QContextMenuEvent *event) {
    QMenu *menu = createStandardContextMenu();
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    menu->addAction(m_fixedWidthFont);
    menu->popup(event->globalPos());
}

int EditorView::linesShownAt(int height) const {
    const int chrome = this->height() - viewport()->height();
    const auto lineHeight = const_cast<EditorView *>(this)->SendScintilla(SCI_TEXTHEIGHT, 0UL);
    return lineHeight > 0 ? std::max(0, height - chrome) / static_cast<int>(lineHeight) : 0;
}

} // namespace tally::app
