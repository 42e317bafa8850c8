// The reliability design of redundant systems as commands: the system reliability for the three
// MTTF estimates at a time, every subsystem's reliability and the system MTTF (as ZAVI0304), and
// its chart of R(t), f(t), H(t) and λ(t). The structure formulas pass the windows' checks.
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "common/core/number_text.h"
#include "programs/zavi/chart_output.h"
#include "programs/zavi/commands.h"
#include "programs/zavi/option_values.h"
#include "sysrel/core/vork.h"

namespace zavi::cli {

namespace {

// Shared by vork and render vork, so both read the model from the same options through readModel.
constexpr auto kVorkModelOptions = std::to_array<OptionSpec>({
    {"formula", "RELATION",
     "a relation such as S=P*C or P=A+B; give one --formula for each, S is the system (required)"},
    {"mttf", "UNIT=U,C,L",
     "upper, central and lower MTTF of a unit in thousand hours (one value: all three); units "
     "A, B, ... each once (required)"},
    {"units", "1..15", "number of units (default: as many as --mttf gives)"},
    {"t", "T", "operating time in thousand hours (required)"},
});
constexpr auto kVorkOptions = joinOptions(kVorkModelOptions, kFormatOptions);
// The chart variant replaces the format options with the chart file and picture size options.
constexpr auto kVorkRenderOptions =
    joinOptions(kVorkModelOptions, kChartFileOptions, kPictureSizeOptions);

// What readModel hands back: the checked model, its reliabilities at the operating time for each
// estimate and unit, and the central system MTTF.
struct VorkInput {
    VorkModel model;
    VorkResultTable results{};
    MttfResult mttf;
};

// Empty parts are kept: "10,,5" gives "10", "" and "5", and "" gives one empty part, which the
// number check then refuses.
std::vector<std::string> splitCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) {
            return parts;
        }
        start = comma + 1;
    }
}

