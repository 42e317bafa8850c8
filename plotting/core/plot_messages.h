#pragma once
// The statuses of the probability plots that show a message, and the one table of their texts:
// the analysis errors of ER_MES (numbered as their messages) and the refusals of typed values on
// the settings screen and in the chart's dialogs. The windows and the command-line tool print
// the same words.

#include <string_view>

namespace zavi {

// The analysis errors of the probability plots, numbered as their messages.
enum class AnalysisError : int {
    None = 0,
    DataSizeExceeded = 1,  // "データサイズが範囲を越えました。"
    InsufficientData = 2,  // "データが不足です。"
    InvalidGamma = 3,      // "γの設定が間違っています。"
    InvalidData = 4,       // "入力データが不正です。"
};

// A typed value refused.
enum class InputError {
    None,
    DataForm,             // "データ形式エラー": not 1..4
    ConfidenceRange,      // "０～１００までの値を指定してください"
    XMinNotPositive,      // the X-axis minimum is not a positive number
    XMaxNotAboveMinimum,  // the X-axis maximum is not above the minimum
    GammaValue,           // "γの設定が間違っています。": not a single-precision number
    NotPositive,          // "０以下は指定できません"
    Zero,                 // "０は指定できません"
    BeyondSinglePrecision,  // "入力データが不正です。"
    PercentRange,           // "０以下、１００以上は指定できません"
};

// The message of a status (empty for None).
std::string_view analysisErrorText(AnalysisError error);
std::string_view inputErrorText(InputError error);

}  // namespace zavi
