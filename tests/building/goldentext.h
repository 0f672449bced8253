#pragma once
// Golden texts of the building tests' deck cards, and their lines.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "golden.h"

namespace zortest {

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
