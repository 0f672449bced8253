// The folders of the core library are layers: each includes only its own folder and the folders
// below it, so a helper used from below lives below. A file that breaks this is named with the
// include that breaks it; the few edges that stay on purpose are listed in core/README.md and here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSource = fs::path(ZOR_CORE_SOURCE_DIR);

// The layers from the bottom up; folders of one layer do not include each other. The files at the
// top of core/ (the module installation) sit above every folder.
const std::map<std::string, int> kLayer = {
    {"platform", 0},     {"objects", 1},      {"config", 2},   {"constructions", 3}, {"reference", 3},
    {"building", 4},     {"emissions", 4},    {"calculation", 5}, {"water", 5},      {"hotwater", 5},
    {"lighting", 5},     {"embodied", 5},     {"library", 5},  {"xml", 6},           {"reports", 7},
};
constexpr int kTopLayer = 8;

// File (relative to core/) and the include it may make although it runs upward.
const std::set<std::pair<std::string, std::string>> kExceptions = {
    {"building/designvariation.h", "calculation/prepare.h"},
    {"objects/bunobject.cpp", "config/globals.h"},
};

std::vector<std::string> includesOf(const fs::path& file) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::string> out;
    std::ifstream in(file);
    std::smatch m;
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, m, include)) out.push_back(m[1]);
    return out;
}

// The folder an include or a source names: its first path part, "" for a file at the top.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

int layerOf(const std::string& folder) {
    if (folder.empty()) return kTopLayer;
    const auto it = kLayer.find(folder);
    return it == kLayer.end() ? -1 : it->second;
}

struct Edge {
    std::string file, include;
};

// Every include of a core source that leaves its own folder for one not below it.
std::vector<Edge> upwardIncludes() {
    std::vector<Edge> out;
    for (const auto& e : fs::recursive_directory_iterator(kSource)) {
        const std::string ext = e.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        const std::string file = e.path().lexically_relative(kSource).generic_string();
        const std::string from = folderOf(file);
        for (const auto& inc : includesOf(e.path())) {
            const std::string to = folderOf(inc);
            if (to == from) continue;
            if (layerOf(to) >= layerOf(from)) out.push_back({file, inc});
        }
    }
    return out;
}

TEST(CoreLayout, EveryFolderHasALayer) {
    for (const auto& e : fs::directory_iterator(kSource)) {
        if (e.is_directory()) {
            EXPECT_TRUE(kLayer.count(e.path().filename().string())) << e.path();
        }
    }
}

TEST(CoreLayout, EachFolderIncludesOnlyTheFoldersBelowIt) {
    for (const auto& [file, inc] : upwardIncludes())
        EXPECT_TRUE(kExceptions.count({file, inc})) << file << " includes " << inc;
}

// An exception whose include has gone is dropped from the list, so the list stays the truth.
TEST(CoreLayout, EveryExceptionIsStillInUse) {
    std::set<std::pair<std::string, std::string>> used;
    for (const auto& [file, inc] : upwardIncludes()) used.insert({file, inc});
    for (const auto& exception : kExceptions)
        EXPECT_TRUE(used.count(exception)) << exception.first << " no longer includes " << exception.second;
}

}  // namespace
