/*
 * Prepares a folder with a deck and its data files, runs the engine there as a child process, and
 * judges the run by its exit, its standard error and the files it leaves. The snapshot must be
 * taken after the last change to the inputs and before the run, because orderlyEnd compares the
 * folder against it and treats names absent from it as outputs. Failures come back as text or as
 * fields of StagedRun, so the caller decides how to report them.
 */
#include "staged.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

const std::string kProgram = ZOR_PROGRAM_DIR;

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace

void stageShippedDeck(const TestFolder& f, const std::string& deck, int days) {
  f.write("scratch", readFile(kProgram + "/PROJECTS/" + deck));
  f.write("LIB/MATDATA.bin", readFile(kProgram + "/LIB/MATDATA.bin"));
  std::istringstream weather(readFile(kProgram + "/LIB/WEATHER/CLIMAT01.TXT"));
  std::string text;
  std::string line;
  // Keeps 24 lines a day, so days = 2 copies the first 48; a shorter file simply ends the loop
  // early.
  for (int n = 0; n < 24 * days && std::getline(weather, line); ++n) text += line + "\n";
  f.write("LIB/WEATHER/CLIMAT01.TXT", text);
  f.write("Temperatures/.keep", "");
}

std::map<std::string, std::string> snapshot(const TestFolder& f) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(f.path()))
    if (e.is_regular_file()) files[fs::relative(e.path(), f.path()).string()] = readFile(e.path());
  return files;
}

StagedRun runStaged(const TestFolder& f, int seconds) {
  StagedRun result;
  const std::string program = kProgram + "/KelvraEngine";
  // Dropping the last character of the path, its separator, puts the file beside the folder:
  // "/tmp/x/" gives "/tmp/x.stderr". Inside the folder it would show up in the second snapshot as
  // an output.
  const std::string errors = f.path().substr(0, f.path().size() - 1) + ".stderr";
  const pid_t pid = fork();
  if (pid < 0) return result;
  if (pid == 0) {
    const int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The child leaves through _exit so that it neither flushes stdio buffers copied from the test
    // process nor runs its exit handlers. Codes 99 and 98 tell a failed setup from a failed exec.
    if (fd < 0 || dup2(fd, 2) < 0 || chdir(f.path().c_str()) != 0) _exit(99);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(98);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int status = 0;
  while (true) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      result.finished = true;
      break;
    }
    // With WNOHANG a result of 0 means the child is still running, so only a real error ends the
    // wait here.
    if (done < 0 && errno != EINTR) break;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      // Reaps the killed child so no zombie remains; finished stays false, so this status is never
      // decoded.
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (result.finished && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  result.diagnostics = readFile(errors);
  std::error_code ec;
  fs::remove(errors, ec);
  return result;
}

bool holdsNonFinite(const std::string& text) {
  std::istringstream in(lower(text));
  for (std::string word; in >> word;) {
    // One sign is stripped and the whole word compared, so "-Inf" matches but "information" does
    // not.
    if (!word.empty() && (word[0] == '-' || word[0] == '+')) word.erase(0, 1);
    if (word == "nan" || word == "inf" || word == "infinity") return true;
  }
  return false;
}

std::string orderlyEnd(const TestFolder& f, const std::map<std::string, std::string>& before, const StagedRun& run) {
  if (!run.finished) return "the engine did not end within its time limit";
  if (run.exitCode != 0) return "exit code " + std::to_string(run.exitCode) + ": " + run.diagnostics.substr(0, 2000);
  // A run that stops says so in one line naming its error report; anything else on standard error
  // is a diagnostic (a sanitizer's report).
  std::string diagnostics = run.diagnostics;
  const std::string stopLine = "KelvraEngine: the run stopped";
  // The first newline must also be the last character, which limits the accepted message to a
  // single line.
  if (f.exists("errorrpt.txt") && diagnostics.rfind(stopLine, 0) == 0 &&
      diagnostics.find('\n') == diagnostics.size() - 1 &&
      diagnostics.find("(see " + f.path() + "errorrpt.txt)") != std::string::npos)
    diagnostics.clear();
  if (!diagnostics.empty()) return "diagnostics: " + diagnostics.substr(0, 2000);
  const auto after = snapshot(f);
  for (const auto& [name, bytes] : before) {
    const auto it = after.find(name);
    if (it == after.end()) return "input " + name + " was removed";
    if (it->second != bytes) return "input " + name + " was changed";
  }
  if (after.count("tape52")) return "the scratch file tape52 was left behind";
  if (after.count("errorrpt.txt")) {
    const auto lines = f.lines("errorrpt.txt");
    if (lines.empty() || lines.size() % 3 != 0) return "an error report of " + std::to_string(lines.size()) + " lines";
    return {};
  }
  // Results: every line of zorrep.dt2 a finite number, and no output holds a value that is not one.
  const auto results = f.lines("zorrep.dt2");
  if (results.size() != 6 && results.size() != 12)
    return "no error report and " + std::to_string(results.size()) + " lines in zorrep.dt2";
  for (const auto& line : results) {
    char* end = nullptr;
    const double v = std::strtod(line.c_str(), &end);
    // strtod itself accepts "nan" and "inf" and turns 1E999 into infinity, hence the isfinite
    // test; the end checks reject empty lines and trailing text.
    if (end == line.c_str() || *end != '\0' || !std::isfinite(v)) return "zorrep.dt2 holds \"" + line + "\"";
  }
  for (const auto& [name, bytes] : after) {
    // Inputs are skipped because a mutation may have written NaN into them.
    if (before.count(name) || name == "kelvramsg.txt") continue;
    if (holdsNonFinite(bytes)) return "output " + name + " holds a value that is not finite";
  }
  return {};
}
