// The live preview below the editor: it follows the active page's fields and the editor.
#include "main_window.h"

#include "editor_prefix.h"
#include "editor_view.h"
#include "generate_page.h"
#include "insert_page.h"
#include "live_preview.h"
#include "preview_panel.h"
#include "replace_page.h"
#include "ui_generate_page.h"
#include "ui_insert_page.h"
#include "ui_replace_page.h"
#include "ui_update_page.h"
#include "update_page.h"

#include <QTabWidget>

void MainWindow::createPreview() {
    m_previewPanel = new PreviewPanel(this);
    LivePreview::Source source{
        [this] { return static_cast<Operation>(std::max(0, m_tabs->currentIndex())); },
        [this](Operation operation) { return previewRequest(operation); },
        m_generate->form().Gen_eMainEdit,
        [this](Operation operation, const std::string &field) {
            return patternField(operation, field);
        }};
    m_livePreview = new LivePreview(*m_previewPanel, std::move(source), this);

    connect(m_generate, &GeneratePage::fieldsChanged, m_livePreview, &LivePreview::scheduleUpdate);
    connect(m_insert, &InsertPage::fieldsChanged, m_livePreview, &LivePreview::scheduleUpdate);
    connect(m_replace, &ReplacePage::fieldsChanged, m_livePreview, &LivePreview::scheduleUpdate);
    connect(m_update, &UpdatePage::fieldsChanged, m_livePreview, &LivePreview::scheduleUpdate);
    connect(m_editor, &EditorView::textChanged, m_livePreview, [this] {
        if (m_tabs->currentIndex() != static_cast<int>(Operation::Generate))
            m_livePreview->scheduleUpdate();
    });
    connect(m_tabs, &QTabWidget::currentChanged, m_livePreview, &LivePreview::scheduleUpdate);
    connect(m_previewPanel, &PreviewPanel::openChanged, this, [this](bool open) {
        placeFrame();
        emit previewVisibilityChanged(open);
    });
    m_livePreview->scheduleUpdate();
}

QLineEdit *MainWindow::patternField(Operation operation, const std::string &field) const {
    const bool search = field == "search text";
    if (!search && field != "after text")
        return nullptr;
    switch (operation) {
    case Operation::Insert:
        return search ? nullptr : m_insert->form().Ins_eWithText;
    case Operation::Replace:
        return search ? m_replace->form().Replace_eSearch : m_replace->form().Replace_eWithText;
    case Operation::Update:
        return search ? nullptr : m_update->form().Update_eWithText;
    case Operation::Generate:
        break;
    }
    return nullptr;
}

PreviewRequest MainWindow::previewRequest(Operation operation) const {
    if (operation == Operation::Generate)
        return {m_generate->parameters(), {}, true};
    const std::string addTag = m_generate->addTag();
    EditorPrefix prefix = editorPrefix(*m_editor, kPreviewScannedLines, kPreviewScannedBytes);
    PreviewRequest request{{}, std::move(prefix.text), prefix.wholeText};
    if (operation == Operation::Insert)
        request.params = m_insert->parameters(addTag);
    else if (operation == Operation::Replace)
        request.params = m_replace->parameters(addTag);
    else
        request.params = m_update->parameters(addTag);
    return request;
}

bool MainWindow::previewVisible() const {
    return m_previewPanel->isOpen();
}

void MainWindow::setPreviewVisible(bool visible) {
    m_previewPanel->setOpen(visible);
}
