#pragma once
// The statuses of the distribution demonstrations that show a message, and the one table of
// their texts; the windows and the command-line tool print the same words.

#include <string_view>

namespace zavi {

enum class DemoStatus {
    Ok,
    NotPositive,             // "０以下は指定できません"
    AtLeastOne,              // "１以上は指定できません"
    AboveTwoHundred,         // "２００より大きい値は指定できません"
    CountAboveN,             // "Ｎより大きな値は指定できません"
    AboveEightyFive,         // "８５より大きい値は指定できません"
    NegativeTime,            // "負の値は指定できません"
    TimeBelowLocation,       // "γより小さな値は指定できません"
    ProbabilityNotFraction,  // "負の値または１より大きい値は指定できません"
    ProbabilityNotPercent,  // "負の値または１００より大きい値は指定できません"
    NoParameters,           // "最初にパラメータを入力して下さい"
    NotRepresentable,       // a number too large or too small to be held
    RangeNotFinite,         // the parameters give no finite chart range or characteristic value
};

std::string_view demoStatusText(DemoStatus status);

// The question of the clear command.
inline constexpr std::string_view kDemoClearQuestion = "クリアしてもよろしいでしょうか？";

}  // namespace zavi
