#include "parse_messages.h"

#include <string_view>

namespace tally::cli {

namespace {

// The option a message begins with, as "--name: ..." or "--name ..."; empty when none.
std::string leadingOption(std::string_view message) {
    if (message.substr(0, 1) != "-")
        return {};
    const std::size_t end = message.find_first_of(": ");
    return std::string(message.substr(0, end));
}

std::string afterColon(std::string_view message) {
    const std::size_t colon = message.find(": ");
    return colon == std::string_view::npos ? std::string(message)
                                           : std::string(message.substr(colon + 2));
}

} // namespace

std::string parseErrorMessage(const CLI::ParseError &error) {
    const std::string_view message = error.what();
    if (dynamic_cast<const CLI::ExtrasError *>(&error)) {
        const std::string extras = afterColon(message);
        if (message.find("arguments were") == std::string_view::npos)
            return "unexpected argument '" + extras + "'";
        // The parser reads the arguments last first, so it names them backwards.
        std::string inOrder;
        std::size_t end = extras.size();
        while (end != std::string::npos && end > 0) {
            const std::size_t space = extras.rfind(' ', end - 1);
            const std::size_t begin = space == std::string::npos ? 0 : space + 1;
            inOrder += (inOrder.empty() ? "'" : ", '") + extras.substr(begin, end - begin) + "'";
            end = space;
        }
        return "unexpected arguments " + inOrder;
    }
    const std::string option = leadingOption(message);
    if (dynamic_cast<const CLI::ArgumentMismatch *>(&error) && !option.empty())
        return option + " needs a value";
    // Every option but the flags takes text as it is, so only a flag's value fails to convert.
    if (dynamic_cast<const CLI::ConversionError *>(&error)) {
        const std::size_t at = message.find("--");
        if (at != std::string_view::npos)
            return leadingOption(message.substr(at)) + " takes no value";
    }
    if (dynamic_cast<const CLI::RequiredError *>(&error) &&
        message.find("subcommand") != std::string_view::npos)
        return "a command is needed";
    std::string own(message);
    if (!own.empty() && own[0] >= 'A' && own[0] <= 'Z')
        own[0] = static_cast<char>(own[0] - 'A' + 'a');
    return own;
}

} // namespace tally::cli
