// Writes, at build time, what lists the program's options outside it, from the parser's own:
//   option_files bash OUT        the bash completion
//   option_files man IN OUT      IN with its line `.\" OPTIONS` replaced by the option list
#include "option_listing.h"
#include "program.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool write(const char *path, const std::string &text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char **argv) {
    CLI::App program("", tally::cli::kProgram);
    tally::cli::describeProgram(program, std::make_shared<CLI::Formatter>());
    const auto commands = tally::cli::listedCommands(program);
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "bash" && argc == 3)
        return write(argv[2], tally::cli::bashCompletion(commands)) ? 0 : 1;
    if (what == "man" && argc == 4) {
        std::ifstream in(argv[2], std::ios::binary);
        std::stringstream page;
        page << in.rdbuf();
        std::string text = page.str();
        const std::string marker = ".\\\" OPTIONS\n";
        const std::size_t at = text.find(marker);
        if (!in || at == std::string::npos) {
            std::fprintf(stderr, "option_files: no line '.\\\" OPTIONS' in %s\n", argv[2]);
            return 1;
        }
        text.replace(at, marker.size(), tally::cli::manualOptions(commands));
        return write(argv[3], text) ? 0 : 1;
    }
    std::fprintf(stderr, "usage: option_files bash OUT | option_files man IN OUT\n");
    return 2;
}
