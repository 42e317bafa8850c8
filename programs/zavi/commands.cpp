#include "programs/zavi/commands.h"

#include <array>
#include <functional>

namespace zavi::cli {

std::span<const Command> allCommands() {
    static const std::array<std::reference_wrapper<const Command>, 4> table{
        kWeibullCommand, kRenderWeibullCommand, kPercentWeibullCommand, kMedianRanksCommand};
    static const std::vector<Command> commands(table.begin(), table.end());
    return commands;
}

}  // namespace zavi::cli
