/*
 * Checks the steps that prepare a ReliabilityDataSet for ranking: the capacity-limited container,
 * totals, the choice of ranking method, per-form normalisation, the time sort, merging, tie
 * ordering, expansion of counted failures, the count check, prepareForRanking and the status
 * texts. Several steps are compared against step-by-step procedures written here on plain record
 * vectors (referenceSortByTime, literalMerge, literalOrderTies). These comparisons run on seeded
 * random data, so every run sees the same inputs. Record counts often double as input positions,
 * so a reordered result can be read back as a permutation. prepareForRanking is checked against
 * computeTotals, sortByTime, mergeDuplicates, orderTies and expandCountedFailures run one after
 * another on a copy.
 */
#include "workbench/core/data_preparation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace zavi {
namespace {

using Records = std::vector<ReliabilityRecord>;

// Builds a set of the given form and capacity holding the records, with no preparation step run.
// The EXPECT marks a record list that does not fit the capacity as a failure without stopping the
// test.
ReliabilityDataSet makeData(Records records, DataForm form = DataForm::CensoredWithCounts,
                            int capacity = 999) {
    ReliabilityDataSet data(capacity);
    data.dataForm = form;
    EXPECT_TRUE(data.assign(std::move(records)));
    return data;
}

// Copies the records into a vector so whole results can be compared with EXPECT_EQ against Records
// literals.
Records recordsOf(const ReliabilityDataSet& data) {
    return Records(data.records().begin(), data.records().end());
}

std::vector<std::string> marksOf(const ReliabilityDataSet& data) {
    std::vector<std::string> marks;
    for (const ReliabilityRecord& record : data.records()) {
        marks.push_back(record.mark);
    }
    return marks;
}

// Several tests set each count to the record's input position, so this list reads as the
// permutation a step applied.
std::vector<int> countsOf(const ReliabilityDataSet& data) {
    std::vector<int> counts;
    for (const ReliabilityRecord& record : data.records()) {
        counts.push_back(record.count);
    }
    return counts;
}

// ---------------------------------------------------------------------------------------------
// Data set container

TEST(ReliabilityDataSet, NeverHoldsMoreRecordsThanItsCapacity) {
    // With capacity 2, the third append, an assign of three records and resizes to 3 or -1 are all
    // refused, leaving the two appended records.
    ReliabilityDataSet data(2);
    EXPECT_TRUE(data.append({1.0F, 1, "x"}));
    EXPECT_TRUE(data.append({2.0F, 1, "x"}));
    EXPECT_FALSE(data.append({3.0F, 1, "x"}));
    EXPECT_FALSE(data.assign(Records(3)));
    EXPECT_FALSE(data.resize(3));
    EXPECT_FALSE(data.resize(-1));
    ASSERT_EQ(data.size(), 2);
    EXPECT_EQ(data.record(2).time, 2.0F);  // numbered from 1

    // Lowering the capacity below the size drops records from the end, so only record 1 remains.
    data.setCapacity(1);
    EXPECT_EQ(data.size(), 1);
    EXPECT_EQ(data.record(1).time, 1.0F);
}

TEST(ReliabilityDataSet, StartsWithTheDefaultsOfEveryProgram) {
    const ReliabilityDataSet data;
    EXPECT_EQ(data.capacity(), 999);
    EXPECT_EQ(data.dataForm, DataForm::CensoredWithCounts);
    EXPECT_EQ(data.censorMark, "o");
    EXPECT_EQ(ReliabilityDataSet::failureMark, "x");
    EXPECT_EQ(data.sortDirection, SortDirection::Ascending);
    EXPECT_EQ(data.tieRule, TieRule::Pessimistic);
    EXPECT_TRUE(data.empty());
}

// ---------------------------------------------------------------------------------------------
// Totals, ranking method, form normalisation

TEST(ComputeTotals, CountsCensoredRecordsOnceInTheExpandedSize) {
    // Expected totals read as {total count, failure count, expanded size}. The third case traces
    // as 2 + 5 = 7 units, 5 failures, and 1 + 5 = 6 records after expansion, because the censored
    // record stays one record. In the fourth case, Motor (count 3) is censored and only the empty
    // mark fails, giving 1 + 1 + 1 = 3 records.
    struct Case {
        const char* name;
        Records records;
        DataTotals expected;
    };
    const std::vector<Case> cases = {
        {"empty", {}, {0, 0, 0}},
        // Worked example: (10, 3, x) and (10, 1, o): n = 4, c = 3, four records after expansion.
        {"counted failures", {{10, 3, "x"}, {10, 1, "o"}}, {4, 3, 4}},
        {"censored count kept whole", {{10, 2, "o"}, {20, 5, "A"}}, {7, 5, 6}},
        // The mark contains the censor mark: censored, whatever else it says.
        {"censored mode and mode name with o",
         {{1, 2, "o(A)"}, {2, 3, "Motor"}, {3, 1, ""}},
         {6, 1, 3}},
    };
    for (const Case& c : cases) {
        ReliabilityDataSet data = makeData(c.records);
        // Both the returned totals and data.totals are checked, so computeTotals must store what
        // it returns.
        EXPECT_EQ(computeTotals(data), c.expected) << c.name;
        EXPECT_EQ(data.totals, c.expected) << c.name;
    }
}

TEST(ComputeTotals, SumsCountsBeyondSixteenBits) {
    // 20000 + 20000 would wrap in 16 bits.
    ReliabilityDataSet data = makeData({{1, 20000, "x"}, {2, 20000, "x"}});
    // 40000 is above the 32767 that a signed 16-bit sum can hold.
    EXPECT_EQ(computeTotals(data).totalCount, 40000);
}

TEST(ComputeTotals, EmptyCensorMarkMakesEveryRecordCensored) {
    // Every mark contains the empty text: nothing is a failure, and nothing breaks.
    ReliabilityDataSet data = makeData({{1, 3, "x"}, {1, 2, ""}});
    // Set after makeData, so the records are assigned under the default mark. The checks then show
    // 5 units, no failures, the hazard method, and both records untouched by sorting, merging, tie
    // ordering and expansion.
    data.censorMark = "";
    EXPECT_EQ(computeTotals(data), (DataTotals{5, 0, 2}));
    const PreparedData prepared = prepareForRanking(data);
    EXPECT_EQ(prepared.status, DataStatus::Ok);
    EXPECT_EQ(prepared.rankingMethod, RankingMethod::CumulativeHazard);
    EXPECT_EQ(recordsOf(data), (Records{{1, 3, "x"}, {1, 2, ""}}));
}

TEST(ChooseRankingMethod, UsesTheHazardForAnyCensoringOrCountedIntervalData) {
    struct Case {
        const char* name;
        DataForm form;
        Records records;
        RankingMethod expected;
    };
    // The hazard method follows any mark containing the censor mark, in any form. Counts above 1
    // select it only in the Interval form. Counted failures without censoring in the counted form,
    // and an empty set, still rank by median rank.
    const std::vector<Case> cases = {
        {"empty", DataForm::CensoredWithCounts, {}, RankingMethod::MedianRank},
        {"complete", DataForm::Complete, {{1, 1, "x"}, {2, 1, "x"}}, RankingMethod::MedianRank},
        {"form 3 counted failures",
         DataForm::CensoredWithCounts,
         {{1, 5, "x"}, {2, 3, "A"}},
         RankingMethod::MedianRank},
        {"form 4 counted",
         DataForm::Interval,
         {{1, 1, "x"}, {2, 2, "x"}},
         RankingMethod::CumulativeHazard},
        {"form 4 single counts",
         DataForm::Interval,
         {{1, 1, "x"}, {2, 1, "x"}},
         RankingMethod::MedianRank},
        {"censored",
         DataForm::Censored,
         {{1, 1, "x"}, {2, 1, "o"}},
         RankingMethod::CumulativeHazard},
        {"mode name containing o",
         DataForm::Censored,
         {{1, 1, "Motor"}},
         RankingMethod::CumulativeHazard},
    };
    for (const Case& c : cases) {
        // The choice is made from the raw records and form, since makeData runs no preparation.
        EXPECT_EQ(chooseRankingMethod(makeData(c.records, c.form)), c.expected) << c.name;
    }
}

TEST(NormalizeForForm, SetsCountsAndMarksTheFormHasNoColumnFor) {
    // The counts above 1 and the non-failure marks show which fields each form rewrites.
    const Records input = {{1, 3, "o"}, {2, 2, "A"}};
    struct Case {
        DataForm form;
        Records expected;
    };
    // Complete forces count 1 and the failure mark x; Censored forces count 1 but keeps marks; the
    // counted and interval forms keep both.
    const std::vector<Case> cases = {
        {DataForm::Complete, {{1, 1, "x"}, {2, 1, "x"}}},
        {DataForm::Censored, {{1, 1, "o"}, {2, 1, "A"}}},
        {DataForm::CensoredWithCounts, input},
        {DataForm::Interval, input},
    };
    for (const Case& c : cases) {
        ReliabilityDataSet data = makeData(input, c.form);
        normalizeForForm(data);
        EXPECT_EQ(recordsOf(data), c.expected) << static_cast<int>(c.form);
    }
}

// ---------------------------------------------------------------------------------------------
// Sorting

// Records with time (7 i) mod 5 or (13 i) mod 4 and count i, for i = 1..n.
ReliabilityDataSet tiedData(int n, int factor, int modulus) {
    // Time is (i * factor) % modulus, count is i and the mark is i as text. For n = 15, factor 7,
    // modulus 5, records 5, 10 and 15 get time 0 and records 3, 8 and 13 get time 1, which is how
    // the first expected order begins.
    Records records;
    for (int i = 1; i <= n; ++i) {
        records.push_back({static_cast<float>((i * factor) % modulus), i, std::to_string(i)});
    }
    return makeData(records);
}

TEST(SortByTime, PutsEqualTimesInTheOrderOfTheFixedMethod) {
    // Expected orders (the counts, i.e. the input positions) from an independent Python
    // transcription of the partition and insertion steps; the 16-record case also traced by hand.
    struct Case {
        const char* name;
        int n;
        int factor;
        int modulus;
        SortDirection direction;
        std::vector<int> expected;
    };
    // The 40-record descending order is exactly the ascending one reversed, so a descending sort
    // does not keep equal times in input order (27 comes before 22). The 15-record case shows the
    // insertion-only path keeping them.
    const std::vector<Case> cases = {
        {"15: insertion only, equal times keep their order",
         15,
         7,
         5,
         SortDirection::Ascending,
         {5, 10, 15, 3, 8, 13, 1, 6, 11, 4, 9, 14, 2, 7, 12}},
        {"16: one partition",
         16,
         7,
         5,
         SortDirection::Ascending,
         {15, 5, 10, 8, 3, 13, 11, 1, 6, 16, 9, 14, 4, 2, 7, 12}},
        {"40 ascending", 40, 7, 5, SortDirection::Ascending, {40, 15, 35, 30, 25, 20, 10, 5,
                                                              8,  38, 3,  33, 28, 23, 18, 13,
                                                              26, 36, 11, 31, 16, 1,  21, 6,
                                                              14, 39, 9,  34, 19, 4,  29, 24,
                                                              32, 12, 2,  7,  17, 37, 22, 27}},
        {"40 descending", 40, 7, 5, SortDirection::Descending, {27, 22, 37, 17, 7,  2,  12, 32,
                                                                24, 29, 4,  19, 34, 9,  39, 14,
                                                                6,  21, 1,  16, 31, 11, 36, 26,
                                                                13, 18, 23, 28, 33, 3,  38, 8,
                                                                5,  10, 20, 25, 30, 35, 15, 40}},
        {"33 with four times", 33, 13, 4, SortDirection::Ascending, {12, 32, 4,  28, 8,  24, 20,
                                                                     16, 1,  29, 25, 21, 33, 5,
                                                                     17, 13, 9,  6,  10, 22, 14,
                                                                     2,  18, 26, 30, 3,  31, 23,
                                                                     15, 27, 11, 19, 7}},
    };
    for (const Case& c : cases) {
        ReliabilityDataSet data = tiedData(c.n, c.factor, c.modulus);
        data.sortDirection = c.direction;
        // The sort length is passed apart from the set, because sortByTime can stop short of the
        // size (see LeavesRecordsBeyondNAlone).
        sortByTime(data, data.size());
        EXPECT_EQ(countsOf(data), c.expected) << c.name;
        // Mark and count were made equal, so a mismatch means a field moved without the rest of
        // its record.
        for (const ReliabilityRecord& record : data.records()) {
            EXPECT_EQ(record.mark, std::to_string(record.count)) << c.name << ": mark travels";
        }
    }
}

TEST(SortByTime, SortsLargeDataAsAPermutation) {
    std::mt19937 random(17);
    // Times are drawn from n/3 + 2 values and halved, so for the larger sizes each time occurs
    // about three times and ties are common.
    for (int n : {2, 3, 17, 100, 7000}) {
        Records records;
        std::uniform_int_distribution<int> time(0, n / 3 + 1);
        for (int i = 0; i < n; ++i) {
            records.push_back({static_cast<float>(time(random)) * 0.5F, i + 1, std::to_string(i)});
        }
        for (SortDirection direction : {SortDirection::Ascending, SortDirection::Descending}) {
            // Capacity 7000 fits the largest size, which the default 999 would refuse.
            ReliabilityDataSet data = makeData(records, DataForm::CensoredWithCounts, 7000);
            data.sortDirection = direction;
            sortByTime(data, n);
            const Records sorted = recordsOf(data);
            const auto byTime = [&](const ReliabilityRecord& a, const ReliabilityRecord& b) {
                return direction == SortDirection::Ascending ? a.time < b.time : a.time > b.time;
            };
            // Only the order by time is checked here; where equal times land is checked by the
            // next test.
            EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), byTime)) << n;
            // Counts number the input records: put back in that order, nothing is lost.
            Records restored = sorted;
            // Counts are 1..n in input order, so sorting by count undoes the time sort. Equality
            // with the input shows no record was duplicated or lost.
            std::sort(restored.begin(), restored.end(),
                      [](const auto& a, const auto& b) { return a.count < b.count; });
            EXPECT_EQ(restored, records) << n;
        }
    }
}

