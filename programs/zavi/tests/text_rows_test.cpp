// The long tables' text rows, written straight into the text, are the rows the text writer lays
// out from their cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "programs/zavi/command_line.h"
#include "programs/zavi/commands.h"
#include "programs/zavi/result_writers.h"

namespace zavi::cli {
namespace {

CommandResult run(const std::vector<std::string>& words) {
    const std::span<const Command> commands = allCommands();
    // Only single-word commands are matched; multi-word commands such as "mc stress-strength" are
    // never found here.
    const auto command = std::find_if(commands.begin(), commands.end(), [&](const Command& c) {
        return c.words.size() == 1 && c.words[0] == words[0];
    });
    if (command == commands.end()) {
        // An unknown command fails the test and yields a default result, which then fails the
        // exit-code check.
        ADD_FAILURE() << words[0];
        return {};
    }
    const std::vector<std::string> rest(words.begin() + 1, words.end());
    const Arguments arguments = parseArguments(rest, command->options);
    EXPECT_TRUE(arguments.error.empty()) << arguments.error;
    // The command gets an empty input stream, so it must read its data from the files named.
    std::istringstream none;
    return command->run(arguments, none);
}

TEST(ZaviTextRows, ThePapersRowsAreTheirCellsLaidOut) {
    const std::string censored = std::string(ZAVI_FIXTURES) + "/censored.DAT";
    const std::string complete = std::string(ZAVI_FIXTURES) + "/complete.DAT";
    const std::vector<std::vector<std::string>> cases = {
        {"weibull", censored},
        {"weibull", censored, "--gamma", "auto", "--confidence", "90"},
        {"normal", complete, "--confidence", "95"},
        {"lognormal", censored},
        {"extreme", complete, "--minima", "--confidence", "80"},
    };
    for (const auto& words : cases) {
        SCOPED_TRACE(words[0] + " " + words.back());
        const CommandResult result = run(words);
        ASSERT_EQ(result.exitCode, kExitOk);
        // A copy with each direct row writer cleared makes writeText lay out those rows from their
        // cells.
        CommandResult byCells = result;
        int direct = 0;
        for (auto& item : byCells.items) {
            if (auto* table = std::get_if<Table>(&item); table != nullptr && table->appendTextRow) {
                table->appendTextRow = nullptr;
                ++direct;
            }
        }
        // Each case has exactly one table with a direct text row writer.
        EXPECT_EQ(direct, 1);
        std::ostringstream written;
        std::ostringstream laidOut;
        writeText(result, written);
        writeText(byCells, laidOut);
        const std::string text = written.str();
        EXPECT_EQ(text, laidOut.str());
        // More than 8 lines ensures the comparison covers table rows, not just an empty or
        // near-empty text.
        EXPECT_GT(std::count(text.begin(), text.end(), '\n'), 8);
    }
}

}  // namespace
}  // namespace zavi::cli
