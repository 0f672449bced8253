#pragma once
// Shared pieces of the data generator.
#include <string>
#include <vector>

namespace zorgen {

// Writes OUTPUT from the readable SOURCE; throws zor::ZorError naming the source on bad input.
using Generator = void (*)(const std::string& source, const std::string& output);

// Rows of a comma-separated source, fields trimmed; "#" starts a comment line, blank lines are skipped.
std::vector<std::vector<std::string>> readCsv(const std::string& path);

}  // namespace zorgen
