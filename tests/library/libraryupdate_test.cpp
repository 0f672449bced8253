// The update steps against a fake service on a temporary window-library folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "config/configuration.h"
#include "config/globals.h"
#include "library/libraryupdate.h"
#include "library/ziparchive.h"
#include "platform/paths.h"
#include "tempdir.h"

using namespace zor;
namespace fs = std::filesystem;

namespace {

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
    zortest::TempDir dir;
    const std::string path = dir.path() + "a.zip";
    CreateArchiveFromBytes(path, entries);
    return ReadFileBytes(path);
}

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

class LibraryUpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        Clock::setFixed({2026, 3, 7, 9, 5, 4, 0});
        lib = dir.path() + "LIB/WINDOWS/";
        fs::create_directories(lib);
        record = TLibraryInformation::make(nullptr, false);
        record->cfFileName = lib + "libinfo.dat";
        record->cfUpdatedDate = "01/02/2020 10:00:00";
        record->SaveToFile();
        before = UpdaterTemporaries();
    }
    void TearDown() override {
        EXPECT_EQ(UpdaterTemporaries(), before) << "a temporary file or folder remains";
        Clock::reset();
        ResetProgram();
    }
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
    for (const Case& c : cases) EXPECT_EQ(SameLibraryFile(c.a, c.b), c.same) << c.a << " / " << c.b;
}

TEST(LibraryUpdateTexts, TimeAndBackupNameAreZeroPadded) {
    const DateTimeParts t{2009, 7, 3, 8, 5, 9, 0};
    EXPECT_EQ(LibraryUpdateTimeText(t), "07/03/2009 08:05:09");
    EXPECT_EQ(BackupArchiveName(t), "OldWindowLib_2009_07_03_08_05_09.zip");
}

TEST_F(LibraryUpdateTest, NewFileReplacesItsOlderVersionWhichGoesIntoTheBackup) {
    dir.file("LIB/WINDOWS/winlib_2008.win", "old windows");
    dir.file("LIB/WINDOWS/WinLib_2008.RWI", "roof windows");
    service.archive = ArchiveOf({{"WinLib_2010.WIN", "new windows"}});

    const LibraryUpdateResult r = Update();

    EXPECT_EQ(FilesIn(lib), (std::vector<std::string>{backupName, "WinLib_2008.RWI", "WinLib_2010.WIN", "libinfo.dat"}));
    EXPECT_EQ(ReadFileBytes(lib + "WinLib_2010.WIN"), "new windows");
    EXPECT_EQ(ReadFileBytes(lib + "WinLib_2008.RWI"), "roof windows");
    EXPECT_EQ(ArchiveEntryNames(lib + backupName), std::vector<std::string>{"winlib_2008.win"});
    EXPECT_EQ(ReadArchiveEntry(lib + backupName, "winlib_2008.win"), "old windows");
    EXPECT_EQ(r.Replaced, std::vector<std::string>{"winlib_2008.win"});
    EXPECT_EQ(record->cfUpdatedDate, "03/07/2026 09:05:04");
    EXPECT_EQ(SavedDate(), "03/07/2026 09:05:04");
    // download, extraction, backup creation, backup written, one file copied
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(r.Progress, 6);
}

TEST_F(LibraryUpdateTest, FilesWithoutCounterpartAreAddedAndAnEmptyBackupIsWritten) {
    dir.file("LIB/WINDOWS/Generic.WIN", "generic");
    service.archive = ArchiveOf({{"Custom.WIN", "custom"}, {"Skylight_2011.SKY", "sky"}});

    Update();

    EXPECT_EQ(FilesIn(lib),
              (std::vector<std::string>{"Custom.WIN", "Generic.WIN", backupName, "Skylight_2011.SKY", "libinfo.dat"}));
    EXPECT_EQ(ReadFileBytes(lib + "Generic.WIN"), "generic");
    EXPECT_TRUE(ArchiveEntryNames(lib + backupName).empty());
    EXPECT_EQ(SavedDate(), "03/07/2026 09:05:04");
}

TEST_F(LibraryUpdateTest, EntriesThatAreNotPlainNamesAreRefusedAndNothingChanges) {
    for (const char* bad : {"../evil.WIN", "sub/WinLib_2010.WIN", "/tmp/evil.WIN", "C:evil.WIN"}) {
        SCOPED_TRACE(bad);
        dir.file("LIB/WINDOWS/winlib_2008.win", "old windows");
        service.archive = ArchiveOf({{"WinLib_2010.WIN", "new"}, {bad, "evil"}});
        try {
            Update();
            ADD_FAILURE() << "the archive was accepted";
        } catch (const UnsafePathError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + bad + "\""), std::string::npos) << e.what();
        }
        EXPECT_EQ(FilesIn(lib), (std::vector<std::string>{"libinfo.dat", "winlib_2008.win"}));
        EXPECT_FALSE(fs::exists(dir.path() + "LIB/evil.WIN"));
        EXPECT_EQ(SavedDate(), "01/02/2020 10:00:00");
    }
}

TEST_F(LibraryUpdateTest, BackupThatCannotBeWrittenDeletesNothing) {
    dir.file("LIB/WINDOWS/winlib_2008.win", "old windows");
    // A folder in the backup archive's place keeps it from being written.
    fs::create_directories(lib + backupName);
    service.archive = ArchiveOf({{"WinLib_2010.WIN", "new windows"}});

    EXPECT_THROW(Update(), LibraryUpdateError);

    EXPECT_EQ(ReadFileBytes(lib + "winlib_2008.win"), "old windows");
    EXPECT_FALSE(fs::exists(lib + "WinLib_2010.WIN"));
    EXPECT_EQ(record->cfUpdatedDate, "01/02/2020 10:00:00");
    EXPECT_EQ(SavedDate(), "01/02/2020 10:00:00");
}

TEST_F(LibraryUpdateTest, DownloadThatIsNoArchiveStopsTheUpdate) {
    dir.file("LIB/WINDOWS/winlib_2008.win", "old windows");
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
    EXPECT_THROW(UpdateLibrary(failing, lib, *record, nullptr), LibraryServiceError);
    EXPECT_EQ(FilesIn(lib), (std::vector<std::string>{"libinfo.dat", "winlib_2008.win"}));
    EXPECT_EQ(SavedDate(), "01/02/2020 10:00:00");
}
