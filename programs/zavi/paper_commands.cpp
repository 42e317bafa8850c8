// The probability-plot commands: the analysis of a paper program (ZAVI0801 to ZAVI0804) as
// text, JSON or CSV, and its charts as files. One command table per paper, the same run
// functions over the paper's description.
#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>

#include "common/core/number_text.h"
#include "plotting/core/analysis_settings.h"
#include "plotting/core/extreme_value_paper.h"
#include "plotting/core/normal_paper.h"
#include "plotting/core/paper_axes.h"
#include "plotting/core/paper_chart.h"
#include "plotting/core/paper_working_table.h"
#include "plotting/core/two_sample_plot.h"
#include "plotting/core/weibull_analysis.h"
#include "plotting/core/weibull_paper.h"
#include "programs/zavi/chart_output.h"
#include "programs/zavi/commands.h"
#include "programs/zavi/data_input.h"
#include "programs/zavi/option_values.h"
#include "programs/zavi/paper_output.h"
#include "programs/zavi/working_table_output.h"
#include "testdesign/core/arrhenius_working_table.h"
#include "testdesign/core/weibull_arrhenius.h"

namespace zavi::cli {

namespace {

// ---- Options --------------------------------------------------------------------------------

// The settings screen's controls, shared by the analysis and its charts.
constexpr auto kDataOptions = std::to_array<OptionSpec>({
    {"form", "1..4", "data form (default: a DAT file's own; 3 for CSV and standard input)"},
    {"censor-mark", "TEXT", "censor mark (default o)"},
    {"tie", "pessimistic|optimistic", "tie rule (default pessimistic)"},
    {"weighted", "", "weighted least squares"},
});
// The probability-axis options plus --confidence; without --confidence no band or limits are
// computed.
constexpr auto kAxisOptions = joinOptions(
    kProbabilityAxisOptions,
    std::to_array<OptionSpec>({
        {"confidence", "PERCENT", "confidence level of the limits and band (default: none)"},
    }));

// Weibull allows --dsize up to 10,000,000, matching kLargeDataDsizeLimit, while its default stays
// at the paper's 7000.
constexpr auto kWeibullAnalysisOptions = joinOptions(
    kDataOptions, kWeibullTimeAxisOptions, kAxisOptions,
    std::to_array<OptionSpec>({
        {"title", "TEXT", "title (default: the file's, or ＺＡＶＩ．０８０１)"},
        {"dsize", "999..10000000",
         "record capacity (default 7000, the program's Dsize; its window takes at most that)"},
    }));

// The papers without a location parameter: their axis defaults are the programs'.
constexpr auto kLinearAxisRange = std::to_array<OptionSpec>({
    {"xmin", "VALUE", "time axis minimum (default 0)"},
    {"xmax", "VALUE", "time axis maximum (default 100)"},
});
// The shared --title option of the papers whose default title is the program's.
constexpr auto kTitleOption = std::to_array<OptionSpec>({
    {"title", "TEXT", "title (default: the file's, or the program's)"},
});
// --dsize for papers whose limit is 7000.
constexpr auto kDsize7000 = std::to_array<OptionSpec>({
    {"dsize", "999..7000", "record capacity, as the program's Dsize (default 7000)"},
});
// --dsize for papers whose limit is 3000.
constexpr auto kDsize3000 = std::to_array<OptionSpec>({
    {"dsize", "999..3000", "record capacity, as the program's Dsize (default 3000)"},
});

// The normal paper's options: a linear time axis with a record capacity of up to 7000.
constexpr auto kNormalAnalysisOptions =
    joinOptions(kDataOptions, kLinearAxisRange, kAxisOptions, kTitleOption, kDsize7000);
// The lognormal paper needs a positive --xmin, so its default is 0.1 rather than 0.
constexpr auto kLognormalAnalysisOptions =
    joinOptions(kDataOptions,
                std::to_array<OptionSpec>({
                    {"xmin", "VALUE", "time axis minimum, above 0 (default 0.1)"},
                    {"xmax", "VALUE", "time axis maximum (default 100)"},
                }),
                kAxisOptions, kTitleOption, kDsize3000);
// Only the extreme-value paper offers --minima, which chooses between its two distributions.
constexpr auto kExtremeValueAnalysisOptions =
    joinOptions(kDataOptions, kLinearAxisRange, kAxisOptions, kTitleOption, kDsize3000,
                std::to_array<OptionSpec>({
                    {"minima", "", "the distribution of minima (default: of maxima)"},
                }));

// The same chart options as kPaperChartOptions, with Weibull wording, plus --label for the result
// panel.
constexpr auto kWeibullChartOptions = joinOptions(
    kChartFileOptions,
    std::to_array<OptionSpec>({
        {"chart", "paper|data", "the Weibull paper or the reliability data chart (default paper)"},
    }),
    kPictureSizeOptions,
    std::to_array<OptionSpec>({
        {"scale", "log|linear", "time scale of the data chart (default log)"},
    }),
    kLabelOptions);

// ---- A paper's commands ---------------------------------------------------------------------

struct AnalysisInput;

// What the commands of one paper program are made of.
struct PaperCommand {
    // A function rather than a reference, so the description is fetched each time it is needed.
    const PaperDescription& (*paper)();
    // The largest --dsize: the program's Dsize, or more for a command that analyses larger data
    // than the window takes.
    int dsizeLimit;
    std::string_view plotName;  // "Weibull plot of " + the source
    // The parameter rows of the result, of the paper analysed.
    void (*addParameters)(const PaperDescription& paper, const AnalysisInput& input,
                          const PaperAnalysis& analysis, CommandResult& result);
};

// The settings and data of one command run. data always holds the first source, while levels is
// filled only when there are several sources.
struct AnalysisInput {
    AnalysisSettings settings;
    ReliabilityDataSet data;  // of the first source
    std::string source;
    std::vector<std::vector<ReliabilityRecord>>
        levels;  // the records of every source, when more than one
};

// Reads the data and the settings as the paper's settings screen would take them; nullopt
// after the messages and exit code of the failure in the result.
// sources: the data files the command takes (one per level); the settings take the data form
// of the first.
std::optional<AnalysisInput> prepareInput(const PaperDescription& paper, const Arguments& args,
                                          std::istream& standardInput, CommandResult& result,
                                          std::size_t sources = 1, int dsizeLimit = 0) {
    result.exitCode = kExitUsageError;  // a failure is the user's, unless the data cannot be read
    // The number of files must match exactly; "-" counts as one of them and reads standard input.
    if (args.positional.size() != sources) {
        result.error(sources == 1
                         ? "give one data file (a .DAT or .csv file, or - for standard input)"
                         : "give " + std::to_string(sources) +
                               " data files, one per level (.DAT or .csv files, or - for one of "
                               "them from standard input)");
        return std::nullopt;
    }
    // The --dsize ceiling is the larger of the command's limit and the paper's. A dsizeLimit of 0
    // therefore keeps the paper's, while Weibull raises it to 10,000,000; the default is always
    // the paper's.
    const auto capacity = wholeNumberOption(args, "dsize", paper.dsizeLimit, kMinimumDsize,
                                            std::max(dsizeLimit, paper.dsizeLimit), result);
    // The fallback 0 never becomes a form, because dataFormFromNumber runs only when --form is
    // given.
    const auto formNumber = wholeNumberOption(args, "form", 0, 1, 4, result);
    const auto yRange = wholeNumberOption(args, "yrange", 4, 1, 5, result);
    const auto label = wholeNumberOption(args, "label", 1, 0, 2, result);
    // The options below are read only after these pass, so a run with a bad --dsize and a bad
    // --tie reports only the first.
    if (!capacity || !formNumber || !yRange || !label) {
        return std::nullopt;
    }
    const auto tie = choiceOption(args, "tie", {"pessimistic", "optimistic"}, result);
    const std::string gamma = args.value("gamma").value_or("0");
    const bool gammaAutomatic = gammaTextMeansAutomatic(gamma) || gamma == "auto";
    // The bitwise & makes all three checks run, so every bad number gets its message.
    const bool numbers = checkNumberOption(args, "xmin", result) &
                         checkNumberOption(args, "xmax", result) &
                         (gammaAutomatic || checkNumberOption(args, "gamma", result));
    // The fallback 0 means no confidence level, matching the "0" text given to screen.confidence
    // below.
    const auto confidence = confidenceOption(args, 0, result);
    if (!tie || !numbers || !confidence) {
        return std::nullopt;
    }

    const std::string& source = args.positional.front();
    std::optional<DataForm> form;
    if (args.has("form")) {
        form = dataFormFromNumber(*formNumber);
    }
    // Each file is loaded with the forced form, or with its own when none is forced. The first
    // file that fails stops the command as a data error, and the message names its path.
    std::vector<LoadedData> all;
    for (const std::string& path : args.positional) {
        all.push_back(loadData(path, form, *capacity, standardInput));
        if (!all.back().ok) {
            result.error(path + ": " + all.back().message);
            result.exitCode = kExitDataError;
            return std::nullopt;
        }
    }
    // The levels share one data form, as in the program's editor: without --form the largest
    // of the files' own (a complete file reads as censored data without censoring), in which
    // every other file is read again.
    if (!form && all.size() > 1) {
        // The shared form is the largest DataForm among the files. For example, files read as
        // forms 1 and 3 are both used as form 3, and only the form-1 file is loaded again.
        DataForm shared = all.front().form;
        for (const LoadedData& level : all) {
            shared = std::max(shared, level.form);
        }
        for (std::size_t k = 0; k < all.size(); ++k) {
            if (all[k].form != shared) {
                // The new load replaces the entry, so the records of the first reading are
                // discarded.
                all[k] = loadData(args.positional[k], shared, *capacity, standardInput);
                if (!all[k].ok) {
                    result.error(args.positional[k] + ": " + all[k].message);
                    result.exitCode = kExitDataError;
                    return std::nullopt;
                }
            }
        }
    }
    // A reference into all: its records are moved out only after levels has copied every file's
    // records.
    LoadedData& loaded = all.front();

    AnalysisInput input{paper.defaults, ReliabilityDataSet(*capacity), source, {}};
    // The settings screen's controls as the user would fill them in.
    SettingsForm screen = settingsForm(input.settings);
    // The title comes from --title first, then the file's own title, then the paper's default.
    screen.title =
        args.value("title").value_or(loaded.title.empty() ? input.settings.title : loaded.title);
    // The screen gets the form the first file was actually read in, which after the loop above
    // equals the shared form, not the --form number.
    screen.dataForm = std::to_string(static_cast<int>(loaded.form));
    screen.xMin = args.value("xmin").value_or(screen.xMin);
    screen.xMax = args.value("xmax").value_or(screen.xMax);
    screen.unit = args.value("unit").value_or(screen.unit);
    screen.yRangeIndex = *yRange - 1;
    screen.labelPositionIndex = *label;
    screen.gammaAutomatic = gammaAutomatic;
    screen.gamma = gamma;
    // firstChoice selects the paper's first distribution unless --minima is given.
    screen.firstChoice = !args.has("minima");
    screen.pessimistic = *tie == "pessimistic";
    // Weighting is off unless --weighted is given, the reverse of the pairs command, where
    // --unweighted turns it off.
    screen.noWeighting = !args.has("weighted");
    // The raw text goes to the screen, not the value confidenceOption returned; confirmSettings
    // reads it there.
    screen.confidence = args.value("confidence").value_or("0");
    screen.censorMark = args.value("censor-mark").value_or(screen.censorMark);
    const SettingsConfirmation confirmed =
        confirmSettings(screen, input.settings, true, paper.screen, paper.timeAxis);
    if (!confirmed.ok()) {
        result.error(inputErrorText(confirmed.error));
        return std::nullopt;
    }

    // As the program prepares its data set: its count width, the settings' form, mark and tie
    // rule.
    input.data.countWidth = paper.countWidth;
    applyToDataSet(input.settings, input.data);
    // A single source leaves levels empty, and the one-level commands read only data.
    if (all.size() > 1) {
        for (const LoadedData& level : all) {
            input.levels.push_back(level.records);
        }
    }
    // The move comes after levels has copied every file, so the first level still holds its
    // records in levels.
    input.data.assign(std::move(loaded.records));
    result.exitCode = kExitOk;
    return input;
}

// Any method other than MedianRank is named as cumulative hazard.
std::string methodName(RankingMethod method) {
    return method == RankingMethod::MedianRank ? "median ranks" : "cumulative hazard";
}

// The analysis as a result: the data and its ranking, the points with their limits, then the
// parameters.
void addAnalysis(const PaperCommand& command, const AnalysisInput& input,
                 const std::shared_ptr<const PaperAnalysis>& kept, CommandResult& result) {
    // kept is shared with the table's row lambdas below, so the analysis outlives this function
    // for as long as the table holds them.
    const PaperAnalysis& analysis = *kept;
    const RankedData& ranked = analysis.ranked;
    // The method's enumerator is cast to a char and used as a one-character code, shown beside the
    // method's name.
    const std::string method(1, static_cast<char>(ranked.method));
    result.value("source", Cell::text(input.source))
        .line(std::string(command.plotName))
        .only(kText | kJson);
    result.value("title", Cell::text(input.settings.title)).line("title: ").only(kText | kJson);
    result.value("dataForm", Cell::number(static_cast<int>(input.settings.dataForm)))
        .linePart("data form ")
        .only(kText | kJson);
    // The CSV rows give the ranking method first.
    result.value("rankingMethod", Cell::text(method)).only(kCsv);
    // Together with data form, this builds one text line such as "data form 3, 12 records, n = 12,
    // failures = 10".
    result.value("records", Cell::number(ranked.recordCount)).linePart(", ", " records");
    result.value("n", Cell::number(ranked.totals.totalCount)).linePart(", n = ");
    result.value("failures", Cell::number(ranked.totals.failureCount)).line(", failures = ");
    const std::string methodText = methodName(ranked.method) + " (" + method + ")";
    // rankingMethod is added twice: once for CSV with only the code, and once for text and JSON
    // with the code and the method's full name.
    result.value("rankingMethod", Cell::text(method, methodText))
        .line("ranking: ")
        .only(kText | kJson);

    // The limits' columns are always in the CSV table, empty without a band.
    const bool band = analysis.band.has_value();
    // With a band the limits appear in every form. Without one they appear only in CSV, which
    // keeps the same columns either way.
    const FormSet limitForms = band ? kAllForms : kCsv;
    constexpr std::size_t kCountWidth = 6;
    constexpr std::size_t kTimeWidth = 14;
    constexpr std::size_t kPercentWidth = 12;
    Table points{"points",
                 {{"k", "k", kCountWidth, kText | kCsv},
                  {"time", "time", kTimeWidth},
                  {"F", "F[%]", kPercentWidth},
                  {"lower", "lower[%]", kPercentWidth, limitForms},
                  {"upper", "upper[%]", kPercentWidth, limitForms}},
                 {}};
    // The rows are made on demand instead of being stored: madeRows gives the count and makeRow
    // fills row k, which keeps memory flat for millions of records.
    points.madeRows = ranked.points.size();
    points.makeRow = [kept](std::size_t k, std::vector<Cell>& row) {
        const PlotPoint& point = kept->ranked.points[k];
        const PointLimits limits = pointLimits(*kept, k);
        row.resize(5);
        row[0] = Cell::number(k + 1);
        row[1] = Cell::number(point.time);
        row[2] = Cell::percent(point.F);
        row[3] = Cell::percent(limits.lower);
        row[4] = Cell::percent(limits.upper);
    };
    // Appends row k's text straight into out, with the widths of the column list. The limits are
    // written only with a band, matching limitForms, which leaves them out of the text form
    // otherwise.
    points.appendTextRow = [kept, band](std::size_t k, std::string& out) {
        const PlotPoint& point = kept->ranked.points[k];
        std::array<char, 24> count{};
        // 24 characters hold any std::size_t in decimal, so the conversion always fits.
        const char* const countEnd = std::to_chars(count.begin(), count.end(), k + 1).ptr;
        appendRightAligned(out, std::string_view(count.data(), countEnd - count.data()),
                           kCountWidth);
        NumberBuffer buffer;
        appendRightAligned(out, shortestNumber(point.time, buffer), kTimeWidth);
        std::string percent;  // a few characters: no allocation
        const auto appendPercent = [&](float fraction) {
            percent.clear();
            appendPercentText(percent, fraction);
            appendRightAligned(out, percent, kPercentWidth);
        };
        appendPercent(point.F);
        if (band) {
            const PointLimits limits = pointLimits(*kept, k);
            appendPercent(limits.lower);
            appendPercent(limits.upper);
        }
    };
    result.add(std::move(points));

    // A program with a choice of papers names the one analysed.
    const PaperDescription& program = command.paper();
    // A settings choice of 2 names the second option, and any other value names the first.
    if (const ChoiceFrame* choice = program.screen.choice) {
        const std::string_view option = choice->options[input.settings.choice == 2 ? 1 : 0];
        result.value("distribution", Cell::text(std::string(option))).line("distribution: ");
    }
    // paperFor resolves the program's description with the settings, and the parameter rows use
    // that result.
    command.addParameters(paperFor(program, input.settings), input, analysis, result);
    result.value("unit", Cell::text(input.settings.unit)).only(kJson);
    // Without a band the confidence is an empty cell in JSON and CSV and has no text line.
    result.value("confidence", band ? Cell::number(input.settings.confidence) : Cell::none())
        .line("confidence level = ", " %")
        .only(band ? kAllForms : kJson | kCsv);
}

// The paper needs three records, as F9 does in the program.
constexpr int kMinimumRecords = kMinimumPlotRecords;

// " (record k: time t)" for the first record whose time is 0 or less, in the order read (a time
// the papers cannot place); empty when every time is positive.
std::string firstRecordWithoutLogarithm(const ReliabilityDataSet& data) {
    // The records are numbered from 1. The test is written as !(time > 0) so that a NaN time is
    // named too.
    for (int k = 1; k <= data.size(); ++k) {
        if (!(data.record(k).time > 0.0F)) {
            return " (record " + std::to_string(k) + ": time " +
                   shortestNumber(data.record(k).time) + ")";
        }
    }
    return {};
}

// A template over a reference to a PaperCommand, so each paper gets its own function with a plain
// Command signature.
template <const PaperCommand& command>
CommandResult runAnalysis(const Arguments& args, std::istream& standardInput) {
    CommandResult result;
    const PaperDescription& program = command.paper();
    auto input = prepareInput(program, args, standardInput, result, 1, command.dsizeLimit);
    if (!input) {
        return result;
    }
    // Fewer than three records are refused before any analysis runs.
    if (input->data.size() < kMinimumRecords) {
        return result.fail(kExitDataError, analysisErrorText(AnalysisError::InsufficientData));
    }
    // A logarithmic time axis cannot place a time of 0 or less: such a record is named.
    const std::string badRecord = program.timeAxis == TimeAxisKind::Logarithmic
                                      ? firstRecordWithoutLogarithm(input->data)
                                      : std::string();
    // Held in a shared_ptr so that the points table's lambdas can keep the analysis alive after
    // this function returns.
    const auto kept = std::make_shared<const PaperAnalysis>(
        paperFor(program, input->settings).analyze(input->data, input->settings, {}));
    const PaperAnalysis& analysis = *kept;
    if (analysis.error != AnalysisError::None) {
        std::string message(analysisErrorText(analysis.error));
        // Only InvalidData gets the record's name. On a linear axis badRecord is empty, so nothing
        // is added.
        if (analysis.error == AnalysisError::InvalidData) {
            message += badRecord;
        }
        return result.fail(kExitDataError, message);
    }
    // --table replaces the usual output with the paper's working table.
    if (args.has("table")) {
        addWorkingTable(paperWorkingTable(paperFor(program, input->settings), input->settings,
                                          input->data, analysis),
                        result);
        return result;
    }
    addAnalysis(command, *input, kept, result);
    return result;
}

// Writes the chart file; the result holds only messages.
template <const PaperCommand& command>
CommandResult runRender(const Arguments& args, std::istream& standardInput) {
    // --out is checked first and on its own. A bad --chart returns before --scale is read, so its
    // message comes without one about --scale. --size is read before both, so its message is
    // already in result when either fails.
    CommandResult result;
    const auto out = chartFileOption(args, result);
    if (!out) {
        return result.fail(kExitUsageError);
    }
    const auto size = pictureSizeOption(args, "size", {1280, 960}, result);
    const auto chart = choiceOption(args, "chart", {"paper", "data"}, result);
    if (!chart) {
        return result.fail(kExitUsageError);
    }
    const auto scale = choiceOption(args, "scale", {"log", "linear"}, result);
    if (!scale || !size) {
        return result.fail(kExitUsageError);
    }
    auto input = prepareInput(command.paper(), args, standardInput, result, 1, command.dsizeLimit);
    if (!input) {
        return result;
    }
    const ChartKind kind = *chart == "paper" ? ChartKind::ProbabilityPaper : ChartKind::DataChart;
    // Only the probability paper needs three records; the data chart is drawn with any number.
    if (kind == ChartKind::ProbabilityPaper && input->data.size() < kMinimumRecords) {
        return result.fail(kExitDataError, analysisErrorText(AnalysisError::InsufficientData));
    }
    // The chart is drawn on the paper that paperFor selects with the settings, as the analysis
    // uses.
    return renderPaperChart(paperFor(command.paper(), input->settings), input->settings,
                            input->data, kind, *scale, *out, *size, std::move(result));
}

// ---- The parameters of each paper -----------------------------------------------------------

void addWeibullPaperParameters(const PaperDescription&, const AnalysisInput& input,
                               const PaperAnalysis& analysis, CommandResult& result) {
    // The Weibull parameters come from the shared addWeibullParameters; the paper argument is not
    // needed.
    addWeibullParameters(input.settings, analysis, result);
}

// The values of the paper's parameter panel, under their names ("mu    = 52.15").
void addPanelValues(const PaperDescription& paper, const AnalysisInput&,
                    const PaperAnalysis& analysis, CommandResult& result) {
    // The names are padded to the longest one. For example, with mu and sigma, mu is padded to
    // five characters, so its line reads "mu    = ".
    std::size_t width = 0;
    const auto values = paper.panelValues(analysis.parameters);
    for (const PanelValue& v : values) {
        width = std::max(width, v.name.size());
    }
    for (const PanelValue& v : values) {
        // The windows show single-precision parameters; the machine forms keep the double.
        std::string label(v.name);
        label.resize(width, ' ');
        result
            .value(std::string(v.name),
                   Cell::number(v.value, shortestNumber(static_cast<float>(v.value))))
            .line(label + " = ");
    }
}

// zavi weibull analyses up to ten million records (field data of whole fleets).
constexpr int kLargeDataDsizeLimit = 10'000'000;
// Only Weibull raises the --dsize ceiling; the other papers pass 0 and keep their own Dsize.
const PaperCommand kWeibullPaperCommand{weibullPaper, kLargeDataDsizeLimit, "Weibull plot of ",
                                        addWeibullPaperParameters};
const PaperCommand kNormalPaperCommand{normalPaper, 0, "normal plot of ", addPanelValues};
const PaperCommand kLognormalPaperCommand{lognormalPaper, 0, "lognormal plot of ", addPanelValues};
const PaperCommand kExtremeValuePaperCommand{extremeValuePaper, 0, "extreme-value plot of ",
                                             addPanelValues};

// ---- The two-sample plot --------------------------------------------------------------------

constexpr auto kTwoSampleAnalysisOptions =
    joinOptions(kDataOptions,
                std::to_array<OptionSpec>({
                    {"xmin", "VALUE", "time axis minimum (default 10)"},
                    {"xmax", "VALUE", "time axis maximum (default 5000)"},
                    {"yrange", "1..5", "probability axis range (default 4: 0.1% .. 99.9%)"},
                    {"unit", "TEXT", "time unit (default hr)"},
                }),
                kTitleOption, kDsize7000);

// The two levels read and analysed as the program's chart window does; nullopt after the
// failure in the result.
std::optional<std::pair<AnalysisInput, TwoSampleAnalysis>> analyzeTwoSampleInput(
    const Arguments& args, std::istream& standardInput, CommandResult& result) {
    // Reads kTwoSampleLevels files with the paper's own --dsize ceiling.
    const PaperDescription& paper = twoSamplePaper();
    auto input = prepareInput(paper, args, standardInput, result, kTwoSampleLevels);
    if (!input) {
        return std::nullopt;
    }
    // The analysis takes the levels, which prepareInput fills because there is more than one
    // source, and uses the first data set's capacity as the limit for each level.
    TwoSampleAnalysis analysis =
        analyzeTwoSample(input->levels, input->settings, input->data.capacity(), paper.countWidth);
    if (!analysis.ok()) {
        result.error(twoSampleMessage(analysis));
        result.exitCode = kExitDataError;
        return std::nullopt;
    }
    // The input and its analysis are returned together so that both the text command and the
    // render command can use them.
    return std::pair{std::move(*input), std::move(analysis)};
}

CommandResult runTwoSampleAnalysis(const Arguments& args, std::istream& standardInput) {
    CommandResult result;
    const auto analysed = analyzeTwoSampleInput(args, standardInput, result);
    if (!analysed) {
        return result;
    }
    // A structured binding over the pair that analyzeTwoSampleInput returned.
    const auto& [input, analysis] = *analysed;
    if (args.has("table")) {
        addWorkingTable(twoSampleWorkingTable(twoSamplePaper(), input.settings, analysis), result);
        return result;
    }
    result.value("title", Cell::text(input.settings.title)).line("title: ").only(kText | kJson);
    result.value("unit", Cell::text(input.settings.unit)).only(kJson);
    // The source column appears only in JSON; the text and CSV rows identify the level by its
    // number.
    Table levels{"levels",
                 {{"level", "level", 6},
                  {"source", "source", 16, kJson},
                  {"records", "records", 8},
                  {"n", "n", 6},
                  {"failures", "failures", 9},
                  {"rankingMethod", "ranking", 8},
                  {"m", "m", 10},
                  {"eta", "eta", 12},
                  {"r", "r", 10},
                  {"mu", "mu", 12},
                  {"sigma", "sigma", 12},
                  {"b50", "B50 life", 12}},
                 {}};
    Table points{"points",
                 {{"level", "level", 6}, {"k", "k", 6}, {"time", "time", 14}, {"F", "F[%]", 12}},
                 {}};
    // One row per level in levels, while points lists every level's points, each tagged with its
    // level number and its position k within that level.
    for (std::size_t g = 0; g < analysis.levels.size(); ++g) {
        const LevelFit& fit = analysis.levels[g];
        const RankedData& ranked = fit.ranked;
        levels.rows.push_back(
            {Cell::number(g + 1), Cell::text(args.positional[g]), Cell::number(ranked.recordCount),
             Cell::number(ranked.totals.totalCount), Cell::number(ranked.totals.failureCount),
             Cell::text(std::string(1, static_cast<char>(ranked.method))), Cell::number(fit.m),
             Cell::number(fit.eta), Cell::number(fit.r),
             Cell::number(fit.mu, shortestNumber(static_cast<float>(fit.mu))),
             Cell::number(fit.sigma, shortestNumber(static_cast<float>(fit.sigma))),
             Cell::number(fit.bLife)});
        for (std::size_t k = 0; k < ranked.points.size(); ++k) {
            const PlotPoint& point = ranked.points[k];
            points.rows.push_back({Cell::number(g + 1), Cell::number(k + 1),
                                   Cell::number(point.time), Cell::percent(point.F)});
        }
    }
    result.add(std::move(levels));
    result.add(std::move(points));
    return result;
}

CommandResult runTwoSampleRender(const Arguments& args, std::istream& standardInput) {
    CommandResult result;
    const auto out = chartFileOption(args, result);
    if (!out) {
        return result.fail(kExitUsageError);
    }
    // Size is checked before any file is read, so a bad --size fails without reading the data.
    const auto size = pictureSizeOption(args, "size", {1280, 960}, result);
    if (!size) {
        return result.fail(kExitUsageError);
    }
    const auto analysed = analyzeTwoSampleInput(args, standardInput, result);
    if (!analysed) {
        return result;
    }
    const auto& [input, analysis] = *analysed;
    // The surface is cleared before the scale is set and the chart is drawn, so nothing of an
    // earlier drawing remains.
    RecordedSurface& surface = chartSurface();
    surface.clear();
    setTwoSampleChartScale(surface);
    DrawInterpreter draw;
    drawTwoSampleChart(surface, draw, twoSamplePaper(), input.settings, analysis);
    // writeChart returns an empty string on success; otherwise its text becomes the message, with
    // a data-error exit code.
    if (const std::string failure = writeChart(surface, *out, size->width, size->height);
        !failure.empty()) {
        return result.fail(kExitDataError, failure);
    }
    return result;
}

// ---- The Weibull-Arrhenius analysis ---------------------------------------------------------

constexpr auto kWeibullArrheniusAnalysisOptions = joinOptions(
    kDataOptions,
    std::to_array<OptionSpec>({
        {"xmin", "VALUE", "time axis minimum, also the life axis's (default 10)"},
        {"xmax", "VALUE", "time axis maximum (default 50000)"},
        {"yrange", "1..5", "probability axis range (default 4: 0.1% .. 99.9%)"},
        {"unit", "TEXT", "time unit (default hr)"},
    }),
    kTitleOption, kDsize3000,
    std::to_array<OptionSpec>({
        {"temp", "T1,T2,T3", "temperatures of the levels in ℃ (default 150,175,200)"},
        {"p", "PERCENT", "life definition F(t) of the B life, 0 < p < 100 (default 50)"},
        {"tmin", "VALUE", "temperature axis minimum in ℃ (default 100)"},
        {"tmax", "VALUE", "temperature axis maximum in ℃ (default 300)"},
    }));

// The data input, the Arrhenius settings and their analysis, bundled for the text command and the
// render command.
struct WeibullArrheniusInput {
    AnalysisInput input;
    WeibullArrheniusSettings arrhenius;
    WeibullArrheniusAnalysis analysis;
};

// The option that holds a box of the Arrhenius section.
std::string weibullArrheniusOption(WeibullArrheniusBox box) {
    // Every box without its own case, which includes the temperatures, is reported as --temp.
    switch (box) {
        case WeibullArrheniusBox::Percent:
            return "--p";
        case WeibullArrheniusBox::TemperatureMinimum:
            return "--tmin";
        case WeibullArrheniusBox::TemperatureMaximum:
            return "--tmax";
        default:
            return "--temp";
    }
}

// The three levels read, checked and analysed as the program's chart window does; nullopt after
// the failure in the result.
std::optional<WeibullArrheniusInput> analyzeWeibullArrheniusInput(const Arguments& args,
                                                                  std::istream& standardInput,
                                                                  CommandResult& result) {
    // Default-constructed settings supply the fallbacks of --p, --tmin and --tmax.
    WeibullArrheniusSettings arrhenius;
    // Without --temp the levels default to 150, 175 and 200 ℃; with it, exactly three values are
    // required.
    const auto temperatures =
        args.has("temp") ? floatListOption(args, "temp", 3, 3, result)
                         : std::optional<std::vector<float>>(std::vector<float>{150, 175, 200});
    const auto p = floatOption(args, "p", arrhenius.p, result);
    const auto tmin = floatOption(args, "tmin", arrhenius.temperatureMinimum, result);
    const auto tmax = floatOption(args, "tmax", arrhenius.temperatureMaximum, result);
    // All four options are read before this test, so each bad one gets its message.
    if (!temperatures || !p || !tmin || !tmax) {
        result.exitCode = kExitUsageError;
        return std::nullopt;
    }
    // floatListOption allows only three values, so the copy fills exactly the three temperatures.
    std::copy(temperatures->begin(), temperatures->end(), arrhenius.temperatures.begin());
    arrhenius.p = *p;
    arrhenius.temperatureMinimum = *tmin;
    arrhenius.temperatureMaximum = *tmax;
    // The Arrhenius settings are checked before any file is read. A refusal names the option of
    // the box concerned and exits as a data error, unlike the usage errors above.
    if (const auto refusal = checkWeibullArrheniusSettings(arrhenius); !refusal.ok()) {
        result.error(weibullArrheniusOption(refusal.box) + ": " +
                     std::string(arrheniusInputErrorText(refusal.error)));
        result.exitCode = kExitDataError;
        return std::nullopt;
    }
    const PaperDescription& paper = weibullArrheniusPaper();
    // Reads kWeibullArrheniusLevels files, one per temperature, in the order of --temp.
    auto input = prepareInput(paper, args, standardInput, result, kWeibullArrheniusLevels);
    if (!input) {
        return std::nullopt;
    }
    // The analysis fits each level, then the Arrhenius relation of their B lives; a failure
    // reports its message with a data-error exit code.
    WeibullArrheniusAnalysis analysis = analyzeWeibullArrhenius(
        input->levels, input->settings, arrhenius, input->data.capacity(), paper.countWidth);
    if (!analysis.ok()) {
        result.error(weibullArrheniusMessage(analysis));
        result.exitCode = kExitDataError;
        return std::nullopt;
    }
    return WeibullArrheniusInput{std::move(*input), arrhenius, std::move(analysis)};
}

CommandResult runWeibullArrheniusAnalysis(const Arguments& args, std::istream& standardInput) {
    CommandResult result;
    const auto analysed = analyzeWeibullArrheniusInput(args, standardInput, result);
    if (!analysed) {
        return result;
    }
    const auto& [input, arrhenius, analysis] = *analysed;
    if (args.has("table")) {
        addWorkingTable(weibullArrheniusWorkingTable(input.settings, arrhenius, analysis), result);
        return result;
    }
    result.value("title", Cell::text(input.settings.title)).line("title: ").only(kText | kJson);
    result.value("unit", Cell::text(input.settings.unit)).only(kJson);
    // With the default p of 50 the text line reads "life  = B(50)".
    result.value("p", Cell::number(arrhenius.p)).line("life  = B(", ")");
    // The column header follows --p; for example, 10 gives "B10 life".
    const std::string bLife = "B" + shortestNumber(arrhenius.p) + " life";
    Table levels{"levels",
                 {{"level", "level", 6},
                  {"source", "source", 16, kJson},
                  {"temperature", "T[℃]", 8},
                  {"n", "n", 6},
                  {"failures", "failures", 9},
                  {"m", "m", 10},
                  {"eta", "eta", 12},
                  {"r", "r", 10},
                  {"mu", "mu", 12},
                  {"sigma", "sigma", 12},
                  {"bLife", bLife, 12}},
                 {}};
    for (std::size_t g = 0; g < analysis.levels.size(); ++g) {
        const LevelFit& fit = analysis.levels[g].fit;
        levels.rows.push_back(
            {Cell::number(g + 1), Cell::text(args.positional[g]),
             Cell::number(arrhenius.temperatures[g]), Cell::number(fit.ranked.totals.totalCount),
             Cell::number(fit.ranked.totals.failureCount), Cell::number(fit.m),
             Cell::number(fit.eta), Cell::number(fit.r),
             Cell::number(fit.mu, shortestNumber(static_cast<float>(fit.mu))),
             Cell::number(fit.sigma, shortestNumber(static_cast<float>(fit.sigma))),
             Cell::number(analysis.levels[g].bLife)});
    }
    result.add(std::move(levels));
    // The text lines pad the labels to a common width; b is in kelvin and E in electronvolts.
    result.value("a", Cell::number(analysis.arrhenius.a)).line("a     = ");
    result.value("b", Cell::number(analysis.arrhenius.b)).line("b     = ", " K");
    result.value("E", Cell::number(analysis.arrhenius.activationEnergy)).line("E     = ", " eV");
    // The fitted equation's text, on a line of its own with no label.
    result.value("model", Cell::text(arrheniusEquationText(analysis.arrhenius))).line("");
    return result;
}

// --out and --size are both read before the test, so each bad one is reported. The default size is
// 1280x800, not the 1280x960 of the other charts.
CommandResult runWeibullArrheniusRender(const Arguments& args, std::istream& standardInput) {
    CommandResult result;
    const auto out = chartFileOption(args, result);
    const auto size = pictureSizeOption(args, "size", {1280, 800}, result);
    if (!out || !size) {
        return result.fail(kExitUsageError);
    }
    const auto analysed = analyzeWeibullArrheniusInput(args, standardInput, result);
    if (!analysed) {
        return result;
    }
    RecordedSurface& surface = chartSurface();
    // The back colour is set before the clear, so the clear fills the surface with white.
    surface.setBackColor(kWhite);
    surface.clear();
    setWeibullArrheniusChartScale(surface);
    DrawInterpreter draw;
    drawWeibullArrheniusChart(surface, draw, analysed->input.settings, analysed->arrhenius,
                              analysed->analysis);
    if (const std::string failure = writeChart(surface, *out, size->width, size->height);
        !failure.empty()) {
        return result.fail(kExitDataError, failure);
    }
    return result;
}

// The text command's options: the analysis options plus the table and format options.
constexpr auto kWeibullArrheniusOptions =
    joinOptions(kWeibullArrheniusAnalysisOptions, kTableOptions, kFormatOptions);
// The render command's options: the analysis options plus the chart file and the 1280x800 size;
// there is no --chart or --scale.
constexpr auto kWeibullArrheniusRenderOptions =
    joinOptions(kWeibullArrheniusAnalysisOptions, kChartFileOptions,
                std::to_array<OptionSpec>({
                    {"size", "WxH", "picture size in pixels (default 1280x800)"},
                }));

constexpr auto kTwoSampleOptions =
    joinOptions(kTwoSampleAnalysisOptions, kTableOptions, kFormatOptions);
// The two-sample render command takes only --out and --size beyond the analysis options.
constexpr auto kTwoSampleRenderOptions =
    joinOptions(kTwoSampleAnalysisOptions, kChartFileOptions,
                std::to_array<OptionSpec>({
                    {"size", "WxH", "picture size in pixels (default 1280x960)"},
                }));

constexpr auto kWeibullOptions =
    joinOptions(kWeibullAnalysisOptions, kTableOptions, kFormatOptions);
// The Weibull render command takes kWeibullChartOptions, which include --label; the other papers'
// render commands take kPaperChartOptions, which have no --label.
constexpr auto kWeibullRenderOptions = joinOptions(kWeibullAnalysisOptions, kWeibullChartOptions);
constexpr auto kNormalOptions = joinOptions(kNormalAnalysisOptions, kTableOptions, kFormatOptions);
constexpr auto kNormalRenderOptions = joinOptions(kNormalAnalysisOptions, kPaperChartOptions);
constexpr auto kLognormalOptions =
    joinOptions(kLognormalAnalysisOptions, kTableOptions, kFormatOptions);
constexpr auto kLognormalRenderOptions = joinOptions(kLognormalAnalysisOptions, kPaperChartOptions);
constexpr auto kExtremeValueOptions =
    joinOptions(kExtremeValueAnalysisOptions, kTableOptions, kFormatOptions);
constexpr auto kExtremeValueRenderOptions =
    joinOptions(kExtremeValueAnalysisOptions, kPaperChartOptions);

}  // namespace

// Each paper's commands use the template instance of its PaperCommand, so its text command and
// render command share the same paper, ceiling and parameter rows.
const Command kWeibullCommand{
    {"weibull"},
    "FILE",
    "Weibull probability plot analysis: plotting positions, m, η, γ, r, μ, σ (as ZAVI0801)",
    kWeibullOptions,
    runAnalysis<kWeibullPaperCommand>};
const Command kRenderWeibullCommand{
    {"render", "weibull"},
    "FILE",
    "the Weibull paper or the reliability data chart of ZAVI0801 as a PNG, SVG or PDF file",
    kWeibullRenderOptions,
    runRender<kWeibullPaperCommand>};
const Command kNormalCommand{{"normal"},
                             "FILE",
                             "normal probability plot analysis: plotting positions, μ, σ, r (as "
                             "ZAVI0802)",
                             kNormalOptions,
                             runAnalysis<kNormalPaperCommand>};
const Command kRenderNormalCommand{
    {"render", "normal"},
    "FILE",
    "the normal paper or the reliability data chart of ZAVI0802 as a PNG, SVG or PDF file",
    kNormalRenderOptions,
    runRender<kNormalPaperCommand>};
const Command kLognormalCommand{{"lognormal"},
                                "FILE",
                                "lognormal probability plot analysis: plotting positions, μ, σ, "
                                "median, mode, mean, variance, r (as ZAVI0803)",
                                kLognormalOptions,
                                runAnalysis<kLognormalPaperCommand>};
const Command kRenderLognormalCommand{
    {"render", "lognormal"},
    "FILE",
    "the lognormal paper or the reliability data chart of ZAVI0803 as a PNG, SVG or PDF file",
    kLognormalRenderOptions,
    runRender<kLognormalPaperCommand>};
const Command kExtremeValueCommand{{"extreme"},
                                   "FILE",
                                   "extreme-value probability plot analysis of maxima or minima: "
                                   "plotting positions, α, u, mean, variance, r (as ZAVI0804)",
                                   kExtremeValueOptions,
                                   runAnalysis<kExtremeValuePaperCommand>};
const Command kRenderExtremeValueCommand{
    {"render", "extreme"},
    "FILE",
    "the extreme-value paper or the reliability data chart of ZAVI0804 as a PNG, SVG or PDF file",
    kExtremeValueRenderOptions,
    runRender<kExtremeValuePaperCommand>};

// Takes three files in the order of the --temp temperatures.
const Command kWeibullArrheniusCommand{
    {"weibull-arrhenius"},
    "FILE1 FILE2 FILE3",
    "Weibull-Arrhenius analysis of three temperature levels: each level's m, η, r, μ, σ and B "
    "life, the Arrhenius fit of the lives and the activation energy (as ZAVI1204)",
    kWeibullArrheniusOptions,
    runWeibullArrheniusAnalysis};
const Command kRenderWeibullArrheniusCommand{
    {"render", "weibull-arrhenius"},
    "FILE1 FILE2 FILE3",
    "the Weibull paper and Arrhenius plot of ZAVI1204 as a PNG, SVG or PDF file",
    kWeibullArrheniusRenderOptions,
    runWeibullArrheniusRender};

// Takes two files, one per level; both share one data form, as prepareInput arranges.
const Command kTwoSampleCommand{
    {"weibull2"},
    "FILE1 FILE2",
    "two-sample Weibull plot: each level's plotting positions, m, η, r, μ, σ and B50 life (as "
    "ZAVI0805)",
    kTwoSampleOptions,
    runTwoSampleAnalysis};
const Command kRenderTwoSampleCommand{
    {"render", "weibull2"},
    "FILE1 FILE2",
    "the two-sample Weibull paper of ZAVI0805 as a PNG, SVG or PDF file",
    kTwoSampleRenderOptions,
    runTwoSampleRender};

}  // namespace zavi::cli
