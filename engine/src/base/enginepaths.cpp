/*
 * Turns file names from the input into paths on disk, accepting either slash and any letter case.
 * A name is split into components, and each is matched against the directory reached so far,
 * giving the spelling found there. Input lookup needs the whole path to exist as a regular file;
 * output lookup allows new names but ties the result to the given folder. Both signal refusal with
 * an empty optional.
 */
#include "base/enginepaths.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace kelvra {

namespace {

// Empty parts and single dots vanish, so a//./b gives a and b; a double dot is kept, and callers
// that must refuse it test for it.
std::vector<std::string> components(std::string_view name) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : name) {
    if (c == '/' || c == '\\') {
      if (!cur.empty() && cur != ".") parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty() && cur != ".") parts.push_back(cur);
  return parts;
}

// Folds ASCII letters only, so other characters must match byte for byte.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

// One step of the lookup: the exact name when it exists, else the first entry that matches
// without regard to case, else the name as given.
std::string matchEntry(const std::string& dir, const std::string& part, bool& found) {
  std::error_code ec;
  const std::string base = dir.empty() ? std::string("/") : dir;
  if (fs::exists(fs::path(base) / part, ec)) {
    found = true;
    return part;
  }
  std::string best;
  for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    // Directory order is unspecified, so the smallest matching name is taken; with Data.txt and
    // DATA.txt both present, data.txt gives DATA.txt on each run.
    if (sameText(entry, part) && (best.empty() || entry < best)) best = entry;
  }
  found = !best.empty();
  return found ? best : part;
}

// Resolves the components below a root folder ("" for the file-system root).
std::string resolveBelow(const std::string& root, const std::vector<std::string>& parts, std::size_t from,
                         bool& allFound) {
  std::string path = root;
  allFound = true;
  for (std::size_t i = from; i < parts.size(); ++i) {
    bool found = false;
    // After the first miss the remaining components are appended as given, since there is no
    // existing directory to search.
    const std::string entry = allFound ? matchEntry(path, parts[i], found) : parts[i];
    if (!found) allFound = false;
    path += "/" + entry;
  }
  return path;
}

// Leaves a lone slash alone, so the root folder does not become an empty string.
std::string stripSlash(std::string s) {
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

}  // namespace

bool isAbsoluteName(std::string_view name) {
  if (!name.empty() && (name[0] == '/' || name[0] == '\\')) return true;
  return name.size() >= 2 && name[1] == ':' && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

std::string folderWithSlash(const std::string& folder) {
  std::error_code ec;
  // An empty folder means the current directory. The path is normalised as text only, so links in
  // it are not resolved and it need not exist.
  std::string f = fs::absolute(folder.empty() ? fs::path(".") : fs::path(folder), ec).lexically_normal().string();
  if (f.empty() || f.back() != '/') f += '/';
  return f;
}

std::optional<std::string> findInputFile(const std::string& folder, std::string_view name) {
  const auto parts = components(name);
  if (parts.empty()) return std::nullopt;
  bool allFound = false;
  std::string path;
  if (isAbsoluteName(name)) {
    if (name.size() >= 2 && name[1] == ':') return std::nullopt;  // a drive name means nothing here
    path = resolveBelow("", parts, 0, allFound);
  } else {
    path = resolveBelow(stripSlash(folder), parts, 0, allFound);
  }
  std::error_code ec;
  if (!allFound || !fs::is_regular_file(path, ec)) return std::nullopt;
  return path;
}

std::optional<std::string> outputPathInside(const std::string& folder, std::string_view name) {
  const auto parts = components(name);
  if (parts.empty()) return std::nullopt;
  for (const auto& p : parts)
    if (p == "..") return std::nullopt;
  const std::string root = stripSlash(folderWithSlash(folder));
  bool allFound = false;
  // allFound is ignored here because an output file may not exist yet; an existing one is reused
  // under its present spelling.
  if (!isAbsoluteName(name)) return resolveBelow(root, parts, 0, allFound);
  if (name.size() >= 2 && name[1] == ':') return std::nullopt;
  // An absolute name is accepted when its leading components are the folder's own (as the rating
  // program writes the folder of its temperature files).
  const auto folderParts = components(root);
  auto matchesPrefix = [&](const std::vector<std::string>& fp) {
    // The name needs at least one component beyond the folder; the folder itself is not a file
    // name.
    if (parts.size() <= fp.size()) return false;
    for (std::size_t i = 0; i < fp.size(); ++i)
      if (!sameText(parts[i], fp[i])) return false;
    return true;
  };
  // The result is rebuilt from root rather than from the name's own prefix: with folder /runs/Job,
  // the name /RUNS/job/out.txt skips two components and gives /runs/Job/out.txt.
  if (matchesPrefix(folderParts)) return resolveBelow(root, parts, folderParts.size(), allFound);
  std::error_code ec;
  // The folder may be reached through a link while the name carries the real location, so its
  // canonical form is tried as a second prefix.
  const fs::path canonical = fs::canonical(root, ec);
  if (!ec) {
    const auto canonicalParts = components(canonical.string());
    if (matchesPrefix(canonicalParts)) return resolveBelow(root, parts, canonicalParts.size(), allFound);
  }
  return std::nullopt;
}

}  // namespace kelvra
