#pragma once
// Charts of the command-line tool: drawn on the same recorded surface as in the windows and
// written to PNG, SVG or PDF, without any window or display.

#include <string>

#include "common/core/recorded_surface.h"

namespace zavi::cli {

// A surface of the chart windows' size measuring text with the windows' fonts. Starts Qt on its
// offscreen platform the first time.
RecordedSurface& chartSurface();

// Empty when the path names a chart file (….png, ….svg or ….pdf in any case), otherwise why not.
std::string chartPathProblem(const std::string& path);

// Writes the surface to a file named ….png, ….svg or ….pdf at the size in pixels (points for
// PDF): drawn in memory, then replacing the file whole, so that a failed write leaves an existing
// file as it was. Empty on success, otherwise why not ("cannot write F: disk full").
std::string writeChart(const RecordedSurface& surface, const std::string& path, int width,
                       int height);

}  // namespace zavi::cli
