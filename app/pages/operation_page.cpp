#include "operation_page.h"

#include "field_table.h"

QWidget *OperationPage::fieldControl(tally::FieldId field) const {
    const FieldRow *row = findFieldRow(operation(), field);
    return row ? findChild<QWidget *>(QString::fromLatin1(row->control)) : nullptr;
}
