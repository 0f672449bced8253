// KelvraEngine: reads the input deck "scratch" in its working folder (the program folder) and
// writes its outputs there. It takes no arguments and always ends with exit code 0.
#include <exception>
#include <filesystem>

#include "driver.h"

int main() {
  try {
    std::error_code ec;
    const auto folder = std::filesystem::current_path(ec);
    return kelvra::runEngine(ec ? std::string(".") : folder.string());
  } catch (...) {
    return 0;
  }
}
