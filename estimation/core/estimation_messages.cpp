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
    }
    return {};
}

}  // namespace zavi
