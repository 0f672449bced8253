// KelvraEngine: reads the input deck "scratch" in its working folder (the program folder) and
// writes its outputs there. It takes no arguments and always ends with exit code 0; a run that
// stops says so in one line on standard error, naming the error report it wrote.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "driver.h"
#include "base/io.h"

namespace {

// The report's first line (the message), when the run wrote one.
void tellStop(const std::filesystem::path& report) {
  std::error_code ec;
  if (!std::filesystem::exists(report, ec)) return;
  std::ifstream in(report);
  std::string message;
  std::getline(in, message);
  while (!message.empty() && (message.back() == '\r' || message.back() == ' ')) message.pop_back();
  std::cerr << "KelvraEngine: the run stopped" << (message.empty() ? "" : ": " + message) << " (see "
            << report.string() << ")\n";
}

}  // namespace

int main() {
  try {
    std::error_code ec;
    const auto cwd = std::filesystem::current_path(ec);
    const std::string folder = ec ? std::string(".") : cwd.string();
    kelvra::runEngine(folder);
    tellStop(std::filesystem::path(folder) / kelvra::kErrorReportName);
    return 0;
  } catch (...) {
    return 0;
  }
}
