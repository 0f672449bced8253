// The Zones tab driven offscreen through its widgets: the zone list with its buttons, selection and
// window-area column, and the detail with its type rules, merged fields, Apply, Cancel and Enter.
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "building/editrules.h"
#include "building/zonetyperules.h"
#include "common/newname.h"
#include "lighting/lightingmodule.h"
#include "lightingtestdata.h"
#include "zonedialogtest.h"
#include "zones/infiltrationframes.h"
#include "zones/simpleroofdlg.h"
#include "zones/zonespage.h"

using namespace zor;

namespace {

// Each test fills the inherited house with zones, calls Open() to build the page and load it, acts
// through clicks and key strokes, or calls a handler directly, and then compares three places that
// must agree: the zones of the variation, the rows of the grid and the widgets of the detail. Grid
// row n shows zone n - 1, because row 0 holds the headings. Dialogs and questions are answered
// from queues, so an answer has to be pushed before the action that raises its question. Pending
// edits live in the detail until Apply, Enter, a change of selection or leaving the tab writes
// them.
class ZonesPageTest : public zortest::ZoneDialogTest {
protected:
    // The page was given pointers to the project and variation of the house, so it is destroyed
    // here, before the base class is torn down.
    ~ZonesPageTest() override { page.reset(); }

    // Zones belong in the house before this call, since load() fills the list. A second call
    // constructs the new page before the assignment destroys the old one, which lets a test reopen
    // the same variation with other settings.
    void Open() {
        page = std::make_unique<TfrmZonesMain>();
        page->setProject(house.project.get());
        page->setDesignVariation(house.dv);
        page->resize(1100, 700);
        page->show();
        page->load();
    }
    TfrmZones& List() { return *page->frmZonesContent->frmZones; }
    TfrmZone& Detail() { return *page->frmZonesContent->frmZone; }
    SortGridCore& Grid() { return List().grdMaster->Core(); }
    TZones& Zones() { return *house.dv->Zones; }

    // Row 1 is the first zone. The event goes to the viewport because that is the widget of a
    // scroll area that receives the mouse; the grid itself would not see it at these coordinates.
    void Click(int row, Qt::KeyboardModifiers mods = {}, Qt::MouseButton button = Qt::LeftButton) {
        TSortGrid* grid = List().grdMaster;
        QTest::mouseClick(grid->viewport(), button, mods, grid->CellCentreInViewport(TfrmZones::colName, row));
    }
    // Selecting everything first makes the first key replace the old text. Real key strokes are
    // sent because QLineEdit emits textEdited for them and not for setText().
    static void TypeText(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // The new-name dialog: its proposal checked, then the name given (empty: cancelled).
    void AnswerNewName(const std::string& proposed, const std::string& answer) {
        // Runs later, when the dialog opens, so both strings are captured by value; the references
        // would not outlive the call.
        dialogs.runner.answers.push_back([proposed, answer](QDialog& d) {
            // The cast is unchecked: answers must be queued in the order the dialogs appear, or
            // this one meets a dialog of another type.
            auto& dialog = static_cast<TfrmNewName&>(d);
            EXPECT_EQ(dialog.txtNewName->text().toStdString(), proposed);
            if (answer.empty()) {
                dialog.btnCancel->click();
            } else {
                dialog.txtNewName->setText(QString::fromStdString(answer));
                dialog.btnOk->click();
            }
        });
    }
    // Starts at 1 to skip the headings. An empty list still has one blank row, so it gives one
    // empty string and not an empty vector.
    std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        for (int row = 1; row < Grid().RowCount(); ++row) names.push_back(Grid().Cells(TfrmZones::colName, row));
        return names;
    }
    // A zone with floor area on the ground and windows of that area on one wall.
    TZone& ZoneWithWindows(const std::string& name, TZoneTypes type, float floorArea, float windowArea) {
        TZone& zone = house.Zone(name, type);
        house.Floor(zone.boCode, pzGround, floorArea);
        TElmExternalWall& wall = house.Wall(zone, 10, 3);
        // The window is 2 high and half the area long: 15 m² becomes 7.5 x 2, which fits the 10 x
        // 3 wall. An area of 0 leaves the wall without a window.
        if (windowArea > 0) {
            auto* window = static_cast<TElmWindow*>(wall.Windows->Add(TElmWindow::make(nullptr, true)));
            window->SetelLength(windowArea / 2);
            window->SetelHeight(2);
        }
        return zone;
    }

