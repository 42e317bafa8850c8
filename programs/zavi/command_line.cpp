/*
 * Parses a command's arguments against its option table into an Arguments value, and prints that
 * table as help. parseArguments walks the arguments once and sends non-option words to positional.
 * Flags get an empty value, and valued options go both into values (the last one wins) and into
 * given (every occurrence, in order). The first unknown or misused option sets error and stops the
 * parse.
 */
#include "programs/zavi/command_line.h"

#include <algorithm>

namespace zavi::cli {

std::optional<std::string> Arguments::value(std::string_view name) const {
    const auto found = values.find(name);
    if (found == values.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::vector<std::string> Arguments::allValues(std::string_view name) const {
    std::vector<std::string> all;
    for (const auto& [option, text] : given) {
        if (option == name) {
            all.push_back(text);
        }
    }
    return all;
}

Arguments parseArguments(std::span<const std::string> args, std::span<const OptionSpec> options) {
    Arguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Anything that is not "--" followed by at least one character is positional, so "-" and a
        // bare "--" stay arguments.
        if (arg.size() < 3 || !arg.starts_with("--")) {
            parsed.positional.push_back(arg);
            continue;
        }
        std::string name = arg.substr(2);
        std::optional<std::string> inlineValue;
        if (const auto eq = name.find('='); eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        // --help is accepted before the table is searched, and any "=value" after it is dropped.
        if (name == "help") {
            parsed.values["help"] = "";
            continue;
        }
        const auto option = std::find_if(options.begin(), options.end(),
                                         [&](const OptionSpec& o) { return o.name == name; });
        if (option == options.end()) {
            parsed.error = "unknown option --" + name;
            return parsed;
        }
        if (option->valueName.empty()) {
            if (inlineValue) {
                parsed.error = "option --" + name + " takes no value";
                return parsed;
            }
            parsed.values[name] = "";
        } else if (inlineValue || i + 1 < args.size()) {
            const std::string text = inlineValue ? *inlineValue : args[++i];
            parsed.values[name] = text;
            parsed.given.emplace_back(name, text);
        } else {
            parsed.error =
                "option --" + name + " needs a value (" + std::string(option->valueName) + ")";
            return parsed;
        }
    }
    return parsed;
}

void printOptions(std::ostream& out, std::span<const OptionSpec> options) {
    for (const OptionSpec& option : options) {
        std::string left = "  --" + std::string(option.name);
        if (!option.valueName.empty()) {
            left += " " + std::string(option.valueName);
        }
        // The left part is padded to 28 characters, or followed by one space when it is already 28
        // or longer.
        out << left << std::string(left.size() < 28 ? 28 - left.size() : 1, ' ') << option.help
            << "\n";
    }
}

}  // namespace zavi::cli
