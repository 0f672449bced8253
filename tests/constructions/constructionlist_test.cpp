// The list of one-sided constructions on the Constructions tab: an empty list, New and Duplicate
// with their names and defaults by type, Delete with constructions in use and beyond ten rows, the
// library manager's additions, the floor/ceiling figures, the scroll rule and the remembered row.
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "building/floorceiling.h"
#include "building/zone.h"
#include "constructionstab.h"
#include "main/datacheck.h"

using namespace zor;

namespace {

// Drives the constructions list through its buttons and compares the construction objects, the
// grid cells, the selection and the messages after each click. A test first puts a project in
// place, adds the constructions it needs and then acts on the list. Row 0 of the grid holds no
// construction, so the construction at index i stands in row i + 1, and a new or duplicated one
// goes to the end of both. Constructions added directly to the model reach the grid only when the
// tab is shown or its content loaded again.
class ConstructionList : public zortest::ConstructionsTab {
protected:
    // The box house with its external walls emptied, on the tab.
    void EmptyWalls() {
        OpenBox();
        // The walls are cleared while another tab is in front, so ShowTab fills the grid from a
        // list that is already empty.
        ClickTab(dpZones);
        Walls().Clear();
        ShowTab();
    }
    // The box house with these walls besides its own (which is in use), on the tab.
    void WallsBesidesTheBoxs(int count) {
        OpenBox();
        // The box's own wall keeps index 0, so "Spare i" has index i and row i + 1. A count of 12
        // gives 13 constructions and a RowCount of 14.
        for (int i = 1; i <= count; ++i) Add(Walls(), "Spare " + std::to_string(i), {{1, 110}, {2, 90}});
        ShowTab();
    }
    // The text is returned as shown, not as a number, so the tests check the two decimals as well.
    std::string Total() { return List().edtNumTotalAreaAll->text().toStdString(); }
};

}  // namespace

TEST_F(ConstructionList, AnEmptyListThenNew) {
    EmptyWalls();
    EXPECT_FALSE(List().grdMaster->isEnabled());
    // RowCount is 2 both for no construction and for one, so it is the blank cell in row 1 that
    // tells an empty list.
    EXPECT_EQ(Rows().RowCount(), 2);
    EXPECT_EQ(Rows().Cells(TfrmConstructions::colDescription, 1), "");
    EXPECT_EQ(Total(), "0.00");
    EXPECT_TRUE(List().pnlTotalArea->isVisible());
    EXPECT_FALSE(List().btnDelete->isEnabled());
    EXPECT_FALSE(List().btnDuplicate->isEnabled());
    EXPECT_FALSE(Detail().cmbColourExternal->isEnabled());
    EXPECT_EQ(Detail().cmbColourExternal->currentText(), QStringLiteral("Not Specified"));

    List().btnNew->click();
    ASSERT_EQ(Walls().GetCount(), 1);
    TCnsExternal& wall = *Walls().GetExternal(0);
    // The number in a default name is the list's count after the addition: none before gives 1.
    EXPECT_EQ(wall.boName, "External Wall : 1");
    EXPECT_EQ(wall.ConstructionType, ctExternalWall);
    EXPECT_EQ(wall.coNumLayers, 1);
    EXPECT_EQ(wall.Layer(1)->clMaterial, 1);
    EXPECT_EQ(wall.Layer(1)->clThickness, 200);
    // The thickness can be read from the layer and through LayerThickness, and the two have to
    // agree after New.
    EXPECT_EQ(wall.LayerThickness(1), 200);
    EXPECT_EQ(Rows().RowCount(), 2) << "the first construction takes the empty row";
    EXPECT_EQ(Rows().Cells(TfrmConstructions::colDescription, 1), "External Wall : 1");
    EXPECT_EQ(Rows().Row(), 1);
    EXPECT_EQ(SelectedRows(), std::vector<int>{1});
    EXPECT_TRUE(List().grdMaster->isEnabled());
    EXPECT_TRUE(Detail().cmbColourExternal->isEnabled());
    // The remembered value is the grid row, 1, and not the list index, 0.
    EXPECT_EQ(DV().dvLastEditedConstructionIndex[ctExternalWall], 1);
}

