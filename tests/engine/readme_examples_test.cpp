// Every template example of README's template section and of the templates page is run, and
// must give what the text shows beside it: "template  values", the values parted by blanks
// ("quoted" when they hold one), "…" for lines left out, and ", then the run ends" when nothing
// follows them.
#include "generation_run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Values = std::vector<std::string>;

struct ReadmeExample {
    std::string templateText;
    std::vector<Values> segments; // the shown values, parted where "…" leaves lines out
    bool runEnds = false;
};

std::ostream &operator<<(std::ostream &out, const ReadmeExample &example) {
    return out << example.templateText;
}

const std::string kEllipsis = "\u2026";
const std::string kRunEnds = ", then the run ends";

Values shownValues(std::string text) {
    Values values;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == ' ') {
            ++at;
        } else if (text[at] == '"') {
            const std::size_t close = text.find('"', at + 1);
            values.push_back(text.substr(at + 1, close - at - 1));
            at = close + 1;
        } else {
            const std::size_t end = std::min(text.find(' ', at), text.size());
            values.push_back(text.substr(at, end - at));
            at = end;
        }
    }
    return values;
}

ReadmeExample exampleOf(const std::string &line) {
    const std::size_t gap = line.find("  ");
    ReadmeExample example{line.substr(0, gap), {{}}, false};
    std::string shown = line.substr(line.find_first_not_of(' ', gap));
    if (shown.size() >= kRunEnds.size() &&
        shown.compare(shown.size() - kRunEnds.size(), kRunEnds.size(), kRunEnds) == 0) {
        example.runEnds = true;
        shown.erase(shown.size() - kRunEnds.size());
    }
    for (const std::string &value : shownValues(shown)) {
        if (value == kEllipsis)
            example.segments.emplace_back();
        else
            example.segments.back().push_back(value);
    }
    return example;
}

// The examples in the code blocks of text of a file: of its section on templates, or of the
// whole file.
std::vector<ReadmeExample> examplesIn(const char *path, bool wholeFile) {
    std::ifstream text(path);
    std::vector<ReadmeExample> examples;
    bool inSection = wholeFile;
    bool inBlock = false;
    for (std::string line; std::getline(text, line);) {
        if (line.rfind("## ", 0) == 0)
            inSection = wholeFile || line.rfind("## Templates", 0) == 0;
        else if (inSection && line.rfind("```", 0) == 0)
            inBlock = !inBlock && line == "```text";
        else if (inSection && inBlock && line.find("  ") != std::string::npos)
            examples.push_back(exampleOf(line));
    }
    return examples;
}

// The README's section on templates, and the templates page.
std::vector<ReadmeExample> readmeExamples() {
    std::vector<ReadmeExample> examples = examplesIn(TALLY_README, false);
    const std::vector<ReadmeExample> page = examplesIn(TALLY_TEMPLATES_PAGE, true);
    examples.insert(examples.end(), page.begin(), page.end());
    return examples;
}

Values generated(const std::string &templateText, std::size_t lineCount) {
    tally::GenerationParams params;
    params.templateText = templateText;
    params.lineCount = std::to_string(lineCount);
    tally::NullRunControl control;
    const auto result = tally::runGeneration(params, control);
    Values lines;
    for (std::string_view line : result->lines())
        lines.emplace_back(line);
    return lines;
}

class ReadmeTemplates : public testing::TestWithParam<ReadmeExample> {};

TEST_P(ReadmeTemplates, giveWhatTheReadmeShows) {
    const ReadmeExample &example = GetParam();
    const bool linesLeftOut = example.segments.size() > 1;
    const std::size_t shown = example.segments.front().size();
    const Values lines =
        generated(example.templateText, linesLeftOut || example.runEnds ? 1000 : shown);
    // Each part stands in the lines in its order, the first at the start.
    std::size_t at = 0;
    for (std::size_t k = 0; k < example.segments.size(); ++k) {
        const Values &segment = example.segments[k];
        if (segment.empty())
            continue;
        std::size_t found = at;
        if (k > 0) {
            while (found + segment.size() <= lines.size() &&
                   !std::equal(segment.begin(), segment.end(), lines.begin() + found))
                ++found;
        }
        ASSERT_LE(found + segment.size(), lines.size()) << "part " << k << " not found";
        EXPECT_EQ(Values(lines.begin() + found, lines.begin() + found + segment.size()), segment);
        at = found + segment.size();
    }
    if (example.runEnds) {
        EXPECT_EQ(at, lines.size()) << "the run goes on after the lines shown";
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, ReadmeTemplates, testing::ValuesIn(readmeExamples()));

TEST(ReadmeTemplates, areFound) {
    EXPECT_FALSE(readmeExamples().empty());
}

} // namespace
