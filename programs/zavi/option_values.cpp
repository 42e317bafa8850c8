#include "programs/zavi/option_values.h"

#include <charconv>
#include <cmath>

#include "common/core/number_text.h"

namespace zavi::cli {

std::optional<int> wholeNumberIn(std::string_view text, int low, int high) {
    const double value = readLeadingNumber(text);
    if (!hasLeadingNumber(text) || value != std::floor(value) || value < low || value > high) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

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

std::optional<double> numberOption(const Arguments& args, std::string_view name,
                                   CommandResult& result) {
    const auto text = args.value(name);
    if (!text || !hasLeadingNumber(*text)) {
        result.error("--" + std::string(name) + " needs a number");
        return std::nullopt;
    }
    return readLeadingNumber(*text);
}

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
        list += (index == 0 ? "" : index + 1 == words.size() ? " or " : ", ") + std::string(word);
        ++index;
    }
    result.error("--" + std::string(name) + " takes " + list);
    return std::nullopt;
}

std::optional<PictureSize> pictureSizeOption(const Arguments& args, std::string_view name,
                                             PictureSize fallback, CommandResult& result) {
    const auto text = args.value(name);
    if (!text) {
        return fallback;
    }
    const auto x = text->find('x');
    PictureSize size;
    if (x != std::string::npos) {
        std::from_chars(text->data(), text->data() + x, size.width);
        std::from_chars(text->data() + x + 1, text->data() + text->size(), size.height);
    }
    if (size.width < 16 || size.height < 16 || size.width > 10000 || size.height > 10000) {
        result.error("--" + std::string(name) + " takes WIDTHxHEIGHT, each 16 to 10000 pixels");
        return std::nullopt;
    }
    return size;
}

}  // namespace zavi::cli
