// The library manager's model on a temporary program folder: one small library per kind written
// by the library writer, and a window library with a date header.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>

#include "building/designvariation.h"
#include "building/externalwall.h"
#include "building/project.h"
#include "building/zone.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "constructions/glazedconstruction.h"
#include "constructions/opaqueconstruction.h"
#include "constructions/windowlibrary.h"
#include "library/librarymanagement.h"
#include "librarymanagerfixture.h"
#include "platform/clock.h"
#include "platform/paths.h"

using namespace zor;
using zortest::LibraryFolderTest;

namespace {

// Adds reading helpers to the fixture: they flatten tree nodes and recorded messages into plain
// values that a test can compare as a whole.
class LibraryManagerTest : public LibraryFolderTest {
protected:
    std::vector<std::string> Texts(const std::vector<LibraryTreeNode>& nodes) {
        std::vector<std::string> out;
        for (const auto& n : nodes) out.push_back(n.Text);
        return out;
    }
    // Returns a pointer into the vector passed in, so the tree must be kept in a local variable
    // while the node is used. The text must match exactly, case included, and no match gives
    // nullptr.
    const LibraryTreeNode* Child(const std::vector<LibraryTreeNode>& nodes, const std::string& text) {
        for (const auto& n : nodes)
            if (n.Text == text) return &n;
        return nullptr;
    }
    std::vector<std::string> MessageTexts() {
        std::vector<std::string> out;
        for (const auto& m : ui.ui.messages) out.push_back(m.message);
        return out;
    }
};

}  // namespace

TEST_F(LibraryManagerTest, EmptyVariationNamesTakeTheProgramIniNames) {
    dv->dvLastUsedLibraryFile.fill("");
    // A name that is already set must survive. Mine.DOR is never written to disk, which does no
    // harm because this test doesn't select the door type.
    dv->dvLastUsedLibraryFile[ctDoor] = "Mine.DOR";
    // The constructor itself fills the empty names: the checks that follow run before any type is
    // selected.
    LibraryManager manager(*dv);
    EXPECT_EQ(dv->dvLastUsedLibraryFile[ctExternalWall], "Small.WLE");
    EXPECT_EQ(dv->dvLastUsedLibraryFile[ctWindow], "Small_1.0.0.0.0.0.WIN");
    EXPECT_EQ(dv->dvLastUsedLibraryFile[ctDoor], "Mine.DOR");
    manager.SelectType(ctExternalWall);
    EXPECT_EQ(manager.LibraryCaption(), "Library Data (Small.WLE):");
    EXPECT_EQ(manager.Library()->Count(), 2);
}

// An opaque library is edited in memory and reaches its file when the manager leaves the type. A
// window library stays as it is on disk whatever is done to it in the session.
TEST_F(LibraryManagerTest, SwitchingTypeWritesTheModifiedOpaqueLibraryFirst) {
    AddProjectConstruction(ctExternalWall, "Project wall");
    // The raw bytes are kept rather than the item names, so that even a rewrite with the same
    // items but a different header would show.
    const std::string winBefore = ReadFileBytes(WindowLibraryPath());
    {
        // The manager lives in an inner scope so that its destructor, which can write a library
        // too, has run before the window file is compared.
        LibraryManager manager(*dv);
        manager.SelectType(ctExternalWall);
        manager.SaveItems({"Project wall"});
        EXPECT_TRUE(manager.Library()->Modified);
        manager.SelectType(ctWindow);
        // Written before the window library was read.
        EXPECT_EQ(ReadOpaque(ctExternalWall, "Small.WLE"), (std::vector<std::string>{"Brick veneer", "Project wall", "Weatherboard"}));
        // Nothing a session does to a window library reaches its file.
        manager.LoadItem(manager.Library()->Find("Acme double 3.0"));
        // Changes the window library in memory only. The next two switches leave the type and come
        // back, so the library is read again and "Plain single" is there once more.
        manager.DeleteFromLibrary(manager.Library()->Find("Plain single"));
        manager.SaveItems({"Acme double 3.0"});
        manager.SelectType(ctRoofWindow);
        manager.SelectType(ctWindow);
        EXPECT_NE(manager.Library()->Find("Plain single"), nullptr);
    }
    EXPECT_EQ(ReadFileBytes(WindowLibraryPath()), winBefore);
}

