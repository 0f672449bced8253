#include "library/ziparchive.h"

#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/errors.h"
#include "platform/paths.h"

namespace zor {

namespace {

struct ArchiveCloser {
    void operator()(zip_t* za) const { zip_discard(za); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

// Opens an archive; on failure InOutError with `what` + the archive + libzip's reason.
zip_t* openArchive(const std::string& path, int flags, const char* what) {
    int code = 0;
    zip_t* za = zip_open(path.c_str(), flags, &code);
    if (!za) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw InOutError(std::string(what) + path + ": " + reason);
    }
    return za;
}

Archive openForReading(const std::string& path) {
    return Archive(openArchive(path, ZIP_RDONLY | ZIP_CHECKCONS, "Cannot read the archive "));
}

std::string entryName(zip_t* za, zip_uint64_t index) {
    const char* name = zip_get_name(za, index, ZIP_FL_ENC_GUESS);
    return name ? std::string(name) : std::string();
}

std::string readEntry(zip_t* za, zip_uint64_t index, const std::string& path, const std::string& name) {
    zip_file_t* file = zip_fopen_index(za, index, 0);
    if (!file) throw InOutError("Cannot read \"" + name + "\" from the archive " + path + ": " + zip_strerror(za));
    std::string bytes;
    char buffer[65536];
    zip_int64_t n = 0;
    while ((n = zip_fread(file, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<size_t>(n));
    const bool failed = n < 0;
    const std::string reason = failed ? zip_file_strerror(file) : std::string();
    zip_fclose(file);
    if (failed) throw InOutError("Cannot read \"" + name + "\" from the archive " + path + ": " + reason);
    return bytes;
}

// An archive of no entries is the end-of-central-directory record alone; libzip writes no file at
// all for it, but the backup of an update that replaces nothing is still an archive.
void writeEmptyArchive(const std::string& path) {
    static const char record[22] = {'P', 'K', 5, 6};
    FILE* f = std::fopen(path.c_str(), "wbx");
    if (!f) throw InOutError("Cannot create the archive " + path + ": " + std::strerror(errno));
    const bool written = std::fwrite(record, 1, sizeof record, f) == sizeof record;
    if (std::fclose(f) != 0 || !written) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
        throw InOutError("Cannot write the archive " + path);
    }
}

// Adds sources made by `source` for every entry and writes the archive.
template <class MakeSource>
void createArchive(const std::string& path, size_t count, MakeSource source) {
    if (count == 0) {
        writeEmptyArchive(path);
        return;
    }
    zip_t* za = openArchive(path, ZIP_CREATE | ZIP_EXCL, "Cannot create the archive ");
    for (size_t i = 0; i < count; ++i) {
        const auto [name, src] = source(za, i);
        if (!src || zip_file_add(za, name.c_str(), src, ZIP_FL_ENC_UTF_8) < 0) {
            const std::string reason = zip_strerror(za);
            if (src) zip_source_free(src);
            zip_discard(za);
            throw InOutError("Cannot add \"" + name + "\" to the archive " + path + ": " + reason);
        }
    }
    if (zip_close(za) != 0) {
        const std::string reason = zip_strerror(za);
        zip_discard(za);
        std::error_code ec;
        std::filesystem::remove(path, ec);
        throw InOutError("Cannot write the archive " + path + ": " + reason);
    }
}

// A plain file name: no folder part, no "." or "..", nothing absolute.
void checkPlainName(const std::string& name, const std::string& folder) {
    if (name.empty() || name == "." || name.find_first_of("/\\") != std::string::npos)
        throw UnsafePathError("Refused file name \"" + name + "\": it must name a file inside " + folder);
    CheckedJoin(folder, name);
}

}  // namespace

std::vector<std::string> ArchiveEntryNames(const std::string& ZipPath) {
    Archive za = openForReading(ZipPath);
    std::vector<std::string> names;
    const zip_int64_t count = zip_get_num_entries(za.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) names.push_back(entryName(za.get(), static_cast<zip_uint64_t>(i)));
    return names;
}

std::string ReadArchiveEntry(const std::string& ZipPath, const std::string& EntryName) {
    Archive za = openForReading(ZipPath);
    const zip_int64_t index = zip_name_locate(za.get(), EntryName.c_str(), 0);
    if (index < 0) throw InOutError("The archive " + ZipPath + " holds no \"" + EntryName + "\"");
    return readEntry(za.get(), static_cast<zip_uint64_t>(index), ZipPath, EntryName);
}

std::vector<std::string> ExtractArchive(const std::string& ZipPath, const std::string& Folder) {
    Archive za = openForReading(ZipPath);
    const zip_int64_t count = zip_get_num_entries(za.get(), 0);
    std::vector<std::string> names;
    for (zip_int64_t i = 0; i < count; ++i) {
        names.push_back(entryName(za.get(), static_cast<zip_uint64_t>(i)));
        checkPlainName(names.back(), Folder);
    }
    for (zip_int64_t i = 0; i < count; ++i) {
        const std::string& name = names[static_cast<size_t>(i)];
        const std::string bytes = readEntry(za.get(), static_cast<zip_uint64_t>(i), ZipPath, name);
        const std::string target = CheckedJoin(Folder, name);
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) throw InOutError("Cannot write " + target);
    }
    return names;
}

void CreateArchive(const std::string& ZipPath, const std::vector<std::pair<std::string, std::string>>& Files) {
    createArchive(ZipPath, Files.size(), [&](zip_t* za, size_t i) {
        return std::make_pair(Files[i].first, zip_source_file(za, Files[i].second.c_str(), 0, -1));
    });
}

void CreateArchiveFromBytes(const std::string& ZipPath,
                            const std::vector<std::pair<std::string, std::string>>& Entries) {
    createArchive(ZipPath, Entries.size(), [&](zip_t* za, size_t i) {
        const std::string& bytes = Entries[i].second;
        return std::make_pair(Entries[i].first, zip_source_buffer(za, bytes.data(), bytes.size(), 0));
    });
}

}  // namespace zor
