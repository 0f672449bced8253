#pragma once
// The staged engine program run on damaged input: a program folder of its own holding the shipped
// deck and data files, a run under a time limit, and the checks every run must pass whatever the
// input: no input file changed, no sanitizer report, and either an error report or results that
// are finite and readable.
#include <map>
#include <string>

#include "testfolder.h"

// The shipped deck `deck` (a file of PROJECTS/ in the staged program folder) as "scratch", the
// shipped material file, and the first `days` days of the shipped climate file the decks name.
void stageShippedDeck(const TestFolder& f, const std::string& deck, int days);

// Every file in the folder and its bytes.
std::map<std::string, std::string> snapshot(const TestFolder& f);

struct StagedRun {
  bool finished = false;  // ended by itself within the time limit
  int exitCode = -1;      // when it ended normally; -1 after a signal
  std::string diagnostics;  // what the program wrote to standard error (sanitizer reports)
};
// Runs the staged KelvraEngine in the folder, killing it after `seconds`.
StagedRun runStaged(const TestFolder& f, int seconds);

// An empty string when the run ended as every run must, else what went wrong. `before` is the
// folder's snapshot taken before the run.
std::string orderlyEnd(const TestFolder& f, const std::map<std::string, std::string>& before, const StagedRun& run);

// Whether an output text holds a value written as not a number or infinite.
bool holdsNonFinite(const std::string& text);