// Two libraries are visited and just one is changed. The door file must keep its time stamp, while
// the floor file must lose "Timber floor" when the manager is destroyed, with no further switch of
// type.
TEST_F(LibraryManagerTest, ClosingWritesAModifiedOpaqueLibraryAndLeavesAnUnchangedOneAlone) {
    const std::string path = Program().LibraryDirectory + "Small.DOR";
    // Setting the time back an hour makes any later write visible, even where the file system
    // keeps coarse time stamps.
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    // Read back instead of reusing the computed value, since the file system may round the time it
    // stores.
    const auto before = std::filesystem::last_write_time(path);
    {
        LibraryManager manager(*dv);
        manager.SelectType(ctDoor);
        manager.SelectType(ctFloorCeiling);
        manager.DeleteFromLibrary(manager.Library()->Find("Timber floor"));
    }
    EXPECT_EQ(std::filesystem::last_write_time(path), before);
    EXPECT_EQ(ReadOpaque(ctFloorCeiling, "Small.FLR"), std::vector<std::string>{"Concrete slab"});
}

TEST_F(LibraryManagerTest, LoadCopiesRefusesTheEleventhAndReplacesByName) {
    LibraryManager manager(*dv);
    manager.SelectType(ctExternalWall);
    // This is the library's own item, not a copy. The test edits it below to play the part of a
    // library whose content has changed since the first load.
    TConstruction* brick = manager.Library()->Find("Brick veneer");
    ASSERT_TRUE(manager.LoadItem(brick));
    TConstruction* loaded = dv->ExternalWallConstructions()->getByBoName("Brick veneer", false);
    ASSERT_NE(loaded, nullptr);
    // Loading must put a separate object into the project, otherwise later edits in the library
    // would show up in the project as well.
    EXPECT_NE(loaded, brick);
    EXPECT_EQ(loaded->ConstructionType, ctExternalWall);
    // Elements refer to a construction by this code, so a replacement that changed it would cut
    // walls off from their construction.
    const int code = loaded->boCode;

    // Same name: replaced after 411, keeping its own code.
    brick->coManufacturer = "Changed in the library";
    // Queues the reply to the question about replacing. The first load had no construction of that
    // name to replace, so it needed no reply.
    ui.ui.answers = {mrYes};
    ASSERT_TRUE(manager.LoadItem(brick));
    // Reading through the old pointer works because the replacement overwrites the existing object
    // in place and doesn't swap in a new one.
    EXPECT_EQ(loaded->boCode, code);
    EXPECT_EQ(loaded->coManufacturer, "Changed in the library");
    EXPECT_EQ(dv->ExternalWallConstructions()->GetCount(), 1);
    // After "no" the load reports false and the project keeps the earlier text, although the
    // library item now says "Again".
    ui.ui.answers = {mrNo};
    brick->coManufacturer = "Again";
    EXPECT_FALSE(manager.LoadItem(brick));
    EXPECT_EQ(loaded->coManufacturer, "Changed in the library");

    // Runs from 1 to 9, so nine walls join "Brick veneer" and the list holds exactly ten.
    for (int i = 1; i < 10; ++i) AddProjectConstruction(ctExternalWall, "Wall " + std::to_string(i));
    // Drops the questions recorded by the earlier loads, so that the count of one below belongs to
    // the refusal alone.
    ui.ui.messages.clear();
    // "Weatherboard" is a new name and would be the eleventh wall. It is refused with a warning
    // and the count stays at ten.
    EXPECT_FALSE(manager.LoadItem(manager.Library()->Find("Weatherboard")));
    EXPECT_EQ(dv->ExternalWallConstructions()->GetCount(), 10);
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_EQ(ui.ui.messages[0].type, MsgDlgType::Warning);
    EXPECT_NE(ui.ui.messages[0].message.find("already holds ten"), std::string::npos);
    // Replacing one of the ten is still possible.
    ui.ui.answers = {mrYes};
    EXPECT_TRUE(manager.LoadItem(brick));

    ui.ui.messages.clear();
    // A null item is a permitted argument: it gives a message and false, as when a group node or
    // nothing is selected in the tree.
    EXPECT_FALSE(manager.LoadItem(nullptr));
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_NE(ui.ui.messages[0].message.find("Nothing loadable is selected."), std::string::npos);
}

