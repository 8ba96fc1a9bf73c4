/*
 * Fills the Generate count field with the estimated number of lines a template yields, or shows
 * why it cannot. Both overloads share one helper that runs the estimate. On a field error that
 * helper shows the message in an error box and returns the failure. The field overload then also
 * selects the failing tag in the template.
 */
#include "line_count_action.h"

#include "code_point_offset.h"
#include "error_box.h"
#include "failure_messages.h"
#include "line_count_estimate.h"
#include "run_error.h"
#include "run_failure.h"

#include <QLineEdit>
#include <QString>

#include <optional>

namespace tally::app {

namespace {

// The estimate into the count field, or the failure, already shown in an error box.
std::optional<RunFailure> estimateIntoField(const QString &templateText, const QString &startTag,
                                            const QString &endTag, QLineEdit &countField,
                                            QWidget *errorParent, InterfaceLanguage language) {
    try {
        const std::int32_t estimate = tally::estimateLineCount(
            templateText.toStdString(), startTag.toStdString(), endTag.toStdString());
        countField.setText(QString::number(estimate));
        return std::nullopt;
    } catch (const tally::FieldError &error) {
        RunFailure failure = fieldFailure(error);
        showErrorBox(errorParent, failureMessage(Operation::Generate, failure, language));
        return failure;
    }
}

} // namespace

bool applyLineCountEstimate(const QString &templateText, const QString &startTag,
                            const QString &endTag, QLineEdit &countField, QWidget *errorParent,
                            InterfaceLanguage language) {
    return !estimateIntoField(templateText, startTag, endTag, countField, errorParent, language);
}

bool applyLineCountEstimate(QLineEdit &templateField, const QString &startTag,
                            const QString &endTag, QLineEdit &countField, QWidget *errorParent,
                            InterfaceLanguage language) {
    // The text is read once, so the tag offsets below refer to the same string that was estimated.
    const QString text = templateField.text();
    const std::optional<RunFailure> failure =
        estimateIntoField(text, startTag, endTag, countField, errorParent, language);
    if (failure && failure->tag) {
        // QLineEdit selections count UTF-16 units, so both ends are converted first; if they come
        // out as 3 and 7, setSelection(3, 4) marks four units.
        const int begin = utf16OffsetOf(text, failure->tag->begin);
        const int end = utf16OffsetOf(text, failure->tag->end);
        templateField.setFocus();
        templateField.setSelection(begin, end - begin);
    }
    return !failure;
}

} // namespace tally::app
