/*
 * Reads and writes a form's line edits, combo boxes and check boxes as a map from object name to
 * value. Children whose name is empty or starts with qt_ are skipped.
 */
#include "form_fields.h"

#include "stored_values.h"
#include "typed_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <optional>

namespace tally::app {

namespace {

// What is kept of a field: only fields with a name are the form's own.
template <class Field> QList<Field *> namedFields(const QWidget &form) {
    QList<Field *> fields;
    // findChildren searches the whole subtree, so fields inside nested widgets count too.
    for (Field *field : form.findChildren<Field *>()) {
        if (!field->objectName().isEmpty() && !field->objectName().startsWith(u"qt_"))
            fields.append(field);
    }
    return fields;
}

} // namespace

QVariantMap formFieldValues(const QWidget &form) {
    QVariantMap values;
    for (const QLineEdit *field : namedFields<QLineEdit>(form)) {
        // A combo box's own line edit is skipped, because the combo box is stored by its index
        // instead.
        if (!field->parentWidget() || !qobject_cast<const QComboBox *>(field->parentWidget()))
            values.insert(field->objectName(), field->text());
    }
    for (const QComboBox *list : namedFields<QComboBox>(form))
        values.insert(list->objectName(), list->currentIndex());
    for (const QCheckBox *box : namedFields<QCheckBox>(form))
        values.insert(box->objectName(), box->isChecked());
    return values;
}

void applyFormFieldValues(QWidget &form, const QVariantMap &values) {
    for (QComboBox *list : namedFields<QComboBox>(form)) {
        // An absent key gives an invalid QVariant, which reads as nothing, so the list keeps its
        // item; an index out of range, such as 5 for a 3-item list, is ignored too.
        const std::optional<int> item = storedWholeNumber(values.value(list->objectName()));
        if (item && *item >= 0 && *item < list->count())
            list->setCurrentIndex(*item);
    }
    for (QCheckBox *box : namedFields<QCheckBox>(form)) {
        // Only exact true or false, or a real bool, changes the box.
        if (const std::optional<bool> checked = storedTruth(values.value(box->objectName())))
            box->setChecked(*checked);
    }
    for (QLineEdit *field : namedFields<QLineEdit>(form)) {
        // The field's maxLength caps the kept text; a text that is too long, or empty where the
        // default is not, brings back the field's default.
        if (const std::optional<QString> kept = storedFieldText(
                values.value(field->objectName()), defaultText(*field), field->maxLength()))
            field->setText(*kept);
    }
}

} // namespace tally::app
