#pragma once

#include <QString>

namespace tally::app {

// A caption as it shows: its mnemonic marks ("&" before the Alt letter) gone, "&&" read as "&".
QString shownCaption(const QString &caption);

} // namespace tally::app
