/*
 * Adapts atomic::FileSwap for the interface: each SwapFailure becomes a reason in the user's
 * language. open, write and commit pass the swap's result through reasonOf, so an empty result
 * means that step succeeded.
 */
#include "file_replacement.h"

#include <QCoreApplication>
#include <QFile>

namespace tally::files {

namespace {

using Kind = atomic::SwapFailure::Kind;

// Only the mode of a file made new differs from the default rules.
atomic::SwapRules rulesWithMode(unsigned newFileMode) {
    atomic::SwapRules rules;
    rules.newFileMode = newFileMode;
    return rules;
}

QString translated(const char *text) {
    return QCoreApplication::translate("FileError", text);
}

// No failure gives no reason.
std::optional<QString> reasonOf(const std::optional<atomic::SwapFailure> &failure) {
    if (!failure)
        return std::nullopt;
    return swapFailureReason(*failure);
}

} // namespace

QString swapFailureReason(const atomic::SwapFailure &failure) {
    // The system's wording for failure.error, used by the kinds that quote it and returned alone
    // for the others.
    const QString system = qt_error_string(failure.error);
    switch (failure.kind) {
    case Kind::NotRegular:
        return failure.isFolder
                   ? translated(QT_TRANSLATE_NOOP("FileError", "it is a folder"))
                   : translated(QT_TRANSLATE_NOOP("FileError", "it is not a regular file"));
    case Kind::NotWritable:
        return translated(QT_TRANSLATE_NOOP("FileError", "the file is not writable (%1)"))
            .arg(system);
    // failure.count is how many names the file has, e.g. "the file has 3 names".
    case Kind::HardLinks:
        return translated(QT_TRANSLATE_NOOP("FileError",
                                            "the file has %1 names (hard links), and the others "
                                            "would keep the old text; save it with Save as"))
            .arg(failure.count);
    case Kind::OwnerNotKept:
        return translated(QT_TRANSLATE_NOOP("FileError", "its owner and group cannot be kept (%1)"))
            .arg(system);
    case Kind::AttributeNotKept:
        return translated(QT_TRANSLATE_NOOP("FileError",
                                            "its extended attribute “%1” cannot be kept (%2)"))
            .arg(QString::fromLocal8Bit(failure.name.c_str()), system);
    case Kind::Changed:
        return translated(QT_TRANSLATE_NOOP("FileError",
                                            "another program changed or replaced it while it "
                                            "was being saved; it is left as that program made "
                                            "it"));
    // These kinds have no wording of their own; the system's text stands as the whole reason.
    case Kind::Unreadable:
    case Kind::NoTemporary:
    case Kind::ModeNotKept:
    case Kind::WriteFailed:
    case Kind::ReplaceFailed:
        break;
    }
    return system;
}

FileReplacement::FileReplacement(const QString &filePath, unsigned newFileMode)
    : m_swap(QFile::encodeName(filePath).toStdString(), rulesWithMode(newFileMode)) {}

std::optional<QString> FileReplacement::open() {
    return reasonOf(m_swap.open());
}

std::optional<QString> FileReplacement::write(QByteArrayView bytes) {
    return reasonOf(m_swap.write(bytes.data(), static_cast<std::size_t>(bytes.size())));
}

std::optional<QString> FileReplacement::commit() {
    return reasonOf(m_swap.commit());
}

} // namespace tally::files
