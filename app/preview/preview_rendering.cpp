/*
 * Turns a PreviewResult into the panel's one-line summary and its HTML body, with texts looked up
 * in the chosen interface language. Generated lines are listed, with an ellipsis when the run
 * makes more. Changes appear as numbered before and after lines, with the characters that differ
 * tinted by way of changedRanges. Failures repeat the message and show the template or pattern
 * with the faulty part marked. Line text is escaped before it goes into markup, and each line sits
 * in a white-space:pre block so its spacing is kept.
 */
#include "preview_rendering.h"

#include "code_point_offset.h"

#include "changed_ranges.h"
#include "failure_messages.h"
#include "interface_translation.h"

#include <QStringList>
#include <QtGlobal>

#include <algorithm>

namespace tally::app {

namespace {

const char *const kContext = "Preview";

QString translated(InterfaceLanguage language, const char *source) {
    return translatedText(language, kContext, source);
}

QString escaped(const QString &text) {
    return text.toHtmlEscaped();
}

QString marked(const QString &text, const char *background) {
    // An empty piece gives no span at all, so a zero-width range adds no empty markup.
    if (text.isEmpty())
        return {};
    return QStringLiteral("<span style=\"background-color:%1\">%2</span>")
        .arg(QLatin1String(background), escaped(text));
}

// The line with the characters from `begin` to `end` (UTF-16 offsets) marked.
QString withMarkedPart(const QString &line, int begin, int end, const char *background) {
    // left and mid cut offsets down to the line's length, so a range that runs past the end marks
    // only the characters that exist.
    return escaped(line.left(begin)) + marked(line.mid(begin, end - begin), background) +
           escaped(line.mid(end));
}

// The line with each of `ranges` (UTF-16 offsets, in order) marked.
QString withMarkedRanges(const QString &line, const QList<MarkedRange> &ranges,
                         const char *background) {
    QString html;
    int copied = 0;
    // Text between ranges is copied plain, and copied moves to each range's end, so the ranges
    // must come in order without overlapping. Example: for "a1b22" with ranges {1,2} and {3,5},
    // the output is "a", a mark on "1", "b", a mark on "22", and nothing after.
    for (const MarkedRange &range : ranges) {
        html += escaped(line.mid(copied, range.begin - copied)) +
                marked(line.mid(range.begin, range.end - range.begin), background);
        copied = range.end;
    }
    return html + escaped(line.mid(copied));
}

QString lineBlock(const QString &html) {
    // white-space:pre keeps runs of spaces and the padded line numbers exactly as they are.
    return QStringLiteral("<div style=\"white-space:pre\">%1</div>").arg(html);
}

QString fromUtf8(const std::string &text) {
    // The size is passed so the whole string converts, including bytes after any zero byte.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString generatedBody(const PreviewResult &result, InterfaceLanguage language) {
    if (result.lines.empty())
        return lineBlock(
            escaped(translated(language, QT_TRANSLATE_NOOP("Preview", "The run makes no line."))));
    QString html;
    for (const std::string &line : result.lines)
        html += lineBlock(escaped(fromUtf8(line)));
    // An ellipsis follows when the count exceeds the lines listed, for example 8 lines shown of
    // 120.
    if (result.lineCount > static_cast<std::int64_t>(result.lines.size()))
        html += lineBlock(QStringLiteral("…"));
    return html;
}

// Each change as its line number and the line before, then an arrow and the line after; the
// characters that differ are marked in both. The numbers stand right-aligned, so that the
// lines start in one column.
QString changesBody(const PreviewResult &result) {
    QString html;
    // A first pass finds the widest line number so that each number can be padded to it: 9 and 120
    // give a width of 3, and 9 shows as "  9".
    qsizetype numberWidth = 0;
    for (const LineChange &change : result.changes)
        numberWidth = std::max(numberWidth, QString::number(change.lineNumber).size());
    for (const LineChange &change : result.changes) {
        const QString before = fromUtf8(change.before);
        const QString after = fromUtf8(change.after);
        const ChangedRanges ranges = changedRanges(before, after);
        const QString number = QString::number(change.lineNumber).rightJustified(numberWidth);
        // The after line gets blanks as wide as the number plus an arrow in place of one of the
        // two spaces, so the before and after text start in the same column.
        const QString gutter = QString(number.size(), QLatin1Char(' '));
        html += lineBlock(QStringLiteral("<span style=\"color:#707070\">%1</span>  %2")
                              .arg(number, withMarkedRanges(before, ranges.before, "#ffd0d0")));
        html += lineBlock(QStringLiteral("<span style=\"color:#707070\">%1→</span> %2")
                              .arg(gutter, withMarkedRanges(after, ranges.after, "#c8f0c8")));
    }
    return html;
}

QString failureBody(Operation operation, const PreviewResult &result, const QString &templateText,
                    InterfaceLanguage language) {
    QString html = QStringLiteral("<div style=\"color:#b00000\">%1</div>")
                       .arg(escaped(failureMessage(operation, result.failure, language)));
    if (operation == Operation::Generate && result.failure.tag) {
        // Tag and place offsets count code points; they become UTF-16 offsets into the text they
        // refer to before marking.
        const int begin = utf16OffsetOf(templateText, result.failure.tag->begin);
        const int end = utf16OffsetOf(templateText, result.failure.tag->end);
        html += lineBlock(withMarkedPart(templateText, begin, end, "#ffb0b0"));
    }
    if (result.failure.place) {
        const QString pattern = fromUtf8(result.failure.text);
        const int begin = utf16OffsetOf(pattern, result.failure.place->begin);
        const int end = utf16OffsetOf(pattern, result.failure.place->end);
        html += lineBlock(withMarkedPart(pattern, begin, end, "#ffb0b0"));
    }
    return html;
}

// Each case returns the untranslated source. QT_TRANSLATE_NOOP only marks it for extraction, and
// translated() looks it up when the summary is built.
const char *irregularityText(tally::NumberSurvey::Irregularity irregularity) {
    using Irregularity = tally::NumberSurvey::Irregularity;
    switch (irregularity) {
    case Irregularity::Repeat:
        return QT_TRANSLATE_NOOP("Preview", "Found %1: a repeat at line %2");
    case Irregularity::StepBack:
        return QT_TRANSLATE_NOOP("Preview", "Found %1: a step back at line %2");
    case Irregularity::Gap:
        return QT_TRANSLATE_NOOP("Preview", "Found %1: a gap at line %2");
    case Irregularity::UnevenStep:
        return QT_TRANSLATE_NOOP("Preview", "Found %1: an uneven step at line %2");
    case Irregularity::None:
        break;
    }
    // None, and any value the switch does not return for, falls through to the in-order text,
    // which has no %2.
    return QT_TRANSLATE_NOOP("Preview", "Found %1: in order");
}

// What Update with any number found in the first lines, and the first place where the
// numbering does not run on evenly.
QString foundNumbersSummary(const PreviewResult &result, InterfaceLanguage language) {
    QStringList numbers;
    for (const std::string &number : result.foundNumbers)
        numbers << fromUtf8(number);
    QString text = translated(language, irregularityText(result.survey.irregularity))
                       .arg(numbers.join(QStringLiteral(", ")));
    // Only the irregular texts hold %2, so the line number is filled in only for them; the first
    // arg has already taken %1.
    if (result.survey.irregularity != tally::NumberSurvey::Irregularity::None)
        text = text.arg(result.survey.lineNumber);
    return text;
}

} // namespace

QString previewSummary(Operation operation, const PreviewResult &result,
                       InterfaceLanguage language) {
    switch (result.kind) {
    case PreviewResult::Kind::Generated:
        return translated(language, result.lineCountExact
                                        ? QT_TRANSLATE_NOOP("Preview", "Lines in all: %1")
                                        : QT_TRANSLATE_NOOP("Preview", "Lines in all: at least %1"))
            .arg(result.lineCount);
    case PreviewResult::Kind::Changes:
        // The order of the checks picks the summary. Found numbers come before the list of
        // changes, and a run on a part has its own wording. Only when neither applies does the
        // scan's extent matter: no change in 10000 scanned lines of a longer text gives "No line
        // of the first 10000 would change."
        if (result.foundAnyNumber && !result.foundNumbers.empty())
            return foundNumbersSummary(result, language);
        if (result.onPart && !result.changes.empty())
            return translated(language,
                              QT_TRANSLATE_NOOP("Preview", "The first lines of the selection "
                                                           "that would change:"));
        if (result.onPart)
            return translated(
                language, QT_TRANSLATE_NOOP("Preview", "No line of the selection would change."));
        if (!result.changes.empty())
            return translated(language,
                              QT_TRANSLATE_NOOP("Preview", "The first lines that would change:"));
        if (result.scannedWholeText)
            return translated(language, QT_TRANSLATE_NOOP("Preview", "No line would change."));
        return translated(language,
                          QT_TRANSLATE_NOOP("Preview", "No line of the first %1 would change."))
            .arg(result.scannedLines);
    case PreviewResult::Kind::Failed:
        return failureMessage(operation, result.failure, language);
    // A cancelled result gives an empty summary, as previewBody gives an empty body.
    case PreviewResult::Kind::Cancelled:
        break;
    }
    return {};
}

QString previewBody(Operation operation, const PreviewResult &result, const QString &templateText,
                    InterfaceLanguage language) {
    switch (result.kind) {
    case PreviewResult::Kind::Generated:
        return generatedBody(result, language);
    case PreviewResult::Kind::Changes:
        return changesBody(result);
    case PreviewResult::Kind::Failed:
        return failureBody(operation, result, templateText, language);
    case PreviewResult::Kind::Cancelled:
        break;
    }
    return {};
}

} // namespace tally::app