// The sort as it was first written, scan by scan on whole records: the reference of the test
// below. Records 1..n, median of three, the partition scans, then straight insertion.
void referenceSortByTime(Records& records) {
    // Works on positions 1..n through at(). Each range longer than 15 records is split around the
    // median of its first, middle and last times. The smallest of the three goes to lo, the
    // largest to hi and the median to lo + 1 as pivot, and the record from lo + 1 fills the middle
    // slot. Shorter ranges wait for one insertion pass over the whole array.
    const int n = static_cast<int>(records.size());
    auto at = [&](int i) -> ReliabilityRecord& { return records[static_cast<std::size_t>(i - 1)]; };
    // Stack of ranges still to split. The loop below keeps splitting the smaller side and pushes
    // the larger one.
    std::vector<std::pair<int, int>> pending{{1, n}};
    while (!pending.empty()) {
        auto [lo, hi] = pending.back();
        pending.pop_back();
        while (hi - lo > 14) {
            const int mid = (lo + hi) / 2;
            ReliabilityRecord low = std::move(at(lo));
            ReliabilityRecord high = std::move(at(hi));
            ReliabilityRecord middle = std::move(at(mid));
            at(mid) = std::move(at(lo + 1));
            // Three compare-and-swaps order low <= high <= middle, so high ends up holding the
            // median.
            if (low.time > high.time) {
                std::swap(low, high);
            }
            if (high.time > middle.time) {
                std::swap(high, middle);
            }
            if (low.time > high.time) {
                std::swap(low, high);
            }
            const float pivot = high.time;
            at(lo) = std::move(low);
            at(hi) = std::move(middle);
            at(lo + 1) = std::move(high);
            // The scans start after the pivot at lo + 1. The i < hi and j > lo + 1 limits keep
            // them inside the range.
            int i = lo + 2;
            int j = hi - 1;
            while (j >= i) {
                // Both scans stop on times equal to the pivot, so equal times are swapped across
                // and split between the two sides. A NaN compares false and stops them too.
                while (i < hi && at(i).time < pivot) {
                    ++i;
                }
                while (j > lo + 1 && at(j).time > pivot) {
                    --j;
                }
                if (j >= i) {
                    std::swap(at(i), at(j));
                }
                ++i;
                --j;
            }
            // The pivot moves from lo + 1 to its final slot j. For comparable times, nothing left
            // of j is above it and nothing right of it is below.
            std::swap(at(j), at(lo + 1));
            // Example: lo = 1, hi = 40, j = 30. The right side (10 records) is smaller, so 1..29
            // is pushed and the loop continues on 31..40.
            if (hi - j < j - lo) {
                pending.emplace_back(lo, j - 1);
                lo = j + 1;
            } else {
                pending.emplace_back(j + 1, hi);
                hi = j - 1;
            }
        }
    }
    // One straight insertion pass finishes every short range. It shifts only past strictly greater
    // times, so it never reorders equal times. That is why sets of 15 or fewer keep their input
    // order.
    for (int i = 2; i <= n; ++i) {
        ReliabilityRecord saved = std::move(at(i));
        int j = i - 1;
        while (j >= 1 && at(j).time > saved.time) {
            at(j + 1) = std::move(at(j));
            --j;
        }
        at(j + 1) = std::move(saved);
    }
}

