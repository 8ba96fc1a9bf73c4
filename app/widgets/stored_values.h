#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// Settings files hold every value as text; a value read back is checked before it is used.
std::optional<int> storedWholeNumber(const QVariant &value);
std::optional<bool> storedTruth(const QVariant &value);
std::optional<QString> storedText(const QVariant &value);
