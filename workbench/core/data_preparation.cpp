#include "workbench/core/data_preparation.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/core/process_memory.h"
#include "workbench/core/time_sort.h"

namespace zavi {

namespace {

// Record number i (1-based) of a span of records.
ReliabilityRecord& at(std::span<ReliabilityRecord> records, int i) {
    return records[static_cast<std::size_t>(i - 1)];
}

enum class TieClass : std::uint8_t { CensorMark, OtherCensored, Failure };

// One pass of the tie ordering over records front..back of a run: first the records marked with
// exactly the censor mark, then the failure records. Each step of the procedure looks for the
// first matching record from the front again; the records it passed over have not changed, so
// the search here resumes where the last one stopped instead, with the same result.
void orderTail(std::span<ReliabilityRecord> r, std::vector<TieClass>& cls, int first, int front,
               int back, SortDirection direction, TieRule rule) {
    auto swapAt = [&](int a, int b) {
        std::swap(at(r, a).count, at(r, b).count);
        std::swap(at(r, a).mark, at(r, b).mark);
        std::swap(cls[static_cast<std::size_t>(a - first)],
                  cls[static_cast<std::size_t>(b - first)]);
    };
    auto classOf = [&](int k) { return cls[static_cast<std::size_t>(k - first)]; };
    // Moves, one at a time, the first record of the wanted class to the back (then that record
    // is out of the range and the search goes on at the record swapped in) or to the front.
    auto moveAll = [&](TieClass wanted, bool toBack) {
        int k = front;
        while (front != back) {
            while (k <= back && classOf(k) != wanted) {
                ++k;
            }
            if (k > back) {
                return;
            }
            if (toBack) {
                swapAt(k, back);
                --back;
            } else {
                swapAt(k, front);
                ++front;
                ++k;
            }
        }
    };
    moveAll(TieClass::CensorMark, direction == SortDirection::Ascending);
    moveAll(TieClass::Failure, rule == TieRule::Optimistic);
}

// The later passes of the tie ordering on one group of records lo..hi that each pass finds at
// the back of its range (its range ends with the group): pass s (firstPass..lastPass) takes the
// first record of the group that lies in s..hi to the group's end, and position s is final after
// it. Passes before the group turn all of it; the rest is a queue, in O(group) whatever the
// number of passes.
void turnGroupAcrossPasses(std::span<ReliabilityRecord> r, int lo, int hi, int firstPass,
                           int lastPass) {
    const int start = std::max(lo, firstPass);
    lastPass = std::min(lastPass, hi - 1);
    if (start >= hi || firstPass > lastPass) {
        return;
    }
    std::deque<ReliabilityRecord> queue;
    for (int k = start; k <= hi; ++k) {
        queue.push_back(std::move(at(r, k)));
    }
    const int wholeTurns = std::max(0, std::min(start - 1, lastPass) - firstPass + 1);
    std::rotate(queue.begin(), queue.begin() + wholeTurns % static_cast<int>(queue.size()),
                queue.end());
    int k = start;
    for (int pass = std::max(start, firstPass); pass <= lastPass; ++pass) {
        queue.push_back(std::move(queue.front()));
        queue.pop_front();
        at(r, k++) = std::move(queue.front());
        queue.pop_front();
    }
    for (ReliabilityRecord& record : queue) {
        at(r, k++) = std::move(record);
    }
}

// The totals and the count check in one pass over the records (a large data set comes from
// memory, not from the cache, at every pass).
struct CheckedTotals {
    DataTotals totals;
    bool countBelowOne = false;
    bool countTooLarge = false;  // for data.countWidth

