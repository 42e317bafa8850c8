// The Arrhenius commands: the fit of typed lives at two or three temperatures, and its chart.
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/core/number_text.h"
#include "programs/zavi/chart_output.h"
#include "programs/zavi/commands.h"
#include "programs/zavi/option_values.h"
#include "programs/zavi/working_table_output.h"
#include "testdesign/core/arrhenius_plot.h"
#include "testdesign/core/arrhenius_working_table.h"

namespace zavi::cli {

namespace {

// The options that both "arrhenius" and "render arrhenius" read.
constexpr auto kArrheniusOwnOptions = std::to_array<OptionSpec>({
    {"temp", "T1,T2[,T3]", "temperatures of the levels in ℃, above -273 (required)"},
    {"life", "L1,L2[,L3]", "life at each level, above 0, as many as temperatures (required)"},
    {"p", "PERCENT", "life definition F(t), 0 < p < 100 (default 50)"},
    {"tmin", "VALUE", "temperature axis minimum in ℃ (default 100)"},
    {"tmax", "VALUE", "temperature axis maximum in ℃ (default 300)"},
    {"lmin", "VALUE", "life axis minimum, at least 1 (default 10)"},
    {"lmax", "VALUE", "life axis maximum (default 1000)"},
    {"unit", "TEXT", "unit of the lives (default hr)"},
});
// The fit command adds the table and format options; the render command adds the chart file and
// picture size options.
constexpr auto kArrheniusOptions = joinOptions(kArrheniusOwnOptions, kTableOptions, kFormatOptions);
constexpr auto kArrheniusRenderOptions =
    joinOptions(kArrheniusOwnOptions, kChartFileOptions, kPictureSizeOptions);

// The option that holds a box's value.
std::string optionOf(ArrheniusPlotBox box) {
    using B = ArrheniusPlotBox;
    // A refusal names a box, and this turns it back into the option the user typed. Levels maps to
    // --temp because the count of temperatures sets the number of levels.
    switch (box) {
        case B::Levels:
        case B::Temperature1:
        case B::Temperature2:
        case B::Temperature3:
            return "--temp";
        case B::Life1:
        case B::Life2:
        case B::Life3:
            return "--life";
        case B::Percent:
            return "--p";
        case B::TemperatureMinimum:
            return "--tmin";
        case B::TemperatureMaximum:
            return "--tmax";
        case B::LifeMinimum:
            return "--lmin";
        case B::LifeMaximum:
            return "--lmax";
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

// The settings of the options, checked as "設定完了" checks the boxes; nullopt after the
// messages (the exit code set).
std::optional<ArrheniusPlotSettings> arrheniusSettings(const Arguments& args,
                                                       CommandResult& result) {
    if (!args.positional.empty()) {
        result.error("this command takes no file or other argument: " + args.positional.front());
        result.exitCode = kExitUsageError;
        return std::nullopt;
    }
    // All seven options are read before any is tested, so each malformed one can add its own
    // message. --temp and --life take two or three values.
    const auto temperatures = floatListOption(args, "temp", 2, 3, result);
    const auto lives = floatListOption(args, "life", 2, 3, result);
    const auto p = floatOption(args, "p", 50, result);
    const auto tmin = floatOption(args, "tmin", 100, result);
    const auto tmax = floatOption(args, "tmax", 300, result);
    const auto lmin = doubleOption(args, "lmin", 10, result);
    const auto lmax = doubleOption(args, "lmax", 1000, result);
    if (!temperatures || !lives || !p || !tmin || !tmax || !lmin || !lmax) {
        result.exitCode = kExitUsageError;
        return std::nullopt;
    }
    // For example, --temp 100,150 with --life 800,400,200 is refused here.
    if (lives->size() != temperatures->size()) {
        result.error("--life needs as many values as --temp");
        result.exitCode = kExitUsageError;
        return std::nullopt;
    }
    ArrheniusPlotSettings settings;
    // Only the first `levels` entries of the arrays are filled; the rest keep their default
    // values.
    settings.levels = static_cast<std::int16_t>(temperatures->size());
    for (std::size_t i = 0; i < temperatures->size(); ++i) {
        settings.temperatures[i] = (*temperatures)[i];
        settings.lives[i] = (*lives)[i];
    }
    settings.p = *p;
    settings.temperatureMinimum = *tmin;
    settings.temperatureMaximum = *tmax;
    settings.lifeMinimum = *lmin;
    settings.lifeMaximum = *lmax;
    settings.unit = args.value("unit").value_or("hr");
    // Value checks end with the data-error exit code, which keeps them apart from the usage errors
    // above.
    if (const ArrheniusPlotRefusal refusal = checkArrheniusPlotSettings(settings); !refusal.ok()) {
        result.error(optionOf(refusal.box) + ": " +
                     std::string(arrheniusInputErrorText(refusal.error)));
        // The refusal text is prefixed with the option name, for example "--p: " followed by the
        // message.
        result.exitCode = kExitDataError;
        return std::nullopt;
    }
    return settings;
}

// The fit reads only the first n entries of each array, through spans of length levels.
CommandResult runArrhenius(const Arguments& args, std::istream&) {
    CommandResult result;
    const auto settings = arrheniusSettings(args, result);
    if (!settings) {
        return result.fail(result.exitCode);
    }
    const int n = settings->levels;
    const auto fit = fitArrhenius(std::span(settings->temperatures.data(), std::size_t(n)),
                                  std::span(settings->lives.data(), std::size_t(n)));
    // A failed fit is reported as equal temperatures, as with --temp 120,120.
    if (!fit) {
        return result.fail(kExitDataError,
                           arrheniusInputErrorText(ArrheniusInputError::EqualTemperatures));
    }
    // --table replaces the whole report with the working table.
    if (args.has("table")) {
        addWorkingTable(arrheniusPlotWorkingTable(*settings, *fit), result);
        return result;
    }
    // Each value is stored under a name and also printed as a line, with the given text before and
    // after it. For example, p 50 and unit hr give "life  = B(50) hr".
    result.value("levels", Cell::number(n)).line("levels = ");
    result.value("p", Cell::number(settings->p)).line("life  = B(", ") " + settings->unit);
    result.value("a", Cell::number(fit->a)).line("a     = ");
    result.value("b", Cell::number(fit->b)).line("b     = ", " K");
    result.value("E", Cell::number(fit->activationEnergy)).line("E     = ", " eV");
    result.value("model", Cell::text(arrheniusEquationText(*fit))).line("");
    Table table{"points",
                {{"level", "level", 5},
                 {"temperature", "T[℃]", 10},
                 {"life", "life", 12},
                 {"reciprocal", "1/T", 12},
                 {"ln_life", "ln(life)", 18}},
                {}};
    for (int i = 0; i < n; ++i) {
        const float u = reciprocalTemperature(settings->temperatures[i]);
        table.rows.push_back({Cell::number(i + 1), Cell::number(settings->temperatures[i]),
                              Cell::number(settings->lives[i]), Cell::number(u),
                              Cell::number(std::log(double(settings->lives[i])))});
    }
    result.add(std::move(table));
    return result;
}

CommandResult runArrheniusRender(const Arguments& args, std::istream&) {
    CommandResult result;
    // The output options are checked before the settings, so a bad --out or --size stops the run
    // with a usage error before any data check.
    const auto out = chartFileOption(args, result);
    const auto size = pictureSizeOption(args, "size", {1280, 960}, result);
    if (!out || !size) {
        return result.fail(kExitUsageError);
    }
    const auto settings = arrheniusSettings(args, result);
    if (!settings) {
        return result.fail(result.exitCode);
    }
    // The shared surface is cleared to white before the scale is set and the plot is drawn.
    RecordedSurface& surface = chartSurface();
    surface.setBackColor(kWhite);
    surface.clear();
    setArrheniusChartScale(surface);
    // Drawing fails in the same case as the fit, and gives the same message.
    if (!drawArrheniusPlot(surface, *settings)) {
        return result.fail(kExitDataError,
                           arrheniusInputErrorText(ArrheniusInputError::EqualTemperatures));
    }
    // An empty string from writeChart means the file was written.
    if (const std::string failure = writeChart(surface, *out, size->width, size->height);
        !failure.empty()) {
        return result.fail(kExitDataError, failure);
    }
    return result;
}

}  // namespace

// Registered under the words "arrhenius" and "render arrhenius" below, and both share
// kArrheniusOwnOptions.
const Command kArrheniusCommand{
    {"arrhenius"},
    "",
    "Arrhenius fit ln t = a + b/T of the lives at two or three temperatures, with the "
    "activation energy (as ZAVI1205)",
    kArrheniusOptions,
    runArrhenius};
const Command kRenderArrheniusCommand{{"render", "arrhenius"},
                                      "",
                                      "the Arrhenius plot of ZAVI1205 as a PNG, SVG or PDF file",
                                      kArrheniusRenderOptions,
                                      runArrheniusRender};

}  // namespace zavi::cli
