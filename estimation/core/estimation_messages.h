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

}  // namespace zavi
