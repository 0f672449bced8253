// The update steps against a fake service on a temporary window-library folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "config/configuration.h"
#include "config/globals.h"
#include "library/libraryupdate.h"
#include "library/ziparchive.h"
#include "platform/paths.h"
#include "tempdir.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace zor;
namespace fs = std::filesystem;

namespace {

// Answers from strings in memory in place of the web service. A test puts the bytes of a whole
// archive into the field before updating.
class FakeService : public LibraryUpdater_phpPortType {
public:
    std::string getUpdateFile() override {
        ++fileCalls;
        return archive;
    }
    std::string getUpdateDetails(const std::string& timestr) override {
        askedTime = timestr;
        return details;
    }
    std::string archive, details, askedTime;
    int fileCalls = 0;
};

// The bytes of an archive holding the given entries.
std::string ArchiveOf(const std::vector<std::pair<std::string, std::string>>& entries) {
    // The folder disappears when the function returns; the bytes are all that is kept.
    zortest::TempDir dir;
    const std::string path = dir.path() + "a.zip";
    CreateArchiveFromBytes(path, entries);
    return ReadFileBytes(path);
}

// Sorts by character code, so capitals come before small letters and "libinfo.dat" follows
// "WinLib_2010.WIN" in the expected lists. Subfolders are listed as well.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Entries of the system's temporary folder that the updater makes.
std::vector<std::string> UpdaterTemporaries() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(fs::temp_directory_path()))
        if (e.path().filename().string().rfind("zorlibupdate.", 0) == 0) names.push_back(e.path().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Sets up a library folder with a saved update record, a fixed clock and a private temporary
// folder, so that file names, dates and leftovers can be predicted exactly.
class LibraryUpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        Clock::setFixed({2026, 3, 7, 9, 5, 4, 0});
        // A private temporary folder: other tests running beside this one use the system's.
        fs::create_directories(dir.path() + "tmp");
        const char* old = std::getenv("TMPDIR");
        // Copied into a string because the pointer from getenv may no longer hold after setenv.
        oldTmp = old ? std::optional<std::string>(old) : std::nullopt;
        ::setenv("TMPDIR", (dir.path() + "tmp").c_str(), 1);
        // Ends with a slash, since file names are simply appended to it.
        lib = dir.path() + "LIB/WINDOWS/";
        fs::create_directories(lib);
        record = TLibraryInformation::make(nullptr, false);
        record->cfFileName = lib + "libinfo.dat";
        record->cfUpdatedDate = "01/02/2020 10:00:00";
        // The old date is on disk as well as in memory, so the tests can check both after a failed
        // update.
        record->SaveToFile();
        // Taken after TMPDIR was changed, so that it looks at the same folder as the check in
        // TearDown.
        before = UpdaterTemporaries();
    }
    void TearDown() override {
        // Must run before TMPDIR is restored, as the temporary folder is looked up through it. It
        // covers failed updates too: they have to clean up as well.
        EXPECT_EQ(UpdaterTemporaries(), before) << "a temporary file or folder remains";
        if (oldTmp) ::setenv("TMPDIR", oldTmp->c_str(), 1); else ::unsetenv("TMPDIR");
        Clock::reset();
        ResetProgram();
    }
    std::optional<std::string> oldTmp;
    // Reads the file into a second record, because the one in memory could hold a date that was
    // never saved.
    std::string SavedDate() const {
        auto back = TLibraryInformation::make(nullptr, false);
        back->cfFileName = record->cfFileName;
        back->LoadFromFile();
        return back->cfUpdatedDate;
    }
    LibraryUpdateResult Update() {
        return UpdateLibrary(service, lib, *record, [this](int p) { steps.push_back(p); });
    }

    zortest::TempDir dir;
    std::string lib;
    std::unique_ptr<TLibraryInformation> record;
    FakeService service;
    std::vector<int> steps;
    std::vector<std::string> before;
    // Follows from the fixed clock, 7 March 2026 at 09:05:04.
    const std::string backupName = "OldWindowLib_2026_03_07_09_05_04.zip";
};

}  // namespace

