#pragma once
// Golden files of the report tests: compared as whole texts; ZOR_UPDATE_GOLDEN=1 rewrites them.
#include <gtest/gtest.h>

#include <cstdlib>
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

inline void ExpectGolden(const std::string& text, const std::string& path, const std::string& what) {
    if (std::getenv("ZOR_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << text;
        return;
    }
    EXPECT_EQ(text, ReadWholeFile(path)) << what << " (ZOR_UPDATE_GOLDEN=1 rewrites " << path << ")";
}

}  // namespace zortest
