#include "line_count_action.h"

#include "error_box.h"
#include "failure_messages.h"
#include "line_count_estimate.h"
#include "run_error.h"

#include <QLineEdit>
#include <QString>

bool applyLineCountEstimate(const QString &templateText, const QString &startTag,
                            const QString &endTag, QLineEdit &countField, QWidget *errorParent,
                            InterfaceLanguage language) {
    try {
        const std::int32_t estimate = tally::estimateLineCount(
            templateText.toStdString(), startTag.toStdString(), endTag.toStdString());
        countField.setText(QString::number(estimate));
        return true;
    } catch (const tally::FieldError &error) {
        showErrorBox(errorParent,
                     failureMessage(Operation::Generate, fieldFailure(error), language));
        return false;
    }
}
