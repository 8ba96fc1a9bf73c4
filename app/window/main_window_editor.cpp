// The conveniences around the editor: position picking, the arrow labels, the selection
// that fills the search field.
#include "main_window.h"

#include "editor_view.h"
#include "error_box.h"
#include "failure_messages.h"
#include "number_text.h"
#include "operation_page.h"

#include <QLineEdit>
#include <QTabWidget>

namespace tally::app {

void MainWindow::connectPages() {
    for (OperationPage *page : m_pages) {
        connect(page, &OperationPage::arrowClicked, this, [this, page] { moveCaretTo(*page); });
    }
    connectGeneratePage();
}

OperationPage &MainWindow::page(Operation operation) const {
    return *m_pages[static_cast<std::size_t>(operation)];
}

OperationPage &MainWindow::currentPage() const {
    return page(static_cast<Operation>(std::max(0, m_tabs->currentIndex())));
}

void MainWindow::onEditorClicked() {
    if (QLineEdit *field = currentPage().positionField()) {
        const qint64 caret = m_editor->caretInFirstLine();
        if (caret >= 0)
            field->setText(QString::number(caret + 1));
    }
    hideQuickAdd();
}

// A page with a search field takes the selection as the text to search for.
void MainWindow::selectionToSearchField() {
    auto *search =
        qobject_cast<QLineEdit *>(currentPage().fieldControl(tally::FieldId::SearchText));
    if (!search)
        return;
    const std::string selection = m_editor->selectionWithinOneLine();
    if (!selection.empty())
        search->setText(QString::fromStdString(selection));
}

void MainWindow::moveCaretTo(const OperationPage &page) {
    const QLineEdit *positionField = page.positionField();
    if (!positionField)
        return;
    m_editor->setFocus();
    const QString text = positionField->text();
    const std::optional<std::int32_t> position = tally::parseSignedNumber(text.toStdString());
    if (!position) {
        showErrorBox(this, badNumberMessage(fieldCaption(page.operation(), tally::FieldId::Position,
                                                         interfaceLanguage()),
                                            text, interfaceLanguage()));
        return;
    }
    // A position of 0 or below has no place before the first character: the caret stays.
    if (*position >= 1 && *position < m_editor->firstLineLength())
        m_editor->placeCaretInFirstLine(*position - 1);
}

} // namespace tally::app
