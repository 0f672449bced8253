/*
 * Moves test files in and out of the test's folder as raw bytes, and builds small deck and weather
 * texts. File names are relative to the folder and may contain subfolders, which write creates.
 */
#include "testfolder.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

void TestFolder::write(const std::string& name, const std::string& contents) const {
  fs::path p = fs::path(path_) / name;
  fs::create_directories(p.parent_path());
  // Binary mode keeps "\n" as it is on any platform. The temporary stream closes at the end of the
  // statement, so the file is complete when write returns.
  std::ofstream(p, std::ios::binary) << contents;
}

// A missing file reads as an empty string; use exists to tell it from an empty one.
std::string TestFolder::read(const std::string& name) const {
  std::ifstream in(fs::path(path_) / name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool TestFolder::exists(const std::string& name) const { return fs::exists(fs::path(path_) / name); }

std::vector<std::string> TestFolder::lines(const std::string& name) const {
  std::vector<std::string> out;
  std::istringstream in(read(name));
  // A final line end adds no empty element, while a "\r" would stay on its line.
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

std::string deckOf(const std::vector<std::string>& cards) {
  std::string s;
  for (const auto& c : cards) s += c + "\n";
  return s;
}

std::vector<std::string> cleanDeck() {
  return {
      "C  Data type 1: Project data",
      " 1  1   Test house                          7/3/09    Sydney      2003000000000",
      " 1  2   WEATHER\\climat01.txt",
      " 1  3     -339  1512  1500",
      " 1  7   output.txt",
      " 1  9   Temperatures/temps.tem",
      " 1 10   energy.txt",
      " 1 11   airflow.txt",
      // One zone, listed in the hourly temperature file (columns 78-83 hold 0).
      " 3  1            Living 100.0  0.00  0.00  1.00Normal     1                       0",
      " 9",
  };
}

void writeWeather(const TestFolder& f, int hours, const std::string& temperatureField) {
  std::string w;
  // The field must keep four characters to hold the later columns in place; " 200" is 20.0 in
  // tenths.
  for (int h = 0; h < hours; ++h) w += "    0101  " + temperatureField + "100 0000 0 0          000 000\n";
  f.write("WEATHER/CLIMAT01.TXT", w);
}
