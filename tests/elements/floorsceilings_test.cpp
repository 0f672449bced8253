// The floors and ceilings pages through their widgets: what lies under a floor and over a ceiling,
// ground constructions and edge insulation, insect screens over outdoor air, the opening rule, one
// object seen from both pages, the shared clipboard, what "<All>" deletes and the numbering.
#include "constructions/constructionlist.h"
#include "constructions/material.h"
#include "partitionfixture.h"

using namespace zor;
using zortest::ChooseEntry;

namespace {

class FloorsPage : public zortest::PartitionPagesTest {
protected:
    TfrmElmFloor& Detail() { return *floors->detail; }
    TfrmElmFloors& List() { return *floors->list; }
    // A name that is not listed gives row 0 and fails here. ASSERT leaves only this helper, so the
    // calling test runs on with its former selection.
    void Select(const std::string& name) {
        const int row = RowOf(List(), name);
        ASSERT_GT(row, 0) << name;
        Click(List(), row);
    }
    // A floor construction standing on the ground: ground contact alone in layer 1.
    TConstruction* GroundConstruction() {
        TCnsDividings& list = *dv->FloorCeilingConstructions();
        auto* c = static_cast<TCnsDividing*>(list.Add(list.NewItem(true)));
        c->boName = "Earth floor";
        c->coNumLayers = 1;
        c->Layer(1)->clMaterial = MaterialNumber::GroundContact;
        return c;
    }
};

using CeilingsPage = FloorsPage;

TEST_F(FloorsPage, AGroundConstructionPutsTheFloorOnTheGroundWithoutEdgeInsulation) {
    GroundConstruction();
    Floors(bedroom);
    Select("Bedroom bay");
    // Choosing the construction is enough to set the zone below to Ground and lock both boxes; the
    // floor itself is read after Apply.
    ChooseEntry(Detail().cmbConstruction, QStringLiteral("Earth floor"));
    EXPECT_EQ(Detail().cmbAdjacentZoneBelow->currentText(), QStringLiteral("Ground"));
    EXPECT_FALSE(Detail().cmbAdjacentZoneBelow->isEnabled());
    EXPECT_FALSE(Detail().cmbEdgeInsulation->isEnabled());
    Press(Detail().btnApply);
    TElmFloorCeiling* bay = FloorNamed("Bedroom bay");
    EXPECT_EQ(bay->AdjZoneB, pzGround);
    EXPECT_FALSE(bay->elHasInsectScreens) << "no screens off outdoor air";
    // Loaded again, the rules hold as well.
    Click(List(), 1);
    // Another row was clicked in between, so this selection fills the detail from the stored
    // floor, and the locks seen now come from loading and not from the choice made above.
    Select("Bedroom bay");
    EXPECT_FALSE(Detail().cmbAdjacentZoneBelow->isEnabled());
    EXPECT_FALSE(Detail().cmbEdgeInsulation->isEnabled());
    EXPECT_FALSE(Detail().spnOpening->isEnabled());
}

TEST_F(FloorsPage, EdgeInsulationOnlyForTheGroundButItsChoiceIsKept) {
    Floors(living);
    Select("Living slab");
    EXPECT_TRUE(Detail().cmbEdgeInsulation->isEnabled());
    ChooseEntry(Detail().cmbEdgeInsulation, QStringLiteral("R1.0"));
    ChooseEntry(Detail().cmbAdjacentZoneBelow, QStringLiteral("Outdoor Air"));
    // Disabling the box does not blank it. R1.0 stays on show, and Apply stores ei10 together with
    // outdoor air, so the choice is still there if the floor goes back to the ground.
    EXPECT_FALSE(Detail().cmbEdgeInsulation->isEnabled());
    EXPECT_EQ(Detail().cmbEdgeInsulation->currentText(), QStringLiteral("R1.0"));
    Press(Detail().btnApply);
    TElmFloorCeiling* slab = FloorNamed("Living slab");
    EXPECT_EQ(slab->paEdgeInsulation, ei10);
    EXPECT_EQ(slab->AdjZoneB, pzOutdoorAir);
    EXPECT_EQ(Cell(List(), TfrmElmFloors::colEdgeInsulation, 1), "R1.0");
    EXPECT_EQ(Cell(List(), TfrmElmFloors::colUnderFloor, 1), "Outdoor Air");
    // Going back to Ground frees the box at once, before any Apply.
    ChooseEntry(Detail().cmbAdjacentZoneBelow, QStringLiteral("Ground"));
    EXPECT_TRUE(Detail().cmbEdgeInsulation->isEnabled());
}

TEST_F(FloorsPage, InsectScreensShowOverOutdoorAirAndGoWhenTheFloorDoesNotStandOverIt) {
    TElmFloorCeiling* bay = FloorNamed("Bedroom bay");
    // The flag starts false, so the true found after Apply can only come from the check box.
    bay->elHasInsectScreens = false;
    Floors(bedroom);
    Select("Bedroom bay");
    // isVisibleTo asks whether the box would show inside the detail, whatever the state of the
    // windows around it.
    EXPECT_TRUE(Detail().chkInsectScreens->isVisibleTo(&Detail()));
    EXPECT_TRUE(Detail().chkInsectScreens->isEnabled());
    EXPECT_TRUE(Detail().spnOpening->isEnabled());
    Detail().chkInsectScreens->setChecked(true);
    Press(Detail().btnApply);
    EXPECT_TRUE(bay->elHasInsectScreens);
    // The box is still ticked when Garage is chosen. It is hidden, and Apply then writes false, so
    // the stored flag follows the zone below and not the hidden tick.
    ChooseEntry(Detail().cmbAdjacentZoneBelow, QStringLiteral("Garage"));
    EXPECT_FALSE(Detail().chkInsectScreens->isVisibleTo(&Detail()));
    Press(Detail().btnApply);
    EXPECT_FALSE(bay->elHasInsectScreens);
    EXPECT_EQ(bay->AdjZoneB, garage->boCode);
}

TEST_F(FloorsPage, FloorsWhoseUnderSidesDifferKeepTheirInsectScreens) {
    // Applying two floors with a blank "Under the Floor" once cleared the screens of every floor,
    // those over outdoor air among them.
    FloorNamed("Bedroom bay")->elHasInsectScreens = true;
    FloorNamed("Bedroom floor")->elHasInsectScreens = true;
    Floors(bedroom);
    Press(List().btnSelectAll);
    // One floor lies over outdoor air and the other over the sub-floor. With no common value the
    // combo box has no entry, index -1, which must be read as "leave as it is" and not as a zone.
    EXPECT_EQ(Detail().cmbAdjacentZoneBelow->currentIndex(), -1);
    EXPECT_EQ(Detail().chkInsectScreens->checkState(), Qt::Checked) << "shared, so not grey";
    // A new area gives Apply something to write to both floors, while the blank zone must leave
    // their different values alone.
    zortest::TypeInto(Detail().spnArea, QStringLiteral("12"));
    Press(Detail().btnApply);
    EXPECT_TRUE(FloorNamed("Bedroom bay")->elHasInsectScreens);
    EXPECT_TRUE(FloorNamed("Bedroom floor")->elHasInsectScreens);
    EXPECT_EQ(FloorNamed("Bedroom bay")->AdjZoneB, pzOutdoorAir);
    EXPECT_EQ(FloorNamed("Bedroom floor")->AdjZoneB, subfloor->boCode);
    EXPECT_FLOAT_EQ(FloorNamed("Bedroom bay")->elArea, 12.0f);
}

TEST_F(FloorsPage, NoOpeningOverANeighbourTheGroundARoofSpaceOrASubfloor) {
    // This floor is added for the roof-space case, with an ordinary zone above it, so that only
    // the zone below can forbid the opening.
    TElmFloorCeiling* overRoof = dv->FloorCeilings->AddNew();
    overRoof->boName = "Loft over roof";
    overRoof->AdjZoneA = loft->boCode;
    overRoof->AdjZoneB = roofSpace->boCode;
    // Both sides count. Loft floor, between Loft and Garage, may have an opening, while Living
    // ceiling, seen as a floor of the roof space, may not, although Living lies below it.
    const struct {
        TZone* shown;
        const char* floor;
        bool allowed;
    } cases[] = {
        {bedroom, "Bedroom bay", true},     {loft, "Loft floor", true},        {garage, "Garage over neighbour", false},
        {garage, "Garage slab", false},     {bedroom, "Bedroom floor", false}, {loft, "Loft over roof", false},
        {subfloor, "Sub-floor ground", false}, {roofSpace, "Living ceiling", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.floor) + " from " + c.shown->boName);
        Floors(c.shown);
        Select(c.floor);
        EXPECT_EQ(Detail().spnOpening->isEnabled(), c.allowed);
        // A forbidden opening is not just locked; the field also shows zero.
        if (!c.allowed) {
            EXPECT_EQ(Detail().spnOpening->Text(), QStringLiteral("0.00"));
        }
    }
}

