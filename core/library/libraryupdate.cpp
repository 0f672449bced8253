/*
 * Fetches a library update and installs it into the window-library folder. UpdateLibrary unpacks
 * the download in a temporary WorkFolder, matches the new files with the installed ones by
 * SameLibraryFile, packs the matches into a backup archive, deletes them and copies the new files
 * in. The order protects the user's files: the library folder is untouched until unpacking has
 * succeeded, and nothing is deleted until the backup is written. The record gets its new date
 * last, so a failed update keeps the old one.
 */
#include "library/libraryupdate.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "config/configuration.h"
#include "config/globals.h"
#include "library/ziparchive.h"
#include "platform/paths.h"

namespace zor {

namespace {

struct NameParts {
    std::string stem, extension;
};

// Splits at the last underscore and ignores the version after it: "Acme_Wood_2.WIN" gives stem
// "AcmeWood" and extension "WIN", and so matches "AcmeWood_3.win" in SameLibraryFile. Without a
// dot the whole last field stands as the extension.
NameParts splitLibraryName(const std::string& name) {
    const size_t lastUnderscore = name.rfind('_');
    std::string lastField = lastUnderscore == std::string::npos ? name : name.substr(lastUnderscore + 1);
    NameParts parts;
    if (lastUnderscore == std::string::npos) {
        // Without a version field the whole base name is the stem: otherwise every such name
        // with one extension would count as one file and an update would replace them all.
        const size_t dot = name.rfind('.');
        parts.stem = dot == std::string::npos ? name : name.substr(0, dot);
    } else {
        for (char c : name.substr(0, lastUnderscore))
            if (c != '_') parts.stem += c;
    }
    const size_t dot = lastField.rfind('.');
    parts.extension = dot == std::string::npos ? lastField : lastField.substr(dot + 1);
    return parts;
}

std::string twoDigits(int v) {
    char buf[16];
    // The width is a minimum, not a limit; the buffer holds any 32-bit int, at most 11 characters
    // and the terminating zero.
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

std::string fourDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d", v);
    return buf;
}

// A folder of our own under the system's temporary folder, removed with everything in it.
class WorkFolder {
public:
    WorkFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "zorlibupdate.XXXXXX").string();
        // mkdtemp writes the final name over the X characters, so it needs a string it can change,
        // and path_ is set only afterwards.
        if (!::mkdtemp(tmpl.data())) throw InOutError("Cannot create a temporary folder in " + tmpl);
        path_ = tmpl;
    }
    ~WorkFolder() {
        // The error code keeps remove_all from throwing, as this also runs while an exception is
        // leaving UpdateLibrary.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    std::string path() const { return path_.string() + "/"; }

private:
    std::filesystem::path path_;
};

// The names of the files (not folders) directly inside a folder, sorted.
std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    // If the folder cannot be opened the loop runs zero times, so without this test a failure
    // would look like an empty folder.
    if (ec) throw InOutError("Cannot list the folder " + folder + ": " + ec.message());
    std::sort(names.begin(), names.end());
    return names;
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the test because buffered bytes may only now reach the disk; a failed open or
    // write shows up in the same test.
    out.close();
    if (!out) throw InOutError("Cannot write " + path);
}

}  // namespace

ArchiveLimits UpdateArchiveLimits() {
    ArchiveLimits limits;
    // Without a configuration the defaults of ArchiveLimits apply. The two settings are tested
    // separately, so either can be changed alone; 2048 KB becomes 2097152 bytes.
    if (const TConfiguration* c = Program().Configuration.get()) {
        // A setting below one is no limit the user can have meant: the default stands.
        if (c->LibraryUpdateMaxKB > 0) limits.MaxUnpackedBytes = static_cast<std::uint64_t>(c->LibraryUpdateMaxKB) * 1024u;
        if (c->LibraryUpdateMaxFiles > 0) limits.MaxEntries = static_cast<std::size_t>(c->LibraryUpdateMaxFiles);
    }
    return limits;
}

bool SameLibraryFile(const std::string& NewName, const std::string& OldName) {
    const NameParts a = splitLibraryName(NewName);
    const NameParts b = splitLibraryName(OldName);
    return SameText(a.stem, b.stem) && SameText(a.extension, b.extension);
}