    // Null until Open(). List(), Detail() and Grid() dereference it, so they may not be called
    // before that, and references taken from them end with the next Open() or reset().
    std::unique_ptr<TfrmZonesMain> page;
};

// ---------------------------------------------------------------------------------------------
// The list

TEST_F(ZonesPageTest, AnEmptyVariationOffersOnlyNewWhichAddsTheFirstZone) {
    Open();
    // The headings plus one blank row: the grid keeps a data row even when there is no zone, and
    // is disabled instead.
    EXPECT_EQ(Grid().RowCount(), 2);
    EXPECT_FALSE(List().grdMaster->isEnabled());
    EXPECT_TRUE(List().btnNew->isEnabled());
    for (QPushButton* b : {List().btnDuplicate, List().btnDelete, List().btnSelectAll}) EXPECT_FALSE(b->isEnabled());
    for (int col = 0; col < TfrmZones::ColumnCount; ++col) EXPECT_EQ(Grid().Cells(col, 1), "") << col;
    EXPECT_EQ(Grid().Cells(TfrmZones::colWindowArea, 0), "Window Area > 15%");

    QTest::mouseClick(List().btnNew, Qt::LeftButton);
    ASSERT_EQ(Zones().GetCount(), 1);
    EXPECT_EQ(Zones().GetItem(0)->boName, "Zone : 1");
    EXPECT_EQ(RowNames(), std::vector<std::string>{"Zone : 1"});
    EXPECT_TRUE(List().grdMaster->isEnabled());
    EXPECT_TRUE(List().btnDelete->isEnabled());
    // The remembered index counts grid rows from 1, so 0 is left to mean that nothing is
    // remembered.
    EXPECT_EQ(house.dv->dvLastEditedZoneIndex, 1);
    EXPECT_EQ(Detail().edtName->text(), "Zone : 1");
    // The proposed name was free, so it was used without asking.
    EXPECT_TRUE(dialogs.runner.captions.empty());
}

TEST_F(ZonesPageTest, ATakenProposedNameAsksAndCancelAddsNothing) {
    house.Zone("Zone : 1", ztLiving);
    house.Zone("Zone : 3", ztBedroom);
    Open();
    // The proposal is the number of zones plus one: two zones give "Zone : 3". The gap at 2 is not
    // filled, so the name collides and the dialog appears.
    AnswerNewName("Zone : 3", "");
    QTest::mouseClick(List().btnNew, Qt::LeftButton);
    EXPECT_EQ(dialogs.runner.captions.size(), 1u);
    EXPECT_EQ(Zones().GetCount(), 2);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Zone : 1", "Zone : 3"}));

    // The cancelled attempt added nothing, the count is still two, and the same name is proposed
    // again.
    AnswerNewName("Zone : 3", "Study");
    QTest::mouseClick(List().btnNew, Qt::LeftButton);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Zone : 1", "Zone : 3", "Study"}));
    // A new zone goes to the end of the list and becomes both the current and the sole selected
    // row.
    EXPECT_EQ(Grid().Row(), 3);
    EXPECT_EQ(Grid().SelectedRows(), std::vector<int>{3});
}

TEST_F(ZonesPageTest, FiftyZonesDisableNewAndDuplicate) {
    for (int i = 1; i <= MaxZonesOnPage; ++i) house.Zone("Zone " + std::to_string(i), ztBedroom);
    Open();
    // One selected row is what Duplicate needs, so its being disabled below comes from the zone
    // limit and not from the selection.
    Click(2);
    EXPECT_EQ(Grid().SelectedCount(), 1);
    EXPECT_FALSE(List().btnNew->isEnabled());
    EXPECT_FALSE(List().btnDuplicate->isEnabled());
    EXPECT_EQ(Grid().RowCount(), MaxZonesOnPage + 1);
}

TEST_F(ZonesPageTest, DuplicateCopiesOneZoneAndRefusesSeveralRows) {
    TZone& bed = house.Zone("Bed", ztBedroom);
    bed.znVolume = 30;
    // Gives the original a wall, so that the copy's empty wall list below proves something.
    house.Wall(bed, 4, 2.4f);
    house.Zone("Garage", ztGarage);
    Open();
    Click(1);
    Click(2, Qt::ControlModifier);
    EXPECT_FALSE(List().btnDuplicate->isEnabled());
    // The button is disabled and would swallow a mouse click, so the handler is called directly to
    // reach its own check of the selection.
    List().btnDuplicateClick();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Duplicate button does not work when more than one row is selected."});
    EXPECT_EQ(Zones().GetCount(), 2);

    Click(1);
    ASSERT_TRUE(List().btnDuplicate->isEnabled());
    QTest::mouseClick(List().btnDuplicate, Qt::LeftButton);
    ASSERT_EQ(Zones().GetCount(), 3);
    const TZone& copy = *Zones().GetItem(2);
    EXPECT_EQ(copy.boName, "Zone : 3");
    EXPECT_EQ(copy.znType, ztBedroom);
    EXPECT_FLOAT_EQ(copy.znVolume, 30);
    EXPECT_EQ(copy.ExternalWalls->GetCount(), 0);  // the walls stay with the original
    // The code identifies a zone, for example in DeleteZone, so a copy must get its own.
    EXPECT_NE(copy.boCode, bed.boCode);
    EXPECT_EQ(Grid().SelectedRows(), std::vector<int>{3});
    EXPECT_EQ(Detail().edtName->text(), "Zone : 3");
}

TEST_F(ZonesPageTest, DeletingTheLastTwoOfFiveLeavesTheRowBeforeCurrent) {
    for (int i = 1; i <= 5; ++i) house.Zone("Zone " + std::to_string(i), ztBedroom);
    Open();
    Click(5);
    Click(4, Qt::ControlModifier);
    // The Ctrl click moves the current row to 4 while row 5 stays selected. Deleting both must
    // land on 4 - 1 = 3, the last row left.
    ASSERT_EQ(Grid().Row(), 4);
    ASSERT_EQ(Grid().SelectedCount(), 2);
    QTest::mouseClick(List().btnDelete, Qt::LeftButton);
    EXPECT_TRUE(Messages().empty());  // no roof space: no question
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Zone 1", "Zone 2", "Zone 3"}));
    EXPECT_EQ(Grid().Row(), 3);
    EXPECT_EQ(Grid().SelectedRows(), std::vector<int>{3});
    EXPECT_EQ(Detail().edtName->text(), "Zone 3");

}

// An edit pending for the zones deleted goes with them: the reload after the deletion writes it
// into no zone that takes their rows.
TEST_F(ZonesPageTest, DeleteDropsTheEditsOfTheDeletedZones) {
    // All three start at 10, so a 99 found in the surviving zone could only come from the edit
    // that should have been dropped.
    for (int i = 1; i <= 3; ++i) house.Zone("Zone " + std::to_string(i), ztBedroom).znVolume = 10;
    Open();
    Click(1);
    Click(2, Qt::ControlModifier);
    // The edit is pending for rows 1 and 2. After the deletion Zone 3 moves up to row 1, where a
    // late write would hit it.
    Type(Detail().spnVolume, "99");
    ASSERT_TRUE(Detail().Edited());
    QTest::mouseClick(List().btnDelete, Qt::LeftButton);
    ASSERT_EQ(RowNames(), (std::vector<std::string>{"Zone 3"}));
    for (int i = 0; i < Zones().GetCount(); ++i) EXPECT_FLOAT_EQ(Zones().GetItem(i)->znVolume, 10) << i;
    EXPECT_FALSE(Detail().Edited());
    EXPECT_EQ(Detail().spnVolume->Text(), "10.00");
}

TEST_F(ZonesPageTest, ARoofSpaceInTheSelectionAsksAndNoDeletesNothing) {
    house.Zone("Living", ztLiving);
    house.Zone("Roof", ztRoofspace);
    Open();
    Click(1);
    Click(2, Qt::ControlModifier);
    recording.ui.answers.push_back(mrNo);
    QTest::mouseClick(List().btnDelete, Qt::LeftButton);
    EXPECT_EQ(Messages(), std::vector<std::string>{"A zone of type Roof Space is about to be deleted.\n\nDeleting this "
                                                   "zone will remove any elements connected with it.\n\nDo you want to "
                                                   "continue?"});
    // No keeps the Living zone too: the question covers the whole selection, not just the roof
    // space.
    EXPECT_EQ(Zones().GetCount(), 2);

    recording.ui.answers.push_back(mrYes);
    // The rows are not clicked again: the refusal left the selection standing, so Yes now deletes
    // both zones.
    QTest::mouseClick(List().btnDelete, Qt::LeftButton);
    EXPECT_EQ(Zones().GetCount(), 0);
    EXPECT_FALSE(List().grdMaster->isEnabled());
    EXPECT_EQ(Detail().edtName->text(), "");
}

TEST_F(ZonesPageTest, TheWindowAreaColumnAndItsHint) {
    // The test passes from 15 % on: 15 m² of 100 is ticked, 10 m² and 5 m² are not.
    ZoneWithWindows("Living 15", ztLiving, 100, 15);
    // 5 of 100 is 5 %, the same ratio as in the "Other 5" zone below; the pair shows that red
    // depends on the zone type as well as on the ratio.
    ZoneWithWindows("Living 5", ztLiving, 100, 5);
    ZoneWithWindows("Other 5", ztOther, 100, 5);
    house.Zone("No type", ztNone);
    ZoneWithWindows("Living 10", ztLiving, 100, 10);
    // No floor area means there is no ratio to take; the row must come out unticked and red.
    house.Zone("No floor", ztLiving);
    Open();
    // Expected marks by grid row, in the order the zones were added. Row 3 is the one that fails
    // the test without turning red.
    const struct {
        int row;
        bool ticked, red;
    } marks[] = {{1, true, false}, {2, false, true}, {3, false, false}, {4, false, true}, {5, false, true},
                 {6, false, true}};
    for (const auto& m : marks) {
        const TfrmZones::WindowMark mark = List().WindowMarkOf(m.row);
        EXPECT_TRUE(mark.Shown) << m.row;
        EXPECT_EQ(mark.Ticked, m.ticked) << m.row;
        EXPECT_EQ(mark.Red, m.red) << m.row;
        TFormatOptions format;
        bool check = false, combo = false, ellipsis = false;
        // The font of the cell must follow the mark: red and bold together, or black and normal.
        Grid().GetCellFormat(TfrmZones::colWindowArea, m.row, 0, format, check, combo, ellipsis);
        EXPECT_EQ(format.Font.Color, m.red ? clRed : clBlack) << m.row;
        EXPECT_EQ(format.Font.Bold, m.red) << m.row;
    }

    // The box is drawn: a red one has red pixels, a black one none.
    const QImage shot = List().grdMaster->viewport()->grab().toImage();
    const auto redPixels = [&](int row) {
        const QRect cell = List().grdMaster->CellRect(TfrmZones::colWindowArea, row);
        int count = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) {
                // Cell rectangles are in widget coordinates, while the grabbed image may be larger
                // on a scaled display. With a viewport 800 wide and an image 1600 wide, x = 100
                // reads image column 200.
                const QColor c = shot.pixelColor(x * shot.width() / List().grdMaster->viewport()->width(),
                                                 y * shot.height() / List().grdMaster->viewport()->height());
                // The thresholds leave room for strokes blended with the background, but shut out
                // black, grey and white.
                if (c.red() > 180 && c.green() < 90 && c.blue() < 90) ++count;
            }
        return count;
    };
    EXPECT_GT(redPixels(2), 10);
    EXPECT_EQ(redPixels(3), 0);

