/*
 * Checks the failure-mode helpers on reliability records. A censored mode is written as the censor
 * mark with the mode in brackets, and the name is read back only from that exact form.
 * buildFailureModeLists splits marks into analysed and censored lists in first-occurrence order.
 * The move and convert functions rewrite record marks in place and keep both lists in step with
 * the records. withMarks gives every record its own time and a fixed count, so whole-record
 * comparisons show that only marks change.
 */
#include "workbench/core/failure_modes.h"

#include <gtest/gtest.h>

#include <vector>

namespace zavi {
namespace {

using Marks = std::vector<std::string>;

// Gives each mark its own record, with times rising by 10 from 10 and count 2; for example, three
// marks give times 10, 20 and 30.
std::vector<ReliabilityRecord> withMarks(const Marks& marks) {
    std::vector<ReliabilityRecord> records;
    float t = 10;
    for (const std::string& mark : marks) {
        records.push_back({t, 2, mark});
        t += 10;
    }
    return records;
}

// Pulls out just the marks, in record order, so a test can compare them after a move or
// conversion.
Marks marksOf(const std::vector<ReliabilityRecord>& records) {
    Marks out;
    for (const ReliabilityRecord& r : records) {
        out.push_back(r.mark);
    }
    return out;
}

TEST(FailureModesTest, CensoredModeMarks) {
    // A mode is censored by wrapping it in brackets after the censor mark, whatever that mark is,
    // as the Japanese censor mark and mode show; reading keeps only the text inside the brackets.
    EXPECT_EQ(censoredModeMark("A", "o"), "o(A)");
    EXPECT_EQ(censoredModeName("o(A)", "o"), "A");
    EXPECT_EQ(censoredModeName("o(断線)", "o"), "断線");
    EXPECT_EQ(censoredModeName("打切(A)", "打切"), "A");
    // Marks that merely begin with the censor mark are not censored modes.
    for (const char* mark : {"o", "ok", "o ", "open", "o()", "o(A", "oA)", "x(A)", ""}) {
        EXPECT_EQ(censoredModeName(mark, "o"), std::nullopt) << mark;
    }
}

TEST(FailureModesTest, ListsInTheOrderTheMarksFirstOccur) {
    // The plain censor mark and marks of the form o(...) are not analysed modes. A repeated mark
    // such as x or o(A) is listed once, at its first place. "open" stays analysed because it lacks
    // the bracket form.
    const auto records = withMarks({"x", "o", "B", "o(A)", "x", "motor", "o(A)", "open", "o(C)"});
    const FailureModeLists lists = buildFailureModeLists(records, "o");
    EXPECT_EQ(lists.analysed, (Marks{"x", "B", "motor", "open"}));
    EXPECT_EQ(lists.censored, (Marks{"A", "C"}));
    // No records give two empty lists.
    EXPECT_EQ(buildFailureModeLists({}, "o"), FailureModeLists{});
}

TEST(FailureModesTest, MovingAModeToCensoredAndBackRestoresIt) {
    auto records = withMarks({"A", "x", "B", "A", "o"});
    const auto before = records;
    FailureModeLists lists = buildFailureModeLists(records, "o");
    ASSERT_EQ(lists.analysed, (Marks{"A", "x", "B"}));

    // The indexes point into lists.analysed: 0 is A and 2 is B.
    const int selectA[] = {0, 2};  // A and B
    moveToCensored(records, lists, selectA, "o");
    // Every record carrying a selected mark is rewritten, so both A records become o(A); the plain
    // "o" record and x are left alone.
    EXPECT_EQ(marksOf(records), (Marks{"o(A)", "x", "o(B)", "o(A)", "o"}));
    EXPECT_EQ(lists.analysed, (Marks{"x"}));
    EXPECT_EQ(lists.censored, (Marks{"A", "B"}));
    // Rebuilding from the rewritten records gives the same lists, so the in-place list update
    // agrees with a fresh scan.
    EXPECT_EQ(buildFailureModeLists(records, "o"), lists);

    const int first[] = {0};
    moveToAnalysed(records, lists, first, "o");
    // Index 0 of the censored list is A. It is appended to the end of the analysed list, not put
    // back at its old place, and only A's records lose their brackets.
    EXPECT_EQ(marksOf(records), (Marks{"A", "x", "o(B)", "A", "o"}));
    EXPECT_EQ(lists.analysed, (Marks{"x", "A"}));
    EXPECT_EQ(lists.censored, (Marks{"B"}));
    // Index 0 now names B, the only censored mode left, which brings every mark back to its first
    // value.
    moveToAnalysed(records, lists, first, "o");
    EXPECT_EQ(records, before) << "times and counts untouched, marks restored";
}

TEST(FailureModesTest, ModesListedInBothListsAreNotDuplicated) {
    auto records = withMarks({"A", "o(A)"});
    FailureModeLists lists = buildFailureModeLists(records, "o");
    const int first[] = {0};
    // A already appeared both bare and as o(A); moving it leaves one censored entry and an empty
    // analysed list.
    moveToCensored(records, lists, first, "o");
    EXPECT_EQ(lists.censored, (Marks{"A"}));
    EXPECT_TRUE(lists.analysed.empty());
    EXPECT_EQ(marksOf(records), (Marks{"o(A)", "o(A)"}));
}

TEST(FailureModesTest, AnEmptyMarkIsNotBracketed) {
    auto records = withMarks({"", "A"});
    FailureModeLists lists = buildFailureModeLists(records, "o");
    ASSERT_EQ(lists.analysed, (Marks{"", "A"}));
    const int both[] = {0, 1};
    moveToCensored(records, lists, both, "o");
    // The empty mark stays analysed and unchanged, while A is bracketed as usual.
    EXPECT_EQ(marksOf(records), (Marks{"", "o(A)"}));
    EXPECT_EQ(lists.analysed, (Marks{""}));
    EXPECT_EQ(lists.censored, (Marks{"A"}));
}

TEST(FailureModesTest, ConvertingToTheCensorAndFailureMarks) {
    auto records = withMarks({"A", "o(B)", "C", "o(D)", "x"});
    FailureModeLists lists = buildFailureModeLists(records, "o");
    ASSERT_EQ(lists.analysed, (Marks{"A", "C", "x"}));
    ASSERT_EQ(lists.censored, (Marks{"B", "D"}));
    const int analysedA[] = {0};
    const int censoredB[] = {0};
    // Analysed A and censored B both become the bare censor mark, and each leaves its list.
    convertToCensorMark(records, lists, analysedA, censoredB, "o");
    EXPECT_EQ(marksOf(records), (Marks{"o", "o", "C", "o(D)", "x"}));
    EXPECT_EQ(lists.analysed, (Marks{"C", "x"}));
    EXPECT_EQ(lists.censored, (Marks{"D"}));

    const int analysedC[] = {0};
    const int censoredD[] = {0};
    // Analysed C and censored D become the failure mark x, and x, already listed, is not added a
    // second time.
    convertToFailureMark(records, lists, analysedC, censoredD, "o");
    EXPECT_EQ(marksOf(records), (Marks{"o", "o", "x", "x", "x"}));
    EXPECT_EQ(lists.analysed, (Marks{"x"})) << "x stays listed once";
    EXPECT_TRUE(lists.censored.empty());

    // Out-of-range and repeated selections are ignored.
    const int odd[] = {5, -1, 0, 0};
    const int none[] = {9};
    // Indexes 5, -1 and 9 fall outside the lists; index 0 is x, already the failure mark, so
    // neither the marks nor the lists change.
    convertToFailureMark(records, lists, odd, none, "o");
    EXPECT_EQ(lists.analysed, (Marks{"x"}));
    EXPECT_EQ(marksOf(records), (Marks{"o", "o", "x", "x", "x"}));
}

}  // namespace
}  // namespace zavi
