// Window-library versions: expiry, histories, name mapping, and the refresh of glazed
// constructions from their libraries.
#include "config/configuration.h"
#include "platform/errors.h"
#include "glazingfixture.h"

using namespace zor;
using namespace zortest;

namespace {

using Versions = GlazingTest;

// The cases lie on both sides of each limit. More than 30 days ahead nothing is said; from 30 to
// 16 days the message counts down to a point 15 days before the date, so 30 gives 15 and 16 gives
// 1; from 15 to 1 days the library still counts as valid (3) but with a warning; from the date
// itself onwards the result is 0 and the generic library takes over.
TEST_F(Versions, ExpiryWarnsAheadThenReverts) {
    struct Case {
        int daysAhead;
        int result;
        std::string message;
        MsgDlgType type;
    };
    const std::vector<Case> cases = {
        {31, 3, "", MsgDlgType::Information},
        {30, 3, "Custom windows library will be expiring in 15 days.", MsgDlgType::Information},
        {16, 3, "Custom windows library will be expiring in 1 days.", MsgDlgType::Information},
        {15, 3,
         "Custom windows has expired and needs to be updated within 15 days before reverting to generic windows "
         "library.",
         MsgDlgType::Warning},
        {1, 3,
         "Custom windows has expired and needs to be updated within 1 days before reverting to generic windows "
         "library.",
         MsgDlgType::Warning},
        {0, 0, "Custom windows has expired. Reverting to generic windows library...", MsgDlgType::Error},
        {-3, 0, "Custom windows has expired. Reverting to generic windows library...", MsgDlgType::Error},
    };
    // Midnight of the day on which the clock is fixed at 10:00. The case one day ahead is only 14
    // hours away and must still count as 1 day, so whole dates are compared.
    const double today = EncodeLibDate(2024, 6, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.daysAhead);
        // Cleared for each case, because the last check expects the list to hold exactly one text.
        Program().DataCheckWarnings.clear();
        ScopedRecordingUI ui;
        // The second argument chooses whether a message box is shown; the result is the same
        // either way.
        EXPECT_EQ(CheckLibraryExpiry("windows", true, today + c.daysAhead), c.result);
        if (c.message.empty()) {
            EXPECT_TRUE(ui.ui.messages.empty());
            EXPECT_TRUE(Program().DataCheckWarnings.empty());
            continue;
        }
        ASSERT_EQ(ui.ui.messages.size(), 1u);
        EXPECT_EQ(ui.ui.messages[0].message, c.message);
        EXPECT_EQ(ui.ui.messages[0].caption, "Custom windows library verification");
        EXPECT_EQ(ui.ui.messages[0].type, c.type);
        // Not shown, the text still goes to the warnings, once.
        EXPECT_EQ(CheckLibraryExpiry("windows", false, today + c.daysAhead), c.result);
        EXPECT_EQ(ui.ui.messages.size(), 1u);
        EXPECT_EQ(Program().DataCheckWarnings, std::vector<std::string>{c.message});
    }
    // A skylight library does not expire even ten days past its date, while a roof-window library
    // has expired on the very day. The kind comes from the extension, in upper or lower case.
    EXPECT_FALSE(IsLibraryExpired("A_1.0.0.0.0.0.SKY", false, today - 10));
    EXPECT_TRUE(IsLibraryExpired("A_1.0.0.0.0.0.rwi", false, today));
}

// The generic entry is passed over and the custom entry for 2025, 214 days ahead, gives 3. Had the
// later custom entry from 2020 been used, the result would be 0.
TEST_F(Versions, FirstCustomEntryDecides) {
    auto h = History({{"G", "1.0.0.0.0.0", "20991231", {"Generic"}},
                      {"C", "2.0.0.0.0.0", "20250101", {"Maker"}},
                      {"C", "1.0.0.0.0.0", "20200101", {"Older"}}});
    EXPECT_EQ(CheckCustomLibrary(h.get(), "windows", false), 3);
    // No history at all counts as valid, but a history without entries gives 0, and its message
    // box opens although messages are switched off.
    EXPECT_EQ(CheckCustomLibrary(nullptr, "windows", false), 3);
    ScopedRecordingUI ui;
    LibraryHistory empty;
    EXPECT_EQ(CheckCustomLibrary(&empty, "roof windows", false), 0);
    EXPECT_EQ(ui.ui.messages.at(0).message, "Custom roof windows library has no history...");
}