std::string LibraryUpdateTimeText(const DateTimeParts& t) {
    return twoDigits(t.month) + "/" + twoDigits(t.day) + "/" + fourDigits(t.year) + " " + twoDigits(t.hour) + ":" +
           twoDigits(t.minute) + ":" + twoDigits(t.second);
}

std::string BackupArchiveName(const DateTimeParts& t) {
    return "OldWindowLib_" + fourDigits(t.year) + "_" + twoDigits(t.month) + "_" + twoDigits(t.day) + "_" +
           twoDigits(t.hour) + "_" + twoDigits(t.minute) + "_" + twoDigits(t.second) + ".zip";
}

LibraryUpdateResult UpdateLibrary(LibraryUpdater_phpPortType& Service, const std::string& WindowLibDirectory,
                                  TLibraryInformation& Record, const std::function<void(int)>& Progress) {
    LibraryUpdateResult result;
    int& P = result.Progress;
    // Reports the current value and then raises it. P refers to the result's own counter, so the
    // caller gets the final count too.
    auto step = [&] {
        if (Progress) Progress(P);
        ++P;
    };
    const std::string libFolder = IncludeTrailingPathDelimiter(ResolvePath(WindowLibDirectory));
    if (!DirectoryExists(libFolder))
        throw LibraryUpdateError("The window library folder " + libFolder + " does not exist.");

    // Taken once, so that the backup's name and the recorded update date show the same moment.
    const DateTimeParts T = Clock::now();
    WorkFolder work;
    const std::string download = work.path() + "test.zip";
    const std::string extracted = work.path() + "files/";
    std::filesystem::create_directory(extracted);

    writeFile(download, Service.getUpdateFile());
    step();

    std::vector<std::string> newFiles;
    try {
        newFiles = ExtractArchive(download, extracted, UpdateArchiveLimits());
    } catch (const UnsafePathError& e) {
        throw UnsafePathError(std::string(e.what()) + "\nThe library update was not installed.");
    } catch (const InOutError& e) {
        throw LibraryUpdateError(std::string("The downloaded library update cannot be unpacked: ") + e.what() +
                                 "\nThe library update was not installed.");
    }
    // Takes the place of the extractor's list: only files directly in the folder are installed,
    // not those in subfolders.
    newFiles = filesIn(extracted);
    step();

    result.BackupArchive = libFolder + BackupArchiveName(T);
    step();

    std::vector<std::pair<std::string, std::string>> backup;
    // Listed before the backup archive exists, so the new archive cannot be among the files to
    // replace.
    for (const std::string& old : filesIn(libFolder)) {
        const bool replaced = std::any_of(newFiles.begin(), newFiles.end(),
                                          [&](const std::string& n) { return SameLibraryFile(n, old); });
        if (replaced) backup.emplace_back(old, libFolder + old);
    }
    try {
        CreateArchive(result.BackupArchive, backup);
    } catch (const InOutError& e) {
        throw LibraryUpdateError(std::string("The backup of the window library cannot be written: ") + e.what() +
                                 "\nThe library update was not installed.");
    }
    step();
    // Copying alone would not do: a new version usually has another file name, so "Acme_1.WIN"
    // would remain beside "Acme_2.WIN". If a deletion fails, the files already removed are in the
    // backup.
    for (const auto& [name, path] : backup) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
        if (ec) throw InOutError("Cannot delete " + path + " (it is kept in " + result.BackupArchive + "): " + ec.message());
        result.Replaced.push_back(name);
    }

    for (const std::string& name : newFiles) {
        const std::string target = CheckedJoin(libFolder, name);
        std::error_code ec;
        std::filesystem::copy_file(extracted + name, target, std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) throw InOutError("Cannot copy " + name + " into " + libFolder + ": " + ec.message());
        result.Installed.push_back(name);
        // One step per installed file, so the final count depends on the size of the update.
        step();
    }

    Record.cfUpdatedDate = LibraryUpdateTimeText(T);
    Record.SaveToFile();
    return result;
}

}  // namespace zor
