#pragma once
// The preparation steps that every ranking analysis runs on the data set before it ranks:
// totals, sorting, merging of duplicate records, ordering of ties, expansion of counted
// failures and the choice of the ranking method. Indices are record numbers (1..size()).

#include <optional>

#include "workbench/core/data_status.h"
#include "workbench/core/reliability_data_set.h"

namespace zavi {

// Sets data.totals and returns them.
DataTotals computeTotals(ReliabilityDataSet& data);

// CumulativeHazard when any record is censored, or (interval data) has a count above 1;
// otherwise MedianRank.
RankingMethod chooseRankingMethod(const ReliabilityDataSet& data);

// Form 1: every count 1 and every mark the failure mark. Form 2: every count 1. Forms 3 and 4:
// nothing.
void normalizeForForm(ReliabilityDataSet& data);

// Sorts records 1..n by time (n is limited to size()). The method is fixed, because the order in
// which equal times come out is what the tie ordering and the ranking see: a median-of-three
// partitioning that leaves ranges of 15 records or fewer to a final straight insertion pass. It
// is not stable for more than 15 records. Descending data are sorted ascending, then reversed.
void sortByTime(ReliabilityDataSet& data, int n);

// Within each run of equal times, every record whose mark equals an earlier record's mark is
// added to that record's count and removed. Run after sortByTime.
void mergeDuplicates(ReliabilityDataSet& data);

// Arranges the records inside each run of equal times: records marked with exactly the censor
// mark go to the end of the run (to the front for Descending), and failure records come before
// the other censored records (Pessimistic) or after them (Optimistic). The procedure restarts
// at every record of a run and reworks the run's tail each time; its exact result (including
// the order of counts among equal marks) is what the analyses rank. Run after mergeDuplicates.
void orderTies(ReliabilityDataSet& data);
// The same with the censor-mark records sent to the end of their runs (Ascending) or to the
// front (Descending) whatever the data set's own sort direction.
void orderTies(ReliabilityDataSet& data, SortDirection tieOrder);

// Writes every failure record with a count above 1 out as that many records of count 1, in
// place and in order; censored records keep their count. InvalidCount (nothing changes) when a
// count is below 1; CapacityExceeded (nothing changes) when the result would not fit.
DataStatus expandCountedFailures(ReliabilityDataSet& data);

enum class SwapFields { CountAndMark, WholeRecord };
void swapRecords(ReliabilityDataSet& data, int i, int j, SwapFields fields);

// The check every analysis and the split run first: InvalidCount when a count is below 1 or
// the counts add up to more than a 32-bit count holds (so no merge can overflow);
// CountTooLarge when a count exceeds what data.countWidth allows.
DataStatus checkCounts(const ReliabilityDataSet& data);

struct PreparedData {
    DataStatus status = DataStatus::Ok;
    RankingMethod rankingMethod = RankingMethod::MedianRank;
};

// The order of preparation of every ranking analysis: checkCounts, computeTotals,
// sortByTime(size()), for forms 3 and 4 mergeDuplicates and orderTies, chooseRankingMethod, and
// for form 3 computeTotals and expandCountedFailures. A failed count check changes nothing; a
// failed expansion leaves the records sorted and merged but not expanded. tieOrder: the order of
// the censor-mark records inside runs of equal times, when it differs from the data set's sort
// direction (the paper of minima sorts ascending but puts them in front).
PreparedData prepareForRanking(ReliabilityDataSet& data,
                               std::optional<SortDirection> tieOrder = std::nullopt);

}  // namespace zavi
