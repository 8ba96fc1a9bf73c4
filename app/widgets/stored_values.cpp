/*
 * Turns values read from settings into typed optionals, giving nothing when a value is absent or
 * not of the expected form.
 */
#include "stored_values.h"

namespace tally::app {

std::optional<int> storedWholeNumber(const QVariant &value) {
    bool ok = false;
    // Goes through text so that stored strings and real ints both parse: "12" gives 12, while
    // "1.5" or "" give nothing.
    const int number = value.toString().toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

std::optional<bool> storedTruth(const QVariant &value) {
    // A real bool is taken as it is; text must be exactly "true" or "false", so "1" or "True" give
    // nothing.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString text = value.toString();
    if (text == u"true")
        return true;
    if (text == u"false")
        return false;
    return std::nullopt;
}

std::optional<QString> storedText(const QVariant &value) {
    // Only strings and byte arrays count as text; a number gives nothing.
    if (value.typeId() != QMetaType::QString && value.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return value.toString();
}

std::optional<QString> storedFieldText(const QVariant &value, const QString &defaultText,
                                       int maxLength) {
    const std::optional<QString> text = storedText(value);
    if (!text)
        return std::nullopt;
    // For example, with default "1" and maxLength 3, "" gives "1", "1234" gives "1" and "12"
    // stays.
    if ((text->isEmpty() && !defaultText.isEmpty()) || text->size() > maxLength)
        return defaultText;
    return text;
}

} // namespace tally::app
