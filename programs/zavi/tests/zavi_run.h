/*
 * Runs the zavi binary through the shell and captures what it does. Arguments are quoted, standard
 * input comes from a file, and standard output and error are redirected into a temporary folder
 * named per process. Those files are read back into a ZaviRun along with the exit status, and the
 * folder is then removed. parseJson turns captured output into a JSON object and records a test
 * failure, with the parser's message and the text, when the output does not parse.
 */
#pragma once
// Running the command-line tool as a user runs it, and reading its JSON.

#include <gtest/gtest.h>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zavi::zavi_testing {

struct ZaviRun {
    // Stays -1 when the shell's child did not exit normally, for instance when a signal ended it.
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs zavi with the arguments (each quoted for the shell), standard input from a file if any.
inline ZaviRun runZavi(const std::vector<std::string>& args, const std::string& input = {}) {
    // The process id in the name keeps separate test processes apart; successive calls within one
    // process reuse the folder, since each call removes it at the end.
    const auto folder =
        std::filesystem::temp_directory_path() / ("zavi-cli-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::string command = std::string("'") + ZAVI_BINARY + "'";
    for (const std::string& arg : args) {
        command += " '" + arg + "'";
    }
    const auto inPath = folder / "stdin";
    // The stdin file is written even when input is empty, so the command never reads the terminal.
    std::ofstream(inPath, std::ios::binary) << input;
    command += " < '" + inPath.string() + "' > '" + (folder / "out").string() + "' 2> '" +
               (folder / "err").string() + "'";
    const int status = std::system(command.c_str());
    ZaviRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readText(folder / "out");
    run.err = readText(folder / "err");
    std::filesystem::remove_all(folder);
    return run;
}

inline QJsonObject parseJson(const std::string& text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n"
                                                     << text;
    return document.object();
}

}  // namespace zavi::zavi_testing
