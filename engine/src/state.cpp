/*
 * Closes the engine's output files, the result files with a check that stops the run on failure,
 * and sets the folder paths of a new state.
 */
#include "state.h"

#include "base/enginepaths.h"

namespace kelvra {

void EngineFiles::closeAll() {
  report.close();
  temperatures.close();
  loads.close();
  zorrep.close();
  totals.close();
  flow.close();
  tape52.close();
  messages.close();
}

void EngineFiles::closeResults() {
  std::string failed;
  // The loop goes on after a failure so that each file is closed; the first failing path is
  // reported.
  for (TextFile* f : {&report, &temperatures, &loads, &zorrep, &totals, &flow})
    if (!f->close() && failed.empty()) failed = f->path();
  if (!failed.empty()) throw writeFailure(failed);
}

EngineState::EngineState(std::string programFolder) : folder(folderWithSlash(programFolder)) {
  deckPath = folder + "scratch";
  files.messages.setFolder(folder);
}

}  // namespace kelvra
