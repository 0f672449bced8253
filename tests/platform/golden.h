#pragma once
// Golden files of every test: a checked-in text compared with what the test makes. With
// ZOR_UPDATE_GOLDEN set, the test writes what it made over the golden file first (a change made on
// purpose, which its commit explains).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zortest {

inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The golden file at path, after writing actual there when ZOR_UPDATE_GOLDEN is set (in a folder
// made for it, when a new golden file is the first of its folder).
inline std::string GoldenFile(const std::string& path, const std::string& actual) {
    if (std::getenv("ZOR_UPDATE_GOLDEN")) {
        const std::filesystem::path parent = std::filesystem::path(path).parent_path();
        if (!parent.empty()) std::filesystem::create_directories(parent);
        std::ofstream(path, std::ios::binary) << actual;
    }
    return ReadWholeFile(path);
}

#ifdef ZOR_TEST_SOURCE_DIR
// golden/<name> beside the test's sources.
inline std::string Golden(const std::string& name, const std::string& actual) {
    return GoldenFile(std::string(ZOR_TEST_SOURCE_DIR) + "/golden/" + name, actual);
}
#endif

inline void ExpectGolden(const std::string& text, const std::string& path, const std::string& what) {
    EXPECT_EQ(text, GoldenFile(path, text)) << what << " (ZOR_UPDATE_GOLDEN=1 rewrites " << path << ")";
}

}  // namespace zortest
