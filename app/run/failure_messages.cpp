#include "failure_messages.h"

#include "interface_translation.h"

#include <QtGlobal>

namespace {

const char *const kContext = "FailureMessages";

// An agreed field name and the English caption that the translations take up.
struct FieldRow {
    const char *field;
    const char *caption;
};

// Fields of the template's tags: the user knows them by their place in the tag.
const FieldRow kTagFields[] = {
    {"from", QT_TRANSLATE_NOOP("FailureMessages", "from")},
    {"to", QT_TRANSLATE_NOOP("FailureMessages", "to")},
    {"step", QT_TRANSLATE_NOOP("FailureMessages", "step")},
    {"start line", QT_TRANSLATE_NOOP("FailureMessages", "the line number from which to start")},
    {"repeat each", QT_TRANSLATE_NOOP("FailureMessages", "repeat each counter number")},
    {"zeros", QT_TRANSLATE_NOOP("FailureMessages", "the alignment of zeros")},
    {"items", QT_TRANSLATE_NOOP("FailureMessages", "list items")},
};

const FieldRow kGenerateFields[] = {
    {"line count", QT_TRANSLATE_NOOP("FailureMessages", "Number of rows")},
    {"end tag", QT_TRANSLATE_NOOP("FailureMessages", "Tag for counter")},
};

const FieldRow kCounterFields[] = {
    {"skip", QT_TRANSLATE_NOOP("FailureMessages", "Skip found")},
    {"from", QT_TRANSLATE_NOOP("FailureMessages", "From")},
    {"to", QT_TRANSLATE_NOOP("FailureMessages", "To")},
    {"step", QT_TRANSLATE_NOOP("FailureMessages", "Step")},
    {"zeros", QT_TRANSLATE_NOOP("FailureMessages", "Zeros")},
    {"repeat each", QT_TRANSLATE_NOOP("FailureMessages", "Repeat for each")},
};

const FieldRow kInsertFields[] = {
    {"position", QT_TRANSLATE_NOOP("FailureMessages", "Number of position")}};
const FieldRow kReplaceFields[] = {
    {"position", QT_TRANSLATE_NOOP("FailureMessages", "Search from pos.")}};

const FieldRow kUpdateFields[] = {
    {"position", QT_TRANSLATE_NOOP("FailureMessages", "Search from pos.")},
    {"skip", QT_TRANSLATE_NOOP("FailureMessages", "Skip counter")},
    {"find from", QT_TRANSLATE_NOOP("FailureMessages", "Search: From")},
    {"find to", QT_TRANSLATE_NOOP("FailureMessages", "Search: To")},
    {"find step", QT_TRANSLATE_NOOP("FailureMessages", "Search: Step")},
    {"find zeros", QT_TRANSLATE_NOOP("FailureMessages", "Search: Zeros")},
    {"find repeat each", QT_TRANSLATE_NOOP("FailureMessages", "Search: Repeat for each")},
    {"replace from", QT_TRANSLATE_NOOP("FailureMessages", "Replace: From")},
    {"replace to", QT_TRANSLATE_NOOP("FailureMessages", "Replace: To")},
    {"replace step", QT_TRANSLATE_NOOP("FailureMessages", "Replace: Step")},
    {"replace zeros", QT_TRANSLATE_NOOP("FailureMessages", "Replace: Zeros")},
    {"replace repeat each", QT_TRANSLATE_NOOP("FailureMessages", "Replace: Repeat for each")},
    {"delete count", QT_TRANSLATE_NOOP("FailureMessages", "Delete")},
};

template <std::size_t N>
const FieldRow *findField(const FieldRow (&rows)[N], std::string_view field) {
    for (const FieldRow &row : rows) {
        if (field == row.field)
            return &row;
    }
    return nullptr;
}

const FieldRow *findCaption(Operation operation, std::string_view field) {
    switch (operation) {
    case Operation::Generate:
        if (const FieldRow *row = findField(kGenerateFields, field))
            return row;
        return findField(kTagFields, field);
    case Operation::Insert:
        if (const FieldRow *row = findField(kInsertFields, field))
            return row;
        return findField(kCounterFields, field);
    case Operation::Replace:
        if (const FieldRow *row = findField(kReplaceFields, field))
            return row;
        return findField(kCounterFields, field);
    case Operation::Update:
        return findField(kUpdateFields, field);
    }
    return nullptr;
}

bool isTagField(Operation operation, std::string_view field) {
    return operation == Operation::Generate && findField(kTagFields, field);
}

QString fieldMessage(Operation operation, const RunFailure &failure, InterfaceLanguage language) {
    const QString caption = fieldCaption(operation, failure.field, language);
    const QString text = QString::fromStdString(failure.text);
    if (isTagField(operation, failure.field)) {
        return translatedText(
                   language, kContext,
                   QT_TRANSLATE_NOOP("FailureMessages",
                                     "The tag field \"%1\" cannot take the text \"%2\"."))
            .arg(caption, text);
    }
    return badNumberMessage(caption, text, language);
}

} // namespace

QString fieldCaption(Operation operation, std::string_view field, InterfaceLanguage language) {
    if (const FieldRow *row = findCaption(operation, field))
        return translatedText(language, kContext, row->caption);
    return QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size()));
}

QString badNumberMessage(const QString &caption, const QString &text, InterfaceLanguage language) {
    return translatedText(language, kContext,
                          QT_TRANSLATE_NOOP("FailureMessages",
                                            "The field \"%1\" cannot take the text \"%2\"."))
        .arg(caption, text);
}

QString failureMessage(Operation operation, const RunFailure &failure, InterfaceLanguage language) {
    switch (failure.kind) {
    case RunFailure::Kind::Field:
        return fieldMessage(operation, failure, language);
    case RunFailure::Kind::TooLarge:
        return translatedText(
            language, kContext,
            QT_TRANSLATE_NOOP("FailureMessages", "The result would be larger than 1 GiB."));
    case RunFailure::Kind::OutOfMemory:
        return translatedText(
            language, kContext,
            QT_TRANSLATE_NOOP("FailureMessages", "There was not enough memory for the result."));
    case RunFailure::Kind::Other:
        break;
    }
    return QString::fromStdString(failure.what);
}