TEST(SortByTime, GivesThePermutationOfTheScanByScanSort) {
    // Random sizes (in place and, beyond 32768 records, gathered); few, many or no equal times;
    // some times that do not compare (NaN); runs already sorted or reversed.
    std::mt19937 random(29);
    for (int trial = 0; trial < 120; ++trial) {
        // Trials 0 to 99 use up to 3000 records and 100 to 115 up to 20000. Trials 116 to 119 use
        // 33000 to 40000, above 32768.
        const int largest = trial < 100 ? 3000 : trial < 116 ? 20000 : 40000;
        const int n = std::uniform_int_distribution<int>(trial < 116 ? 2 : 33000, largest)(random);
        // trial % 4 picks the range of times: 3 (many equal times), n/10 + 1, n, or 2^30 (almost
        // none equal).
        const int distinct = std::array<int, 4>{3, n / 10 + 1, n, 1 << 30}[trial % 4];
        std::uniform_int_distribution<int> time(0, distinct);
        Records records;
        for (int i = 0; i < n; ++i) {
            // Every fifth trial puts NaN at every 97th record, starting with the first.
            const float t = trial % 5 == 4 && i % 97 == 0 ? std::nanf("") : float(time(random));
            records.push_back({t, i + 1, std::to_string(i)});
        }
        // Trials with trial % 7 of 3 or 5 start already sorted ascending or descending.
        if (trial % 7 == 3) {
            std::sort(records.begin(), records.end(),
                      [](const auto& a, const auto& b) { return a.time < b.time; });
        } else if (trial % 7 == 5) {
            std::sort(records.begin(), records.end(),
                      [](const auto& a, const auto& b) { return a.time > b.time; });
        }
        for (SortDirection direction : {SortDirection::Ascending, SortDirection::Descending}) {
            // Capacity 40000 holds the largest trial.
            ReliabilityDataSet data = makeData(records, DataForm::CensoredWithCounts, 40000);
            data.sortDirection = direction;
            sortByTime(data, n);
            Records expected = records;
            referenceSortByTime(expected);
            // The descending result must be exactly the ascending reference reversed.
            if (direction == SortDirection::Descending) {
                std::reverse(expected.begin(), expected.end());
            }
            // The counts number the input records (times may be NaN, which compare unequal).
            std::vector<int> expectedOrder;
            for (const ReliabilityRecord& record : expected) {
                expectedOrder.push_back(record.count);
            }
            EXPECT_EQ(countsOf(data), expectedOrder) << "trial " << trial << ", n = " << n;
        }
    }
}

