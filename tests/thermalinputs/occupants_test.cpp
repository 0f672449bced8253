// The Occupants tab through its widgets: the number worked out from the floor areas, Apply, and
// the question on leaving with an edit, also after Cancel.
#include <QTest>

#include "building/floorceiling.h"
#include "building/zone.h"
#include "occupancy/occupantspage.h"
#include "thermalpagetest.h"

using namespace zor;

namespace {

// Builds a project with one living zone on the ground and runs the page against a recording host,
// comparing the field, the stored dvNumOccupants and the host's change count. Open creates the
// page once and afterwards only reloads it, which stands for the user returning to the tab.
// Answers to the leaving question must be queued before SaveOnExit, which asks it only while an
// edit is pending.
class OccupantsPageTest : public zortest::ThermalPageTest {
protected:
    OccupantsPageTest() {
        // 130 m² of living space: (130 - 40) / 30 = 3 occupants.
        auto* zone = static_cast<TZone*>(dv->Zones->Add(dv->Zones->NewItem(true)));
        zone->boName = "Living";
        zone->znType = ztLiving;
        TElmFloorCeiling& floor = *dv->FloorCeilings->AddNew();
        floor.AdjZoneA = zone->boCode;
        floor.AdjZoneB = pzGround;
        floor.elArea = 130;
    }
    // The page was given the address of the base fixture's host and the project pointer, so it has
    // to go before they do.
    ~OccupantsPageTest() override { page.reset(); }

    void Open() {
        if (!page) {
            page = std::make_unique<TfrmOccupantsMain>();
            page->setHost(&host);
            page->resize(600, 300);
            page->show();
        }
        page->setProject(project.get());
        page->load();
    }
    TfrmOccupantsContent& Content() { return *page->frmOccupantsContent; }

    std::unique_ptr<TfrmOccupantsMain> page;
};

// Zero stands for "not set". Loading replaces it with the computed 3 in the project itself, yet
// this does not count as an edit, so Apply stays disabled.
TEST_F(OccupantsPageTest, ANumberNotSetIsWorkedOutFromTheFloorAreasAndKept) {
    ASSERT_EQ(dv->dvNumOccupants, 0);
    Open();
    EXPECT_EQ(Content().spnNumOccupants->Text(), "3.0");
    EXPECT_FLOAT_EQ(dv->dvNumOccupants, 3);
    EXPECT_FALSE(Content().btnApply->isEnabled());
    EXPECT_FALSE(Content().btnHelp->isVisible());
}

TEST_F(OccupantsPageTest, AnAppliedNumberIsStoredAndTheProjectChanged) {
    Open();
    Type(Content().spnNumOccupants, "3.5");
    EXPECT_TRUE(Content().btnApply->isEnabled());
    EXPECT_TRUE(Content().btnCancel->isEnabled());
    QTest::mouseClick(Content().btnApply, Qt::LeftButton);
    EXPECT_FLOAT_EQ(dv->dvNumOccupants, 3.5f);
    EXPECT_EQ(host.dataChanged, 1);
    EXPECT_FALSE(Content().btnApply->isEnabled());
    // Leaving with nothing pending asks nothing.
    page->SaveOnExit();
    EXPECT_TRUE(Messages().empty());
}

TEST_F(OccupantsPageTest, LeavingWithAnEditAsksAndNoKeepsTheStoredNumber) {
    dv->dvNumOccupants = 2;
    Open();
    Type(Content().spnNumOccupants, "5");
    recording.ui.answers.push_back(mrNo);
    page->SaveOnExit();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Data has changed. Save changes?"});
    EXPECT_EQ(recording.ui.messages.back().buttons, mbYesNo);
    EXPECT_FLOAT_EQ(dv->dvNumOccupants, 2);
    EXPECT_EQ(host.dataChanged, 0);
    // Reloading must replace the rejected 5 with the stored 2.
    Open();
    EXPECT_EQ(Content().spnNumOccupants->Text(), "2.0");

    Type(Content().spnNumOccupants, "4");
    recording.ui.answers.push_back(mrYes);
    page->SaveOnExit();
    EXPECT_FLOAT_EQ(dv->dvNumOccupants, 4);
    EXPECT_EQ(host.dataChanged, 1);
}

TEST_F(OccupantsPageTest, AfterCancelTheTypedValueStaysAndLeavingStoresNothing) {
    dv->dvNumOccupants = 2;
    Open();
    Type(Content().spnNumOccupants, "6");
    QTest::mouseClick(Content().btnCancel, Qt::LeftButton);
    EXPECT_FALSE(Content().btnApply->isEnabled());
    EXPECT_FALSE(Content().btnCancel->isEnabled());
    // Cancel clears the pending mark but not the text: the field holds 6 while the project keeps
    // 2, and leaving must not store the 6.
    EXPECT_DOUBLE_EQ(Content().spnNumOccupants->Value(), 6);
    page->SaveOnExit();
    EXPECT_TRUE(Messages().empty());
    EXPECT_FLOAT_EQ(dv->dvNumOccupants, 2);
}

}  // namespace
