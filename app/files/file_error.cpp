/*
 * Builds the error-box sentence, picking it by action.
 */
#include "file_error.h"

#include <QCoreApplication>
#include <QDir>

namespace tally::files {

QString FileError::message() const {
    const QString file = QDir::toNativeSeparators(filePath);
    // Both sentences are marked for translation here and looked up only at run time.
    const char *text = action == Action::Read
                           ? QT_TRANSLATE_NOOP("FileError", "Cannot open “%1”: %2")
                           : QT_TRANSLATE_NOOP("FileError", "Cannot save “%1”: %2");
    return QCoreApplication::translate("FileError", text).arg(file, reason);
}

} // namespace tally::files