TEST(SameLibraryFile, ComparesStemAndExtensionWithoutCase) {
    struct Case {
        const char *a, *b;
        bool same;
    } cases[] = {
        {"WinLib_2010.WIN", "winlib_2008.win", true},
        {"WinLib_2010.WIN", "WinLib_2008.RWI", false},
        {"Win_Lib_2010.WIN", "WinLib_2008.win", true},   // every "_" of the stem is dropped
        {"WinLib_2010.WIN", "Other_2010.WIN", false},
        {"WinLib_2010.WIN", "WinLib.WIN", true},      // an unversioned name's stem is its base name
        {"Generic.WIN", "generic.win", true},            // underscore-less names match only themselves
        {"Generic.WIN", "Custom.WIN", false},
        {"Generic.WIN", "Generic.RWI", false},
        {"WinLib_2010", "WinLib_2010", true},            // no "." at all: the last field is the extension
        {"WinLib_2010", "WinLib_2008", false},
    };
    // The part after the last "_" holds the version and is ignored up to its extension.
    // WinLib_2010.WIN and winlib_2008.win both give the stem WinLib and the extension WIN, so they
    // match.
    for (const Case& c : cases) EXPECT_EQ(SameLibraryFile(c.a, c.b), c.same) << c.a << " / " << c.b;
}

TEST(LibraryUpdateTexts, TimeAndBackupNameAreZeroPadded) {
    const DateTimeParts t{2009, 7, 3, 8, 5, 9, 0};
    // The time text puts the month first, so 3 July reads 07/03. The archive name starts with the
    // year instead.
    EXPECT_EQ(LibraryUpdateTimeText(t), "07/03/2009 08:05:09");
    EXPECT_EQ(BackupArchiveName(t), "OldWindowLib_2009_07_03_08_05_09.zip");
}

TEST_F(LibraryUpdateTest, NewFileReplacesItsOlderVersionWhichGoesIntoTheBackup) {
    dir.file("LIB/WINDOWS/winlib_2008.win", "old windows");
    // Same stem but another extension, so this file must be neither replaced nor backed up.
    dir.file("LIB/WINDOWS/WinLib_2008.RWI", "roof windows");
    service.archive = ArchiveOf({{"WinLib_2010.WIN", "new windows"}});

    const LibraryUpdateResult r = Update();

    EXPECT_EQ(FilesIn(lib), (std::vector<std::string>{backupName, "WinLib_2008.RWI", "WinLib_2010.WIN", "libinfo.dat"}));
    EXPECT_EQ(ReadFileBytes(lib + "WinLib_2010.WIN"), "new windows");
    EXPECT_EQ(ReadFileBytes(lib + "WinLib_2008.RWI"), "roof windows");
    // The backup keeps the old file under its own spelling, not under the name of the new one.
    EXPECT_EQ(ArchiveEntryNames(lib + backupName), std::vector<std::string>{"winlib_2008.win"});
    EXPECT_EQ(ReadArchiveEntry(lib + backupName, "winlib_2008.win"), "old windows");
    EXPECT_EQ(r.Replaced, std::vector<std::string>{"winlib_2008.win"});
    // The date is checked in memory and on disk, since the update has to change both.
    EXPECT_EQ(record->cfUpdatedDate, "03/07/2026 09:05:04");
    EXPECT_EQ(SavedDate(), "03/07/2026 09:05:04");
    // download, extraction, backup creation, backup written, one file copied
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5}));
    // One more than the last step reported: the counter already stands at the step that would come
    // next.
    EXPECT_EQ(r.Progress, 6);
}

TEST_F(LibraryUpdateTest, FilesWithoutCounterpartAreAddedAndAnEmptyBackupIsWritten) {
    dir.file("LIB/WINDOWS/Generic.WIN", "generic");
    service.archive = ArchiveOf({{"Custom.WIN", "custom"}, {"Skylight_2011.SKY", "sky"}});

    Update();

    EXPECT_EQ(FilesIn(lib),
              (std::vector<std::string>{"Custom.WIN", "Generic.WIN", backupName, "Skylight_2011.SKY", "libinfo.dat"}));
    EXPECT_EQ(ReadFileBytes(lib + "Generic.WIN"), "generic");
    // Nothing was replaced, yet the backup archive is created and can be opened; it just has no
    // entries.
    EXPECT_TRUE(ArchiveEntryNames(lib + backupName).empty());
    EXPECT_EQ(SavedDate(), "03/07/2026 09:05:04");
}

