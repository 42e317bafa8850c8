#pragma once
// The command line of zavi, shared by its two executables: `zavi` (the analyses, no Qt), which
// hands chart commands to `zavi-render` (the same commands with Qt's chart writer installed).

namespace zavi::cli {

// Parses the command line, runs the command and returns the exit code.
int runTool(int argc, char** argv);

}  // namespace zavi::cli
