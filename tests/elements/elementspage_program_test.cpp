// The Elements tab in the whole program: the example project opened through the main window, the
// tab clicked, a zone and a type chosen, saved and opened again; and the pending edits of a wall
// written when the user leaves the tab.
#include "elementstabprogram.h"
#include "wallcontent.h"

using namespace zor;

namespace {
using ElementsTabProgram = zortest::ElementsTabProgramTest;
}  // namespace

// The choice has to survive a full round trip through the file, so the project is closed between
// saving and the second look.
TEST_F(ElementsTabProgram, TheChosenZoneAndTypeAreStoredWithTheProject) {
    const std::string path = Projects() + "ExampleHouse.PRO";
    Open(path);
    ClickTab(dpElements);
    TfrmElementsHeading& heading = *Tab().frmHeading;
    std::vector<std::string> expected{"<All>"};
    for (TBunObject* zone : *CurrentProject->Current()->Zones) expected.push_back(zone->boName);
    // The entry for all zones plus five zones makes 6. The list follows the order of the model's
    // zones.
    ASSERT_EQ(expected.size(), 6u) << "the example's five zones";
    EXPECT_EQ(zortest::Entries(heading.cmbZone), expected);
    EXPECT_TRUE(heading.cmbZone->isEnabled());

    zortest::ChooseEntry(heading.cmbZone, QStringLiteral("Bedrooms"));
    zortest::ChooseEntry(heading.cmbElementType, QStringLiteral("Roof"));
    EXPECT_EQ(heading.lblTitle->text(), QStringLiteral("Roof"));
    EXPECT_TRUE(Tab().Content(etRoofs)->isVisible());

    Answer({mrYes});
    Main().mnuSaveProjectClick(Main().mnuSaveProject);
    Main().mnuCloseProjectClick(Main().mnuCloseProject);
    ASSERT_EQ(CurrentProject, nullptr);

    Open(path);
    // Read before the tab is opened, so the value can only have come with the project and was not
    // set by the heading.
    EXPECT_EQ(CurrentProject->Current()->dvLastElementType, etRoofs);
    ClickTab(dpElements);
    EXPECT_EQ(Tab().frmHeading->cmbZone->currentText(), QStringLiteral("Bedrooms"));
    EXPECT_EQ(Tab().frmHeading->cmbElementType->currentText(), QStringLiteral("Roof"));
    EXPECT_EQ(Tab().ShownContent(), Tab().Content(etRoofs));
}

TEST_F(ElementsTabProgram, LeavingTheTabWritesThePendingEditsOfTheDetail) {
    // The factory is registered before the project is opened, so that it is in place when the tab
    // makes its contents.
    RegisterElementsContent(etExternalWalls, zortest::WallContent::Make);
    // The registration is global. A destructor removes it even when a failed ASSERT returns early,
    // and later tests do not get the test content.
    struct Unregister {
        ~Unregister() { RegisterElementsContent(etExternalWalls, nullptr); }
    } unregister;
    Open(Projects() + "ExampleHouse.PRO");
    ClickTab(dpElements);
    zortest::ChooseEntry(Tab().frmHeading->cmbZone, QStringLiteral("Bedrooms"));
    zortest::ChooseEntry(Tab().frmHeading->cmbElementType, QStringLiteral("External Wall"));
    // A cast to a reference throws if the tab made another kind of content, so the test cannot go
    // on with the wrong one.
    auto& walls = dynamic_cast<zortest::WallContent&>(*Tab().Content(etExternalWalls));
    ASSERT_TRUE(walls.isVisible());
    TZone* bedrooms = CurrentProject->Current()->Zones->getByBoName("Bedrooms", false);
    ASSERT_NE(bedrooms, nullptr);
    ASSERT_GT(bedrooms->ExternalWalls->GetCount(), 0);
    // Cleared just before typing, so that the flag can only be set by the edit and not by the zone
    // or type chosen above.
    Program().DataChanged = false;
    zortest::TypeInto(walls.detail->spnLength, QStringLiteral("4321"));
    EXPECT_TRUE(Program().DataChanged) << "an edit tells the main window at once";
    ClickTab(dpZones);
    // The box takes millimetres and the model holds metres: 4321 becomes 4.321. The wall is the
    // zone's first, as the list opens on row 1.
    EXPECT_FLOAT_EQ(bedrooms->ExternalWalls->GetItem(0)->elLength, 4.321f);
}

TEST_F(ElementsTabProgram, OneZoneIsAlwaysShownAndAVariationWithoutZonesIsWarnedOf) {
    Open(WriteBoxProject("Box.PRO"));
    TDesignVariation& dv = *CurrentProject->Current();
    ASSERT_EQ(dv.Zones->GetCount(), 1);
    // -1 stands for all zones. The heading still selects the single zone, though its list has 2
    // entries, the one for all zones and the zone itself.
    ASSERT_EQ(dv.dvLastElementZone, -1);
    ClickTab(dpElements);
    TfrmElementsHeading& heading = *Tab().frmHeading;
    EXPECT_EQ(heading.cmbZone->count(), 2);
    EXPECT_EQ(heading.cmbZone->currentText().toStdString(), dv.Zones->GetItem(0)->boName);
    EXPECT_EQ(heading.lblTitle->text(), QStringLiteral("External Wall"));

    // The zones go while a page that holds none of them is shown.
    ClickTab(dpProject);
    // Clearing destroys no zone that the visible page is using, because the tab was left first.
    // Coming back loads the heading anew.
    dv.Zones->Clear();
    ClickTab(dpElements);
    EXPECT_EQ(heading.lblTitle->text(), QStringLiteral("Missing zones!"));
    EXPECT_FALSE(heading.cmbZone->isEnabled());
    EXPECT_FALSE(heading.cmbElementType->isEnabled());
    // The entry for all zones goes too, so the list is empty and not down to one entry.
    EXPECT_EQ(heading.cmbZone->count(), 0);
}
