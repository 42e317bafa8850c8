#pragma once
// Reading the values of a command's options. Each reader returns the value, or the fallback when
// the option is not given; when the value is not acceptable it says why in the result's messages
// ("--form takes a whole number from 1 to 4") and returns nullopt, so that a command can check
// all its options before it stops.

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "programs/zavi/command_line.h"
#include "programs/zavi/command_result.h"

namespace zavi::cli {

// Options are read strictly: a number is the whole text and finite ("5abc", "inf" and "nan" are
// refused), unlike the lenient reading of the windows' boxes.

// The text as a whole number when it lies in low..high.
std::optional<int> wholeNumberIn(std::string_view text, int low, int high);

std::optional<int> wholeNumberOption(const Arguments& args, std::string_view name, int fallback,
                                     int low, int high, CommandResult& result);

// A required number: nullopt also when the option is missing.
std::optional<double> numberOption(const Arguments& args, std::string_view name,
                                   CommandResult& result);

// False (with the message) when the option is given and is no number; its range is checked
// where it is used.
bool checkNumberOption(const Arguments& args, std::string_view name, CommandResult& result);

// The --confidence level, or the fallback when it is not given. A level between 0 and 100 that
// a single-precision setting would hold as 0 or 100 (and so show no band) is refused.
std::optional<double> confidenceOption(const Arguments& args, double fallback,
                                       CommandResult& result);

// One of the words; the first is the default.
std::optional<std::string> choiceOption(const Arguments& args, std::string_view name,
                                        std::initializer_list<std::string_view> words,
                                        CommandResult& result);

// A required list of finite single-precision numbers separated by commas ("150,175,200"),
// from fewest to most values; nullopt after the message.
std::optional<std::vector<float>> floatListOption(const Arguments& args, std::string_view name,
                                                  std::size_t fewest, std::size_t most,
                                                  CommandResult& result);

// A single-precision number, or the fallback when the option is not given; nullopt after the
// message (also for a number beyond the single-precision range).
std::optional<float> floatOption(const Arguments& args, std::string_view name, float fallback,
                                 CommandResult& result);
// A double-precision number, or the fallback.
std::optional<double> doubleOption(const Arguments& args, std::string_view name, double fallback,
                                   CommandResult& result);

// The chart file of --out (….png, ….svg or ….pdf), or nullopt after the refusal in the result.
std::optional<std::string> chartFileOption(const Arguments& args, CommandResult& result);

struct PictureSize {
    int width = 0;
    int height = 0;
};

// WIDTHxHEIGHT in pixels, each 16 to 10000.
std::optional<PictureSize> pictureSizeOption(const Arguments& args, std::string_view name,
                                             PictureSize fallback, CommandResult& result);

// ---- Options shared by several commands ------------------------------------------------------

// The Weibull paper's location parameter and time axis.
inline constexpr auto kWeibullTimeAxisOptions = std::to_array<OptionSpec>({
    {"gamma", "auto|VALUE", "location parameter: searched, or fixed (default 0)"},
    {"xmin", "VALUE", "time axis minimum (default 0.1)"},
    {"xmax", "VALUE", "time axis maximum (default 500)"},
});
// A probability paper's ordinate and time unit.
inline constexpr auto kProbabilityAxisOptions = std::to_array<OptionSpec>({
    {"yrange", "1..5", "probability axis range (default 4: 0.1% .. 99.9%)"},
    {"unit", "TEXT", "time unit (default hr)"},
});

// The chart file of a render command, read by chartFileOption.
inline constexpr auto kChartFileOptions = std::to_array<OptionSpec>({
    {"out", "FILE", "chart file: .png, .svg or .pdf (required)"},
});
// The picture size, read by pictureSizeOption with 1280x960 for its fallback.
inline constexpr auto kPictureSizeOptions = std::to_array<OptionSpec>({
    {"size", "WxH", "picture size in pixels (default 1280x960)"},
});
// The chart of a probability paper program: its paper or its reliability data chart.
inline constexpr auto kPaperChartOptions = joinOptions(
    kChartFileOptions,
    std::to_array<OptionSpec>({
        {"chart", "paper|data", "the paper or the reliability data chart (default paper)"},
    }),
    kPictureSizeOptions,
    std::to_array<OptionSpec>({
        {"scale", "log|linear", "time scale of the data chart (default log)"},
    }));
// The result panel's place on a paper.
inline constexpr auto kLabelOptions = std::to_array<OptionSpec>({
    {"label", "0..2", "result panel: 0 hidden, 1 top left, 2 bottom right (default 1)"},
});

}  // namespace zavi::cli