TEST_F(LibraryManagerTest, SaveAddsNewItemsAndReplacesSameNamesAfterConfirmation) {
    AddProjectConstruction(ctRoof, "Metal deck");
    // Differs from the library's "Tiled roof" by case only, so saving it must count as replacing
    // that item.
    AddProjectConstruction(ctRoof, "tiled roof")->coManufacturer = "From the project";
    LibraryManager manager(*dv);
    manager.SelectType(ctRoof);
    ui.ui.answers = {mrYes};
    manager.SaveItems({"Metal deck", "tiled roof"});
    // One message for two saved names: "Metal deck" is new and goes in without a question, "tiled
    // roof" meets an existing item and asks.
    EXPECT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(manager.Library()->Find("Tiled roof")->coManufacturer, "From the project");
    EXPECT_NE(manager.Library()->Find("Metal deck"), nullptr);
    // Saving copies as loading does: the library and the project hold different objects under the
    // same name.
    EXPECT_NE(manager.Library()->Find("Metal deck"), dv->RoofConstructions()->getByBoName("Metal deck", false));

    ui.ui.messages.clear();
    manager.SaveItems({});
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_NE(ui.ui.messages[0].message.find("Nothing loadable"), std::string::npos);
}

TEST_F(LibraryManagerTest, GlazedTypesCannotBeSaved) {
    LibraryManager manager(*dv);
    // These three glazed types and the five opaque ones in the next loop make up the eight types,
    // so a type moved to the wrong group fails here.
    for (TConstructionType t : {ctWindow, ctSkylight, ctRoofWindow}) {
        manager.SelectType(t);
        EXPECT_FALSE(manager.CanSave()) << t;
    }
    for (TConstructionType t : {ctExternalWall, ctDoor, ctFloorCeiling, ctInternalWall, ctRoof}) {
        manager.SelectType(t);
        EXPECT_TRUE(manager.CanSave()) << t;
    }
}

TEST_F(LibraryManagerTest, NfrcFilterIncludesItsBounds) {
    LibraryManager manager(*dv);
    manager.SelectType(ctWindow);
    struct Case {
        NfrcFilter filter;
        std::vector<std::string> listed;
    };
    // The filter values are the lowest and highest U-value, then the lowest and highest SHGC. In
    // the first case 1.0 and 3.0 lie on the bounds and are listed, while 3.05 is not. Equal bounds
    // of 0.7 still find the item with 0.7, and a lowest U-value of 5 above a highest of 4 finds
    // nothing.
    const std::vector<Case> cases = {
        {{1.0f, 3.0f, 0.0f, 1.0f}, {"Acme double 3.0", "Bolt triple 1.0"}},
        {{3.0f, 3.1f, 0.0f, 1.0f}, {"Acme double 3.0", "Acme double 3.05"}},
        {{0.0f, 10.0f, 0.4f, 0.6f}, {"Acme double 3.0", "Acme double 3.05"}},
        {{0.0f, 10.0f, 0.7f, 0.7f}, {"Plain single"}},
        {{5.0f, 4.0f, 0.0f, 1.0f}, {}},
    };
    for (const Case& c : cases) {
        // The filter takes effect when the tree is next built; the type needn't be selected again.
        manager.Filter = c.filter;
        std::vector<std::string> listed;
        // Declared as std::function because the lambda calls itself by name. Group nodes have no
        // item, so just the constructions are collected, at whatever depth they stand.
        std::function<void(const std::vector<LibraryTreeNode>&)> walk = [&](const auto& nodes) {
            for (const auto& n : nodes) {
                if (n.Item) listed.push_back(n.Text);
                walk(n.Children);
            }
        };
        walk(manager.BuildTree());
        // Sorting makes the comparison independent of how the tree groups its nodes, which the
        // next test covers.
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, c.listed) << c.filter.UMin << ".." << c.filter.UMax << " / " << c.filter.SHGCMin;
    }
}