TEST(SortByTime, LeavesRecordsBeyondNAlone) {
    // Only the first three records are sorted: d has the smallest time but stays fourth.
    ReliabilityDataSet data = makeData({{3, 1, "a"}, {1, 1, "b"}, {2, 1, "c"}, {0, 1, "d"}});
    sortByTime(data, 3);
    EXPECT_EQ(marksOf(data), (std::vector<std::string>{"b", "c", "a", "d"}));
}

// ---------------------------------------------------------------------------------------------
// Merging

// The merge as the procedure states it: anchor by anchor, deleting each absorbed record.
void literalMerge(Records& r) {
    // Anchor h absorbs every later record of its equal-time run that has the same mark. After an
    // erase, k is not advanced, because the next record has moved into slot k. Example: A1, B1,
    // A2, B4 at time 1 become A3, B1, B4 and then A3, B5.
    for (std::size_t h = 0; h + 1 < r.size(); ++h) {
        std::size_t k = h + 1;
        while (k < r.size() && r[k].time == r[h].time) {
            if (r[k].mark == r[h].mark) {
                r[h].count += r[k].count;
                r.erase(r.begin() + static_cast<std::ptrdiff_t>(k));
            } else {
                ++k;
            }
        }
    }
}

TEST(MergeDuplicates, AddsEqualMarksOfEqualTimes) {
    struct Case {
        const char* name;
        Records input;
        Records expected;
    };
    // Marks must match exactly (o, o(A) and O stay apart), and only within one time. Unlike the
    // censor test, containment plays no part.
    const std::vector<Case> cases = {
        {"empty", {}, {}},
        {"same mark", {{5, 2, "A"}, {5, 1, "A"}}, {{5, 3, "A"}}},
        {"different marks", {{5, 2, "A"}, {5, 1, "B"}}, {{5, 2, "A"}, {5, 1, "B"}}},
        {"counts", {{10, 1, "x"}, {10, 2, "x"}}, {{10, 3, "x"}}},
        {"apart within the run",
         {{1, 1, "A"}, {1, 1, "B"}, {1, 2, "A"}, {1, 4, "B"}, {2, 1, "A"}},
         {{1, 3, "A"}, {1, 5, "B"}, {2, 1, "A"}}},
        {"not across times",
         {{1, 1, "x"}, {2, 1, "x"}, {2, 1, "x"}, {3, 1, "x"}},
         {{1, 1, "x"}, {2, 2, "x"}, {3, 1, "x"}}},
        {"marks compared exactly",
         {{1, 1, "o"}, {1, 1, "o(A)"}, {1, 1, "O"}},
         {{1, 1, "o"}, {1, 1, "o(A)"}, {1, 1, "O"}}},
    };
    for (const Case& c : cases) {
        // The records are already in time order, so mergeDuplicates is called without sorting.
        ReliabilityDataSet data = makeData(c.input);
        mergeDuplicates(data);
        EXPECT_EQ(recordsOf(data), c.expected) << c.name;
    }
}

// ---------------------------------------------------------------------------------------------
// Tie ordering

