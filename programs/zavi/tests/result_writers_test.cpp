// The writers every command prints through: one result, three forms.
#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <sstream>
#include <string>

#include "programs/zavi/result_writers.h"

namespace zavi::cli {
namespace {

// Values around a table, with items and columns limited to some forms, a missing number, a
// fraction shown in percent in the text form only and a text that needs quoting in CSV.
CommandResult sampleResult() {
    CommandResult result;
    // Shown as a line with the prefix "name: " in text and JSON only. The CSV header "name,value"
    // is the section header, not this item.
    result.value("name", Cell::text("a, \"b\"")).line("name: ").only(kText | kJson);
    // linePart leaves the line open, so the next value continues it: "3 items, shape = 1.442875".
    result.value("count", Cell::number(3)).linePart("", " items");
    result.value("hidden", Cell::text("csv only")).only(kCsv);
    // A float: text and JSON print its shortest digits, while CSV prints the double it widens to.
    result.value("shape", Cell::number(1.442875F)).line(", shape = ");
    // Each column gives a key, a heading, a text width and, optionally, the forms it appears in: k
    // appears in text and CSV, F in all three forms, and note in JSON only.
    Table table{
        "rows", {{"k", "k", 4, kText | kCsv}, {"F", "F[%]", 10}, {"note", "note", 6, kJson}}, {}};
    // The second argument of Cell::number is the text shown in the text form; JSON and CSV keep
    // the number 0.25.
    table.rows.push_back({Cell::number(1), Cell::number(0.25F, "25.0"), Cell::text("x\ny")});
    // NAN shown as "-" becomes null in JSON and an empty field in CSV; Cell::none is null in JSON.
    table.rows.push_back({Cell::number(2), Cell::number(NAN, "-"), Cell::none()});
    // A percent cell stores the fraction: text shows 0.1250 (0.00125 × 100), while JSON and CSV
    // keep 0.00125.
    table.rows.push_back({Cell::number(3), Cell::percent(0.00125F), Cell::text("p")});
    result.add(std::move(table));
    // Text uses the display "69.03246"; JSON and CSV print every digit of the double.
    result.value("mean", Cell::number(69.03245662161106, "69.03246")).line("mean = ", " hr");
    result.value("level", Cell::none()).line("level = ").only(kJson | kCsv);
    return result;
}

// Runs any writer with the (result, stream) signature and returns what it wrote.
template <typename Writer>
std::string written(Writer writer, const CommandResult& result) {
    std::ostringstream out;
    writer(result, out);
    return out.str();
}

TEST(ResultWriters, TextLaysOutValueLinesAndTablesInBlocks) {
    // Text columns have no separator and are right-aligned to their widths: "   k" takes 4
    // characters and "      F[%]" takes 10. A blank line sets the table off from the lines around
    // it.
    EXPECT_EQ(written(writeText, sampleResult()),
              "name: a, \"b\"\n"
              "3 items, shape = 1.442875\n"
              "\n"
              "   k      F[%]\n"
              "   1      25.0\n"
              "   2         -\n"
              "   3    0.1250\n"
              "\n"
              "mean = 69.03246 hr\n");
    // A table first, a table after a table, and a line left open at the end.
    CommandResult tables;
    tables.add(Table{"a", {{"x", "x", 3}}, {{Cell::number(1)}}});
    tables.add(Table{"b", {{"y", "y", 3}}, {{Cell::text("z")}}});
    tables.value("tail", Cell::text("t")).linePart("> ");
    // A leading table gets no blank line above it, tables get one blank line between them, and a
    // line left open is closed with a newline at the end.
    EXPECT_EQ(written(writeText, tables), "  x\n  1\n\n  y\n  z\n\n> t\n");
    // Rows wider than any usual line keep their cells in order, each right-aligned.
    const std::string wide(300, 'w');
    CommandResult wideRows;
    wideRows.add(Table{"w",
                       {{"a", "a", 3}, {"b", "b", 250}, {"c", "c", 2}, {"d", "d", 3}},
                       {{Cell::number(1), Cell::text(wide), Cell::text("c"), Cell::number(2)},
                        {Cell::number(3), Cell::text("b"), Cell::text("c"), Cell::number(4)}}});
    // The 300-character cell overflows its width of 250 and is printed whole. Later columns are
    // pushed right, not cut: the other rows pad b to 250 ("  a" + 249 spaces + "b").
    EXPECT_EQ(written(writeText, wideRows), "  a" + std::string(249, ' ') + "b c  d\n" + "  1" +
                                                wide + " c  2\n" + "  3" + std::string(249, ' ') +
                                                "b c  4\n");
}

TEST(ResultWriters, JsonKeepsTheOrderAndTheDigitsOfEachPrecision) {
    const std::string json = written(writeJson, sampleResult());
    // Items keep insertion order with the table between shape and mean. k (text and CSV only) and
    // hidden (CSV only) are left out, and each row is an object on one line.
    EXPECT_EQ(json,
              "{\n"
              "  \"name\": \"a, \\\"b\\\"\",\n"
              "  \"count\": 3,\n"
              "  \"shape\": 1.442875,\n"
              "  \"rows\": [\n"
              "    {\"F\": 0.25, \"note\": \"x\\ny\"},\n"
              "    {\"F\": null, \"note\": null},\n"
              "    {\"F\": 0.00125, \"note\": \"p\"}\n"
              "  ],\n"
              "  \"mean\": 69.03245662161106,\n"
              "  \"level\": null\n"
              "}\n");
    QJsonParseError error;
    // The string is parsed back with Qt to confirm strict validity and that the escaped newline
    // comes back as a real one.
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(document.object()["rows"].toArray()[0].toObject()["note"].toString(), "x\ny");
}

TEST(ResultWriters, CsvGivesTheValuesThenEachTableQuotingTexts) {
    // A float is widened to double digits in CSV (1.442875F is 1.4428750276565552).
    EXPECT_EQ(written(writeCsv, sampleResult()),
              "name,value\n"
              "count,3\n"
              "hidden,csv only\n"
              "shape,1.4428750276565552\n"
              "mean,69.03245662161106\n"
              "level,\n"
              "\n"
              "k,F\n"
              "1,0.25\n"
              "2,\n"
              "3,0.0012499999720603228\n");
    // Without values there is no name,value section; texts are quoted as RFC 4180 says.
    CommandResult texts;
    // The header key "a,b" must be quoted too; an empty text gives an empty unquoted field.
    texts.add(Table{"t",
                    {{"text", "text", 1}, {"a,b", "a,b", 1}},
                    {{Cell::text("comma, here"), Cell::text("say \"hi\"")},
                     {Cell::text("two\nlines"), Cell::text("cr\r")},
                     {Cell::text("plain"), Cell::text("")}}});
    EXPECT_EQ(written(writeCsv, texts),
              "text,\"a,b\"\n"
              "\"comma, here\",\"say \"\"hi\"\"\"\n"
              "\"two\nlines\",\"cr\r\"\n"
              "plain,\n");
}

TEST(ResultWriters, JsonStringsAreValidUtf8WithControlCharactersEscaped) {
    struct Case {
        const char* name;
        std::string text;
        std::string json;
    };
    // In the cases below, each rejected input byte becomes exactly one fffd, e.g. the five
    // overlong bytes give five.
    const std::string fffd = "\xEF\xBF\xBD";
    const Case cases[] = {
        {"valid 2, 3 and 4 bytes", "\xC2\xB5 日 \xF0\x9F\x98\x80",
         "\"\xC2\xB5 日 \xF0\x9F\x98\x80\""},
        {"CP932 bytes", "\x93\xFA", "\"" + fffd + fffd + "\""},
        {"cut off at the end", "a\xE3\x81", "\"a" + fffd + fffd + "\""},
        {"cut off before ASCII", "\xE3\x81z", "\"" + fffd + fffd + "z\""},
        {"overlong forms", "\xC0\x80\xE0\x80\xAF", "\"" + fffd + fffd + fffd + fffd + fffd + "\""},
        {"surrogate", "\xED\xA0\x80", "\"" + fffd + fffd + fffd + "\""},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "\"" + fffd + fffd + fffd + fffd + "\""},
        {"escapes", "\"\\\n\r\t\x01\x1F", "\"\\\"\\\\\\n\\r\\t\\u0001\\u001f\""},
        {"NUL", std::string("a\0b", 3), "\"a\\u0000b\""},
    };
    for (const Case& c : cases) {
        // Names the failing case, since the loop runs all of them under one test.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(jsonString(c.text), c.json);
    }
    // Every byte value, alone and after a lead byte, parses strictly.
    std::string all;
    // 768 bytes: each byte value alone, then after the lead byte 0xE3, so every continuation
    // candidate is tried.
    for (int byte = 0; byte < 256; ++byte) {
        all += static_cast<char>(byte);
        all += "\xE3";
        all += static_cast<char>(byte);
    }
    QJsonParseError error;
    // Wrapped in an array so the document has a container at top level; the test needs only the
    // parse error, not the value.
    QJsonDocument::fromJson(QByteArray::fromStdString("[" + jsonString(all) + "]"), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
}

TEST(ResultWriters, MessagesGoToTheirOwnStream) {
    CommandResult result;
    result.warning("few points");
    // fail keeps the warning already added and returns the result with the given exit code.
    const CommandResult failed = result.fail(kExitDataError, "データが不足です。");
    EXPECT_EQ(failed.exitCode, kExitDataError);
    // Warnings come first with "zavi: warning: ", and the failure message follows with "zavi: ".
    EXPECT_EQ(written(writeMessages, failed),
              "zavi: warning: few points\nzavi: データが不足です。\n");
}

}  // namespace
}  // namespace zavi::cli
