// --encoding, --output-encoding and --in-place against inputs and expectations encoded by
// glibc's iconv, apart from the converters the program uses.
#include "cli_runner.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The test's own expectations are encoded by the system iconv command rather than by the program
// under test. The UTF-8 text goes through a file in a Folder, and the command's standard output is
// returned.
std::string iconv(const std::string &utf8, const std::string &encoding) {
    Folder folder;
    const std::string in = folder.write("utf8", utf8);
    const std::string command = "iconv -f UTF-8 -t " + encoding + " " + in;
    // The command runs through the shell, so `encoding` is pasted in unquoted; the names used here
    // are plain words.
    FILE *pipe = popen(command.c_str(), "r");
    std::string out;
    char block[4096];
    for (std::size_t got; pipe && (got = fread(block, 1, sizeof block, pipe)) > 0;)
        out.append(block, got);
    // Any failure, including a nonzero exit of iconv, gives a marker string that no real encoding
    // produces, so the comparison that uses it fails visibly.
    return pipe && pclose(pipe) == 0 ? out : "<iconv failed>";
}

// Byte-order marks, added by hand in front of iconv's output where a case wants one.
const std::string kUtf16LeMark = "\xff\xfe";
const std::string kUtf16BeMark = "\xfe\xff";
const std::string kUtf8Mark = "\xef\xbb\xbf";

const char *const kText = "Съешь же ещё этих мягких булок,\nда выпей чаю.\n";
// This is what a plain "insert" is expected to make of kText: each line's number in front of it.
const char *const kNumbered = "1Съешь же ещё этих мягких булок,\n2да выпей чаю.\n";

struct EncodingCase {
    const char *name;
    // `inputMark` goes before the encoded text, and `outputMark` is what the expected output must
    // begin with.
    const char *inputEncoding; // iconv's name
    std::string inputMark;
    const char *lineEnd;
    std::vector<std::string> options;
    const char *outputEncoding;
    std::string outputMark;
};

std::ostream &operator<<(std::ostream &out, const EncodingCase &c) {
    return out << c.name;
}

std::string withLineEnd(std::string text, const std::string &end) {
    // The search resumes after the inserted end, so a "\n" inside it is not replaced again. For
    // example, "a\nb" with "\r\n" finds the break at 1, becomes "a\r\nb", and resumes at 3.
    for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += end.size())
        text.replace(at, 1, end);
    return text;
}

class Encodings : public testing::TestWithParam<EncodingCase> {};

TEST_P(Encodings, readInOneAndWrittenInTheOther) {
    const EncodingCase &c = GetParam();
    Folder folder;
    // Line ends are set in UTF-8 before encoding, so that in UTF-16 each break becomes two-byte
    // units too.
    const std::string input = c.inputMark + iconv(withLineEnd(kText, c.lineEnd), c.inputEncoding);
    const std::string expected =
        c.outputMark + iconv(withLineEnd(kNumbered, c.lineEnd), c.outputEncoding);
    std::vector<std::string> args{"insert"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    // With --in-place, the result is the rewritten input file; otherwise it is standard output.
    const bool inPlace = std::find(args.begin(), args.end(), "--in-place") != args.end();
    // The file argument comes last, after every option of the case.
    args.push_back(folder.write("in", input));
    const CliResult result = runCli(args);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(inPlace ? folder.read("in") : result.out, expected);
}

// clang-format off
const EncodingCase kEncodingCases[] = {
    {"utf16LeMarkAuto", "UTF-16LE", kUtf16LeMark, "\r\n", {"--encoding", "auto"}, "UTF-16LE", kUtf16LeMark},
    {"utf16BeWithoutMarkAuto", "UTF-16BE", "", "\n", {"--encoding", "auto"}, "UTF-16BE", ""},
    {"utf8MarkStaysFirst", "UTF-8", kUtf8Mark, "\n", {"--encoding", "auto"}, "UTF-8", kUtf8Mark},
    {"koi8rDetected", "KOI8-R", "", "\r\n", {"--encoding", "auto"}, "KOI8-R", ""},
    {"cp866Named", "CP866", "", "\n", {"--encoding", "cp866"}, "CP866", ""},
    {"windows1251ToUtf8", "WINDOWS-1251", "", "\n", {"--encoding", "auto", "--output-encoding", "UTF-8"}, "UTF-8", ""},
    {"utf8ToUtf16GetsAMark", "UTF-8", "", "\n", {"--output-encoding", "UTF-16LE"}, "UTF-16LE", kUtf16LeMark},
    {"inPlaceKeepsUtf16AndItsMark", "UTF-16LE", kUtf16LeMark, "\r\n", {"--in-place"}, "UTF-16LE", kUtf16LeMark},
    {"inPlaceKeepsIso88595", "ISO-8859-5", "", "\n", {"--in-place", "--encoding", "ISO-8859-5"}, "ISO-8859-5", ""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cli, Encodings, testing::ValuesIn(kEncodingCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A character the output encoding cannot hold stops the run naming it; written in place, the
// file stays as it was.
TEST(Encodings, unencodableCharacterFailsAndKeepsTheFile) {
    Folder folder;
    const std::string input = iconv("один\nдва\n", "KOI8-R");
    const std::string file = folder.write("in", input);
    const CliResult result = runCli({"insert", "--in-place", "--add", "--add-text", "<s>中", file});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("\"中\" (U+4E2D) on line 1 has no KOI8-R code"), std::string::npos)
        << result.err;
    // The byte-for-byte comparison with the original encoded input shows that a failed in-place
    // run leaves the file untouched.
    EXPECT_EQ(folder.read("in"), input);
}

TEST(Encodings, unknownNameIsRefused) {
    const CliResult result = runCli({"insert", "--encoding", "klingon"}, "x\n");
    // Only failure is required here, not a particular exit code; the message must name the
    // rejected encoding.
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.err.find("unknown encoding \"klingon\""), std::string::npos) << result.err;
}

} // namespace