    Click(2);
    EXPECT_EQ(List().grdMaster->toolTip().toStdString(), WindowRatioHint);
    // Moving to a row without a hint must clear the hint left by row 2.
    Click(3);
    EXPECT_TRUE(List().grdMaster->toolTip().isEmpty());
    Click(1);
    EXPECT_TRUE(List().grdMaster->toolTip().isEmpty());
    Click(4);  // no type: red, but no hint
    EXPECT_TRUE(List().grdMaster->toolTip().isEmpty());
}

TEST_F(ZonesPageTest, TheRememberedRowSelectsRowOneWhenUnsetOrPastTheRows) {
    for (int i = 1; i <= 3; ++i) house.Zone("Zone " + std::to_string(i), ztBedroom);
    // Pairs of remembered index and expected row. With three zones 0 is unset and 4 lies past the
    // end, so both fall back to row 1.
    for (const auto& [remembered, row] : std::vector<std::pair<int, int>>{{0, 1}, {4, 1}, {2, 2}, {3, 3}}) {
        house.dv->dvLastEditedZoneIndex = remembered;
        // The index is read while loading, so it is set first and the page is built anew for each
        // pair.
        Open();
        EXPECT_EQ(Grid().Row(), row) << remembered;
        EXPECT_EQ(Grid().SelectedRows(), std::vector<int>{row}) << remembered;
        EXPECT_EQ(Detail().edtName->text().toStdString(), "Zone " + std::to_string(row));
    }
}