// The tie ordering exactly as the procedure states it, each scan starting again at the front.
void literalOrderTies(Records& r, const std::string& censor, SortDirection direction,
                      TieRule rule) {
    // Swaps count and mark only; times inside a run are equal, so each time can stay where it is.
    const auto swapAt = [&](std::size_t a, std::size_t b) {
        std::swap(r[a].count, r[b].count);
        std::swap(r[a].mark, r[b].mark);
    };
    const int n = static_cast<int>(r.size());
    // i advances by one, not to the end of the run, so each later start inside a run repeats both
    // phases on the tail [i, g]. This reworking can move records again and exchange counts between
    // equal marks.
    for (int i = 0; i + 1 < n; ++i) {
        int g = i;
        while (g + 1 < n &&
               r[static_cast<std::size_t>(g + 1)].time == r[static_cast<std::size_t>(i)].time) {
            ++g;
        }
        // Example (o, A, Bo), ascending, pessimistic: phase 1 swaps o to the back, giving Bo, A,
        // o. Phase 2 moves A to the front, giving A, Bo, o. The pass from i = 1 over Bo, o changes
        // nothing.
        int front = i;
        int back = g;
        // Phase 1 moves marks equal to the censor mark to the back (ascending) or front
        // (descending). Phase 2 moves marks not containing it to the front (pessimistic) or back
        // (optimistic). The window shrinks by one per move and carries over from phase 1, and each
        // move restarts the scan at front. Marks that contain the censor mark without equalling it
        // stay in the middle.
        for (int phase = 1; phase <= 2; ++phase) {
            while (front != back) {
                bool found = false;
                for (int k = front, end = back; k <= end; ++k) {
                    const std::string& mark = r[static_cast<std::size_t>(k)].mark;
                    const bool match =
                        phase == 1 ? mark == censor : mark.find(censor) == std::string::npos;
                    if (!match) {
                        continue;
                    }
                    const bool toBack = phase == 1 ? direction == SortDirection::Ascending
                                                   : rule == TieRule::Optimistic;
                    if (toBack) {
                        swapAt(static_cast<std::size_t>(k), static_cast<std::size_t>(back--));
                    } else {
                        swapAt(static_cast<std::size_t>(k), static_cast<std::size_t>(front++));
                    }
                    found = true;
                    break;
                }
                if (!found) {
                    break;
                }
            }
        }
    }
}

// orderTies on records sorted by time, in every direction and rule, against the procedure above.
void expectOrderTiesMatchesTheProcedure(const Records& records, int trial) {
    // Tries all four direction and rule pairs with the default censor mark o. ASSERT_EQ returns
    // from this helper at the first mismatch, and the calling test then goes on to its next trial.
    for (SortDirection direction : {SortDirection::Ascending, SortDirection::Descending}) {
        for (TieRule rule : {TieRule::Pessimistic, TieRule::Optimistic}) {
            ReliabilityDataSet data = makeData(records);
            data.sortDirection = direction;
            data.tieRule = rule;
            orderTies(data);
            Records expected = records;
            literalOrderTies(expected, "o", direction, rule);
            ASSERT_EQ(recordsOf(data), expected)
                << "trial " << trial << ", " << int(direction) << ", " << int(rule);
        }
    }
}

Records sameTime(const std::vector<std::string>& marks) {
    // All records are at time 1, with count numbering the position, so orderTies sees a single
    // run.
    Records records;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        records.push_back({1.0F, static_cast<int>(i) + 1, marks[i]});
    }
    return records;
}

TEST(OrderTies, ArrangesRunsAsTheProcedureDoes) {
    // Expected orders from an independent Python transcription of the procedure; the 3-record
    // cases are the worked example (o, A, Bo); the 7-record ones agree with a second, separate
    // trace.
    struct Case {
        const char* name;
        std::vector<std::string> marks;
        SortDirection direction;
        TieRule rule;
        std::vector<std::string> expected;
    };
    const auto up = SortDirection::Ascending;
    const auto down = SortDirection::Descending;
    const auto pess = TieRule::Pessimistic;
    const auto opt = TieRule::Optimistic;
    // Failures (A, C, E), exact censor marks (o) and marks that only contain o (Bo, Do).
    const std::vector<std::string> seven = {"A", "o", "Bo", "C", "o", "Do", "E"};
    // After the exact o records are placed (last ascending, first descending), the pessimistic
    // rule puts failures before the marks containing o and the optimistic rule after them. The
    // order within each group comes from the swaps, not from input order.
    const std::vector<Case> cases = {
        {"three pessimistic", {"o", "A", "Bo"}, up, pess, {"A", "Bo", "o"}},
        {"three optimistic", {"o", "A", "Bo"}, up, opt, {"Bo", "A", "o"}},
        {"seven pessimistic", seven, up, pess, {"A", "E", "C", "Bo", "Do", "o", "o"}},
        {"seven optimistic", seven, up, opt, {"Do", "Bo", "A", "E", "C", "o", "o"}},
        {"seven descending pessimistic", seven, down, pess, {"o", "o", "C", "A", "E", "Do", "Bo"}},
        {"seven descending optimistic", seven, down, opt, {"o", "o", "Bo", "Do", "E", "A", "C"}},
    };
    for (const Case& c : cases) {
        ReliabilityDataSet data = makeData(sameTime(c.marks));
        data.sortDirection = c.direction;
        data.tieRule = c.rule;
        orderTies(data);
        EXPECT_EQ(marksOf(data), c.expected) << c.name;
    }
}

TEST(OrderTies, ReworkingTheTailsReordersCountsAndStaysInsideRuns) {
    // Python transcription and a hand trace: the run (2: o1, A2, o3, B4) ends as B4, A2, o3, o1,
    // with B moved before A and the counts of the o records exchanged; times 1 and 3 are untouched.
    ReliabilityDataSet data =
        makeData({{1, 1, "x"}, {2, 1, "o"}, {2, 2, "A"}, {2, 3, "o"}, {2, 4, "B"}, {3, 1, "o"}});
    orderTies(data);
    EXPECT_EQ(
        recordsOf(data),
        (Records{{1, 1, "x"}, {2, 4, "B"}, {2, 2, "A"}, {2, 3, "o"}, {2, 1, "o"}, {3, 1, "o"}}));

    // o1, o2, o3, x4 (either rule): x4, o2, o3, o1.
    ReliabilityDataSet censored = makeData({{5, 1, "o"}, {5, 2, "o"}, {5, 3, "o"}, {5, 4, "x"}});
    orderTies(censored);
    // The first pass alone gives x4, o3, o2, o1; the passes starting at the run's second and third
    // records rework it into x4, o2, o3, o1.
    EXPECT_EQ(countsOf(censored), (std::vector<int>{4, 2, 3, 1}));
}