    DataStatus status() const {
        if (countBelowOne) {
            return DataStatus::InvalidCount;
        }
        if (countTooLarge) {
            return DataStatus::CountTooLarge;
        }
        return totals.totalCount > std::numeric_limits<std::int32_t>::max()
                   ? DataStatus::InvalidCount
                   : DataStatus::Ok;
    }
};

CheckedTotals checkAndTotal(const ReliabilityDataSet& data) {
    const std::int32_t limit = maxCount(data.countWidth);
    CheckedTotals checked;
    DataTotals& t = checked.totals;
    for (const ReliabilityRecord& record : data.records()) {
        checked.countBelowOne = checked.countBelowOne || record.count < 1;
        checked.countTooLarge = checked.countTooLarge || record.count > limit;
        t.totalCount += record.count;
        if (isCensored(record, data.censorMark)) {
            t.expandedSize += 1;
        } else {
            t.failureCount += record.count;
            t.expandedSize += record.count;
        }
    }
    return checked;
}

}  // namespace

DataTotals computeTotals(ReliabilityDataSet& data) {
    data.totals = checkAndTotal(data).totals;
    return data.totals;
}

RankingMethod chooseRankingMethod(const ReliabilityDataSet& data) {
    for (const ReliabilityRecord& record : data.records()) {
        if (isCensored(record, data.censorMark) ||
            (record.count > 1 && data.dataForm == DataForm::Interval)) {
            return RankingMethod::CumulativeHazard;
        }
    }
    return RankingMethod::MedianRank;
}

void normalizeForForm(ReliabilityDataSet& data) {
    if (data.dataForm != DataForm::Complete && data.dataForm != DataForm::Censored) {
        return;
    }
    for (ReliabilityRecord& record : data.records()) {
        record.count = 1;
        if (data.dataForm == DataForm::Complete) {
            record.mark = ReliabilityDataSet::failureMark;
        }
    }
}

void sortByTime(ReliabilityDataSet& data, int n) {
    n = std::min(n, data.size());
    if (n < 2) {
        return;
    }
    const auto records = data.records().first(static_cast<std::size_t>(n));
    // The sort moves small keys, not whole records: the same permutation, as the method only
    // compares times. The records then move once.
    std::vector<TimeKey> keys(static_cast<std::size_t>(n));
    for (std::size_t k = 0; k < keys.size(); ++k) {
        keys[k] = {records[k].time, static_cast<std::uint32_t>(k)};
    }
    sortRecordsByTime(std::span<TimeKey>(keys));
    const bool descending = data.sortDirection == SortDirection::Descending;
    auto keyAt = [&](std::size_t k) { return keys[descending ? keys.size() - 1 - k : k].index; };
    // Records that fit in the cache move in place along the permutation's cycles (no second
    // copy of them is touched); beyond that they are gathered into new memory, in order.
    constexpr std::size_t kInPlaceRecords = 1 << 15;
    if (keys.size() <= kInPlaceRecords) {
        std::vector<std::uint32_t> from(keys.size());  // position k takes the record at from[k]
        for (std::size_t k = 0; k < keys.size(); ++k) {
            from[k] = keyAt(k);
        }
        constexpr std::uint32_t kPlaced = ~std::uint32_t{0};
        for (std::size_t start = 0; start < from.size(); ++start) {
            if (from[start] == kPlaced || from[start] == start) {
                continue;
            }
            ReliabilityRecord first = std::move(records[start]);
            std::size_t to = start;
            while (from[to] != start) {
                const std::size_t next = from[to];
                records[to] = std::move(records[next]);
                from[to] = kPlaced;
                to = next;
            }
            records[to] = std::move(first);
            from[to] = kPlaced;
        }
        return;
    }
    std::vector<ReliabilityRecord> sorted;
    sorted.reserve(static_cast<std::size_t>(data.size()));
    adviseLargePages(sorted);
    // The records are read in an order of their own: asking for them some way ahead keeps large
    // data sets from waiting on memory at every record.
    constexpr std::size_t kAhead = 32;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (k + kAhead < keys.size()) {
            const ReliabilityRecord* ahead = &records[keyAt(k + kAhead)];
            __builtin_prefetch(ahead);
            __builtin_prefetch(reinterpret_cast<const char*>(ahead + 1) - 1);
        }
        sorted.push_back(std::move(records[keyAt(k)]));
    }
    for (ReliabilityRecord& beyond : data.records().subspan(keys.size())) {
        sorted.push_back(std::move(beyond));
    }
    data.assign(std::move(sorted));
}

void mergeDuplicates(ReliabilityDataSet& data) {
    // Each record either joins the first record of its run with the same mark (which the
    // anchor-by-anchor scan makes the one that absorbs it) or is kept, in order. A run with many
    // distinct marks looks them up instead of scanning its kept records.
    constexpr std::size_t kScannedMarks = 16;
    const auto records = data.records();
    const std::size_t n = records.size();
    std::size_t kept = 0;
    std::size_t keptRunStart = 0;  // first kept record of the current run
    std::unordered_map<std::string, std::size_t> keptByMark;  // of a long run only
    float runTime = 0.0F;
    for (std::size_t read = 0; read < n; ++read) {
        if (read == 0 || !(records[read].time == runTime)) {
            runTime = records[read].time;
            keptRunStart = kept;
            keptByMark.clear();
        }
        std::size_t target = kept;
        if (kept - keptRunStart < kScannedMarks) {
            target = keptRunStart;
            while (target < kept && records[target].mark != records[read].mark) {
                ++target;
            }
        } else {
            if (keptByMark.empty()) {
                for (std::size_t k = keptRunStart; k < kept; ++k) {
                    keptByMark.emplace(records[k].mark, k);
                }
            }
            if (const auto found = keptByMark.find(records[read].mark); found != keptByMark.end()) {
                target = found->second;
            }
        }
        if (target < kept) {
            // checkCounts keeps the sum within 32 bits; the limit only guards against its omission.
            const std::int64_t sum =
                static_cast<std::int64_t>(records[target].count) + records[read].count;
            records[target].count = static_cast<std::int32_t>(
                std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max()));
        } else {
            if (kept != read) {
                records[kept] = std::move(records[read]);
            }
            if (!keptByMark.empty()) {
                keptByMark.emplace(records[kept].mark, kept);
            }
            ++kept;
        }
    }
    data.resize(static_cast<int>(kept));
}