TEST_F(ZonesPageTest, MouseReleasesRememberTheRowAndTheControlClick) {
    for (int i = 1; i <= 3; ++i) house.Zone("Zone " + std::to_string(i), ztBedroom);
    Open();
    Click(2);
    EXPECT_EQ(house.dv->dvLastEditedZoneIndex, 2);
    EXPECT_FALSE(Program().CtrlClicked);
    Click(3, Qt::ControlModifier);
    // Each release overwrites the flag: a Ctrl click sets it and the plain click that follows
    // clears it again.
    EXPECT_TRUE(Program().CtrlClicked);
    EXPECT_EQ(Grid().SelectedCount(), 2);
    // A right click makes its row the only one selected.
    Click(1, {}, Qt::RightButton);
    EXPECT_FALSE(Program().CtrlClicked);
    EXPECT_EQ(Grid().SelectedRows(), std::vector<int>{1});
    EXPECT_EQ(house.dv->dvLastEditedZoneIndex, 1);
    EXPECT_EQ(Detail().edtName->text(), "Zone 1");
}

// ---------------------------------------------------------------------------------------------
// The detail

TEST_F(ZonesPageTest, TheTypeRulesThroughTheTypeList) {
    for (const TRatingModeTypes mode : {rmRating, rmNonRating}) {
        house.dv->dvRatingMode = mode;
        house.Zone("Zone", ztGarage);
        Open();
        // Relies on the zone types being consecutive from ztLiving to ztSubfloor and on
        // gZoneTypeNames being indexed by type.
        for (int type = ztLiving; type <= ztSubfloor; ++type) {
            SCOPED_TRACE(std::string(gZoneTypeNames[type]) + (mode == rmRating ? " rating" : " non-rating"));
            Choose(Detail().cmbType, QString::fromUtf8(gZoneTypeNames[type]));
            // The expected states come from the rule table itself, so this proves that the widgets
            // agree with it, not that its entries are right.
            const ZoneTypeRule rule = ZoneTypeRules(static_cast<TZoneTypes>(type), mode);
            EXPECT_EQ(Detail().chkIsReflective->isEnabled(), rule.ReflectiveFree);
            EXPECT_FALSE(Detail().chkIsReflective->isChecked());
            EXPECT_EQ(Detail().spnFloorHeight->isEnabled(), rule.HeightsEnabled);
            EXPECT_EQ(Detail().spnCeilingHeight->isEnabled(), rule.HeightsEnabled);
            // Three cases: free boxes are enabled and unticked, locked on means disabled and
            // ticked, anything else disabled and unticked. A free box is expected unticked as
            // well, so a tick locked by the previous type may not linger.
            const bool free = rule.HeatedCooled == Conditioning::Free;
            const bool on = rule.HeatedCooled == Conditioning::LockedOn;
            for (QCheckBox* box : {Detail().chkIsHeated, Detail().chkIsCooled}) {
                EXPECT_EQ(box->isEnabled(), free);
                EXPECT_EQ(box->isChecked(), on);
            }
            EXPECT_EQ(Detail().gbxCeilingFans->isVisibleTo(page.get()), rule.CeilingFans);
            EXPECT_EQ(Detail().btnSimpleRoof->isVisibleTo(page.get()), rule.SimpleRoof);
            // The casts bring the three frames to their common base, which the conditional
            // operator needs. Any class other than sub-floor or roof space shows the general
            // frame.
            const TfrmInfiltration* shown = rule.Infiltration == InfiltrationClass::SubFloor
                                                ? static_cast<TfrmInfiltration*>(Detail().frmInfiltSubFloor)
                                            : rule.Infiltration == InfiltrationClass::RoofSpace
                                                ? static_cast<TfrmInfiltration*>(Detail().frmInfiltRoofspace)
                                                : static_cast<TfrmInfiltration*>(Detail().frmInfiltOthers);
            EXPECT_TRUE(shown->isVisibleTo(page.get()));
            EXPECT_TRUE(Detail().btnApply->isEnabled());
        }
        // Applied once, after the loop, so the last type chosen is the one stored.
        Detail().btnApplyClick();
        EXPECT_EQ(Zones().GetItem(0)->znType, ztSubfloor);
        // The page goes before the zone it displays is deleted. The second mode then starts from
        // an empty variation, with its new zone at index 0.
        page.reset();
        Zones().DeleteZone(Zones().GetItem(0)->boCode);
    }
}

