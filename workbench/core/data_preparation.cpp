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

namespace {

// The permutation of sortByTime over the records: the sort moves small keys, not whole records
// (the same permutation, as the method only compares times).
class TimeOrder {
  public:
    TimeOrder(std::span<const ReliabilityRecord> records, SortDirection direction)
        : keys_(records.size()), descending_(direction == SortDirection::Descending) {
        for (std::size_t k = 0; k < keys_.size(); ++k) {
            keys_[k] = {records[k].time, static_cast<std::uint32_t>(k)};
        }
        sortRecordsByTime(std::span<TimeKey>(keys_));
    }

    std::size_t size() const { return keys_.size(); }
    // Where the record that goes to position k comes from.
    std::size_t from(std::size_t k) const {
        return keys_[descending_ ? keys_.size() - 1 - k : k].index;
    }

    // Calls visit(record) for the records in sorted order. They are read in an order of their
    // own: asking for them some way ahead (both cache lines a record may span) keeps large data
    // sets from waiting on memory at every record.
    template <typename Visit>
    void visitInOrder(std::span<ReliabilityRecord> records, Visit visit) const {
        constexpr std::size_t kAhead = 32;
        for (std::size_t k = 0; k < size(); ++k) {
            if (k + kAhead < size()) {
                const ReliabilityRecord* ahead = &records[from(k + kAhead)];
                __builtin_prefetch(ahead);
                __builtin_prefetch(reinterpret_cast<const char*>(ahead + 1) - 1);
            }
            visit(records[from(k)]);
        }
    }

  private:
    std::vector<TimeKey> keys_;
    bool descending_;
};

// Moves the records along the permutation's cycles: no second copy of them is touched.
void permuteInPlace(std::span<ReliabilityRecord> records, const TimeOrder& order) {
    std::vector<std::uint32_t> from(order.size());  // position k takes the record at from[k]
    for (std::size_t k = 0; k < from.size(); ++k) {
        from[k] = static_cast<std::uint32_t>(order.from(k));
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
}

// Where the merge keeps its records: over the records it reads (a kept record goes to a place
// already read), or appended to new memory.
class KeptInPlace {
  public:
    explicit KeptInPlace(std::span<ReliabilityRecord> records) : records_(records) {}
    std::size_t size() const { return size_; }
    ReliabilityRecord& operator[](std::size_t k) { return records_[k]; }
    void keep(ReliabilityRecord& record) {
        if (&records_[size_] != &record) {
            records_[size_] = std::move(record);
        }
        ++size_;
    }

  private:
    std::span<ReliabilityRecord> records_;
    std::size_t size_ = 0;
};

class KeptAppended {
  public:
    explicit KeptAppended(std::size_t capacity) { records_.reserve(capacity); }
    std::size_t size() const { return records_.size(); }
    ReliabilityRecord& operator[](std::size_t k) { return records_[k]; }
    void keep(ReliabilityRecord& record) { records_.push_back(std::move(record)); }
    std::vector<ReliabilityRecord> take() { return std::move(records_); }

  private:
    std::vector<ReliabilityRecord> records_;
};

// The merge of mergeDuplicates, record by record in sorted order: each record either joins the
// first kept record of its run with the same mark (which the anchor-by-anchor scan makes the one
// that absorbs it) or is kept, in order. A run with many distinct marks looks them up instead of
// scanning its kept records.
template <typename Kept>
class DuplicateMerger {
  public:
    explicit DuplicateMerger(Kept kept) : kept_(std::move(kept)) {}

    // Takes the record's count, or the record itself (moved) when it is kept.
    void add(ReliabilityRecord& record) {
        const std::size_t kept = kept_.size();
        if (kept == 0 || !(record.time == runTime_)) {
            runTime_ = record.time;
            runStart_ = kept;
            keptByMark_.clear();
        }
        std::size_t target = kept;
        if (kept - runStart_ < kScannedMarks) {
            target = runStart_;
            while (target < kept && kept_[target].mark != record.mark) {
                ++target;
            }
        } else {
            if (keptByMark_.empty()) {
                for (std::size_t k = runStart_; k < kept; ++k) {
                    keptByMark_.emplace(kept_[k].mark, k);
                }
            }
            if (const auto found = keptByMark_.find(record.mark); found != keptByMark_.end()) {
                target = found->second;
            }
        }
        if (target < kept) {
            // checkCounts keeps the sum within 32 bits; the limit only guards against its omission.
            const std::int64_t sum = static_cast<std::int64_t>(kept_[target].count) + record.count;
            kept_[target].count = static_cast<std::int32_t>(
                std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max()));
            return;
        }
        kept_.keep(record);
        if (!keptByMark_.empty()) {
            keptByMark_.emplace(kept_[kept].mark, kept);
        }
    }

    Kept& kept() { return kept_; }

  private:
    static constexpr std::size_t kScannedMarks = 16;
    Kept kept_;
    float runTime_ = 0.0F;
    std::size_t runStart_ = 0;                                 // first kept record of the run
    std::unordered_map<std::string, std::size_t> keptByMark_;  // of a long run only
};

// Records that fit in the cache are sorted in place; beyond that they are read in sorted order
// into new memory.
constexpr std::size_t kInPlaceRecords = 1 << 15;

// sortByTime over all records, then mergeDuplicates. Beyond the cache the merge reads the
// records in sorted order itself: only the kept records are written.
void sortAndMergeDuplicates(ReliabilityDataSet& data) {
    const auto records = data.records();
    if (records.size() <= kInPlaceRecords) {
        sortByTime(data, data.size());
        mergeDuplicates(data);
        return;
    }
    const TimeOrder order(records, data.sortDirection);
    DuplicateMerger merger(KeptAppended(records.size()));
    order.visitInOrder(records, [&](ReliabilityRecord& record) { merger.add(record); });
    data.assign(merger.kept().take());
}

}  // namespace

