#pragma once

#include "field_id.h"
#include "operation_kind.h"
#include "operation_params.h"

#include <QWidget>

#include <string>

class QLineEdit;

namespace tally::app {

// One tab of the window: the fields of one operation. The window knows its pages only through
// this, and its controls by the object names of their design.
class OperationPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual Operation operation() const = 0;
    // The fields as a run captures them; `addTag` is the tag the add texts use.
    virtual OperationParams parameters(const std::string &addTag) const = 0;
    // The field a click in the editor fills with the caret's column, and the page's arrow
    // moves the caret to; none on a page without one.
    virtual QLineEdit *positionField() const { return nullptr; }

    // The control that holds `field` on this page; none for a field the page lacks.
    QWidget *fieldControl(tally::FieldId field) const;

signals:
    // Any field, list or check box of the page changed: the preview follows.
    void fieldsChanged();
    // The arrow asks for the caret at the position field's column.
    void arrowClicked();
};

} // namespace tally::app
