// The Embodied tab's Input page in the main window, on the two-storey house written as a non-rating
// project with the embodied module: the lists of each kind, the detail frames edited through their
// widgets, the apply chain back into the variation's inputs, saved and opened again.
#include <QApplication>
#include <QTabBar>
#include <QTest>

#include "building/designvariation.h"
#include "building/project.h"
#include "building/zone.h"
#include "config/globals.h"
#include "config/projectdefaults.h"
#include "config/startup.h"
#include "databook/databook.h"
#include "embodied/embodied.h"
#include "embodied/embodiedinput.h"
#include "embodied/embodiedinputhost.h"
#include "embodied/embodiedinputlists.h"
#include "embodied/embodiedpage.h"
#include "embodied/embodiedtakeoff.h"
#include "grid/sortgrid.h"
#include "houses.h"
#include "installmodules.h"
#include "main/projectcommands.h"
#include "projectfolder.h"

using namespace zor;

namespace {

// The tests work the main window as a user would: a house is written to a project file, opened
// through the menu, and its Input page is fetched into page and host. Choose then picks a kind,
// New or a click on a row selects an input, and the detail frame is edited through its widgets.
// Apply, or a move to another row or kind, carries the edit into the inputs of the current
// variation, where the tests look for it. page and host are null until ShowInputPage has run, so
// OpenHouse or ShowInputPage comes before the other helpers, and ShowInputPage again after a
// project is reopened. Expected quantities come from the take-off's own CalcEmbodied functions,
// fed with the typed numbers.
class EmbodiedInputs : public zortest::ProjectFolderTest {
protected:
    EmbodiedInputs() {
        Program().ProjectFeedback = false;
        InstallModules();
        // With the option off a change check opens no ECO2 Difference dialog, for which no answer
        // is queued here.
        Program().ConfigProjectDefaults->cfDisplayECO2Changes = false;
        // Other suites of this binary plug in stand-ins and leave the page's fallback behind them.
        RegisterEmbodiedInputFrames(MakeEmbodiedInputEditors);
    }
    // The flag belongs to the whole program, so it is switched on again for the tests that follow.
    ~EmbodiedInputs() override { Program().ProjectFeedback = true; }