TEST(OrderTies, MatchesTheStepByStepProcedureOnRandomRuns) {
    std::mt19937 random(5);
    const std::vector<std::string> marks = {"x", "o", "A", "Bo", "o(C)", "D", ""};
    for (int trial = 0; trial < 400; ++trial) {
        Records records;
        // n cycles through 1..40 and times through 2 to 7 values, so runs range from single
        // records to long ties. The marks include x, o, marks containing o and the empty mark.
        const int n = 1 + trial % 40;
        std::uniform_int_distribution<int> time(0, 1 + trial % 6);
        std::uniform_int_distribution<std::size_t> mark(0, marks.size() - 1);
        for (int i = 0; i < n; ++i) {
            records.push_back({static_cast<float>(time(random)), i + 1, marks[mark(random)]});
        }
        // orderTies and the literal procedure both expect records already in time order.
        std::sort(records.begin(), records.end(),
                  [](const auto& a, const auto& b) { return a.time < b.time; });
        expectOrderTiesMatchesTheProcedure(records, trial);
        // The merge against its own step-by-step form on the same data.
        ReliabilityDataSet merged = makeData(records);
        mergeDuplicates(merged);
        Records literal = records;
        literalMerge(literal);
        ASSERT_EQ(recordsOf(merged), literal) << "trial " << trial;
    }
}

