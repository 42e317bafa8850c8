#pragma once
// Nine repairable configurations of identical units compared by closed-form functions of the
// maintenance coefficient ρ (the unit's failure rate over its repair rate) (ZAVI0303): the
// settings the dialogs collect, their checks, the axis ranges and the four charts.

#include <array>
#include <chrono>
#include <string>
#include <string_view>

#include "common/core/drawing_surface.h"
#include "sysrel/core/sysrel_messages.h"

namespace zavi {

inline constexpr int kConfigurationCount = 9;
// The charts are drawn in the user scale 0..640 by 0..384.
inline constexpr double kRepairableChartHeight = 384;

// IGr: the chart to draw.
enum class RepairableChart { Mttff = 1, Mtbf = 2, Mttr = 3, Availability = 4 };

// The name of configuration FType 1..9 (legend and check box); empty for any other.
std::string_view configurationName(int fType);
// "ＭＴＴＦＦの比較図" …, and the 16-character text of the vertical axis.
std::string_view repairableChartName(RepairableChart chart);
std::string_view repairableAxisText(RepairableChart chart);

// FNc: the MTTFF or MTBF ratio (to the unit's MTBF), the MTTR ratio (to the unit's MTTR) or
// the availability in percent of configuration FType at ρ. The decimal constants are the
// program's own (1.83333, not 11/6); ρ must be > 0 where a formula divides by it. Any other
// FType or chart gives 0.
float FNc(int fType, float rho, int iGr);

// The fields of the dialogs, each with its range.
enum class RepairableField { MaximumRho, MttffTop, MtbfTop, MttrTop, AvailabilityBottom };

struct FieldCheck {
    SysrelStatus status = SysrelStatus::Ok;
    float value = 0;  // the leading number of the text as a single float
};
// Reads the text's leading number as a single float and compares it with the field's limits in
// single precision, so "0.02" and "99.999" themselves are accepted.
FieldCheck checkRepairableField(RepairableField field, std::string_view text);
// The same check on a value already read.
SysrelStatus checkRepairableValue(RepairableField field, float value);

struct RepairableSettings {
    float maximumRho = 0;
    bool automaticAxes = true;
    float mttffTop = 0;
    float mtbfTop = 0;
    float mttrTop = 0;
    float availabilityBottom = 0;
    std::array<bool, kConfigurationCount> selected{};
};

// The settings a chart can be drawn with: ρmax in range and, with manual axes, every manual
// limit in range. The first failing field's status otherwise.
SysrelStatus checkRepairableSettings(const RepairableSettings& settings);

struct VerticalRange {
    float bottom = 0;
    float top = 0;
};
// The vertical axis of a chart: automatic tops switch at ρmax = 2 (MTTFF) and 2.186 (MTBF).
VerticalRange verticalRange(const RepairableSettings& settings, RepairableChart chart);

// The colour of a configuration's curve and legend line on a chart.
Rgb curveColor(int fType, RepairableChart chart);

// The date of the header, mm-dd-yyyy in local time.
std::string headerDate(std::chrono::system_clock::time_point time);

// The header band of the menu, the selection window and the chart. The chart prints the title
// in it; the other two windows show theirs in a label over the band.
void drawRepairableHeader(DrawingSurface& surface, Rgb color, bool printTitle,
                          std::string_view date);

// A chart: header, name, legend, frame, grid, labels and the curves of the selected
// configurations, on a surface in the scale 0..640 by 0..384. The settings must pass
// checkRepairableSettings.
void drawRepairableChart(DrawingSurface& surface, const RepairableSettings& settings,
                         RepairableChart chart, std::string_view date);

}  // namespace zavi
