#pragma once
// The checks of the system-reliability programs and the one table of their message texts, shown
// by the windows and printed by zavi alike.

#include <string_view>

namespace zavi {

enum class SysrelStatus {
    Ok,
    // Unit or switch MTTF, the unit MTTF of the non-repairable models.
    NotPositive,
    // A positive MTTF whose failure rate, or whose time axis of five MTTFs, no single float holds.
    NotRepresentable,
    // Switching success probability in percent.
    PercentOutOfRange,
    // The model selection of the non-repairable chart.
    NothingSelected,
    // The settings of the repairable models: maximum ρ and the manual axis limits.
    RhoBelowRange,
    RhoAboveRange,
    TopBelowRange,  // the MTTFF, MTBF and MTTR tops share their lower limit 2
    RatioTopAboveRange,
    MttrTopAboveRange,
    AvailabilityBelowRange,
    AvailabilityAboveRange,
};

std::string_view sysrelMessageText(SysrelStatus status);

}  // namespace zavi
