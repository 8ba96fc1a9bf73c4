#pragma once

#include "interface_language.h"

#include <QString>

namespace tally::app {

// The five texts a run shows on the Stop button and in the status panel, in the given
// language.
struct InterfaceTexts {
    QString StopCaptionPrefix;
    QString GeneratedSuffix;
    QString TotalLinesLabel;
    QString AddedLabel;
    QString ReplacedLabel;
};

const InterfaceTexts &interfaceTexts(InterfaceLanguage language);

} // namespace tally::app