    // The two-storey house as a non-rating project with the embodied module; opened on the Input page.
    void OpenHouse(void (*Build)(zortest::HouseBuilder&) = zortest::BuildTwoStoreyHouse) {
        // The current variation and the last code are program-wide and may move while the
        // temporary project is built. Both are kept here and put back before the file is opened,
        // so the opened project starts from the same state as without the builder.
        TDesignVariation* const current = CurrentDV();
        const int lastCode = Program().gbLastCode;
        std::unique_ptr<TProject> project = TProject::make(nullptr, true);
        TDesignVariation* dv = project->AddDesignVariation(true);
        dv->boName = "Base Design";
        dv->dvRatingMode = rmNonRating;
        project->prClientPostcode = 2000;
        project->SetprClientState("NSW");
        project->SetprClimateZone(1);
        // Added only when the variation has no embodied inputs yet. Inputs() later dereferences
        // them without a check.
        if (!EmbodiedInputsOf(*dv)) dv->AddModule("mtEmbodied", true);
        zortest::HouseBuilder b(*dv);
        Build(b);
        path = Projects() + "House.PRO";
        SaveProjectFile(*project, path);
        // Freed before the current variation is put back, so that whatever the destruction does to
        // it is overwritten as well.
        project.reset();
        CurrentDV() = current;
        Program().gbLastCode = lastCode;
        // The answer must be queued before the click, because the open command asks for its file
        // while the click handler runs.
        files.answers.push_back(path);
        Main().mnuOpenProjectClick(Main().mnuOpenProject);
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_NE(CurrentProject, nullptr);
        ShowInputPage();
    }
    void ShowInputPage() {
        TfrmDatabook& book = *Main().Databook;
        book.pgcDesign->tabBar()->setCurrentIndex(book.TabIndex(dpEmbodied));
        // page and host are looked up anew on each call, as the widgets of a project closed
        // earlier may be gone.
        page = book.PageAs<TfrmEmbodiedMain>(dpEmbodied);
        ASSERT_NE(page, nullptr);
        QTabWidget& tabs = *page->frmEmbodiedContent->pgcEmbodied;
        tabs.tabBar()->setCurrentIndex(tabs.indexOf(page->frmEmbodiedContent->tbsInput));
        // Lets pending events of the tab change run before the host is asked for.
        QApplication::processEvents();
        host = dynamic_cast<TfrmEmbodiedInput*>(page->frmEmbodiedContent->InputHost());
        ASSERT_NE(host, nullptr);
    }
    // The user picks a kind in the heading.
    TfrmEmbodiedInputList& Choose(int kind) {
        // The kind doubles as the index in the combo box, so the entries must stand in the order
        // of the eit values.
        QComboBox& combo = *page->frmEmbodiedHeading->cboEmbodiedInputType;
        combo.setCurrentIndex(kind);
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand.
        emit combo.activated(kind);
        QApplication::processEvents();
        return List(kind);
    }
    TfrmEmbodiedInputList& List(int kind) {
        // The result of the cast is dereferenced unchecked, so the kind must have a list. Two
        // kinds may give the same one, as roof and wall framing do.
        return *dynamic_cast<TfrmEmbodiedInputList*>(page->frmEmbodiedContent->InputList(kind));
    }
    TEmbodiedInput* Selected() { return page->frmEmbodiedContent->SelectedInput(); }
    // Looked up on each call, so it follows the project that is open at the moment. The variation
    // must carry the embodied module.
    TEmbodiedInputs& Inputs() { return *EmbodiedInputsOf(*CurrentProject->Current()); }
    TDesignVariation& Dv() { return *CurrentProject->Current(); }
    // Row 0 holds the headings and is skipped. A list without inputs still has one blank row, so
    // it gives one empty string and not an empty vector.
    std::vector<std::string> Column(TfrmEmbodiedInputList& list, int col) {
        std::vector<std::string> cells;
        const SortGridCore& g = list.grdMaster->Core();
        for (int row = 1; row < g.RowCount(); ++row) cells.push_back(g.Cells(col, row));
        return cells;
    }
    std::vector<std::string> Headings(TfrmEmbodiedInputList& list) {
        std::vector<std::string> cells;
        const SortGridCore& g = list.grdMaster->Core();
        for (int col = 0; col < g.ColCount(); ++col) cells.push_back(g.Cells(col, 0));
        return cells;
    }
    // Rows count from 1 for the first input. The row is scrolled into view and the events are run
    // first, because the click goes to a position in the viewport and would miss a row outside it.
    static void Click(TfrmEmbodiedInputList& list, int row) {
        TSortGrid* grid = list.grdMaster;
        grid->Core().ScrollCellIntoView(0, row);
        QApplication::processEvents();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellCentreInViewport(0, row));
    }
    // The user types into a field, replacing what it held.
    static void Type(TSpinField* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        // Clears the selected text first. The keys then arrive one by one, so a frame that
        // recomputes as typed sees 1 and then 12 for the text 12.
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    // A manual input of the kind, added with New and selected.
    TEmbodiedInput* AddNew(int kind) {
        TfrmEmbodiedInputList& list = Choose(kind);
        // New selects what it adds, which is how the caller gets the input back. Where it adds
        // nothing to an empty list, the result is null.
        QTest::mouseClick(list.btnNew, Qt::LeftButton);
        return Selected();
    }
    static void Apply(TfrmEmbodiedInputDetail& frame) { QTest::mouseClick(frame.btnApply, Qt::LeftButton); }

    std::string path;
    TfrmEmbodiedMain* page = nullptr;
    TfrmEmbodiedInput* host = nullptr;
};

TEST_F(EmbodiedInputs, AKindWithoutInputsShowsOneEmptyRowAndNewAddsAManualInputThatCanBeDeleted) {
    OpenHouse();
    TfrmEmbodiedInputList& others = Choose(eitOther);
    // The blank row is only a placeholder: the grid, Delete and the detail frame are all disabled
    // with it.
    EXPECT_EQ(Column(others, 1), std::vector<std::string>{""});
    EXPECT_FALSE(others.grdMaster->isEnabled());
    EXPECT_FALSE(others.btnDelete->isEnabled());
    EXPECT_TRUE(others.btnNew->isVisible());
    EXPECT_FALSE(host->frmEmbodiedOther->isEnabled());

    QTest::mouseClick(others.btnNew, Qt::LeftButton);
    ASSERT_NE(Selected(), nullptr);
    EXPECT_EQ(Selected()->eiElement, eitOther);
    EXPECT_FALSE(Selected()->eiIsAuto);
    EXPECT_TRUE(others.grdMaster->isEnabled());
    EXPECT_TRUE(others.btnDelete->isEnabled());
    EXPECT_TRUE(host->frmEmbodiedOther->isVisible());
    EXPECT_TRUE(host->frmEmbodiedOther->isEnabled());

    QTest::mouseClick(others.btnDelete, Qt::LeftButton);
    EXPECT_EQ(Column(others, 1), std::vector<std::string>{""});
    EXPECT_EQ(Selected(), nullptr);
    // Looks through the inputs themselves, since an empty grid alone would not prove that the
    // input is gone from the variation.
    for (TBunObject* item : Inputs()) EXPECT_NE(static_cast<TEmbodiedInput*>(item)->eiElement, eitOther);

    // Windows come only from the take-off; their automatic inputs cannot be deleted.
    TfrmEmbodiedInputList& windows = Choose(eitWindow);
    EXPECT_FALSE(windows.btnNew->isVisible());
    EXPECT_FALSE(windows.btnDelete->isVisible());
    EXPECT_EQ(Column(windows, 2).size(), 2u);
    // An automatic subfloor cannot be deleted either.
    TfrmEmbodiedInputList& subfloors = Choose(eitFoundationSubfloor);
    ASSERT_NE(Selected(), nullptr);
    EXPECT_TRUE(Selected()->eiIsAuto);
    EXPECT_FALSE(subfloors.btnDelete->isEnabled());
}

TEST_F(EmbodiedInputs, RoofAndWallFramingShareOneListWithoutTheFloorLevelColumnEachWithItsOwnRow) {
    OpenHouse();
    TfrmEmbodiedInputList& roofs = Choose(eitRoofFraming);
    // Both kinds give the same object, so roofs and walls below are two names for one grid, and
    // its cells change with the kind last chosen.
    EXPECT_EQ(&roofs, &List(eitWallFraming));
    EXPECT_NE(&roofs, &List(eitFloorFraming));
    EXPECT_EQ(Headings(roofs), (std::vector<std::string>{"No.", "Element", "Material", "Roof Area (m²)",
                                                         "Volume per unit area (m³/m³)", "Quantity (m³)"}));
    EXPECT_EQ(Column(roofs, 1), std::vector<std::string>{"Roof Framing"});
    QTest::mouseClick(roofs.btnNew, Qt::LeftButton);
    EXPECT_EQ(Column(roofs, 1).size(), 2u);
    // The variation remembers the selected row for each kind, at index 2 plus the kind. New has
    // just selected row 2 here.
    EXPECT_EQ(Dv().EmbodiedListRows[2 + eitRoofFraming], 2);

    TfrmEmbodiedInputList& walls = Choose(eitWallFraming);
    EXPECT_EQ(Column(walls, 1), std::vector<std::string>{"Wall Framing"});
    // The shared grid keeps its six columns and only renames the area heading.
    EXPECT_EQ(walls.grdMaster->Core().Cells(3, 0), "Wall Area (m²)");
    EXPECT_EQ(walls.grdMaster->Core().ColCount(), 6);
    ASSERT_NE(Selected(), nullptr);
    EXPECT_EQ(Selected()->eiElement, eitWallFraming);
    EXPECT_TRUE(host->frmEmbodiedFramingWall->isVisible());
    EXPECT_EQ(host->frmEmbodiedFramingWall->lblArea->text().toStdString(), "Wall Area:");

    // Back on roofs: the remembered second row.
    Choose(eitRoofFraming);
    // Wall framing had a single row, so row 2 must come from the row remembered for roofs and not
    // from the grid's last selection.
    EXPECT_EQ(roofs.FirstSelectedRow(), 2);
    EXPECT_FALSE(Selected()->eiIsAuto);

    // Floor framing keeps its level column; New adds one input per floor level (two here).
    TfrmEmbodiedInputList& floors = Choose(eitFloorFraming);
    EXPECT_EQ(Headings(floors)[2], "Floor Level");
    EXPECT_EQ(Column(floors, 2), (std::vector<std::string>{"Ground floor", "First floor"}));
    // The two rows become four, one new row for each level, and the last of them, row 4, is
    // selected.
    QTest::mouseClick(floors.btnNew, Qt::LeftButton);
    EXPECT_EQ(Column(floors, 2),
              (std::vector<std::string>{"Ground floor", "First floor", "Ground floor", "First floor"}));
    EXPECT_EQ(floors.FirstSelectedRow(), 4);
    EXPECT_TRUE(floors.btnDelete->isEnabled());
    // A staircase: the house has two levels, so New adds one.
    TfrmEmbodiedInputList& stairs = Choose(eitStaircase);
    // Counting up by one works only because the list already holds an input. In an empty list New
    // would fill the blank row and the count would stay at 1.
    const size_t before = Column(stairs, 1).size();
    QTest::mouseClick(stairs.btnNew, Qt::LeftButton);
    EXPECT_EQ(Column(stairs, 1).size(), before + 1);
}

TEST_F(EmbodiedInputs, PendingEditsAreStoredBeforeAnotherRowOrKindIsShownAndDeletingTheLastRowShowsRowOne) {
    OpenHouse();
    TEmbodiedInput* first = AddNew(eitOther);
    TEmbodiedInput* second = AddNew(eitOther);
    TEmbodiedInput* third = AddNew(eitOther);
    ASSERT_TRUE(first && second && third);
    // The codes are kept because third is deleted further down, after which its pointer must not
    // be used. They also serve to look the inputs up afresh after an edit is stored.
    const int firstCode = first->boCode, thirdCode = third->boCode;
    TfrmEmbodiedOther& other = *host->frmEmbodiedOther;
    TfrmEmbodiedInputList& list = List(eitOther);
    EXPECT_EQ(list.FirstSelectedRow(), 3);
    other.editDescription->setFocus();
    // The third input was added last and is the one shown, so the text belongs to it.
    QTest::keyClicks(other.editDescription, "Deck");
    EXPECT_TRUE(host->Dirty());
    // No Apply is pressed: leaving the row stores the pending text in the third input before the
    // first is loaded.
    Click(list, 1);
    EXPECT_EQ(static_cast<TEmbodiedInputOther*>(Inputs().getByBoCode(thirdCode))->eiotDescription, "Deck");
    EXPECT_EQ(Selected()->boCode, firstCode);
    // The first input has no description yet. An empty field shows that the text of the third was
    // not carried over.
    EXPECT_EQ(other.editDescription->text(), QString());

    // Another kind chosen with an edit pending.
    QTest::keyClicks(other.editDescription, "Pergola");
    Choose(eitWindow);
    EXPECT_EQ(static_cast<TEmbodiedInputOther*>(Inputs().getByBoCode(firstCode))->eiotDescription, "Pergola");

    // The last of three deleted: row 1 selected and shown.
    Choose(eitOther);
    Click(list, 3);
    QTest::mouseClick(list.btnDelete, Qt::LeftButton);
    EXPECT_EQ(Column(list, 1).size(), 2u);
    EXPECT_EQ(list.FirstSelectedRow(), 1);
    ASSERT_NE(Selected(), nullptr);
    // Had the selection moved to the nearest remaining row, it would be the second input and not
    // the first.
    EXPECT_EQ(Selected()->boCode, firstCode);
    EXPECT_EQ(other.editDescription->text().toStdString(), "Pergola");
    EXPECT_EQ(Inputs().getByBoCode(thirdCode), nullptr);
}

TEST_F(EmbodiedInputs, TheSubfloorFrameRecomputesAsTypedAndKeepsItsHeight) {
    OpenHouse();
    TEmbodiedInput* input = AddNew(eitFoundationSubfloor);
    ASSERT_NE(input, nullptr);
    auto& s = *static_cast<TEmbodiedInputSubfloor*>(input);
    TfrmEmbodiedSubfloor& f = *host->frmEmbodiedSubfloor;
    // Read before anything is typed, to show later that a new length or width leaves it alone.
    const double height = f.spinFloorHeight->Value();
    EXPECT_FLOAT_EQ(height, s.eisfHeight);
    EXPECT_EQ(f.grpStrip->isEnabled(), s.eisfHeavyWallConstruction);

    Type(f.spinFloorLength, "12");
    Type(f.spinFloorWidth, "6");
    // 12 by 6 gives 72.
    EXPECT_DOUBLE_EQ(f.spinFloorArea->Value(), 72.0);
    EXPECT_DOUBLE_EQ(f.spinFloorHeight->Value(), height);
    int stumps = 0;
    float volume = 0;
    // The expected numbers use the spacing and cross area the frame shows now, so the test does
    // not depend on their defaults.
    CalcEmbodiedStumps(f.cbxHeavyWallConstruction->isChecked(), 12, 6, f.spinStumpSpacing->Value(),
                       f.spinStumpCrossArea->Value(), height, stumps, volume);
    EXPECT_EQ(f.spinStumpNum->Value(), stumps);
    // The tolerance is half a unit of the third decimal, which allows for a rounded display.
    EXPECT_NEAR(f.spinStumpQuantity->Value(), volume, 0.0005);
    // Each stump stands on a pad, so the two counts agree.
    EXPECT_EQ(f.spinPadNum->Value(), stumps);

    f.cboStumpMaterial->setCurrentIndex(emsBrick);
    // Choosing the material also puts its own cross area into the field, replacing the value used
    // for the volume above.
    EXPECT_DOUBLE_EQ(f.spinStumpCrossArea->Value(), 0.106);

    // A negative size becomes 0 as it is typed.
    Type(f.spinFloorLength, "-3");
    EXPECT_DOUBLE_EQ(f.spinFloorLength->Value(), 0.0);
    Type(f.spinPadVolume, "-1");
    EXPECT_DOUBLE_EQ(f.spinPadVolume->Value(), 0.0);
    // Puts the length back, so that the area saved below is 72 again and not 0.
    Type(f.spinFloorLength, "12");

    // Heavy walls off: no strip footing.
    if (!f.cbxHeavyWallConstruction->isChecked()) QTest::mouseClick(f.cbxHeavyWallConstruction, Qt::LeftButton);
    EXPECT_TRUE(f.grpStrip->isEnabled());
    QTest::mouseClick(f.cbxHeavyWallConstruction, Qt::LeftButton);
    EXPECT_FALSE(f.grpStrip->isEnabled());
    EXPECT_DOUBLE_EQ(f.spinStripQuantity->Value(), 0.0);
    const int code = input->boCode;
    Apply(f);
    // Looked up by code again, so the values are read from the input the variation holds after the
    // apply.
    auto& saved = *static_cast<TEmbodiedInputSubfloor*>(Inputs().getByBoCode(code));
    EXPECT_FLOAT_EQ(saved.eisfQuantityStrip, 0);
    EXPECT_FALSE(saved.eisfHeavyWallConstruction);
    EXPECT_FLOAT_EQ(saved.eisfArea, 72);
    EXPECT_FLOAT_EQ(saved.eisfHeight, height);
    EXPECT_EQ(saved.eisfMaterial, emsBrick);
    EXPECT_FLOAT_EQ(saved.eisfCrossarea, 0.106f);
    // The typed -1 was already 0 in the field, and that 0 is what gets stored.
    EXPECT_FLOAT_EQ(saved.eisfVolumePad, 0);
    EXPECT_FALSE(f.btnApply->isEnabled());
}

TEST_F(EmbodiedInputs, CancelShowsTheInputAsLoadingDoes) {
    OpenHouse();
    TEmbodiedInput* input = AddNew(eitDoorInternal);
    ASSERT_NE(input, nullptr);
    TfrmEmbodiedIntDoor& f = *host->frmEmbodiedIntDoor;
    // Texts are kept and not values, so a field that came back with other decimals would also
    // fail.
    const QString height = f.spinHeight->Text(), volume = f.spinVolume->Text(), quantity = f.spinQuantity->Text();
    Type(f.spinHeight, "1000");
    // Makes sure the typed height did change the volume; otherwise its return after Cancel would
    // prove nothing.
    EXPECT_NE(f.spinVolume->Text(), volume);
    EXPECT_TRUE(f.btnCancel->isEnabled());
    QTest::mouseClick(f.btnCancel, Qt::LeftButton);
    EXPECT_EQ(f.spinHeight->Text(), height);
    EXPECT_EQ(f.spinVolume->Text(), volume);
    EXPECT_EQ(f.spinQuantity->Text(), quantity);
    // Cancel must also clear the pending state, or leaving the row would store the input.
    EXPECT_FALSE(f.Dirty);
    EXPECT_FALSE(f.btnApply->isEnabled());
}

TEST_F(EmbodiedInputs, ADoorMaterialResetsTheSizesAndTypedSizesGiveTheTakeoffsVolumes) {
    OpenHouse();
    TEmbodiedInput* input = AddNew(eitDoorInternal);
    ASSERT_NE(input, nullptr);
    TfrmEmbodiedIntDoor& f = *host->frmEmbodiedIntDoor;
    struct Case {
        const char *height, *width, *thickness, *doors;
        int material;
    };
    // The third case types -2 doors, which the field turns into 0, so the total quantity is
    // computed for no doors.
    for (const Case& c : {Case{"2040", "820", "35", "4", emdoTimberHollow}, Case{"2100", "900", "40", "1", emdoTimberSolid},
                          Case{"1800", "600", "30", "-2", emdoTimberHollow}}) {
        // The material comes first because choosing it overwrites the three sizes. Typed before
        // it, they would be lost.
        f.cboIntDoorMaterial->setCurrentIndex(c.material);
        Type(f.spinHeight, c.height);
        Type(f.spinWidth, c.width);
        Type(f.spinThickness, c.thickness);
        Type(f.spinNumDoors, c.doors);
        // Repeats the field's own lower limit, so the expected volumes are computed from the
        // number shown: 4, 1 and 0.
        const int doors = std::max(0, std::atoi(c.doors));
        EXPECT_EQ(f.spinNumDoors->Value(), doors);
        float leaf = 0, quantity = 0, a = 0, b = 0, d = 0;
        // Only the first two results, the volume of one leaf and the quantity of all doors, are
        // compared; the last three merely satisfy the signature.
        CalcEmbodiedDoorVolumes(doors, c.material == emdoTimberSolid, std::atof(c.height), std::atof(c.width),
                                std::atof(c.thickness), leaf, quantity, a, b, d);
        EXPECT_NEAR(f.spinVolume->Value(), leaf, 0.000005) << c.height;
        EXPECT_NEAR(f.spinQuantity->Value(), quantity, 0.000005) << c.height;
    }
    // Choosing a material discards the typed sizes.
    f.cboIntDoorMaterial->setCurrentIndex(emdoTimberSolid);
    EXPECT_DOUBLE_EQ(f.spinHeight->Value(), Embodied().InternalDoorHeight[emdoTimberSolid]);
    EXPECT_DOUBLE_EQ(f.spinWidth->Value(), Embodied().InternalDoorWidth[emdoTimberSolid]);
    EXPECT_DOUBLE_EQ(f.spinThickness->Value(), Embodied().InternalDoorThickness[emdoTimberSolid]);
}

TEST_F(EmbodiedInputs, TypedSlabAndStaircaseSizesGiveTheTakeoffsQuantities) {
    OpenHouse();
    ASSERT_NE(AddNew(eitFoundationSlabOnground), nullptr);
    TfrmEmbodiedSlabOnGround& slab = *host->frmEmbodiedSlabOnGround;
    // Clicked only when unticked, because a click toggles. The fields for internal beams are
    // enabled only while the box is ticked.
    if (!slab.cbxHasInternalBeam->isChecked()) slab.cbxHasInternalBeam->click();
    ASSERT_TRUE(slab.grpInt->isEnabled());
    struct SlabCase {
        const char *length, *width, *spacing, *edge, *beam;
    };
    // The areas are 12 x 8 = 96, 20 x 10 = 200 and 0 for the third case, whose length of -5
    // becomes 0. Its beam of -0.1 becomes 0 too.
    for (const SlabCase& c : {SlabCase{"12", "8", "4.0", "0.09", "0.09"}, SlabCase{"20", "10", "2.5", "0.12", "0.05"},
                              SlabCase{"-5", "10", "3.0", "0.09", "-0.1"}}) {
        Type(slab.spinFloorLength, c.length);
        Type(slab.spinFloorWidth, c.width);
        Type(slab.spinIntSpacing, c.spacing);
        Type(slab.spinEdgeCrossArea, c.edge);
        Type(slab.spinIntCrossarea, c.beam);
        // Only the length and the beam are limited to 0 here, since no case types a negative
        // width, spacing or edge.
        const float length = std::max(0.0, std::atof(c.length)), width = std::atof(c.width);
        const float beam = std::max(0.0, std::atof(c.beam));
        float edge = 0, intLength = 0, intQuantity = 0;
        // The perimeter comes from the zones of the house and not from the typed length and width,
        // so the same source is used here.
        CalcEmbodiedSlabBeams(true, std::atof(c.edge), length, width, Dv().Zones->GroundFloorPerimeter(),
                              std::atof(c.spacing), beam, edge, intLength, intQuantity);
        EXPECT_DOUBLE_EQ(slab.spinFloorLength->Value(), length) << c.length;
        EXPECT_NEAR(slab.spinIntCrossarea->Value(), beam, 0.0005) << c.beam;
        // The tolerance follows the size of the figure: half of the first decimal for areas and
        // lengths, half of the third for quantities.
        EXPECT_NEAR(slab.spinFloorArea->Value(), length * width, 0.05) << c.length;
        EXPECT_NEAR(slab.spinEdgeQuantity->Value(), edge, 0.0005) << c.length;
        EXPECT_NEAR(slab.spinIntQuantity->Value(), intQuantity, 0.0005) << c.length;
        EXPECT_NEAR(slab.spinIntLength->Value(), intLength, 0.05) << c.length;
    }

    ASSERT_NE(AddNew(eitStaircase), nullptr);
    TfrmEmbodiedStaircase& stairs = *host->frmEmbodiedStaircase;
    // The height is not typed by the test. It comes with the input, and at 0 there would be no
    // rise to compare.
    const double ceiling = stairs.spinCeilingHeight->Value();
    ASSERT_GT(ceiling, 0);
    struct StairCase {
        const char *width, *stringer, *stringerHeight, *riser, *going;
    };
    // The second case types -20 for the riser, which counts as 0, so the riser adds no thickness
    // to the quantity.
    for (const StairCase& c : {StairCase{"0.9", "25", "285", "20", "20"}, StairCase{"1.2", "40", "300", "-20", "25"}}) {
        Type(stairs.spinWidth, c.width);
        Type(stairs.spinThicknessStringer, c.stringer);
        Type(stairs.spinHeightStringer, c.stringerHeight);
        Type(stairs.spinThicknessRiser, c.riser);
        Type(stairs.spinThicknessGoing, c.going);
        float rise = 0, run = 0, quantity = 0;
        CalcEmbodiedStaircase(ceiling, std::atof(c.width), std::atof(c.stringer), std::atof(c.stringerHeight),
                              std::max(0.0, std::atof(c.riser)), std::atof(c.going), rise, run, quantity);
        EXPECT_NEAR(stairs.spinTotalRise->Value(), rise, 0.005) << c.width;
        EXPECT_NEAR(stairs.spinTotalRun->Value(), run, 0.005) << c.width;
        EXPECT_NEAR(stairs.spinQuantity->Value(), quantity, 0.0005) << c.width;
    }
}

TEST_F(EmbodiedInputs, NewAddsNoStaircaseToAHouseOfOneLevel) {
    // The box has one level only, so there is nothing for a staircase to join and the list must
    // keep its blank row.
    OpenHouse(zortest::BuildBoxOnSlab);
    TfrmEmbodiedInputList& stairs = Choose(eitStaircase);
    QTest::mouseClick(stairs.btnNew, Qt::LeftButton);
    EXPECT_EQ(Column(stairs, 1), std::vector<std::string>{""});
    EXPECT_FALSE(stairs.grdMaster->isEnabled());
}

TEST_F(EmbodiedInputs, AFloorFramingInputWithoutALevelShowsNoAreaAndAStaircaseWithoutItsZoneSavesNothing) {
    OpenHouse();
    TEmbodiedInput* floor = AddNew(eitFloorFraming);
    ASSERT_NE(floor, nullptr);
    TfrmEmbodiedFraming& f = *host->frmEmbodiedFramingFloor;
    EXPECT_TRUE(f.pnlFloorLevel->isVisible());
    EXPECT_EQ(f.cboFloorLevel->count(), 2);
    // Index -1 clears the combo box, leaving the input without a level. Area and quantity must
    // fall to 0 instead of keeping the last figures.
    f.cboFloorLevel->setCurrentIndex(-1);
    EXPECT_DOUBLE_EQ(f.spinArea->Value(), 0.0);
    EXPECT_DOUBLE_EQ(f.spinQuantity->Value(), 0.0);
    f.cboFloorLevel->setCurrentIndex(0);
    // Floor levels count from 1 and the combo box from 0, so its first entry is level 1.
    EXPECT_NEAR(f.spinArea->Value(), FloorLevelFramingArea(Dv(), 1), 0.005);

    TEmbodiedInput* stairs = AddNew(eitStaircase);
    ASSERT_NE(stairs, nullptr);
    auto& s = *static_cast<TEmbodiedInputStaircase*>(stairs);
    const int code = s.boCode;
    TZone* zone = Dv().Zones->getByBoCode(s.eiscZone, false);
    ASSERT_NE(zone, nullptr);
    // The input keeps the code of the deleted zone in eiscZone, so its next lookup fails.
    Dv().Zones->DeleteByBoCode(zone->boCode);
    // Counted before the frame is loaded again, so that a message from earlier cannot pass for the
    // one expected.
    const size_t messages = Messages().size();
    // Shown again: the list comes back to the same (remembered) row.
    Choose(eitOther);
    Choose(eitStaircase);
    // The input outlives its zone and stays in the list; the same object is selected again.
    ASSERT_EQ(Selected(), stairs);
    ASSERT_GT(Messages().size(), messages);
    EXPECT_EQ(Messages().back(),
              "Internal error: TZones.getByBoCode - boCode(" + std::to_string(s.eiscZone) + ") not on list");
    TfrmEmbodiedStaircase& st = *host->frmEmbodiedStaircase;
    // With no zone found the frame shows no choice and a ceiling height of 0, and it stays usable.
    EXPECT_EQ(st.cboStaircaseZone->currentIndex(), -1);
    EXPECT_DOUBLE_EQ(st.spinCeilingHeight->Value(), 0.0);
    // Kept before typing. Apply without a zone must write nothing, so the width stays at this
    // value and not 1.5.
    const float width = s.eiWidth;
    Type(st.spinWidth, "1.5");
    Apply(st);
    auto& kept = *static_cast<TEmbodiedInputStaircase*>(Inputs().getByBoCode(code));
    EXPECT_FLOAT_EQ(kept.eiWidth, width);
}

TEST_F(EmbodiedInputs, AWindowInputChangesOnlyFrameAndGlazing) {
    OpenHouse();
    Choose(eitWindow);
    TEmbodiedInput* input = Selected();
    ASSERT_NE(input, nullptr);
    auto& w = *static_cast<TEmbodiedInputWindow*>(input);
    // Copied now, because w is read again after the apply and would then compare with itself.
    const int construction = w.eiwiConstruction, panes = w.eiwiNumPanes;
    TfrmEmbodiedWindow& f = *host->frmEmbodiedWindow;
    EXPECT_TRUE(f.editConstruction->isReadOnly());
    // Construction and panes are shown for information only. Frame material and glazing type are
    // the fields to edit.
    EXPECT_FALSE(f.spinPanes->isEnabled());
    EXPECT_FALSE(f.editConstruction->text().isEmpty());
    f.cboFrameMaterial->setCurrentIndex(emwfTimber);
    f.cboGlazingType->setCurrentIndex(emwgLaminated);
    Apply(f);
    EXPECT_EQ(w.eiwiFrameMaterial, emwfTimber);
    EXPECT_EQ(w.eiwiGlazingType, emwgLaminated);
    EXPECT_EQ(w.eiwiConstruction, construction);
    EXPECT_EQ(w.eiwiNumPanes, panes);

    // A shipped window may carry 0 panes: shown as stored and saved as it was.
    w.eiwiNumPanes = 0;
    Choose(eitOther);
    Choose(eitWindow);
    ASSERT_EQ(Selected(), input);
    EXPECT_EQ(f.spinPanes->Text(), QStringLiteral("0"));
    f.cboGlazingType->setCurrentIndex(emwgLowE);
    Apply(f);
    EXPECT_EQ(w.eiwiGlazingType, emwgLowE);
    // Applying a new glazing type must not raise the 0 to a minimum of the field.
    EXPECT_EQ(w.eiwiNumPanes, 0);
}

TEST_F(EmbodiedInputs, AnOtherInputIsSavedWithTheProjectAndCountsInTheHeading) {
    OpenHouse();
    // The heading shows the total as a whole number, so the quantity added below must be large
    // enough to move it.
    const int before = page->frmEmbodiedHeading->lblEmissionsValue->text().toInt();
    TEmbodiedInput* input = AddNew(eitOther);
    ASSERT_NE(input, nullptr);
    TfrmEmbodiedOther& f = *host->frmEmbodiedOther;
    f.editDescription->setFocus();
    QTest::keyClicks(f.editDescription, "Retaining wall");
    const int timber = f.cboOtherMaterial->findText(QStringLiteral("Timber (Softwood)"));
    // findText gives -1 for a missing entry, and that index would clear the combo box without any
    // error.
    ASSERT_GE(timber, 0);
    f.cboOtherMaterial->setCurrentIndex(timber);
    // The chosen material is measured by volume, so the quantity typed next is in cubic metres.
    EXPECT_TRUE(f.rbM3->isChecked());
    Type(f.spinQuantity, "2.5");
    Apply(f);
    EXPECT_GT(page->frmEmbodiedHeading->lblEmissionsValue->text().toInt(), before);
    const int after = page->frmEmbodiedHeading->lblEmissionsValue->text().toInt();

    // After the close, the frame, input and list taken from the old project are not used again.
    // The ones needed are fetched once the file is open.
    Main().mnuSaveProjectClick(Main().mnuSaveProject);
    Main().mnuCloseProjectClick(Main().mnuCloseProject);
    files.answers.push_back(path);
    Main().mnuOpenProjectClick(Main().mnuOpenProject);
    ASSERT_NE(CurrentProject, nullptr);
    ShowInputPage();
    TfrmEmbodiedInputList& list = Choose(eitOther);
    EXPECT_EQ(Column(list, 2), std::vector<std::string>{"Retaining wall"});
    // The grid shows three decimals, so the typed 2.5 reads 2.500.
    EXPECT_EQ(Column(list, 4), std::vector<std::string>{"2.500"});
    // The same total as before saving shows that material, unit and quantity all survived the
    // file.
    EXPECT_EQ(page->frmEmbodiedHeading->lblEmissionsValue->text().toInt(), after);
}

TEST_F(EmbodiedInputs, TheExampleHouseKeepsAnOtherInputAndCountsIt) {
    // The example as a non-rating project with the module ticked.
    path = Projects() + "ExampleHouse.PRO";
    // The project is opened twice. The first time only turns it into a non-rating one with the
    // module and saves it, so the page under test is built from the file.
    files.answers.push_back(path);
    Main().mnuOpenProjectClick(Main().mnuOpenProject);
    ASSERT_NE(CurrentProject, nullptr);
    Dv().dvRatingMode = rmNonRating;
    if (!EmbodiedInputsOf(Dv())) Dv().AddModule("mtEmbodied", true);
    Main().mnuSaveProjectClick(Main().mnuSaveProject);
    Main().mnuCloseProjectClick(Main().mnuCloseProject);
    files.answers.push_back(path);
    Main().mnuOpenProjectClick(Main().mnuOpenProject);
    ASSERT_NE(CurrentProject, nullptr);
    ShowInputPage();
    QComboBox& kinds = *page->frmEmbodiedHeading->cboEmbodiedInputType;
    // Choose uses the kind as an index, so this makes sure that the entry at eitOther is the
    // intended one.
    ASSERT_EQ(kinds.itemText(eitOther).toStdString(), "Other - miscellaneous");
    const int before = page->frmEmbodiedHeading->lblEmissionsValue->text().toInt();
    TfrmEmbodiedInputList& list = Choose(eitOther);
    QTest::mouseClick(list.btnNew, Qt::LeftButton);
    TfrmEmbodiedOther& f = *host->frmEmbodiedOther;
    f.editDescription->setFocus();
    QTest::keyClicks(f.editDescription, "Garden shed");
    // The index is not checked here; a missing entry would show up in the material column after
    // reopening.
    f.cboOtherMaterial->setCurrentIndex(f.cboOtherMaterial->findText(QStringLiteral("Timber (Softwood)")));
    Type(f.spinQuantity, "2.5");
    Apply(f);
    const int after = page->frmEmbodiedHeading->lblEmissionsValue->text().toInt();
    EXPECT_GT(after, before);

    Main().mnuSaveProjectClick(Main().mnuSaveProject);
    Main().mnuCloseProjectClick(Main().mnuCloseProject);
    files.answers.push_back(path);
    Main().mnuOpenProjectClick(Main().mnuOpenProject);
    ASSERT_NE(CurrentProject, nullptr);
    ShowInputPage();
    TfrmEmbodiedInputList& again = Choose(eitOther);
    // The comparison takes in the whole column, so the added input must be the only one of its
    // kind in the example.
    EXPECT_EQ(Column(again, 2), std::vector<std::string>{"Garden shed"});
    EXPECT_EQ(Column(again, 3), std::vector<std::string>{"Timber (Softwood)"});
    EXPECT_EQ(Column(again, 4), std::vector<std::string>{"2.500"});
    // The total is compared with the one after the apply, so both the other inputs and the new one
    // must be read back unchanged.
    EXPECT_EQ(page->frmEmbodiedHeading->lblEmissionsValue->text().toInt(), after);
}

}  // namespace
