// The distribution demonstrations' summary as a command: the characteristic values of up to
// four parameter sets and the conversion between a percent point and its upper probability.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/core/number_text.h"
#include "demos/core/demo_frame.h"
#include "programs/zavi/commands.h"
#include "programs/zavi/option_values.h"

namespace zavi::cli {

namespace {

// The option table of the continuous distributions. --params carries the typed parameter sets, and
// --t and --R are the two directions of the conversion, which runDist refuses to take together.
constexpr auto kDistOwnOptions = std::to_array<OptionSpec>({
    {"params", "SET[;SET...]",
     "up to four parameter sets, each its parameters separated by commas (required)"},
    {"t", "T", "percent point: its upper probability R(t) for every set"},
    {"R", "PERCENT", "upper probability in percent (\"5\" or \"5%\"): its percent point"},
});
// joinOptions appends the shared output-format options, so each distribution command lists its own
// options first.
constexpr auto kDistOptions = joinOptions(kDistOwnOptions, kFormatOptions);
// The same --params with the count conversion: --c and --P take the place of --t and --R. runCount
// passes kCountOptions so that runDist looks for these names.
constexpr auto kCountDistOwnOptions = std::to_array<OptionSpec>({
    {"params", "SET[;SET...]",
     "up to four parameter sets, each its parameters separated by commas (required)"},
    {"c", "C", "minimum observed count: the probability of C or more failures for every set"},
    {"P", "PERCENT",
     "upper probability in percent (\"5\" or \"5%\"): the minimum observed count whose "
     "probability of being reached is at most that"},
});
constexpr auto kCountDistOptions = joinOptions(kCountDistOwnOptions, kFormatOptions);

// The names of the two conversion options: a time and an upper probability, or a count and the
// probability of reaching it.
struct ConversionOptions {
    // Only the option name comes from here; the point column of the output table is headed with
    // the description's pointKey instead.
    const char* point;
    // Also names the probability column, as "<name>_percent" with the header "<name> (%)", e.g.
    // "R_percent" and "R (%)".
    const char* probability;
};
constexpr ConversionOptions kTimeOptions{"t", "R"};
constexpr ConversionOptions kCountOptions{"c", "P"};

// Keeps empty parts: "a;;b" gives "a", "" and "b", a trailing separator gives an empty last part,
// and empty text gives one empty part, so every set and value position is counted.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        // At the last part, end is npos and end - start wraps to a huge count, which substr clamps
        // to the rest of the text.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// Strips spaces and tabs only; text made only of them becomes empty.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The typed sets in a state, or nullopt after the usage message.
std::optional<int> typeSets(const Arguments& args, DemoState& state, CommandResult& result) {
    const DemoDescription& d = state.description();
    // Only non-derived columns are typed. The i-th value of a set fills the i-th of these columns,
    // and required counts those that must be given, so trailing optional columns may be left out.
    std::vector<std::size_t> columns;
    std::size_t required = 0;
    for (std::size_t c = 0; c < d.columns.size(); ++c) {
        if (!d.columns[c].derived) {
            columns.push_back(c);
            required += d.columns[c].required ? 1 : 0;
        }
    }
    const auto params = args.value("params");
    if (!params || trimmed(*params).empty()) {
        result.error("--params is required");
        return std::nullopt;
    }
    const std::vector<std::string> sets = split(*params, ';');
    if (sets.size() > static_cast<std::size_t>(kDemoSets)) {
        result.error("--params takes at most 4 sets");
        return std::nullopt;
    }
    for (std::size_t k = 0; k < sets.size(); ++k) {
        const std::vector<std::string> values = split(sets[k], ',');
        // Example: with three typed columns of which two are required, "2,100" and "2,100,5" pass,
        // while "2" fails with "needs 2 or 3 values". When all columns are required, the " or ..."
        // part is dropped.
        if (values.size() < required || values.size() > columns.size()) {
            result.error(
                "--params: set " + std::to_string(k + 1) + " needs " + std::to_string(required) +
                (required == columns.size() ? "" : " or " + std::to_string(columns.size())) +
                " values");
            return std::nullopt;
        }
        for (std::size_t i = 0; i < values.size(); ++i) {
            const std::string value = trimmed(values[i]);
            if (!readStrictNumber(value)) {
                result.error("--params: \"" + value + "\" is not a number");
                return std::nullopt;
            }
            // Sets are indexed from 0 in texts, while state.set and the output number them from 1.
            state.texts[k][columns[i]] = value;
        }
    }
    // The count lets runDist check that confirm kept every typed set.
    return static_cast<int>(sets.size());
}

CommandResult runDist(const DemoDescription& d, const Arguments& args,
                      ConversionOptions names = kTimeOptions) {
    // The steps run in order: option checks, typing the sets, confirm, and only then the table, so
    // bad input produces no table.
    CommandResult result;
    DemoState state(d);
    const std::string pointName = names.point;
    const std::string probabilityName = names.probability;
    const bool hasT = args.has(pointName);
    const bool hasR = args.has(probabilityName);
    if (hasT && hasR) {
        return result.fail(kExitUsageError,
                           "give --" + pointName + " or --" + probabilityName + ", not both");
    }
    // A bad --t is left to checkNumberOption. --R is tested after removing one trailing '%' and
    // trimming, so "5%" and " 5 %" read as 5, but convertProbability later receives the untouched
    // text.
    if ((hasT && !checkNumberOption(args, pointName, result)) ||
        (hasR && !readStrictNumber(trimmed([&] {
             std::string r = *args.value(probabilityName);
             if (!r.empty() && r.back() == '%') {
                 r.pop_back();
             }
             return r;
         }())))) {
        // Only the --R branch adds its own message here.
        if (hasR) {
            result.error("--" + probabilityName + " takes a number (percent)");
        }
        return result.fail(kExitUsageError);
    }
    const auto typed = typeSets(args, state, result);
    if (!typed) {
        return result.fail(kExitUsageError);
    }
    const ConfirmResult confirmed = state.confirm();
    if (confirmed.status != DemoStatus::Ok) {
        std::string where;
        // A row above 0 points at one set and column and gives a prefix such as "set 2, <key>: "
        // before the status text; otherwise the status text stands alone.
        if (confirmed.row > 0) {
            where = "set " + std::to_string(confirmed.row) + ", " +
                    std::string(d.columns[static_cast<std::size_t>(confirmed.column)].key) + ": ";
        }
        return result.fail(kExitDataError, where + std::string(demoStatusText(confirmed.status)));
    }
    // Fewer confirmed sets than typed ones is a data error with the NoParameters text.
    if (state.count() < *typed) {
        return result.fail(kExitDataError, demoStatusText(DemoStatus::NoParameters));
    }

    result.value("distribution", Cell::text(std::string(d.name))).line("");
    // The columns are the set number, every column of the description including derived ones, the
    // four characteristic values and, with a conversion, the point and its probability in percent.
    Table table{"sets", {{"set", "set", 4}}, {}};
    for (const DemoColumn& column : d.columns) {
        table.columns.push_back({std::string(column.key), std::string(column.key), 12});
    }
    for (const char* name : {"mean", "sd", "median", "mode"}) {
        table.columns.push_back({name, name, 12});
    }
    if (hasT || hasR) {
        table.columns.push_back({std::string(d.pointKey), std::string(d.pointKey), 12});
        table.columns.push_back({probabilityName + "_percent", probabilityName + " (%)", 12});
    }
    for (int k = 1; k <= state.count(); ++k) {
        const DemoSet& set = state.set(k);
        std::vector<Cell>& row = table.rows.emplace_back();
        row.push_back(Cell::number(k));
        for (std::size_t c = 0; c < d.columns.size(); ++c) {
            row.push_back(Cell::number(set.p[c]));
        }
        const auto texts = characteristicTexts(d, set);
        // The float values go to the machine forms, while texts gives how each shows as text, in
        // the same order: mean, sd, median, mode.
        const std::array<float, 4> values{set.mean, set.sd, set.median, set.mode};
        for (std::size_t i = 0; i < 4; ++i) {
            row.push_back(Cell::number(values[i], texts[i]));
        }
        if (hasT || hasR) {
            // If the conversion fails for any set, the command ends with a data error naming that
            // set, and the table built so far is never added.
            const DemoConversion c = hasT
                                         ? convertTime(d, set, *args.value(pointName))
                                         : convertProbability(d, set, *args.value(probabilityName));
            if (c.status != DemoStatus::Ok) {
                return result.fail(kExitDataError, "set " + std::to_string(k) + ": " +
                                                       std::string(demoStatusText(c.status)));
            }
            row.push_back(Cell::number(c.t, c.timeText));
            // The probability is a fraction shown times 100: a p of 0.05 appears as 5 percent with
            // three decimals.
            row.push_back(Cell::number(100 * c.p, formatPicture(100 * c.p, "#####0.000")));
        }
    }
    result.add(std::move(table));
    return result;
}

// Built once, on first use, and kept for the program's life, so the command template can take a
// function that returns a reference, like the other description functions.
const DemoDescription& largestValue() {
    static const DemoDescription d =
        doubleExponentialDemo(ExtremeVariant::Largest, ExtremeVariant::Largest);
    return d;
}

const DemoDescription& smallestValue() {
    static const DemoDescription d =
        doubleExponentialDemo(ExtremeVariant::Smallest, ExtremeVariant::Smallest);
    return d;
}

// One handler per description function, matching the Command handler signature. The input stream
// is unused because all values come from options.
template <const DemoDescription& (*Of)()>
CommandResult run(const Arguments& args, std::istream&) {
    return runDist(Of(), args);
}

template <const DemoDescription& (*Of)()>
CommandResult runCount(const Arguments& args, std::istream&) {
    return runDist(Of(), args, kCountOptions);
}

}  // namespace

// Each command binds its two words to an option table and a description. None takes positional
// arguments, hence the empty argument text.
const Command kDistExponentialCommand{
    {"dist", "exp"},
    "",
    "exponential λ: characteristic values and conversions (as ZAVI0201)",
    kDistOptions,
    run<exponentialDemo>};
const Command kDistWeibullCommand{
    {"dist", "weibull"},
    "",
    "Weibull m,η[,γ]: characteristic values and conversions (as ZAVI0202)",
    kDistOptions,
    run<weibullDemo>};
const Command kDistGumbelMaxCommand{
    {"dist", "gumbel-max"},
    "",
    "double exponential of maxima u,α: characteristic values and conversions (as ZAVI0203)",
    kDistOptions,
    run<largestValue>};
const Command kDistGumbelMinCommand{
    {"dist", "gumbel-min"},
    "",
    "double exponential of minima u,α: characteristic values and conversions (as ZAVI0204)",
    kDistOptions,
    run<smallestValue>};
const Command kDistNormalCommand{{"dist", "normal"},
                                 "",
                                 "normal μ,σ: characteristic values and conversions (as ZAVI0206)",
                                 kDistOptions,
                                 run<normalDemo>};
const Command kDistLognormalCommand{
    {"dist", "lognormal"},
    "",
    "lognormal η,σ: characteristic values and conversions (as ZAVI0207)",
    kDistOptions,
    run<lognormalDemo>};

// The counting distributions use the count options and runCount, so their conversion reads --c and
// --P.
const Command kDistBinomialCommand{
    {"dist", "binomial"},
    "",
    "binomial p,n: characteristic values and count conversions (as ZAVI0208)",
    kCountDistOptions,
    runCount<binomialDemo>};
const Command kDistPoissonCommand{
    {"dist", "poisson"},
    "",
    "Poisson μ: characteristic values and count conversions (as ZAVI0209)",
    kCountDistOptions,
    runCount<poissonDemo>};

}  // namespace zavi::cli
