// The engine's folders show its pipeline: the driver includes the phases, no phase includes the
// driver, the later phases reach the deck's data only through the state (never the reader), and
// the state with its groups depends on base/ alone. Every include names the header's folder, so
// the line shows the phase it reaches into. A file that breaks this is named with its include.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSource = fs::path(ZOR_ENGINE_SOURCE_DIR);

std::vector<std::string> includesOf(const fs::path& file) {
  std::vector<std::string> out;
  std::ifstream in(file);
  const std::string head = "#include \"";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(head, 0) != 0) continue;
    const std::size_t close = line.find('"', head.size());
    if (close != std::string::npos) out.push_back(line.substr(head.size(), close - head.size()));
  }
  return out;
}

std::vector<fs::path> sourcesIn(const fs::path& folder) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().extension() == ".h" || e.path().extension() == ".cpp") out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

bool inFolder(const std::string& include, const std::string& folder) { return include.rfind(folder + "/", 0) == 0; }

const char* const kPhases[] = {"deck", "response", "solar", "airflow", "hourly", "results"};
// The phases that run after the deck has been read.
const char* const kLaterPhases[] = {"response", "solar", "airflow", "hourly", "results"};

TEST(EngineLayout, EveryIncludeNamesItsFolderFromTheOneRoot) {
  std::vector<fs::path> files = sourcesIn(kSource);
  for (const char* folder : {"base", "deck", "response", "solar", "airflow", "hourly", "results"}) {
    const auto more = sourcesIn(kSource / folder);
    files.insert(files.end(), more.begin(), more.end());
  }
  for (const auto& file : files)
    for (const auto& inc : includesOf(file)) EXPECT_TRUE(fs::exists(kSource / inc)) << file << ": " << inc;
}

TEST(EngineLayout, NoPhaseIncludesTheDriverAndBaseStandsAlone) {
  for (const char* phase : kPhases)
    for (const auto& file : sourcesIn(kSource / phase))
      for (const auto& inc : includesOf(file)) EXPECT_NE(inc, "driver.h") << file;
  // base/ lies below every phase: it includes nothing outside itself.
  for (const auto& file : sourcesIn(kSource / "base"))
    for (const auto& inc : includesOf(file)) EXPECT_TRUE(inFolder(inc, "base")) << file << ": " << inc;
}

TEST(EngineLayout, OnlyTheDriverRunsTheDeckReaderTheLaterPhasesReadTheState) {
  for (const char* phase : kLaterPhases)
    for (const auto& file : sourcesIn(kSource / phase))
      for (const auto& inc : includesOf(file)) EXPECT_FALSE(inFolder(inc, "deck")) << file << ": " << inc;
}

TEST(EngineLayout, TheStateAndItsGroupsDependOnBaseOnly) {
  std::vector<fs::path> files = {kSource / "state.h", kSource / "state.cpp"};
  for (const char* phase : kPhases)
    for (const auto& file : sourcesIn(kSource / phase))
      if (file.filename().string().ends_with("_state.h")) files.push_back(file);
  for (const auto& file : files)
    for (const auto& inc : includesOf(file))
      EXPECT_TRUE(inFolder(inc, "base") || inc.ends_with("_state.h") || inc == "state.h") << file << ": " << inc;
}

TEST(EngineLayout, TheDriverIncludesEveryPhaseItRuns) {
  const auto inc = includesOf(kSource / "driver.cpp");
  for (const char* phase : {"deck/deck.h", "airflow/airflow.h", "response/response.h", "response/zoneresponse.h",
                            "hourly/hourly.h"})
    EXPECT_NE(std::find(inc.begin(), inc.end(), phase), inc.end()) << phase;
}

}  // namespace