TEST_F(LibraryManagerTest, TreeGroupsByManufacturerAndFrameTypeSortedWithoutCase) {
    LibraryManager manager(*dv);
    manager.SelectType(ctWindow);
    // Kept in a local variable because the nodes found by Child point into it.
    const auto tree = manager.BuildTree();
    // "bolt" and "Bolt" are one manufacturer, named as first met in library order.
    EXPECT_EQ(Texts(tree), (std::vector<std::string>{"Acme", "Bolt", "Plain single"}));
    const LibraryTreeNode* acme = Child(tree, "Acme");
    ASSERT_NE(acme, nullptr);
    EXPECT_EQ(acme->Item, nullptr);
    // With case taken into account "Timber" would come first, as capitals sort before small
    // letters. The items spelled "Acme" and "ACME" share this one group.
    EXPECT_EQ(Texts(acme->Children), (std::vector<std::string>{"aluminium", "Timber"}));
    EXPECT_EQ(Texts(Child(acme->Children, "Timber")->Children), (std::vector<std::string>{"Acme double 3.0", "Acme double 3.05"}));
    EXPECT_EQ(Texts(Child(tree, "Bolt")->Children), (std::vector<std::string>{"uPVC"}));
    // An item with neither manufacturer nor frame type gets no group node and stands directly at
    // the top level.
    EXPECT_EQ(Child(tree, "Plain single")->Item, manager.Library()->Find("Plain single"));

    // Opaque constructions stand at the top level, manufacturer or not.
    manager.SelectType(ctExternalWall);
    manager.Library()->Find("Weatherboard")->coManufacturer = "Acme";
    EXPECT_EQ(Texts(manager.BuildTree()), (std::vector<std::string>{"Brick veneer", "Weatherboard"}));
}

TEST_F(LibraryManagerTest, ValuePanelHidesGlassAndFrameForGenericsAndFollowsNfrcGlazing) {
    auto item = TCnsGlazed::make(nullptr, true);
    item->gcSystemUValue = 2.456f;
    item->gcSystemSHGC = 0.5f;
    // The two fractions differ so that the test can tell which one is used: 1 - 0.65 gives the
    // expected frame area of 35, whereas 0.1 would give 90.
    item->gcVisionFraction1 = 0.1f;
    item->gcVisionFraction2 = 0.65f;
    item->coManufacturer = "Generics Australia";
    NfrcValues v = NfrcValuesOf(*item);
    EXPECT_FALSE(v.ShowGlassAndFrame);
    EXPECT_EQ(v.SystemU, "2.46");
    EXPECT_EQ(v.SystemSHGC, "0.50");
    EXPECT_EQ(v.FrameArea, "35");
    Program().NFRCGlazing = true;
    // With NFRC glazing switched on the frame area is 25, which neither fraction of this item
    // would give.
    EXPECT_EQ(NfrcValuesOf(*item).FrameArea, "25");
    // "Generic" alone doesn't hide the glass and frame values as "Generics Australia" does.
    item->coManufacturer = "Generic";
    EXPECT_TRUE(NfrcValuesOf(*item).ShowGlassAndFrame);
}

