#pragma once
// Formatted output as the engine's files are laid out: integer (Iw), fixed-point (Fw.d), text (Aw)
// and blank (nX) fields, and the list form of messages. A number that does not fit its field fills
// it with asterisks. All text is produced here, never by the C library's locale.
#include <string>
#include <string_view>

namespace kelvra {

std::string fmtI(long long value, int width);
// Fixed point, rounded to nearest with halves away from zero on the exact binary value; no
// minus sign on a value that rounds to zero; the leading zero before the point is dropped when
// it alone would not fit.
std::string fmtF(double value, int width, int decimals);
// Left-justified, padded with blanks or cut to the width.
std::string fmtA(std::string_view text, int width);
std::string blanks(int count);
std::string repeatChar(char c, int count);

// A message line in list form: a leading blank, texts as they stand, integers right-justified in
// 12 columns, reals in 15 columns.
class ListLine {
 public:
  ListLine() : line_(" ") {}
  ListLine& operator<<(std::string_view text) { line_ += text; return *this; }
  ListLine& operator<<(const char* text) { line_ += text; return *this; }
  ListLine& operator<<(int value);
  ListLine& operator<<(long value) { return *this << static_cast<int>(value); }
  ListLine& operator<<(double value);
  ListLine& operator<<(float value) { return *this << static_cast<double>(value); }
  const std::string& str() const { return line_; }

 private:
  std::string line_;
};

}  // namespace kelvra
