#pragma once
// The tool's reference pages, written from the same command and option tables as `--help` so
// that they cannot disagree with it: the manual page (roff, section 1) and the bash completion.
// The build writes both with the hidden options `zavi --man` and `zavi --bash-completion`.

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "programs/zavi/commands.h"

namespace zavi::cli {

// Text for a roff line: backslashes kept, a leading period or quote not read as a request,
// dashes of option names as minus signs when asked.
std::string roffText(std::string_view text, bool dashesAsMinus = false);

void writeManPage(std::ostream& out, std::span<const Command> commands, std::string_view version);

// A bash script defining the completion function _zavi for the command zavi: command words,
// each command's options, the choices of an option or argument with a fixed set of values, and
// file names where a file is expected.
void writeBashCompletion(std::ostream& out, std::span<const Command> commands);

}  // namespace zavi::cli
