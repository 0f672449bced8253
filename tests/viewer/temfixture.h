#pragma once
// Small .tem files for the viewer's tests, written in the engine's layout.
#include <string>
#include <vector>

#include "temfile.h"

// A year (or the first `hours` hours of it) of a file with the given zones; column c at hour h of
// day d holds `base` + c + (h % 10) / 10.
std::string YearFile(const std::vector<std::string>& zones, bool leapYear = false, int hours = -1,
                     const std::string& weather = "CLIMAT01.TXT", double base = 20.0);
