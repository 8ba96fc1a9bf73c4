#include "failure_messages.h"

#include "interface_texts.h"

namespace {

struct FieldRow {
    const char *field;
    const char *russian;
    const char *english;
};

// Fields of the template's tags: the user knows them by their place in the tag.
const FieldRow kTagFields[] = {
    {"from", "от", "from"},
    {"to", "до", "to"},
    {"step", "шаг", "step"},
    {"start line", "с какой строки начинать", "the line number from which to start"},
    {"repeat each", "повтор каждого числа счетчика", "repeat each counter number"},
    {"zeros", "выравнивание нулями", "the alignment of zeros"},
    {"items", "элементы списка", "list items"},
};

const FieldRow kGenerateFields[] = {
    {"line count", "Количество строк", "Number of rows"},
    {"end tag", "Тег для счетчика", "Tag for counter"},
};

const FieldRow kCounterFields[] = {
    {"skip", "Пропустить", "Skip found"},
    {"from", "От", "From"},
    {"to", "До", "To"},
    {"step", "Шаг", "Step"},
    {"zeros", "Нули", "Zeros"},
    {"repeat each", "Повтор каждого", "Repeat for each"},
};

const FieldRow kInsertFields[] = {{"position", "Номер позиции", "Number of position"}};
const FieldRow kReplaceFields[] = {{"position", "Поиск с позиции", "Search from pos."}};

const FieldRow kUpdateFields[] = {
    {"position", "Поиск с позиции", "Search from pos."},
    {"skip", "Пропустить", "Skip counter"},
    {"find from", "Найти: От", "Search: From"},
    {"find to", "Найти: До", "Search: To"},
    {"find step", "Найти: Шаг", "Search: Step"},
    {"find zeros", "Найти: Нули", "Search: Zeros"},
    {"find repeat each", "Найти: Повтор каждого", "Search: Repeat for each"},
    {"replace from", "Заменить: От", "Replace: From"},
    {"replace to", "Заменить: До", "Replace: To"},
    {"replace step", "Заменить: Шаг", "Replace: Step"},
    {"replace zeros", "Заменить: Нули", "Replace: Zeros"},
    {"replace repeat each", "Заменить: Повтор каждого", "Replace: Repeat for each"},
    {"delete count", "Удалить", "Delete"},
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
        return languageText("Поле тега \"%1\" не принимает текст \"%2\".",
                            "The tag field \"%1\" cannot take the text \"%2\".", language)
            .arg(caption, text);
    }
    return badNumberMessage(caption, text, language);
}

} // namespace

QString fieldCaption(Operation operation, std::string_view field, InterfaceLanguage language) {
    if (const FieldRow *row = findCaption(operation, field))
        return languageText(row->russian, row->english, language);
    return QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size()));
}

QString badNumberMessage(const QString &caption, const QString &text, InterfaceLanguage language) {
    return languageText("Поле \"%1\" не принимает текст \"%2\".",
                        "The field \"%1\" cannot take the text \"%2\".", language)
        .arg(caption, text);
}

QString failureMessage(Operation operation, const RunFailure &failure, InterfaceLanguage language) {
    switch (failure.kind) {
    case RunFailure::Kind::Field:
        return fieldMessage(operation, failure, language);
    case RunFailure::Kind::TooLarge:
        return languageText("Результат был бы больше 1 ГиБ.",
                            "The result would be larger than 1 GiB.", language);
    case RunFailure::Kind::OutOfMemory:
        return languageText("Не хватило памяти для результата.",
                            "There was not enough memory for the result.", language);
    case RunFailure::Kind::Other:
        break;
    }
    return QString::fromStdString(failure.what);
}