void orderTies(ReliabilityDataSet& data) {
    orderTies(data, data.sortDirection);
}

void orderTies(ReliabilityDataSet& data, SortDirection tieOrder) {
    const auto r = data.records();
    const int n = data.size();
    std::vector<TieClass> cls;
    int first = 1;
    while (first <= n) {
        int last = first;
        while (last < n && at(r, last + 1).time == at(r, first).time) {
            ++last;
        }
        if (last > first) {
            cls.clear();
            for (int k = first; k <= last; ++k) {
                const ReliabilityRecord& record = at(r, k);
                cls.push_back(record.mark == data.censorMark        ? TieClass::CensorMark
                              : isCensored(record, data.censorMark) ? TieClass::OtherCensored
                                                                    : TieClass::Failure);
            }
            // The procedure starts at every record of the run and reworks the rest of it. The
            // first pass groups the classes; every later pass finds them grouped and only turns
            // the group it moves to the back of its range.
            orderTail(r, cls, first, first, last, tieOrder, data.tieRule);
            const auto group = [&](TieClass wanted) {
                int lo = first;
                while (lo <= last && cls[static_cast<std::size_t>(lo - first)] != wanted) {
                    ++lo;
                }
                int hi = lo;
                while (hi < last && cls[static_cast<std::size_t>(hi + 1 - first)] == wanted) {
                    ++hi;
                }
                return std::pair{lo, hi};
            };
            if (tieOrder == SortDirection::Ascending) {
                const auto [lo, hi] = group(TieClass::CensorMark);
                turnGroupAcrossPasses(r, lo, hi, first + 1, last - 1);
            }
            if (data.tieRule == TieRule::Optimistic) {
                const auto [lo, hi] = group(TieClass::Failure);
                turnGroupAcrossPasses(r, lo, hi, first + 1, last - 1);
            }
        }
        first = last + 1;
    }
}

DataStatus expandCountedFailures(ReliabilityDataSet& data) {
    const CheckedTotals checked = checkAndTotal(data);
    if (checked.countBelowOne) {
        return DataStatus::InvalidCount;
    }
    data.totals = checked.totals;
    const std::int64_t size = checked.totals.expandedSize;
    if (size == data.size()) {
        return DataStatus::Ok;
    }
    if (size > data.capacity()) {
        return DataStatus::CapacityExceeded;
    }
    // Written out in order into new memory: each record once, where making room in place would
    // write every added record twice.
    std::vector<ReliabilityRecord> expanded;
    expanded.reserve(static_cast<std::size_t>(size));
    adviseLargePages(expanded);
    for (ReliabilityRecord& record : data.records()) {
        if (isCensored(record, data.censorMark)) {
            expanded.push_back(std::move(record));
            continue;
        }
        for (std::int32_t copy = 0; copy < record.count; ++copy) {
            expanded.push_back(ReliabilityRecord{record.time, 1, record.mark});
        }
    }
    data.assign(std::move(expanded));
    return DataStatus::Ok;
}

void swapRecords(ReliabilityDataSet& data, int i, int j, SwapFields fields) {
    ReliabilityRecord& a = data.record(i);
    ReliabilityRecord& b = data.record(j);
    std::swap(a.count, b.count);
    std::swap(a.mark, b.mark);
    if (fields == SwapFields::WholeRecord) {
        std::swap(a.time, b.time);
    }
}

DataStatus checkCounts(const ReliabilityDataSet& data) {
    return checkAndTotal(data).status();
}

PreparedData prepareForRanking(ReliabilityDataSet& data, std::optional<SortDirection> tieOrder) {
    PreparedData result;
    const CheckedTotals checked = checkAndTotal(data);
    result.status = checked.status();
    if (result.status != DataStatus::Ok) {
        return result;
    }
    data.totals = checked.totals;
    sortByTime(data, data.size());
    const bool counted =
        data.dataForm == DataForm::CensoredWithCounts || data.dataForm == DataForm::Interval;
    if (counted) {
        mergeDuplicates(data);
        orderTies(data, tieOrder.value_or(data.sortDirection));
    }
    result.rankingMethod = chooseRankingMethod(data);
    if (data.dataForm == DataForm::CensoredWithCounts) {
        result.status = expandCountedFailures(data);
    }
    return result;
}

}  // namespace zavi
