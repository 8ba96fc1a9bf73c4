#pragma once

#include "interface_language.h"

#include <QString>

namespace tally::app {

// The built-in help text of the given language, 360 lines without a break after the last.
QString helpText(InterfaceLanguage language);

} // namespace tally::app
