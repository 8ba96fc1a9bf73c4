#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace tally::app {

// Settings files hold every value as text; a value read back is checked before it is used.
std::optional<int> storedWholeNumber(const QVariant &value);
std::optional<bool> storedTruth(const QVariant &value);
std::optional<QString> storedText(const QVariant &value);
// The text a field shows for its stored value: the value itself, or the field's default when
// the value is empty where the default is not, or longer than the field takes. Nothing when no
// text is stored.
std::optional<QString> storedFieldText(const QVariant &value, const QString &defaultText,
                                       int maxLength);

} // namespace tally::app