TEST_F(ConstructionList, ATakenNameOpensTheNameDialogWithIt) {
    OpenBox();
    // With two walls in the list the next default name has number 3, which this wall already
    // holds, so New has to ask for another.
    Add(Walls(), "External Wall : 3", {{1, 110}});
    ShowTab();
    ASSERT_EQ(Walls().GetCount(), 2);
    AnswerNewName("External Wall : 3", "Enter new name for External Wall construction", "Rendered block");
    List().btnNew->click();
    EXPECT_TRUE(dialogs.runner.answers.empty()) << "the dialog was shown";
    ASSERT_EQ(Walls().GetCount(), 3);
    EXPECT_EQ(Walls().GetConstruction(2)->boName, "Rendered block");
    EXPECT_EQ(SelectedRows(), std::vector<int>{3});

    // Cancel creates nothing.
    Add(Walls(), "External Wall : 4", {{1, 110}});
    // The added wall is in the model but not yet in the grid; loading again brings the two into
    // step before New is clicked.
    Content().load();
    AnswerNewName("External Wall : 5", "Enter new name for External Wall construction", "");
    // The list now holds four walls, so the next number is 5. Giving the fourth wall that name
    // sets up the clash a second time.
    Walls().GetConstruction(3)->boName = "External Wall : 5";
    List().btnNew->click();
    EXPECT_EQ(Walls().GetCount(), 4);
}

TEST_F(ConstructionList, NewGivesEachTypeItsLayerAndEmissivity) {
    struct Case {
        const char* type;
        TConstructionType value;
        int material, thickness;
        float emissivity;
    };
    // External Wall comes last, so choosing it is a real change back from Roof and not a choice of
    // the type already shown.
    for (const Case& c : {Case{"Door", ctDoor, 49, 100, 1.0f}, Case{"Roof", ctRoof, 39, 19, 0.9f},
                          Case{"External Wall", ctExternalWall, 1, 200, 1.0f}}) {
        SCOPED_TRACE(c.type);
        // One project serves all three cases, opened on the first pass only. The count is read
        // again before each click, so the expected name holds however many constructions the type
        // already has: one before gives number 2.
        if (!CurrentProject) OpenBox();
        ShowTab();
        ChooseType(QString::fromLatin1(c.type));
        TConstructions& list = *DV().Constructions(c.value);
        ASSERT_EQ(List().ConstructionList(), &list);
        const int before = list.GetCount();
        List().btnNew->click();
        ASSERT_EQ(list.GetCount(), before + 1);
        // A cast to a reference throws when the object is of another class, so the fields below
        // are never read from the wrong type.
        auto& made = dynamic_cast<TCnsExternal&>(*list.GetConstruction(before));
        EXPECT_EQ(made.boName, std::string(c.type) + " : " + std::to_string(before + 1));
        EXPECT_EQ(made.ConstructionType, c.value);
        EXPECT_EQ(made.Layer(1)->clMaterial, c.material);
        EXPECT_EQ(made.Layer(1)->clThickness, c.thickness);
        EXPECT_FLOAT_EQ(made.ecEmissivity, c.emissivity);
    }
}

