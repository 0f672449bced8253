#pragma once
// Golden texts of the building tests' deck cards, and their lines.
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

}  // namespace zortest
