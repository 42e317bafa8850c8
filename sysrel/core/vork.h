#pragma once
// Reliability design of active redundant systems (ZAVI0304): up to 15 units with exponential
// lives joined in series and active parallel by typed structure formulas. The formulas, their
// checks and evaluation order, the reliability of every name at a time for the upper, central
// and lower MTTF estimates, the system MTTF by integration, and the chart of the central system.
//
// Times are in thousands of hours throughout. The relations come from the user's keyboard and
// are treated as hostile text: any bytes of any length are checked without overflow, and a
// relation set that passes the checks can always be evaluated and integrated.

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/drawing_surface.h"
#include "demos/core/gr_lib.h"

namespace zavi {

inline constexpr int kVorkMaxUnits = 15;
inline constexpr int kVorkMaxRelations = 11;
inline constexpr int kVorkNames = 26;  // A to Z
// The estimate sets: 1 upper, 2 central, 3 lower.
inline constexpr int kVorkEstimates = 3;
inline constexpr int kVorkCentral = 2;

enum class VorkStatus {
    Ok,
    // The relations ("入力終了").
    RelationCount,
    EqualsPosition,
    NameMisuse,  // also a structure that cannot fail while its units 1..N have all failed
    NameTwice,
    MixedOperators,
    Malformed,
    // The unit count, the MTTF estimates and the operating time.
    UnitCount,
    NotPositive,
    NotRepresentable,  // a positive value that no normal single float holds
    UpperBelowCentral,
    CentralBelowLower,
};

// The message of a status, with the blanks the program pads its formula messages with.
std::string_view vorkMessageText(VorkStatus status);

// The name table: 1..26 the letters, 27 "+", 28 "*", 29 "=".
std::string_view vorkName(int index);

// The relation as it is stored: ASCII letters upper-cased, every other byte left as it is (so
// that a full-width letter or an "ß" never turns into a name).
std::string vorkUpperCase(std::string_view text);

// The unit count typed on the first screen: its leading number rounded half to even, 1 to 15.
struct UnitCountCheck {
    VorkStatus status = VorkStatus::Ok;
    int count = 0;
};
UnitCountCheck checkUnitCount(std::string_view text);

// An MTTF estimate or the operating time typed: its leading number as a single float, above 0
// and a normal float (so that its reciprocal is finite too).
struct PositiveCheck {
    VorkStatus status = VorkStatus::Ok;
    float value = 0;
};
PositiveCheck checkPositiveValue(std::string_view text);

// The checks of "入力終了" in their order, then the evaluation order. On success `ordered`
// holds the relations so that every subsystem is evaluated before it is used. unitCount (1..15)
// decides which letters are units: a structure whose system still works when units 1..N have
// all failed (it rests on a letter beyond N, whose reliability is 1) is refused as a misuse of
// names, because its MTTF does not exist.
struct SikiResult {
    VorkStatus status = VorkStatus::Ok;
    std::vector<std::string> ordered;
};
SikiResult Siki_IN(std::span<const std::string> relations, int unitCount);

// The data shared by the screens (module ZV0304).
struct VorkModel {
    int unitCount = 0;                   // N
    std::vector<std::string> relations;  // in evaluation order, as Siki_IN left them
    // mttf[k - 1][i - 1]: estimate set k of unit i.
    std::array<std::array<float, kVorkMaxUnits>, kVorkEstimates> mttf{};
    float operatingTime = 0;  // 0: not yet entered
};

// Estimate set k (1..3) of unit i (1..N): MTTF check of the second screen, in the order the
// screen runs it. Ok, or the first failure with the unit (1-based) and the box's set (1..3).
struct EstimateCheck {
    VorkStatus status = VorkStatus::Ok;
    int unit = 0;
    int set = 0;
};
EstimateCheck checkEstimates(const VorkModel& model);

using VorkTable = std::array<double, kVorkNames>;  // by letter, A = index 0

// EvalRelations(k, τ): the reliability of every name for estimate set k at time τ; 1 for names
// that are neither units 1..N nor defined subsystems. The model's relations must have passed
// Siki_IN.
VorkTable EvalRelations(const VorkModel& model, int k, double tau);

// EvalAtTime(t): the result table, single floats as the screens show them; results[k - 1].
using VorkResultTable = std::array<std::array<float, kVorkNames>, kVorkEstimates>;
VorkResultTable EvalAtTime(const VorkModel& model, double t);

// SystemMTTF(k): the integral of R(S) from 0 to the end c, the first point of the grid
// T0 + j·d at which R(S) <= 0.0001 (T0 = -ln 0.0001 / Σ 1/MTTF, d = T0/16), by the trapezoid
// rule halved until two passes agree to 0.1 %. The end is found by doubling j and then halving
// the interval, so a wide spread of MTTFs costs a few dozen evaluations, not millions. nullopt
// when no end is found within the bound (a structure that Siki_IN refuses).
struct MttfResult {
    double mttf = 0;
    double end = 0;          // c
    double chartRange = 0;   // 0.4 c
    double densityPeak = 0;  // per thousand hours, of the last pass
    double hazardPeak = 0;
};
std::optional<MttfResult> SystemMTTF(const VorkModel& model, int k);

// ColorOfCode: 1 blue, 2 red, 3 magenta, 4 green, 5 cyan, 6 yellow, 7 white, others black.
Rgb ColorOfCode(int code);

// The date of the chart's title in the short form yyyy/mm/dd, local time.
std::string vorkShortDate(std::chrono::system_clock::time_point time);

// The chart of the seventh screen: R(t), f(t), H(t) and λ(t) of the central system, recorded in
// the graph library's lists for a window sw by sh units wide whose texts the target measures.
// False (and nothing but the titles recorded) when a scale cannot be formed.
bool buildVorkChart(GrLib92& gr, const DrawingSurface& target, const VorkModel& model,
                    const MttfResult& mttf, double sw, double sh, std::string_view date);

// The chart window's inside in twips (640 by 480 pixels) and the font of its texts.
inline constexpr double kVorkChartWidth = 9600;
inline constexpr double kVorkChartHeight = 7200;
inline constexpr double kVorkChartFontPoints = 9;
inline constexpr int kVorkChartWindowPixels = 640;

// The chart as the window shows it: the surface cleared to white in the window's twips with the
// chart font, the chart recorded in the lists and replayed onto it.
bool drawVorkChart(GrLib92& gr, DrawingSurface& surface, const VorkModel& model,
                   const MttfResult& mttf, std::string_view date);

}  // namespace zavi
