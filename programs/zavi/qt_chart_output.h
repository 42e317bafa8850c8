#pragma once
// The chart writer of zavi-render: Qt on its offscreen platform, started when the first chart is
// drawn, with the windows' fonts and painters.

namespace zavi::cli {

void installQtChartWriter();

}  // namespace zavi::cli
