/*
 * Lists every command and runs one, turning its CommandResult into output. runCommand first reads
 * --format, but only when the command's table has that option. It runs the command only if the
 * format is valid and turns std::bad_alloc into a data error. It then writes the messages to err
 * and, when allowed, the result to out.
 */
#include "programs/zavi/commands.h"

#include <algorithm>
#include <functional>
#include <new>

#include "programs/zavi/option_values.h"
#include "programs/zavi/result_writers.h"

namespace zavi::cli {

std::span<const Command> allCommands() {
    // Every command, one family a line.
    static const std::vector<Command> commands{
        kWeibullCommand,
        kRenderWeibullCommand,
        kNormalCommand,
        kRenderNormalCommand,
        kLognormalCommand,
        kRenderLognormalCommand,
        kExtremeValueCommand,
        kRenderExtremeValueCommand,
        kTwoSampleCommand,
        kRenderTwoSampleCommand,
        kPairCommand,
        kRenderPairCommand,
        kPercentWeibullCommand,
        kMedianRanksCommand,
        kExponentialMleCommand,
        kWeibullMleCommand,
        kChiSquareCommand,
        kKsTableCommand,
        kOcVariablesCommand,
        kOcAttributesCommand,
        kLtfrCommand,
        kArrheniusCommand,
        kRenderArrheniusCommand,
        kWeibullArrheniusCommand,
        kRenderWeibullArrheniusCommand,
        kRngCommand,
        kFrequencyTestCommand,
        kVariatesCommand,
        kSparesCommand,
        kMonteCarloCommand,
        kStressStrengthCommand,
        kElectromigrationCommand,
        kKOutOfNCommand,
        kNonRepairableCommand,
        kRepairableCommand,
        kVorkCommand,
        kRenderVorkCommand,
        kDistExponentialCommand,
        kDistWeibullCommand,
        kDistGumbelMaxCommand,
        kDistGumbelMinCommand,
        kDistNormalCommand,
        kDistLognormalCommand,
        kDistBinomialCommand,
        kDistPoissonCommand,
        kValidateCommand,
    };
    return commands;
}

int runCommand(const Command& command, const Arguments& arguments, std::istream& in,
               std::ostream& out, std::ostream& err) {
    const bool hasFormat =
        std::any_of(command.options.begin(), command.options.end(),
                    [](const OptionSpec& option) { return option.name == "format"; });
    CommandResult result;
    // A command without --format always prints text; an unrecognised --format value gives nullopt,
    // and the command is never run.
    const auto format = hasFormat
                            ? choiceOption(arguments, "format", {"text", "json", "csv"}, result)
                            : std::optional<std::string>("text");
    if (format) {
        try {
            // Only std::bad_alloc is caught here; any other exception from run propagates out of
            // runCommand.
            result = command.run(arguments, in);
        } catch (const std::bad_alloc&) {
            // Large capacities are taken as far as memory goes.
            result = CommandResult{}.fail(kExitDataError,
                                          "not enough memory for the data (try a smaller --dsize)");
        }
    } else {
        // Setting a nonzero exit code here also keeps the result writer below from dereferencing
        // the empty format, since printOnFailure is still false.
        result.exitCode = kExitUsageError;
    }
    writeMessages(result, err);
    // Messages are written first, whatever the exit code; the items follow only on success or when
    // the command set printOnFailure.
    if (result.exitCode == kExitOk || result.printOnFailure) {
        writeResult(result, *outputFormatNamed(*format), out);
    }
    return result.exitCode;
}

}  // namespace zavi::cli