TEST_F(Versions, HistoryFilesLoadOnFirstUse) {
    auto lib = TConfigLibrary::make(nullptr, true);
    lib->libWindowHistory = "window.his";
    lib->libRoofWindowHistory = "roofwin.his";
    Program().ConfigLibrary = std::move(lib);
    {
        ScopedRecordingUI ui;
        // The file does not exist yet. The failure is not remembered: once the file is written,
        // the same call below loads it.
        EXPECT_EQ(CheckCustomWindowLibrary(), 0);
        EXPECT_EQ(ui.ui.messages.at(0).message, "Custom windows history file is missing...");
        EXPECT_EQ(WindowHistory(), nullptr);
    }
    auto h = History({{"C", "3.0.0.0.0.0", "20240610", {"Maker", "Maker Pty"}}, {"G", "1.0.0.0.0.0", "20991231", {"Generic"}}});
    folder.file("WINDOWS/window.his", LibraryHistoryBytes(*h));
    // Drops what the failed attempt may have left, so that the count of 1 below belongs to the
    // expiry warning alone.
    Program().DataCheckWarnings.clear();
    EXPECT_EQ(CheckCustomWindowLibrary(), 3);  // 9 days ahead: a warning, not shown
    ASSERT_NE(WindowHistory(), nullptr);
    ASSERT_EQ(WindowHistory()->Entries.size(), 2u);
    // The display name is the last name given, so a library that has been renamed shows its newest
    // name.
    EXPECT_EQ(WindowHistory()->Entries[0].first, "Maker Pty");
    EXPECT_EQ(WindowHistory()->Entries[0].second->Expiry, EncodeLibDate(2024, 6, 10));
    EXPECT_EQ(Program().DataCheckWarnings.size(), 1u);

    // Cut off after 30 bytes, so reading fails partway. The message must name the file, and no
    // partly read history may remain.
    folder.file("WINDOWS/roofwin.his", LibraryHistoryBytes(*h).substr(0, 30));
    ScopedRecordingUI ui;
    EXPECT_EQ(CheckCustomRoofWindowLibrary(), 0);
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_NE(ui.ui.messages[0].message.find("roofwin.his"), std::string::npos) << ui.ui.messages[0].message;
    EXPECT_EQ(RoofWindowHistory(), nullptr);
}

