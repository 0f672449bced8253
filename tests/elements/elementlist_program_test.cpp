// The element list frame base in the whole program: the example project opened through the main
// window, its Living/Kitchen walls copied into Bedrooms and one cut, saved and opened again.
#include <gtest/gtest.h>

#include <QTest>

#include "building/project.h"
#include "common/pastectrl.h"
#include "platform/clipboard.h"
#include "projectfolder.h"
#include "walllist.h"

using namespace zor;

namespace {

// Drives the whole program through the main window's own menu handlers. Open loads a project, and
// ZoneNamed and Names then read its model, so neither works before Open or after a close.
class ElementListProgram : public zortest::ProjectFolderTest {
protected:
    void Open(const std::string& path) {
        // The path is queued first because the handler asks for a file while it runs.
        files.answers.push_back(path);
        Main().mnuOpenProjectClick(Main().mnuOpenProject);
        ASSERT_NE(CurrentProject, nullptr);
        ASSERT_EQ(CurrentProject->FileName, path);
    }
    // A reference cannot be null, so an unknown name throws and ends the test. The reference
    // belongs to the open project and has to be fetched again after a reopen.
    TZone& ZoneNamed(const std::string& name) {
        TZone* zone = CurrentProject->Current()->Zones->getByBoName(name, false);
        EXPECT_NE(zone, nullptr) << name;
        if (!zone) throw std::runtime_error("no zone " + name);
        return *zone;
    }
    // Returns copies in list order, which stay usable after the project they came from is closed.
    static std::vector<std::string> Names(const TZone& zone) {
        std::vector<std::string> names;
        for (TBunObject* wall : *zone.ExternalWalls) names.push_back(wall->boName);
        return names;
    }
    ScopedMemoryClipboard clipboard;
};

}  // namespace

TEST_F(ElementListProgram, WallsCopiedIntoAnotherZoneAndOneCutAreSavedAsLeft) {
    const std::string path = Projects() + "ExampleHouse.PRO";
    Open(path);
    TDesignVariation& dv = *CurrentProject->Current();
    TZone& living = ZoneNamed("Living/Kitchen");
    TZone& bedrooms = ZoneNamed("Bedrooms");
    const std::vector<std::string> livingWalls = Names(living);
    // One pasted wall is cut below and at least one more must remain to show that the rest was
    // kept.
    ASSERT_GE(livingWalls.size(), 2u);
    std::vector<std::string> expected = Names(bedrooms);
    ASSERT_FALSE(Program().DataChanged);
    {
        // The page lives in its own block so that it is gone before the project it displays is
        // closed.
        zortest::WallPage page(dv);
        page.list.show();
        page.Show(&living);
        page.list.btnSelectAllClick();
        QTest::mouseClick(page.list.btnCopy, Qt::LeftButton);
        page.Show(&bedrooms);
        QTest::mouseClick(page.list.btnPaste, Qt::LeftButton);
        ASSERT_EQ(PasteCtrl->State(), TZorPasteCtrl::psPasted);
        // The first pasted wall is cut again: the second stays.
        const int firstPasted = static_cast<int>(expected.size()) + 1;
        // Row 0 is the header. If Bedrooms starts with 3 walls, these keep rows 1 to 3 and the
        // first pasted wall stands in row 4.
        QTest::mouseClick(page.list.grdMaster()->viewport(), Qt::LeftButton, {},
                          page.list.grdMaster()->CellCentreInViewport(zortest::WallList::colName, firstPasted));
        QTest::mouseClick(page.list.btnCut, Qt::LeftButton);
        expected.insert(expected.end(), livingWalls.begin() + 1, livingWalls.end());
        EXPECT_EQ(Names(bedrooms), expected);
        EXPECT_TRUE(Program().DataChanged) << "the main window heard that the results no longer hold";
    }
    // A multiset keeps repeats, so a code used by two elements counts 2 here, where a set would
    // hide it.
    const std::multiset<int> pasted = zortest::ZoneAndWallCodes(dv);
    for (int code : pasted) EXPECT_EQ(pasted.count(code), 1u) << "code " << code << " twice";

    Answer({mrYes});
    Main().mnuSaveProjectClick(Main().mnuSaveProject);
    EXPECT_FALSE(Program().DataChanged);
    Main().mnuCloseProjectClick(Main().mnuCloseProject);
    ASSERT_EQ(CurrentProject, nullptr);

    Open(path);
    EXPECT_EQ(Names(ZoneNamed("Bedrooms")), expected);
    EXPECT_EQ(Names(ZoneNamed("Living/Kitchen")), livingWalls);
    const std::multiset<int> codes = zortest::ZoneAndWallCodes(*CurrentProject->Current());
    for (int code : codes) EXPECT_EQ(codes.count(code), 1u) << "code " << code << " twice after reopening";
}
