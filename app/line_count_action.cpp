/*
 * Fills the count field with the estimated line count of a template, or shows the estimator's
 * FieldError in a box and leaves the field as it was.
 */
#include "line_count_action.h"

#include "error_box.h"
#include "line_count_estimate.h"
#include "run_error.h"

#include <QLineEdit>
#include <QString>

bool applyLineCountEstimate(const QString &templateText, const QString &startTag,
                            QLineEdit &countField, QWidget *errorParent) {
    try {
        const std::int32_t estimate =
            tally::estimateLineCount(templateText.toStdString(), startTag.toStdString());
        countField.setText(QString::number(estimate));
        return true;
    } catch (const tally::FieldError &error) {
        showErrorBox(errorParent, QString::fromStdString(error.what()));
        return false;
    }
}
