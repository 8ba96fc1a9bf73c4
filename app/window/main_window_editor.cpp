// The conveniences around the editor: position picking, the arrow labels, the selection
// that fills the search field.
#include "main_window.h"

#include "editor_view.h"
#include "error_box.h"
#include "failure_messages.h"
#include "number_text.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {

constexpr int kReplacePage = 2;

// The position field of the pages that have one, by page index.
const char *positionFieldOfPage(int page) {
    switch (page) {
    case 1:
        return "Ins_ePosition";
    case 2:
        return "Replace_ePosition";
    case 3:
        return "Update_ePosition";
    default:
        return nullptr;
    }
}

// The label that names a position field, for the error box.
const char *positionLabelOf(const char *positionField) {
    const QLatin1StringView field(positionField);
    if (field == QLatin1StringView("Ins_ePosition"))
        return "Ins_lPosition";
    if (field == QLatin1StringView("Replace_ePosition"))
        return "Replace_lPosition";
    return "Update_lPosition";
}

QString captionWithoutColon(const QString &caption) {
    QString text = caption.trimmed();
    if (text.endsWith(u':'))
        text.chop(1);
    return text;
}

} // namespace

void TfMain::EditorClick() {
    if (const char *field = positionFieldOfPage(m_tabs->currentIndex())) {
        const qint64 caret = m_editor->caretInFirstLine();
        if (caret >= 0)
            edit(field)->setText(QString::number(caret + 1));
    }
    hideQuickAdd();
}

void TfMain::EditorMouseDown() {
    selectionToSearchField();
}
void TfMain::EditorMouseUp() {
    selectionToSearchField();
}
void TfMain::EditorKeyDown() {
    selectionToSearchField();
}
void TfMain::EditorKeyUp() {
    selectionToSearchField();
}

void TfMain::selectionToSearchField() {
    if (m_tabs->currentIndex() != kReplacePage)
        return;
    const std::string selection = m_editor->selectionWithinOneLine();
    if (!selection.empty())
        edit("Replace_eSearch")->setText(QString::fromStdString(selection));
}

void TfMain::Ins_lArrowClick() {
    arrowClick("Ins_ePosition");
}
void TfMain::Replace_lArrowClick() {
    arrowClick("Replace_ePosition");
}
void TfMain::Update_lArrowClick() {
    arrowClick("Update_ePosition");
}

void TfMain::arrowClick(const char *positionField) {
    m_editor->setFocus();
    const QString text = edit(positionField)->text();
    const std::optional<std::int32_t> position = tally::parseSignedNumber(text.toStdString());
    if (!position) {
        const QString caption =
            captionWithoutColon(control<QLabel>(positionLabelOf(positionField))->text());
        showErrorBox(this, badNumberMessage(caption, text, interfaceLanguage()));
        return;
    }
    // A position of 0 or below has no place before the first character: the caret stays.
    if (*position >= 1 && *position < m_editor->firstLineLength())
        m_editor->placeCaretInFirstLine(*position - 1);
}

void TfMain::setArrowColor(const char *arrow, Qt::GlobalColor color) {
    auto *label = control<QLabel>(arrow);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}
