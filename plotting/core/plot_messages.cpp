/*
 * Maps each analysis status and each refusal of a typed value to the text shown for it. Every
 * result is a view of a string literal, so callers may keep it for as long as they like. None
 * gives an empty view.
 */
#include "plotting/core/plot_messages.h"

namespace zavi {

std::string_view analysisErrorText(AnalysisError error) {
    switch (error) {
        case AnalysisError::None:
            return {};
        case AnalysisError::DataSizeExceeded:
            return "データサイズが範囲を越えました。";
        case AnalysisError::InsufficientData:
            return "データが不足です。";
        case AnalysisError::InvalidGamma:
            return "γの設定が間違っています。";
        case AnalysisError::InvalidData:
            return "入力データが不正です。";
    }
    // Reached only for a value outside the enumerators, such as static_cast<AnalysisError>(9); it
    // yields an empty view, as None does.
    return {};
}

std::string_view inputErrorText(InputError error) {
    switch (error) {
        case InputError::None:
            return {};
        case InputError::DataForm:
            return "データ形式エラー";
        case InputError::ConfidenceRange:
            return "０～１００までの値を指定してください";
        case InputError::XMinNotPositive:
            return "Ｘ軸の最小値には正の数を指定してください";
        case InputError::XMaxNotAboveMinimum:
            return "Ｘ軸の最大値には最小値より大きい数を指定してください";
        case InputError::GammaValue:
            // GammaValue and BeyondSinglePrecision reuse the analysis texts instead of holding
            // copies, so editing those texts changes both tables.
            return analysisErrorText(AnalysisError::InvalidGamma);
        case InputError::NotPositive:
            return "０以下は指定できません";
        case InputError::Zero:
            return "０は指定できません";
        case InputError::BeyondSinglePrecision:
            return analysisErrorText(AnalysisError::InvalidData);
        case InputError::PercentRange:
            return "０以下、１００以上は指定できません";
    }
    return {};
}

}  // namespace zavi
