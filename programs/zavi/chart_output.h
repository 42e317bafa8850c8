#pragma once
// Charts of the command-line tool: drawn on the same recorded surface as in the windows and
// written to PNG, SVG or PDF, without any window or display.
//
// Drawing needs Qt (its fonts measure the texts, its painters write the files), which the
// analyses do not: `zavi` links no Qt and hands every chart command to its companion executable
// `zavi-render`, the same commands built with a chart writer installed.

#include <string>

#include "common/core/recorded_surface.h"

namespace zavi::cli {

// How charts are drawn and written; installed once at start by the executable that draws them.
struct ChartWriter {
    // A surface of the chart windows' size measuring text with the windows' fonts.
    RecordedSurface& (*surface)();
    // Writes the surface to a chart file at the size in pixels (points for PDF). Empty on
    // success, otherwise why not.
    std::string (*write)(const RecordedSurface& surface, const std::string& path, int width,
                         int height);
};
void installChartWriter(const ChartWriter& writer);
bool chartWriterInstalled();

// The surface of the installed chart writer.
RecordedSurface& chartSurface();

// Empty when the path names a chart file (….png, ….svg or ….pdf in any case), otherwise why not.
std::string chartPathProblem(const std::string& path);

// Writes the surface to a file named ….png, ….svg or ….pdf at the size in pixels (points for
// PDF): drawn in memory, then replacing the file whole, so that a failed write leaves an existing
// file as it was. Empty on success, otherwise why not ("cannot write F: disk full").
std::string writeChart(const RecordedSurface& surface, const std::string& path, int width,
                       int height);

}  // namespace zavi::cli
