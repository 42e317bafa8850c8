#pragma once
// The nine transformations of the times of a data set (the "データ変換" dialog).

#include <span>
#include <string_view>
#include <vector>

#include "workbench/core/data_status.h"
#include "workbench/core/reliability_data_set.h"

namespace zavi {

enum class TimeTransform : int {
    None = 0,
    Linear = 1,      // A·X + B
    Divide = 2,      // X/A + B
    Power = 3,       // X^A + B
    Exp = 4,         // e^X
    Log10 = 5,       // log10 X, X > 0
    Ln = 6,          // ln X, X > 0
    Floor = 7,       // the largest whole number not above X
    Sqrt = 8,        // √X, X >= 0
    Reciprocal = 9,  // 1/X, X != 0
};

// The transformation of button 1..9; None otherwise.
TimeTransform timeTransformFromNumber(int number);

// The button caption: "[1]X=A*X+B " ... "[9]X=1/X   ".
std::string_view timeTransformCaption(TimeTransform transform);

// Transformations 1 to 3 take the parameters A and B.
bool usesParameters(TimeTransform transform);

struct TransformResult {
    TransformStatus status = TransformStatus::Ok;
    std::vector<float> times;  // the new times of all records when status is Ok
};

// Every time transformed, computed before anything is changed, so that a refusal leaves the
// data as it was. a and b are used by transformations 1 to 3 only (as 32-bit floats; A = 0 is
// refused). positivityCheck refuses results of 0 or less (the probability plots need positive
// times).
TransformResult transformTimes(TimeTransform transform, double a, double b,
                               std::span<const ReliabilityRecord> records, bool positivityCheck);

// The check made when transformation 4 to 9 is chosen: the domain of every time, then the
// results. Transformations 1 to 3 are checked when they run, once A and B are known.
TransformStatus checkTransform(TimeTransform transform, std::span<const ReliabilityRecord> records,
                               bool positivityCheck);

}  // namespace zavi
