/*
 * Checks how stored file names are matched to files on disk, how names are taken apart and
 * compared, and how a file is replaced in one step. The tests that touch the disk work in a
 * temporary folder of their own, whose path ends in a slash, so names are appended to it directly.
 * The write tests look at the target's contents and count the folder's entries, which reveals a
 * partial result or a leftover temporary file.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/errors.h"
#include "tempdir.h"

using namespace zor;

TEST(Paths, StoredNamesFindFilesWithoutRegardToCaseOrSeparator) {
    zortest::TempDir dir;
    dir.file("LIB/WINDOWS/generic.win", "x");
    dir.file("zorrep.dt2", "y");
    // The result carries the spelling found on disk, not the one asked for, and uses forward
    // slashes.
    EXPECT_EQ(ResolvePath(dir.path() + "lib\\windows\\GENERIC.WIN"), dir.path() + "LIB/WINDOWS/generic.win");
    EXPECT_EQ(ResolvePath(dir.path() + "ZORREP.DT2"), dir.path() + "zorrep.dt2");
    // A trailing separator survives, turned into a slash.
    EXPECT_EQ(ResolvePath(dir.path() + "Lib/Windows\\"), dir.path() + "LIB/WINDOWS/");
    // Missing parts are kept as given, so a new file can be named.
    EXPECT_EQ(ResolvePath(dir.path() + "lib/NEW/x.txt"), dir.path() + "LIB/NEW/x.txt");
    EXPECT_TRUE(FileExists(dir.path() + "LIB\\WINDOWS\\Generic.Win"));
    // The folder exists, but FileExists accepts files only.
    EXPECT_FALSE(FileExists(dir.path() + "LIB/WINDOWS"));
    EXPECT_TRUE(DirectoryExists(dir.path() + "lib/windows"));
}

TEST(Paths, ExactNameWinsOverAnotherCase) {
    zortest::TempDir dir;
    // Needs a file system that tells letter case apart; elsewhere the second call would overwrite
    // the first file.
    dir.file("a.txt", "lower");
    dir.file("A.TXT", "upper");
    EXPECT_EQ(ResolvePath(dir.path() + "A.TXT"), dir.path() + "A.TXT");
    EXPECT_EQ(ResolvePath(dir.path() + "a.txt"), dir.path() + "a.txt");
}

TEST(Paths, CheckedJoinRefusesNamesThatLeaveTheFolder) {
    zortest::TempDir dir;
    dir.file("LIB/materials.lib");
    EXPECT_EQ(CheckedJoin(dir.path(), "lib\\MATERIALS.LIB"), dir.path() + "LIB/materials.lib");
    // The folder may come without its trailing slash, and the file need not exist yet.
    EXPECT_EQ(CheckedJoin(dir.path() + "LIB", "new.lib"), dir.path() + "LIB/new.lib");
    // Covers absolute names, drive and share names, and parent steps with either separator. In
    // a/../../b the first parent step only returns to the folder; the second one leaves it.
    for (const char* bad : {"/etc/passwd", "..\\secret", "a/../../b", "C:\\Windows\\x", "\\\\server\\share", ""}) {
        try {
            CheckedJoin(dir.path(), bad);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const UnsafePathError& e) {
            // The message must quote the refused name as it was given, so the exception is caught
            // by hand to read its text.
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + bad + "\""), std::string::npos) << e.what();
        }
    }
}

TEST(Paths, NameHelpers) {
    EXPECT_EQ(ExtractFileName("C:\\P\\house.old.PRO"), "house.old.PRO");
    EXPECT_EQ(ExtractFilePath("C:\\P\\house.PRO"), "C:\\P\\");
    EXPECT_EQ(ExtractFilePath("/a/b/c"), "/a/b/");
    // The dot belongs to the folder a.b, so the name c has no extension.
    EXPECT_EQ(ExtractFileExt("/a.b/c"), "");
    EXPECT_EQ(ExtractFileExt("x/house.old.PRO"), ".PRO");
    EXPECT_EQ(ChangeFileExt("/a.b/house", ".tem"), "/a.b/house.tem");
    EXPECT_EQ(ChangeFileExt("house.PRO", ".xml"), "house.xml");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/x"), "/x/");
    // A backslash already counts as a delimiter, so no slash is added.
    EXPECT_EQ(IncludeTrailingPathDelimiter("/x\\"), "/x\\");
    EXPECT_TRUE(SameText("Kelvra.INI", "kelvra.ini"));
    EXPECT_FALSE(SameText("a", "ab"));
    EXPECT_TRUE(MatchesMask("generic.WIN", "*.win"));
    EXPECT_TRUE(MatchesMask("CLIMAT01.TXT", "climat??.txt"));
    // Each question mark needs a character, and CLIMAT1 has one digit where the mask asks for two.
    EXPECT_FALSE(MatchesMask("CLIMAT1.TXT", "climat??.txt"));
    // As in the Windows wildcard convention, *.* also matches a name without a dot.
    EXPECT_TRUE(MatchesMask("noext", "*.*"));
}

TEST(Paths, AtomicWriteReplacesWholeOrNothing) {
    zortest::TempDir dir;
    const std::string f = dir.file("Kelvra.ini", "old");
    // The other letter case must reach the existing Kelvra.ini; a second file would raise the
    // count below to 2.
    WriteFileAtomically(dir.path() + "KELVRA.INI", "new contents");
    EXPECT_EQ(ReadFileBytes(f), "new contents");
    EXPECT_THROW(WriteFileAtomically(dir.path() + "nowhere/x.ini", "data"), InOutError);
    EXPECT_THROW(ReadFileBytes(dir.path() + "missing"), InOutError);
    // No temporary file is left behind.
    int count = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        (void)e;
        ++count;
    }
    EXPECT_EQ(count, 1);
}

// A file written piece by piece replaces the target only on Commit; abandoned, it leaves the old
// file and no temporary one.
TEST(Paths, StreamedAtomicWriteCommitsWholeOrLeavesTheOldFile) {
    zortest::TempDir dir;
    const std::string f = dir.file("out.xml", "old");
    {
        AtomicFileWriter file(f);
        file.Write("line 1\r\n");
        file.Write(std::string(70000, 'x'));  // past one block
        // Data beyond one block must not show in the target before Commit either.
        EXPECT_EQ(ReadFileBytes(f), "old");
    }
    EXPECT_EQ(ReadFileBytes(f), "old");
    {
        AtomicFileWriter file(f);
        file.Write("line 1\r\n");
        file.Write("line 2\r\n");
        file.Commit();
        // Commit finishes the writer, so a later write is refused instead of being lost.
        EXPECT_THROW(file.Write("late"), InOutError);
    }
    EXPECT_EQ(ReadFileBytes(f), "line 1\r\nline 2\r\n");
    int count = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++count;
    EXPECT_EQ(count, 1);
    // The missing folder is reported on construction, before any text is produced.
    EXPECT_THROW(AtomicFileWriter(dir.path() + "nowhere/x.xml"), InOutError);
}

// A save keeps the permissions the user gave the file it replaces (a read-only-for-others project,
// an executable script); a new file gets the usual ones.
TEST(Paths, AtomicWriteKeepsThePermissionsOfTheReplacedFile) {
    namespace fs = std::filesystem;
    zortest::TempDir dir;
    for (const fs::perms perms : {fs::perms::owner_read | fs::perms::owner_write,
                                  fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec}) {
        const std::string f = dir.file("kept.pro", "old");
        // Set after creation, because the mode of a newly created file depends on the process's
        // umask.
        fs::permissions(f, perms);
        WriteFileAtomically(f, "new");
        EXPECT_EQ(ReadFileBytes(f), "new");
        EXPECT_EQ(fs::status(f).permissions(), perms);
    }
    WriteFileAtomically(dir.path() + "fresh.pro", "new");
    EXPECT_EQ(fs::status(dir.path() + "fresh.pro").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}