TEST_F(LibraryManagerTest, SelectorPutsTheHistoryFirstAndLeavesOutExcludedAndArchived) {
    const std::string win = Program().WindowLibDirectory;
    for (const char* name : {"Zeta_1.WIN", "alpha_2.WIN", "Beta_3.WIN", "Archive_Old.WIN", "Archive_Older.WIN",
                             "Custom_4.WIN", "Other.RWI"})
        dir.file("LIB/WINDOWS/" + std::string(name), "x");
    // The list sits beside the libraries. Its "#" line is skipped, the line ends are stripped, and
    // its spelling differs in case from the files on purpose.
    dir.file("LIB/WINDOWS/AllWindows.csv", "# shipped libraries\r\nZETA_1\r\nMissing_9\r\nALPHA_2\r\n");
    const std::vector<std::string> all = LibrarySelectorEntries(win, "AllWindows.csv", "WIN", {});
    // Listed names come first, in list order and spelling, even "Missing_9", which has no file.
    // The remaining files follow, sorted without case and without those already listed.
    // "Archive_Old" is left out but "Archive_Older" stays, so the whole name counts and not its
    // beginning.
    EXPECT_EQ(all, (std::vector<std::string>{"ZETA_1", "Missing_9", "ALPHA_2", "Archive_Older", "Beta_3",
                                             "Custom_4", "Small_1.0.0.0.0.0"}));
    // Exclusion ignores case and reaches both parts: "ZETA_1" goes from the listed names and
    // "Custom_4" from the files of the folder.
    EXPECT_EQ(LibrarySelectorEntries(win, "AllWindows.csv", "WIN", {"custom_4", "zeta_1"}),
              (std::vector<std::string>{"Missing_9", "ALPHA_2", "Archive_Older", "Beta_3", "Small_1.0.0.0.0.0"}));
    Program().IsAuditor = true;
    // There is no None.csv, so the folder's sorted files start at once. For an auditor
    // "Archive_Old" is no longer left out and comes second, after "alpha_2".
    EXPECT_EQ(LibrarySelectorEntries(win, "None.csv", "WIN", {})[0], "alpha_2");
    EXPECT_EQ(LibrarySelectorEntries(win, "None.csv", "WIN", {})[1], "Archive_Old");
}

TEST_F(LibraryManagerTest, CustomLibrariesAreExcludedOnlyWhenNotValid) {
    InstallWindowHistory({{"G", "1.0.0.0.0.0", "Small"}, {"C", "2.0.0.0.0.0", "Acme"}});
    // The excluded entry is built from the history row as name, underscore and version. The row of
    // type "G" isn't reported.
    EXPECT_EQ(ExcludedCustomWindowLibraries(false), std::vector<std::string>{"Acme_2.0.0.0.0.0"});
    EXPECT_TRUE(ExcludedCustomWindowLibraries(true).empty());
}

TEST_F(LibraryManagerTest, AnExpiredCustomWindowLibraryIsReplacedByTheGenericOne) {
    InstallWindowHistory({{"G", "1.0.0.0.0.0", "Small"}, {"C", "2.0.0.0.0.0", "Acme"}});
    // A header date in 2001 has long passed, while the fixture's own window library runs to 2099.
    WriteWindowLibrary("Acme_2.0.0.0.0.0.WIN", EncodeLibDate(2001, 1, 1), {{"Old Acme", "Acme", "Timber", 3.0f, 0.5f}});
    // The flag is set so that the date alone, and not an invalid custom library, causes the
    // replacement.
    Program().CustomWindowLibValid = true;
    dv->dvLastUsedLibraryFile[ctWindow] = "Acme_2.0.0.0.0.0.WIN";
    LibraryManager manager(*dv);
    // The expiry shows when the library is read. The manager then takes the generic library from
    // the history, stores its name in the variation, clears the flag and tells the user.
    manager.SelectType(ctWindow);
    EXPECT_EQ(dv->dvLastUsedLibraryFile[ctWindow], "Small_1.0.0.0.0.0.WIN");
    EXPECT_FALSE(Program().CustomWindowLibValid);
    EXPECT_NE(manager.Library()->Find("Plain single"), nullptr);
    EXPECT_FALSE(ui.ui.messages.empty());

    // Changing to it again ends on the generic library too.
    Program().CustomWindowLibValid = true;
    // False means that the library asked for is not the one now open.
    EXPECT_FALSE(manager.ChangeLibrary("Acme_2.0.0.0.0.0.WIN"));
    EXPECT_EQ(dv->dvLastUsedLibraryFile[ctWindow], "Small_1.0.0.0.0.0.WIN");
    // The configuration keeps the name that was asked for, while the variation holds the generic
    // one.
    EXPECT_EQ(Program().Configuration->LibraryNames[ctWindow], "Acme_2.0.0.0.0.0.WIN");
}

