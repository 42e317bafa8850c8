/*
 * Turns option texts from the parsed arguments into checked values for the commands. Every number
 * goes through readStrictNumber, and the readers build on it: wholeNumberIn adds whole-value and
 * range tests, numberOption adds the message, floatOption and floatListOption narrow through
 * toFloat32, and confidenceOption adds a single-precision test. A reader that refuses a value
 * writes the reason into the CommandResult and returns nullopt, but it does not stop the caller,
 * so a command can call several readers and then test them all. A missing option gives the
 * fallback, except in numberOption, floatListOption and chartFileOption, which refuse it.
 */
#include "programs/zavi/option_values.h"

#include <charconv>
#include <cmath>

#include "common/core/number_text.h"
#include "programs/zavi/chart_output.h"

namespace zavi::cli {

// The text is read as a double first, so any text that readStrictNumber reads to a whole value
// passes. The range test runs before the cast, so the cast only ever sees values inside low..high.
std::optional<int> wholeNumberIn(std::string_view text, int low, int high) {
    const std::optional<double> value = readStrictNumber(text);
    // Comparing the value with its floor rejects fractions. For example, with low 1 and high 4,
    // "2" gives 2, "2.5" fails the floor test and "5" fails the high bound.
    if (!value || *value != std::floor(*value) || *value < low || *value > high) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

// A missing option returns the fallback without checking it, so the fallback need not lie in
// low..high; prepareInput passes 0 for --form with low 1. A value that is given but refused adds
// the message and returns nullopt, and the fallback is not used then.
std::optional<int> wholeNumberOption(const Arguments& args, std::string_view name, int fallback,
                                     int low, int high, CommandResult& result) {
    const auto text = args.value(name);
    if (!text) {
        return fallback;
    }
    const auto value = wholeNumberIn(*text, low, high);
    if (!value) {
        result.error("--" + std::string(name) + " takes a whole number from " +
                     std::to_string(low) + " to " + std::to_string(high));
    }
    return value;
}

// A missing option and an unreadable one both give nullopt with a message, and only the second
// quotes the text. For example, --xmin abc gives "--xmin needs a finite number, not 'abc'", while
// a missing --xmin gives only "--xmin needs a finite number".
std::optional<double> numberOption(const Arguments& args, std::string_view name,
                                   CommandResult& result) {
    const auto text = args.value(name);
    const std::optional<double> value = text ? readStrictNumber(*text) : std::nullopt;
    if (!value) {
        result.error("--" + std::string(name) + " needs a finite number" +
                     (text ? ", not '" + *text + "'" : std::string()));
    }
    return value;
}

// This only validates and throws the value away; the callers pass the option on as text to the
// settings form, whose confirmation checks the range.
bool checkNumberOption(const Arguments& args, std::string_view name, CommandResult& result) {
    return !args.has(name) || numberOption(args, name, result).has_value();
}

// Without --confidence the fallback is returned unchecked.
std::optional<double> confidenceOption(const Arguments& args, double fallback,
                                       CommandResult& result) {
    if (!args.has("confidence")) {
        return fallback;
    }
    const std::optional<double> level = numberOption(args, "confidence", result);
    // A level is refused only when it lies strictly between 0 and 100 as a double but becomes 0 or
    // 100 as a float; for example, 99.999999 rounds to 100.0f. Levels at or outside 0 and 100 pass
    // through here and are left to the settings check.
    if (level && *level > 0 && *level < 100 && !(float(*level) > 0 && float(*level) < 100)) {
        result.error("--confidence " + *args.value("confidence") +
                     " is too close to 0 or 100 for a single-precision level (at most "
                     "99.99999)");
        return std::nullopt;
    }
    return level;
}

// Without the option the first word is chosen, and it matches on the first pass of the loop. The
// comparison is exact and case-sensitive. A refusal runs the loop to its end, so the message names
// every word: {"log", "linear"} gives "takes log or linear".
std::optional<std::string> choiceOption(const Arguments& args, std::string_view name,
                                        std::initializer_list<std::string_view> words,
                                        CommandResult& result) {
    const std::string chosen = args.value(name).value_or(std::string(*words.begin()));
    std::string list;  // "a, b or c"
    std::size_t index = 0;
    for (const std::string_view word : words) {
        if (word == chosen) {
            return chosen;
        }
        // The separator depends on position: none before the first word, " or " before the last,
        // and ", " before any other.
        list += (index == 0 ? "" : index + 1 == words.size() ? " or " : ", ") + std::string(word);
        ++index;
    }
    result.error("--" + std::string(name) + " takes " + list);
    return std::nullopt;
}

// Each item between commas must read as a finite number that also fits a float. The first bad item
// stops the loop, and its text is quoted in the message. The count is checked only after every
// item has been read; for example, "150,175" with fewest = most = 3 gives "--temp takes 3 values
// separated by commas".
std::optional<std::vector<float>> floatListOption(const Arguments& args, std::string_view name,
                                                  std::size_t fewest, std::size_t most,
                                                  CommandResult& result) {
    const auto text = args.value(name);
    const std::string option = "--" + std::string(name);
    const std::string count = fewest == most
                                  ? std::to_string(fewest)
                                  : std::to_string(fewest) + " to " + std::to_string(most);
    if (!text) {
        result.error(option + " is required: " + count + " values separated by commas");
        return std::nullopt;
    }
    std::vector<float> values;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text->find(',', start);
        // When no comma is left, comma is npos, so comma - start is still huge and substr takes
        // the rest of the text as the last item.
        const std::string item = text->substr(start, comma - start);
        const auto number = readStrictNumber(item);
        // A number beyond the float range fails toFloat32 and is reported with the same message as
        // an unreadable item.
        const auto single = number ? toFloat32(*number) : std::nullopt;
        if (!single) {
            result.error(option + " needs finite numbers, not '" + item + "'");
            return std::nullopt;
        }
        values.push_back(*single);
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    if (values.size() < fewest || values.size() > most) {
        result.error(option + " takes " + count + " values separated by commas");
        return std::nullopt;
    }
    return values;
}

// A missing option gives the fallback. A value that cannot be read stops at numberOption's
// message. A finite double too large for a float, such as 1e40, gets its own message.
std::optional<float> floatOption(const Arguments& args, std::string_view name, float fallback,
                                 CommandResult& result) {
    if (!args.has(name)) {
        return fallback;
    }
    const auto number = numberOption(args, name, result);
    if (!number) {
        return std::nullopt;
    }
    const auto single = toFloat32(*number);
    if (!single) {
        result.error("--" + std::string(name) + " is beyond the range of single precision");
    }
    return single;
}

// The double counterpart of floatOption, without the narrowing step; a missing option gives the
// fallback.
std::optional<double> doubleOption(const Arguments& args, std::string_view name, double fallback,
                                   CommandResult& result) {
    return args.has(name) ? numberOption(args, name, result) : std::optional<double>(fallback);
}

// An empty --out is refused with the same text as a missing one. chartPathProblem returns an empty
// string for an acceptable path; otherwise it returns a reason, which becomes the message as it
// stands.
std::optional<std::string> chartFileOption(const Arguments& args, CommandResult& result) {
    const auto out = args.value("out");
    if (!out || out->empty()) {
        result.error("render needs --out FILE (.png, .svg or .pdf)");
        return std::nullopt;
    }
    if (const std::string problem = chartPathProblem(*out); !problem.empty()) {
        result.error(problem);
        return std::nullopt;
    }
    return out;
}

// Every failure, including a text without 'x', leaves size at 0x0, so the single range test below
// reports all of them with one message. Each from_chars call must stop exactly at the 'x' and at
// the end of the text. For example, "1280x960" passes, "1280x960px" and "x960" fail the parse, and
// "-20x20" parses but fails the range. Only a lowercase 'x' is accepted.
std::optional<PictureSize> pictureSizeOption(const Arguments& args, std::string_view name,
                                             PictureSize fallback, CommandResult& result) {
    const auto text = args.value(name);
    if (!text) {
        return fallback;
    }
    // Digits, "x", digits and nothing else.
    const auto x = text->find('x');
    const char* const end = text->data() + text->size();
    PictureSize size;
    if (x != std::string::npos) {
        const char* const middle = text->data() + x;
        const auto width = std::from_chars(text->data(), middle, size.width);
        const auto height = std::from_chars(middle + 1, end, size.height);
        if (width.ec != std::errc() || width.ptr != middle || height.ec != std::errc() ||
            height.ptr != end) {
            // The reset is needed because a side that parsed before trailing characters would
            // otherwise keep its number and could pass the range test.
            size = {};
        }
    }
    // Both bounds are inclusive, so "16x10000" is accepted.
    if (size.width < 16 || size.height < 16 || size.width > 10000 || size.height > 10000) {
        result.error("--" + std::string(name) + " takes WIDTHxHEIGHT, each 16 to 10000 pixels");
        return std::nullopt;
    }
    return size;
}

}  // namespace zavi::cli