TEST_F(FloorsPage, AFloorOverAZoneIsThatZonesCeilingAndOneObject) {
    // The parent zone is cleared so that the value found after opening the page must have been set
    // by listing the floor.
    FloorNamed("Loft floor")->elParentZone = -1;
    Floors(loft);
    EXPECT_EQ(FloorNamed("Loft floor")->elParentZone, loft->boCode) << "listed, it takes the shown zone";
    ASSERT_EQ(Rows(List()), 1);
    EXPECT_EQ(Cell(List(), TfrmElmFloors::colUnderFloor, 1), "Garage");
    Ceilings(garage);
    TfrmElmCeilings& ceilingList = *ceilings->list;
    // The floor of Loft has Garage on its other side, so it is found again among Garage's
    // ceilings, with the zone columns swapped round.
    const int row = RowOf(ceilingList, "Loft floor");
    ASSERT_GT(row, 0);
    EXPECT_EQ(Cell(ceilingList, TfrmElmCeilings::colAboveCeiling, row), "Loft");
    EXPECT_EQ(Cell(ceilingList, TfrmElmCeilings::colZone, row), "Garage");
    Click(ceilingList, row);
    // The area is changed from the ceilings page and read back from the floor and from the floors
    // page. A copy made for either page would still show the old area.
    zortest::TypeInto(ceilings->detail->spnArea, QStringLiteral("7.5"));
    Press(ceilings->detail->btnApply);
    EXPECT_FLOAT_EQ(FloorNamed("Loft floor")->elArea, 7.5f);
    Floors(loft);
    EXPECT_EQ(Cell(List(), TfrmElmFloors::colArea, 1), "7.50");
}

