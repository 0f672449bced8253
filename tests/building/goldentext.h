#pragma once
// Golden texts of the building tests' deck cards, and their lines.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zortest {

// The checked-in text golden/<name>; with ZOR_UPDATE_GOLDEN set, Actual is written there first.
inline std::string Golden(const std::string& name, const std::string& actual) {
    const std::string path = std::string(ZOR_TEST_SOURCE_DIR) + "/golden/" + name;
    if (std::getenv("ZOR_UPDATE_GOLDEN")) std::ofstream(path, std::ios::binary) << actual;
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The lines of A and B that differ, as "line n: a | b".
inline std::vector<std::string> DifferingLines(const std::string& A, const std::string& B) {
    const std::vector<std::string> a = Lines(A), b = Lines(B);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "<none>", y = i < b.size() ? b[i] : "<none>";
        if (x != y) out.push_back("line " + std::to_string(i + 1) + ": " + x + " | " + y);
    }
    return out;
}

}  // namespace zortest
