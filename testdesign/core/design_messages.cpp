#include "testdesign/core/design_messages.h"

namespace zavi {

std::string_view designInputErrorText(DesignInputError error, DesignField field) {
    using E = DesignInputError;
    using F = DesignField;
    switch (error) {
        case E::None:
            return {};
        case E::SampleSizeNotAboveOne:
            return "サンプル数(n)に1以下は指定できません";
        case E::NotPositive:
            switch (field) {
                case F::ProducerRisk:
                    return "生産者危険率(α)に０以下は指定できません";
                case F::ConsumerRisk:
                    return "消費者危険率(β)に０以下は指定できません";
                case F::ToleranceFailureRate:
                    return "ロット許容故障率(λ)に０以下は指定できません";
                case F::Unnamed:
                case F::SampleSize:
                    return "０以下は指定できません";
            }
            break;
        case E::NotBelowOne:
            switch (field) {
                case F::ProducerRisk:
                    return "生産者危険率(α)に１以上は指定できません";
                case F::ConsumerRisk:
                    return "消費者危険率(β)に１以上は指定できません";
                case F::ToleranceFailureRate:
                    return "ロット許容故障率(λ)に１以上は指定できません";
                case F::Unnamed:
                case F::SampleSize:
                    return "１以上は指定できません";
            }
            break;
        case E::NotBelowHundred:
            return "100以上は指定できません";
    }
    return {};
}

std::string_view designStopText(DesignStop stop) {
    switch (stop) {
        case DesignStop::None:
            return {};
        case DesignStop::NoAcceptanceNumber:
            return "処理中止(C > 100)";
        case DesignStop::NotConverged:
            return "収束せず";
    }
    return {};
}

}  // namespace zavi
