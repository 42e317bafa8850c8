/*
 * Turns each estimation status and each chi-square status into its fixed Japanese message through
 * one switch per enumeration; Ok gives an empty view, and every other text is a string literal, so
 * the returned views stay valid for the whole program.
 */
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
    // Reached only by a value outside the enumerators, which then reads as empty like Ok.
    return {};
}

std::string_view chiSquareMessage(ChiSquareStatus status) {
    switch (status) {
        case ChiSquareStatus::Ok:
            return {};
        case ChiSquareStatus::OutOfRange:
            // The trailing spaces are part of the returned text.
            return "データが範囲外です。  ";
        case ChiSquareStatus::WrongType:
            return "データの型が違います。完全／Ｉ＆ＩＩ型中途打切りデータのみ";
        case ChiSquareStatus::TooFew:
            return "数が少なすぎます。    ";
        case ChiSquareStatus::Failed:
            return "エラーが発生しました";
    }
    return {};
}

}  // namespace zavi