TEST_F(ZonesPageTest, RatingModeConditionsEveryHabitableZoneAndTheListShowsIt) {
    house.dv->dvRatingMode = rmNonRating;
    TZone& living = house.Zone("Living", ztLiving);
    TZone& bed = house.Zone("Bed", ztBedroom);
    TZone& garage = house.Zone("Garage", ztGarage);
    garage.znIsHeated = true;
    Open();
    Click(3);
    // The variation gets its new mode first; the page is then told to act on it, with no mode
    // passed along.
    house.dv->dvRatingMode = rmRating;
    page->ChangeOfRatingMode(nullptr);
    for (const TZone* zone : {&living, &bed}) {
        EXPECT_TRUE(zone->znIsHeated) << zone->boName;
        EXPECT_TRUE(zone->znIsCooled) << zone->boName;
    }
    EXPECT_TRUE(Grid().GetChecked(TfrmZones::colHeated, 1));
    EXPECT_TRUE(Grid().GetChecked(TfrmZones::colCooled, 2));
    // The selected garage is free in both modes and keeps its ticks, also when the tab is left.
    EXPECT_TRUE(Detail().chkIsHeated->isChecked());
    EXPECT_FALSE(Detail().chkIsCooled->isChecked());
    // Leaving the tab may write the detail back to the garage, so wrong ticks in its boxes would
    // show up in the zone here.
    page->SaveOnExit();
    EXPECT_TRUE(garage.znIsHeated);
    EXPECT_FALSE(garage.znIsCooled);
}

