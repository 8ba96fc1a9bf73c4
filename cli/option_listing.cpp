/*
 * Turns the parsed CLI11 command tree into ListedCommand and ListedOption records, then renders
 * those records as a bash completion script and as troff for a manual page's OPTIONS section.
 * listedCommands is the only function here that reads CLI11. Both renderers walk only its result,
 * so the script and the page name the same commands and options in the same order.
 */
#include "option_listing.h"

#include "command_options.h"

namespace tally::cli {

namespace {

ListedOption listedOption(const CLI::Option &option) {
    ListedOption listed;
    // Takes the first long name, so each non-positional option needs at least one long name.
    listed.name = "--" + option.get_lnames().front();
    // A flag expects zero values; anything else is listed as taking a value.
    listed.takesValue = option.get_expected_min() != 0;
    listed.values = optionValues(option);
    listed.meaning = option.get_description();
    // Options with a fixed set of values take their default from optionDefault, all others from
    // CLI11's default string; flags get none at all.
    listed.byDefault = listed.values.empty() ? option.get_default_str() : optionDefault(option);
    if (!listed.takesValue)
        listed.byDefault.clear();
    return listed;
}

std::string joined(const std::vector<std::string> &words, const char *between) {
    std::string text;
    for (const std::string &word : words)
        text += (text.empty() ? "" : between) + word;
    return text;
}

// A text set in a troff line: "-" and "\" kept as they are, a leading "." or "'" not read as
// a request.
std::string troff(const std::string &text) {
    std::string set;
    for (const char c : text) {
        if (c == '\\')
            set += "\\e";
        else if (c == '-')
            set += "\\-";
        else
            set += c;
    }
    // Example: "--from" becomes "\-\-from", and ".x" becomes "\&.x", so troff does not read the
    // line as a request.
    if (!set.empty() && (set.front() == '.' || set.front() == '\''))
        set.insert(0, "\\&");
    return set;
}

} // namespace

std::vector<ListedCommand> listedCommands(const CLI::App &program) {
    std::vector<ListedCommand> commands;
    // The filter that accepts everything returns every subcommand, not just the ones that were
    // given.
    for (const CLI::App *command : program.get_subcommands([](const CLI::App *) { return true; })) {
        ListedCommand listed{command->get_name(), command->get_description(), {}, false};
        for (const CLI::Option *option : command->get_options()) {
            // Positional operands are not listed as options; only one named FILE turns on file
            // completion, so generate's TEMPLATE does not.
            if (option->nonpositional())
                listed.options.push_back(listedOption(*option));
            else if (option->get_name(true) == "FILE")
                listed.takesFiles = true;
        }
        commands.push_back(std::move(listed));
    }
    return commands;
}

std::string bashCompletion(const std::vector<ListedCommand> &commands) {
    std::vector<std::string> names;
    for (const ListedCommand &command : commands)
        names.push_back(command.name);
    std::string script =
        "# bash completion for tallyline-cli, written by the build from the program's own\n"
        "# options: the commands, each command's options, the values an option names, and "
        "files\n# where a command reads them.\n\n"
        "_tallyline_cli() {\n"
        "    local cur prev words cword split\n"
        "    _init_completion -s || return\n\n"
        "    local command=\"\" word\n"
        "    for word in \"${words[@]:1:cword-1}\"; do\n"
        "        case $word in\n"
        "            " +
        joined(names, " | ") +
        ")\n"
        "                command=$word\n"
        "                break\n"
        "                ;;\n"
        "        esac\n"
        "    done\n\n"
        "    local options=\"\" files=false\n"
        "    case $command in\n"
        "        \"\")\n"
        "            COMPREPLY=($(compgen -W \"" +
        joined(names, " ") +
        " --version --help\" -- \"$cur\"))\n"
        "            return\n"
        "            ;;\n";
    for (const ListedCommand &command : commands) {
        std::vector<std::string> all;
        std::vector<std::string> free;
        for (const ListedOption &option : command.options) {
            all.push_back(option.name);
            // Options that take free text with no listed values are gathered here, so no
            // completion is offered for their values.
            if (option.takesValue && option.values.empty())
                free.push_back(option.name);
        }
        script += "        " + command.name + ")\n";
        script += "            options=\"" + joined(all, " ") + "\"\n";
        if (command.takesFiles)
            script += "            files=true\n";
        script += "            case $prev in\n";
        for (const ListedOption &option : command.options) {
            if (option.values.empty())
                continue;
            script += "                " + option.name + ")\n";
            script += "                    COMPREPLY=($(compgen -W \"" +
                      joined(option.values, " ") + "\" -- \"$cur\"))\n";
            script += "                    return\n                    ;;\n";
        }
        // For a free-text option's value, completion stops instead of offering option names or
        // files.
        if (!free.empty())
            script += "                " + joined(free, " | ") + ") return ;;\n";
        script += "            esac\n            ;;\n";
    }
    // After the per-command case, a word that starts with "-" completes to that command's options,
    // and any other word completes to files only for commands that read them.
    script += "    esac\n"
              "    $split && return\n"
              "    if [[ $cur == -* ]]; then\n"
              "        COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
              "        return\n"
              "    fi\n"
              "    if $files; then\n"
              "        _filedir\n"
              "    fi\n"
              "} &&\n"
              "    complete -F _tallyline_cli tallyline-cli\n";
    return script;
}

std::string manualOptions(const std::vector<ListedCommand> &commands) {
    // Replaces the marker line with a whole section: one .SS subsection per command and one .TP
    // entry per option.
    std::string page = ".SH OPTIONS\n"
                       "Each command's options, as its\n.B \\-\\-help\nlists them.\n";
    for (const ListedCommand &command : commands) {
        page += ".SS " + command.name + "\n";
        for (const ListedOption &option : command.options) {
            // The option name is set in bold, then either its allowed values in italics separated
            // by "|", or TEXT for a free value; flags get neither.
            page += ".TP\n\\fB" + troff(option.name) + "\\fR";
            if (!option.values.empty()) {
                std::vector<std::string> values;
                for (const std::string &value : option.values)
                    values.push_back("\\fI" + troff(value) + "\\fR");
                page += " " + joined(values, "|");
            } else if (option.takesValue) {
                page += " \\fITEXT\\fR";
            }
            page += "\n" + troff(option.meaning);
            // The default is added only when it is non-empty, so flags, which have their defaults
            // cleared, never show one.
            if (!option.byDefault.empty())
                page += ". Default " + troff(option.byDefault);
            page += ".\n";
        }
    }
    return page;
}

} // namespace tally::cli
