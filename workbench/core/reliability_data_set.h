#pragma once
// The reliability data set: the one list of life-test records of a data-analysis program, with
// the settings that belong to the data.

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/settings_store.h"

namespace zavi {

enum class DataForm : int {
    Complete = 1,            // times only, every record a failure
    Censored = 2,            // time and mark
    CensoredWithCounts = 3,  // time, count and mark
    Interval = 4,            // as 3; counts above 1 make the ranking use the cumulative hazard
};

// The data form with this number; nullopt outside 1..4.
std::optional<DataForm> dataFormFromNumber(int number);
// The data form a typed text names: its leading number rounded to a whole number (halves to
// even), 1..4.
std::optional<DataForm> dataFormFromText(std::string_view text);

// The captions of the data forms 1..4 on the settings screens, padded with blanks to one width:
// "完全データ形式", "打切りデータ形式", "打切り（件数付き）データ形式", "区間データ形式".
std::string_view dataFormCaption(DataForm form);
// The caption of the data form a typed text names; empty when it names none.
std::string_view dataFormCaptionForText(std::string_view text);

enum class SortDirection : int { Ascending = 1, Descending = 2 };

// Where failure records go among equal times: before the censored ones ("悲観法", the failure
// mode of interest gets the lower rank) or after them ("楽観法").
enum class TieRule : int { Pessimistic = 1, Optimistic = 2 };

enum class RankingMethod : char { CumulativeHazard = 'H', MedianRank = 'F' };

// Counts are stored in 32 bits in every program; a program with 16-bit counts refuses counts
// above 32767 from files, the clipboard and the editor instead of wrapping them.
enum class CountWidth { Bits16, Bits32 };

constexpr std::int32_t maxCount(CountWidth width) {
    return width == CountWidth::Bits16 ? std::numeric_limits<std::int16_t>::max()
                                       : std::numeric_limits<std::int32_t>::max();
}

struct ReliabilityRecord {
    float time = 0.0F;  // failure or censoring time, in the unit the settings name
    std::int32_t count = 1;
    std::string mark;  // failure mark, censor mark or a failure-mode name

    friend bool operator==(const ReliabilityRecord&, const ReliabilityRecord&) = default;
};

// A record is censored when its mark contains the censor mark anywhere (so "o(A)", written for a
// failure mode treated as censored, is censored too). An empty censor mark is contained in every
// mark.
inline bool isCensored(const ReliabilityRecord& record, std::string_view censorMark) {
    // Marks are a few characters: a plain loop for the usual one-character censor mark (inline,
    // as every preparation and ranking step asks it of every record).
    if (censorMark.size() == 1) {
        const char wanted = censorMark.front();
        for (const char c : record.mark) {
            if (c == wanted) {
                return true;
            }
        }
        return false;
    }
    return record.mark.find(censorMark) != std::string::npos;
}

struct DataTotals {
    std::int64_t totalCount = 0;    // n: sum of all counts
    std::int64_t failureCount = 0;  // c: sum of the counts of failure records
    std::int64_t expandedSize = 0;  // records after the counted failures are written out singly

    friend bool operator==(const DataTotals&, const DataTotals&) = default;
};

// Records are numbered from 1 to size(), as the ranking formulas number them: record(1) is the
// first. records() gives the same records as a span, where records()[0] is record 1.
// The number of records never exceeds the capacity (the "Dsize" setting).
class ReliabilityDataSet {
  public:
    static constexpr std::string_view failureMark = "x";
    static constexpr std::string_view defaultCensorMark = "o";

    explicit ReliabilityDataSet(int capacity = kDefaultDsize);

    // Settings that belong to the data (the start-up defaults).
    DataForm dataForm = DataForm::CensoredWithCounts;
    std::string censorMark{defaultCensorMark};
    SortDirection sortDirection = SortDirection::Ascending;
    TieRule tieRule = TieRule::Pessimistic;
    CountWidth countWidth = CountWidth::Bits32;

    // As last set by computeTotals.
    DataTotals totals;

    int capacity() const { return capacity_; }
    // A smaller capacity drops the records beyond it. A capacity below 0 counts as 0.
    void setCapacity(int capacity);

    int size() const { return static_cast<int>(records_.size()); }
    bool empty() const { return records_.empty(); }

    // number 1..size().
    ReliabilityRecord& record(int number) {
        return records_.at(static_cast<std::size_t>(number - 1));
    }
    const ReliabilityRecord& record(int number) const {
        return records_.at(static_cast<std::size_t>(number - 1));
    }
    std::span<ReliabilityRecord> records() { return records_; }
    std::span<const ReliabilityRecord> records() const { return records_; }

    bool isCensored(int number) const { return zavi::isCensored(record(number), censorMark); }

    // False, and nothing changes, when the data set is full.
    bool append(ReliabilityRecord record);
    // Replaces all records. False, and nothing changes, when they exceed the capacity.
    bool assign(std::vector<ReliabilityRecord> records);
    // New records are default records (time 0, count 1, empty mark). False, and nothing changes,
    // when size is negative or exceeds the capacity.
    bool resize(int size);
    void clear() { records_.clear(); }

  private:
    int capacity_;
    std::vector<ReliabilityRecord> records_;
};

}  // namespace zavi