TEST_F(ConstructionList, DuplicateCopiesEverythingButTheAreaInUse) {
    Main().mnuNewProjectClick(Main().mnuNewProject);
    // Bridging and fixings count only in non-rating mode, so the mode is set before the source is
    // given any.
    Main().mnuNonRatingModeClick(Main().mnuNonRatingMode);
    TCnsExternal& source = Add(Walls(), "Steel frame", {{2, 110}, {8, 90}, {10, 10}});
    // The two sides get different values, 3 and 64 outside against 2 and 31 inside, so a copy that
    // mixed them up would show.
    source.ecColourExternal = 3;
    source.ecAbsorptanceExternal = 64;
    source.ecColourInternal = 2;
    source.ecAbsorptanceInternal = 31;
    source.ecEmissivity = 0.8f;
    source.coFrameType = 1;
    source.coFixingLayerNo = 2;
    source.coFixingNoPerSqM = 6;
    source.coFixingCrossSectionArea = 12.5f;
    source.coFixingMaterial = 7;
    source.Layer(2)->clBridged = true;
    source.Layer(2)->clBridgeMaterial1 = 202;
    source.Layer(2)->StoredFraction1 = 0.02;
    // The area belongs to the surfaces built with the source. Nothing is built with the duplicate
    // yet, so it has to start at 0.
    source.coAreaInUse = 40;
    ShowTab();
    const int row = Walls().IndexOf(&source) + 1;
    ClickRow(row);
    List().btnDuplicate->click();
    // Duplicate appends, so the copy is the last construction and its row is the last one in the
    // grid.
    TCnsExternal& copy = *Walls().GetExternal(Walls().GetCount() - 1);
    EXPECT_NE(&copy, &source);
    EXPECT_NE(copy.boCode, source.boCode);
    // The name is not copied either: it follows the same count rule as New, so source and copy can
    // be told apart.
    EXPECT_EQ(copy.boName, "External Wall : " + std::to_string(Walls().GetCount()));
    EXPECT_EQ(copy.coNumLayers, 3);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(copy.Layer(n)->clMaterial, source.Layer(n)->clMaterial);
        EXPECT_EQ(copy.Layer(n)->clThickness, source.Layer(n)->clThickness);
    }
    EXPECT_TRUE(copy.Layer(2)->clBridged);
    EXPECT_EQ(copy.Layer(2)->clBridgeMaterial1, 202);
    EXPECT_EQ(copy.ecColourExternal, 3);
    EXPECT_EQ(copy.ecAbsorptanceExternal, 64);
    EXPECT_EQ(copy.ecColourInternal, 2);
    EXPECT_EQ(copy.ecAbsorptanceInternal, 31);
    EXPECT_FLOAT_EQ(copy.ecEmissivity, 0.8f);
    EXPECT_EQ(copy.coFrameType, 1);
    EXPECT_EQ(copy.coFixingLayerNo, 2);
    EXPECT_EQ(copy.coFixingNoPerSqM, 6);
    EXPECT_FLOAT_EQ(copy.coFixingCrossSectionArea, 12.5f);
    EXPECT_EQ(copy.coFixingMaterial, 7);
    EXPECT_EQ(copy.coAreaInUse, 0);
    EXPECT_EQ(Rows().Cells(TfrmConstructions::colAreaInUse, Rows().RowCount() - 1), "0.00");
    EXPECT_EQ(SelectedRows(), std::vector<int>{Rows().RowCount() - 1});

    // Two selected rows: nothing is copied.
    const int count = Walls().GetCount();
    // The source and its copy are enough to make sure that rows 1 and 2 both hold a construction.
    SelectRows({1, 2});
    List().btnDuplicate->click();
    EXPECT_EQ(Walls().GetCount(), count);
    EXPECT_EQ(Messages().back(), "Duplicate button does not work when more than one row is selected.");
}

TEST_F(ConstructionList, ADuplicatedDoorIsNamedADoorByTheDataCheck) {
    OpenBox();
    ShowTab();
    ChooseType(QStringLiteral("Door"));
    TConstructions& doors = *DV().DoorConstructions();
    // Duplicate needs a door to start from, so one is made with New when the box house has none.
    if (doors.GetCount() == 0) List().btnNew->click();
    ClickRow(1);
    List().btnDuplicate->click();
    TConstruction& copy = *doors.GetConstruction(doors.GetCount() - 1);
    EXPECT_EQ(copy.ConstructionType, ctDoor);
    // Off the tab, so that its Apply does not write the shown layers back.
    ClickTab(dpZones);
    // The zero goes into both places that hold the thickness, so the data check finds it whichever
    // of them it reads.
    copy.LayerThickness(1) = 0;
    copy.Layer(1)->clThickness = 0;
    Main().mnuCheckDataClick(Main().mnuCheckData);
    // The message starts with the construction's type, so a copy that had lost its door type would
    // be reported under another word and not be found.
    const std::string expected = "Door Construction ('" + copy.boName + "'): Has a layer with thickness = 0mm";
    std::string lines;
    for (const QString& line : Main().DataCheckWindow->Lines()) lines += line.toStdString() + "\n";
    EXPECT_NE(lines.find(expected), std::string::npos) << lines;
}

TEST_F(ConstructionList, DeleteKeepsTheConstructionInUseAndNamesIt) {
    WallsBesidesTheBoxs(2);
    ASSERT_EQ(Walls().GetCount(), 3);
    TConstruction& used = *Walls().GetConstruction(0);
    ASSERT_GT(used.coAreaInUse, 0) << "the box's own wall construction";
    // The flag is cleared after the setup, so if it is set at the end, the delete has set it.
    Program().DataChanged = false;
    List().btnSelectAll->click();
    ASSERT_EQ(SelectedRows().size(), 3u);
    recording.ui.messages.clear();
    Answer({mrYes});
    List().btnDelete->click();
    // One question covers the whole selection, and the construction in use adds one message of its
    // own without stopping the delete of the other two.
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[0], "Are you sure you want to delete?");
    EXPECT_EQ(Messages()[1], "Sorry but the item (" + used.boName + ") you are deleting is currently in use.");
    ASSERT_EQ(Walls().GetCount(), 1);
    // The address is compared, not the name: the construction in use has to stay the same object,
    // since the house still refers to it.
    EXPECT_EQ(Walls().GetConstruction(0), &used);
    EXPECT_TRUE(Program().DataChanged);
    EXPECT_EQ(RowNames(), std::vector<std::string>{used.boName});
    EXPECT_EQ(SelectedRows(), std::vector<int>{1});
}

