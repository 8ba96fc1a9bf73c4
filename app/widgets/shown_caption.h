#pragma once

#include <QString>

// A caption as it shows: its mnemonic marks ("&" before the Alt letter) gone, "&&" read as "&".
QString shownCaption(const QString &caption);
