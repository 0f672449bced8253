#pragma once
// The cards of a house of n zones in a row under one roof, each 5 m x 4 m x 2.4 m, heated and
// cooled, with internal gains: n = 1 is a box. Materials are given on material cards, so the deck
// needs no material file; the weather file is LIB\WEATHER\CLIMAT01.TXT, the hourly temperature file
// Temperatures/year.tem.
#include <string>
#include <vector>

std::vector<std::string> yearDeck(int zones);
