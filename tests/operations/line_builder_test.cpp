#include "line_builder.h"
#include "line_text.h"

#include <gtest/gtest.h>

namespace {

// Taking characters back from a line must read them as the forward count does, also where
// the bytes are not valid UTF-8, and never reach into the line before.
struct DropCase {
    const char *name;
    const char *built;
    std::size_t characters;
    std::size_t drop;
    const char *kept;
};

std::ostream &operator<<(std::ostream &out, const DropCase &c) {
    return out << c.name;
}

class LineBuilderDrop : public testing::TestWithParam<DropCase> {};

TEST_P(LineBuilderDrop, takesBackWholeCharacters) {
    const DropCase &c = GetParam();
    tally::LineText text;
    tally::LineCollector sink(text);
    tally::LineBuilder builder(sink);
    builder.appendUnchanged({"before", "\n"});
    builder.beginLine();
    builder.append(c.built);
    EXPECT_EQ(builder.lineCharacters(), c.characters);
    builder.dropCharacters(c.drop);
    builder.endLine("\n");
    sink.flush();
    EXPECT_EQ(text.text(), std::string("before\n") + c.kept + "\n");
}

const DropCase kDropCases[] = {
    {"ascii", "abc", 3, 2, "a"},
    {"cyrillic", "жёж", 3, 2, "ж"},
    {"fourByte", "a\xF0\x9F\x98\x80", 2, 1, "a"},
    {"strayContinuation", "\xC3\xA9\xA9", 2, 1, "\xC3\xA9"},
    {"truncatedLead", "a\xE2\x82", 3, 2, "a"},
    {"moreThanTheLine", "ab", 2, 5, ""},
};

INSTANTIATE_TEST_SUITE_P(Characters, LineBuilderDrop, testing::ValuesIn(kDropCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
