// Malformed templates of every shape must end in a result or a FieldError: no crash, no hang,
// nothing read outside the template (the sanitizer build runs this too).
#include "generation_run.h"
#include "line_count_estimate.h"
#include "run_error.h"
#include "utf8_text.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Joins 0 to 14 pieces drawn at random with replacement: tag fragments, digits, signs, a Cyrillic
// letter, a stray byte, whole valid tags and the 32-bit bounds.
std::string randomTemplate(std::mt19937 &random) {
    static const char *const kPieces[] = {"<c:",
                                          "<c",
                                          ">",
                                          "|",
                                          ",",
                                          "[",
                                          "]",
                                          "(",
                                          ")",
                                          "add",
                                          "-",
                                          "+",
                                          "*",
                                          "1",
                                          "0",
                                          "9",
                                          "12",
                                          " ",
                                          "x",
                                          "ж",
                                          "\xff",
                                          "<c:1|3,1[+,1,1,1]>",
                                          "<c:add(a,,b)[*,2]>",
                                          "2147483647",
                                          "-2147483648"};
    std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
    std::uniform_int_distribution<int> length(0, 14);
    std::string text;
    for (int k = length(random); k > 0; --k)
        text += kPieces[piece(random)];
    return text;
}

// A tag's place must lie within the template, or a caller that marks it would run off its end.
void expectPlaceInside(const tally::FieldError &error, const std::string &templateText) {
    // An error without a tag has no place to check.
    if (!error.tag())
        return;
    // Tag numbers start at 1, the span is not empty, and its end is at most the template's length
    // in UTF-8 characters.
    EXPECT_GE(error.tag()->number, 1u) << templateText;
    EXPECT_LT(error.tag()->begin, error.tag()->end) << templateText;
    EXPECT_LE(error.tag()->end, tally::utf8CharCount(templateText)) << templateText;
}

TEST(GenerationRobustness, anyTemplateEndsInLinesOrAFieldError) {
    // A fixed seed makes every run try the same 3000 templates, so any failure repeats.
    std::mt19937 random(20261212);
    tally::NullRunControl control;
    for (int round = 0; round < 3000; ++round) {
        tally::GenerationParams params;
        params.templateText = randomTemplate(random);
        // Counts cycle from 0 to 8, and every seventh round uses ]> as the end tag. A run that
        // returns must give a result with no more lines than asked.
        params.lineCount = std::to_string(round % 9);
        params.endTag = round % 7 == 0 ? "]>" : ">";
        try {
            const auto result = tally::runGeneration(params, control);
            ASSERT_TRUE(result);
            EXPECT_LE(result->lineCount(), static_cast<std::size_t>(round % 9))
                << params.templateText;
        } catch (const tally::FieldError &error) {
            expectPlaceInside(error, params.templateText);
        }
        try {
            // On odd rounds the estimate gets an empty end tag; it must then return zero or more,
            // or throw a FieldError whose place lies inside the template.
            const std::string endTag = round % 2 == 0 ? params.endTag : std::string();
            EXPECT_GE(tally::estimateLineCount(params.templateText, "<c", endTag), 0);
        } catch (const tally::FieldError &error) {
            expectPlaceInside(error, params.templateText);
        }
    }
}

} // namespace