void sortByTime(ReliabilityDataSet& data, int n) {
    n = std::min(n, data.size());
    if (n < 2) {
        return;
    }
    const auto records = data.records().first(static_cast<std::size_t>(n));
    const TimeOrder order(records, data.sortDirection);
    if (order.size() <= kInPlaceRecords) {
        permuteInPlace(records, order);
        return;
    }
    std::vector<ReliabilityRecord> sorted;
    sorted.reserve(static_cast<std::size_t>(data.size()));
    adviseLargePages(sorted);
    order.visitInOrder(records,
                       [&](ReliabilityRecord& record) { sorted.push_back(std::move(record)); });
    for (ReliabilityRecord& beyond : data.records().subspan(order.size())) {
        sorted.push_back(std::move(beyond));
    }
    data.assign(std::move(sorted));
}

void mergeDuplicates(ReliabilityDataSet& data) {
    DuplicateMerger merger(KeptInPlace(data.records()));
    for (ReliabilityRecord& record : data.records()) {
        merger.add(record);
    }
    data.resize(static_cast<int>(merger.kept().size()));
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
    const auto writeOut = [&](ReliabilityRecord& record, auto put) {
        if (isCensored(record, data.censorMark)) {
            put(std::move(record));
            return;
        }
        for (std::int32_t copy = 0; copy < record.count; ++copy) {
            put(ReliabilityRecord{record.time, 1, record.mark});
        }
    };
    if (size <= static_cast<std::int64_t>(kInPlaceRecords)) {
        // In the memory the records already have, from the back: every count is at least 1,
        // so no target lies below its source.
        const int n = data.size();
        data.resize(static_cast<int>(size));
        const auto r = data.records();
        int target = static_cast<int>(size);
        for (int source = n; source >= 1; --source) {
            // Taken out first: its first copy may land where it stood.
            ReliabilityRecord record = std::move(at(r, source));
            writeOut(record, [&](ReliabilityRecord&& copy) { at(r, target--) = std::move(copy); });
        }
        return DataStatus::Ok;
    }
    // Beyond the cache, in order into new memory: each record is written once, where making
    // room in place would write every added record twice.
    std::vector<ReliabilityRecord> expanded;
    expanded.reserve(static_cast<std::size_t>(size));
    adviseLargePages(expanded);
    for (ReliabilityRecord& record : data.records()) {
        writeOut(record, [&](ReliabilityRecord&& copy) { expanded.push_back(std::move(copy)); });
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
    const bool counted =
        data.dataForm == DataForm::CensoredWithCounts || data.dataForm == DataForm::Interval;
    if (counted) {
        sortAndMergeDuplicates(data);
        orderTies(data, tieOrder.value_or(data.sortDirection));
    } else {
        sortByTime(data, data.size());
    }
    result.rankingMethod = chooseRankingMethod(data);
    if (data.dataForm == DataForm::CensoredWithCounts) {
        result.status = expandCountedFailures(data);
    }
    return result;
}

}  // namespace zavi
