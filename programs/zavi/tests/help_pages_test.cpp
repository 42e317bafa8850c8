// The manual page and the bash completion written from a table of commands: the page must be
// valid roff that shows every option, and the completion must offer what the table allows.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "programs/zavi/help_pages.h"

namespace zavi::cli {
namespace {

// Holds a flag without a value, choice lists, free values and a title with quotes and a backslash,
// so both the roff escaping and the completion's kinds of option are exercised.
constexpr auto kAnalysis = std::to_array<OptionSpec>({
    {"form", "1..4", "data form"},
    {"format", "text|json|csv", "output format"},
    {"gamma", "auto|VALUE", "location: searched, or fixed"},
    {"weighted", "", "weighted least squares"},
    {"xmin", "VALUE", "time axis minimum"},
    {"title", "TEXT", "title (default \"ZAVI\\0801\")"},
});
constexpr auto kRender = std::to_array<OptionSpec>({
    {"out", "FILE", ".png, .svg or .pdf (required)"},
    {"chart", "paper|data", "which chart"},
});
constexpr auto kRanks = std::to_array<OptionSpec>({{"confidence", "PERCENT", "limits too"}});

// A function-local static built once, so the Command entries can refer to the constexpr option
// arrays; the run functions are null since only pages are written.
const std::vector<Command>& fixtureCommands() {
    static const std::vector<Command> commands{
        {{"weibull"}, "FILE", "the analysis: m, η, γ (as --p asks)", kAnalysis, nullptr},
        {{"render", "weibull"}, "FILE", "the paper as a file", kRender, nullptr},
        {{"render", "data"}, "FILE", "the data chart as a file", kRender, nullptr},
        {{"median-ranks"}, "N", "ranks of a sample of N", kRanks, nullptr},
        {{"rng"}, "zvrnd|model-a|SEED", "a generator's sequence", kRanks, nullptr},
    };
    return commands;
}

// The folder name carries the process id so concurrent runs of the test do not share files; the
// destructor removes it with everything inside.
struct Scratch {
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("zavi-help-pages-" + std::to_string(::getpid()));
    Scratch() { std::filesystem::create_directories(folder); }
    ~Scratch() { std::filesystem::remove_all(folder); }
};

// Runs a shell command and returns its standard output only; if popen fails the result is empty,
// which the callers then see as missing output.
std::string run(const std::string& command) {
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return output;
    }
    std::array<char, 4096> buffer{};
    // fread returns 0 at end of file or on error, which ends the loop.
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        output.append(buffer.data(), n);
    }
    ::pclose(pipe);
    return output;
}

// Wraps text in single quotes for sh; each ' inside becomes '\'' (close, escaped quote, reopen),
// so it's becomes 'it'\''s'.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

