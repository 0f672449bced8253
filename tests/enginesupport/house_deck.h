#pragma once
// The cards of the ventilated house that the ventilation tests and the annual answer files run.
#include <string>
#include <vector>

std::vector<std::string> houseDeck();