// The model from the options, checked as the windows check it: nullopt after the message, with
// the exit code set.
std::optional<VorkInput> readModel(const Arguments& args, CommandResult& result) {
    // Every failure writes its message into result, sets the exit code and returns nullopt, so
    // callers just return result.
    if (!args.positional.empty()) {
        result.error("this command takes no file or other argument: " + args.positional.front());
        result.exitCode = kExitUsageError;
        return std::nullopt;
    }
    const std::vector<std::string> formulas = args.allValues("formula");
    const std::vector<std::string> mttfs = args.allValues("mttf");
    if (formulas.empty() || mttfs.empty() || !args.has("t")) {
        result.error("give --formula for each relation, --mttf for each unit and --t");
        result.exitCode = kExitUsageError;
        return std::nullopt;
    }
    VorkInput input;
    VorkModel& model = input.model;
    // The --mttf count is the default. A larger --units makes the missing-unit check fail for
    // units without an estimate, while a smaller one refuses letters beyond it.
    model.unitCount = static_cast<int>(mttfs.size());
    if (const auto units = args.value("units")) {
        const auto n = wholeNumberIn(*units, 1, kVorkMaxUnits);
        if (!n) {
            result.error("--units takes a whole number from 1 to 15");
            result.exitCode = kExitUsageError;
            return std::nullopt;
        }
        model.unitCount = *n;
    }
    // Each unit from A to the N-th letter once: "A=10,8,5".
    std::array<bool, kVorkMaxUnits> given{};
    VorkStatus valueStatus = VorkStatus::Ok;  // the first estimate refused
    for (const std::string& text : mttfs) {
        // Values exist only for "X=" followed by at least one character; "A=" alone has none and
        // is refused.
        const auto values = text.size() > 2 && text[1] == '='
                                ? std::optional(splitCommas(text.substr(2)))
                                : std::nullopt;
        // "c=5" is upper-cased to 'C' and becomes unit 3; a non-letter such as '1' gives a number
        // below 1 and an empty text gives 0, both out of range.
        const int unit = text.empty() ? 0 : vorkUpperCase(text.substr(0, 1))[0] - 'A' + 1;
        if (!values || (values->size() != 1 && values->size() != 3) || unit < 1 ||
            unit > model.unitCount || unit > kVorkMaxUnits) {
            result.error("--mttf takes UNIT=UPPER,CENTRAL,LOWER (or UNIT=MTTF) for a unit A to " +
                         std::string(vorkName(std::min(model.unitCount, kVorkMaxUnits))) + ": " +
                         text);
            result.exitCode = kExitUsageError;
            return std::nullopt;
        }
        // Each unit letter may appear only once among the --mttf options.
        if (given[static_cast<std::size_t>(unit - 1)]) {
            result.error("--mttf gives unit " + std::string(vorkName(unit)) + " twice");
            result.exitCode = kExitUsageError;
            return std::nullopt;
        }
        given[static_cast<std::size_t>(unit - 1)] = true;
        // One value fills every estimate ("B=7": upper, central and lower all 7); with three, part
        // k fills estimate k in the order upper, central, lower.
        for (int k = 0; k < kVorkEstimates; ++k) {
            const std::string& part = (*values)[values->size() == 1 ? 0 : k];
            // Text that is not a number is a usage error at once. A number checkPositiveValue
            // refuses only records its status, the first such one, for the ordered checks below.
            if (!readStrictNumber(part)) {
                result.error("--mttf takes numbers: " + text);
                result.exitCode = kExitUsageError;
                return std::nullopt;
            }
            const PositiveCheck check = checkPositiveValue(part);
            if (check.status != VorkStatus::Ok && valueStatus == VorkStatus::Ok) {
                valueStatus = check.status;
            }
            // Stored even when refused; the status check below stops the run before any refused
            // value is used.
            model.mttf[static_cast<std::size_t>(k)][static_cast<std::size_t>(unit - 1)] =
                check.value;
        }
    }
    for (int i = 1; i <= model.unitCount; ++i) {
        if (!given[static_cast<std::size_t>(i - 1)]) {
            result.error("--mttf is missing for unit " + std::string(vorkName(i)));
            result.exitCode = kExitUsageError;
            return std::nullopt;
        }
    }
    // --t was required above, so the value is present here.
    const std::string timeText = *args.value("t");
    if (!readStrictNumber(timeText)) {
        result.error("--t takes a number");
        result.exitCode = kExitUsageError;
        return std::nullopt;
    }
    const PositiveCheck time = checkPositiveValue(timeText);
    // The checks in the order of the screens: relations, estimates, time.
    std::vector<std::string> relations;
    for (const std::string& formula : formulas) {
        relations.push_back(vorkUpperCase(formula));
    }
    // Relations are upper-cased like the unit letters; Siki_IN checks them against the unit count
    // and returns them in evaluation order.
    const SikiResult structure = Siki_IN(relations, model.unitCount);
    VorkStatus status = structure.status;
    // The first failing stage decides the one message: structure, then the estimates' values,
    // their consistency, and the time; these are data errors rather than usage errors.
    if (status == VorkStatus::Ok) {
        status = valueStatus;
    }
    if (status == VorkStatus::Ok) {
        status = checkEstimates(model).status;
    }
    if (status == VorkStatus::Ok) {
        status = time.status;
    }
    if (status != VorkStatus::Ok) {
        result.error(vorkMessageText(status));
        result.exitCode = kExitDataError;
        return std::nullopt;
    }
    // The ordered relations, which runVork's table lists in this order.
    model.relations = structure.ordered;
    model.operatingTime = time.value;
    // Indexed [estimate][unit letter - 'A'], the way runVork reads the system's row and each
    // relation's.
    input.results = EvalAtTime(model, model.operatingTime);
    const auto mttf = SystemMTTF(model, kVorkCentral);
    if (!mttf) {
        // Not reached by a structure that passed the checks.
        result.error(vorkMessageText(VorkStatus::NameMisuse));
        result.exitCode = kExitDataError;
        return std::nullopt;
    }
    input.mttf = *mttf;
    return input;
}

