/*
 * Turns a run's failure into a sentence in the interface language. failureMessage picks by kind.
 * Field failures go through fieldMessage, which adds any tag place and the field's caption, then
 * through verdict, which quotes the found text, and problemWords, which words each FieldProblem.
 * Pattern and value reasons arrive from the engine as English strings. They are matched against
 * the two tables, whose QT_TRANSLATE_NOOP entries let translation tools collect them, and
 * translated through translatedText.
 */
#include "failure_messages.h"

#include "field_table.h"
#include "interface_translation.h"
#include "run_error.h"

#include <QtGlobal>

namespace tally::app {

namespace {

// This context must equal the one written in every QT_TRANSLATE_NOOP here, or lookups find no
// translation.
const char *const kContext = "FailureMessages";

// Why a pattern was refused: the operations' English reasons, for the translations.
const char *const kPatternReasons[] = {
    QT_TRANSLATE_NOOP("FailureMessages", "the pattern could not be read"),
    QT_TRANSLATE_NOOP("FailureMessages", "unknown escape sequence"),
    QT_TRANSLATE_NOOP("FailureMessages", "backreferences such as \\1 are not supported"),
    QT_TRANSLATE_NOOP("FailureMessages", "look-ahead (?= and (?! is not supported"),
    QT_TRANSLATE_NOOP("FailureMessages", "look-behind (?<= and (?<! is not supported"),
    QT_TRANSLATE_NOOP("FailureMessages", "a named group is written (?P<name>...)"),
    QT_TRANSLATE_NOOP("FailureMessages", "unknown group operator after (?"),
    QT_TRANSLATE_NOOP("FailureMessages", "bad character class"),
    QT_TRANSLATE_NOOP("FailureMessages", "a character range runs backwards"),
    QT_TRANSLATE_NOOP("FailureMessages", "missing ]"),
    QT_TRANSLATE_NOOP("FailureMessages", "missing )"),
    QT_TRANSLATE_NOOP("FailureMessages", "a ) that closes no ("),
    QT_TRANSLATE_NOOP("FailureMessages", "ends with a lone \\"),
    QT_TRANSLATE_NOOP("FailureMessages", "nothing to repeat before the repetition"),
    QT_TRANSLATE_NOOP("FailureMessages", "a repetition count above 1000 or out of order"),
    QT_TRANSLATE_NOOP("FailureMessages", "two repetitions in a row"),
    QT_TRANSLATE_NOOP("FailureMessages", "bad group name"),
    QT_TRANSLATE_NOOP("FailureMessages", "not valid UTF-8"),
    QT_TRANSLATE_NOOP("FailureMessages", "too large to match"),
    QT_TRANSLATE_NOOP("FailureMessages",
                      "\\C (any one byte) is not supported: it can split a character"),
    QT_TRANSLATE_NOOP("FailureMessages", "longer than 4096 bytes, the most a pattern may have"),
};

// Why a date, a step, a format or a formula cannot be used: the engine's English reasons,
// which a line number or a place may follow.
const char *const kValueReasons[] = {
    QT_TRANSLATE_NOOP("FailureMessages",
                      "not a date written 2026-01-31 or 2026-01-31 08:30, years 1 to 9999"),
    QT_TRANSLATE_NOOP("FailureMessages", "not a time written 08:30 or 08:30:15"),
    QT_TRANSLATE_NOOP("FailureMessages",
                      "not a whole number 1 or more and a unit: d, w, m, y, wd, h, min or s"),
    QT_TRANSLATE_NOOP("FailureMessages", "a time steps in h, min or s"),
    QT_TRANSLATE_NOOP("FailureMessages", "a quote ' is not closed"),
    QT_TRANSLATE_NOOP("FailureMessages", "a growing step is \u00d7 and a whole number 2 or more"),
    QT_TRANSLATE_NOOP("FailureMessages", "this growing counter never reaches its end"),
    QT_TRANSLATE_NOOP("FailureMessages", "a division by zero or a result too large"),
    QT_TRANSLATE_NOOP("FailureMessages", "the result is not a number"),
    QT_TRANSLATE_NOOP("FailureMessages", "the result is past 2^53"),
    QT_TRANSLATE_NOOP("FailureMessages", "not a ready list:"),
    QT_TRANSLATE_NOOP("FailureMessages", "more than 2147483647 steps from From"),
};

// The reason in the interface language: a known beginning is translated, and the line or
// character that follows it is worded in that language too; the rest (a formula library's
// own words) stays English.
QString valueReason(const std::string &reason, InterfaceLanguage language) {
    QString text = QString::fromStdString(reason);
    for (const char *known : kValueReasons) {
        const QString source = QString::fromUtf8(known);
        // The first table entry that begins the text wins. The loop stops there so that the
        // translated text is not matched again.
        if (text.startsWith(source)) {
            text.replace(0, source.size(), translatedText(language, "FailureMessages", known));
            break;
        }
    }
    // replace changes every occurrence, including any inside the untranslated remainder of the
    // reason.
    text.replace(QStringLiteral(" on line "),
                 translatedText(language, "FailureMessages",
                                QT_TRANSLATE_NOOP("FailureMessages", " on line ")));
    text.replace(QStringLiteral(" (character "),
                 translatedText(language, "FailureMessages",
                                QT_TRANSLATE_NOOP("FailureMessages", " (character ")));
    return text;
}

// The reason in the interface language; a reason without a translation stays English.
QString patternReason(const std::string &reason, InterfaceLanguage language) {
    // Pattern reasons are matched whole, not by prefix, so a reason with anything appended stays
    // English.
    for (const char *known : kPatternReasons) {
        if (reason == known)
            return translatedText(language, kContext, known);
    }
    return QString::fromStdString(reason);
}

QString translated(InterfaceLanguage language, const char *source) {
    return translatedText(language, kContext, source);
}

// "is not a pattern that can be used: missing ) (characters 3-4)"
QString patternVerdict(const RunFailure &failure, InterfaceLanguage language) {
    // A failure without a place uses a default-constructed FieldPlace. begin is shown 1-based and
    // end as it is: begin 2 and end 4 give "characters 3-4", while begin 2 and end 3 or less give
    // "character 3".
    const tally::FieldPlace place = failure.place.value_or(tally::FieldPlace{});
    const QString where =
        place.end <= place.begin + 1
            ? translated(language, QT_TRANSLATE_NOOP("FailureMessages", "character %1"))
                  .arg(place.begin + 1)
            : translated(language, QT_TRANSLATE_NOOP("FailureMessages", "characters %1-%2"))
                  .arg(place.begin + 1)
                  .arg(place.end);
    return translated(language, QT_TRANSLATE_NOOP("FailureMessages",
                                                  "is not a pattern that can be used: %1 (%2)"))
        .arg(patternReason(failure.reason, language), where);
}

// Every case that words a problem returns at once. NotRange, and any value outside the listed
// cases, leaves the switch and falls back to the failure's own what text, untranslated.
QString problemWords(const RunFailure &failure, InterfaceLanguage language) {
    switch (failure.problem) {
    case tally::FieldProblem::NotWholeNumber:
        return translated(language, QT_TRANSLATE_NOOP("FailureMessages", "is not a whole number"));
    case tally::FieldProblem::NotPlainDigits:
        return translated(language,
                          QT_TRANSLATE_NOOP("FailureMessages", "is not a number of plain digits"));
    case tally::FieldProblem::NotZerosFormat:
        return translated(language,
                          QT_TRANSLATE_NOOP("FailureMessages",
                                            "is not digits with an optional format letter "
                                            "(d, x, X, o, b, a, A, r, R)"));
    case tally::FieldProblem::FormatLetterRefused:
        return translated(language,
                          QT_TRANSLATE_NOOP("FailureMessages",
                                            "takes no format letter: the numbers it finds "
                                            "are decimal"));
    case tally::FieldProblem::MustNotBeZero:
        return translated(language, QT_TRANSLATE_NOOP("FailureMessages", "must not be 0"));
    case tally::FieldProblem::Missing:
        // The %1 is filled with lookedFor, the text the run searched for.
        return translated(language,
                          QT_TRANSLATE_NOOP("FailureMessages", "missing (looked for \"%1\")"))
            .arg(QString::fromStdString(failure.lookedFor));
    case tally::FieldProblem::Empty:
        return translated(language, QT_TRANSLATE_NOOP("FailureMessages", "must not be empty"));
    case tally::FieldProblem::NotRange: // only the command line reads a range from a text
        break;
    case tally::FieldProblem::BadPattern:
        // A bad pattern gets its own sentence built from the reason and the place.
        return patternVerdict(failure, language);
    case tally::FieldProblem::OutOfRange:
        return translated(
            language,
            QT_TRANSLATE_NOOP("FailureMessages", "is out of range (-2147483648 to 2147483647)"));
    case tally::FieldProblem::DigitsOutOfRange:
        return translated(
            language, QT_TRANSLATE_NOOP("FailureMessages", "is out of range (0 to 2147483647)"));
    case tally::FieldProblem::TooManyZeros:
        return translated(
            language, QT_TRANSLATE_NOOP("FailureMessages",
                                        "is more than 16, the most digits a number is filled to"));
    case tally::FieldProblem::BadValue:
        // The engine's reason is appended, with its known start and its line or character words
        // translated.
        return translated(language, QT_TRANSLATE_NOOP("FailureMessages", "cannot be used: %1"))
            .arg(valueReason(failure.reason, language));
    }
    return QString::fromStdString(failure.what);
}

// The text found and what is wrong with it; a missing or empty field has no text to quote.
QString verdict(const RunFailure &failure, InterfaceLanguage language) {
    // problem is worded for every case. A Missing or Empty field returns it bare, because there is
    // no found text to quote.
    const QString problem = problemWords(failure, language);
    if (failure.problem == tally::FieldProblem::Missing ||
        failure.problem == tally::FieldProblem::Empty)
        return problem;
    // Other problems put the found text, shortened by shortenedFieldText, in quotes before the
    // words, as in "abc" followed by "is not a whole number".
    return QStringLiteral("\"%1\" %2")
        .arg(QString::fromStdString(tally::shortenedFieldText(failure.text)), problem);
}

QString fieldMessage(Operation operation, const RunFailure &failure, InterfaceLanguage language) {
    const QString caption = fieldCaption(operation, failure.field, language);
    // A failure inside a tag names the tag's number and its span, begin shown 1-based and end as
    // it is, before the field's caption.
    if (failure.tag) {
        return translated(language,
                          QT_TRANSLATE_NOOP("FailureMessages", "Tag %1 (characters %2-%3), field "
                                                               "\"%4\": %5."))
            .arg(QString::number(failure.tag->number), QString::number(failure.tag->begin + 1),
                 QString::number(failure.tag->end), caption, verdict(failure, language));
    }
    return translated(language, QT_TRANSLATE_NOOP("FailureMessages", "The field \"%1\": %2."))
        .arg(caption, verdict(failure, language));
}

} // namespace

// Every pattern reason in the interface language, in table order.
QStringList patternReasonTexts(InterfaceLanguage language) {
    QStringList texts;
    for (const char *reason : kPatternReasons)
        texts << translatedText(language, kContext, reason);
    return texts;
}

QString fieldCaption(Operation operation, tally::FieldId field, InterfaceLanguage language) {
    // The caption comes from the operation's field table when that table has a row for the field.
    // Otherwise fieldName's text is used untranslated.
    if (const FieldRow *row = findFieldRow(operation, field))
        return translatedText(language, kContext, row->caption);
    const std::string_view name = tally::fieldName(field);
    // A string_view need not end in a null, so its data and size are passed together.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString badNumberMessage(const QString &caption, const QString &text, InterfaceLanguage language) {
    // Only kind and text are set, so problem keeps RunFailure's default, and verdict words that
    // default problem after quoting the text.
    RunFailure failure;
    failure.kind = RunFailure::Kind::Field;
    failure.text = text.toStdString();
    return translated(language, QT_TRANSLATE_NOOP("FailureMessages", "The field \"%1\": %2."))
        .arg(caption, verdict(failure, language));
}

QString failureMessage(Operation operation, const RunFailure &failure, InterfaceLanguage language) {
    // Field failures get a full sentence, and TooLarge and OutOfMemory fixed ones. Other, and any
    // kind outside the listed cases, returns the failure's what text as it stands.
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

} // namespace tally::app
