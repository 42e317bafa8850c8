/*
 * Checks the working table's two writers and its cells. A sample table with a two-column section
 * and a named-values section must come out as tab-separated text and as CSV with the same lines,
 * and single cells must keep their text, number and kind.
 */
#include "common/core/working_table.h"

#include <gtest/gtest.h>

namespace zavi {
namespace {

// Holds the cases the writers must handle: a label with a comma and quotes, one with a tab, a
// single-precision and a double value, and a value shown in its own format.
WorkingTable sample() {
    WorkingTable table{"計算表", {}};
    WorkingSection points{"points", "点", {{"t", "t"}, {"note", "注"}}, {}};
    points.rows.push_back({WorkingCell::of(16.0F), WorkingCell::label("a,\"b\"")});
    points.rows.push_back({WorkingCell::of(0.1), WorkingCell::label("tab\there")});
    table.sections.push_back(points);
    WorkingSection sums = namedValues("sums", "和");
    addNamedValue(sums, "K", WorkingCell::of(6));
    addNamedValue(sums, "r", WorkingCell::shown(0.99559, "0.0000"));
    table.sections.push_back(sums);
    return table;
}

// Text ends lines with \n and turns a label's tab into a space. CSV ends them with \r\n, keeps the
// tab, and quotes a field that holds a comma, doubling its quotes.
TEST(WorkingTable, TabTextAndCsvHoldTheSameLines) {
    EXPECT_EQ(workingTableText(sample()),
              "計算表\n\n点\nt\t注\n16\ta,\"b\"\n.1\ttab here\n\n和\n項目\t値\nK\t6\nr\t0.9956\n");
    EXPECT_EQ(workingTableCsv(sample()),
              "計算表\r\n\r\n点\r\nt,注\r\n16,\"a,\"\"b\"\"\"\r\n.1,tab\there\r\n\r\n和\r\n"
              "項目,値\r\nK,6\r\nr,0.9956\r\n");
}

TEST(WorkingTable, CellsKeepTheirNumbers) {
    const WorkingCell single = WorkingCell::of(0.1F);
    EXPECT_EQ(single.text, ".1");  // the suite's short number form
    // The value is the float's own number widened, not the double 0.1.
    EXPECT_EQ(single.value, double(0.1F));
    EXPECT_EQ(single.kind, WorkingCell::Kind::Single);
    EXPECT_EQ(WorkingCell::of(NAN).text, "*****");
    EXPECT_TRUE(std::isnan(WorkingCell::label("x").value));
    EXPECT_EQ(WorkingCell::of(std::int64_t{7}).kind, WorkingCell::Kind::Whole);
}

}  // namespace
}  // namespace zavi