TEST_F(FloorsPage, AllZonesDeleteOnlyFloorsUnderARealZone) {
    TElmFloorCeiling* unset = dv->FloorCeilings->AddNew();
    // This floor has been given no zone above. Together with the one under a neighbour it must
    // outlive the deletion.
    unset->boName = "Nothing above";
    Floors(nullptr);
    EXPECT_FALSE(List().btnNew->isEnabled());
    EXPECT_FALSE(List().btnPaste->isEnabled());
    Press(List().btnSelectAll);
    // The answer is queued before the button is pressed, because deleting asks for confirmation
    // during the click.
    recording.ui.answers = {mrYes};
    Press(List().btnDelete);
    // The count is asserted first, since the two lines below read items 0 and 1.
    ASSERT_EQ(dv->FloorCeilings->GetCount(), 2);
    EXPECT_EQ(dv->FloorCeilings->GetItem(0)->boName, "Garage under neighbour");
    EXPECT_EQ(dv->FloorCeilings->GetItem(1)->boName, "Nothing above");
}

TEST_F(FloorsPage, CeilingsCopiedOnTheCeilingsPagePasteAsFloors) {
    Ceilings(garage);
    TfrmElmCeilings& ceilingList = *ceilings->list;
    Press(ceilingList.btnSelectAll);
    Press(ceilingList.btnCopy);
    Floors(living);
    ASSERT_TRUE(List().btnPaste->isEnabled());
    Press(List().btnPaste);
    // Living has its slab in row 1, and Garage's three ceilings follow it as rows 2 to 4.
    ASSERT_EQ(Rows(List()), 4);
    for (int row = 2; row <= 4; ++row) {
        auto* floor = static_cast<TElmFloorCeiling*>(List().RowElement(row));
        SCOPED_TRACE(floor->boName);
        // The copies change sides: they had Garage below them, and now have Living above. Their
        // old lower zone is reset to -1, since a floor of Living need not lie over Garage.
        EXPECT_EQ(floor->AdjZoneA, living->boCode);
        EXPECT_EQ(floor->elParentZone, living->boCode);
        EXPECT_EQ(floor->AdjZoneB, -1) << "Garage, a real zone below, is reset";
        // Numbering runs on after the slab, so the first pasted floor is number 2, in row 2.
        EXPECT_EQ(Cell(List(), TfrmElmFloors::colFloor, row), std::to_string(row));
    }
}

