/*
 * Installs a Qt accessibility factory that answers only for EditorView, and only while no
 * assistive client is active, with a plain editable-text widget interface.
 */
#include "editor_accessibility.h"

#include "editor_view.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tally::app {

namespace {

QAccessibleInterface *plainEditor(const QString &className, QObject *object) {
    // Returning null lets Qt ask the next factory, here QScintilla's.
    if (QAccessible::isActive() ||
        className != QLatin1String(EditorView::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<EditorView *>(object), QAccessible::EditableText);
}

} // namespace

void preferPlainEditorAccessibleWhileUnused() {
    QAccessible::installFactory(plainEditor);
}

} // namespace tally::app
