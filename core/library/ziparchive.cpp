#include "library/ziparchive.h"

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>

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

// A name as a message can show it: control characters as their codes.
std::string PrintableName(const std::string& name) {
    std::string out;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f)
            out += "\\x" + std::string(1, "0123456789abcdef"[u >> 4]) + "0123456789abcdef"[u & 15];
        else
            out += c;
    }
    return out;
}

std::string entryName(zip_t* za, zip_uint64_t index) {
    const char* name = zip_get_name(za, index, ZIP_FL_ENC_GUESS);
    return name ? std::string(name) : std::string();
}

// Reads one entry, at most Budget bytes of it; more is an archive beyond its limits.
std::string readEntry(zip_t* za, zip_uint64_t index, const std::string& path, const std::string& name,
                      std::uint64_t Budget = UINT64_MAX) {
    zip_file_t* file = zip_fopen_index(za, index, 0);
    if (!file) throw InOutError("Cannot read \"" + name + "\" from the archive " + path + ": " + zip_strerror(za));
    std::string bytes;
    char buffer[65536];
    zip_int64_t n = 0;
    bool tooLarge = false;
    while ((n = zip_fread(file, buffer, sizeof buffer)) > 0) {
        if (static_cast<std::uint64_t>(n) > Budget - bytes.size()) {
            tooLarge = true;
            break;
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    const bool failed = n < 0;
    const std::string reason = failed ? zip_file_strerror(file) : std::string();
    zip_fclose(file);
    if (tooLarge)
        throw InOutError("The archive " + path + " unpacks to more bytes than its entries declare, at \"" + name +
                         "\"");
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

// A plain file name, checked as text alone: resolving every name against the folder would scan it
// once per entry.
void checkPlainName(const std::string& name, const std::string& folder) {
    if (!IsPlainFileName(name))
        throw UnsafePathError("Refused file name \"" + PrintableName(name) + "\": it must name a file inside " +
                              folder);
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

std::vector<std::string> ExtractArchive(const std::string& ZipPath, const std::string& Folder,
                                        const ArchiveLimits& Limits) {
    Archive za = openForReading(ZipPath);
    const zip_int64_t count = zip_get_num_entries(za.get(), 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > Limits.MaxEntries)
        throw InOutError("The archive " + ZipPath + " holds " + std::to_string(count) + " entries; at most " +
                         std::to_string(Limits.MaxEntries) + " are unpacked");
    // Every name and size is checked before the first byte is written. Names are compared without
    // regard to case, as the folder's files are looked up: two that differ only by case would be
    // one file on a case-blind system and two here.
    std::vector<std::string> names;
    std::set<std::string> seen;
    std::uint64_t declared = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        names.push_back(entryName(za.get(), index));
        const std::string& name = names.back();
        checkPlainName(name, Folder);
        if (!seen.insert(UpperCase(name)).second)
            throw UnsafePathError("Refused file name \"" + name + "\": the archive " + ZipPath +
                                  " holds another entry of the same name but for case");
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(za.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
            throw InOutError("Cannot read \"" + name + "\" from the archive " + ZipPath + ": " + zip_strerror(za.get()));
        if (stat.size > Limits.MaxUnpackedBytes - declared)
            throw InOutError("The archive " + ZipPath + " unpacks to more than " +
                             std::to_string(Limits.MaxUnpackedBytes) + " bytes");
        declared += stat.size;
    }
    // The files already in the folder, by their names without regard to case, listed once: an
    // entry replaces the file it names whatever its case, without a scan of the folder per entry.
    std::map<std::string, std::string> existing;
    std::error_code ec;
    for (const auto& file : std::filesystem::directory_iterator(Folder, ec))
        existing.emplace(UpperCase(file.path().filename().string()), file.path().filename().string());
    if (ec) throw InOutError("Cannot list the folder " + Folder + ": " + ec.message());
    const std::string folder = IncludeTrailingPathDelimiter(Folder);
    std::vector<std::string> written;
    try {
        std::uint64_t budget = declared;
        for (zip_int64_t i = 0; i < count; ++i) {
            const std::string& name = names[static_cast<size_t>(i)];
            const std::string bytes = readEntry(za.get(), static_cast<zip_uint64_t>(i), ZipPath, name, budget);
            budget -= bytes.size();
            const auto known = existing.find(UpperCase(name));
            const std::string target = folder + (known != existing.end() ? known->second : name);
            std::ofstream out(target, std::ios::binary | std::ios::trunc);
            written.push_back(target);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            out.close();
            if (!out) throw InOutError("Cannot write " + target);
        }
    } catch (...) {
        for (const std::string& target : written) std::filesystem::remove(target, ec);
        throw;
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
