// The physics-of-failure simulations: the stress-strength model of ZAVI0602, with the checks and
// messages of its input window and the exact interference probability beside the simulated one.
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
#include "simulation/core/stress_strength.h"

namespace zavi::cli {
namespace {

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
constexpr auto kStressStrengthOptions = joinOptions(kStressStrengthOwnOptions, kFormatOptions);

// A set from its options: the distribution and the parameter boxes it shows, checked in order.
// On a refusal, the exit code and the message (empty when the option reader gave its own).
struct LoadSetOption {
    std::optional<LoadSet> set;
    int exitCode = 0;
    std::string message;
};

LoadSetOption loadSetOption(const Arguments& args, const std::string& name, const LoadSet& fallback,
                            CommandResult& result) {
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
    for (int i = 0; i < parameterCount(set.kind); ++i) {
        const std::string option = name + "-p" + char('1' + i);
        const std::string text =
            args.value(option).value_or(shortestNumber(fallback.p[std::size_t(i)]));
        const SimulationStatus status =
            checkLoadParameter(set.kind, i, text, true, set.p[std::size_t(i)]);
        if (status != SimulationStatus::Ok) {
            return {std::nullopt, kExitDataError,
                    std::string(simulationMessage(status)) + " (--" + option + ")"};
        }
    }
    return {set, 0, {}};
}

void describe(CommandResult& result, const std::string& name, const LoadSet& set) {
    result.value(name, Cell::text(std::string(loadDistributionName(set.kind))))
        .line(name == "strength" ? "strength      " : "stress        ");
    const char* const names[2][3] = {{"mu", "sigma", ""}, {"m", "eta", "gamma"}};
    const bool weibull = set.kind == LoadDistribution::Weibull;
    for (int i = 0; i < parameterCount(set.kind); ++i) {
        const std::string label = names[weibull ? 1 : 0][i];
        result.value(name + "." + label, Cell::number(double(set.p[std::size_t(i)])))
            .line("  " + label + std::string(12 - label.size(), ' '));
    }
}

CommandResult runStressStrength(const Arguments& args, std::istream&) {
    CommandResult result;
    const StressStrengthInput defaults;
    StressStrengthInput input;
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
    const SimulationStatus pairs =
        checkPairCount(args.value("pairs").value_or("1000"), true, input.pairs);
    if (pairs != SimulationStatus::Ok) {
        return result.fail(kExitDataError, simulationMessage(pairs));
    }
    std::uint64_t seed = stressStrengthSeed(SystemClock());
    if (args.has("seed")) {
        const auto typed = numberOption(args, "seed", result);
        if (!typed || !(*typed >= 0) || !(*typed < 9007199254740992.0) ||
            *typed != std::floor(*typed)) {
            return result.fail(kExitUsageError, "--seed takes a whole number of 0 or more");
        }
        seed = std::uint64_t(*typed);
    }
    RandomSource random(seed);
    LoadSampler sampler(random);
    StressStrengthRun run;
    simulateStressStrength(input, sampler, run);
    if (run.status != SimulationStatus::Ok) {
        return result.fail(kExitDataError, simulationMessage(run.status));
    }
    describe(result, "strength", input.strength);
    describe(result, "stress", input.stress);
    result.value("seed", Cell::number(double(seed))).line("seed          ");
    result.value("failures", Cell::number(run.failures, run.failuresText())).line("failures      ");
    result.value("pairs", Cell::number(run.done, run.doneText())).line("pairs         ");
    result.value("probability", Cell::number(run.probability(), run.probabilityText()))
        .line("simulated     ");
    const double exact = interferenceProbability(input.strength, input.stress);
    result
        .value("exactProbability", Cell::number(exact, formatPicture(100 * exact, "##0.00") + " %"))
        .line("exact         ");
    const double band = 2 * std::sqrt(exact * (1 - exact) / run.done);
    result.value("standardError2", Cell::number(band, formatPicture(100 * band, "##0.00") + " %"))
        .line("2 std. errors ");
    return result;
}

}  // namespace

const Command kStressStrengthCommand{
    {"mc", "stress-strength"},
    "",
    "stress-strength interference by Monte Carlo, with the exact probability (as ZAVI0602)",
    kStressStrengthOptions,
    runStressStrength};

}  // namespace zavi::cli
