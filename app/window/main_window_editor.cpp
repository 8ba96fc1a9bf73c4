// The conveniences around the editor: position picking, the arrow labels, the selection
// that fills the search field.
#include "main_window.h"

#include "editor_view.h"
#include "error_box.h"
#include "failure_messages.h"
#include "insert_page.h"
#include "number_text.h"
#include "replace_page.h"
#include "shown_caption.h"
#include "ui_insert_page.h"
#include "ui_replace_page.h"
#include "ui_update_page.h"
#include "update_page.h"

#include <QTabWidget>

namespace {

constexpr int kReplacePage = 2;

QString captionWithoutColon(const QString &caption) {
    QString text = shownCaption(caption).trimmed();
    if (text.endsWith(u':'))
        text.chop(1);
    return text;
}

} // namespace

void MainWindow::connectPages() {
    connect(m_insert, &InsertPage::arrowClicked, this, [this] {
        moveCaretTo(*m_insert->form().Ins_ePosition, *m_insert->form().Ins_lPosition);
    });
    connect(m_replace, &ReplacePage::arrowClicked, this, [this] {
        moveCaretTo(*m_replace->form().Replace_ePosition, *m_replace->form().Replace_lPosition);
    });
    connect(m_update, &UpdatePage::arrowClicked, this, [this] {
        moveCaretTo(*m_update->form().Update_ePosition, *m_update->form().Update_lPosition);
    });
    connectGeneratePage();
}

// The position field of the pages that have one, by page index.
QLineEdit *MainWindow::positionFieldOfPage(int page) const {
    switch (page) {
    case 1:
        return m_insert->form().Ins_ePosition;
    case 2:
        return m_replace->form().Replace_ePosition;
    case 3:
        return m_update->form().Update_ePosition;
    default:
        return nullptr;
    }
}

void MainWindow::onEditorClicked() {
    if (QLineEdit *field = positionFieldOfPage(m_tabs->currentIndex())) {
        const qint64 caret = m_editor->caretInFirstLine();
        if (caret >= 0)
            field->setText(QString::number(caret + 1));
    }
    hideQuickAdd();
}

void MainWindow::selectionToSearchField() {
    if (m_tabs->currentIndex() != kReplacePage)
        return;
    const std::string selection = m_editor->selectionWithinOneLine();
    if (!selection.empty())
        m_replace->form().Replace_eSearch->setText(QString::fromStdString(selection));
}

void MainWindow::moveCaretTo(const QLineEdit &positionField, const QLabel &positionLabel) {
    m_editor->setFocus();
    const QString text = positionField.text();
    const std::optional<std::int32_t> position = tally::parseSignedNumber(text.toStdString());
    if (!position) {
        showErrorBox(this, badNumberMessage(captionWithoutColon(positionLabel.text()), text,
                                            interfaceLanguage()));
        return;
    }
    // A position of 0 or below has no place before the first character: the caret stays.
    if (*position >= 1 && *position < m_editor->firstLineLength())
        m_editor->placeCaretInFirstLine(*position - 1);
}
