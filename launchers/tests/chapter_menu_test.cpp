/*
 * Unit tests for the chapter menu model and its helpers, run without any window. ChapterMenu
 * starts in state 1 on the twelve chapter lines. On that list, choose(row) moves to the topic list
 * of chapter row+1. On a topic list it either launches the row's program code or, on the last
 * line, returns to state 1. The other tests check ProgramCodeTable, kTopicLines and launchPath
 * directly, and pin the text parsing of Dsize_Check and typedDemoChoice case by case.
 */
#include <gtest/gtest.h>

#include "common/core/text_codec.h"
#include "launchers/core/chapter_menu.h"
#include "launchers/core/demo_menu.h"

namespace zavi {
namespace {

using Kind = ChapterMenuAction::Kind;

TEST(ChapterMenu, StartsOnTheTwelveChaptersAndChapterOneDoesNothing) {
    ChapterMenu menu;
    EXPECT_EQ(menu.state(), 1);
    ASSERT_EQ(menu.lines().size(), 12u);
    EXPECT_EQ(menu.lines()[0], "[ 1章] 信頼性のモデルとは");
    EXPECT_EQ(menu.lines()[9], "[10章] 信頼性データの数値解析（１）母数の推定");
    EXPECT_EQ(menu.choose(0).kind, Kind::Nothing);
    EXPECT_EQ(menu.state(), 1);
    EXPECT_EQ(menu.lines().size(), 12u);
    // No selection, or a position beyond the list, chooses nothing.
    EXPECT_EQ(menu.choose(-1).kind, Kind::Nothing);
    EXPECT_EQ(menu.choose(12).kind, Kind::Nothing);
}

TEST(ChapterMenu, EveryChapterListsItsTopicsAndItsLastLineReturns) {
    // Chapter, number of lines, code of the first line.
    struct Case {
        int chapter;
        std::size_t lines;
        const char* firstCode;
    };
    // Chapter 7 has only its return line, so no launch is tried. Chapters 8 and 9 both start with
    // ZAVI0801 because chapter 9 reuses chapter 8's programs.
    const Case cases[] = {{2, 2, "ZAVI0200"},  {3, 5, "ZAVI0301"},  {4, 5, "ZAVI0401"},
                          {5, 4, "ZAVI0501"},  {6, 3, "ZAVI0601"},  {7, 1, nullptr},
                          {8, 7, "ZAVI0801"},  {9, 7, "ZAVI0801"},  {10, 2, "ZAVI1001"},
                          {11, 3, "ZAVI1102"}, {12, 6, "ZAVI1201"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        ChapterMenu menu;
        // Rows are 0-based, so chapter c is row c-1 of the chapter list; chapter 4 is row 3.
        EXPECT_EQ(menu.choose(c.chapter - 1).kind, Kind::ShowTopics);
        EXPECT_EQ(menu.state(), c.chapter);
        ASSERT_EQ(menu.lines().size(), c.lines);
        if (c.firstCode != nullptr) {
            const ChapterMenuAction launch = menu.choose(0);
            EXPECT_EQ(launch.kind, Kind::Launch);
            EXPECT_EQ(launch.code, c.firstCode);
            EXPECT_EQ(menu.state(), c.chapter);  // launching stays on the topic list
        }
        EXPECT_NE(menu.lines().back().find("(  MENU  )"), std::string::npos);
        // The return line is the last row, size-1; for chapter 8 with 7 lines that is row 6.
        EXPECT_EQ(menu.choose(static_cast<int>(c.lines) - 1).kind, Kind::ShowChapters);
        EXPECT_EQ(menu.state(), 1);
        EXPECT_EQ(menu.lines().size(), 12u);
    }
}

TEST(ChapterMenu, ChapterNineShowsAndStartsTheProgramsOfChapterEight) {
    ChapterMenu eight;
    eight.choose(7);
    ChapterMenu nine;
    nine.choose(8);
    EXPECT_EQ(nine.lines(), eight.lines());
    // Only rows 0 to 5 are compared, because row 6 is the return line, which launches nothing.
    for (int p = 0; p < 6; ++p) {
        EXPECT_EQ(nine.choose(p).code, eight.choose(p).code);
    }
    EXPECT_EQ(nine.choose(5).code, "ZAVI0806");
    // ProgramCodeTable takes a 1-based position. Chapter 9 position 7 is the return line's padded
    // MENU code, and chapter 1 has no code at position 1.
    EXPECT_EQ(ProgramCodeTable(9, 7), "MENU    ");
    EXPECT_EQ(ProgramCodeTable(1, 1), "");
    EXPECT_EQ(ProgramCodeTable(4, 2), "ZAVI0402");
}

TEST(ChapterMenu, TopicLinesEndWithTheirProgramCodeAndLineUpOnTheGrid) {
    for (const TopicLine& line : kTopicLines) {
        SCOPED_TRACE(std::string(line.text));
        const std::string_view code = ProgramCodeTable(line.chapter, line.position);
        const std::string expectedTail =
            code == "MENU    " ? "(  MENU  )" : "(" + std::string(code) + ")";
        EXPECT_TRUE(line.text.ends_with(expectedTail));
        // Every line is 66 half-width columns wide, so that the codes line up at the right of
        // the fixed-pitch list.
        int columns = 0;
        for (char32_t c : toCodePoints(line.text)) {
            columns += gridColumns(c);
        }
        EXPECT_EQ(columns, 66);
    }
}

// The folder must not gain a second slash when it already ends with one, the root folder included.
TEST(ChapterMenu, LaunchPathHasOneSeparatorBeforeTheCode) {
    EXPECT_EQ(launchPath("/opt/zavi/bin", "ZAVI0801"), "/opt/zavi/bin/ZAVI0801");
    EXPECT_EQ(launchPath("/", "ZAVI0801"), "/ZAVI0801");
    EXPECT_EQ(launchPath("/opt/zavi/bin/", "ZAVI0303"), "/opt/zavi/bin/ZAVI0303");
}

TEST(DsizeCheck, AcceptsNineHundredNinetyNineToSevenThousandAfterRoundingHalfToEven) {
    struct Case {
        const char* text;
        std::optional<int> expected;
    };
    // Fractions round half to even before the range check: 999.5 becomes 1000 and is kept, and
    // 998.5 becomes 998 and is rejected. Likewise 7000.5 becomes 7000 and 7001.5 becomes 7002.
    // Leading spaces and trailing letters are ignored, while empty text, letters alone and huge
    // values like 1e20 give nothing.
    const Case cases[] = {
        {"998", std::nullopt}, {"999", 999},           {"7000", 7000},
        {"7001", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},
        {"999.5", 1000},        {"998.5", std::nullopt}, {"  3000xyz", 3000},
        {"1e20", std::nullopt}, {"-5000", std::nullopt}, {"7000.5", 7000},
        {"7001.5", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Dsize_Check(c.text), c.expected);
    }
}

TEST(DemoMenu, TypedNumberIsTruncatedAndOnlyChoicesOneToTenCount) {
    struct Case {
        const char* text;
        std::optional<int> expected;
    };
    // Fractions are cut off, not rounded, so 10.9 is 10 and 0.9 is 0, which lies outside 1 to 10;
    // negatives and 1e30 are rejected too.
    const Case cases[] = {{"3.7", 3},          {"1", 1},           {"10", 10},
                          {"10.9", 10},        {"0", std::nullopt}, {"11", std::nullopt},
                          {"abc", std::nullopt}, {"0.9", std::nullopt}, {"-1", std::nullopt},
                          {"1e30", std::nullopt}, {" 5", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(typedDemoChoice(c.text), c.expected);
    }
}

}  // namespace
}  // namespace zavi
