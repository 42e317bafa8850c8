// zavi validate: the reference cases with their verdicts, and a dated PDF report of them for a
// validation file.
#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <ctime>
#include <sstream>
#include <string>

#include "common/core/file_replace.h"
#include "common/core/number_text.h"
#include "common/core/pdf_writer.h"
#include "programs/zavi/commands.h"
#include "programs/zavi/result_writers.h"
#include "programs/zavi/validation.h"
#include "programs/zavi/working_table_output.h"

namespace zavi::cli {

namespace {

constexpr auto kValidateOwnOptions = std::to_array<OptionSpec>({
    {"report", "FILE.pdf", "also write the results as a dated PDF report"},
});
// The one own option, --report, followed by the format options every result-printing command
// shares.
constexpr auto kValidateOptions = joinOptions(kValidateOwnOptions, kFormatOptions);

// The computed value with two digits more than the stated ones.
std::string computedText(double value, std::string_view expected) {
    // Two more decimals than the source states: "76.08" has 5 - 2 - 1 = 2 decimals, so the picture
    // is "0.0000" and 76.0821 prints as "76.0821"; a missing value is NaN and prints "-".
    const std::size_t point = expected.find('.');
    const std::size_t decimals =
        (point == std::string_view::npos ? 0 : expected.size() - point - 1) + 2;
    return std::isfinite(value) ? formatPicture(value, "0." + std::string(decimals, '0'))
                                : std::string("-");
}

// Half a unit of the last stated digit, written out: "76.08" gives "0.005".
std::string toleranceText(std::string_view expected) {
    // "100" has no point and gives "0.5"; "0.409" gives "0.0005", the same half unit
    // statedTolerance computes as a number.
    const std::size_t point = expected.find('.');
    const std::size_t decimals = point == std::string_view::npos ? 0 : expected.size() - point - 1;
    return "0." + std::string(decimals, '0') + "5";
}

// The machine the report was made on: system, release, architecture and host name.
std::string machineText() {
    // Zero-initialised, so the fields are empty strings should uname leave them untouched.
    struct utsname name {};
    if (::uname(&name) != 0) {
        return "unknown";
    }
    return std::string(name.sysname) + " " + name.release + " " + name.machine + " (" +
           name.nodename + ")";
}

bool hasPdfExtension(std::string_view path) {
    // A name must have at least one character before ".pdf", so ".pdf" alone is refused; the
    // comparison ignores case, so "Report.PDF" passes.
    if (path.size() < 5) {
        return false;
    }
    std::string ending(path.substr(path.size() - 4));
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ending == ".pdf";
}

CommandResult runValidate(const Arguments& args, std::istream&) {
    CommandResult result;
    result.printOnFailure = true;
    const auto report = args.value("report");
    if (report && !hasPdfExtension(*report)) {
        // Cleared for the option error, which comes before any table exists.
        result.printOnFailure = false;
        return result.fail(kExitUsageError, "--report: give a file name ending in .pdf");
    }

    Table cases{"sources", {{"case", "case", 26}, {"source", "source", 0}}, {}};
    Table results{"results",
                  {{"case", "case", 26},
                   {"quantity", "quantity", 16},
                   {"expected", "expected", 11},
                   {"computed", "computed", 13},
                   {"tolerance", "tolerance", 10},
                   {"verdict", "verdict", 8}},
                  {}};
    int quantities = 0;
    int failed = 0;
    for (const ReferenceCase& reference : referenceCases()) {
        // Every case is listed even when its computation returns nothing; its quantities then
        // appear with "-" and FAIL.
        cases.rows.push_back({Cell::text(reference.name), Cell::text(reference.source)});
        for (const ReferenceOutcome& outcome : runReferenceCase(reference)) {
            ++quantities;
            failed += outcome.passed ? 0 : 1;
            // Each number cell pairs the double with its display text, so the expected value shows
            // exactly as the source states it.
            results.rows.push_back(
                {Cell::text(outcome.caseName), Cell::text(outcome.quantity),
                 Cell::number(outcome.expectedValue, outcome.expected),
                 Cell::number(outcome.computed, computedText(outcome.computed, outcome.expected)),
                 Cell::number(outcome.tolerance, toleranceText(outcome.expected)),
                 Cell::text(outcome.passed ? "pass" : "FAIL")});
        }
    }
    fitColumnWidths(cases);
    fitColumnWidths(results);
    const auto cell = [](int count) { return Cell::number(count); };
    // The three values also form one text line, "N cases, M quantities, K failed".
    result.value("cases", cell(int(cases.rows.size()))).linePart("", " cases, ");
    result.value("quantities", cell(quantities)).linePart("", " quantities, ");
    result.value("failed", cell(failed)).line("", " failed");
    // The report lists each case with its source on a line of its own (a source is longer than
    // the page is wide), then the results as the text form prints them.
    std::vector<std::string> caseLines;
    for (const ReferenceCase& reference : referenceCases()) {
        caseLines.push_back(reference.name);
        caseLines.push_back("    " + reference.source);
    }
    // summary copies the value items and then the results table before results is moved into
    // result. It leaves out the sources table, whose long lines go into the report as caseLines
    // instead.
    CommandResult summary;
    summary.items = result.items;
    summary.add(results);
    result.add(std::move(cases));
    result.add(std::move(results));

    if (report) {
        // The date is taken in UTC through gmtime_r, so the report does not depend on the
        // machine's time zone.
        const std::time_t now =
            std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        std::tm utc{};
        ::gmtime_r(&now, &utc);
        char date[32];
        std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S UTC", &utc);
        PdfTextDocument document;
        document.title = "ZAVI validation report";
        document.lines = {"ZAVI validation report",
                          "",
                          std::string("date     : ") + date,
                          std::string("version  : zavi ") + ZAVI_VERSION +
                              " (the analyses of every ZAVI program of this version)",
                          "machine  : " + machineText(),
                          std::string("verdict  : ") +
                              (failed == 0 ? "every quantity passed" : "SOME QUANTITIES FAILED"),
                          ""};
        document.lines.insert(document.lines.end(), caseLines.begin(), caseLines.end());
        document.lines.push_back("");
        std::ostringstream written;
        // The text form is split at newlines because the PDF document takes one string per line.
        writeText(summary, written);
        std::istringstream text(written.str());
        std::string line;
        while (std::getline(text, line)) {
            document.lines.push_back(line);
        }
        // A failed write sets the data-error exit code, but the tables are still returned and
        // printed.
        const FileWriteStatus status = replaceFile(*report, pdfBytes(document));
        if (status != FileWriteStatus::Ok) {
            result.error(*report + ": " + std::string(fileWriteStatusText(status)));
            result.exitCode = kExitDataError;
        }
    }
    // Failed quantities also give kExitDataError, set after the report is written, so a report is
    // produced and states the failing verdict.
    if (failed > 0) {
        result.error(std::to_string(failed) + " of " + std::to_string(quantities) +
                     " quantities failed");
        result.exitCode = kExitDataError;
    }
    return result;
}

}  // namespace

const Command kValidateCommand{
    {"validate"},
    "",
    "reference cases (published data sets and results, distribution tables, the manuals' worked "
    "values) run through the programs' code, with verdicts",
    kValidateOptions,
    runValidate};

}  // namespace zavi::cli
