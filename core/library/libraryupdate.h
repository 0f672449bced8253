#pragma once
// The steps of a window-library update, without widgets: the update service behind an interface,
// which library files a new one replaces, and the update itself with its backup archive.
#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "library/ziparchive.h"
#include "platform/errors.h"

namespace zor {

class TLibraryInformation;

// The library-update service (port type "LibraryUpdater.phpPortType"). A failing call (no
// connection, a fault) throws LibraryServiceError naming the service.
class LibraryUpdater_phpPortType {
public:
    virtual ~LibraryUpdater_phpPortType() = default;
    // The bytes of a ZIP archive of the new library files.
    virtual std::string getUpdateFile() = 0;
    // What waits to be downloaded since the update time `timestr`; empty when nothing does.
    virtual std::string getUpdateDetails(const std::string& timestr) = 0;
};

class LibraryServiceError : public ZorError {
public:
    using ZorError::ZorError;
};

// An update that stopped; the window-library folder and the update record are as they were.
class LibraryUpdateError : public ZorError {
public:
    using ZorError::ZorError;
};

// Whether NewName is a later version of the library file OldName: the same stem (all "_" fields
// but the last, joined without the "_") and the same extension (after the last "." of the last
// field), without regard to case. A name without "_" has its whole base name as its stem, so it
// only ever matches itself.
bool SameLibraryFile(const std::string& NewName, const std::string& OldName);

// "mm/dd/yyyy hh:nn:ss", the update time as the record stores it.
std::string LibraryUpdateTimeText(const DateTimeParts& t);
// "OldWindowLib_yyyy_mm_dd_hh_nn_ss.zip".
std::string BackupArchiveName(const DateTimeParts& t);

struct LibraryUpdateResult {
    std::string BackupArchive;           // full path
    std::vector<std::string> Replaced;   // names moved into the backup archive
    std::vector<std::string> Installed;  // names put into the window-library folder
    int Progress = 1;                    // the progress counter after the last step
};

// The limits of an update archive: the program INI's settings, or the defaults without one.
ArchiveLimits UpdateArchiveLimits();

// Downloads the archive from the service, unpacks it into a temporary folder, moves the files it
// replaces into the backup archive in WindowLibDirectory, puts the new files in place and records
// the update time in Record (saved to its file). Progress is called with the progress counter at
// every step. Nothing is deleted unless the backup archive was written; the record changes only
// after a complete install; every temporary file is removed, also on failure.
// Throws LibraryServiceError, LibraryUpdateError, UnsafePathError (an archive entry that is not a
// plain file name, nothing installed) or InOutError.
LibraryUpdateResult UpdateLibrary(LibraryUpdater_phpPortType& Service, const std::string& WindowLibDirectory,
                                  TLibraryInformation& Record, const std::function<void(int)>& Progress);

}  // namespace zor
