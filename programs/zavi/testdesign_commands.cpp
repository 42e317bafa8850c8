// The test-design commands: the plans of the OC-curve programs and the Weibull LTFR table, as
// text, JSON or CSV.
#include <array>
#include <optional>
#include <string>

#include "common/core/number_text.h"
#include "programs/zavi/commands.h"
#include "programs/zavi/option_values.h"
#include "testdesign/core/design_inputs.h"
#include "testdesign/core/ltfr_table.h"
#include "testdesign/core/oc_plans.h"

namespace zavi::cli {

namespace {

// Joined into both OC option lists but not the LTFR list, since LtfrSettings has no replacement
// field; ocInputs treats anything but "yes" or "no" as a usage error.
constexpr auto kReplacementOption = std::to_array<OptionSpec>({
    {"replacement", "yes|no", "failed items replaced during the test (default yes)"},
});

// The variables plans need a sample of at least 2, the lower bound ocInputs passes to
// checkSampleSize when variables is true; this is also the only list with --alpha.
constexpr auto kVariablesOwnOptions = std::to_array<OptionSpec>({
    {"n", "N", "sample size, 2..32767 (required)"},
    {"alpha", "VALUE", "producer's risk α, 0 < α < 1 (required)"},
    {"beta", "VALUE", "consumer's risk β, 0 < β < 1 (required)"},
    {"lambda", "VALUE", "lot tolerance failure rate λ1, 0 < λ1 < 1 (required)"},
});
constexpr auto kVariablesOptions =
    joinOptions(kVariablesOwnOptions, kReplacementOption, kFormatOptions);

// No --alpha here: ocInputs leaves alpha at 0 for this command, and a sample of 1 is allowed.
constexpr auto kAttributesOwnOptions = std::to_array<OptionSpec>({
    {"n", "N", "sample size, 1..32767 (required)"},
    {"lambda", "VALUE", "lot tolerance failure rate λ1, 0 < λ1 < 1 (required)"},
    {"beta", "VALUE", "consumer's risk β, 0 < β < 1 (required)"},
});
constexpr auto kAttributesOptions =
    joinOptions(kAttributesOwnOptions, kReplacementOption, kFormatOptions);

// --x is read only when --kind is 3; for kinds 1 and 2 it stays 0 and is not echoed in JSON or
// CSV.
constexpr auto kLtfrOwnOptions = std::to_array<OptionSpec>({
    {"m", "VALUE", "Weibull shape m > 0 (required)"},
    {"beta", "VALUE", "consumer's risk β, 0 < β < 1 (required)"},
    {"kind", "1|2|3", "T/η, T/μ or T/B(x) (default 1)"},
    {"x", "PERCENT", "x of the B(x) life, 0 < x < 100 (required with --kind 3)"},
});
constexpr auto kLtfrOptions = joinOptions(kLtfrOwnOptions, kFormatOptions);

// The text of a required number option, checked as the windows check their boxes: nullopt
// after a usage message when it is missing or not a number, or after the window's refusal.
template <typename Check>
auto checkedOption(const Arguments& args, std::string_view name, DesignField field, Check check,
                   CommandResult& result) -> std::optional<decltype(check("").value)> {
    // A missing or non-numeric value is marked a usage error here, so callers can end with
    // result.exitCode as it stands rather than setting a code themselves.
    if (!numberOption(args, name, result)) {
        result.exitCode = kExitUsageError;
        return std::nullopt;
    }
    // Reached only after numberOption has accepted the option, so the value is dereferenced
    // without its own test; check returns the window's verdict and the parsed number.
    const auto checked = check(*args.value(name));
    if (!checked.ok()) {
        result.error("--" + std::string(name) + ": " +
                     std::string(designInputErrorText(checked.error, field)));
        // Taking the larger code means a code already set by an earlier option is never lowered.
        // The caller checks every option before giving up, so one run can report several refusals
        // under one exit code.
        result.exitCode = std::max(result.exitCode, kExitDataError);
        return std::nullopt;
    }
    return checked.value;
}

// Plan times are shown to three decimals through the "###0.000" picture, while the cell keeps the
// full number for JSON and CSV.
Cell timeCell(double t) {
    return Cell::number(t, formatPicture(t, "###0.000"));
}

// The inputs both OC commands share; nullopt after the messages.
std::optional<OcInputs> ocInputs(const Arguments& args, bool variables, CommandResult& result) {
    OcInputs in;
    // Every option is parsed before any is tested, so a single run reports all bad options rather
    // than stopping at the first.
    const auto replacement = choiceOption(args, "replacement", {"yes", "no"}, result);
    const auto n = checkedOption(
        args, "n", DesignField::SampleSize,
        [&](std::string_view t) { return checkSampleSize(t, variables ? 2 : 1); }, result);
    const auto beta = checkedOption(args, "beta", DesignField::ConsumerRisk, checkFraction, result);
    const auto lambda =
        checkedOption(args, "lambda", DesignField::ToleranceFailureRate, checkFraction, result);
    // Starts engaged so that the all-present test below passes for the attributes command, which
    // never reads --alpha and passes 0 on.
    std::optional<float> alpha = 0.0F;
    if (variables) {
        alpha = checkedOption(args, "alpha", DesignField::ProducerRisk, checkFraction, result);
    }
    // Set after the number checks, so a bad --replacement makes the run a usage error even when a
    // number was also refused.
    if (!replacement) {
        result.exitCode = kExitUsageError;
    }
    if (!replacement || !n || !beta || !lambda || !alpha) {
        return std::nullopt;
    }
    in.n = *n;
    in.alpha = *alpha;
    in.beta = *beta;
    in.lambda1 = *lambda;
    in.replacement = *replacement == "yes";
    return in;
}

CommandResult runOc(const Arguments& args, bool variables) {
    CommandResult result;
    const auto in = ocInputs(args, variables, result);
    if (!in) {
        return result.fail(result.exitCode);
    }
    // Plans are computed only once every input has passed its check.
    const OcPlans plans = variables ? variablesPlans(*in) : attributePlans(*in);
    // Each value has a JSON/CSV name and a text label; the linePart labels join the echoed inputs
    // into one text line that line() ends. Alpha is echoed only for the variables command.
    result.value("n", Cell::number(int(in->n))).linePart("n = ");
    if (variables) {
        result.value("alpha", Cell::number(in->alpha)).linePart(", α = ");
    }
    result.value("beta", Cell::number(in->beta)).linePart(", β = ");
    result.value("lambda1", Cell::number(in->lambda1)).linePart(", λ1 = ");
    result.value("replacement", Cell::text(in->replacement ? "yes" : "no")).line(", replacement: ");
    Table table{"plans", {}, {}};
    // The ratio column is added under the same condition as the ratio cell in each row below, so
    // every row has exactly one cell per column.
    if (variables) {
        table.columns.push_back({"ratio", "λ1/λ0", 6});
    }
    table.columns.push_back({"c", "c", 5});
    table.columns.push_back({"t", "t", 12});
    for (const OcPlan& plan : plans.plans) {
        std::vector<Cell>& row = table.rows.emplace_back();
        if (variables) {
            row.push_back(Cell::number(plan.ratio));
        }
        row.push_back(Cell::number(plan.c));
        row.push_back(timeCell(plan.t));
    }
    result.add(std::move(table));
    // The stop is checked only after the table is added; any stop other than None turns the run
    // into a data error carrying the stop's text.
    if (plans.stop != DesignStop::None) {
        return result.fail(kExitDataError, designStopText(plans.stop));
    }
    return result;
}

// The input stream is not read: both OC commands work from options alone.
CommandResult runOcVariables(const Arguments& args, std::istream&) {
    return runOc(args, true);
}

CommandResult runOcAttributes(const Arguments& args, std::istream&) {
    return runOc(args, false);
}

CommandResult runLtfr(const Arguments& args, std::istream&) {
    CommandResult result;
    // --kind defaults to 1 and must be a whole number from 1 to 3; anything else is a usage error
    // before the number options are checked.
    const auto kind = wholeNumberOption(args, "kind", 1, 1, 3, result);
    if (!kind) {
        return result.fail(kExitUsageError);
    }
    const auto m = checkedOption(args, "m", DesignField::Unnamed, checkPositive, result);
    const auto beta = checkedOption(args, "beta", DesignField::Unnamed, checkFraction, result);
    std::optional<float> x = 0.0F;
    if (*kind == 3) {
        x = checkedOption(args, "x", DesignField::Unnamed, checkPercent, result);
    }
    if (!m || !beta || !x) {
        return result.fail(result.exitCode);
    }
    // The cast relies on LtfrKind's values matching 1..3, the range wholeNumberOption enforced
    // above.
    const LtfrSettings settings{*beta, *m, static_cast<LtfrKind>(*kind), *x};
    LtfrTable table(settings);
    // Every cell is computed before any is read, so failedCells below counts the whole grid.
    table.computeAll();

    // Text output gets one parameter line; JSON and CSV get the separate values instead, with x
    // empty unless kind is 3.
    result.value("parameters", Cell::text(ltfrParameterLine(settings))).line("").only(kText);
    result.value("m", Cell::number(settings.m)).only(kJson | kCsv);
    result.value("beta", Cell::number(settings.beta)).only(kJson | kCsv);
    result.value("kind", Cell::number(*kind)).only(kJson | kCsv);
    result.value("x", *kind == 3 ? Cell::number(settings.x) : Cell::none()).only(kJson | kCsv);
    // One row per n from kLtfrSmallestN to kLtfrLargestN and one column per c from 0 to
    // kLtfrLargestC; cells past ltfrLargestC(n) are empty so the grid stays rectangular.
    Table grid{"table", {{"n", "", 5}}, {}};
    for (int c = 0; c <= kLtfrLargestC; ++c) {
        grid.columns.push_back({"c" + std::to_string(c), ltfrColumnHeading(c), 9});
    }
    for (int n = kLtfrSmallestN; n <= kLtfrLargestN; ++n) {
        std::vector<Cell>& row = grid.rows.emplace_back();
        row.push_back(Cell::number(n, ltfrRowHeading(n)));
        for (int c = 0; c <= kLtfrLargestC; ++c) {
            const float value = table.value(n, c);
            row.push_back(c <= ltfrLargestC(n) ? Cell::number(value, ltfrCellText(value))
                                               : Cell::none(""));
        }
    }
    result.add(std::move(grid));
    // Unconverged cells only add a warning: unlike an OC stop, the exit code stays 0 and the full
    // table is kept.
    if (table.failedCells() > 0) {
        result.warning(designStopText(DesignStop::NotConverged));
    }
    return result;
}

}  // namespace

// The empty operand field means the usage line names no positional argument, as the "FILE" and "N"
// fields do in the help-page tests.
const Command kOcVariablesCommand{
    {"oc", "variables"},
    "",
    "time-terminated variables sampling plans for λ1/λ0 = 2, 3, 5, 10 (as ZAVI1201)",
    kVariablesOptions,
    runOcVariables};
const Command kOcAttributesCommand{{"oc", "attributes"},
                                   "",
                                   "time-terminated attribute LTFR plans c = 0..6 (as ZAVI1202)",
                                   kAttributesOptions,
                                   runOcAttributes};
const Command kLtfrCommand{{"ltfr"},
                           "",
                           "Weibull LTFR sampling table, n = 2..91, c = 0..44 (as ZAVI1203)",
                           kLtfrOptions,
                           runLtfr};

}  // namespace zavi::cli