TEST_F(FloorsPage, DifferingEdgeInsulationIsKept) {
    FloorNamed("Living slab")->paEdgeInsulation = ei05;
    FloorNamed("Garage slab")->paEdgeInsulation = ei15;
    Floors(nullptr);
    Click(List(), RowOf(List(), "Living slab"));
    // Control adds the second row to the selection, so the detail holds two floors with different
    // insulation but the same ground below.
    Click(List(), RowOf(List(), "Garage slab"), Qt::ControlModifier);
    EXPECT_EQ(Detail().cmbEdgeInsulation->currentIndex(), -1);
    EXPECT_EQ(Detail().cmbAdjacentZoneBelow->currentText(), QStringLiteral("Ground"));
    Press(Detail().btnApply);
    // Edits can be written by Apply and by this call, and a blank box must change nothing on
    // either way.
    floors->CommitPendingEdits();
    EXPECT_EQ(FloorNamed("Living slab")->paEdgeInsulation, ei05);
    EXPECT_EQ(FloorNamed("Garage slab")->paEdgeInsulation, ei15);
}

TEST_F(FloorsPage, ANewFloorTakesTheConstructionAndScreensOfTheLastNewFloor) {
    Floors(garage);
    const int before = Rows(List());
    Press(List().btnNew);
    ASSERT_EQ(Rows(List()), before + 1);
    auto* first = static_cast<TElmFloorCeiling*>(List().RowElement(before + 1));
    EXPECT_EQ(first->AdjZoneA, garage->boCode);
    // A new floor knows the zone above it, the shown one, but nothing below it until the user
    // chooses.
    EXPECT_EQ(first->AdjZoneB, -1);
    EXPECT_EQ(first->elParentZone, garage->boCode);
    EXPECT_EQ(Cell(List(), TfrmElmFloors::colZone, before + 1), "Garage");
    EXPECT_EQ(Cell(List(), TfrmElmFloors::colFloor, before + 1), std::to_string(before + 1));
    ChooseEntry(Detail().cmbConstruction, QString::fromLatin1(zortest::shipped::kTimberFloor));
    ChooseEntry(Detail().cmbAdjacentZoneBelow, QStringLiteral("Outdoor Air"));
    Detail().chkInsectScreens->setChecked(false);
    Press(Detail().btnApply);
    // The copy made below proves something only if the first floor really holds false by now.
    ASSERT_FALSE(first->elHasInsectScreens);
    // Another floor is selected before New is pressed, which tells "taken from the last new floor"
    // apart from "taken from the selected floor".
    Click(List(), 1);
    Press(List().btnNew);
    auto* second = static_cast<TElmFloorCeiling*>(List().RowElement(before + 2));
    EXPECT_EQ(second->elConstruction, first->elConstruction);
    EXPECT_FALSE(second->elHasInsectScreens);
    // The first floor was put over outdoor air, so -1 here shows that its lower zone was not taken
    // along.
    EXPECT_EQ(second->AdjZoneB, -1) << "nothing else is copied";
}

// ---- ceilings

