/*
 * Keeps what the user typed in a form's line edits across a retranslation, while fields still
 * showing their default take the new language's text. Each field's default lives in a dynamic
 * property. rememberDefaultTexts must set it first, retranslateKeepingTypedTexts moves it on each
 * retranslation, and defaultText reads it.
 */
#include "typed_texts.h"

#include <QHash>
#include <QLineEdit>
#include <QPointer>

namespace tally::app {

namespace {

constexpr const char *kDefaultProperty = "tallyDefaultText";

} // namespace

void rememberDefaultTexts(QWidget &form) {
    for (QLineEdit *field : form.findChildren<QLineEdit *>())
        field->setProperty(kDefaultProperty, field->text());
}

void retranslateKeepingTypedTexts(QWidget &form, const std::function<void()> &retranslateUi) {
    QHash<QLineEdit *, QString> before;
    for (QLineEdit *field : form.findChildren<QLineEdit *>())
        before.insert(field, field->text());
    retranslateUi();
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        QLineEdit *field = it.key();
        const QString translated = field->text();
        if (translated == it.value())
            continue; // not a text the translation sets
        // Example: default "Add" becomes "Hinzufügen"; a field showing "Add" keeps "Hinzufügen",
        // one showing "cats" gets "cats" back while its default becomes "Hinzufügen".
        const bool showedDefault = it.value() == defaultText(*field);
        field->setProperty(kDefaultProperty, translated);
        if (!showedDefault)
            field->setText(it.value());
    }
}

QString defaultText(const QLineEdit &field) {
    return field.property(kDefaultProperty).toString();
}

} // namespace tally::app
