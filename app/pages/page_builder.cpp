/*
 * Creates a tab page's controls from a list of design places and can size its labels afterwards.
 * Each control is parented to the page, named and placed at fixed coordinates. Plain labels carry
 * an autoSize property that fitLabels looks for.
 */
#include "page_builder.h"

#include "click_label.h"
#include "ui_fonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Marks the labels that fitLabels may resize; sign labels and other controls never get it.
const char *const kAutoSize = "autoSize";

QLabel *makeLabel(QWidget &page, const ControlPlace &place) {
    auto *label = new QLabel(QString::fromUtf8(place.text), &page);
    label->setProperty(kAutoSize, true);
    return label;
}

ClickLabel *makeSignLabel(QWidget &page, const ControlPlace &place, const QFont &font) {
    auto *label = new ClickLabel(QString::fromUtf8(place.text), &page);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

QWidget *makeControl(QWidget &page, const ControlPlace &place) {
    const QString text = QString::fromUtf8(place.text);
    switch (place.kind) {
    case ControlKind::Label:
        return makeLabel(page, place);
    case ControlKind::Edit:
        return new QLineEdit(text, &page);
    case ControlKind::Button:
        return new QPushButton(text, &page);
    case ControlKind::Combo:
        return new QComboBox(&page);
    case ControlKind::Check:
        return new QCheckBox(text, &page);
    case ControlKind::ArrowLabel:
        // Sign labels get a fixed font, centred text and a black palette, but no autoSize mark, so
        // they keep their design size.
        return makeSignLabel(page, place, arrowFont());
    case ControlKind::SwapLabel:
        return makeSignLabel(page, place, swapFont());
    }
    return nullptr;
}

} // namespace

void buildPage(QWidget &page, std::span<const ControlPlace> controls) {
    for (const ControlPlace &place : controls) {
        QWidget *control = makeControl(page, place);
        // fieldControl later finds the control by this object name through findChild.
        control->setObjectName(QString::fromLatin1(place.name));
        control->setGeometry(place.left, place.top, place.width, place.height);
        control->setEnabled(place.enabled);
    }
}

void fitLabel(QLabel &label) {
    // Resizing keeps the top-left corner, so a longer caption grows to the right.
    label.resize(label.sizeHint());
}

void fitLabels(QWidget &root) {
    for (QLabel *label : root.findChildren<QLabel *>()) {
        if (label->property(kAutoSize).toBool())
            fitLabel(*label);
    }
}
