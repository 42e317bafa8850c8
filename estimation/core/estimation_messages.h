#pragma once
// The statuses of the estimation programs that show a message, and the one table of their texts.
// The windows and the command-line tool print the same words.

#include <string_view>

namespace zavi {

enum class EstimationStatus {
    Ok,
    TooFewRecords,  // "データ数が少なすぎます": fewer than two records
    InvalidData,  // "入力データが不正です。": no failure, a time of 0 or less, no finite estimate
    PercentRange,  // "０以下または１００以上は指定できません": a percentage not inside (0, 100)
    KsLowerBoundRange,  // "指定できるのは1～81です。": the K-S table's lower bound of n
    KsLevelRange,       // "0以下または100以上は指定できません。": a K-S risk level
    KsCannotPrint,  // "現在のバージョンでは印字ができません": the K-S table's print command
};

// The message of a status (UTF-8); empty for Ok.
std::string_view estimationMessage(EstimationStatus status);

// The statuses of the chi-square test and their messages.
enum class ChiSquareStatus {
    Ok,
    OutOfRange,  // "データが範囲外です。  ": a time of 0 or less or above 1000000
    WrongType,  // "データの型が違います。完全／Ｉ＆ＩＩ型中途打切りデータのみ"
    TooFew,  // "数が少なすぎます。    ": fewer than two distinct failure times, no class left,
             // or fewer than one degree of freedom
    Failed,  // "エラーが発生しました": a class count of 0, a non-finite width or parameter, an
             // expected count of 0
};
// The message of a chi-square status (UTF-8); empty for Ok.
std::string_view chiSquareMessage(ChiSquareStatus status);

}  // namespace zavi
