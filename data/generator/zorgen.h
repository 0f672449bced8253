#pragma once
// Shared pieces of the data generator.
#include <cstddef>
#include <string>
#include <vector>

#include "objects/objectstream.h"

namespace zorgen {

// Writes OUTPUT from the readable SOURCE; throws zor::ZorError naming the source on bad input.
using Generator = void (*)(const std::string& source, const std::string& output);

// Rows of a comma-separated source, fields trimmed; "#" starts a comment line, blank lines are skipped.
std::vector<std::vector<std::string>> readCsv(const std::string& path);

// A text field of fixed width in the Windows Western code page, padded with blanks (or cut).
std::string Field(const std::string& utf8, std::size_t width);

// One record of the engine's binary data files, framed by its byte length before and after.
void Record(zor::MemoryStream& file, const zor::MemoryStream& record);

// Every registered class written and read back (gen_classes.cpp).
void classStreams(const std::string& source, const std::string& output);

}  // namespace zorgen
