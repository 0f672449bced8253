/*
 * Checks how project defaults travel between the program context, a TConfigProjectDefaults object
 * and the file in LIB. Folders inside the program folder are absolute in memory and relative in
 * the file; folders elsewhere are stored unchanged. The path helpers are tested first on bare
 * strings, then saving and loading on single objects, and then the whole cycle through
 * CreateProjectDefaults and SaveProjectDefaults. The fixture's saveWith and restart play the two
 * halves of that cycle on the shared Program() context, in that order. Some tests read the file
 * through a second, bare object to see the stored text before it is made absolute.
 */
#include "config/projectdefaults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "config/configuration.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/userinterface.h"
#include "tempdir.h"

using namespace zor;

namespace {

using PD = TConfigProjectDefaults;

// Gives each test its own program folder under a temporary directory. Because App/ is one level
// down, a test can also make folders beside it that lie outside the program.
class ProjectDefaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        app = dir.path() + "App/";
        // The defaults file is written into LIB, so that folder has to exist before a test saves.
        std::filesystem::create_directories(app + "LIB");
        InitializeFolders(app);
        // The library index supplies only file names here; the folders in front of them come from
        // the context that InitializeFolders has just set.
        Program().ConfigLibrary = TConfigLibrary::make(nullptr);
        Program().ConfigLibrary->libProjectDefaults = "defaults.dat";
        Program().ConfigLibrary->libInformation = "libinfo.dat";
    }
    void TearDown() override { ResetProgram(); }
    // Saves the defaults as the defaults dialog does, with the given folders changed.
    void saveWith(const std::function<void(ProgramContext&)>& change) {
        // Runs before the change, since creating the defaults also applies a saved file to the
        // context and could overwrite the folders the test sets.
        CreateProjectDefaults();
        ProgramContext& p = Program();
        change(p);
        TConfigProjectDefaults& d = *p.ConfigProjectDefaults;
        // The defaults object has its own copies of the folders, so the changed context must be
        // copied over before saving. A test that changes some other folder of the context needs a
        // line for it here.
        d.cfProjectDirectory = p.ProjectDirectory;
        d.cfReportDirectory = p.ReportDirectory;
        d.cfSiteDetailsDirectory = p.SiteDetailsDirectory;
        SaveProjectDefaults();
    }
    // A later start of the program: default folders, then the saved defaults.
    void restart() {
        // Held outside the context during the reset and handed back afterwards, so the restarted
        // program looks for the same defaults file without reading an index again.
        auto lib = std::move(Program().ConfigLibrary);
        ResetProgram();
        InitializeFolders(app);
        Program().ConfigLibrary = std::move(lib);
        CreateProjectDefaults();
    }
    zortest::TempDir dir;
    std::string app;
};

}  // namespace

TEST(ProjectDefaults, FactoryValues) {
    // An object made by itself has neither a file name nor folders; the folders seen in the later
    // tests come from the program context through CreateProjectDefaults.
    const auto d = PD::make(nullptr, false);
    EXPECT_EQ(d->FileName, "");
    EXPECT_EQ(d->cfProjectDirectory, "");
    EXPECT_EQ(d->cfDebugDirectory, "");
    EXPECT_TRUE(d->cfCO2EmissionsByState);
    EXPECT_TRUE(d->cfDisplayECO2Changes);
    EXPECT_EQ(d->cfEavesProjectionValue, "450");
    EXPECT_EQ(d->cfEavesOffsetValue, "0");
    EXPECT_EQ(d->cfWindowHeadHeightValue, "2000");
    EXPECT_EQ(d->cfWindowType, "");
    EXPECT_EQ(d->cfDoorHeightValue, "2100");
    EXPECT_EQ(d->cfDoorWidthValue, "820");
    EXPECT_EQ(d->cfOpaqueInsectScreensChk, "false");
    EXPECT_EQ(d->cfInternalWallHeightValue, "2400");
    EXPECT_EQ(d->cfExternalWallHeightValue, "2400");
}