TEST_F(ZonesPageTest, CeilingFansWithTheRememberedType) {
    TZone& zone = house.Zone("Living", ztLiving);
    zone.znCeilingFanType = cft900;  // no fans: the stored type is not shown
    Open();
    EXPECT_EQ(Detail().spnCeilingFanNumber->Text(), "0");
    EXPECT_EQ(Detail().cmbCeilingFanType->currentIndex(), -1);
    EXPECT_FALSE(Detail().cmbCeilingFanType->isEnabled());

    Type(Detail().spnCeilingFanNumber, "2");
    EXPECT_TRUE(Detail().cmbCeilingFanType->isEnabled());
    // Going from no fans to some picks a default type, as none was chosen on this page yet.
    EXPECT_EQ(Detail().cmbCeilingFanType->currentText(), "1200 mm diameter");
    Detail().btnApplyClick();
    EXPECT_EQ(zone.znCeilingFanNumber, 2);
    EXPECT_EQ(zone.znCeilingFanType, cft1200);

    Choose(Detail().cmbCeilingFanType, "1400 mm diameter");
    Type(Detail().spnCeilingFanNumber, "0");
    // Zero fans blank the type list, and the Apply below stores cftNone rather than the 1400 mm
    // just chosen.
    EXPECT_EQ(Detail().cmbCeilingFanType->currentIndex(), -1);
    Detail().btnApplyClick();
    EXPECT_EQ(zone.znCeilingFanType, cftNone);
    Type(Detail().spnCeilingFanNumber, "1");
    // The detail remembers the last chosen type, even past an Apply that stored none, so 1400 mm
    // returns and not the default of 1200 mm.
    EXPECT_EQ(Detail().cmbCeilingFanType->currentText(), "1400 mm diameter");
}

TEST_F(ZonesPageTest, DifferingTypesShowTheLabelAndApplyKeepsBothInfiltrations) {
    TZone& living = house.Zone("Living", ztLiving);
    // Each zone gets an infiltration value of its own kind, so that a write from the wrong frame,
    // or from a hidden one, would be noticed.
    living.znIFnumVentDownlights = 4;
    TZone& sub = house.Zone("Sub", ztSubfloor);
    sub.znIFsfType = infOpen;
    sub.znIsReflective = true;
    sub.znVolume = 20;
    living.znVolume = 50;
    Open();
    Click(1);
    Click(2, Qt::ControlModifier);
    EXPECT_TRUE(Detail().lblNoDisplay->isVisibleTo(page.get()));
    EXPECT_EQ(Detail().lblNoDisplay->text(), "Can't display data for multiple selected zones of differing types.");
    EXPECT_FALSE(Detail().frmInfiltOthers->isVisibleTo(page.get()));
    EXPECT_FALSE(Detail().frmInfiltSubFloor->isVisibleTo(page.get()));
    EXPECT_EQ(Detail().edtName->text(), "(Multi-selected)");
    EXPECT_FALSE(Detail().edtName->isEnabled());
    // Blank stands for differing values, here 50 and 20. Apply must leave such a field alone,
    // which the two volumes below confirm.
    EXPECT_TRUE(Detail().spnVolume->IsBlank());

    // A field shared by both types can still be edited: 300 mm typed once becomes 0.3 m in each
    // zone.
    Type(Detail().spnFloorHeight, "300");
    Detail().btnApplyClick();
    EXPECT_EQ(living.znType, ztLiving);
    EXPECT_EQ(sub.znType, ztSubfloor);
    EXPECT_EQ(living.znIFnumVentDownlights, 4);
    EXPECT_EQ(sub.znIFsfType, infOpen);
    EXPECT_FLOAT_EQ(living.znVolume, 50);
    EXPECT_FLOAT_EQ(sub.znVolume, 20);
    EXPECT_FLOAT_EQ(living.znFloorHeight, 0.3f);
    EXPECT_FLOAT_EQ(sub.znFloorHeight, 0.3f);
    EXPECT_EQ(living.boName, "Living");
    // The ticks the Living zone's type locks in rating mode are not the sub-floor's.
    EXPECT_TRUE(living.znIsHeated);
    EXPECT_FALSE(sub.znIsHeated);
    EXPECT_FALSE(sub.znIsCooled);
    EXPECT_TRUE(sub.znIsReflective);
}

TEST_F(ZonesPageTest, AFloorHeightInMillimetresIsSavedInMetres) {
    TZone& zone = house.Zone("Bed", ztBedroom);
    Open();
    Type(Detail().spnFloorHeight, "2700");
    QTest::mouseClick(Detail().btnApply, Qt::LeftButton);
    EXPECT_FLOAT_EQ(zone.znFloorHeight, 2.7f);
    // The detail works in millimetres and the list in metres with two decimals: 2700 typed, 2.7
    // stored, "2.70" shown. The ceiling height was not touched and keeps its 2.40.
    EXPECT_EQ(Grid().Cells(TfrmZones::colFloorHeight, 1), "2.70");
    EXPECT_EQ(Grid().Cells(TfrmZones::colCeilingHeight, 1), "2.40");
    EXPECT_FALSE(Detail().btnApply->isEnabled());
}

