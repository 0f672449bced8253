/*
 * Turns stored names, with either separator and any letter case, into names on a case-sensitive
 * disk, and reads and writes files through them. ResolvePath is the centre: the existence checks,
 * CheckedJoin, ReadFileBytes and AtomicFileWriter look names up through it, while the Extract
 * helpers, the mask match and InsideFolder work on the text alone. A write goes from Write into a
 * buffer, through Flush to a temporary file, and reaches the target's name only in Commit. In the
 * writer, fd_ doubles as the state: negative means committed or failed, with nothing left to tidy.
 */
#include "platform/paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/errors.h"

namespace zor {

namespace {
// Only ASCII letters change, whatever the locale, so the bytes of a multi-byte UTF-8 character
// pass through untouched.
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char upperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
bool isSep(char c) { return c == '/' || c == '\\'; }

// Empty components vanish: "/a//b/" gives "a" and "b". A caller that cares about a leading or
// trailing separator must note it before splitting.
std::vector<std::string> splitComponents(std::string_view p) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : p) {
        if (isSep(c)) {
            if (!cur.empty()) parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) parts.push_back(cur);
    return parts;
}

// Greedy match with one point to return to, the latest "*". For "aab" against "*ab" the star first
// takes nothing, "a" matches, then "b" fails on the second "a"; the star takes one character and
// "ab" matches the rest.
bool globMatch(std::string_view n, std::string_view m) {
    size_t ni = 0, mi = 0, star = std::string_view::npos, mark = 0;
    while (ni < n.size()) {
        if (mi < m.size() && (m[mi] == '?' || lowerAscii(m[mi]) == lowerAscii(n[ni]))) {
            ++ni;
            ++mi;
        } else if (mi < m.size() && m[mi] == '*') {
            star = mi++;
            mark = ni;
        } else if (star != std::string_view::npos) {
            // Mismatch after a star: let the star swallow one more character and retry the mask
            // just behind it. Earlier stars need no retry, since the latest one can absorb
            // whatever they could.
            mi = star + 1;
            ni = ++mark;
        } else {
            return false;
        }
    }
    while (mi < m.size() && m[mi] == '*') ++mi;
    // Name used up; the mask matches only if nothing but stars was left in it.
    return mi == m.size();
}
}  // namespace

