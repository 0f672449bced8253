#pragma once
// ZIP archives of the library updater: the downloaded archive is unpacked into a folder of our
// own, and the library files an update replaces are kept in a backup archive.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zor {

// The names of an archive's entries, in archive order. Throws InOutError naming the archive when
// it cannot be read.
std::vector<std::string> ArchiveEntryNames(const std::string& ZipPath);

// The bytes of one entry. Throws InOutError when the archive or the entry cannot be read.
std::string ReadArchiveEntry(const std::string& ZipPath, const std::string& EntryName);

// What an archive may unpack to. The defaults fit a window library (a few MB in tens of files) with
// room to spare; an archive beyond them is refused before anything is written.
struct ArchiveLimits {
    std::uint64_t MaxUnpackedBytes = 8u * 1024u * 1024u;
    std::size_t MaxEntries = 64;
};

// Unpacks every entry into Folder, which must exist. Every entry must be a plain file name: an
// entry in a folder, one holding "..", or one with an absolute or drive name is refused with
// UnsafePathError naming it, before anything is written; so is a name holding a control character
// and two names that differ only by case. An archive of more entries or more unpacked bytes than
// Limits allow is refused with InOutError; when it lies about its sizes, what was written of it is
// removed again. An unreadable archive: InOutError. Returns the names written, in archive order.
std::vector<std::string> ExtractArchive(const std::string& ZipPath, const std::string& Folder,
                                        const ArchiveLimits& Limits = ArchiveLimits{});

// Writes a new archive at ZipPath holding the given files, each under its entry name
// (first: entry name, second: the file to store). An archive without files is still written, as
// an empty archive. An existing file at ZipPath is never overwritten. The archive exists only
// once it is completely written; on any failure InOutError names ZipPath and nothing is left.
void CreateArchive(const std::string& ZipPath, const std::vector<std::pair<std::string, std::string>>& Files);

// Writes a new archive from entries held in memory (first: entry name, second: bytes); same rules.
void CreateArchiveFromBytes(const std::string& ZipPath,
                            const std::vector<std::pair<std::string, std::string>>& Entries);

}  // namespace zor