TEST_F(ZonesPageTest, RenamingToATakenNameAsksAndMultiSelectedIsNoName) {
    TZone& bed = house.Zone("Bed", ztBedroom);
    house.Zone("Study", ztOther);
    Open();
    Click(1);
    // Names are compared without regard to case, so "STUDY" collides with the existing "Study".
    TypeText(Detail().edtName, "STUDY");
    AnswerNewName("STUDY", "Bed 2");
    Detail().btnApplyClick();
    EXPECT_EQ(dialogs.runner.captions.size(), 1u);
    EXPECT_EQ(bed.boName, "Bed 2");
    EXPECT_EQ(Grid().Cells(TfrmZones::colName, 1), "Bed 2");

    TypeText(Detail().edtName, "Study");
    AnswerNewName("Study", "");
    Detail().btnApplyClick();
    EXPECT_EQ(bed.boName, "Bed 2");
    // Cancelling the dialog abandons the rename and puts the stored name back into the box.
    EXPECT_EQ(Detail().edtName->text(), "Bed 2");

    // This is the text the name box shows for several zones. Typed for a single zone it is ignored
    // without a dialog, so the count of captions stays at two.
    TypeText(Detail().edtName, "(Multi-selected)");
    Detail().btnApplyClick();
    EXPECT_EQ(bed.boName, "Bed 2");
    EXPECT_EQ(dialogs.runner.captions.size(), 2u);
}

TEST_F(ZonesPageTest, EnterAppliesAndCancelReloads) {
    TZone& zone = house.Zone("Bed", ztBedroom);
    zone.znVolume = 40;
    Open();
    Type(Detail().spnVolume, "45");
    QTest::keyClick(Detail().spnVolume, Qt::Key_Return);
    EXPECT_FLOAT_EQ(zone.znVolume, 45);
    EXPECT_EQ(Grid().Cells(TfrmZones::colVolume, 1), "45.00");

    Type(Detail().spnCeilingHeight, "3000");
    EXPECT_TRUE(Detail().btnCancel->isEnabled());
    QTest::mouseClick(Detail().btnCancel, Qt::LeftButton);
    // Back to the stored 2.4 m, shown as 2400; the 3000 never reached the zone.
    EXPECT_EQ(Detail().spnCeilingHeight->Text(), "2400");
    EXPECT_FLOAT_EQ(zone.znCeilingHeight, 2.4f);
    // Enter in the infiltration frame applies too.
    Type(Detail().frmInfiltOthers->spinznIFnumChimneysSealed, "2");
    QTest::keyClick(Detail().frmInfiltOthers->spinznIFnumChimneysSealed, Qt::Key_Return);
    EXPECT_EQ(zone.znIFnumChimneysSealed, 2);
}

TEST_F(ZonesPageTest, AVolumeOutOfRangeSaysItsRangeAndStoresNothing) {
    TZone& zone = house.Zone("Bed", ztBedroom);
    zone.znVolume = 40;
    Open();
    Detail().spnVolume->setFocus();
    Type(Detail().spnVolume, "12000");
    QTest::keyClick(Detail().spnVolume, Qt::Key_Return);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Volume exceeds allowable range [0 - 9999.9] metres"});
    // The refused text stays in the box, so the user can correct it.
    EXPECT_EQ(Detail().spnVolume->Text(), "12000");
    EXPECT_FLOAT_EQ(zone.znVolume, 40);
    // Leaving the tab refuses as well.
    page->SaveOnExit();
    // The bad edit is still pending, so leaving tries to apply it again, fails and reports a veto.
    EXPECT_TRUE(page->Veto());
    EXPECT_FLOAT_EQ(zone.znVolume, 40);
}

TEST_F(ZonesPageTest, ApplyAfterAConfirmedSimpleRoofGeneratesItAndCancelForgetsIt) {
    TZone& roof = house.Zone("Roof", ztRoofspace);
    roof.znSimproofLength = 10;
    roof.znSimproofWidth = 8;
    roof.znSimproofAzimuth = 0;
    Open();
    EXPECT_TRUE(Detail().btnSimpleRoof->isVisibleTo(page.get()));
    // Queues one answer that picks Hip and confirms. An answer serves a single dialog, so it is
    // called again before the second one.
    const auto confirmHip = [this] {
        dialogs.runner.answers.push_back([](QDialog& d) {
            auto& dialog = static_cast<TfrmSimpleRoofDlg&>(d);
            dialog.frame->rbHip->click();
            dialog.btnOk->click();
        });
    };
    confirmHip();
    Detail().btnSimpleRoofClick();
    // Confirming the dialog only notes the roof as pending. Nothing is built until Apply, which is
    // why Cancel can forget it and the zone still has no roofs.
    ASSERT_TRUE(Detail().SimpleRoofPending());
    EXPECT_EQ(Detail().lblSimpleRoof->text(), "Hip");
    QTest::mouseClick(Detail().btnCancel, Qt::LeftButton);
    EXPECT_FALSE(Detail().SimpleRoofPending());
    EXPECT_EQ(roof.Roofs->GetCount(), 0);

    confirmHip();
    Detail().btnSimpleRoofClick();
    QTest::mouseClick(Detail().btnApply, Qt::LeftButton);
    EXPECT_FALSE(Detail().SimpleRoofPending());
    EXPECT_GT(roof.Roofs->GetCount(), 0);
    EXPECT_GT(roof.znVolume, 0);
    // The volume was never typed: generating the roof sets it, and both the detail and the list
    // must be refreshed with the new value.
    EXPECT_EQ(Detail().spnVolume->Text(), QString::number(roof.znVolume, 'f', 2));
    EXPECT_EQ(Grid().Cells(TfrmZones::colVolume, 1), AreaText(roof.znVolume));
}