std::string ToSlashes(std::string_view path) {
    std::string s(path);
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

std::string UpperCase(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = upperAscii(c);
    return r;
}

std::string LowerCase(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = lowerAscii(c);
    return r;
}

std::string ResolvePath(std::string_view path) {
    // The tests of the first and last character below need at least one character.
    if (path.empty()) return std::string();
    const std::string slashed = ToSlashes(path);
    const bool absolute = slashed[0] == '/';
    const bool trailing = slashed.back() == '/';
    std::string cur = absolute ? "/" : "";
    bool missing = false;  // once a component is missing, later ones cannot exist either
    for (const std::string& comp : splitComponents(slashed)) {
        std::string next = cur.empty() || cur.back() == '/' ? cur + comp : cur + "/" + comp;
        // "." and ".." are appended as they stand; a directory search for them would gain nothing.
        if (!missing && comp != "." && comp != "..") {
            struct stat st {};
            // The folder is searched only when the exact name fails, which is what makes an exact
            // match win. Among several names differing only in case, the first one readdir returns
            // is taken.
            if (::stat(next.c_str(), &st) != 0) {
                std::string found;
                if (DIR* d = ::opendir(cur.empty() ? "." : cur.c_str())) {
                    while (dirent* e = ::readdir(d)) {
                        if (SameText(e->d_name, comp)) {
                            found = e->d_name;
                            break;
                        }
                    }
                    ::closedir(d);
                }
                if (!found.empty())
                    next = cur.empty() || cur.back() == '/' ? cur + found : cur + "/" + found;
                else
                    missing = true;
            }
        }
        cur = next;
    }
    // The split dropped a trailing separator, so it is put back here. For "/" alone cur already
    // ends with one and gets no second.
    if (trailing && (cur.empty() || cur.back() != '/')) cur += '/';
    return cur;
}

bool IsPlainFileName(std::string_view Name) {
    if (Name.empty() || Name == "." || Name == "..") return false;
    for (const char c : Name) {
        // Where char is signed, bytes from 0x80 up would be negative and fall below 0x20; the cast
        // keeps UTF-8 names acceptable.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || c == '/' || c == '\\' || c == ':') return false;
    }
    return true;
}

std::string CheckedJoin(std::string_view folder, std::string_view name) {
    const std::string n = ToSlashes(name);
    // Catches "C:\x" as well as "C:x", which has no separator after the drive.
    const bool drive = n.size() >= 2 && n[1] == ':';
    if (n.empty() || n[0] == '/' || drive)
        throw UnsafePathError("Refused file name \"" + std::string(name) + "\": it must name a file inside " +
                              std::string(folder));
    // Whole components are compared, so "a..b" passes while "a/../b" is refused, even if it would
    // end up inside the folder.
    for (const std::string& comp : splitComponents(n))
        if (comp == "..")
            throw UnsafePathError("Refused file name \"" + std::string(name) + "\": it must name a file inside " +
                                  std::string(folder));
    return ResolvePath(IncludeTrailingPathDelimiter(folder) + n);
}

bool FileExists(std::string_view path) {
    struct stat st {};
    const std::string p = ResolvePath(path);
    // stat follows symbolic links, so a link to a regular file counts as one.
    return !p.empty() && ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(std::string_view path) {
    struct stat st {};
    const std::string p = ResolvePath(path);
    return !p.empty() && ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A colon ends the folder part too: "C:x.txt" gives "x.txt". ExtractFilePath stops at the same
// place, so its result followed by this one is the whole path again.
std::string ExtractFileName(std::string_view path) {
    size_t i = path.size();
    while (i > 0 && !isSep(path[i - 1]) && path[i - 1] != ':') --i;
    return std::string(path.substr(i));
}

std::string ExtractFilePath(std::string_view path) {
    size_t i = path.size();
    while (i > 0 && !isSep(path[i - 1]) && path[i - 1] != ':') --i;
    return std::string(path.substr(0, i));
}

std::string ExtractFileExt(std::string_view path) {
    const std::string name = ExtractFileName(path);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string ChangeFileExt(std::string_view path, std::string_view ext) {
    const size_t nameStart = path.size() - ExtractFileName(path).size();
    // A full stop in a folder name must not count: in "lib.v2/part" the last one is at 3 and the
    // name starts at 7, so the extension is appended. ext brings its own full stop.
    const size_t dot = path.rfind('.');
    std::string base(dot == std::string_view::npos || dot < nameStart ? path : path.substr(0, dot));
    return base + std::string(ext);
}

std::string IncludeTrailingPathDelimiter(std::string_view folder) {
    std::string s(folder);
    // Empty becomes "/", the root, so callers that mean the current folder pass "." instead.
    if (s.empty() || !isSep(s.back())) s += '/';
    return s;
}

bool MatchesMask(std::string_view name, std::string_view mask) {
    // Taken literally "*.*" would demand a full stop; here it also matches a name such as
    // "README".
    if (mask == "*.*" || mask == "*") return true;
    return globMatch(name, mask);
}

namespace {

// Makes a rename in the folder of Path durable. A folder that cannot be synced (some file systems
// refuse) leaves the rename done as it is: the file itself was already flushed.
void SyncFolderOf(const std::string& Path) {
    const std::string folder = ExtractFilePath(Path).empty() ? std::string(".") : ExtractFilePath(Path);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view contents) {
    AtomicFileWriter file(path);
    file.Write(contents);
    file.Commit();
}

// The resolved target makes a save under another letter case replace the existing file instead of
// creating a second one beside it. path_ keeps the caller's spelling for messages.
AtomicFileWriter::AtomicFileWriter(const std::string& path) : path_(path), target_(ResolvePath(path)) {
    // The temporary file shares the target's folder because rename cannot cross file systems.
    std::string tmpl = IncludeTrailingPathDelimiter(ExtractFilePath(target_).empty() ? "." : ExtractFilePath(target_)) +
                       "." + ExtractFileName(target_) + ".XXXXXX";
    // mkstemp writes the chosen name over the six X's, so it needs a writable, null-terminated
    // buffer.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    fd_ = ::mkstemp(buf.data());
    if (fd_ < 0) throw InOutError("Cannot write " + path + ": " + std::strerror(errno));
    temp_ = buf.data();
}

AtomicFileWriter::~AtomicFileWriter() {
    if (fd_ < 0) return;
    ::close(fd_);
    ::unlink(temp_.c_str());
}

void AtomicFileWriter::Write(std::string_view bytes) {
    if (fd_ < 0) throw InOutError("Cannot write " + path_ + ": the file is closed");
    buffer_.append(bytes);
    // Whole lines gather up to a block; a large project never sits in memory whole.
    if (buffer_.size() >= 65536) Flush();
}

void AtomicFileWriter::Flush() {
    // write may take only part of the data: if 4096 of 65536 bytes go out, the next round starts
    // at offset 4096.
    std::size_t done = 0;
    while (done < buffer_.size()) {
        const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    buffer_.clear();
}

// The error number comes in as an argument because close and unlink may overwrite errno before the
// message is built.
void AtomicFileWriter::Fail(int err) {
    ::close(fd_);
    // Marks the writer finished, so the destructor does not close the descriptor again and later
    // calls to Write or Commit throw.
    fd_ = -1;
    ::unlink(temp_.c_str());
    throw InOutError("Cannot write " + path_ + ": " + std::strerror(err));
}

// Works once: afterwards fd_ is negative whether it succeeded or threw.
void AtomicFileWriter::Commit() {
    if (fd_ < 0) throw InOutError("Cannot write " + path_ + ": the file is closed");
    Flush();
    // The file that is replaced keeps its permissions; a new one gets the usual ones.
    struct stat previous {};
    // The mask drops the file type bits that st_mode also carries: 0100640 becomes 0640.
    const mode_t mode = ::stat(target_.c_str(), &previous) == 0 ? (previous.st_mode & 07777) : 0644;
    (void)::fchmod(fd_, mode);
    // The bytes reach the disk before the name points at them, so that a crash leaves the old file
    // or the whole new one, never an empty one.
    if (::fsync(fd_) != 0) Fail(errno);
    // The member is cleared before close, since a descriptor must not be closed twice even when
    // close reports an error.
    const int fd = fd_;
    fd_ = -1;
    // A failed close skips the rename, leaving the old file in place.
    if (::close(fd) != 0 || ::rename(temp_.c_str(), target_.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp_.c_str());
        throw InOutError("Cannot write " + path_ + ": " + std::strerror(err));
    }
    SyncFolderOf(target_);
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(ResolvePath(path), std::ios::binary);
    if (!in) throw InOutError("Cannot open " + path);
    std::ostringstream ss;
    // An empty file inserts nothing, which sets a fail bit on ss alone; the result is then simply
    // empty.
    ss << in.rdbuf();
    if (in.bad()) throw InOutError("Cannot read " + path);
    return ss.str();
}

std::filesystem::path NormalPath(const std::string& Path) {
    std::error_code error;
    std::filesystem::path p = std::filesystem::absolute(std::filesystem::path(ToSlashes(Path)), error);
    // If the current folder cannot be determined, the name is normalised as given, and may stay
    // relative.
    return (error ? std::filesystem::path(ToSlashes(Path)) : p).lexically_normal();
}

bool InsideFolder(const std::string& File, const std::string& Folder) {
    const std::filesystem::path file = NormalPath(File), folder = NormalPath(Folder);
    const std::filesystem::path relative = file.lexically_relative(folder);
    // Components are compared whole and with regard to case: "/a/bc" relative to "/a/b" is "../bc"
    // and is outside. The folder itself gives "." and counts as inside. An empty result means no
    // relative path exists between the two.
    return !relative.empty() && *relative.begin() != ".." && relative.is_relative();
}

}  // namespace zor
