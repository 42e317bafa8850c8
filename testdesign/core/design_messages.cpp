/*
 * Maps each status enum to the Japanese text that is shown. Every function returns a view of a
 * string literal, and an empty view for None. designInputErrorText looks at the field only for
 * NotPositive and NotBelowOne; the other errors ignore it. After each switch there is an empty
 * return, reached by any value that no case returns.
 */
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
            // Only the three risk and rate fields name their box; Unnamed and SampleSize share the
            // plain text.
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
            // Reached only by a field value outside the enumerators; it ends in the empty return
            // below.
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
    // An error value outside the enumerators also gives an empty view.
    return {};
}

std::string_view arrheniusInputErrorText(ArrheniusInputError error) {
    using E = ArrheniusInputError;
    switch (error) {
        case E::None:
            return {};
        case E::LevelCountTwoOrThree:
            return "水準数は２または３を指定して下さい";
        case E::LevelCountThree:
            return "水準数は３のみ指定できます";
        case E::DataForm:
            return "データ形式エラー";
        case E::PercentOutOfRange:
            return "０より大きく１００より小さな値を指定してください";
        case E::NotPositive:
            return "０より大きな値を指定してください";
        case E::NotANumber:
            return "数値が大きすぎます";
        case E::BelowAbsoluteZero:
            return "－２７３より大きな値を指定してください";
        case E::EqualTemperatures:
            return "水準の温度には異なる値を指定してください";
        case E::MaximumNotAboveMinimum:
            return "［最大値＞最小値］となるように設定して下さい。";
        case E::LifeAxisBelowOne:
            return "１以上の値を指定してください";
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
