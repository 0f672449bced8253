#include "base/fortran.h"

#include <charconv>
#include <cmath>

namespace kelvra {

std::string blanks(int count) { return std::string(count > 0 ? static_cast<std::size_t>(count) : 0, ' '); }
std::string repeatChar(char c, int count) { return std::string(count > 0 ? static_cast<std::size_t>(count) : 0, c); }

namespace {
std::string rightJustify(const std::string& s, int width) {
  if (static_cast<int>(s.size()) > width) return repeatChar('*', width);
  return blanks(width - static_cast<int>(s.size())) + s;
}
}  // namespace

std::string fmtI(long long value, int width) { return rightJustify(std::to_string(value), width); }

std::string fmtF(double value, int width, int decimals) {
  if (width <= 0) return {};
  if (std::isnan(value)) return rightJustify("NaN", width);
  if (std::isinf(value)) {
    const std::string sign = value < 0 ? "-" : "";
    if (static_cast<int>(sign.size()) + 8 <= width) return rightJustify(sign + "Infinity", width);
    return rightJustify(sign + "Inf", width);
  }
  if (decimals < 0) decimals = 0;
  // The exact binary value written out far past the kept decimals: the digit after the last kept
  // one decides the rounding, a 5 (tie or more) rounding away from zero.
  // std::to_chars, unlike printf, ignores the C locale: a program that links the engine and sets a
  // locale with a decimal comma gets the same text.
  const double magnitude = std::fabs(value);
  const int extra = 25;
  std::string buf(400 + static_cast<std::size_t>(decimals + extra), '\0');
  const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, std::chars_format::fixed,
                                       decimals + extra);
  if (ec != std::errc()) return repeatChar('*', width);
  buf.resize(static_cast<std::size_t>(end - buf.data()));
  const std::size_t point = buf.find('.');
  std::string intPart = buf.substr(0, point);
  std::string frac = buf.substr(point + 1, static_cast<std::size_t>(decimals));
  const bool roundUp = buf[point + 1 + static_cast<std::size_t>(decimals)] >= '5';
  if (roundUp) {
    std::string digits = intPart + frac;
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) digits.insert(digits.begin(), '1');
    else ++digits[static_cast<std::size_t>(i)];
    intPart = digits.substr(0, digits.size() - frac.size());
    frac = digits.substr(digits.size() - frac.size());
  }
  bool zero = intPart.find_first_not_of('0') == std::string::npos && frac.find_first_not_of('0') == std::string::npos;
  const std::string sign = (value < 0 && !zero) ? "-" : "";
  std::string text = sign + intPart + "." + frac;
  if (static_cast<int>(text.size()) > width && intPart == "0") text = sign + "." + frac;
  if (static_cast<int>(text.size()) > width || (decimals == 0 && intPart.empty())) return repeatChar('*', width);
  return rightJustify(text, width);
}

std::string fmtA(std::string_view text, int width) {
  std::string s(text.substr(0, std::min<std::size_t>(text.size(), static_cast<std::size_t>(width > 0 ? width : 0))));
  s.resize(static_cast<std::size_t>(width > 0 ? width : 0), ' ');
  return s;
}

ListLine& ListLine::operator<<(int value) {
  line_ += fmtI(value, 12);
  return *this;
}

ListLine& ListLine::operator<<(double value) {
  const double a = std::fabs(value);
  if (value == 0.0 || (a >= 0.1 && a < 1e8)) {
    // Eight significant digits in fixed point.
    int intDigits = a < 1.0 ? 1 : static_cast<int>(std::floor(std::log10(a))) + 1;
    line_ += fmtF(value, 15, std::max(0, 9 - intDigits));
  } else {
    // Eight significant digits with an exponent of at least two digits, as "%15.7E" but free of
    // the C locale.
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 7);
    std::string text(buf, ec == std::errc() ? end : buf);
    for (char& c : text)
      if (c == 'e') c = 'E';
    line_ += blanks(15 - static_cast<int>(text.size())) + text;
  }
  return *this;
}

}  // namespace kelvra
