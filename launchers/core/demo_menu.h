#pragma once
// The menu of the distribution demonstrations: nine programs and a way back.

#include <array>
#include <optional>
#include <string_view>

namespace zavi {

struct DemoChoice {
    int number;                      // 1..10
    std::string_view label;          // the caption of its label
    std::string_view program;        // the program started; empty for choice 10
    std::string_view menuEntry;      // its entry in the "実行(&R)" menu; empty for choice 10
};

inline constexpr int kDemoChoiceCount = 10;
inline constexpr int kCloseDemoMenuChoice = 10;

extern const std::array<DemoChoice, kDemoChoiceCount> kDemoChoices;

// The choice typed in the number box: the leading number truncated downwards; nullopt unless it
// is one of the choices 1..10.
std::optional<int> typedDemoChoice(std::string_view text);

}  // namespace zavi