TEST_F(ConstructionList, AnsweringNoDeletesNothing) {
    WallsBesidesTheBoxs(2);
    Program().DataChanged = false;
    // Row 3 is "Spare 2", which nothing uses, so only the answer No can keep it in the list.
    ClickRow(3);
    Answer({mrNo});
    List().btnDelete->click();
    EXPECT_EQ(Walls().GetCount(), 3);
    EXPECT_FALSE(Program().DataChanged);
    EXPECT_EQ(RowNames().size(), 3u);
}

TEST_F(ConstructionList, TwelveRowsAreDeletedAtOnce) {
    WallsBesidesTheBoxs(12);
    ASSERT_EQ(Rows().RowCount(), 14);
    EXPECT_FALSE(List().btnNew->isEnabled()) << "ten or more: New is off";
    // Rows 2 to 13 are the twelve spares. Row 1, the box's own wall, is left out because it is in
    // use and would bring up a second message.
    SelectRows({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    ASSERT_EQ(SelectedRows().size(), 12u);
    Answer({mrYes});
    List().btnDelete->click();
    EXPECT_EQ(Walls().GetCount(), 1);
    EXPECT_EQ(Rows().RowCount(), 2);
    // New comes back as the count falls from 13 to 1, below the limit of ten.
    EXPECT_TRUE(List().btnNew->isEnabled());
}

TEST_F(ConstructionList, TheLibraryManagersAdditionsMakeTheLastRowCurrent) {
    WallsBesidesTheBoxs(1);
    ClickRow(1);
    // The start value is a type the list does not show, so finding ctExternalWall afterwards
    // proves that the callback ran and was given the list's type.
    TConstructionType asked = ctWindow;
    List().LibraryManager = [&](QWidget*, TDesignVariation& variation, TConstructionType& type) {
        asked = type;
        Add(*variation.ExternalWallConstructions(), "From the library 1", {{1, 90}});
        Add(*variation.ExternalWallConstructions(), "From the library 2", {{1, 90}});
        return true;
    };
    List().btnLibrary->click();
    EXPECT_EQ(asked, ctExternalWall);
    // Two walls were there and two were added, which with row 0 makes 5 rows, the last of them row
    // 4.
    ASSERT_EQ(Rows().RowCount(), 5);
    EXPECT_EQ(Rows().Row(), 4);
    EXPECT_EQ(SelectedRows(), std::vector<int>{4});
    EXPECT_EQ(Rows().Cells(TfrmConstructions::colDescription, 4), "From the library 2");
    EXPECT_EQ(Page().frmHeading->lblTitle->text(), QStringLiteral("External Wall Constructions"));
}

TEST_F(ConstructionList, TheTotalsAreTheAreasInUseOrTheFloorFigures) {
    Open(Example());
    ShowTab();
    double sum = 0;
    for (int i = 0; i < Walls().GetCount(); ++i) sum += Walls().GetConstruction(i)->coAreaInUse;
    ASSERT_GT(sum, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", sum);
    EXPECT_EQ(Total(), text);

    // The floor/ceiling figures, summed here from the floors and ceilings (m² x 100, rounded).
    TDesignVariation& dv = DV();
    const TZones& zones = *dv.Zones;
    // Ground, neighbour and outdoor air are codes but not zones. They give -1, as does a code with
    // no zone, so they match no zone type and fail the test in habitable.
    auto zoneType = [&zones](int code) -> int {
        const TZone* z = IsZoneCode(code) ? zones.getByBoCode(code, false) : nullptr;
        return z ? z->znType : -1;
    };
    auto habitable = [&](int code) {
        const int t = zoneType(code);
        return t >= 0 && t != ztRoofspace && t != ztSubfloor;
    };
    int ground = 0, subfloor = 0, neighbourBelow = 0, roofspace = 0, neighbourAbove = 0, zoneBelow = 0,
        zoneAbove = 0, outdoor = 0;
    for (int i = 0; i < dv.FloorCeilings->GetCount(); ++i) {
        const TElmFloorCeiling& f = *dv.FloorCeilings->GetItem(i);
        // Each area is rounded before it is added. Three areas of 1.004 give 100 each and show as
        // 3.00, while rounding their sum, 3.012, would show 3.01.
        const int area = static_cast<int>(std::lround(f.elArea * 100));
        const int above = f.AdjZoneA, below = f.AdjZoneB;
        // The tests are independent and not a chain of else, so one element can count in two
        // figures, for instance ground below and a roofspace above.
        if (below == pzGround) ground += area;
        if (zoneType(below) == ztSubfloor) subfloor += area;
        if (below == pzNeighbour) neighbourBelow += area;
        if (below == pzOutdoorAir) outdoor += area;
        // Between two zones of the house: a floor of the zone above and a ceiling of the zone below.
        if (habitable(below) && habitable(above)) zoneBelow += area, zoneAbove += area;
        if (zoneType(above) == ztRoofspace) roofspace += area;
        if (above == pzNeighbour) neighbourAbove += area;
    }
    // If all the sums were zero, the comparisons below would pass without showing anything.
    ASSERT_GT(ground + subfloor + roofspace, 0) << "the example has floors and ceilings";
    TfrmCnsExternals floors;
    // The variation, the type and the list have to be set before LoadRows, which fills the figures
    // from them.
    floors.setDesignVariation(&dv);
    floors.setConstructionType(ctFloorCeiling);
    floors.SetConstructionList(dv.FloorCeilingConstructions());
    floors.LoadRows();
    auto figure = [&floors](int i) { return floors.numFloorCeiling[static_cast<std::size_t>(i)]->text().toStdString(); };
    auto hundredths = [](int value) {
        char t[32];
        std::snprintf(t, sizeof t, "%.2f", value / 100.0);
        return std::string(t);
    };
    // This frame is never shown, so isVisible would be false for both panels. isVisibleTo tells
    // whether a panel would appear together with its parent.
    EXPECT_FALSE(floors.pnlTotalArea->isVisibleTo(&floors));
    EXPECT_TRUE(floors.pnlTotalAreaFC->isVisibleTo(&floors));
    std::snprintf(text, sizeof text, "%.2f", dv.Zones->ConditionedFloorArea());
    EXPECT_EQ(figure(TfrmConstructions::fcNetConditionedFloorArea), text);
    EXPECT_EQ(figure(TfrmConstructions::fcFloorsAboveGround), hundredths(ground));
    EXPECT_EQ(figure(TfrmConstructions::fcFloorsAboveSubfloors), hundredths(subfloor));
    EXPECT_EQ(figure(TfrmConstructions::fcFloorsAboveNeighbours), hundredths(neighbourBelow));
    EXPECT_EQ(figure(TfrmConstructions::fcCeilingsBelowRoofspaces), hundredths(roofspace));
    EXPECT_EQ(figure(TfrmConstructions::fcCeilingsBelowNeighbours), hundredths(neighbourAbove));
    EXPECT_EQ(figure(TfrmConstructions::fcFloorsHabitableZones), hundredths(zoneBelow));
    EXPECT_EQ(figure(TfrmConstructions::fcCeilingsHabitableZones), hundredths(zoneAbove));
    EXPECT_EQ(figure(TfrmConstructions::fcFloorsAboveOutdoorAir), hundredths(outdoor));
    EXPECT_NE(figure(TfrmConstructions::fcGrossFloorArea), "0.00");
}

TEST_F(ConstructionList, AClickAfterScrollingIsIgnoredAndTheRowIsRemembered) {
    WallsBesidesTheBoxs(12);
    // With all 13 rows selected, a click that took effect would cut the selection to one row, so
    // an ignored click can be told from one that worked.
    List().btnSelectAll->click();
    ASSERT_EQ(SelectedRows().size(), 13u);
    QScrollBar* bar = List().grdMaster->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the list scrolls";
    bar->setValue(bar->maximum());
    // With 14 rows this is row 12, close enough to the end to be in view once the list is scrolled
    // down.
    const int row = Rows().RowCount() - 2;
    ClickRow(row);
    EXPECT_EQ(SelectedRows().size(), 13u) << "the release after scrolling does nothing";
    // Only the first click after the scrolling is dropped; the same click again selects the row.
    ClickRow(row);
    EXPECT_EQ(SelectedRows(), std::vector<int>{row});
    EXPECT_EQ(DV().dvLastEditedConstructionIndex[ctExternalWall], row);

    // The remembered row is the one shown when the tab opens again.
    ClickTab(dpZones);
    ShowTab();
    EXPECT_EQ(Rows().Row(), row);
    EXPECT_EQ(SelectedRows(), std::vector<int>{row});
}