TEST(ProjectDefaults, RelativePathsOnlyForFoldersInsideTheBase) {
    // The base must match from the first character and end at a folder boundary. "/opt/App" is
    // also the start of "/opt/Application/", so comparing the leading characters alone would
    // wrongly give "lication/".
    struct Case {
        const char* base;
        const char* path;
        const char* relative;
    } cases[] = {
        {"/opt/App/", "/opt/App/PROJECTS/", "PROJECTS/"},
        {"/opt/App/", "/opt/App/", ""},
        {"/opt/App", "/opt/App/PROJECTS/", "PROJECTS/"},        // base without its trailing "/"
        {"/opt/App/", "/opt/Application/", "/opt/Application/"},  // a name that merely starts the same
        {"/opt/App", "/opt/Application/", "/opt/Application/"},
        {"/opt/App/", "/home/u/opt/App/PROJECTS/", "/home/u/opt/App/PROJECTS/"},  // contains the base further on
        {"/opt/App/", "/opt/app/PROJECTS/", "/opt/app/PROJECTS/"},  // POSIX paths keep their case
        {"/opt/App/", "", ""},
        {"", "/data/", "/data/"},
    };
    for (const Case& c : cases) EXPECT_EQ(PD::MakeRelativePath(c.base, c.path), c.relative) << c.base << " " << c.path;
}

TEST(ProjectDefaults, AbsolutePathsKeepAnythingWithADrive) {
    // The base is put in front only of a path that has no root of its own. A leading "/", a drive
    // letter or a leading double backslash marks a rooted path, which comes back untouched,
    // backslashes included; in a relative path the backslash becomes "/".
    struct Case {
        const char* path;
        const char* absolute;
    } cases[] = {
        {"PROJECTS/", "/opt/App/PROJECTS/"},
        {"", "/opt/App/"},
        {"PROJECTS\\", "/opt/App/PROJECTS/"},  // as an older file stores it
        {"/data/work/", "/data/work/"},
        {"D:\\Work\\", "D:\\Work\\"},
        {"d:", "d:"},
        {"\\\\server\\share\\", "\\\\server\\share\\"},
    };
    for (const Case& c : cases) EXPECT_EQ(PD::MakeAbsolutePath("/opt/App/", c.path), c.absolute) << c.path;
    auto d = PD::make(nullptr, false);
    // FolderProperties gives pointers to the object's own strings, so this loop writes the
    // properties themselves, and the loops below can leave out the debug folder by comparing
    // addresses.
    for (std::string* f : d->FolderProperties()) *f = "/opt/App/X/";
    d->cfDebugDirectory = "/elsewhere/";
    d->MakeDirectoriesRelative("/opt/App/");
    for (std::string* f : d->FolderProperties()) {
        if (f != &d->cfDebugDirectory) {
            EXPECT_EQ(*f, "X/");
        }
    }
    EXPECT_EQ(d->cfDebugDirectory, "/elsewhere/");
    // Reverses the step above: "X/" gets the base back and becomes "/opt/App/X/".
    d->MakeDirectoriesAbsolute("/opt/App/");
    for (std::string* f : d->FolderProperties()) {
        if (f != &d->cfDebugDirectory) {
            EXPECT_EQ(*f, "/opt/App/X/");
        }
    }
}