CommandResult runVork(const Arguments& args, std::istream&) {
    CommandResult result;
    const auto input = readModel(args, result);
    if (!input) {
        return result;
    }
    const VorkModel& model = input->model;
    // 'S' - 'A' = 18, the system's column in the results.
    constexpr std::size_t kSystem = 'S' - 'A';
    result.value("t", Cell::number(model.operatingTime)).line("t = ", " thousand hours");
    const std::array<const char*, 3> sets{"upper", "central", "lower"};
    for (int k = 0; k < kVorkEstimates; ++k) {
        // Results are fractions shown in percent: 0.953 becomes 95.3.
        const float percent = 100 * input->results[static_cast<std::size_t>(k)][kSystem];
        auto& value = result.value(sets[static_cast<std::size_t>(k)], Cell::number(percent));
        // The three estimates share one text line: "system reliability (%): upper …, central …,
        // lower …".
        if (k == 0) {
            value.linePart("system reliability (%): upper ");
        } else if (k == 1) {
            value.linePart(", central ");
        } else {
            value.line(", lower ");
        }
    }
    result.value("mttf", Cell::number(static_cast<float>(input->mttf.mttf)))
        .line("system MTTF (central) = ", " thousand hours");
    Table relations{"relations",
                    {{"name", "name", 4},
                     {"relation", "relation", 12},
                     {"upper", "upper %", 12},
                     {"central", "central %", 12},
                     {"lower", "lower %", 12}},
                    {}};
    // Every relation in its order of evaluation, the system's last among them.
    for (const std::string& relation : model.relations) {
        // The first character of a relation names its result: "P=A+B" reads column 'P' - 'A' = 15.
        const auto name = static_cast<std::size_t>(relation[0] - 'A');
        std::vector<Cell>& row = relations.rows.emplace_back();
        row.push_back(Cell::text(relation.substr(0, 1)));
        row.push_back(Cell::text(relation));
        for (int k = 0; k < kVorkEstimates; ++k) {
            row.push_back(Cell::number(100 * input->results[static_cast<std::size_t>(k)][name]));
        }
    }
    result.add(std::move(relations));
    return result;
}

CommandResult runRenderVork(const Arguments& args, std::istream&) {
    CommandResult result;
    // The chart's own options are checked before the model, so their errors come first and are
    // usage errors.
    const auto out = chartFileOption(args, result);
    if (!out) {
        return result.fail(kExitUsageError);
    }
    // 1280 by 960 when --size is not given.
    const auto size = pictureSizeOption(args, "size", {1280, 960}, result);
    if (!size) {
        return result.fail(kExitUsageError);
    }
    const auto input = readModel(args, result);
    if (!input) {
        return result;
    }
    RecordedSurface& surface = chartSurface();
    GrLib92 gr;
    // The chart is recorded on the surface with the current date as its stamp, then written at the
    // requested size.
    drawVorkChart(gr, surface, input->model, input->mttf,
                  vorkShortDate(std::chrono::system_clock::now()));
    // An empty string means the file was written; any other text is the failure message.
    if (const std::string failure = writeChart(surface, *out, size->width, size->height);
        !failure.empty()) {
        return result.fail(kExitDataError, failure);
    }
    return result;
}

}  // namespace

const Command kVorkCommand{{"vork"},
                           "",
                           "reliability in percent of a redundant system given by structure "
                           "formulas at a time for three MTTF estimates, of its subsystems, and "
                           "its MTTF (as ZAVI0304)",
                           kVorkOptions,
                           runVork};
// The two words "render vork" make runTool treat this as a chart command.
const Command kRenderVorkCommand{
    {"render", "vork"},
    "",
    "the chart of R(t), f(t), H(t) and λ(t) of ZAVI0304 as a PNG, SVG or PDF file",
    kVorkRenderOptions,
    runRenderVork};

}  // namespace zavi::cli