TEST(RoffTextTest, EscapesWhatRoffWouldReadAsMarkup) {
    struct Case {
        const char* text;
        bool dashesAsMinus;
        const char* roff;
    };
    const Case cases[] = {
        {"--form", true, "\\-\\-form"},
        {"a-b", true, "a\\-b"},
        {"eye-fitted line", false, "eye-fitted line"},
        {"as --p asks; - for standard input", false, "as \\-\\-p asks; \\- for standard input"},
        {"(-x)", false, "(\\-x)"},
        {".png first", false, "\\&.png first"},
        {"'quoted", false, "\\&'quoted"},
        {"one\n.two", false, "one\n\\&.two"},
        {"mid.dle 'x'", false, "mid.dle 'x'"},
        {"C:\\data", false, "C:\\edata"},
        {"say \"hi\"", false, "say \\(dqhi\\(dq"},
        {"η ＺＡＶＩ", false, "η ＺＡＶＩ"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(roffText(c.text, c.dashesAsMinus), c.roff) << c.text;
    }
}

// -ww turns on all groff warnings and 2> sends them to a file that must stay empty; -k runs
// preconv for the UTF-8 text, and the wide -rLL line length keeps each option on one output line
// so the searches below find it whole.
TEST(ManPageTest, GroffFormatsEveryCommandAndOptionWithoutWarnings) {
    Scratch scratch;
    const auto page = scratch.folder / "zavi.1";
    {
        std::ofstream out(page);
        writeManPage(out, fixtureCommands(), "9.8.7");
    }
    const std::string text = run("LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -rLL=200n " +
                                 quoted(page.string()) + " 2>" +
                                 quoted((scratch.folder / "warnings").string()) +
                                 " | sed 's/.\\x08//g; s/\xe2\x88\x92/-/g; s/\xe2\x80\x90/-/g'");
    std::ifstream warningsFile(scratch.folder / "warnings");
    const std::string warnings{std::istreambuf_iterator<char>(warningsFile), {}};
    EXPECT_EQ(warnings, "");
    // Minus signs and hyphens read as "-": how groff shows them depends on the system.
    ASSERT_FALSE(text.empty());
    for (const char* expected : {
             "ZAVI 9.8.7",
             "zavi render weibull FILE [OPTIONS]",
             "zavi median-ranks N [OPTIONS]",
             "the analysis: m, η, γ (as --p asks)",
             "--format text|json|csv",
             "--weighted",
             "title (default \"ZAVI\\0801\")",
             ".png, .svg or .pdf (required)",
             "--confidence PERCENT",
         }) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
}

// Each case sources the script in bash, sets COMP_WORDS and COMP_CWORD by hand, calls _zavi and
// prints COMPREPLY one word per line.
TEST(BashCompletionTest, OffersTheWordsTheTableAllows) {
    Scratch scratch;
    const auto script = scratch.folder / "zavi.bash";
    {
        std::ofstream out(script);
        writeBashCompletion(out, fixtureCommands());
    }
    const auto files = scratch.folder / "files";
    std::filesystem::create_directories(files);
    // A file name with a space checks that names are offered whole, not split at the space.
    std::ofstream(files / "life data.DAT") << "";
    std::ofstream(files / "more.csv") << "";

    struct Case {
        std::vector<std::string> words;  // the last one is being completed
        std::vector<std::string> offered;
    };
    const std::vector<std::string> allFiles{"life data.DAT", "more.csv"};
    // Free values (--xmin, --form, median-ranks' N) offer nothing, choice lists offer their words,
    // FILE operands offer files; the "=" case is how bash splits --format=j into words.
    const Case cases[] = {
        {{""}, {"--help", "median-ranks", "render", "rng", "weibull"}},
        {{"re"}, {"render"}},
        {{"render", ""}, {"data", "weibull"}},
        {{"render", "w"}, {"weibull"}},
        {{"weibull", "--f"}, {"--form", "--format"}},
        {{"weibull", "life data.DAT", "--w"}, {"--weighted"}},
        {{"weibull", "--format", ""}, {"csv", "json", "text"}},
        {{"weibull", "--format", "=", "j"}, {"json"}},
        {{"weibull", "--gamma", ""}, {"auto"}},
        {{"weibull", "--xmin", ""}, {}},
        {{"weibull", "--form", ""}, {}},
        {{"weibull", ""}, allFiles},
        {{"render", "data", "--chart", "p"}, {"paper"}},
        {{"render", "data", "--out", "m"}, {"more.csv"}},
        {{"render", "weibull", "--"}, {"--chart", "--help", "--out"}},
        {{"median-ranks", ""}, {}},
        {{"median-ranks", "--c"}, {"--confidence"}},
        {{"rng", ""}, {"model-a", "zvrnd"}},
        {{"rng", "m"}, {"model-a"}},
        {{"rng", "--confidence", ""}, {}},
    };
    for (const Case& c : cases) {
        std::string words = "zavi";
        for (const std::string& word : c.words) {
            words += " " + quoted(word);
        }
        const std::string program = "source " + quoted(script.string()) + " && cd " +
                                    quoted(files.string()) + " && COMP_WORDS=(" + words +
                                    ") && COMP_CWORD=" + std::to_string(c.words.size()) +
                                    " && _zavi && printf '%s\\n' \"${COMPREPLY[@]}\"";
        std::istringstream lines(run("bash -c " + quoted(program)));
        std::vector<std::string> offered;
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty()) {
                offered.push_back(line);
            }
        }
        // The reply is sorted because its order is not what is checked; empty lines are dropped,
        // so no reply compares equal to an empty list.
        std::sort(offered.begin(), offered.end());
        EXPECT_EQ(offered, c.offered) << words;
    }
}

}  // namespace
}  // namespace zavi::cli