TEST_F(CeilingsPage, ANewCeilingIsAFloorOfTheZoneChosenAboveIt) {
    Ceilings(garage);
    TfrmElmCeilings& list = *ceilings->list;
    TfrmElmCeiling& detail = *ceilings->detail;
    const int before = Rows(list);
    Press(list.btnNew);
    ASSERT_EQ(Rows(list), before + 1);
    auto* made = static_cast<TElmFloorCeiling*>(list.RowElement(before + 1));
    // The sides are the reverse of a new floor's: the shown zone goes below, and the zone above
    // stays unset.
    EXPECT_EQ(made->AdjZoneA, -1);
    EXPECT_EQ(made->AdjZoneB, garage->boCode);
    // Without a zone above, the object is a floor of no zone, so it must be missing from the
    // floors page of each zone in turn.
    for (TZone* zone : {living, bedroom, garage, roofSpace, subfloor, loft}) {
        Floors(zone);
        EXPECT_EQ(RowOf(List(), made->boName), 0) << zone->boName;
    }
    // The floors pages were shown in between, so the ceiling has to be selected again before it
    // can be edited. It is still the last row.
    Ceilings(garage);
    Click(list, before + 1);
    ChooseEntry(detail.cmbAdjacentZoneAbove, QStringLiteral("Bedroom"));
    Press(detail.btnApply);
    EXPECT_EQ(made->AdjZoneA, bedroom->boCode);
    Floors(bedroom);
    const int row = RowOf(List(), made->boName);
    ASSERT_GT(row, 0);
    // Comparing pointers shows that the floors page lists the very same object and not one made to
    // match.
    EXPECT_EQ(List().RowElement(row), made);
    EXPECT_EQ(Cell(List(), TfrmElmFloors::colUnderFloor, row), "Garage");
}

TEST_F(CeilingsPage, NoOpeningUnderANeighbourARoofSpaceOrASubfloor) {
    // This floor gives the case of a sub-floor above an ordinary zone; Bedroom floor gives the
    // opposite one, with the sub-floor below.
    TElmFloorCeiling* underSub = dv->FloorCeilings->AddNew();
    underSub->boName = "Under sub-floor";
    underSub->AdjZoneA = subfloor->boCode;
    underSub->AdjZoneB = garage->boCode;
    // The null entries repeat two cases with all zones listed, where no shown zone can decide the
    // rule: it has to come from the two sides of the ceiling itself.
    const struct {
        TZone* shown;
        const char* ceiling;
        bool allowed;
    } cases[] = {
        {garage, "Loft floor", true},         {garage, "Garage under neighbour", false},
        {garage, "Garage ceiling", false},    {garage, "Under sub-floor", false},
        {subfloor, "Bedroom floor", false},   {nullptr, "Garage ceiling", false},
        {nullptr, "Loft floor", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ceiling) + (c.shown ? " from " + c.shown->boName : " in <All>"));
        Ceilings(c.shown);
        const int row = RowOf(*ceilings->list, c.ceiling);
        ASSERT_GT(row, 0);
        Click(*ceilings->list, row);
        EXPECT_EQ(ceilings->detail->spnOpening->isEnabled(), c.allowed);
        if (!c.allowed) {
            EXPECT_EQ(ceilings->detail->spnOpening->Text(), QStringLiteral("0.00"));
        }
    }
}

TEST_F(CeilingsPage, FloorsPastedHereBecomeCeilingsOfTheShownZone) {
    Floors(loft);
    Press(List().btnSelectAll);  // Loft floor, over Garage
    Press(List().btnCopy);
    Ceilings(living);
    TfrmElmCeilings& list = *ceilings->list;
    Press(list.btnPaste);
    // A pasted ceiling is added at the end, so the last row is the new one.
    auto* fromFloor = static_cast<TElmFloorCeiling*>(list.RowElement(Rows(list)));
    EXPECT_EQ(fromFloor->boName, "Loft floor");
    EXPECT_EQ(fromFloor->AdjZoneB, living->boCode);
    // Loft was above the copied floor. A real zone there belongs to the old place, so it is
    // dropped and has to be chosen again.
    EXPECT_EQ(fromFloor->AdjZoneA, -1) << "a real zone above is reset";
    EXPECT_EQ(fromFloor->elParentZone, living->boCode);

    // The second round copies a ceiling with a neighbour above. That is a special code and not a
    // zone of the house, so it means the same in Living and survives the paste.
    Ceilings(garage);
    Click(list, RowOf(list, "Garage under neighbour"));
    Press(list.btnCopy);
    Ceilings(living);
    Press(list.btnPaste);
    auto* underNeighbour = static_cast<TElmFloorCeiling*>(list.RowElement(Rows(list)));
    EXPECT_EQ(underNeighbour->boName, "Garage under neighbour");
    EXPECT_EQ(underNeighbour->AdjZoneA, pzNeighbour) << "Neighbour above is kept";
    EXPECT_EQ(underNeighbour->AdjZoneB, living->boCode);
    EXPECT_EQ(Cell(list, TfrmElmCeilings::colAboveCeiling, Rows(list)), "Neighbour");
    EXPECT_EQ(Cell(list, TfrmElmCeilings::colZone, Rows(list)), "Living");
}

