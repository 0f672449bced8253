#pragma once
// The named colours of external and internal surfaces and of glazing frames. Each colour carries
// one 32-bit value; the shipped libraries hold there the colour's solar absorptance in per cent.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "reference/namedtable.h"

namespace zor {

using TColour = std::uint32_t;
// Colour names in file order, each with its value; an index into a list is what constructions keep.
using TColourList = NamedTable<TColour>;

// Longest colour name a colour file holds.
constexpr std::size_t MaxColourNameLength = 30;

// Reads a colour file (a 32-bit count, then per colour 31 bytes holding a short string and the
// 32-bit value) into List, emptied first. A damaged file: StreamError naming it, List empty.
void ReadColourFile(const std::string& FileName, TColourList& List);
// Writes a colour file; a name longer than 30 characters (in Windows-1252) is an InternalError.
void WriteColourFile(const std::string& FileName, const std::vector<std::pair<std::string, TColour>>& Colours);

// Creates the three program-wide lists when missing and empties them, then loads each from its
// file (libColourExternal, libColourInternal, libFrameColour).
void InitColourLibraries();
// When LibraryDirectory + FileName is missing: the information box "<path> is missing!" and List
// stays empty; otherwise List is emptied and filled in file order.
void LoadColourList(TColourList& List, const std::string& FileName);
// Frees the three lists.
void FreeColourLibraries();

}  // namespace zor
