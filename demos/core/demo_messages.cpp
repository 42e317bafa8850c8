/*
 * Maps each DemoStatus to the Japanese message shown to the user; Ok gives an empty view, so
 * callers can treat an empty text as no message.
 */
#include "demos/core/demo_messages.h"

namespace zavi {

std::string_view demoStatusText(DemoStatus status) {
    switch (status) {
        case DemoStatus::Ok:
            return {};
        case DemoStatus::NotPositive:
            return "０以下は指定できません";
        case DemoStatus::AtLeastOne:
            return "１以上は指定できません";
        case DemoStatus::AboveTwoHundred:
            return "２００より大きい値は指定できません";
        case DemoStatus::CountAboveN:
            return "Ｎより大きな値は指定できません";
        case DemoStatus::AboveEightyFive:
            return "８５より大きい値は指定できません";
        case DemoStatus::NegativeTime:
            return "負の値は指定できません";
        case DemoStatus::TimeBelowLocation:
            return "γより小さな値は指定できません";
        case DemoStatus::ProbabilityNotFraction:
            return "負の値または１より大きい値は指定できません";
        case DemoStatus::ProbabilityNotPercent:
            return "負の値または１００より大きい値は指定できません";
        case DemoStatus::NoParameters:
            return "最初にパラメータを入力して下さい";
        case DemoStatus::NotRepresentable:
            return "この値は指定できません";
        case DemoStatus::RangeNotFinite:
            return "このパラメータでは計算できません";
    }
    // A value outside the listed cases falls through the switch and also gives an empty view.
    return {};
}

}  // namespace zavi
