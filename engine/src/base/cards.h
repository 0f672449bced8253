#pragma once
// Fixed-column card images as the deck and the weather file hold them.
//
// A card is one line of 200 columns (shorter lines are filled with blanks, longer ones cut).
// Numeric fields follow the rules of formatted input with blanks read as zeros: leading blanks
// are skipped, every blank after the first non-blank counts as the digit 0, a field that is all
// blank reads as 0, and a real field without a decimal point carries `implied` decimals. A field
// that cannot be read as a number of its kind throws IllegalData.
#include <cstdio>
#include <string>
#include <string_view>

#include "base/stop.h"

namespace kelvra {

int readIntegerField(std::string_view field);
float readRealField(std::string_view field, int implied = 0);
// A real that sets an integer value is cut toward zero; values outside the integer range or not
// finite cannot set an integer and are illegal data.
int cutToInteger(float value);

class Card {
 public:
  static constexpr int kWidth = 200;
  explicit Card(std::string_view line = {});

  const std::string& image() const { return image_; }
  char column(int col) const { return image_[static_cast<std::size_t>(col - 1)]; }
  // Columns a..b (1-based, inclusive) exactly as they stand.
  std::string_view field(int a, int b) const;
  std::string text(int a, int b) const { return std::string(field(a, b)); }
  // The same with trailing blanks removed (file names).
  std::string trimmedText(int a, int b) const;
  int integer(int a, int b) const { return readIntegerField(field(a, b)); }
  float real(int a, int b, int implied = 0) const { return readRealField(field(a, b), implied); }
  int realAsInteger(int a, int b) const { return cutToInteger(real(a, b)); }
  bool isComment() const { return image_[0] == 'C' || image_[0] == 'c'; }

 private:
  std::string image_;
};

// Reads the lines of a text file as card images: a line ends at "\n"; a "\r" right before it
// (a file written with CR LF line ends) is dropped; characters beyond column 200 are skipped
// without being kept, so an over-long line costs no memory.
class CardReader {
 public:
  CardReader() = default;
  ~CardReader();
  CardReader(const CardReader&) = delete;
  CardReader& operator=(const CardReader&) = delete;

  bool open(const std::string& path);  // read-only; false when the file cannot be opened
  void close();
  bool isOpen() const { return file_ != nullptr; }
  bool next(Card& card);  // false at the end of the file
  long cardsRead() const { return count_; }

 private:
  std::FILE* file_ = nullptr;
  long count_ = 0;
};

}  // namespace kelvra
