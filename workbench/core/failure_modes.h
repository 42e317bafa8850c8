#pragma once
// Choosing which failure modes are analysed and which are treated as censored (the
// "故障モード選択" dialog). A mode m treated as censored is written as the mark
// censorMark + "(" + m + ")", for example o(A): it contains the censor mark, so the record counts
// as censored, and the mode can be restored from it.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/core/reliability_data_set.h"

namespace zavi {

struct FailureModeLists {
    std::vector<std::string> analysed;  // "解析対象": the marks of the failure modes analysed
    std::vector<std::string> censored;  // "打切に設定": the modes set as censored

    friend bool operator==(const FailureModeLists&, const FailureModeLists&) = default;
};

// censorMark + "(" + name + ")".
std::string censoredModeMark(std::string_view name, std::string_view censorMark);

// The mode name of a mark of that form; nullopt for any other mark (and for an empty name).
// Only this form is taken as a censored mode, so that a mode name that merely begins with the
// censor mark ("ok", "open") is neither cut nor turned into another name.
std::optional<std::string> censoredModeName(std::string_view mark, std::string_view censorMark);

// The lists for these records, in the order the marks first occur: marks equal to the censor
// mark are left out, censored-mode marks give their mode to "censored", every other mark goes to
// "analysed"; no entry appears twice in a list.
FailureModeLists buildFailureModeLists(std::span<const ReliabilityRecord> records,
                                       std::string_view censorMark);

// The selections are indices into lists.analysed and lists.censored (any order; out-of-range
// and repeated indices are ignored). Each operation changes the records' marks and the lists.

// "＞＞": every selected analysed mode m joins "censored" and its records get the mark o(m).
void moveToCensored(std::span<ReliabilityRecord> records, FailureModeLists& lists,
                    std::span<const int> selectedAnalysed, std::string_view censorMark);

// "＜＜": every selected censored mode m joins "analysed" and its records o(m) get the mark m.
void moveToAnalysed(std::span<ReliabilityRecord> records, FailureModeLists& lists,
                    std::span<const int> selectedCensored, std::string_view censorMark);

// "打切「o」に変換": the records of the selected modes of both lists get the censor mark; the
// selected entries leave the lists.
void convertToCensorMark(std::span<ReliabilityRecord> records, FailureModeLists& lists,
                         std::span<const int> selectedAnalysed,
                         std::span<const int> selectedCensored, std::string_view censorMark);

// "故障「x」に変換": the records of the selected modes of both lists get the failure mark; the
// selected entries leave the lists and the failure mark is listed under "analysed".
void convertToFailureMark(std::span<ReliabilityRecord> records, FailureModeLists& lists,
                          std::span<const int> selectedAnalysed,
                          std::span<const int> selectedCensored, std::string_view censorMark);

// The one-slot temporary memory of the dialog ("仮メモリ保存" / "仮メモリ読込"); it lives for
// the whole run of the program.
struct TemporaryMemory {
    bool saved = false;
    std::vector<ReliabilityRecord> records;  // records 1..N when saved
};

}  // namespace zavi
