/*
 * Maps a field id to this page's control through the field table and the control's object name.
 */
#include "operation_page.h"

#include "field_table.h"

namespace tally::app {

QWidget *OperationPage::fieldControl(tally::FieldId field) const {
    const FieldRow *row = findFieldRow(operation(), field);
    return row ? findChild<QWidget *>(QString::fromLatin1(row->control)) : nullptr;
}

} // namespace tally::app
