/*
 * Supplies twelve example templates by index. Indices 0 to 7 come from a table with one text per
 * interface language, 8, 9 and 11 are shared constants, and 10 is generated by buildTagGroups.
 * nextExampleIndex wraps around kExampleTemplateCount, and ExampleCycle joins the two: it returns
 * the template at its stored index and then advances that index.
 */
#include "example_templates.h"

#include <array>

namespace tally::app {

namespace {

// One example in each interface language, as UTF-8 literals; exampleTemplate reads one member or
// the other by language.
struct ExampleTexts {
    const char *russian;
    const char *english;
};

// Both languages share every template from number 8 on; 10 is built by buildTagGroups().
constexpr std::array<ExampleTexts, 8> kTranslatedExamples{{
    {"От 1 до 10 с шагом 2 и пометкой на повторение:  <c:1|10,2[+,1,1,1]>",
     "From 1 to 10 with step 2 and mark on repeat:  <c:1|10,2[+,1,1,1]>"},
    {"От 999 до 111 с шагом 111 и пометкой на повторение:  <c:999|111,111[+,1,1,1]>",
     "From 999 to 111 with step 111 and mark on repeat:  <c:999|111,111[+,1,1,1]>"},
    {"От 20 до 10 с шагом 1 и пометкой без повторения:  <c:20|10,1[-,1,1,1]>",
     "From 20 to 10 with step 1 and mark without repeat:  <c:20|10,1[-,1,1,1]>"},
    {"Начинать отсчет с 9 строки, от 1 до 6 с шагом 1 и пометкой без повторения:  "
     "<c:1|6,1[-,9,1,1]>",
     "Start at line 9, from 1 to 6 with step 1 and mark without repeat:  "
     "<c:1|6,1[-,9,1,1]>"},
    {"В каждую строку, поочередно вставить набор из текста:  <c:add(a,b,c,d,а,б,в)[-,1]>  "
     "<c:add(x,-,z,e,y)[-,1]>",
     "In each row insert a set of text:  <c:add(a,b,c,d,а,б,в)[-,1]>  <c:add(x,-,z,e,y)[-,1]>"},
    {"От 1 до 5 с шагом 1 и пометкой на инверсию:  <c:1|5,1[*,1,1,1]>",
     "From 1 to 5 with step 1 and mark on the inversion:  <c:1|5,1[*,1,1,1]>"},
    {"От 1 до 5, и продолжить с шестой строки - от 6 до 10. И наоборот:  "
     "<c:1|5,1[-,1,1,1]><c:6|10,1[-,6,1,1]>  <>  <c:10|6,1[-,1,1,1]><c:5|1,1[-,6,1,1]>",
     "From 1 to 5, and continue with the sixth line - from 6 to 10. And vice versa:  "
     "<c:1|5,1[-,1,1,1]><c:6|10,1[-,6,1,1]>  <>  <c:10|6,1[-,1,1,1]><c:5|1,1[-,6,1,1]>"},
    {"Списать инвентарный номер <c:55690|56390,50[-,1,1,1]>, S/N <c:620630|620616,1[-,1,1,1]>",
     "Inv №<c:55690|56390,50[-,1,1,1]>, S/N <c:620630|620616,1[-,1,1,1]>"},
}};

// Template 8, the same text in both languages.
constexpr const char *kListsAndCounters =
    "<c:1|10,2[+,1,1,1]> - <c:9|2,2[+,1,1,1]> - <c:1|7,1[-,1,1,1]><c:1|7,1[-,9,1,1]> - "
    "<c:101|707,101[-,1,1,1]>  <c:add(6,5,4,2,4,0)[-,1]> <c:add(i,c,q)[-,1]>";

// Template 9, the same text in both languages.
constexpr const char *kStaircase =
    "<c:1|10,1[+,1,1,7]> <c:10|1,2[+,2,1,6]> <c:1|10,3[+,3,1,5]> <c:1|10,4[*,4,1,4]> "
    "<c:1|10,1[+,5,1,3]> <c:1|10,1[+,6,1,2]> <c:1|6,1[*,7,1,1]>";

// Template 11, the same text in both languages.
constexpr const char *kImageAddress =
    "http://tallyline.example.org/pics/pic<c:333|762,33[-,1,1,5]>.jpg";

// Six groups of seven counters 1..6 whose start lines climb and fall in turn, so the numbers
// draw a zigzag across the lines; the gaps between the groups are part of the picture.
QString buildTagGroups() {
    constexpr int kGroups = 6;
    constexpr int kTagsPerGroup = 7;
    // One gap before each group after the first, hence kGroups - 1 entries; kGaps[group - 1] is
    // the run of spaces put before group `group`.
    constexpr std::array<int, kGroups - 1> kGaps{12, 11, 15, 17, 17};
    QString text;
    for (int group = 0; group < kGroups; ++group) {
        if (group > 0)
            text += QString(kGaps[group - 1], QLatin1Char(' '));
        // Even groups are rising and odd groups falling, so groups 0, 2 and 4 climb and 1, 3 and 5
        // fall.
        const bool rising = group % 2 == 0;
        for (int tag = 0; tag < kTagsPerGroup; ++tag) {
            const int startLine = rising ? tag + 1 : kTagsPerGroup - tag;
            // The start line fills %1 in the tag; the rest of the tag is the same for all 42 tags.
            text += QStringLiteral("<c:1|6,1[-,%1,1,1]>").arg(startLine);
        }
    }
    return text;
}

} // namespace

QString exampleTemplate(InterfaceLanguage language, int index) {
    // Indices 0 to 7 read the translated table; any language other than Russian gets the English
    // text.
    if (index >= 0 && index < int(kTranslatedExamples.size())) {
        const ExampleTexts &texts = kTranslatedExamples[std::size_t(index)];
        return QString::fromUtf8(language == InterfaceLanguage::Russian ? texts.russian
                                                                        : texts.english);
    }
    // Negative indices and indices above 11 reach default and give an empty string.
    switch (index) {
    case 8:
        return QString::fromUtf8(kListsAndCounters);
    case 9:
        return QString::fromUtf8(kStaircase);
    case 10:
        return buildTagGroups();
    case 11:
        return QString::fromUtf8(kImageAddress);
    default:
        return {};
    }
}

int nextExampleIndex(int exampleIndex) {
    const int next = exampleIndex + 1;
    // Wraps after the last template: 11 gives 12, which is above 11, so 0; 5 gives 6.
    return next > kExampleTemplateCount - 1 ? 0 : next;
}

QString ExampleCycle::next(InterfaceLanguage language) {
    // Reads before advancing, so a new cycle's first call returns template 0 and leaves the index
    // at 1.
    const QString text = exampleTemplate(language, ExampleIndex);
    ExampleIndex = nextExampleIndex(ExampleIndex);
    return text;
}

} // namespace tally::app
