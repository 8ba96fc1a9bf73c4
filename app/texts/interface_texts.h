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

// What a caption row sets on its control.
enum class CaptionTarget {
    Text,        // caption of a label, button or check box, or the text of an edit field
    PageCaption, // the tab of a page of `Tabs`
};

struct CaptionRow {
    const char *control;
    CaptionTarget target;
    const char *russian;
    const char *english;
};

struct ItemsRow {
    const char *control;
    const char *russian[3];
    const char *english[3];
};

// The window's caption tables: the frame and the four pages.
std::span<const CaptionRow> windowCaptions();
std::span<const ItemsRow> windowItemLists();

// Sets every row whose control exists below `root` to the language's text; combo boxes get
// their new items and go back to their first item. Other windows can pass their own rows.
void applyCaptions(QObject &root, std::span<const CaptionRow> rows, InterfaceLanguage language);
void applyItemLists(QObject &root, std::span<const ItemsRow> rows, InterfaceLanguage language);

QString languageText(const char *russian, const char *english, InterfaceLanguage language);

// The caption of bLang names the language a click switches to.
QString languageSwitchCaption(InterfaceLanguage current);
InterfaceLanguage languageNamedBy(const QString &switchCaption);

// The texts of Update_lAddText and Update_eAddText while delete mode is on.
QString deleteModeLabel(InterfaceLanguage language);
QString addTextDefault(InterfaceLanguage language);
QString addTextLabel(InterfaceLanguage language);
inline constexpr const char *kDeleteCountsDefault = "0 <s> 0";
