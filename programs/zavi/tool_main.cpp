/*
 * Dispatches the zavi command line. runTool first handles the hidden build flags and general help.
 * It then picks the command whose words best match the start of the arguments and parses the
 * remaining arguments against that command's options. From there it prints the command's help,
 * reports a usage error, or runs the command on the standard streams. A render command in a
 * process without a chart writer goes through execv to the zavi-render executable instead, with
 * the original argv passed on unchanged.
 */
#include "programs/zavi/tool_main.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "programs/zavi/chart_output.h"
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
        // Each word ends in a blank, so "vork" with no arguments becomes "vork " (5 characters)
        // and gets 25 blanks, putting the summary in column 32; names of 29 characters or more get
        // exactly two blanks.
        name += command.arguments;
        // At least two blanks before the summary, which is how readers find where it starts.
        out << "  " << name << std::string(name.size() < 29 ? 30 - name.size() : 2, ' ')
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
    // Listed by hand because printOptions receives only the command's own options.
    out << "  --help                      this text\n";
}

// The command whose words start the arguments, the longest such.
const Command* findCommand(const std::vector<std::string>& args) {
    const Command* best = nullptr;
    for (const Command& command : zavi::cli::allCommands()) {
        // Skipping commands with more words than arguments keeps std::equal from reading past the
        // end of args.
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

bool drawsCharts(const Command& command) {
    // Any command whose first word is "render" counts as a chart command.
    return !command.words.empty() && command.words.front() == "render";
}

// zavi-render beside this executable (the build's folder) or in the suite's program folder as
// installed (lib/zavi/zavi-render for bin/zavi).
std::filesystem::path chartCompanion() {
    std::error_code error;
    // Reading /proc/self/exe needs Linux's /proc; when it fails no companion is found, and the
    // hand-over reports it as not installed.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    for (const std::filesystem::path& candidate :
         {self.parent_path() / "zavi-render",
          self.parent_path() / ZAVI_INSTALLED_CHART_COMPANION}) {
        // The first candidate this process may execute wins, so a copy beside the executable takes
        // precedence over the installed location.
        if (::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return {};
}

// Runs the same command line in zavi-render, which draws with Qt. Returns only on failure.
int handOverToChartCompanion(char** argv) {
    const std::filesystem::path companion = chartCompanion();
    if (companion.empty()) {
        std::cerr << "zavi: charts are drawn by zavi-render, which is not installed with zavi\n";
        return zavi::cli::kExitDataError;
    }
    // execv replaces the process without flushing the C++ streams, so anything still buffered on
    // standard output would be lost.
    std::cout.flush();
    ::execv(companion.c_str(), argv);
    // Reached only when execv failed; errno still holds its reason here.
    std::cerr << "zavi: cannot start " << companion.string() << ": " << std::strerror(errno)
              << "\n";
    return zavi::cli::kExitDataError;
}

}  // namespace

namespace zavi::cli {

int runTool(int argc, char** argv) {
    // argv[0], the program's own name, is left out.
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
    // No arguments at all is a usage error with the summary on standard error; an explicit help
    // request prints it on standard output and succeeds.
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
    // The matched command words are dropped before option parsing: "render vork --t 5" leaves "--t
    // 5".
    const std::vector<std::string> rest(args.begin() + static_cast<long>(command->words.size()),
                                        args.end());
    const zavi::cli::Arguments parsed = zavi::cli::parseArguments(rest, command->options);
    // Checked before the parse error, so --help still prints the command's help when other options
    // are wrong.
    if (parsed.has("help")) {
        printCommandHelp(*command, std::cout);
        return zavi::cli::kExitOk;
    }
    if (!parsed.error.empty()) {
        std::cerr << "zavi: " << parsed.error << "\n";
        printCommandHelp(*command, std::cerr);
        return zavi::cli::kExitUsageError;
    }
    // A process with a chart writer installed draws render commands itself; otherwise control
    // passes to the companion, and runTool returns only if that hand-over fails.
    if (drawsCharts(*command) && !chartWriterInstalled()) {
        return handOverToChartCompanion(argv);
    }
    return zavi::cli::runCommand(*command, parsed, std::cin, std::cout, std::cerr);
}

}  // namespace zavi::cli