TEST_F(ZonesPageTest, LightingObjectsFollowTheZoneType) {
    // The lighting module and its tables are installed before the zone creates its lighting
    // objects.
    InstallLightingModule();
    zortest::InstallSmallLightingTables();
    Program().UsingLighting = true;
    TZone& zone = house.Zone("Living", ztLiving);
    zone.CreateLighting();
    ASSERT_TRUE(zone.Lighting);
    Open();
    Choose(Detail().cmbType, "Living/Kitchen");
    Detail().btnApplyClick();
    EXPECT_TRUE(zone.Lighting);
    // A combined type needs a second object for the kitchen. Garage then drops that one and keeps
    // the general one, and Roof Space drops the general one too.
    EXPECT_TRUE(zone.KitchenLighting);
    Choose(Detail().cmbType, "Garage");
    Detail().btnApplyClick();
    EXPECT_TRUE(zone.Lighting);
    EXPECT_FALSE(zone.KitchenLighting);
    Choose(Detail().cmbType, "Roof Space");
    Detail().btnApplyClick();
    EXPECT_FALSE(zone.Lighting);
}

// Several zones: a value the user typed goes into each; what differs and was not touched stays.
TEST_F(ZonesPageTest, ATypedVolumeGoesIntoThreeZonesWhoseHeightsAndTicksStay) {
    // In rating mode a type can lock the heating and cooling ticks, which would leave no differing
    // ticks to preserve.
    house.dv->dvRatingMode = rmNonRating;
    // Heights differ in every zone and ticks are mixed, so the detail has no common value to show
    // for them; the volume alone is the same in all three.
    const struct {
        const char* name;
        float floor, ceiling;
        bool heated, cooled;
    } zones[] = {{"A", 0, 2.4f, true, false}, {"B", 0.3f, 2.7f, false, false}, {"C", 0.6f, 3.0f, true, true}};
    std::vector<TZone*> made;
    for (const auto& z : zones) {
        TZone& zone = house.Zone(z.name, ztOther);
        zone.znFloorHeight = z.floor;
        zone.znCeilingHeight = z.ceiling;
        zone.znIsHeated = z.heated;
        zone.znIsCooled = z.cooled;
        zone.znVolume = 10;
        made.push_back(&zone);
    }
    Open();
    List().btnSelectAllClick();
    ASSERT_EQ(Grid().SelectedCount(), 3);
    EXPECT_EQ(Detail().spnVolume->Text(), "10.00");
    EXPECT_TRUE(Detail().spnFloorHeight->IsBlank());
    // The partial state means that the zones differ. It must not be written back as on or off.
    EXPECT_EQ(Detail().chkIsHeated->checkState(), Qt::PartiallyChecked);
    Type(Detail().spnVolume, "75");
    Detail().btnApplyClick();
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(zones[i].name);
        EXPECT_FLOAT_EQ(made[i]->znVolume, 75);
        EXPECT_FLOAT_EQ(made[i]->znFloorHeight, zones[i].floor);
        EXPECT_FLOAT_EQ(made[i]->znCeilingHeight, zones[i].ceiling);
        EXPECT_EQ(made[i]->znIsHeated, zones[i].heated);
        EXPECT_EQ(made[i]->znIsCooled, zones[i].cooled);
        EXPECT_EQ(made[i]->boName, zones[i].name);
        EXPECT_EQ(Grid().Cells(TfrmZones::colVolume, static_cast<int>(i) + 1), "75.00");
    }
}

TEST_F(ZonesPageTest, LeavingTheTabWritesOnlyWhenEdited) {
    TZone& a = house.Zone("A", ztOther);
    TZone& b = house.Zone("B", ztOther);
    a.znVolume = 10;
    b.znVolume = 20;
    Open();
    List().btnSelectAllClick();
    // Nothing was typed, so the blank volume box must not overwrite 10 and 20, and leaving is not
    // refused.
    page->SaveOnExit();
    EXPECT_FALSE(page->Veto());
    EXPECT_FLOAT_EQ(a.znVolume, 10);
    EXPECT_FLOAT_EQ(b.znVolume, 20);
    // A pending edit is applied when the selection moves.
    Click(1);
    Type(Detail().spnVolume, "12");
    // The 12 has to be written to A before the detail loads B. In the other order it would be lost
    // or land in B, which must still show 20.
    Click(2);
    EXPECT_FLOAT_EQ(a.znVolume, 12);
    EXPECT_EQ(Detail().spnVolume->Text(), "20.00");
}

}  // namespace
