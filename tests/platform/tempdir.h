#pragma once
// A fresh folder for one test, removed afterwards.
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace zortest {

class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "zortest.XXXXXX").string();
        const char* made = ::mkdtemp(tmpl.data());
        // Without its folder a test would write into whatever an empty path names.
        if (!made) throw std::runtime_error("cannot create a test folder from " + tmpl);
        path_ = made;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    // The folder with its trailing "/".
    std::string path() const { return path_.string() + "/"; }
    std::string file(const std::string& name, const std::string& contents = "") const {
        const std::string p = path() + name;
        std::filesystem::create_directories(std::filesystem::path(p).parent_path());
        std::ofstream(p, std::ios::binary) << contents;
        return p;
    }

private:
    std::filesystem::path path_;
};

}  // namespace zortest
