#pragma once
// Points the program's two deck files at a test folder and reads back what the card writers wrote.
#include <fstream>
#include <sstream>
#include <string>

#include "config/globals.h"

namespace zortest {

inline void OpenDeckFiles(const std::string& folder) {
    auto& p = zor::Program();
    p.ScratchFile.open(folder + "scratch", std::ios::binary | std::ios::trunc);
    p.Scratch2File.open(folder + "SCRATCH2", std::ios::binary | std::ios::trunc);
}

// Closes both decks and returns the text of one of them ("scratch" or "SCRATCH2").
inline std::string CloseDeckFiles(const std::string& folder, const std::string& name) {
    auto& p = zor::Program();
    p.ScratchFile.close();
    p.Scratch2File.close();
    std::ifstream in(folder + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace zortest
