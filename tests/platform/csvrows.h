#pragma once
// The one reader of the shipped CSV sources in the tests, as the data generator reads them: blank
// lines, comments ("#") and directives ("!") left out, every field trimmed.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/toolkit.h"

namespace zortest {

using CsvRow = std::vector<std::string>;

// A line that ends in a comma has an empty last field, which the tables that count their columns
// by the header keep; the others read the line as if the comma were not there.
enum class TrailingComma { Ignored, EmptyField };

inline std::vector<CsvRow> CsvRows(const std::string& path, TrailingComma trailing = TrailingComma::Ignored) {
    std::ifstream in(path);
    std::vector<CsvRow> rows;
    for (std::string line; std::getline(in, line);) {
        const std::string t = zor::Trim(line);
        if (t.empty() || t[0] == '#' || t[0] == '!') continue;
        CsvRow fields;
        std::stringstream ss(t);
        for (std::string f; std::getline(ss, f, ',');) fields.push_back(zor::Trim(f));
        if (trailing == TrailingComma::EmptyField && t.back() == ',') fields.push_back("");
        rows.push_back(fields);
    }
    return rows;
}

}  // namespace zortest