TEST_F(CeilingsPage, AllZonesDeleteOnlyCeilingsOverARealZone) {
    Ceilings(nullptr);
    EXPECT_FALSE(ceilings->list->btnNew->isEnabled());
    Press(ceilings->list->btnSelectAll);
    recording.ui.answers = {mrYes};
    Press(ceilings->list->btnDelete);
    // The names left are collected in the variation's order, so the comparison also shows that
    // deleting did not reorder the rest. Garage over neighbour stays because what lies below it is
    // not a zone of the house.
    std::vector<std::string> left;
    for (TBunObject* f : *dv->FloorCeilings) left.push_back(f->boName);
    EXPECT_EQ(left, (std::vector<std::string>{"Living slab", "Bedroom bay", "Garage slab", "Sub-floor ground",
                                              "Garage over neighbour"}));
}

TEST_F(CeilingsPage, OpeningThePageNumbersEveryFloorAndCeilingAfresh) {
    for (TBunObject* f : *dv->FloorCeilings) {
        // 99 is a number these short lists cannot reach, so a number found later must have been
        // given when the page opened.
        static_cast<TElmFloorCeiling*>(f)->NumberInA = 99;
        static_cast<TElmFloorCeiling*>(f)->NumberInB = 99;
    }
    Ceilings(garage);
    TfrmElmCeilings& list = *ceilings->list;
    // Garage's ceilings in the variation's order: under the roof space, the loft and the neighbour.
    EXPECT_EQ(Cell(list, TfrmElmCeilings::colCeiling, RowOf(list, "Garage ceiling")), "1");
    EXPECT_EQ(Cell(list, TfrmElmCeilings::colCeiling, RowOf(list, "Loft floor")), "2");
    EXPECT_EQ(Cell(list, TfrmElmCeilings::colCeiling, RowOf(list, "Garage under neighbour")), "3");
    // One object carries two numbers: Garage ceiling is 1 among Garage's ceilings and 3 among the
    // roof space's floors. Zones that are not shown are numbered too, as Bedroom bay proves.
    EXPECT_EQ(FloorNamed("Garage ceiling")->NumberInA, 3) << "the roof space's third floor";
    EXPECT_EQ(FloorNamed("Bedroom bay")->NumberInA, 2);
}

TEST_F(CeilingsPage, DifferingZonesAboveAreKept) {
    Ceilings(garage);
    // Garage's three ceilings have the roof space, Loft and a neighbour above them, so the zone
    // box is blank.
    Press(ceilings->list->btnSelectAll);
    EXPECT_EQ(ceilings->detail->cmbAdjacentZoneAbove->currentIndex(), -1);
    // 1000 is just over the limit of 999.99. The range check must stop Apply before any of the
    // selected ceilings is changed, so the first one still has its 20.
    zortest::TypeInto(ceilings->detail->spnArea, QStringLiteral("1000"));
    Press(ceilings->detail->btnApply);
    EXPECT_EQ(MessageTexts().back(), "Area exceeds allowable range [0 - 999.99] metres");
    EXPECT_FLOAT_EQ(FloorNamed("Garage ceiling")->elArea, 20.0f) << "nothing written";
    // The same selection with a valid area is written to the ceilings, while the blank box leaves
    // their three different upper zones as they were.
    zortest::TypeInto(ceilings->detail->spnArea, QStringLiteral("3"));
    Press(ceilings->detail->btnApply);
    EXPECT_EQ(FloorNamed("Garage ceiling")->AdjZoneA, roofSpace->boCode);
    EXPECT_EQ(FloorNamed("Loft floor")->AdjZoneA, loft->boCode);
    EXPECT_EQ(FloorNamed("Garage under neighbour")->AdjZoneA, pzNeighbour);
    EXPECT_FLOAT_EQ(FloorNamed("Loft floor")->elArea, 3.0f);
}

}  // namespace
