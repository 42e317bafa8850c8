#pragma once
// The commands of the command-line tool. A command is named by one or two words ("weibull",
// "render weibull"), has its own option table and a run function that returns its result; the
// shared writers print that result. Adding an analysis means adding its entries to
// allCommands().

#include <array>
#include <iostream>
#include <span>
#include <string_view>
#include <vector>

#include "programs/zavi/command_line.h"
#include "programs/zavi/command_result.h"

namespace zavi::cli {

struct Command {
    std::vector<std::string_view> words;  // "render", "weibull"
    std::string_view arguments;           // "FILE"
    std::string_view summary;
    std::span<const OptionSpec> options;
    // Computes the result; standardInput is the data source "-".
    CommandResult (*run)(const Arguments& arguments, std::istream& standardInput);
};

// The option of every command whose result can be printed as text, JSON or CSV.
inline constexpr std::array<OptionSpec, 1> kFormatOptions{{
    {"format", "text|json|csv", "output format (default text)"},
}};

std::span<const Command> allCommands();

// Runs the command and prints its result in the format of its --format option (text for a
// command without one): the messages on err, the result on out when the command succeeded.
// Returns the exit code.
int runCommand(const Command& command, const Arguments& arguments, std::istream& in,
               std::ostream& out, std::ostream& err);

// The probability-plot commands.
extern const Command kWeibullCommand;
extern const Command kRenderWeibullCommand;
extern const Command kTwoSampleCommand;
extern const Command kRenderTwoSampleCommand;
extern const Command kPairCommand;
extern const Command kRenderPairCommand;
extern const Command kNormalCommand;
extern const Command kRenderNormalCommand;
extern const Command kLognormalCommand;
extern const Command kRenderLognormalCommand;
extern const Command kExtremeValueCommand;
extern const Command kRenderExtremeValueCommand;
// The Weibull calculators.
extern const Command kPercentWeibullCommand;
extern const Command kMedianRanksCommand;

// The maximum-likelihood commands.
extern const Command kExponentialMleCommand;
extern const Command kWeibullMleCommand;
// The goodness-of-fit commands.
extern const Command kChiSquareCommand;
extern const Command kKsTableCommand;

// The test-design commands.
extern const Command kOcVariablesCommand;
extern const Command kOcAttributesCommand;
extern const Command kLtfrCommand;
// The accelerated-life commands.
extern const Command kArrheniusCommand;
extern const Command kRenderArrheniusCommand;
extern const Command kWeibullArrheniusCommand;
extern const Command kRenderWeibullArrheniusCommand;
// The simulation commands.
extern const Command kRngCommand;
extern const Command kFrequencyTestCommand;
extern const Command kVariatesCommand;
extern const Command kSparesCommand;
extern const Command kMonteCarloCommand;
// The physics-of-failure simulations.
extern const Command kStressStrengthCommand;
extern const Command kElectromigrationCommand;
// The system-reliability commands.
extern const Command kKOutOfNCommand;
extern const Command kNonRepairableCommand;
extern const Command kRepairableCommand;
extern const Command kVorkCommand;
extern const Command kRenderVorkCommand;

// The distribution demonstrations' summaries.
extern const Command kDistExponentialCommand;
extern const Command kDistWeibullCommand;
extern const Command kDistGumbelMaxCommand;
extern const Command kDistGumbelMinCommand;
extern const Command kDistNormalCommand;
extern const Command kDistLognormalCommand;
extern const Command kDistBinomialCommand;
extern const Command kDistPoissonCommand;

// The reference cases of the analyses, run through the programs' code.
extern const Command kValidateCommand;

}  // namespace zavi::cli
