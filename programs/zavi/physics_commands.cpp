// The physics-of-failure simulations: the stress-strength model of ZAVI0602, with the checks and
// messages of its input window and the exact interference probability beside the simulated one;
// the electromigration lifetimes of ZAVI0601, which can be saved as a data file for the
// analysis commands.
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>

#include "common/core/clock.h"
#include "common/core/number_text.h"
#include "common/core/random_source.h"
#include "programs/zavi/commands.h"
#include "programs/zavi/option_values.h"
#include "simulation/core/electromigration.h"
#include "simulation/core/stress_strength.h"
#include "workbench/core/data_status.h"

namespace zavi::cli {
namespace {

// Each entry gives the option name, the text for its value and its help. The defaults in the help
// are text only: the values used come from StressStrengthInput and from the pairs literal in
// runStressStrength, so a changed default has to be changed in both places.
constexpr auto kStressStrengthOwnOptions = std::to_array<OptionSpec>({
    {"strength", "normal|lognormal|weibull", "distribution of the strength (default normal)"},
    {"strength-p1", "VALUE", "mu, or the Weibull shape m (default 50)"},
    {"strength-p2", "VALUE", "sigma, or the Weibull scale eta (default 10)"},
    {"strength-p3", "VALUE", "the Weibull location gamma (default 0)"},
    {"stress", "normal|lognormal|weibull", "distribution of the stress (default normal)"},
    {"stress-p1", "VALUE", "mu, or the Weibull shape m (default 30)"},
    {"stress-p2", "VALUE", "sigma, or the Weibull scale eta (default 10)"},
    {"stress-p3", "VALUE", "the Weibull location gamma (default 0)"},
    {"pairs", "N", "simulated pairs, 500 to 10000 (default 1000)"},
    {"seed", "S", "seed of the generator (default: seconds of the day mod 32767, as the window)"},
});
// The command also takes the shared format options, joined after its own at compile time.
constexpr auto kStressStrengthOptions = joinOptions(kStressStrengthOwnOptions, kFormatOptions);

// The --seed option, a whole number of 0 or more, or the fallback.
std::optional<std::uint64_t> seedOption(const Arguments& args, std::uint64_t fallback,
                                        CommandResult& result) {
    // Without --seed the caller's clock-based fallback is returned unchecked.
    if (!args.has("seed")) {
        return fallback;
    }
    // The seed is read as a double, so the checks below decide which values count as whole
    // numbers.
    const auto typed = numberOption(args, "seed", result);
    // NaN and negatives fail the first comparison, and values from 2^53 up are refused, so 42
    // passes while 42.5 and -1 do not. Every accepted value converts to std::uint64_t exactly.
    if (!typed || !(*typed >= 0) || !(*typed < 9007199254740992.0) ||
        *typed != std::floor(*typed)) {
        return std::nullopt;
    }
    return std::uint64_t(*typed);
}

// A set from its options: the distribution and the parameter boxes it shows, checked in order.
// On a refusal, the exit code and the message (empty when the option reader gave its own).
struct LoadSetOption {
    // Empty on a refusal; the caller checks this before reading the set.
    std::optional<LoadSet> set;
    int exitCode = 0;
    std::string message;
};

LoadSetOption loadSetOption(const Arguments& args, const std::string& name, const LoadSet& fallback,
                            CommandResult& result) {
    // The chosen name replaces the fallback's kind only when the option was given; a refused name
    // ends with a usage error and no message of its own.
    const auto kind = choiceOption(args, name, {"normal", "lognormal", "weibull"}, result);
    if (!kind) {
        return {std::nullopt, kExitUsageError, {}};
    }
    LoadSet set = fallback;
    if (args.has(name)) {
        set.kind = *kind == "normal"      ? LoadDistribution::Normal
                   : *kind == "lognormal" ? LoadDistribution::Lognormal
                                          : LoadDistribution::Weibull;
    }
    // Only the first parameterCount(set.kind) parameter options are read; any further ones on the
    // command line are ignored.
    for (int i = 0; i < parameterCount(set.kind); ++i) {
        // For name "stress" and i = 1 this builds "stress-p2".
        const std::string option = name + "-p" + char('1' + i);
        // A missing option falls back to the fallback's value written as its shortest text, so
        // defaults pass the same check as typed values.
        const std::string text =
            args.value(option).value_or(shortestNumber(fallback.p[std::size_t(i)]));
        // The check validates the text and stores the parsed value in set.p. The first failing
        // parameter ends the loop, and its message names the option, such as " (--strength-p2)".
        const SimulationStatus status =
            checkLoadParameter(set.kind, i, text, true, set.p[std::size_t(i)]);
        if (status != SimulationStatus::Ok) {
            return {std::nullopt, kExitDataError,
                    std::string(simulationMessage(status)) + " (--" + option + ")"};
        }
    }
    return {set, 0, {}};
}

// Adds the distribution name and each parameter as values named like "stress.sigma", with their
// text labels padded to 14 columns.
void describe(CommandResult& result, const std::string& name, const LoadSet& set) {
    result.value(name, Cell::text(std::string(loadDistributionName(set.kind))))
        .line(name == "strength" ? "strength      " : "stress        ");
    // Row 0 labels normal and lognormal, row 1 Weibull; the loop reads only as many labels as
    // parameterCount allows.
    const char* const names[2][3] = {{"mu", "sigma", ""}, {"m", "eta", "gamma"}};
    const bool weibull = set.kind == LoadDistribution::Weibull;
    for (int i = 0; i < parameterCount(set.kind); ++i) {
        const std::string label = names[weibull ? 1 : 0][i];
        // Two spaces plus the label padded to 12 make 14 columns, matching "strength      " above;
        // "sigma" gets 7 spaces. Labels must stay at most 12 characters long for the padding count
        // to hold.
        result.value(name + "." + label, Cell::number(double(set.p[std::size_t(i)])))
            .line("  " + label + std::string(12 - label.size(), ' '));
    }
}

// Checks strength, stress, pairs and seed in that order and stops at the first problem. It then
// simulates and reports the inputs, the simulated result, the exact probability and its
// two-standard-error band.
CommandResult runStressStrength(const Arguments& args, std::istream&) {
    CommandResult result;
    const StressStrengthInput defaults;
    StressStrengthInput input;
    // Strength comes first, so its errors are reported before any error of stress.
    for (const auto& [name, fallback, target] :
         {std::tuple{"strength", defaults.strength, &input.strength},
          std::tuple{"stress", defaults.stress, &input.stress}}) {
        const LoadSetOption option = loadSetOption(args, name, fallback, result);
        if (!option.set) {
            return option.message.empty() ? result.fail(option.exitCode)
                                          : result.fail(option.exitCode, option.message);
        }
        *target = *option.set;
    }
    // The default pair count goes in as text, so it passes the same check as a typed --pairs; the
    // check writes the count into input.pairs.
    const SimulationStatus pairs =
        checkPairCount(args.value("pairs").value_or("1000"), true, input.pairs);
    if (pairs != SimulationStatus::Ok) {
        return result.fail(kExitDataError, simulationMessage(pairs));
    }
    // The clock is read through stressStrengthSeed only as the fallback; the seed used is reported
    // below in either case.
    const auto seed = seedOption(args, stressStrengthSeed(SystemClock()), result);
    if (!seed) {
        return result.fail(kExitUsageError, "--seed takes a whole number of 0 or more");
    }
    RandomSource random(*seed);
    LoadSampler sampler(random);
    StressStrengthRun run;
    // A failed run ends the command before any value is added, so the result holds only the
    // failure.
    simulateStressStrength(input, sampler, run);
    if (run.status != SimulationStatus::Ok) {
        return result.fail(kExitDataError, simulationMessage(run.status));
    }
    describe(result, "strength", input.strength);
    describe(result, "stress", input.stress);
    result.value("seed", Cell::number(double(*seed))).line("seed          ");
    result.value("failures", Cell::number(run.failures, run.failuresText())).line("failures      ");
    result.value("pairs", Cell::number(run.done, run.doneText())).line("pairs         ");
    result.value("probability", Cell::number(run.probability(), run.probabilityText()))
        .line("simulated     ");
    // Computed from the two distributions alone, without the random run, so it is the reference
    // for the simulated figure.
    const double exact = interferenceProbability(input.strength, input.stress);
    // Stored as a fraction but shown as a percent with two decimals: 0.0125 becomes "1.25 %".
    result
        .value("exactProbability", Cell::number(exact, formatPicture(100 * exact, "##0.00") + " %"))
        .line("exact         ");
    // Twice the binomial standard error of a proportion over run.done pairs, taken at the exact
    // probability. For example, p = 0.1 with 1000 pairs gives 2·sqrt(0.09/1000) ≈ 0.0190, shown as
    // "1.90 %".
    const double band = 2 * std::sqrt(exact * (1 - exact) / run.done);
    result.value("standardError2", Cell::number(band, formatPicture(100 * band, "##0.00") + " %"))
        .line("2 std. errors ");
    return result;
}

// The defaults in this help are text only; the values used are those of ElectromigrationInput.
constexpr auto kElectromigrationOwnOptions = std::to_array<OptionSpec>({
    {"width", "UM", "wire width W in µm (default 10)"},
    {"length", "UM", "wire length L in µm (default 100)"},
    {"grain", "UM", "median grain size d in µm (default 2)"},
    {"sigma", "VALUE", "standard deviation of ln grain size (default .5)"},
    {"wires", "N", "virtual wires, 1 to 34 (default 20)"},
    {"seed", "S", "seed of the generator (default: seconds plus day of the month, as the window)"},
    {"save", "FILE", "save the lifetimes as a data file (as the window's 名前を付けて保存)"},
});
constexpr auto kElectromigrationOptions = joinOptions(kElectromigrationOwnOptions, kFormatOptions);

// Reads the given fields into the defaulted input, seeds the generator and runs the simulation. It
// optionally saves the lifetimes, then reports the inputs, the derived sizes, the constant and a
// table of lifetimes with their mean.
CommandResult runElectromigration(const Arguments& args, std::istream&) {
    CommandResult result;
    ElectromigrationInput input;
    const std::pair<ElectromigrationField, const char*> fields[] = {
        {ElectromigrationField::Width, "width"},     {ElectromigrationField::Length, "length"},
        {ElectromigrationField::GrainSize, "grain"}, {ElectromigrationField::Sigma, "sigma"},
        {ElectromigrationField::Wires, "wires"},
    };
    // Fields are read in this order and only when given; the first rejected one ends the command
    // with its option name.
    for (const auto& [field, name] : fields) {
        if (const auto text = args.value(name)) {
            const SimulationStatus status = readElectromigrationField(field, *text, input);
            if (status != SimulationStatus::Ok) {
                return result.fail(kExitDataError,
                                   std::string(simulationMessage(status)) + " (--" + name + ")");
            }
        }
    }
    // Same seed rule as the stress-strength command, with its own clock-based fallback.
    const auto seed = seedOption(args, electromigrationSeed(SystemClock()), result);
    if (!seed) {
        return result.fail(kExitUsageError, "--seed takes a whole number of 0 or more");
    }
    RandomSource random(*seed);
    GrainSampler sampler(random);
    ElectromigrationConstant constant;
    ElectromigrationRun run;
    // The simulation fills both run and constant; the constant is read only for the report.
    simulateElectromigration(input, sampler, constant, run);
    if (run.error != RunError::None) {
        return result.fail(kExitDataError, runErrorReport(run.error));
    }
    // Saving happens before any value is added, so a failed save gives a result that holds only
    // the failure message.
    if (const auto path = args.value("save")) {
        const DataStatus saved = saveLifetimes(*path, run.lifetimes);
        if (saved != DataStatus::Ok) {
            return result.fail(kExitDataError,
                               std::string(dataStatusMessage(saved)) + ": " + *path);
        }
    }
    result.value("width", Cell::number(input.width)).line("W (um)        ");
    result.value("length", Cell::number(input.length)).line("L (um)        ");
    result.value("grainSize", Cell::number(input.grainSize)).line("d (um)        ");
    result.value("sigma", Cell::number(input.sigma)).line("sigma         ");
    result.value("seed", Cell::number(double(*seed))).line("seed          ");
    result.value("segments", Cell::number(run.segments)).line("segments Nx   ");
    result.value("capacity", Cell::number(run.capacity)).line("grains Ny     ");
    result.value("constant", Cell::number(constant.a)).line("constant A    ");
    double total = 0;
    // Rows hold the wire number counted from 1 and its lifetime, and the same pass sums the
    // lifetimes for the mean.
    Table table{"lifetimes", {{"wire", "wire", 4}, {"lifetime", "t(i)", 6}}, {}};
    for (std::size_t i = 0; i < run.lifetimes.size(); ++i) {
        table.rows.push_back({Cell::number(i + 1), Cell::number(run.lifetimes[i])});
        total += run.lifetimes[i];
    }
    result.value("meanLifetime", Cell::number(total / double(run.lifetimes.size())))
        .line("mean t(i)     ");
    result.add(std::move(table));
    return result;
}

}  // namespace

// Binds the electromigration help text, its option list and its runner into one command entry.
const Command kElectromigrationCommand{
    {"mc", "electromigration"},
    "",
    "lifetimes of thin-film wires by electromigration Monte Carlo, optionally saved as a data "
    "file (as ZAVI0601)",
    kElectromigrationOptions,
    runElectromigration};

// Binds the stress-strength help text, its option list and its runner into one command entry.
const Command kStressStrengthCommand{
    {"mc", "stress-strength"},
    "",
    "stress-strength interference by Monte Carlo, with the exact probability (as ZAVI0602)",
    kStressStrengthOptions,
    runStressStrength};

}  // namespace zavi::cli
