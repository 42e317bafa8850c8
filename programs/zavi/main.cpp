// zavi: the suite's analyses without a window. Results as text, JSON or CSV; charts as PNG, SVG
// or PDF. See `zavi --help`.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "programs/zavi/commands.h"
#include "programs/zavi/help_pages.h"

namespace {

using zavi::cli::Command;

void printUsage(std::ostream& out) {
    out << "usage: zavi COMMAND [ARGUMENTS] [OPTIONS]\n\n"
           "Reliability analyses of the ZAVI suite from the command line.\n\ncommands:\n";
    for (const Command& command : zavi::cli::allCommands()) {
        std::string name;
        for (std::string_view word : command.words) {
            name += std::string(word) + " ";
        }
        name += command.arguments;
        out << "  " << name << std::string(name.size() < 30 ? 30 - name.size() : 1, ' ')
            << command.summary << "\n";
    }
    out << "\n`zavi COMMAND --help` describes a command's options.\n";
}

void printCommandHelp(const Command& command, std::ostream& out) {
    out << "usage: zavi";
    for (std::string_view word : command.words) {
        out << " " << word;
    }
    out << " " << command.arguments << " [OPTIONS]\n\n" << command.summary << "\n\noptions:\n";
    zavi::cli::printOptions(out, command.options);
    out << "  --help                      this text\n";
}

// The command whose words start the arguments, the longest such.
const Command* findCommand(const std::vector<std::string>& args) {
    const Command* best = nullptr;
    for (const Command& command : zavi::cli::allCommands()) {
        if (command.words.size() > args.size()) {
            continue;
        }
        if (std::equal(command.words.begin(), command.words.end(), args.begin()) &&
            (best == nullptr || command.words.size() > best->words.size())) {
            best = &command;
        }
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Hidden: the build writes the manual page and the bash completion with these.
    if (args.size() == 1 && args[0] == "--man") {
        zavi::cli::writeManPage(std::cout, zavi::cli::allCommands(), ZAVI_VERSION);
        return zavi::cli::kExitOk;
    }
    if (args.size() == 1 && args[0] == "--bash-completion") {
        zavi::cli::writeBashCompletion(std::cout, zavi::cli::allCommands());
        return zavi::cli::kExitOk;
    }
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        printUsage(args.empty() ? std::cerr : std::cout);
        return args.empty() ? zavi::cli::kExitUsageError : zavi::cli::kExitOk;
    }
    const Command* command = findCommand(args);
    if (command == nullptr) {
        std::cerr << "zavi: unknown command '" << args[0] << "'\n\n";
        printUsage(std::cerr);
        return zavi::cli::kExitUsageError;
    }
    const std::vector<std::string> rest(args.begin() + static_cast<long>(command->words.size()),
                                        args.end());
    const zavi::cli::Arguments parsed = zavi::cli::parseArguments(rest, command->options);
    if (parsed.has("help")) {
        printCommandHelp(*command, std::cout);
        return zavi::cli::kExitOk;
    }
    if (!parsed.error.empty()) {
        std::cerr << "zavi: " << parsed.error << "\n";
        printCommandHelp(*command, std::cerr);
        return zavi::cli::kExitUsageError;
    }
    return zavi::cli::runCommand(*command, parsed, std::cin, std::cout, std::cerr);
}
