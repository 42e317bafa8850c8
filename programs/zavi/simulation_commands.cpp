// The simulation commands: the sequences of the suite's own generators, the frequency test of
// ZAVI0401, the variates of ZAVI0403 and the spare-parts simulation of ZAVI0404, with the same
// checks and messages as their windows.
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "common/core/number_text.h"
#include "common/core/random_source.h"
#include "programs/zavi/commands.h"
#include "programs/zavi/option_values.h"
#include "simulation/core/congruential.h"
#include "simulation/core/frequency_test.h"
#include "simulation/core/spare_parts.h"
#include "simulation/core/variate_demo.h"

namespace zavi::cli {

namespace {

// Each entry gives the option name, its placeholder and its help text. The ranges in the help text
// are enforced by the checks in runRng, not here.
constexpr auto kRngOwnOptions = std::to_array<OptionSpec>({
    {"seed", "S", "initial state, above 0 and at most 9999999999 (required)"},
    {"count", "N", "how many numbers, 1 to 1000000 (default 10)"},
});
// joinOptions builds the list at compile time. It appends the shared output-format options after
// the command's own, so every command lists them last.
constexpr auto kRngOptions = joinOptions(kRngOwnOptions, kFormatOptions);

// All three are required. required() reports each missing one, and the checks in
// runFrequencyTestCommand then enforce the ranges.
constexpr auto kFreqOwnOptions = std::to_array<OptionSpec>({
    {"seed", "S", "seed of ZvRnd, as typed in ZAVI0401 (required)"},
    {"n", "N", "how many numbers, 50 to 99999 (required)"},
    {"k", "K", "how many classes, 5 to N/5 (required)"},
});
constexpr auto kFreqOptions = joinOptions(kFreqOwnOptions, kFormatOptions);

// p1 to p3 are not required here. A missing one reaches checkParameters as an empty text, and that
// check decides which ones the chosen kind needs.
constexpr auto kVariateOwnOptions = std::to_array<OptionSpec>({
    {"kind", "1..15", "the kind, numbered as the buttons of ZAVI0403 (required)"},
    {"p1", "VALUE", "first parameter, as the box Text1"},
    {"p2", "VALUE", "second parameter, as the box Text2"},
    {"p3", "VALUE", "third parameter, as the box Text3"},
    {"trials", "N", "how many values, 50 to 2000 (required)"},
    {"state", "G", "generator state (default: the program's start-up state)"},
});
constexpr auto kVariateOptions = joinOptions(kVariateOwnOptions, kFormatOptions);

// The first five options map to a SpareField through kFields in runSpares. The seed is checked on
// its own, after them.
constexpr auto kSpareOwnOptions = std::to_array<OptionSpec>({
    {"hours", "T", "operating time in hours (required)"},
    {"parts", "N", "parts of the kind in the equipment (required)"},
    {"fit", "FIT", "failure rate in FIT (required)"},
    {"stockout", "PERCENT", "stockout rate in percent, strictly between 0 and 100 (required)"},
    {"trials", "N", "trials, 1 to 32767 (required)"},
    {"seed", "S", "seed of the generator, 1 to 2147483647 (required)"},
});
constexpr auto kSpareOptions = joinOptions(kSpareOwnOptions, kFormatOptions);

// A required option's text; a usage error when it is missing.
std::optional<std::string> required(const Arguments& args, std::string_view name,
                                    CommandResult& result) {
    // A missing option leaves an empty optional, which is returned unchanged.
    auto text = args.value(name);
    if (!text) {
        // The error is recorded without stopping. A caller reading several options therefore
        // reports every missing one before its single fail().
        result.error("--" + std::string(name) + " is required");
    }
    return text;
}

// Failed input checks exit with the data-error code and the window's message for that status. This
// keeps them apart from usage errors.
CommandResult refuse(CommandResult& result, SimulationStatus status) {
    return result.fail(kExitDataError, simulationMessage(status));
}

// ---- rng ------------------------------------------------------------------------------------

CommandResult runRng(const Arguments& args, std::istream&) {
    CommandResult result;
    // The only positional argument is the generator name.
    if (args.positional.size() != 1) {
        return result.fail(kExitUsageError, "give the generator: zvrnd, model-a or model-b");
    }
    const std::string& name = args.positional[0];
    if (name != "zvrnd" && name != "model-a" && name != "model-b") {
        return result.fail(kExitUsageError,
                           "unknown generator " + name + ": zvrnd, model-a or model-b");
    }
    // Both options are read before either result is tested, so a missing seed and a bad count are
    // reported together. The count defaults to 10 and must lie in 1..1000000.
    const auto seedText = required(args, "seed", result);
    const auto count = wholeNumberOption(args, "count", 10, 1, 1000000, result);
    if (!seedText || !count) {
        return result.fail(kExitUsageError);
    }
    // Any seed the frequency test takes; larger ones stick the state at 0 or make it NaN.
    const SeedCheck seed = checkFrequencySeed(*seedText);
    if (seed.status != SimulationStatus::Ok) {
        return refuse(result, seed.status);
    }
    // Only "model-a" selects kModelA; "zvrnd" and "model-b" both run with kModelB.
    CongruentialGenerator generator(name == "model-a" ? kModelA : kModelB, seed.seed);
    // The generator and seed go only to text and JSON. The CSV output then holds just the numbers
    // table, with no name,value section.
    result.value("generator", Cell::text(name)).line("generator ").only(kText | kJson);
    result.value("seed", Cell::number(seed.seed)).line("seed     ").only(kText | kJson);
    // A table has a name, columns of {key, heading, width} and rows. The widths are the
    // right-aligned column widths of the text output.
    Table numbers{"numbers", {{"i", "i", 8}, {"u", "u", 14}, {"state", "state", 16}}, {}};
    // Rows are numbered from 1 to count inclusive, so count=10 gives rows 1..10.
    for (int i = 1; i <= *count; ++i) {
        const float u = generator.next();
        // The state cell keeps the full number for JSON and CSV. The text output shows it with
        // shortNumber's digits.
        numbers.rows.push_back({Cell::number(i), Cell::number(u),
                                Cell::number(generator.state(), shortNumber(generator.state()))});
    }
    result.add(std::move(numbers));
    return result;
}

// ---- freqtest -------------------------------------------------------------------------------

CommandResult runFrequencyTestCommand(const Arguments& args, std::istream&) {
    CommandResult result;
    // All three are looked up before any is tested, so every missing one is named in a single run.
    const auto seedText = required(args, "seed", result);
    const auto nText = required(args, "n", result);
    const auto kText_ = required(args, "k", result);
    if (!seedText || !nText || !kText_) {
        return result.fail(kExitUsageError);
    }
    // The checks of the input window, in its order.
    const SeedCheck seed = checkFrequencySeed(*seedText);
    if (seed.status != SimulationStatus::Ok) {
        return refuse(result, seed.status);
    }
    const CountCheck n = checkNumberCount(*nText);
    if (n.status != SimulationStatus::Ok) {
        return refuse(result, n.status);
    }
    // The class count is checked against the already checked number count, since its upper limit
    // depends on N (the help gives N/5).
    const CountCheck k = checkClassCount(*kText_, n.value);
    if (k.status != SimulationStatus::Ok) {
        return refuse(result, k.status);
    }
    ZvRnd generator;
    // The generator is seeded inside runFrequencyTest from the checked seed.
    const FrequencyTestResult test = runFrequencyTest(generator, seed.seed, n.value, k.value);
    result.value("seed", Cell::number(test.seed)).line("seed           ");
    result.value("n", Cell::number(test.numberCount)).line("numbers N      ");
    result.value("k", Cell::number(test.classCount)).line("classes K      ");
    Table counts{
        "counts", {{"class", "class", 8}, {"lower", "from", 10}, {"count", "count", 8}}, {}};
    for (std::int32_t i = 0; i < test.classCount; ++i) {
        // Class i starts at i/K. For K=10, the third row (i=2) shows class 3 starting at 0.2. The
        // class is printed 1-based.
        const double lower = double(i) / test.classCount;
        counts.rows.push_back(
            {Cell::number(i + 1), Cell::number(lower), Cell::number(test.counts[std::size_t(i)])});
    }
    result.add(std::move(counts));
    result.value("uncounted", Cell::number(test.uncounted)).line("uncounted      ");
    result.value("maxCount", Cell::number(test.maxCount)).line("largest count  ");
    // formatPicture fixes the text display to two decimals. JSON and CSV still receive the
    // unrounded double.
    result
        .value("chiSquare", Cell::number(test.chiSquare, formatPicture(test.chiSquare, "###0.00")))
        .line("chi-square     ");
    result
        .value("criticalValue",
               Cell::number(test.criticalValue, formatPicture(test.criticalValue, "###0.000")))
        .line("5 % point      ");
    // The boolean goes to JSON and CSV as 1 or 0. The text output shows the verdict line below,
    // which has an empty label.
    result.value("uniform", Cell::number(test.uniform ? 1 : 0)).only(kJson | kCsv);
    result.value("verdict", Cell::text(std::string(frequencyTestVerdict(test.uniform)))).line("");
    // The generator's state after the test is written only for JSON and CSV.
    result.value("finalState", Cell::number(test.finalState)).only(kJson | kCsv);
    return result;
}

// ---- variates -------------------------------------------------------------------------------

CommandResult runVariates(const Arguments& args, std::istream&) {
    CommandResult result;
    // This call alone falls back to the default when --kind is absent. The explicit has() test
    // below therefore catches a missing kind.
    const auto kindNumber = wholeNumberOption(args, "kind", 0, 1, kVariateKindCount, result);
    const auto trials = required(args, "trials", result);
    // A missing --kind gets its own message alongside any missing --trials. Both end in one usage
    // failure.
    if (!kindNumber || !trials || !args.has("kind")) {
        if (!args.has("kind")) {
            result.error("--kind is required");
        }
        return result.fail(kExitUsageError);
    }
    const VariateKind kind = *variateKindFromNumber(*kindNumber);
    // Absent parameters become empty texts. The trials text travels with them, so checkParameters
    // validates all four and fills parameters.
    const ParameterTexts texts{args.value("p1").value_or(""), args.value("p2").value_or(""),
                               args.value("p3").value_or(""), *trials};
    VariateParameters parameters;
    const ParameterCheck check = checkParameters(kind, texts, parameters);
    // This status gets its own wording here instead of the shared simulationMessage text.
    if (check.status == SimulationStatus::UniformBoundsOrder) {
        return result.fail(kExitDataError, "the upper value must lie above the lower one");
    }
    if (check.status != SimulationStatus::Ok) {
        return refuse(result, check.status);
    }
    // Without --state, the source starts from the state it takes from the platform RandomSource.
    RandomSource platform;
    VariateSource source(platform);
    if (args.has("state")) {
        const auto state = numberOption(args, "state", result);
        // !(*state > 0) also rejects NaN. The isfinite test rejects infinity.
        if (!state || !(*state > 0) || !std::isfinite(*state)) {
            return result.fail(kExitUsageError, "--state takes a positive number");
        }
        source.setState(*state);
    }
    const VariateDemo demo = runVariateDemo(parameters, texts, source);
    const VariateKindText& text = variateKindText(kind);
    // The kind number is labelled in the text output with the kind's title and method.
    result.value("kind", Cell::number(*kindNumber))
        .line(std::string(text.title) + std::string(text.method) + " kind ");
    // linePart and line build one text line: "range a to b".
    result.value("a", Cell::number(demo.range.a)).linePart("range ");
    result.value("b", Cell::number(demo.range.b)).line(" to ");
    Table classes{"classes",
                  {{"class", "class", 6},
                   {"upper", "below", 14},
                   {"frequency", "frequency", 12},
                   {"theory", "theory", 14}},
                  {}};
    const bool discrete = isDiscrete(kind);
    // This is the class width. For a=0, b=10 and 5 classes, w=2, so class 3 lies below 6 and its
    // theory is 2 × the density at 5.
    const double w = (demo.range.b - demo.range.a) / demo.classes;
    // j runs to demo.classes inclusive, giving classes+1 rows. frequencies is indexed up to that
    // value.
    for (std::int32_t j = 0; j <= demo.classes; ++j) {
        // A continuous class j holds the values below a + j w; its theoretical share is the
        // density at its middle times the width (for class 0, everything below a is outside).
        const double upper = discrete ? j : demo.range.a + j * w;
        const double theory = discrete ? theoreticalDensity(parameters, j)
                              : j == 0 ? NAN
                                       : w * theoreticalDensity(parameters, upper - w / 2);
        classes.rows.push_back({Cell::number(j), Cell::number(upper),
                                Cell::number(demo.frequencies[std::size_t(j)]),
                                Cell::number(theory, shortNumber(float(theory)))});
    }
    result.add(std::move(classes));
    Table values{"values", {{"i", "i", 6}, {"x", "x", 16}}, {}};
    for (std::size_t i = 0; i < demo.values.size(); ++i) {
        // Values are numbered from 1 in the order the demo drew them.
        values.rows.push_back({Cell::number(i + 1), Cell::number(demo.values[i])});
    }
    result.add(std::move(values));
    // This is the source's state after drawing, in the form --state accepts. It is written only
    // for JSON and CSV.
    result.value("finalState", Cell::number(source.state())).only(kJson | kCsv);
    return result;
}

// ---- spares ---------------------------------------------------------------------------------

CommandResult runSpares(const Arguments& args, std::istream&) {
    CommandResult result;
    // The order of this table is the order in which the fields are checked and the first failure
    // reported.
    constexpr std::array<std::pair<const char*, SpareField>, 5> kFields{{
        {"hours", SpareField::OperatingHours},
        {"parts", SpareField::PartCount},
        {"fit", SpareField::Fit},
        {"stockout", SpareField::Stockout},
        {"trials", SpareField::Trials},
    }};
    std::array<std::optional<std::string>, 5> typed;
    bool missing = false;
    // Every required option is looked up before failing, so all missing ones are reported
    // together.
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        typed[i] = required(args, kFields[i].first, result);
        missing = missing || !typed[i];
    }
    const auto seedText = required(args, "seed", result);
    if (missing || !seedText) {
        return result.fail(kExitUsageError);
    }
    SpareInput input;
    // checkSpareField fills input one field at a time. The first failing field stops the command
    // with its message.
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        if (const SimulationStatus status = checkSpareField(kFields[i].second, *typed[i], input);
            status != SimulationStatus::Ok) {
            return refuse(result, status);
        }
    }
    const SpareSeedCheck seed = checkSpareSeed(*seedText);
    if (seed.status != SimulationStatus::Ok) {
        return refuse(result, seed.status);
    }
    // The spare-parts simulation always uses the kModelA generator.
    CongruentialGenerator generator(kModelA, seed.seed);
    const SpareResult spares = simulateSpareParts(input, generator);
    // The overflow flag appears as 1 or 0 only in JSON and CSV.
    result.value("overflow", Cell::number(spares.overflow ? 1 : 0)).only(kJson | kCsv);
    if (spares.overflow) {
        // Cell::none carries no number, so JSON gets null and CSV an empty cell. The text output
        // shows the window's overflow message.
        result.value("spares", Cell::none("予備品の個数が５００を越えました!!")).line("");
        // After an overflow, the counts and distribution are not written.
        return result;
    }
    result.value("spares", Cell::number(spares.spares)).line("spares needed      ");
    result.value("maxFailures", Cell::number(spares.maxFailures)).line("most failures seen ");
    Table distribution{"distribution",
                       {{"k", "failures", 10}, {"trials", "trials", 8}, {"p", "fraction", 12}},
                       {}};
    // k runs from 0 to maxFailures inclusive, so maxFailures=3 gives four rows.
    for (std::int32_t k = 0; k <= spares.maxFailures; ++k) {
        distribution.rows.push_back({Cell::number(k), Cell::number(spares.counts[std::size_t(k)]),
                                     Cell::number(spares.probability(k))});
    }
    result.add(std::move(distribution));
    return result;
}

}  // namespace

// A command is {names, positional synopsis, summary, options, run}. Only rng takes a positional
// argument.
const Command kRngCommand{{"rng"},
                          "zvrnd|model-a|model-b",
                          "a sequence of the suite's own generators with their states",
                          kRngOptions,
                          runRng};
const Command kFrequencyTestCommand{
    {"freqtest"},
    "",
    "frequency test of ZvRnd: counts in K classes, chi-square and verdict (as ZAVI0401)",
    kFreqOptions,
    runFrequencyTestCommand};
const Command kVariatesCommand{
    {"variates"},
    "",
    "random variates of one of the fifteen kinds with their histogram (as ZAVI0403)",
    kVariateOptions,
    runVariates};
const Command kSparesCommand{{"spares"},
                             "",
                             "spare-parts simulation: the stock for a stockout rate (as ZAVI0404)",
                             kSpareOptions,
                             runSpares};

}  // namespace zavi::cli