TEST_F(ProjectDefaultsTest, SaveAndLoadKeepEveryValue) {
    auto d = PD::make(nullptr, false);
    d->FileName = app + "LIB/defaults.dat";
    // The factory value is true, so reading false back shows that it came from the file. The other
    // values set here differ from their factory values for the same reason.
    d->cfDisplayECO2Changes = false;
    d->cfWindowType = "Awning";
    d->cfEavesProjectionValue = "600";
    d->cfHelpDirectory = "HELP/";
    d->SaveToFile();
    auto back = PD::make(nullptr, false);
    back->FileName = d->FileName;
    back->LoadFromFile();
    EXPECT_FALSE(back->cfDisplayECO2Changes);
    EXPECT_TRUE(back->cfCO2EmissionsByState);
    EXPECT_EQ(back->cfWindowType, "Awning");
    EXPECT_EQ(back->cfEavesProjectionValue, "600");
    EXPECT_EQ(back->cfHelpDirectory, "HELP/");
    EXPECT_EQ(back->cfDoorWidthValue, "820");

    // No file name: nothing written; a missing file: nothing read.
    auto none = PD::make(nullptr, false);
    // FileName is still empty at this point.
    none->SaveToFile();
    none->FileName = app + "LIB/none.dat";
    none->LoadFromFile();
    EXPECT_EQ(none->cfEavesProjectionValue, "450");
    EXPECT_FALSE(FileExists(none->FileName));

    // A damaged file changes nothing and names the file.
    std::string bytes = ReadFileBytes(d->FileName);
    // Cutting five bytes off the end leaves a file that starts correctly and breaks off, so the
    // load fails only after it has begun reading.
    bytes.resize(bytes.size() - 5);
    WriteFileAtomically(d->FileName, bytes);
    try {
        // The object still holds the values of the earlier good load. If a failing load first
        // reset it to the factory values, the window type would be empty and the flag true in the
        // checks after the catch.
        back->LoadFromFile();
        FAIL();
    } catch (const StreamError& e) {
        EXPECT_NE(std::string(e.what()).find("defaults.dat"), std::string::npos);
    }
    EXPECT_EQ(back->cfWindowType, "Awning");
    EXPECT_FALSE(back->cfDisplayECO2Changes);
}

TEST_F(ProjectDefaultsTest, WithoutAFileTheProgramFoldersStay) {
    CreateProjectDefaults();
    const ProgramContext& p = Program();
    ASSERT_TRUE(p.ConfigProjectDefaults && p.LibraryInformation);
    EXPECT_EQ(p.ProjectDirectory, app + "PROJECTS/");
    EXPECT_EQ(p.ConfigProjectDefaults->cfProjectDirectory, app + "PROJECTS/");
    EXPECT_EQ(p.ConfigProjectDefaults->cfOutputDirectory, app + "OUTPUT/");
    EXPECT_EQ(p.ConfigProjectDefaults->FileName, app + "LIB/defaults.dat");
    EXPECT_EQ(p.ConfigProjectDefaults->boCode, 0);
    // The information record belongs to the window library, so its name is built on the WINDOWS
    // folder and not on LIB.
    EXPECT_EQ(p.LibraryInformation->cfFileName, app + "LIB/WINDOWS/libinfo.dat");
}

TEST_F(ProjectDefaultsTest, FolderInsideTheProgramIsStoredRelativeAndRestored) {
    std::filesystem::create_directories(app + "PROJECTS");
    saveWith([](ProgramContext&) {});
    // Loading directly into a bare object skips the conversion to absolute folders that
    // CreateProjectDefaults brings, so the relative text of the file can be seen.
    auto stored = PD::make(nullptr, false);
    stored->FileName = app + "LIB/defaults.dat";
    stored->LoadFromFile();
    EXPECT_EQ(stored->cfProjectDirectory, "PROJECTS/");
    EXPECT_EQ(stored->cfLibraryDirectory, "LIB/");
    // The object in memory holds absolute folders again.
    EXPECT_EQ(Program().ConfigProjectDefaults->cfProjectDirectory, app + "PROJECTS/");
    restart();
    EXPECT_EQ(Program().ProjectDirectory, app + "PROJECTS/");
    EXPECT_EQ(Program().ConfigProjectDefaults->cfProjectDirectory, app + "PROJECTS/");
}

TEST_F(ProjectDefaultsTest, FolderOutsideTheProgramIsStoredAndRestoredUnchanged) {
    // Work/ lies beside App/, not under it, so there is no relative form and the full path is
    // stored.
    const std::string work = dir.path() + "Work/";
    std::filesystem::create_directories(work);
    saveWith([&](ProgramContext& p) { p.ProjectDirectory = work; });
    auto stored = PD::make(nullptr, false);
    stored->FileName = app + "LIB/defaults.dat";
    stored->LoadFromFile();
    EXPECT_EQ(stored->cfProjectDirectory, work);
    restart();
    EXPECT_EQ(Program().ProjectDirectory, work);
}

