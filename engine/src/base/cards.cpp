/*
 * Turns lines of text into fixed-width card images and their columns into numbers.
 * CardReader::next reads one line and hands it to Card, which cuts or pads it to full width; the
 * numeric getters of Card then pass a column range to the field readers. Both readers first turn
 * embedded and trailing blanks into zeros, then parse by hand, so the result does not depend on
 * the locale. Text that breaks the rules ends in IllegalData carrying the field as it stood on the
 * card.
 */
#include "base/cards.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>

namespace kelvra {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Leading blanks dropped, later blanks turned into zeros.
std::string blanksAsZeros(std::string_view field) {
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  std::string s(field.substr(i));
  // Trailing blanks count too: a field holding two blanks, 1, blank, 2, blank becomes 1020, so
  // numbers must be right-aligned in their columns.
  for (char& c : s)
    if (c == ' ') c = '0';
  return s;
}

[[noreturn]] void illegal(std::string_view field) {
  throw IllegalData("illegal data in field \"" + std::string(field) + "\"");
}

}  // namespace

int readIntegerField(std::string_view field) {
  const std::string s = blanksAsZeros(field);
  if (s.empty()) return 0;
  std::size_t i = 0;
  bool negative = false;
  if (s[0] == '+' || s[0] == '-') {
    negative = s[0] == '-';
    i = 1;
  }
  long long value = 0;
  for (; i < s.size(); ++i) {
    if (!isDigit(s[i])) illegal(field);
    value = value * 10 + (s[i] - '0');
    // Tested at each digit so that a long field cannot overflow the accumulator. One more than
    // INT_MAX passes here because -2147483648 is valid; the test after the sign is applied rejects
    // it when positive.
    if (value > static_cast<long long>(INT_MAX) + 1) illegal(field);
  }
  if (negative) value = -value;
  if (value > INT_MAX || value < INT_MIN) illegal(field);
  return static_cast<int>(value);
}

float readRealField(std::string_view field, int implied) {
  const std::string s = blanksAsZeros(field);
  if (s.empty()) return 0.0f;
  std::size_t i = 0;
  bool negative = false;
  if (s[0] == '+' || s[0] == '-') {
    negative = s[0] == '-';
    i = 1;
  }
  std::string digits;  // mantissa digits without the point
  // -1 means no point seen yet; from the point on it counts the digits after it.
  int pointDecimals = -1;
  for (; i < s.size() && (isDigit(s[i]) || s[i] == '.'); ++i) {
    if (s[i] == '.') {
      if (pointDecimals >= 0) illegal(field);
      pointDecimals = 0;
    } else {
      digits += s[i];
      if (pointDecimals >= 0) ++pointDecimals;
    }
  }
  long exponent = 0;
  if (i < s.size()) {
    // Exponent: a letter E or D with an optional sign, or a sign alone, then digits.
    if (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd') ++i;
    else if (s[i] != '+' && s[i] != '-') illegal(field);
    bool expNegative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
      expNegative = s[i] == '-';
      ++i;
    }
    if (i >= s.size()) illegal(field);
    for (; i < s.size(); ++i) {
      if (!isDigit(s[i])) illegal(field);
      exponent = exponent * 10 + (s[i] - '0');
      // Stops the exponent before the long can overflow, far beyond what a float can hold.
      if (exponent > 100000) illegal(field);
    }
    if (expNegative) exponent = -exponent;
    if (digits.empty()) illegal(field);
  }
  if (digits.empty()) {
    // A sign alone reads as zero; a point without digits is no number.
    if (pointDecimals >= 0) illegal(field);
    return 0.0f;
  }
  // A written point overrides the implied decimals. 1234 with implied 2 gives 1234e-2 = 12.34,
  // while 1.25E2 has digits 125 and scale 2 - 2 = 0, giving 125.
  const long scale = exponent - (pointDecimals >= 0 ? pointDecimals : implied);
  // Only the digits' value matters: strip leading zeros so that long zero runs cannot overflow.
  std::size_t nz = digits.find_first_not_of('0');
  if (nz == std::string::npos) return negative ? -0.0f : 0.0f;
  std::string text = digits.substr(nz) + "e" + std::to_string(scale);
  float value = 0.0f;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // Underflow reads as zero; overflow cannot be held in a single-precision value.
    const long magnitude = static_cast<long>(text.find('e')) + scale;
    // The position of the e equals the digit count, so the sum is the decimal magnitude: 1e-50
    // gives 1 - 50 = -49 and reads as zero, 1e39 gives 40 and is illegal.
    if (magnitude < 0) return negative ? -0.0f : 0.0f;
    illegal(field);
  }
  if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value)) illegal(field);
  return negative ? -value : value;
}

int cutToInteger(float value) {
  if (!std::isfinite(value)) throw IllegalData("value is not a number");
  // Compared as double because INT_MAX has no exact float value; 2.9 becomes 2 and -2.9 becomes
  // -2.
  const double t = std::trunc(static_cast<double>(value));
  if (t > static_cast<double>(INT_MAX) || t < static_cast<double>(INT_MIN))
    throw IllegalData("value out of the integer range");
  return static_cast<int>(t);
}

Card::Card(std::string_view line) : image_(line.substr(0, std::min<std::size_t>(line.size(), kWidth))) {
  image_.resize(kWidth, ' ');
}

// The view points into this card's image, so it must not be used after the card is reassigned, as
// next() does, or destroyed.
std::string_view Card::field(int a, int b) const {
  return std::string_view(image_).substr(static_cast<std::size_t>(a - 1), static_cast<std::size_t>(b - a + 1));
}

std::string Card::trimmedText(int a, int b) const {
  std::string_view f = field(a, b);
  const std::size_t end = f.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(f.substr(0, end + 1));
}

CardReader::~CardReader() { close(); }

bool CardReader::open(const std::string& path) {
  close();
  // Binary mode leaves line ends untouched, so next() handles the carriage return itself on every
  // platform.
  file_ = std::fopen(path.c_str(), "rb");
  count_ = 0;
  return file_ != nullptr;
}

void CardReader::close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

bool CardReader::next(Card& card) {
  if (!file_) return false;
  std::string line;
  std::size_t total = 0;
  bool any = false;
  char last = 0;
  int c;
  while ((c = std::fgetc(file_)) != EOF) {
    any = true;
    if (c == '\n') break;
    // Keeps one character more than the card width, so that the carriage return after a full
    // 200-column line is still there to be dropped below.
    if (total < static_cast<std::size_t>(Card::kWidth) + 1) line.push_back(static_cast<char>(c));
    ++total;
    last = static_cast<char>(c);
  }
  // Only a read that got nothing ends the file: an empty line gives a blank card, and a last line
  // without a newline still counts.
  if (!any) return false;
  if (last == '\r' && total <= static_cast<std::size_t>(Card::kWidth) + 1 && !line.empty() && line.back() == '\r')
    line.pop_back();
  card = Card(line);
  ++count_;
  return true;
}

}  // namespace kelvra
