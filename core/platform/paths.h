#pragma once
// Paths as the program stores them (either separator, any letter case) mapped onto the Linux file
// system. Folder strings inside the program end with "/".
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zor {

// Stored name with every "\" turned into "/".
std::string ToSlashes(std::string_view path);

// Looks an existing path up component by component without regard to letter case, so that
// "LIB\WINDOWS\generic.win" finds "LIB/WINDOWS/GENERIC.WIN". Components that do not exist are
// kept as given (so the result can name a file about to be created). Exact matches win over
// case-insensitive ones.
std::string ResolvePath(std::string_view path);

// Whether Name is a file name alone, as outside input may give one: not empty, not "." or "..",
// without a folder or drive part and without control characters.
bool IsPlainFileName(std::string_view Name);

// Joins a name that comes from outside input (INI files, project files, XML, decks, archives) to a
// folder. Refuses absolute names, drive names and any ".." component with UnsafePathError naming
// the refused name. The result is resolved as ResolvePath does.
std::string CheckedJoin(std::string_view folder, std::string_view name);

// True when the (resolved) path names an existing regular file / folder.
bool FileExists(std::string_view path);
bool DirectoryExists(std::string_view path);

// The usual name helpers; both separators count.
std::string ExtractFileName(std::string_view path);  // name without folder
std::string ExtractFilePath(std::string_view path);  // folder with its trailing separator
std::string ExtractFileExt(std::string_view path);   // from the last full stop of the name, or empty
std::string ChangeFileExt(std::string_view path, std::string_view ext);
std::string IncludeTrailingPathDelimiter(std::string_view folder);  // ends with "/"

// Case-insensitive comparison of ASCII letters, as the platform's file names compare.
bool SameText(std::string_view a, std::string_view b);
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);

// "*" and "?" wildcard match without regard to case; "*.*" matches every name.
bool MatchesMask(std::string_view name, std::string_view mask);

// Writes a file through a temporary file in the same folder renamed over the old one, so that a
// failed write never destroys the previous file. Throws InOutError naming the file on failure.
void WriteFileAtomically(const std::string& path, std::string_view contents);

// A file written piece by piece into a temporary file in the target's folder, which Commit renames
// over the target: the target is either the old file or the whole new one. A writer destroyed
// without Commit (a failure on the way) removes its temporary file. Errors are InOutError naming
// the target.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const std::string& path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void Write(std::string_view bytes);
    void Commit();

private:
    void Flush();
    [[noreturn]] void Fail(int err);

    std::string path_, target_, temp_;
    std::string buffer_;
    int fd_ = -1;
};

// Reads a whole file as bytes; throws InOutError naming the file when it cannot be read.
std::string ReadFileBytes(const std::string& path);

// The path made absolute and free of "." and ".." without touching the disk.
std::filesystem::path NormalPath(const std::string& Path);
// Whether File lies inside Folder or a folder below it, judged on the names alone.
bool InsideFolder(const std::string& File, const std::string& Folder);

}  // namespace zor
