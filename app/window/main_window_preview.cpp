// The live preview below the editor: it follows the active page's fields and the editor.
#include "main_window.h"

#include "editor_part.h"
#include "editor_prefix.h"
#include "editor_view.h"
#include "generate_page.h"
#include "live_preview.h"
#include "preview_panel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>

#include <algorithm>

namespace tally::app {

// Puts the editor above the preview in a vertical splitter and feeds a LivePreview from the
// current tab, its page's fields and the editor; every signal that can change the preview only
// schedules an update.
void MainWindow::createPreview() {
    m_splitter = new QSplitter(Qt::Vertical, this);
    m_splitter->setObjectName(QStringLiteral("EditorSplitter"));
    // Neither pane can be dragged to nothing; the editor's stretch factor of 1 against the
    // preview's 0 gives all growth of the window to the editor.
    m_splitter->setChildrenCollapsible(false);
    m_previewPanel = new PreviewPanel;
    m_splitter->addWidget(m_editor);
    m_splitter->addWidget(m_previewPanel);
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);
    m_previewHeight = PreviewPanel::openHeight();
    // After a drag the editor's rule is applied first, and only an open preview's height is
    // remembered, so a closed one's header height never becomes the height to reopen at.
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] {
        keepEditorTaller();
        if (m_previewPanel->isOpen())
            m_previewHeight = m_previewPanel->height();
    });
    LivePreview::Source source{
        [this] { return static_cast<Operation>(std::max(0, m_tabs->currentIndex())); },
        [this](Operation operation) { return previewRequest(operation); },
        &m_generate->templateField(),
        [this](Operation operation, tally::FieldId field) {
            // A field control that is not a QLineEdit gives a null pointer here.
            return qobject_cast<QLineEdit *>(page(operation).fieldControl(field));
        }};
    m_livePreview = new LivePreview(*m_previewPanel, std::move(source), this);

    for (OperationPage *page : m_pages)
        connect(page, &OperationPage::fieldsChanged, m_livePreview, &LivePreview::scheduleUpdate);
    // A Generate request carries no editor text, so editor edits on that page schedule nothing.
    connect(m_editor, &EditorView::textChanged, m_livePreview, [this] {
        if (m_tabs->currentIndex() != static_cast<int>(Operation::Generate))
            m_livePreview->scheduleUpdate();
    });
    connect(m_tabs, &QTabWidget::currentChanged, m_livePreview, &LivePreview::scheduleUpdate);
    connect(m_selectionOnly, &QCheckBox::toggled, m_livePreview, &LivePreview::scheduleUpdate);
    // A selection change can matter only when the run is limited to the selection.
    connect(m_editor, &EditorView::selectionChanged, m_livePreview, [this] {
        if (selectionOnly() && m_tabs->currentIndex() != static_cast<int>(Operation::Generate))
            m_livePreview->scheduleUpdate();
    });
    connect(m_previewPanel, &PreviewPanel::openChanged, this, [this](bool open) {
        openPreviewPart(open);
        emit previewVisibilityChanged(open);
    });
    // The first preview is asked for at once, before any field changes.
    m_livePreview->scheduleUpdate();
}

namespace {

// The part as it stands in an excerpt of the editor's text that begins with its first line.
tally::PartChoice partInExcerpt(const tally::PartChoice &part, const EditorPrefix &excerpt) {
    tally::PartChoice inExcerpt;
    // Three shapes of part. With lines and their bytes, the byte span is clamped into the excerpt
    // and made relative to it: an excerpt starting at 100 with 50 bytes and a span 120..180 gives
    // 20..50.
    if (part.lines && part.lineBytes) {
        inExcerpt.lines = part.lines;
        const std::size_t excerptEnd = excerpt.start + excerpt.text.size();
        const auto inside = [&](std::size_t position) {
            return std::clamp(position, excerpt.start, excerptEnd) - excerpt.start;
        };
        inExcerpt.lineBytes =
            tally::ByteSpan{inside(part.lineBytes->begin), inside(part.lineBytes->end)};
        return inExcerpt;
    }
    if (part.lines) {
        tally::TextPart lines = *part.lines;
        if (lines.lines.last)
            *lines.lines.last -= lines.lines.first - 1;
        lines.lines.first = 1;
        inExcerpt.lines = lines;
        return inExcerpt;
    }
    // Otherwise each piece is shifted by the excerpt's start; from the first piece that ends past
    // the excerpt, it and all later pieces are left out.
    for (const tally::ByteSpan &piece : part.pieces) {
        if (piece.end > excerpt.start + excerpt.text.size())
            break;
        inExcerpt.pieces.push_back({piece.begin - excerpt.start, piece.end - excerpt.start});
    }
    return inExcerpt;
}

} // namespace

PreviewRequest MainWindow::previewRequest(Operation operation) const {
    // Generate takes no part and no editor text.
    if (operation == Operation::Generate)
        return PreviewRequest(runParameters(operation, std::nullopt));
    const std::optional<tally::PartChoice> part = runPart();
    // With no part the excerpt starts at the top; with one it starts at the part's first line, and
    // firstLineNumber, counted from 1, tells the preview which line that is.
    const long firstLine = part ? firstLineOf(*m_editor, *part) : 0;
    EditorPrefix prefix =
        editorPrefix(*m_editor, kPreviewScannedLines, kPreviewScannedBytes, firstLine);
    PreviewRequest request(runParameters(operation, part), {}, prefix.wholeText);
    request.firstLineNumber = static_cast<std::size_t>(firstLine) + 1;
    if (part)
        request.part = partInExcerpt(*part, prefix);
    // The text is moved only after partInExcerpt, which reads its size.
    request.editorPrefix = std::move(prefix.text);
    return request;
}

bool MainWindow::previewVisible() const {
    return m_previewPanel->isOpen();
}

void MainWindow::setPreviewVisible(bool visible) {
    m_previewPanel->setOpen(visible);
}

// Closed, the preview keeps its header and the editor takes the rest; open again, it comes
// back at the height it had.
void MainWindow::openPreviewPart(bool open) {
    // The splitter's height less its handle is shared out: with 600 and a handle of 6, an open
    // preview of 200 leaves 394 to the editor.
    const int total = m_splitter->height() - m_splitter->handleWidth();
    const int preview = open ? m_previewHeight : PreviewPanel::headerHeight();
    m_splitter->setSizes({total - preview, preview});
    keepEditorTaller();
}

// The editor keeps at least as many lines as the preview shows: the preview gives up height
// first, whatever the window's size or the splitter's place.
void MainWindow::keepEditorTaller() {
    // A hidden window's sizes mean nothing, and a closed preview is only its header.
    if (!m_previewPanel->isOpen() || !isVisible())
        return;
    const QList<int> sizes = m_splitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    int preview = sizes.value(1);
    const int least = m_previewPanel->minimumSizeHint().height();
    // The preview shrinks a pixel at a time while it would show more lines than the editor, but
    // never below its minimum size hint; the editor gets every pixel it gives up.
    while (preview > least &&
           m_previewPanel->linesShownAt(preview) > m_editor->linesShownAt(total - preview))
        --preview;
    if (preview != sizes.value(1))
        m_splitter->setSizes({total - preview, preview});
}

int MainWindow::previewHeight() const {
    return m_previewHeight;
}

void MainWindow::setPreviewHeight(int height) {
    // The height is at least the panel's minimum; a closed panel only stores it for the next
    // opening.
    m_previewHeight = std::max(height, m_previewPanel->minimumSizeHint().height());
    if (m_previewPanel->isOpen())
        openPreviewPart(true);
}

} // namespace tally::app
