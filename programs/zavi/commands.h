#pragma once
// The commands of the command-line tool. A command is named by one or two words ("weibull",
// "render weibull") and has its own option table; adding an analysis means adding its entries
// to allCommands().

#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "programs/zavi/command_line.h"

namespace zavi::cli {

struct CommandIo {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// Exit codes.
inline constexpr int kExitOk = 0;
inline constexpr int kExitDataError = 1;   // the data or the analysis failed (the windows' message)
inline constexpr int kExitUsageError = 2;  // unknown command or option, a missing argument

struct Command {
    std::vector<std::string_view> words;  // "render", "weibull"
    std::string_view arguments;           // "FILE"
    std::string_view summary;
    std::span<const OptionSpec> options;
    int (*run)(const Arguments& arguments, CommandIo io);
};

std::span<const Command> allCommands();

// The Weibull analysis commands.
extern const Command kWeibullCommand;
extern const Command kRenderWeibullCommand;
extern const Command kPercentWeibullCommand;
extern const Command kMedianRanksCommand;

}  // namespace zavi::cli
