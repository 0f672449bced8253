#pragma once
// A fresh program folder for one test, removed afterwards.
#include <string>
#include <vector>

#include "tempdir.h"

class TestFolder {
 public:
  TestFolder() : path_(dir_.path()) {}
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::string& path() const { return path_; }  // ends with "/"
  void write(const std::string& name, const std::string& contents) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;
  std::vector<std::string> lines(const std::string& name) const;

 private:
  zortest::TempDir dir_;
  std::string path_;
};

// A deck from card lines, one per element, with "\n" line ends.
std::string deckOf(const std::vector<std::string>& cards);

// The cards of a small clean deck that names a weather file "WEATHER/CLIMAT01.TXT" of `hours`
// records at a constant 20.0 degrees.
std::vector<std::string> cleanDeck();
void writeWeather(const TestFolder& f, int hours, const std::string& temperatureField = " 200");
