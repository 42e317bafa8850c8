// The floor of a command-line analysis: a plain C++ program that reads the data file a command
// would read, and does nothing else. scripts/compare-zavi-speed times `zavi` commands against it.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: read_floor FILE\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot open\n", argv[1]);
        return 1;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::printf("%zu bytes\n", bytes.size());
    return 0;
}
