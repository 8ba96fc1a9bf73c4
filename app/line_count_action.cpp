#include "line_count_action.h"

#include "line_count_estimate.h"
#include "run_error.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QString>

namespace {

// Asynchronous, so the handler that asked for the estimate returns at once.
void showEstimateError(const QString &message, QWidget *parent) {
    auto *box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Tallyline"), message,
                                QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace

bool applyLineCountEstimate(const QString &templateText, const QString &startTag,
                            QLineEdit &countField, QWidget *errorParent) {
    try {
        const std::int32_t estimate =
            tally::estimateLineCount(templateText.toStdString(), startTag.toStdString());
        countField.setText(QString::number(estimate));
        return true;
    } catch (const tally::FieldError &error) {
        showEstimateError(QString::fromStdString(error.what()), errorParent);
        return false;
    }
}