TEST_F(Versions, LibraryNames) {
    struct BaseCase {
        const char* file;
        const char* base;
    };
    // A base name is accepted from a plain file name or from one ending in a full version of six
    // numbers. My_Lib keeps its underscore because no version follows it, while a version of two
    // numbers, a second dot or a missing extension gives an empty name.
    for (const BaseCase& c : std::vector<BaseCase>{{"Generic.WIN", "Generic"},
                                                   {"My_Lib.WIN", "My_Lib"},
                                                   {"Maker_1.2.3.4.5.6.WIN", "Maker"},
                                                   {"Maker_1.2.WIN", ""},
                                                   {"a.b.WIN", ""},
                                                   {"NoExtension", ""}})
        EXPECT_EQ(LibraryBaseName(c.file), c.base) << c.file;
    EXPECT_EQ(LibraryKindName("x.bwg"), "windows");
    EXPECT_EQ(LibraryKindName("x.BRG"), "roof windows");
    EXPECT_EQ(LibraryKindName("x.Sky"), "skylights");
    EXPECT_EQ(LibraryKindName("x.WLE"), "UNKNOWN");
    EXPECT_EQ(LibDateToDateTime("20090701"), EncodeLibDate(2009, 7, 1));
    // Seven digits are not a full date, and 30 February does not exist; both give 0 instead of an
    // error.
    EXPECT_EQ(LibDateToDateTime("2009070"), 0);
    EXPECT_EQ(EncodeLibDate(2009, 2, 30), 0);

    // The display name is the last one before the first empty name, so the third entry is called
    // Maker Pty and the name after the gap is ignored.
    SetWindowHistory(History({{"C", "1.0.0.0.0.0", "20230101", {"Archive"}},
                              {"G", "1.0.0.0.0.0", "20991231", {"Generic"}},
                              {"C", "2.0.0.0.0.0", "20250101", {"Maker", "Maker Pty", "", "Ignored"}}}));
    EXPECT_EQ(LibVerName(*WindowHistory()->Entries[2].second), "Maker Pty");
    // While the custom library is not valid, even a name found in the history leads to the generic
    // library.
    Program().CustomWindowLibValid = false;
    EXPECT_EQ(ResolveLibraryFileName("Maker_1.0.0.0.0.0.WIN", "dflt", ".WIN", false), "Generic_1.0.0.0.0.0.WIN");
    Program().CustomWindowLibValid = true;
    // The old name Maker finds the entry because all names before the gap are matched, and the
    // result is put together from the display name and the version of the entry: Maker Pty and
    // 2.0.0.0.0.0.
    EXPECT_EQ(ResolveLibraryFileName("Maker_1.0.0.0.0.0.WIN", "dflt", ".WIN", false), "Maker Pty_2.0.0.0.0.0.WIN");
    // The last argument drops the extension from the result.
    EXPECT_EQ(ResolveLibraryFileName("Maker Pty_1.0.0.0.0.0.WIN", "", ".WIN", true), "Maker Pty_2.0.0.0.0.0");
    // A name the history does not know, or one with an incomplete version, gives the default
    // passed in.
    EXPECT_EQ(ResolveLibraryFileName("Unknown_1.0.0.0.0.0.WIN", "dflt", ".WIN", false), "dflt");
    EXPECT_EQ(ResolveLibraryFileName("Maker_1.0.WIN", "dflt", ".WIN", false), "dflt");
    EXPECT_EQ(LatestLibraryFileName("Maker_1.0.0.0.0.0.WIN"), "Maker Pty_2.0.0.0.0.0.WIN");
    EXPECT_EQ(GenericLibraryFileName("x.BWG", true), "Generic_1.0.0.0.0.0");
    EXPECT_EQ(GenericLibraryFileName("x.RWI", true), "");  // no roof-window history loaded
    // The archive is a custom entry of the window history, so skylights and roof windows, which
    // have none here, give an empty name.
    EXPECT_EQ(ArchiveLibraryName("Maker_1.0.0.0.0.0.WIN"), "Archive_1.0.0.0.0.0.WIN");
    EXPECT_EQ(ArchiveLibraryName("Maker_1.0.0.0.0.0.SKY"), "");
    EXPECT_EQ(ArchiveLibraryName("Maker_1.0.0.0.0.0.RWI"), "");
    EXPECT_TRUE(IsCustomLibrary("Maker_1.0.0.0.0.0.WIN", ".WIN"));
    EXPECT_FALSE(IsCustomLibrary("Generic_1.0.0.0.0.0.WIN", ".WIN"));
    EXPECT_EQ(FindLibVerIndex("Generic_1.0.0.0.0.0.WIN", WindowHistory()), 1);
    EXPECT_EQ(LibraryDisplayName("Maker_2.0.0.0.0.0.WIN"), "Maker Pty");
    EXPECT_EQ(LibraryVersionText("Maker_2.0.0.0.0.0.WIN"), "2.0.0.0.0.0");
    EXPECT_EQ(LibraryExpiryDateText("Maker_2.0.0.0.0.0.WIN"), "1/1/2025");
    // The old content shows that the list is emptied before it is filled.
    std::vector<std::string> custom{"stale"};
    ListCustomWindowLibraries(custom);
    // Custom entries only, in history order and without extension. The archive is listed although
    // its date has passed.
    EXPECT_EQ(custom, (std::vector<std::string>{"Archive_1.0.0.0.0.0", "Maker Pty_2.0.0.0.0.0"}));

    folder.file("WINDOWS/Dome_1.0.0.0.0.0.SKY");
    // Skylights have no history here, so the folder is searched for a file with the same base
    // name. A single match is taken whatever its version; with two there is no clear choice and
    // the default is returned.
    EXPECT_EQ(ResolveLibraryFileName("Dome_0.9.0.0.0.0.SKY", "", ".SKY", false), "Dome_1.0.0.0.0.0.SKY");
    folder.file("WINDOWS/Dome_1.1.0.0.0.0.SKY");
    EXPECT_EQ(ResolveLibraryFileName("Dome_0.9.0.0.0.0.SKY", "dflt", ".SKY", false), "dflt");  // two match
}

