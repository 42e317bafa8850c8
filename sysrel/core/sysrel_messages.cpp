/*
 * Maps each check status of the system-reliability programs to its message text, returning an
 * empty view for Ok. The texts are string literals, so the views stay valid for the whole run.
 */
#include "sysrel/core/sysrel_messages.h"

namespace zavi {

std::string_view sysrelMessageText(SysrelStatus status) {
    switch (status) {
        case SysrelStatus::Ok:
            return {};
        case SysrelStatus::NotPositive:
            return "0以下の値は指定できません。";
        case SysrelStatus::NotRepresentable:
            return "範囲外の値は指定できません。";
        case SysrelStatus::PercentOutOfRange:
            return "0以下、100を越えた値は指定できません。";
        case SysrelStatus::NothingSelected:
            return "少なくとも１つは選択して下さい";
        case SysrelStatus::RhoBelowRange:
            return "0.02より小さい値は指定できません";
        case SysrelStatus::RhoAboveRange:
            return "50より大きな値は指定できません";
        case SysrelStatus::TopBelowRange:
            return "2より小さい値は指定できません";
        case SysrelStatus::RatioTopAboveRange:
            return "4000より大きな値は指定できません";
        case SysrelStatus::MttrTopAboveRange:
            return "5より大きな値は指定できません";
        case SysrelStatus::AvailabilityBelowRange:
            return "10より小さい値は指定できません";
        case SysrelStatus::AvailabilityAboveRange:
            return "99.999より大きな値は指定できません";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer, and gives
    // the same empty text as Ok.
    return {};
}

}  // namespace zavi
