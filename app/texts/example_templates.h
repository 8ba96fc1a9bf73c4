#pragma once

#include "interface_language.h"

#include <QString>

namespace tally::app {

constexpr int kExampleTemplateCount = 12;

// Example template number `index` (0 to 11) in the given language; empty outside that range.
QString exampleTemplate(InterfaceLanguage language, int index);

// The example that follows `exampleIndex`; after the last one the first comes again.
int nextExampleIndex(int exampleIndex);

// What the Examples button steps through: each call gives the current example and moves on.
class ExampleCycle {
public:
    QString next(InterfaceLanguage language);
    int exampleIndex() const { return ExampleIndex; }

private:
    int ExampleIndex = 0;
};

} // namespace tally::app
