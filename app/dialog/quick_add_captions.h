#pragma once

#include "interface_language.h"

#include <QString>
#include <QStringList>

// Everything the quick-add dialog shows that depends on the interface language.
struct QuickAddCaptions {
    QString Q_GBType;
    QString Q_GBTypeCounter;
    QString Q_GBTypeListText;
    QString Q_bAdd;
    QString Q_bClose;
    QString Q_bClear;
    QString Q_GBCounter;
    QString Q_GBCounter_lFrom;
    int fromFieldLeft; // the From field sits closer to its shorter Russian label
    QString Q_GBCounter_lTo;
    QString Q_GBCounter_lStep;
    QString Q_GBCounter_lDigits;
    QString Q_lRepeat;
    QString Q_GBListText;
    QString listTextDefault;
    QString Q_RBGlobalSetting;
    QStringList markItems;
    QString Q_RBGlobalSetting_lStartTo;
};

const QuickAddCaptions &quickAddCaptions(InterfaceLanguage language);
