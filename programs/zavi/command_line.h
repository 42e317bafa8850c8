#pragma once
// Options of the command-line tool: "--name value", "--name=value" and flags, checked against
// each command's table of options.

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zavi::cli {

struct OptionSpec {
    std::string_view name;       // without the dashes: "form"
    std::string_view valueName;  // empty for a flag: "1..4"
    std::string_view help;
};

struct Arguments {
    std::vector<std::string> positional;
    std::map<std::string, std::string, std::less<>> values;  // options with a value, and flags ("")
    std::string error;  // empty when the arguments fit the table
    // Every option with a value in the order given; `values` keeps the last of each name.
    std::vector<std::pair<std::string, std::string>> given;

    bool has(std::string_view name) const { return values.find(name) != values.end(); }
    std::optional<std::string> value(std::string_view name) const;
    // Every value of an option that may be given more than once, in order.
    std::vector<std::string> allValues(std::string_view name) const;
};

// Option tables joined into one at compile time, in order: options that several commands share,
// then a command's own.
template <std::size_t... Sizes>
constexpr std::array<OptionSpec, (Sizes + ...)> joinOptions(
    const std::array<OptionSpec, Sizes>&... tables) {
    std::array<OptionSpec, (Sizes + ...)> joined{};
    auto end = joined.begin();
    ((end = std::copy(tables.begin(), tables.end(), end)), ...);
    return joined;
}

// "-" alone is a positional argument (standard input); "--help" is a flag every command knows.
Arguments parseArguments(std::span<const std::string> args, std::span<const OptionSpec> options);

// The option table as help text, one option a line.
void printOptions(std::ostream& out, std::span<const OptionSpec> options);

}  // namespace zavi::cli
