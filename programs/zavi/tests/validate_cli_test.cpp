// zavi validate run as a user runs it: every case passes, the three forms, and the PDF report.
#include <gtest/gtest.h>
#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <unistd.h>
#include <filesystem>

#include "programs/zavi/tests/zavi_run.h"

namespace zavi {
namespace {

using zavi_testing::parseJson;
using zavi_testing::readText;
using zavi_testing::runZavi;
using zavi_testing::ZaviRun;

TEST(ZaviValidate, EveryCasePassesInEveryForm) {
    const ZaviRun json = runZavi({"validate", "--format", "json"});
    ASSERT_EQ(json.exitCode, 0) << json.err << json.out;
    const QJsonObject object = parseJson(json.out);
    EXPECT_EQ(object["failed"].toInt(), 0);
    const QJsonArray results = object["results"].toArray();
    // Each result row is one quantity, so the row count must equal the reported number of
    // quantities.
    EXPECT_EQ(results.size(), object["quantities"].toInt());
    EXPECT_GE(object["cases"].toInt(), 8);
    for (const auto& row : results) {
        const QJsonObject r = row.toObject();
        EXPECT_EQ(r["verdict"].toString(), "pass") << r["case"].toString().toStdString();
        // The tolerance is checked again here, separately from the verdict the command printed.
        EXPECT_LE(std::abs(r["computed"].toDouble() - r["expected"].toDouble()),
                  r["tolerance"].toDouble());
    }
    // The published Weibull examples are among them.
    bool nist = false;
    for (const auto& row : results) {
        // The expected value is compared exactly, so the case must carry 1.7208 as written.
        nist = nist || (row.toObject()["case"].toString() == "weibull-mle-nist" &&
                        row.toObject()["quantity"].toString() == "m" &&
                        row.toObject()["expected"].toDouble() == 1.7208);
    }
    EXPECT_TRUE(nist);

    const ZaviRun csv = runZavi({"validate", "--format", "csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    // The leading newline shows the results table follows an earlier section; its first row is the
    // rank-regression m.
    EXPECT_NE(csv.out.find("\ncase,quantity,expected,computed,tolerance,verdict\n"
                           "weibull-rank-regression,m,1.4429,"),
              std::string::npos)
        << csv.out;
    const ZaviRun text = runZavi({"validate"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find(" 0 failed\n"), std::string::npos) << text.out;
    // No row may contain FAIL, whatever the summary line says.
    EXPECT_EQ(text.out.find("FAIL"), std::string::npos) << text.out;
}

TEST(ZaviValidate, WritesADatedPdfReport) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("zavi-validate-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto pdf = folder / "report.pdf";
    const ZaviRun run = runZavi({"validate", "--report", pdf.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string bytes = readText(pdf);
    // rfind at position 0 tests that the file starts with the header.
    EXPECT_EQ(bytes.rfind("%PDF-1.4", 0), 0u);
    EXPECT_TRUE(bytes.ends_with("%%EOF\n"));
    // The date is the day's in UTC (a run across midnight may see yesterday's).
    const QDate today = QDateTime::currentDateTimeUtc().date();
    // Either today's or yesterday's UTC date is accepted.
    const bool dated =
        bytes.find("(date     : " + today.toString(Qt::ISODate).toStdString()) !=
            std::string::npos ||
        bytes.find("(date     : " + today.addDays(-1).toString(Qt::ISODate).toStdString()) !=
            std::string::npos;
    EXPECT_TRUE(dated);
    // The labels are searched with their opening parenthesis, as they appear inside PDF string
    // literals.
    EXPECT_NE(bytes.find("(version  : zavi "), std::string::npos);
    EXPECT_NE(bytes.find("(machine  : "), std::string::npos);
    EXPECT_NE(bytes.find("weibull-mle-nist"), std::string::npos);

    // A report that is no PDF name is refused; one that cannot be written fails after the
    // results.
    const ZaviRun named = runZavi({"validate", "--report", (folder / "report.txt").string()});
    EXPECT_EQ(named.exitCode, 2);
    // A refused name is rejected before anything is written, so no file exists.
    EXPECT_FALSE(std::filesystem::exists(folder / "report.txt"));
    const ZaviRun missing = runZavi({"validate", "--report", (folder / "no/such.pdf").string()});
    EXPECT_EQ(missing.exitCode, 1);
    // The error names the file that could not be written.
    EXPECT_NE(missing.err.find("such.pdf"), std::string::npos) << missing.err;
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace zavi