TEST_F(Versions, RefreshReplacesConstructionsFromTheCurrentLibrary) {
    SetWindowHistory(History({{"G", "1.0.0.0.0.0", "20991231", {"Generic"}}}));
    std::vector<std::unique_ptr<TCnsGlazed>> entries;
    auto current = Glazed(ctWindow, "GEN-W-DC-12", "Generic_1.0.0.0.0.0.WIN");
    // Marks the library entry: a construction shows 2.9 only if it was replaced from the library,
    // since the helper leaves the field at 0.
    current->gcSystemUValue = 2.9f;
    entries.push_back(std::move(current));
    WriteGlazedLibrary("Generic_1.0.0.0.0.0.WIN", EncodeLibDate(2099, 12, 31), std::move(entries));

    auto windows = TCnsGlazeds::make(nullptr);
    auto* upToDate = static_cast<TCnsGlazed*>(windows->Add(Glazed(ctWindow, "GEN-W-DC-12", "Generic_1.0.0.0.0.0.WIN")));
    // The construction already names the current library file, so nothing is copied and its
    // U-value stays 0 although the library holds 2.9.
    EXPECT_FALSE(windows->RefreshFromLibraries());
    EXPECT_FLOAT_EQ(upToDate->gcSystemUValue, 0.0f);

    // The older version makes it due for a refresh. The trailing blank in the code must not
    // prevent the match with the library entry.
    auto* old = static_cast<TCnsGlazed*>(windows->Add(Glazed(ctWindow, "GEN-W-DC-12 ", "Generic_0.9.0.0.0.0.WIN")));
    old->boName = "My window";
    // The refresh overwrites the contents but has to keep this number, by which the construction
    // is known elsewhere; it is also noted as PreviousCode.
    const int code = old->boCode;
    EXPECT_TRUE(windows->RefreshFromLibraries());
    EXPECT_EQ(old->boCode, code);
    EXPECT_EQ(old->PreviousCode, code);
    EXPECT_EQ(old->gcFromLibrary, "Generic_1.0.0.0.0.0.WIN");
    EXPECT_FLOAT_EQ(old->gcSystemUValue, 2.9f);
    std::vector<std::pair<std::string, int>> changes;
    windows->GetCodeChanges(changes);
    // Index 1 is the second construction, the one that was refreshed. Its old number is given as
    // text.
    EXPECT_EQ(changes.at(1), (std::pair<std::string, int>{std::to_string(code), 0}));

    // The library the history names is missing: a box, the construction unchanged.
    SetWindowHistory(History({{"G", "2.0.0.0.0.0", "20991231", {"Generic"}}}));
    // Recording the messages keeps the box out of the test run and lets its text be checked.
    ScopedRecordingUI ui;
    EXPECT_FALSE(windows->RefreshFromLibraries());
    ASSERT_FALSE(ui.ui.messages.empty());
    EXPECT_EQ(ui.ui.messages[0].message, "Generic_2.0.0.0.0.0.WIN is missing! Update abort...");
}

TEST_F(Versions, ArchivedCustomLibraryWarnsAboutObsoleteAndUpdatedEntries) {
    SetWindowHistory(History({{"C", "1.0.0.0.0.0", "20991231", {"Archive"}},
                              {"C", "2.0.0.0.0.0", "20991231", {"Maker"}}}));
    std::vector<std::unique_ptr<TCnsGlazed>> archived;
    // The frame type of an archived entry carries its status: it marks the system as obsolete or
    // as updated, and other text may follow the word.
    archived.push_back(Glazed(ctWindow, "MAK-W-OLD-1", "Archive_1.0.0.0.0.0.WIN", "OBSOLETE"));
    archived.push_back(Glazed(ctWindow, "MAK-W-UPD-1", "Archive_1.0.0.0.0.0.WIN", "Updated 2023"));
    WriteGlazedLibrary("Archive_1.0.0.0.0.0.WIN", EncodeLibDate(2099, 12, 31), std::move(archived));
    auto windows = TCnsGlazeds::make(nullptr);
    auto* obsolete = static_cast<TCnsGlazed*>(windows->Add(Glazed(ctWindow, "MAK-W-OLD-1", "Maker_2.0.0.0.0.0.WIN")));
    // Written in lower case to show that codes are matched with the archive without regard to
    // case.
    auto* updated = static_cast<TCnsGlazed*>(windows->Add(Glazed(ctWindow, "mak-w-upd-1", "Maker_2.0.0.0.0.0.WIN")));

    // With the custom library invalid, the archive is not consulted, and two windows from the same
    // library give only one warning.
    Program().CustomWindowLibValid = false;
    windows->RefreshFromLibraries();
    EXPECT_EQ(Program().DataCheckWarnings,
              std::vector<std::string>{"Maker_2.0.0.0.0.0.WIN window library has expired."});

    // Starts the second half afresh, now with a valid custom library, so that the archive is
    // searched.
    Program().DataCheckWarnings.clear();
    Program().CustomWindowLibValid = true;
    ScopedRecordingUI ui;
    // The current library of the kind is missing here: a box, nothing replaced.
    EXPECT_FALSE(windows->RefreshFromLibraries());
    // The statuses are set although the refresh returned false: looking into the archive does not
    // depend on the replacement succeeding.
    EXPECT_EQ(obsolete->LibraryStatus, lsObsolete);
    EXPECT_EQ(updated->LibraryStatus, lsUpdated);
    // The warnings quote the code as the construction spells it, here in lower case, and not as
    // the archive does.
    EXPECT_EQ(Program().DataCheckWarnings,
              (std::vector<std::string>{"Window MAK-W-OLD-1 in Maker_2.0.0.0.0.0.WIN is obsolete.",
                                        "Window mak-w-upd-1 in Maker_2.0.0.0.0.0.WIN has been updated."}));
    // The windows editor keeps only the warnings of its constructions.
    Program().DataCheckWarnings.push_back("Something else");
    // Three warnings go in and two remain: the unrelated one is dropped, while those of the two
    // windows are kept.
    windows->PruneWarnings();
    EXPECT_EQ(Program().DataCheckWarnings.size(), 2u);
}

}  // namespace