TEST_F(LibraryUpdateTest, EntriesThatAreNotPlainNamesAreRefusedAndNothingChanges) {
    // In turn: a path that climbs out of the folder, a subfolder, an absolute path and a drive
    // prefix.
    for (const char* bad : {"../evil.WIN", "sub/WinLib_2010.WIN", "/tmp/evil.WIN", "C:evil.WIN"}) {
        SCOPED_TRACE(bad);
        dir.file("LIB/WINDOWS/winlib_2008.win", "old windows");
        // The acceptable entry stands before the bad one, so the test would notice if files were
        // installed one by one before all names were checked.
        service.archive = ArchiveOf({{"WinLib_2010.WIN", "new"}, {bad, "evil"}});
        try {
            Update();
            ADD_FAILURE() << "the archive was accepted";
        } catch (const UnsafePathError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + bad + "\""), std::string::npos) << e.what();
        }
        EXPECT_EQ(FilesIn(lib), (std::vector<std::string>{"libinfo.dat", "winlib_2008.win"}));
        // This is where "../evil.WIN" would end up if it were joined to the library folder.
        EXPECT_FALSE(fs::exists(dir.path() + "LIB/evil.WIN"));
        EXPECT_EQ(SavedDate(), "01/02/2020 10:00:00");
    }
}

TEST_F(LibraryUpdateTest, BackupThatCannotBeWrittenDeletesNothing) {
    dir.file("LIB/WINDOWS/winlib_2008.win", "old windows");
    // A folder in the backup archive's place keeps it from being written.
    fs::create_directories(lib + backupName);
    // Matches winlib_2008.win, so the old file would be due for deletion. It must stay, because
    // deleting comes after the backup has been written.
    service.archive = ArchiveOf({{"WinLib_2010.WIN", "new windows"}});

    EXPECT_THROW(Update(), LibraryUpdateError);

    EXPECT_EQ(ReadFileBytes(lib + "winlib_2008.win"), "old windows");
    EXPECT_FALSE(fs::exists(lib + "WinLib_2010.WIN"));
    EXPECT_EQ(record->cfUpdatedDate, "01/02/2020 10:00:00");
    EXPECT_EQ(SavedDate(), "01/02/2020 10:00:00");
}

TEST_F(LibraryUpdateTest, DownloadThatIsNoArchiveStopsTheUpdate) {
    dir.file("LIB/WINDOWS/winlib_2008.win", "old windows");
    // A server may well answer with an error page instead of an archive; such a text must not get
    // as far as the library folder.
    service.archive = "<html>not found</html>";

    EXPECT_THROW(Update(), LibraryUpdateError);

    EXPECT_EQ(FilesIn(lib), (std::vector<std::string>{"libinfo.dat", "winlib_2008.win"}));
    EXPECT_EQ(SavedDate(), "01/02/2020 10:00:00");
}

TEST_F(LibraryUpdateTest, FailingServiceChangesNothing) {
    struct Failing : FakeService {
        std::string getUpdateFile() override { throw LibraryServiceError("no connection"); }
    } failing;
    dir.file("LIB/WINDOWS/winlib_2008.win", "old windows");
    // Passing no progress function is allowed. The service's own error reaches the caller as it
    // is.
    EXPECT_THROW(UpdateLibrary(failing, lib, *record, nullptr), LibraryServiceError);
    EXPECT_EQ(FilesIn(lib), (std::vector<std::string>{"libinfo.dat", "winlib_2008.win"}));
    EXPECT_EQ(SavedDate(), "01/02/2020 10:00:00");
}

