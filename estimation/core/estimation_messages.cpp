#include "estimation/core/estimation_messages.h"

namespace zavi {

std::string_view estimationMessage(EstimationStatus status) {
    switch (status) {
        case EstimationStatus::Ok:
            return {};
        case EstimationStatus::TooFewRecords:
            return "データ数が少なすぎます";
        case EstimationStatus::InvalidData:
            return "入力データが不正です。";
        case EstimationStatus::PercentRange:
            return "０以下または１００以上は指定できません";
        case EstimationStatus::KsLowerBoundRange:
            return "指定できるのは1～81です。";
        case EstimationStatus::KsLevelRange:
            return "0以下または100以上は指定できません。";
        case EstimationStatus::KsCannotPrint:
            return "現在のバージョンでは印字ができません";
    }
    return {};
}

}  // namespace zavi
