// The system-reliability commands: the values that the charts of ZAVI0301, ZAVI0302 and
// ZAVI0303 draw, from the same core routines and checks as the windows.
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/core/number_text.h"
#include "programs/zavi/commands.h"
#include "programs/zavi/option_values.h"
#include "sysrel/core/active_redundancy.h"
#include "sysrel/core/nonrepairable.h"
#include "sysrel/core/repairable.h"

namespace zavi::cli {

namespace {

// --rl accepts only the lower ends listed in its placeholder. runKOutOfN matches the text against
// unitReliabilityRanges().
constexpr auto kKOutOfNOptions = joinOptions(
    std::to_array<OptionSpec>({
        {"n", "2..7", "number of units (required)"},
        {"ru", "VALUE", "unit reliability Ru, 0 to 1 (required)"},
        {"rl", "0|0.5|0.7|0.9|0.99|0.999", "lower end of the chart's Ru axis (default 0)"},
    }),
    kFormatOptions);

// --p and --mttf-sw are demanded only when model 5 or 6 is selected.
constexpr auto kNonRepairableOptions =
    joinOptions(std::to_array<OptionSpec>({
                    {"model", "LIST",
                     "models 1..6, comma-separated (default all): 1 basic, 2 two-parallel, "
                     "3 three-parallel, 4 majority, 5 standby a, 6 standby b"},
                    {"mttf", "HOURS", "unit MTTF (required)"},
                    {"p", "PERCENT", "switching success probability of model 5 (required with it)"},
                    {"mttf-sw", "HOURS", "switch MTTF of model 6 (required with it)"},
                    {"t", "TIME", "one time (default: the six times of the chart's axis labels)"},
                }),
                kFormatOptions);

// --rho-max adds the charts' automatic axis ranges as a second table.
constexpr auto kRepairableOptions = joinOptions(
    std::to_array<OptionSpec>({
        {"config", "LIST", "configurations 1..9, comma-separated (default all)"},
        {"rho", "VALUE", "maintenance coefficient ρ > 0 (required)"},
        {"rho-max", "VALUE", "also the automatic axis ranges of the charts for ρmax 0.02..50"},
    }),
    kFormatOptions);

// Whole numbers from low to high separated by commas, each once, in ascending order; all when
// the option is missing.
std::optional<std::vector<int>> numberList(const Arguments& args, std::string_view name, int low,
                                           int high, CommandResult& result) {
    // The vector is sized high+1 so a number indexes it directly. Every flag starts true when the
    // option is absent, which selects all of low..high.
    std::vector<bool> chosen(static_cast<std::size_t>(high + 1), !args.has(name));
    if (const auto text = args.value(name)) {
        std::size_t start = 0;
        // The test uses <= so a trailing comma still produces an empty last piece, which is
        // checked like any other.
        while (start <= text->size()) {
            // The last piece has no comma, so find's npos is clamped to the text's end.
            const std::size_t comma = std::min(text->find(',', start), text->size());
            const auto number = wholeNumberIn(text->substr(start, comma - start), low, high);
            // The character test also rejects signs, points and other characters that
            // wholeNumberIn alone might accept.
            if (!number || text->substr(start, comma - start).find_first_not_of("0123456789 ") !=
                               std::string::npos) {
                result.error("--" + std::string(name) + " takes numbers from " +
                             std::to_string(low) + " to " + std::to_string(high) +
                             " separated by commas");
                return std::nullopt;
            }
            // Setting a flag makes a repeated number count once. Reading the flags back yields
            // ascending order: "3,1,3" gives 1,3.
            chosen[static_cast<std::size_t>(*number)] = true;
            start = comma + 1;
        }
    }
    std::vector<int> list;
    for (int i = low; i <= high; ++i) {
        if (chosen[static_cast<std::size_t>(i)]) {
            list.push_back(i);
        }
    }
    return list;
}

bool noPositional(const Arguments& args, CommandResult& result) {
    // The first positional argument is named in the error.
    if (!args.positional.empty()) {
        result.error("this command takes no file or other argument: " + args.positional.front());
        return false;
    }
    return true;
}

// The message of a failed check, as the windows show it.
CommandResult refused(CommandResult& result, SysrelStatus status) {
    return result.fail(kExitDataError, sysrelMessageText(status));
}

// ---- kofn -----------------------------------------------------------------------------------

CommandResult runKOutOfN(const Arguments& args, std::istream&) {
    CommandResult result;
    if (!noPositional(args, result)) {
        return result.fail(kExitUsageError);
    }
    // A missing --n gets this explicit message, since the option's default of 0 lies outside the
    // allowed unit range.
    if (!args.has("n")) {
        return result.fail(kExitUsageError, "give the number of units with --n 2..7");
    }
    const auto n = wholeNumberOption(args, "n", 0, kMinimumUnits, kMaximumUnits, result);
    const auto ru = numberOption(args, "ru", result);
    if (!n || !ru) {
        return result.fail(kExitUsageError);
    }
    // The negated form also rejects NaN.
    if (!(*ru >= 0 && *ru <= 1)) {
        return result.fail(kExitUsageError, "--ru takes a unit reliability from 0 to 1");
    }
    float rl = 0;
    if (const auto text = args.value("rl")) {
        const auto ranges = unitReliabilityRanges();
        // The typed value is compared after rounding to float with each range's float lower end.
        // For example, "0.99" matches the 0.99 range. Text without a leading number matches none.
        const double wanted = readLeadingNumber(*text);
        const auto found = std::find_if(ranges.begin(), ranges.end(), [&](const auto& range) {
            return hasLeadingNumber(*text) && toFloat32(wanted) == range.low;
        });
        if (found == ranges.end()) {
            return result.fail(kExitUsageError, "--rl takes 0, 0.5, 0.7, 0.9, 0.99 or 0.999");
        }
        rl = found->low;
    }
    // These parts form one text line: n, Ru, the Ru axis start and the Rs axis start that the
    // chart would use.
    result.value("n", Cell::number(*n)).linePart("n = ");
    result.value("ru", Cell::number(*ru)).linePart(", Ru = ");
    result.value("rl", Cell::number(rl)).linePart(", Ru axis from ");
    result.value("rlow", Cell::number(systemReliabilityAxisLow(*n, rl))).line(", Rs axis from ");
    // The legend column has an empty heading. Its text display is prefixed with two spaces to
    // separate it from Rs.
    Table systems{"systems", {{"k", "k", 3}, {"rs", "Rs", 22}, {"legend", "", 2}}, {}};
    // One row for each k from 1 to n, the reliability of the k-out-of-n system.
    for (int k = 1; k <= *n; ++k) {
        const std::string legend = redundancyLegend(k, *n);
        systems.rows.push_back({Cell::number(k), Cell::number(kOutOfNReliability(k, *n, *ru)),
                                Cell::text(legend, "  " + legend)});
    }
    result.add(std::move(systems));
    return result;
}

// ---- nonrepairable --------------------------------------------------------------------------

constexpr std::array<std::string_view, kNonRepairableModelCount> kModelKeys{
    "basic", "parallel2", "parallel3", "majority", "standbyA", "standbyB"};

CommandResult runNonRepairable(const Arguments& args, std::istream&) {
    CommandResult result;
    if (!noPositional(args, result)) {
        return result.fail(kExitUsageError);
    }
    const auto models = numberList(args, "model", 1, kNonRepairableModelCount, result);
    if (!models) {
        return result.fail(kExitUsageError);
    }
    // Models 5 and 6 each need an extra parameter.
    const bool needsP = std::find(models->begin(), models->end(), 5) != models->end();
    const bool needsSwitch = std::find(models->begin(), models->end(), 6) != models->end();
    if (!args.has("mttf") || (needsP && !args.has("p")) || (needsSwitch && !args.has("mttf-sw"))) {
        return result.fail(kExitUsageError, std::string("give --mttf") +
                                                (needsP ? ", --p (model 5)" : "") +
                                                (needsSwitch ? ", --mttf-sw (model 6)" : ""));
    }
    const std::string mttf = *args.value("mttf");
    // When model 5 or 6 is not listed, its parameter falls back to these texts. All three checks
    // and nonrepairableParameters then still receive input.
    const std::string percent = args.value("p").value_or("100");
    const std::string switchMttf = args.value("mttf-sw").value_or("1");
    // The parameter dialog's checks in its order.
    for (const SysrelStatus status :
         {checkUnitMttf(mttf), checkSwitchPercent(percent), checkSwitchMttf(switchMttf)}) {
        if (status != SysrelStatus::Ok) {
            return refused(result, status);
        }
    }
    const NonRepairableParameters parameters = nonRepairableParameters(mttf, percent, switchMttf);
    // The end of the chart's time axis, derived from the unit failure rate.
    const float tmax = timeAxisEnd(parameters.lambda);
    std::vector<double> times;
    if (args.has("t")) {
        const auto t = numberOption(args, "t", result);
        if (!t || !(*t >= 0) || !std::isfinite(*t)) {
            return result.fail(kExitUsageError, "--t takes a time of 0 or more");
        }
        times.push_back(*t);
    } else {
        // Six times 0, tmax/5, ..., tmax, computed in float. For tmax=1000 they are 0, 200, ...,
        // 1000.
        for (int i = 0; i <= 5; ++i) {
            times.push_back(static_cast<float>(i) * tmax / 5.0f);
        }
    }
    result.value("tmax", Cell::number(tmax)).line("time axis to ", " h");
    // The first column is time. One column per selected model follows, keyed and headed by
    // kModelKeys.
    Table reliability{"reliability", {{"t", "t", 14}}, {}};
    for (int model : *models) {
        reliability.columns.push_back(
            {std::string(kModelKeys[model - 1]), std::string(kModelKeys[model - 1]), 22});
    }
    for (double t : times) {
        // Each row is appended in place and then filled with t and one reliability per model, in
        // the columns' order.
        std::vector<Cell>& row = reliability.rows.emplace_back();
        row.push_back(Cell::number(t));
        for (int model : *models) {
            // The model number 1..6 is passed as is.
            row.push_back(Cell::number(modelReliability(model, parameters, t)));
        }
    }
    result.add(std::move(reliability));
    return result;
}

// ---- repairable -----------------------------------------------------------------------------

CommandResult runRepairable(const Arguments& args, std::istream&) {
    CommandResult result;
    if (!noPositional(args, result)) {
        return result.fail(kExitUsageError);
    }
    const auto configurations = numberList(args, "config", 1, kConfigurationCount, result);
    const auto rhoNumber = numberOption(args, "rho", result);
    if (!configurations || !rhoNumber) {
        return result.fail(kExitUsageError);
    }
    // rho is used as a float. A failed conversion, a non-positive value or NaN is refused.
    const auto rho = toFloat32(*rhoNumber);
    if (!rho || !(*rho > 0)) {
        return result.fail(kExitUsageError, "--rho takes a maintenance coefficient above 0");
    }
    std::optional<float> rhoMax;
    if (const auto text = args.value("rho-max")) {
        // --rho-max goes through the window's field check, so its limits and messages are the
        // dialog's.
        const FieldCheck check = checkRepairableField(RepairableField::MaximumRho, *text);
        if (check.status != SysrelStatus::Ok) {
            return refused(result, check.status);
        }
        rhoMax = check.value;
    }

    result.value("rho", Cell::number(*rho)).line("ρ = ");
    Table values{"configurations",
                 {{"config", "FType", 6},
                  {"mttff", "MTTFFs/MTBFu", 14},
                  {"mtbf", "MTBFs/MTBFu", 14},
                  {"mttr", "MTTRs/MTTRu", 14},
                  {"availability", "A[%]", 14},
                  {"name", "", 2}},
                 {}};
    for (int f : *configurations) {
        std::vector<Cell>& row = values.rows.emplace_back();
        row.push_back(Cell::number(f));
        // Charts 1..4 fill the mttff, mtbf, mttr and availability columns in that order.
        for (int chart = 1; chart <= 4; ++chart) {
            row.push_back(Cell::number(FNc(f, *rho, chart)));
        }
        const std::string name(configurationName(f));
        row.push_back(Cell::text(name, "  " + name));
    }
    result.add(std::move(values));

    // The axes table is written only when --rho-max is given.
    if (rhoMax) {
        RepairableSettings settings;
        settings.maximumRho = *rhoMax;
        result.value("rhoMax", Cell::number(*rhoMax)).line("automatic axes for ρmax = ");
        Table axes{
            "axes", {{"chart", "chart", 14}, {"bottom", "bottom", 14}, {"top", "top", 14}}, {}};
        constexpr std::array<std::string_view, 4> kCharts{"mttff", "mtbf", "mttr", "availability"};
        for (int chart = 1; chart <= 4; ++chart) {
            // The loop number 1..4 is cast directly to the chart enumerator. kCharts gives each
            // chart's row name.
            const VerticalRange range =
                verticalRange(settings, static_cast<RepairableChart>(chart));
            axes.rows.push_back({Cell::text(std::string(kCharts[chart - 1])),
                                 Cell::number(range.bottom), Cell::number(range.top)});
        }
        result.add(std::move(axes));
    }
    return result;
}

}  // namespace

// The command takes no positional synopsis. All input comes through its options.
const Command kKOutOfNCommand{
    {"kofn"},
    "",
    "system reliability of every k-out-of-n active redundant system at a unit reliability (as "
    "ZAVI0301)",
    kKOutOfNOptions,
    runKOutOfN};
const Command kNonRepairableCommand{
    {"nonrepairable"},
    "",
    "reliability over time of the non-repairable system models (as ZAVI0302)",
    kNonRepairableOptions,
    runNonRepairable};
const Command kRepairableCommand{
    {"repairable"},
    "",
    "MTTFF, MTBF and MTTR ratios and availability of the repairable configurations at a ρ (as "
    "ZAVI0303)",
    kRepairableOptions,
    runRepairable};

}  // namespace zavi::cli