// An archive beyond what a window library can be, or with names that cannot stand side by side in
// the folder, is refused before anything is written: the library folder and the record stay.
TEST_F(LibraryUpdateTest, ArchivesBeyondTheLimitsOrWithClashingNamesChangeNothing) {
    Program().Configuration = std::make_unique<TConfiguration>(dir.path() + "Kelvra.ini");
    // 64 KB are the 65536 bytes named in the expected messages.
    Program().Configuration->LibraryUpdateMaxKB = 64;
    Program().Configuration->LibraryUpdateMaxFiles = 5;
    std::vector<std::pair<std::string, std::string>> many;
    // Six names, 2010 to 2015, are one more than the five allowed.
    for (int i = 0; i < 6; ++i) many.emplace_back("WinLib_" + std::to_string(2010 + i) + ".WIN", "x");
    // The size cap applies to the unpacked bytes: a megabyte of zeros packs very small and is
    // still refused. Two entries of 40 KB pass singly but come to 80 KB together. Control
    // characters are expected in the message as escapes such as \x0a, so that they don't break the
    // text.
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> entries;
        const char* message;
    } cases[] = {
        {"zeros past the size cap", {{"WinLib_2010.WIN", std::string(1024 * 1024, '\0')}}, "more than 65536 bytes"},
        {"two entries past the size cap together",
         {{"WinLib_2010.WIN", std::string(40 * 1024, 'a')}, {"WinLib_2010.RWI", std::string(40 * 1024, 'b')}},
         "more than 65536 bytes"},
        {"more entries than the cap", many, "holds 6 entries; at most 5"},
        {"names differing by case", {{"WinLib_2010.WIN", "a"}, {"WINLIB_2010.win", "b"}}, "but for case"},
        {"a control character", {{"WinLib_2010.WIN", "a"}, {"Win\nLib.WIN", "b"}}, "Win\\x0aLib.WIN"},
        {"a delete character", {{"Win\x7fLib.WIN", "b"}}, "Win\\x7fLib.WIN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dir.file("LIB/WINDOWS/winlib_2008.win", "old windows");
        service.archive = ArchiveOf(c.entries);
        try {
            Update();
            ADD_FAILURE() << "the archive was accepted";
        } catch (const ZorError& e) {
            // The exception is caught by its base class, so the message is what proves that the
            // intended rule refused the archive.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(FilesIn(lib), (std::vector<std::string>{"libinfo.dat", "winlib_2008.win"}));
        EXPECT_EQ(SavedDate(), "01/02/2020 10:00:00");
    }
    // Within the settings the same kind of archive goes in.
    Program().Configuration->LibraryUpdateMaxFiles = 6;
    service.archive = ArchiveOf(many);
    // The six files share one stem and extension, yet none takes another's place: the matching by
    // stem is against the older files in the folder.
    EXPECT_EQ(Update().Installed.size(), 6u);
}

// The default limits need no program INI and fit a window library.
TEST(ArchiveLimits, DefaultsFitAWindowLibrary) {
    ResetProgram();
    const ArchiveLimits limits = UpdateArchiveLimits();
    // Eight megabytes, or 8388608 bytes, once unpacked.
    EXPECT_EQ(limits.MaxUnpackedBytes, 8u * 1024u * 1024u);
    EXPECT_EQ(limits.MaxEntries, 64u);
}

// An entry whose name differs only by case from a file already in the folder replaces that file
// rather than standing beside it.
TEST(ExtractArchive, EntryReplacesTheFileOfTheSameNameButForCase) {
    zortest::TempDir dir;
    fs::create_directories(dir.path() + "out");
    dir.file("out/generic.win", "old");
    CreateArchiveFromBytes(dir.path() + "a.zip", {{"GENERIC.WIN", "new"}, {"other.win", "o"}});
    EXPECT_EQ(ExtractArchive(dir.path() + "a.zip", dir.path() + "out/"),
              (std::vector<std::string>{"GENERIC.WIN", "other.win"}));
    // The file on disk keeps its old spelling while its content is new. The returned list, by
    // contrast, gives the names as the archive spells them.
    EXPECT_EQ(FilesIn(dir.path() + "out"), (std::vector<std::string>{"generic.win", "other.win"}));
    EXPECT_EQ(ReadFileBytes(dir.path() + "out/generic.win"), "new");
}

// Unpacking takes one pass over the entries: twenty thousand of them, where a lookup of each name
// in the folder would scan it once per entry, unpack in seconds when the limits allow them.
TEST(ExtractArchive, ManyEntriesUnpackInLinearTime) {
    zortest::TempDir dir;
    fs::create_directories(dir.path() + "out");
    std::vector<std::pair<std::string, std::string>> entries;
    for (int i = 0; i < 20000; ++i) entries.emplace_back("f" + std::to_string(i) + ".win", "x");
    CreateArchiveFromBytes(dir.path() + "many.zip", entries);
    ArchiveLimits limits;
    // Raised to exactly the number of entries, which must still pass as the limit itself is
    // allowed.
    limits.MaxEntries = entries.size();
    // The clock starts after the archive has been created, so just the unpacking is measured.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ExtractArchive(dir.path() + "many.zip", dir.path() + "out/", limits).size(), entries.size());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("20000 entries unpacked in %.2f s\n", seconds);
    // A wide margin, meant to catch a cost that grows with the square of the number of entries
    // without failing on a slow machine.
    EXPECT_LT(seconds, 30.0);
    EXPECT_EQ(FilesIn(dir.path() + "out").size(), entries.size());
}
