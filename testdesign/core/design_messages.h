#pragma once
// The statuses of the test-design programs that show a message, and the one table of their
// texts. The windows and the command-line tool print the same words.

#include <string_view>

namespace zavi {

// A typed value refused.
enum class DesignInputError {
    None,
    SampleSizeNotAboveOne,  // "…1以下は指定できません": n must be at least 2 (and at most 32767)
    NotPositive,            // "…０以下は指定できません"
    NotBelowOne,            // "…１以上は指定できません"
    NotBelowHundred,  // "100以上は指定できません"
};

// The box a refusal names. The variables-plan program names the box in its messages
// ("生産者危険率(α)に０以下は指定できません"); the others do not (Unnamed).
enum class DesignField { Unnamed, SampleSize, ProducerRisk, ConsumerRisk, ToleranceFailureRate };

// Why a chart or a table stopped.
enum class DesignStop {
    None,
    NoAcceptanceNumber,  // "処理中止(C > 100)": with replacement, no c up to 100 meets both risks
    NotConverged,        // "収束せず": no survival probability in the search bracket
};

// A setting of the Arrhenius analyses refused by "設定完了".
enum class ArrheniusInputError {
    None,
    LevelCountTwoOrThree,  // "水準数は２または３を指定して下さい"
    LevelCountThree,       // "水準数は３のみ指定できます"
    DataForm,              // "データ形式エラー"
    PercentOutOfRange,  // "０より大きく１００より小さな値を指定してください"
    NotPositive,        // "０より大きな値を指定してください"
    NotANumber,         // a value beyond the range of numbers (typed as 1e999)
    BelowAbsoluteZero,       // a temperature of -273 ℃ or below: 1/(T + 273) has no value
    EqualTemperatures,       // every level at one temperature: the fit has no slope
    MaximumNotAboveMinimum,  // an axis whose maximum is not above its minimum
    LifeAxisBelowOne,        // a life axis starting below 1: its bottom value would round to 0
};

// The message of a status (empty for None).
std::string_view designInputErrorText(DesignInputError error, DesignField field);
std::string_view arrheniusInputErrorText(ArrheniusInputError error);
std::string_view designStopText(DesignStop stop);

}  // namespace zavi
