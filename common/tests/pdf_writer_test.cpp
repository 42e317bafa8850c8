#include "common/core/pdf_writer.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace zavi {
namespace {

// The file's cross-reference table must point at every object, and its startxref at the table:
// a reader that trusts them (every strict one) finds nothing otherwise.
void expectConsistentStructure(const std::string& pdf) {
    ASSERT_EQ(pdf.rfind("%PDF-1.4\n", 0), 0u);
    ASSERT_TRUE(pdf.ends_with("%%EOF\n"));
    const std::size_t startxref = pdf.rfind("startxref\n");
    ASSERT_NE(startxref, std::string::npos);
    const std::size_t xref = std::stoul(pdf.substr(startxref + 10));
    ASSERT_EQ(pdf.compare(xref, 5, "xref\n"), 0);
    std::smatch size;
    const std::string table = pdf.substr(xref);
    ASSERT_TRUE(std::regex_search(table, size, std::regex("xref\n0 (\\d+)\n")));
    const int count = std::stoi(size[1]);
    std::size_t entry = xref + size.length(0) + 20;  // after the free entry of object 0
    for (int k = 1; k < count; ++k, entry += 20) {
        const std::size_t offset = std::stoul(pdf.substr(entry, 10));
        const std::string head = std::to_string(k) + " 0 obj\n";
        EXPECT_EQ(pdf.compare(offset, head.size(), head), 0) << "object " << k;
    }
    // Every stream is as long as its dictionary says.
    const std::regex stream("/Length (\\d+) >>\nstream\n");
    for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), stream);
         it != std::sregex_iterator(); ++it) {
        const std::size_t begin = std::size_t(it->position(0) + it->length(0));
        const std::size_t length = std::stoul((*it)[1]);
        EXPECT_EQ(pdf.compare(begin + length, 10, "endstream\n"), 0);
    }
}

TEST(PdfWriter, PagesAndCrossReferences) {
    struct Row {
        const char* name;
        std::size_t lines;
        int pages;
    };
    // A4 at 9 pt with a pitch of 11.25 pt holds 65 lines between the margins and the foot.
    for (const Row& row : {Row{"empty", 0, 1}, Row{"one page", 65, 1}, Row{"two pages", 66, 2},
                           Row{"four pages", 200, 4}}) {
        SCOPED_TRACE(row.name);
        PdfTextDocument document{"title", std::vector<std::string>(row.lines, "line"), 9.0};
        const std::string pdf = pdfBytes(document);
        expectConsistentStructure(pdf);
        EXPECT_NE(pdf.find("/Count " + std::to_string(row.pages) + " >>"), std::string::npos);
        EXPECT_NE(
            pdf.find("(" + std::to_string(row.pages) + " / " + std::to_string(row.pages) + ") Tj"),
            std::string::npos);
    }
}

TEST(PdfWriter, TextIsEscapedAndCutAtTheEdge) {
    struct Row {
        const char* text;
        const char* literal;
    };
    for (const Row& row : {Row{"a (b) c\\d", "(a \\(b\\) c\\\\d)"}, Row{"μ=1 é", "(?=1 \\351)"},
                           Row{"ワイブル", "(?\?\?\?)"}, Row{"\xff", "(?)"}}) {
        EXPECT_EQ(pdfLiteral(row.text), row.literal) << row.text;
    }
    // 595.28 - 2 * 42 points take 94 characters of 9 pt Courier; a longer line is cut there,
    // a multi-byte character counting once.
    const std::string longLine = "é" + std::string(200, 'x');
    const std::string pdf = pdfBytes({"t", {longLine}, 9.0});
    EXPECT_NE(pdf.find("(\\351" + std::string(93, 'x') + ") Tj"), std::string::npos);
}

}  // namespace
}  // namespace zavi
