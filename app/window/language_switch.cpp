// The language switch.
#include "main_window.h"

#include "interface_texts.h"
#include "operation_control.h"
#include "page_builder.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

// Any caption other than the Russian switch caption gives English, so the answer is only as right
// as the switch's last caption.
InterfaceLanguage TfMain::interfaceLanguage() const {
    // The switch always names the other language.
    return control<QPushButton>("bLang")->text() ==
                   languageSwitchCaption(InterfaceLanguage::Russian)
               ? InterfaceLanguage::Russian
               : InterfaceLanguage::English;
}

void TfMain::bLangClick() {
    // Read before applyCaptions rewrites the switch's caption; reading it afterwards would give
    // the other language.
    const InterfaceLanguage target = languageNamedBy(control<QPushButton>("bLang")->text());
    applyCaptions(*this, windowCaptions(), target);
    applyItemLists(*this, windowItemLists(), target);
    fitLabels(*this);
    m_control->setLanguage(target);
    edit("Replace_eStartFrom")->setEnabled(true);
    edit("Update_eStartFrom")->setEnabled(true);
    control<QCheckBox>("Update_CheckDelete")->setChecked(false);
    // Matches the delete check box that the line above just cleared.
    applyDeleteMode(false);
    // Emitted last, once the captions, lists and control already use the target.
    emit languageSwitched(target);
}
