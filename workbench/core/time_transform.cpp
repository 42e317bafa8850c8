/*
 * Applies one of nine numbered transforms to record times and reports whether the results can be
 * used. transformTimes refuses None and checks A and B as 32-bit floats for the three transforms
 * that use them. It then checks that every time lies in the transform's domain before computing
 * anything. Each time is computed in double and narrowed to float, and any failure returns an
 * empty list with a status. checkTransform runs the same checks for the transforms without
 * parameters.
 */
#include "workbench/core/time_transform.h"

#include <cmath>
#include <optional>

#include "common/core/number_text.h"

namespace zavi {

namespace {

// Exp, Floor and the parameter transforms accept any time here; results that do not fit a float
// are caught after computing.
bool inDomain(TimeTransform transform, double x) {
    switch (transform) {
        case TimeTransform::Log10:
        case TimeTransform::Ln:
            return x > 0;
        case TimeTransform::Sqrt:
            return x >= 0;
        case TimeTransform::Reciprocal:
            return x != 0;
        default:
            return true;
    }
}

// a and b are read only by Linear, Divide and Power.
double apply(TimeTransform transform, double x, double a, double b) {
    switch (transform) {
        case TimeTransform::None:
            return x;
        case TimeTransform::Linear:
            return a * x + b;
        case TimeTransform::Divide:
            return x / a + b;
        case TimeTransform::Power:
            return std::pow(x, a) + b;
        case TimeTransform::Exp:
            return std::exp(x);
        case TimeTransform::Log10:
            return std::log10(x);
        case TimeTransform::Ln:
            return std::log(x);
        case TimeTransform::Floor:
            return std::floor(x);
        case TimeTransform::Sqrt:
            return std::sqrt(x);
        case TimeTransform::Reciprocal:
            return 1.0 / x;
    }
    // Reached only for a value outside the enumerators.
    return x;
}

}  // namespace

TimeTransform timeTransformFromNumber(int number) {
    // Numbers outside 1..9, such as 10, give None, which transformTimes refuses.
    return number >= 1 && number <= 9 ? static_cast<TimeTransform>(number) : TimeTransform::None;
}

std::string_view timeTransformCaption(TimeTransform transform) {
    switch (transform) {
        case TimeTransform::None:
            return {};
        case TimeTransform::Linear:
            return "[1]X=A*X+B ";
        case TimeTransform::Divide:
            return "[2]X=X/A+B ";
        case TimeTransform::Power:
            return "[3]X=X^A+B ";
        case TimeTransform::Exp:
            return "[4]X=exp(X)";
        case TimeTransform::Log10:
            return "[5]X=log(X)";
        case TimeTransform::Ln:
            return "[6]X=ln(X) ";
        case TimeTransform::Floor:
            return "[7]X=[X]   ";
        case TimeTransform::Sqrt:
            return "[8]X=SQR(X)";
        case TimeTransform::Reciprocal:
            return "[9]X=1/X   ";
    }
    return {};
}

bool usesParameters(TimeTransform transform) {
    return transform == TimeTransform::Linear || transform == TimeTransform::Divide ||
           transform == TimeTransform::Power;
}

TransformResult transformTimes(TimeTransform transform, double a, double b,
                               std::span<const ReliabilityRecord> records, bool positivityCheck) {
    TransformResult result;
    if (transform == TimeTransform::None) {
        result.status = TransformStatus::InvalidData;
        return result;
    }
    double a32 = 0;
    double b32 = 0;
    if (usesParameters(transform)) {
        // A and B are 32-bit values; one beyond that range cannot transform anything.
        const std::optional<float> aFloat = toFloat32(a);
        const std::optional<float> bFloat = toFloat32(b);
        // A zero A is reported before the range of B is checked, so A = 0 gives ZeroParameter even
        // when B does not fit.
        if (aFloat && *aFloat == 0.0F) {
            result.status = TransformStatus::ZeroParameter;
            return result;
        }
        if (!aFloat || !bFloat) {
            result.status = TransformStatus::InvalidData;
            return result;
        }
        a32 = *aFloat;
        b32 = *bFloat;
    }
    // All domain checks run before any computation: one time of 0 under Ln fails the whole set
    // with no times computed.
    for (const ReliabilityRecord& record : records) {
        if (!inDomain(transform, record.time)) {
            result.status = TransformStatus::InvalidData;
            return result;
        }
    }
    result.times.reserve(records.size());
    bool notPositive = false;
    for (const ReliabilityRecord& record : records) {
        // A result beyond float range is refused: exp(100) is about 2.7e43, above the float
        // maximum of about 3.4e38, and gives InvalidData.
        const std::optional<float> time = toFloat32(apply(transform, record.time, a32, b32));
        if (!time) {
            result.status = TransformStatus::InvalidData;
            result.times.clear();
            return result;
        }
        // Non-positive results are kept until the end: Linear with A = 1 and B = -10 turns time 5
        // into -5, which clears everything only when positivityCheck is set.
        notPositive = notPositive || *time <= 0.0F;
        result.times.push_back(*time);
    }
    if (positivityCheck && notPositive) {
        result.status = TransformStatus::NotPositive;
        result.times.clear();
    }
    return result;
}

TransformStatus checkTransform(TimeTransform transform, std::span<const ReliabilityRecord> records,
                               bool positivityCheck) {
    if (usesParameters(transform)) {
        // A and B are not known at this point, so the parameter transforms are passed without
        // checking.
        return TransformStatus::Ok;
    }
    // Passing 0 for A and B is harmless, as these transforms do not read them.
    return transformTimes(transform, 0, 0, records, positivityCheck).status;
}

}  // namespace zavi
