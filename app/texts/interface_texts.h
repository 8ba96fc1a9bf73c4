#pragma once

#include "interface_language.h"

#include <QString>
#include <QStringList>

#include <span>

class QObject;

// The five texts a run shows on the Stop button and in the status panel.
struct InterfaceTexts {
    QString StopCaptionPrefix;
    QString GeneratedSuffix;
    QString TotalLinesLabel;
    QString AddedLabel;
    QString ReplacedLabel;
};

const InterfaceTexts &interfaceTexts(InterfaceLanguage language);

QString languageText(const char *russian, const char *english, InterfaceLanguage language);