TEST_F(LibraryManagerTest, ChangeAndNewLibraryTakeTheNameWithoutFolder) {
    LibraryManager manager(*dv);
    manager.SelectType(ctInternalWall);
    WriteOpaque(ctInternalWall, "Other.WLI", {"Stud wall", "Block wall"});
    // The folder in the path doesn't exist. The file is found because only its name is used,
    // within the program's library folder where it was just written.
    EXPECT_TRUE(manager.ChangeLibrary("/somewhere/else/Other.WLI"));
    EXPECT_EQ(dv->dvLastUsedLibraryFile[ctInternalWall], "Other.WLI");
    EXPECT_EQ(Program().Configuration->LibraryNames[ctInternalWall], "Other.WLI");
    EXPECT_EQ(manager.Library()->Count(), 2);

    AddProjectConstruction(ctInternalWall, "Brand new");
    manager.NewLibrary("/home/user/Fresh.txt");
    // The folder is dropped and the extension is replaced by the one of the current type, so
    // Fresh.txt becomes Fresh.WLI.
    EXPECT_EQ(dv->dvLastUsedLibraryFile[ctInternalWall], "Fresh.WLI");
    EXPECT_EQ(manager.Library()->Count(), 0);
    // A new library exists in memory alone. Its file appears when it is closed after an item has
    // been saved to it.
    EXPECT_FALSE(FileExists(Program().LibraryDirectory + "Fresh.WLI"));
    manager.SaveItems({"Brand new"});
    manager.CloseLibrary();
    EXPECT_EQ(ReadOpaque(ctInternalWall, "Fresh.WLI"), std::vector<std::string>{"Brand new"});
}

TEST_F(LibraryManagerTest, DeletingKeepsConstructionsInUseSinceAnElementEdit) {
    TConstruction* used = AddProjectConstruction(ctExternalWall, "Used wall");
    AddProjectConstruction(ctExternalWall, "Spare A");
    AddProjectConstruction(ctExternalWall, "Spare B");
    auto* zone = static_cast<TZone*>(dv->Zones->Add(dv->Zones->NewItem(true)));
    zone->boName = "Living";
    auto wall = TElmExternalWall::make(zone->ExternalWalls.get(), true);
    wall->SetelLength(4);
    wall->SetelHeight(2.4f);
    // The element points to its construction by code, and this link is what makes "Used wall" a
    // construction in use.
    wall->elConstruction = used->boCode;
    zone->ExternalWalls->Add(std::move(wall));
    ASSERT_EQ(used->coAreaInUse, 0);  // the constructions page never worked the areas out

    // Points at the third of three walls. After the deletion one wall is left and index 2 would
    // lie past its end, hence the 0 expected below.
    dv->dvLastEditedConstructionIndex[ctExternalWall] = 2;
    LibraryManager manager(*dv);
    manager.SelectType(ctExternalWall);
    // One unused construction in the selection is enough for deleting to be offered.
    EXPECT_TRUE(manager.CanDeleteFromProject({"Spare A", "Used wall"}));
    ui.ui.answers = {mrNo};
    EXPECT_FALSE(manager.DeleteFromProject({"Spare A"}));
    EXPECT_EQ(dv->ExternalWallConstructions()->GetCount(), 3);

    ui.ui.messages.clear();
    // The wall in use stands between the two spare ones, which shows that it is skipped and the
    // deletion carries on to "Spare B".
    EXPECT_TRUE(manager.DeleteFromProject({"Spare A", "Used wall", "Spare B"}));
    EXPECT_EQ(manager.ProjectNames(), std::vector<std::string>{"Used wall"});
    EXPECT_TRUE(Program().DataChanged);
    EXPECT_EQ(dv->dvLastEditedConstructionIndex[ctExternalWall], 0);
    // The question is asked once for the whole selection, followed by one notice for the wall that
    // was kept.
    ASSERT_EQ(ui.ui.messages.size(), 2u);
    EXPECT_EQ(ui.ui.messages[0].message, "Are you sure you want to delete?");
    EXPECT_EQ(ui.ui.messages[1].message, "Sorry but the item (Used wall) you are deleting is currently in use.");
    // "Spare A" is gone by now, so a name that the project doesn't hold can't be deleted, and
    // neither can an empty selection.
    EXPECT_FALSE(manager.CanDeleteFromProject({"Spare A"}));
    EXPECT_FALSE(manager.CanDeleteFromProject({}));
}