TEST_F(ProjectDefaultsTest, DeletedFoldersFallBackAndExistingOnesAreTaken) {
    const std::string reports = dir.path() + "Reports/";
    const std::string sites = dir.path() + "Sites/";
    const std::string windows = dir.path() + "Windows/";
    std::filesystem::create_directories(reports);
    std::filesystem::create_directories(sites);
    std::filesystem::create_directories(windows);
    saveWith([&](ProgramContext& p) {
        p.ReportDirectory = reports;
        p.SiteDetailsDirectory = sites;
    });
    {
        // The window-library folder too, straight into the file.
        auto d = PD::make(nullptr, false);
        d->FileName = app + "LIB/defaults.dat";
        // Loading first keeps the folders that saveWith stored; saving a fresh object would
        // replace them with empty ones.
        d->LoadFromFile();
        d->cfWindowLibDirectory = windows;
        d->cfClientDetailsDirectory = dir.path() + "Gone/";
        d->SaveToFile();
    }
    // Removed only after the save, so the file still names a folder that no longer exists at the
    // restart.
    std::filesystem::remove_all(reports);
    restart();
    const ProgramContext& p = Program();
    EXPECT_EQ(p.ReportDirectory, app + "REPORTS/");
    // The property falls back together with the context, unlike the client-details folder below.
    EXPECT_EQ(p.ConfigProjectDefaults->cfReportDirectory, app + "REPORTS/");
    EXPECT_EQ(p.SiteDetailsDirectory, sites);
    EXPECT_EQ(p.WindowLibDirectory, windows);
    // A missing client-details folder is ignored; the property keeps what was saved.
    EXPECT_EQ(p.ClientDetailsDirectory, app + "PROJECTS/");
    EXPECT_EQ(p.ConfigProjectDefaults->cfClientDetailsDirectory, dir.path() + "Gone/");
    EXPECT_EQ(p.LibraryInformation->cfFileName, windows + "libinfo.dat");
}

TEST_F(ProjectDefaultsTest, DamagedFileIsReportedAndTheProgramFoldersStay) {
    auto d = PD::make(nullptr, false);
    d->FileName = app + "LIB/defaults.dat";
    // Differs from the default output folder, so a value taken over from the damaged file would
    // show in the last two checks.
    d->cfOutputDirectory = dir.path();
    d->SaveToFile();
    std::string bytes = ReadFileBytes(d->FileName);
    bytes.resize(bytes.size() / 2);
    WriteFileAtomically(d->FileName, bytes);
    // Must exist before CreateProjectDefaults runs, because the damaged file is reported as a
    // message and not as an exception.
    ScopedRecordingUI ui;
    CreateProjectDefaults();
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_NE(ui.ui.messages[0].message.find(app + "LIB/defaults.dat"), std::string::npos);
    EXPECT_EQ(Program().OutputDirectory, app + "OUTPUT/");
    EXPECT_EQ(Program().ConfigProjectDefaults->cfOutputDirectory, app + "OUTPUT/");
}

TEST_F(ProjectDefaultsTest, LibraryInformationRecord) {
    auto info = TLibraryInformation::make(nullptr, false);
    info->cfUpdatedDate = "17/12/2024";
    info->SaveToFile();  // no file name: nothing
    info->cfFileName = app + "LIB/libinfo.dat";
    info->SaveToFile();
    auto back = TLibraryInformation::make(nullptr, false);
    back->cfFileName = app + "LIB/missing.dat";
    back->LoadFromFile();
    // A missing file is no error and leaves the record as it was made.
    EXPECT_EQ(back->cfUpdatedDate, "");
    back->cfFileName = info->cfFileName;
    back->LoadFromFile();
    EXPECT_EQ(back->cfUpdatedDate, "17/12/2024");
    EXPECT_EQ(back->cfFileName, app + "LIB/libinfo.dat");
}
