/*
 * Renders the generate, insert, replace and update parameters as one tallyline-cli command line.
 * Each field is compared with the same field of a default-constructed parameter object, and only
 * the fields that differ are written. Values go through shellWord so the line can be pasted into a
 * POSIX shell. Options are written as "--option=value", and the final operand is guarded by "--"
 * when it could be read as an option.
 */
#include "command_text.h"

#include "mode_names.h"

#include <algorithm>

namespace tally {

namespace {

// Builds one command line; each option is one call that leaves out a default value.
class CommandText {
public:
    explicit CommandText(const char *command) : m_text(std::string("tallyline-cli ") + command) {}

    // Strings are compared exactly, so a value that differs from the default only by spaces is
    // still written.
    void text(const char *option, const std::string &value, const std::string &byDefault) {
        if (value != byDefault)
            add(option, value);
    }
    // Writes the option only when it is on; off is taken to be the default.
    void flag(const char *option, bool on) {
        if (on)
            m_text += std::string(" ") + option;
    }
    void endMode(const char *option, CounterEndMode mode, CounterEndMode byDefault) {
        if (mode != byDefault)
            add(option, modeName(endModeNames(), mode));
    }
    void numbering(NumberingMode mode, NumberingMode byDefault) {
        if (mode != byDefault)
            add("--numbering", modeName(numberingModeNames(), mode));
    }
    // The prefix tells the counters apart: "" gives --from, and "find-" gives --find-from.
    void counter(const std::string &prefix, const CounterFields &fields,
                 const CounterFields &byDefault) {
        text(("--" + prefix + "from").c_str(), fields.from, byDefault.from);
        text(("--" + prefix + "to").c_str(), fields.to, byDefault.to);
        text(("--" + prefix + "step").c_str(), fields.step, byDefault.step);
        endMode(("--" + prefix + "mode").c_str(), fields.mode, byDefault.mode);
        text(("--" + prefix + "zeros").c_str(), fields.zeros, byDefault.zeros);
        text(("--" + prefix + "repeat").c_str(), fields.repeat, byDefault.repeat);
    }
    // A template because each parameter type that calls it has these same field names.
    template <typename Params> void placement(const Params &params, const Params &byDefault) {
        text("--position", params.position, byDefault.position);
        text("--after", params.afterText, byDefault.afterText);
        text("--skip", params.skip, byDefault.skip);
        text("--add-text", params.addText, byDefault.addText);
        flag("--add", params.addEnabled);
        text("--tag", params.addTag, byDefault.addTag);
    }
    void part(const std::optional<TextPart> &part) {
        if (!part)
            return;
        // The lines are always written for a part; the columns only when they are set.
        add("--lines", rangeText(part->lines));
        if (part->columns)
            add("--columns", rangeText(*part->columns));
    }
    // The last word; one that begins with "-" follows "--", so it is not read as an option.
    void operand(const std::string &value) {
        if (!value.empty() && value.front() == '-')
            m_text += " --";
        m_text += ' ';
        m_text += shellWord(value);
    }

    std::string str() const { return m_text; }

private:
    // A range with no last line is written open: first 3 with no last gives "3-", first 3 with
    // last 7 gives "3-7".
    static std::string rangeText(const PartRange &range) {
        std::string text = std::to_string(range.first) + '-';
        if (range.last)
            text += std::to_string(*range.last);
        return text;
    }
    // "--option=value" keeps an empty value or one that begins with "-" a value.
    void add(const std::string &option, const std::string &value) {
        m_text += ' ';
        m_text += option;
        m_text += '=';
        m_text += shellWord(value);
    }

    std::string m_text;
};

// Characters that a POSIX shell passes through unchanged outside quotes.
bool isPlainCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("_-+=.,:/@%^").find(c) != std::string_view::npos;
}

} // namespace

std::string shellWord(std::string_view text) {
    // An empty text falls through to the quoting and becomes '', so it stays a word of its own.
    if (!text.empty() && std::all_of(text.begin(), text.end(), isPlainCharacter))
        return std::string(text);
    std::string quoted = "'";
    for (const char c : text) {
        // A single quote cannot appear inside single quotes, so the quoting is closed, an escaped
        // quote added and the quoting reopened: it's becomes 'it'\''s'.
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

std::string generateCommand(const GenerationParams &params) {
    const GenerationParams byDefault;
    CommandText command("generate");
    command.text("--count", params.lineCount, byDefault.lineCount);
    command.text("--start-tag", params.startTag, byDefault.startTag);
    command.text("--end-tag", params.endTag, byDefault.endTag);
    // The template is always written, even when empty, since it is the command's operand.
    command.operand(params.templateText);
    return command.str();
}

std::string insertCommand(const InsertParams &params, const std::optional<TextPart> &part) {
    const InsertParams byDefault;
    CommandText command("insert");
    command.placement(params, byDefault);
    command.counter("", params.counter, byDefault.counter);
    command.flag("--reset", params.resetAtBreak);
    command.text("--reset-at", params.restartAt, byDefault.restartAt);
    command.flag("--regex", params.regex);
    command.part(part);
    return command.str();
}

std::string replaceCommand(const ReplaceParams &params, const std::optional<TextPart> &part) {
    const ReplaceParams byDefault;
    CommandText command("replace");
    command.text("--search", params.searchText, byDefault.searchText);
    command.placement(params, byDefault);
    command.counter("", params.counter, byDefault.counter);
    command.numbering(params.numbering, byDefault.numbering);
    command.flag("--regex", params.regex);
    command.part(part);
    return command.str();
}

std::string updateCommand(const UpdateParams &params, const std::optional<TextPart> &part) {
    UpdateParams byDefault;
    // --delete alone brings its own add text.
    if (params.deleteMode)
        byDefault.addText = "0 <s> 0";
    CommandText command("update");
    command.placement(params, byDefault);
    command.flag("--delete", params.deleteMode);
    // The Find counter's fields are not read when any number is found.
    command.flag("--find-any", params.findAny);
    if (!params.findAny)
        command.counter("find-", params.find, byDefault.find);
    // The replace counter is always compared, whether or not any number is found.
    command.counter("replace-", params.replace, byDefault.replace);
    command.numbering(params.numbering, byDefault.numbering);
    command.text("--reset-at", params.restartAt, byDefault.restartAt);
    command.flag("--regex", params.regex);
    command.part(part);
    return command.str();
}

} // namespace tally