TEST_F(LibraryManagerTest, ProjectNamesAreSortedWithoutCaseAndCounted) {
    AddProjectConstruction(ctDoor, "solid door");
    AddProjectConstruction(ctDoor, "Glass door");
    AddProjectConstruction(ctDoor, "hollow door");
    LibraryManager manager(*dv);
    manager.SelectType(ctDoor);
    EXPECT_EQ(manager.ProjectNames(), (std::vector<std::string>{"Glass door", "hollow door", "solid door"}));
    // The caption takes its count from the project's list of the selected type, here the three
    // doors just added.
    EXPECT_EQ(manager.ProjectCaption(), "Project Data (3 items)");
}

TEST_F(LibraryManagerTest, ADamagedLibraryIsReportedAndNeverWrittenOver) {
    // Overwrites the roof library that the fixture had written, before a manager reads it.
    dir.file("LIB/Small.ROF", "not a library");
    {
        LibraryManager manager(*dv);
        manager.SelectType(ctRoof);
        // The failed read leaves an empty library open. Writing that one back on closing would
        // wipe the file, which the check after the scope rules out.
        EXPECT_EQ(manager.Library()->Count(), 0);
        ASSERT_EQ(ui.ui.messages.size(), 1u);
        EXPECT_NE(ui.ui.messages[0].message.find("Small.ROF"), std::string::npos);
    }
    EXPECT_EQ(ReadFileBytes(Program().LibraryDirectory + "Small.ROF"), "not a library");
}

TEST(ShippedLibraryLists, NameEveryShippedWindowAndRoofWindowLibraryFirst) {
    // This test uses the real program folder and not the fixture, so it clears the global program
    // state itself, before and after.
    ResetProgram();
    InitializeFolders(ZOR_PROGRAM_DIR);
    const std::string win = Program().WindowLibDirectory;
    for (const auto& [list, ext] : {std::pair<std::string, std::string>{"AllWindows.csv", "WIN"}, {"AllRoofWindows.csv", "RWI"}}) {
        ASSERT_TRUE(FileExists(win + list)) << list;
        const std::vector<std::string> entries = LibrarySelectorEntries(win, list, ext, {});
        ASSERT_FALSE(entries.empty()) << list;
        EXPECT_EQ(entries[0], "Generic_1.0.0.0.0.0") << list;
        // The selector lists a name from the CSV even when its file is absent, so each entry has
        // to be looked up on disk here.
        for (const std::string& name : entries) EXPECT_TRUE(FileExists(win + name + "." + ext)) << list << ": " << name;
    }
    ResetProgram();
}
