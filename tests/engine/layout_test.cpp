// The engine's folders show its pipeline: the driver includes the phases, no phase includes the
// driver, and the state with its groups depends on base/ alone. A header that breaks this is
// named with the include that breaks it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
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
    if (close == std::string::npos) continue;
    // A header is known by its file name, whether or not the line names its folder.
    const std::string name = line.substr(head.size(), close - head.size());
    out.push_back(fs::path(name).filename().string());
  }
  return out;
}

std::set<std::string> headersIn(const fs::path& folder) {
  std::set<std::string> out;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().extension() == ".h") out.insert(e.path().filename().string());
  return out;
}

const char* const kPhases[] = {"deck", "response", "solar", "airflow", "hourly", "results"};

TEST(EngineLayout, NoPhaseIncludesTheDriverAndBaseStandsAlone) {
  for (const char* phase : kPhases)
    for (const auto& e : fs::directory_iterator(kSource / phase))
      for (const auto& inc : includesOf(e.path())) EXPECT_NE(inc, "driver.h") << e.path();
  // base/ lies below every phase: it includes nothing outside itself.
  const std::set<std::string> base = headersIn(kSource / "base");
  for (const auto& e : fs::directory_iterator(kSource / "base"))
    for (const auto& inc : includesOf(e.path())) EXPECT_TRUE(base.count(inc)) << e.path() << ": " << inc;
}

TEST(EngineLayout, TheStateAndItsGroupsDependOnBaseOnly) {
  const std::set<std::string> base = headersIn(kSource / "base");
  std::vector<fs::path> files = {kSource / "state.h", kSource / "state.cpp"};
  for (const char* phase : kPhases)
    for (const auto& e : fs::directory_iterator(kSource / phase))
      if (e.path().filename().string().ends_with("_state.h")) files.push_back(e.path());
  for (const auto& file : files)
    for (const auto& inc : includesOf(file))
      EXPECT_TRUE(base.count(inc) || inc.ends_with("_state.h") || inc == "state.h") << file << ": " << inc;
}

TEST(EngineLayout, TheDriverIncludesEveryPhaseItRuns) {
  const auto inc = includesOf(kSource / "driver.cpp");
  for (const char* phase : {"deck.h", "airflow.h", "response.h", "zoneresponse.h", "hourly.h"})
    EXPECT_NE(std::find(inc.begin(), inc.end(), phase), inc.end()) << phase;
}

}  // namespace