TEST(OrderTies, LongRunsMatchTheStepByStepProcedure) {
    // Runs of up to 300 records with every class in every position: the grouped computation of
    // the later passes against the procedure itself, pass by pass.
    std::mt19937 random(11);
    const std::vector<std::string> marks = {"x", "o", "Ao", "B", "o(C)"};
    for (int trial = 0; trial < 30; ++trial) {
        // n = 2 + (37 * trial) % 300, so runs reach a few hundred records. Times in 0..trial % 3
        // put every record in one run when trial % 3 is 0.
        const int n = 2 + (trial * 37) % 300;
        std::uniform_int_distribution<int> time(0, trial % 3);
        // Mark weights change with the trial, and B gets weight 0 on even trials, so those trials
        // draw no B.
        std::discrete_distribution<std::size_t> mark(
            {double(1 + trial % 4), double(1 + trial % 5), 1.0, double(trial % 2), 1.0});
        Records records;
        for (int i = 0; i < n; ++i) {
            records.push_back({static_cast<float>(time(random)), i + 1, marks[mark(random)]});
        }
        // The stable sort keeps each run's marks in drawn order.
        std::stable_sort(records.begin(), records.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
        expectOrderTiesMatchesTheProcedure(records, trial);
    }
}

TEST(MergeDuplicates, ManyDistinctMarksInOneRunMatchTheStepByStepForm) {
    // 2000 records at one time with 700 distinct marks: the merge must give what the scan from
    // each run's first kept record gives.
    std::mt19937 random(3);
    // 700 possible marks over 2000 records at time 7, so marks repeat scattered across one long
    // run. The final time-8 record with mark m1 must not merge into it.
    std::uniform_int_distribution<int> mark(0, 699);
    Records records;
    for (int i = 0; i < 2000; ++i) {
        records.push_back({7.0F, 1 + i % 5, "m" + std::to_string(mark(random))});
    }
    records.push_back({8.0F, 2, "m1"});
    // Capacity 3000 holds the 2001 records.
    ReliabilityDataSet merged = makeData(records, DataForm::CensoredWithCounts, 3000);
    mergeDuplicates(merged);
    Records literal = records;
    literalMerge(literal);
    EXPECT_EQ(recordsOf(merged), literal);
}

// ---------------------------------------------------------------------------------------------
// Expansion

TEST(ExpandCountedFailures, WritesCountedFailuresOutOneByOne) {
    struct Case {
        const char* name;
        Records input;
        Records expected;
    };
    // In the second case, counts 2, 2 and 3 give 2 + 1 + 3 = 6 records, because the censored pair
    // stays one record.
    const std::vector<Case> cases = {
        // Worked example: (10, 3, x), (10, 1, o) give three (10, 1, x) and then (10, 1, o).
        {"worked example",
         {{10, 3, "x"}, {10, 1, "o"}},
         {{10, 1, "x"}, {10, 1, "x"}, {10, 1, "x"}, {10, 1, "o"}}},
        {"censored count kept",
         {{1, 2, "x"}, {2, 2, "o"}, {3, 3, "A"}},
         {{1, 1, "x"}, {1, 1, "x"}, {2, 2, "o"}, {3, 1, "A"}, {3, 1, "A"}, {3, 1, "A"}}},
        {"nothing to expand", {{1, 1, "x"}, {2, 4, "o"}}, {{1, 1, "x"}, {2, 4, "o"}}},
        {"records before the first count above 1 stay where they are",
         {{1, 1, "o"}, {2, 1, "x"}, {3, 2, "x"}},
         {{1, 1, "o"}, {2, 1, "x"}, {3, 1, "x"}, {3, 1, "x"}}},
        {"empty", {}, {}},
    };
    for (const Case& c : cases) {
        ReliabilityDataSet data = makeData(c.input);
        EXPECT_EQ(expandCountedFailures(data), DataStatus::Ok) << c.name;
        EXPECT_EQ(recordsOf(data), c.expected) << c.name;
        // The size must equal totals.expandedSize, even though makeData computed no totals, so
        // expansion leaves totals that match its output.
        EXPECT_EQ(data.size(), data.totals.expandedSize) << c.name;
    }
}

TEST(ExpandCountedFailures, RefusesWithoutChangingTheData) {
    struct Case {
        const char* name;
        Records input;
        int capacity;
        DataStatus expected;
    };
    // Each case must be refused with the records left exactly as given. The cases cover 4 expanded
    // records over capacity 3, and counts of zero or below, censored or not.
    const std::vector<Case> cases = {
        {"beyond capacity", {{1, 2, "x"}, {2, 2, "x"}}, 3, DataStatus::CapacityExceeded},
        // A count of 0 would write 50, 200 and 300 over one another (and below record 1 when
        // negative).
        {"count 0",
         {{50, 1, "x"}, {100, 0, "x"}, {200, 1, "x"}, {300, 2, "x"}},
         999,
         DataStatus::InvalidCount},
        {"negative count", {{50, -3, "x"}, {100, 5, "x"}}, 999, DataStatus::InvalidCount},
        {"censored count 0", {{50, 0, "o"}, {100, 2, "x"}}, 999, DataStatus::InvalidCount},
    };
    for (const Case& c : cases) {
        ReliabilityDataSet data = makeData(c.input, DataForm::CensoredWithCounts, c.capacity);
        EXPECT_EQ(expandCountedFailures(data), c.expected) << c.name;
        EXPECT_EQ(recordsOf(data), c.input) << c.name;
    }
    // Capacity 4 equals the expanded size and is accepted, so the limit is inclusive.
    ReliabilityDataSet exact =
        makeData({{1, 2, "x"}, {2, 2, "x"}}, DataForm::CensoredWithCounts, 4);
    EXPECT_EQ(expandCountedFailures(exact), DataStatus::Ok);
    EXPECT_EQ(exact.size(), 4);
}

TEST(SwapRecords, MovesTheTimeOnlyForWholeRecords) {
    ReliabilityDataSet data = makeData({{1, 1, "a"}, {2, 2, "b"}});
    // CountAndMark exchanges counts and marks but leaves times 1 and 2 in place; WholeRecord then
    // moves the times too.
    swapRecords(data, 1, 2, SwapFields::CountAndMark);
    EXPECT_EQ(recordsOf(data), (Records{{1, 2, "b"}, {2, 1, "a"}}));
    swapRecords(data, 1, 2, SwapFields::WholeRecord);
    EXPECT_EQ(recordsOf(data), (Records{{2, 1, "a"}, {1, 2, "b"}}));
}

// ---------------------------------------------------------------------------------------------
// Count check and the preparation order

TEST(CheckCounts, RefusesCountsAnAnalysisCannotUse) {
    struct Case {
        const char* name;
        Records records;
        CountWidth width;
        DataStatus expected;
    };
    const auto narrow = CountWidth::Bits16;
    const auto wide = CountWidth::Bits32;
    // 32767 is the largest count accepted with 16-bit counts; 32768 passes only with 32-bit ones.
    // A zero or negative count gives InvalidCount even after a count too large. A sum of
    // 4,000,000,000, beyond a signed 32-bit total, also gives InvalidCount.
    const std::vector<Case> cases = {
        {"valid", {{1, 1, "x"}, {2, 32767, "o"}}, narrow, DataStatus::Ok},
        {"zero", {{1, 1, "x"}, {2, 0, "x"}}, wide, DataStatus::InvalidCount},
        {"negative", {{1, -1, "o"}}, wide, DataStatus::InvalidCount},
        {"above 16 bits", {{1, 32768, "x"}}, narrow, DataStatus::CountTooLarge},
        {"a zero after a count too large",
         {{1, 32768, "x"}, {2, 0, "x"}},
         narrow,
         DataStatus::InvalidCount},
        {"above 16 bits in a 32-bit program", {{1, 32768, "x"}}, wide, DataStatus::Ok},
        {"sum beyond 32 bits",
         {{1, 2'000'000'000, "x"}, {1, 2'000'000'000, "x"}},
         wide,
         DataStatus::InvalidCount},
        {"empty", {}, narrow, DataStatus::Ok},
    };
    for (const Case& c : cases) {
        ReliabilityDataSet data = makeData(c.records);
        // countWidth is set after makeData, so each case picks its own width.
        data.countWidth = c.width;
        EXPECT_EQ(checkCounts(data), c.expected) << c.name;
    }
}

TEST(PrepareForRanking, RunsTheStepsInOrderForEachForm) {
    // Times 30, 10, 10, 20, 10, 20, 5, with one censored record at 10 and two A records at 20.
    const Records input = {{30, 1, "x"}, {10, 1, "o"}, {10, 2, "x"}, {20, 1, "A"},
                           {10, 1, "x"}, {20, 1, "A"}, {5, 1, "x"}};
    struct Case {
        DataForm form;
        RankingMethod method;
        Records expected;
    };
    // The Censored form ranks by hazard because of the o record. Expansion in the counted form
    // yields 1 + 3 + 1 + 2 + 1 = 8 records, the censored one kept whole.
    const std::vector<Case> cases = {
        // Sorted only (15 records or fewer: equal times keep their order).
        {DataForm::Censored,
         RankingMethod::CumulativeHazard,
         {{5, 1, "x"},
          {10, 1, "o"},
          {10, 2, "x"},
          {10, 1, "x"},
          {20, 1, "A"},
          {20, 1, "A"},
          {30, 1, "x"}}},
        // Merged (10: x 3; 20: A 2), ties ordered (o last), expanded.
        {DataForm::CensoredWithCounts,
         RankingMethod::CumulativeHazard,
         {{5, 1, "x"},
          {10, 1, "x"},
          {10, 1, "x"},
          {10, 1, "x"},
          {10, 1, "o"},
          {20, 1, "A"},
          {20, 1, "A"},
          {30, 1, "x"}}},
        // Merged and ordered, not expanded.
        {DataForm::Interval,
         RankingMethod::CumulativeHazard,
         {{5, 1, "x"}, {10, 3, "x"}, {10, 1, "o"}, {20, 2, "A"}, {30, 1, "x"}}},
    };
    for (const Case& c : cases) {
        // Each form starts from the same unsorted input.
        ReliabilityDataSet data = makeData(input, c.form);
        const PreparedData prepared = prepareForRanking(data);
        EXPECT_EQ(prepared.status, DataStatus::Ok);
        EXPECT_EQ(prepared.rankingMethod, c.method) << static_cast<int>(c.form);
        EXPECT_EQ(recordsOf(data), c.expected) << static_cast<int>(c.form);
    }
}

TEST(PrepareForRanking, CountedFormsGiveTheResultOfTheStepsOneAfterAnother) {
    // The counted forms sort and merge in one pass: the same records as sortByTime, then
    // mergeDuplicates, orderTies and the expansion, for random data sorted in place and gathered
    // (beyond 32768 records), runs with few and with many distinct marks (short and long
    // marks), both directions, and times that do not compare (NaN).
    std::mt19937 random(31);
    for (int trial = 0; trial < 40; ++trial) {
        // Sizes 2, 15 and 16 straddle the 15-record insertion-only limit; 40000 passes 32768.
        const int n = std::array{2, 15, 16, 300, 5000, 40000}[static_cast<std::size_t>(trial % 6)];
        const int distinctTimes = std::uniform_int_distribution<int>(1, n / 2 + 1)(random);
        // One trial in three draws from 40 marks, most of them long texts; the others use only o,
        // x and one long mark.
        const int distinctMarks = trial % 3 == 0 ? 40 : 3;
        std::uniform_int_distribution<int> time(0, distinctTimes);
        std::uniform_int_distribution<int> mark(0, distinctMarks - 1);
        std::uniform_int_distribution<int> count(1, 3);
        Records records;
        for (int i = 0; i < n; ++i) {
            const int m = mark(random);
            const std::string text = m == 0   ? "o"
                                     : m == 1 ? "x"
                                              : "mark number " + std::to_string(m) + " of many";
            // Every fifth trial puts NaN at every 97th record.
            const float t = trial % 5 == 4 && i % 97 == 0 ? NAN : float(time(random)) * 0.5F;
            records.push_back({t, count(random), text});
        }
        for (const DataForm form : {DataForm::CensoredWithCounts, DataForm::Interval}) {
            for (const SortDirection direction :
                 {SortDirection::Ascending, SortDirection::Descending}) {
                // Capacity 200000 leaves room for expansion: 40000 records with counts up to 3 can
                // grow to 120000.
                ReliabilityDataSet prepared = makeData(records, form, 200000);
                prepared.sortDirection = direction;
                // Copied before preparation, so both sets start from the same records, form and
                // direction.
                ReliabilityDataSet stepped = prepared;
                const PreparedData result = prepareForRanking(prepared);
                ASSERT_EQ(result.status, DataStatus::Ok) << trial;

                // Totals first, then sort, merge and tie order. Expansion follows only for the
                // counted form, since the Interval form keeps its counts.
                computeTotals(stepped);
                sortByTime(stepped, stepped.size());
                mergeDuplicates(stepped);
                orderTies(stepped);
                EXPECT_EQ(result.rankingMethod, chooseRankingMethod(stepped)) << trial;
                if (form == DataForm::CensoredWithCounts) {
                    ASSERT_EQ(expandCountedFailures(stepped), DataStatus::Ok) << trial;
                }
                const Records expected = recordsOf(stepped);
                const Records actual = recordsOf(prepared);
                ASSERT_EQ(actual.size(), expected.size()) << trial;
                for (std::size_t k = 0; k < actual.size(); ++k) {
                    // NaN times compare unequal to themselves: compared by their bits.
                    ASSERT_EQ(std::bit_cast<std::uint32_t>(actual[k].time),
                              std::bit_cast<std::uint32_t>(expected[k].time))
                        << trial << " record " << k;
                    ASSERT_EQ(actual[k].count, expected[k].count) << trial << " record " << k;
                    ASSERT_EQ(actual[k].mark, expected[k].mark) << trial << " record " << k;
                }
                // Totals computed before the steps must match what prepareForRanking stores.
                EXPECT_EQ(prepared.totals, stepped.totals) << trial;
            }
        }
    }
}

TEST(PrepareForRanking, RefusesBadCountsBeforeTouchingTheData) {
    // The zero count fails the check before sorting, so the records stay in input order with time
    // 30 first.
    const Records input = {{30, 1, "x"}, {10, 0, "x"}};
    ReliabilityDataSet data = makeData(input);
    EXPECT_EQ(prepareForRanking(data).status, DataStatus::InvalidCount);
    EXPECT_EQ(recordsOf(data), input);

    // Counts 1 + 3 expand to 4 records over capacity 3; the set must keep its two records.
    ReliabilityDataSet full = makeData({{2, 1, "x"}, {1, 3, "x"}}, DataForm::CensoredWithCounts, 3);
    EXPECT_EQ(prepareForRanking(full).status, DataStatus::CapacityExceeded);
    EXPECT_EQ(full.size(), 2);
}

// ---------------------------------------------------------------------------------------------
// Messages

TEST(DataStatusMessage, GivesTheSuitesTexts) {
    // Ok has no text; the other texts are compared exactly.
    EXPECT_EQ(dataStatusMessage(DataStatus::Ok), "");
    EXPECT_EQ(dataStatusMessage(DataStatus::CapacityExceeded), "データサイズが範囲を越えました。");
    EXPECT_EQ(dataStatusMessage(DataStatus::InvalidCount), "入力データが不正です。");
    EXPECT_EQ(dataStatusMessage(DataStatus::FileNotFound), "ファイルがありません");
    // These three statuses share one text.
    for (DataStatus status :
         {DataStatus::PairDataFile, DataStatus::FormMismatch, DataStatus::BadHeader}) {
        EXPECT_EQ(dataStatusMessage(status), "入力形式が違います。");
    }
    // Walks every value from CapacityExceeded to InvalidText by integer, relying on them being
    // numbered without gaps, and expects each to have a text.
    for (int i = static_cast<int>(DataStatus::CapacityExceeded);
         i <= static_cast<int>(DataStatus::InvalidText); ++i) {
        EXPECT_FALSE(dataStatusMessage(static_cast<DataStatus>(i)).empty()) << i;
    }
}

}  // namespace
}  // namespace zavi
