/*
 * Holds the process's one chart writer and routes chart surfaces and file writes through it.
 * installChartWriter replaces the writer kept in a function-local static. chartSurface and
 * writeChart reach it through chartWriter, which throws std::logic_error until a writer is
 * installed. writeChart rejects a bad file ending before it calls the writer.
 */
#include "programs/zavi/chart_output.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace zavi::cli {

namespace {

std::optional<ChartWriter>& installedWriter() {
    static std::optional<ChartWriter> writer;
    return writer;
}

const ChartWriter& chartWriter() {
    if (!installedWriter()) {
        // The tool hands chart commands to zavi-render before running them.
        throw std::logic_error("a chart command ran without a chart writer");
    }
    return *installedWriter();
}

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

void installChartWriter(const ChartWriter& writer) { installedWriter() = writer; }

bool chartWriterInstalled() { return installedWriter().has_value(); }

RecordedSurface& chartSurface() { return chartWriter().surface(); }

std::string chartPathProblem(const std::string& path) {
    static constexpr std::array<std::string_view, 3> kEndings{".png", ".svg", ".pdf"};
    // Only the last four characters are compared, after lowercasing: "plot.SVG" passes as ".svg",
    // and a path shorter than four characters gets an empty ending that matches none of them.
    std::string ending = path.size() >= 4 ? path.substr(path.size() - 4) : std::string();
    std::transform(ending.begin(), ending.end(), ending.begin(), asciiLower);
    if (std::find(kEndings.begin(), kEndings.end(), ending) != kEndings.end()) {
        return {};
    }
    return "the output file must end in .png, .svg or .pdf: " + path;
}

std::string writeChart(const RecordedSurface& surface, const std::string& path, int width,
                       int height) {
    if (std::string problem = chartPathProblem(path); !problem.empty()) {
        return problem;
    }
    return chartWriter().write(surface, path, width, height);
}

}  // namespace zavi::cli
