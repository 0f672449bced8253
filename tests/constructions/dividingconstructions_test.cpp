// The floor/ceiling and internal-wall constructions on the Constructions tab: New with its proposed
// name and defaults by type, Duplicate, the merged surfaces, the fixing data in rating and non-rating
// mode, an empty list, Enter, and a delete that empties the list.
#include "constructions/dividingconstructions.h"
#include "constructions/opaquecontents.h"
#include "constructionstab.h"
#include "reference/referencetables.h"

using namespace zor;

namespace {

constexpr int Plasterboard = 3, Batts = 227, Steel = 203;

class DividingConstructions : public zortest::ConstructionsTab {
protected:
    // Both lists are fetched through the current project at each call, so they stay right after a
    // project is closed and another opened.
    TCnsDividings& Floors() { return *DV().FloorCeilingConstructions(); }
    TCnsDividings& InternalWalls() { return *DV().InternalWallConstructions(); }
    // Detail() is typed as the external-wall frame. The cast to a reference throws if the content
    // shown has another kind of detail, which fails the test at once.
    TfrmCnsDividing& Dividing() { return dynamic_cast<TfrmCnsDividing&>(Detail()); }
    // The box house with its two-sided lists emptied, on the tab with that type shown.
    void EmptyType(const char* type) {
        // The lists are cleared while the Zones tab is in front, and the Constructions tab is
        // shown after that, so the page comes up on empty lists. Tests that add constructions
        // afterwards must call setupMisc and load on the content before they use the rows.
        OpenBox();
        ClickTab(dpZones);
        Floors().Clear();
        InternalWalls().Clear();
        ShowTab();
        ChooseType(QString::fromLatin1(type));
    }
    // Builds a two-layer construction, 10 of plasterboard and 90 of batts, and hands it over to
    // the list. The reference returned is to the list's object and lasts as long as that object
    // does.
    static TCnsDividing& AddDividing(TConstructions& list, const std::string& name, int topAbsorptance) {
        auto c = TCnsDividing::make(&list, true);
        c->boName = name;
        c->coNumLayers = 2;
        // Material and thickness are kept in the construction and in its layer object, so each is
        // set in both places to keep them in step.
        c->LayerMaterial(1) = c->Layer(1)->clMaterial = Plasterboard;
        c->LayerThickness(1) = c->Layer(1)->clThickness = 10;
        c->LayerMaterial(2) = c->Layer(2)->clMaterial = Batts;
        c->LayerThickness(2) = c->Layer(2)->clThickness = 90;
        // The absorptance of the other surface is left as make set it; the test with two rows
        // selected relies on that being 50.
        c->ecAbsorptanceFirst = topAbsorptance;
        c->coFrameType = 3;
        return static_cast<TCnsDividing&>(*list.AddConstruction(std::move(c)));
    }
};

}  // namespace

TEST_F(DividingConstructions, NewProposesTheNextNumberAndAsksWhenItIsTaken) {
    EmptyType("Floor/Ceiling");
    EXPECT_NE(dynamic_cast<TfrmCnsFloorCeilingsContent*>(Page().CurrentContent()), nullptr);
    AddDividing(Floors(), "Timber floor", 50);
    // New proposes the count plus one. With two floors in the list that is 3, and this name
    // already has it, so New must ask instead of adding at once.
    AddDividing(Floors(), "Floor/Ceiling : 3", 50);
    Content().setupMisc();
    Content().load();
    // The answer is queued before the click because the dialog is run from within it. An empty
    // queue afterwards proves that the dialog came up.
    AnswerNewName("Floor/Ceiling : 3", "Enter new name for Floor/Ceiling construction", "Tiled slab");
    List().btnNew->click();
    EXPECT_TRUE(dialogs.runner.answers.empty()) << "the dialog was shown";
    ASSERT_EQ(Floors().GetCount(), 3);
    // The list counts from 0 and the grid from 1 below its heading, so item 2 here is the row 3
    // expected to be selected.
    TCnsDividing& floor = *Floors().GetDividing(2);
    EXPECT_EQ(floor.boName, "Tiled slab");
    EXPECT_EQ(floor.ConstructionType, ctFloorCeiling);
    // A new floor starts with a single layer, material 20 at 19, and the thickness must be in the
    // layer object as well.
    EXPECT_EQ(floor.coNumLayers, 1);
    EXPECT_EQ(floor.LayerMaterial(1), 20);
    EXPECT_EQ(floor.LayerThickness(1), 19);
    EXPECT_EQ(floor.Layer(1)->clThickness, 19);
    EXPECT_EQ(SelectedRows(), std::vector<int>{3});
    EXPECT_EQ(Dividing().grpTopSurface->title(), QStringLiteral("Top Surface"));
    EXPECT_EQ(Dividing().grpBottomSurface->title(), QStringLiteral("Bottom Surface"));

    // Cancel adds nothing.
    Floors().GetConstruction(2)->boName = "Floor/Ceiling : 4";
    // Three floors make 4 the next number, and the floor added above has just been renamed to it,
    // so the dialog must come up again. The empty answer presses Cancel.
    AnswerNewName("Floor/Ceiling : 4", "Enter new name for Floor/Ceiling construction", "");
    List().btnNew->click();
    EXPECT_EQ(Floors().GetCount(), 3);
}

TEST_F(DividingConstructions, ANewInternalWallHasItsLayerColoursAbsorptancesAndNoFrame) {
    EmptyType("Internal Wall");
    // No answer is queued: in an empty list the proposed number 1 is free, so the construction is
    // added under that name without a dialog.
    List().btnNew->click();
    ASSERT_EQ(InternalWalls().GetCount(), 1);
    ClickRow(1);
    TCnsDividing& wall = *InternalWalls().GetDividing(0);
    EXPECT_EQ(wall.boName, "Internal Wall : 1");
    EXPECT_EQ(wall.ConstructionType, ctInternalWall);
    EXPECT_EQ(wall.coNumLayers, 1);
    EXPECT_EQ(wall.LayerMaterial(1), 14);
    EXPECT_EQ(wall.LayerThickness(1), 10);
    EXPECT_EQ(wall.ecColourFirst, 12);
    EXPECT_EQ(wall.ecColourLast, 12);
    EXPECT_EQ(wall.ecAbsorptanceFirst, 50);
    EXPECT_EQ(wall.ecAbsorptanceLast, 50);
    EXPECT_EQ(wall.coFrameType, 3);
    // The list position equals the stored colour number, so colour 12 is shown at index 12.
    EXPECT_EQ(Dividing().cmbColourFirst->currentIndex(), 12);
    EXPECT_EQ(Dividing().spnSolarAbsorptanceLast->Text(), QStringLiteral("50"));
    // One frame class serves both types and changes its captions: first and last surface for a
    // wall, top and bottom for a floor.
    EXPECT_EQ(Dividing().grpTopSurface->title(), QStringLiteral("First Surface"));
    EXPECT_EQ(Dividing().grpBottomSurface->title(), QStringLiteral("Last Surface"));
    // isVisibleTo asks whether the control would show if the detail frame did, so the result does
    // not depend on the window being on the screen.
    EXPECT_TRUE(Dividing().grpFixingData->isVisibleTo(&Dividing()));
    EXPECT_FALSE(Dividing().spnEmissivity->isVisibleTo(&Dividing()));
}

TEST_F(DividingConstructions, ADuplicateHasNoAreaInUseAndItsOwnCode) {
    EmptyType("Floor/Ceiling");
    TCnsDividing& source = AddDividing(Floors(), "Carpeted timber", 35);
    // Gives the source an area other than 0, so that the 0 expected in the copy shows a reset and
    // not a value carried over.
    source.SetcoAreaInUse(42);
    Content().setupMisc();
    Content().load();
    ClickRow(1);
    List().btnDuplicate->click();
    ASSERT_EQ(Floors().GetCount(), 2);
    TCnsDividing& copy = *Floors().GetDividing(1);
    // The copy is named by type and number like a new construction, not after its source, while
    // layers and absorptances are taken over.
    EXPECT_EQ(copy.boName, "Floor/Ceiling : 2");
    EXPECT_EQ(source.boName, "Carpeted timber");
    EXPECT_NE(copy.boCode, source.boCode);
    EXPECT_FLOAT_EQ(copy.coAreaInUse, 0);
    EXPECT_FLOAT_EQ(source.coAreaInUse, 42);
    EXPECT_EQ(copy.ecAbsorptanceFirst, 35);
    EXPECT_EQ(copy.coNumLayers, 2);
    EXPECT_EQ(copy.LayerMaterial(2), Batts);
    EXPECT_EQ(SelectedRows(), std::vector<int>{2});
}

TEST_F(DividingConstructions, DifferingTopAbsorptancesShowBlankAndEachIsKept) {
    EmptyType("Floor/Ceiling");
    TCnsDividing& light = AddDividing(Floors(), "Light", 30);
    TCnsDividing& dark = AddDividing(Floors(), "Dark", 70);
    Content().setupMisc();
    Content().load();
    // The top absorptances 30 and 70 differ, so their field goes blank; the bottom ones are both
    // 50, so the common value is shown.
    SelectRows({1, 2});
    EXPECT_TRUE(Dividing().spnSolarAbsorptanceFirst->IsBlank());
    EXPECT_EQ(Dividing().spnSolarAbsorptanceLast->Text(), QStringLiteral("50"));
    Type(Dividing().spnSolarAbsorptanceLast, QStringLiteral("65"));
    EXPECT_TRUE(Host().btnApply->isEnabled());
    Host().btnApply->click();
    // Apply writes the typed 65 to both constructions but must pass over the blank field,
    // otherwise one value would replace both 30 and 70.
    EXPECT_EQ(light.ecAbsorptanceFirst, 30);
    EXPECT_EQ(dark.ecAbsorptanceFirst, 70);
    EXPECT_EQ(light.ecAbsorptanceLast, 65);
    EXPECT_EQ(dark.ecAbsorptanceLast, 65);
}

TEST_F(DividingConstructions, RatingModeShowsNoFixingsStoresNoneAndNonRatingReloadsAtOnce) {
    EmptyType("Internal Wall");
    TCnsDividing& wall = AddDividing(InternalWalls(), "Steel stud wall", 50);
    // Gives the wall a bridged layer and a full set of fixing data, so that hiding or clearing
    // them can be told from their never having been there.
    wall.Layer(2)->clBridged = true;
    wall.Layer(2)->clFrameType = ftSteel;
    wall.Layer(2)->clBridgeMaterial1 = Steel;
    wall.Layer(2)->StoredFraction1 = 0.02;
    wall.coFrameType = 1;
    wall.coFixingLayerNo = 2;
    wall.coFixingNoPerSqM = 6;
    wall.coFixingMaterial = Steel;
    Content().setupMisc();
    Content().load();
    ASSERT_TRUE(DV().IsRatingMode());
    // Either a blank or 0 counts as showing no fixing value.
    for (TSpinField* f : {Dividing().spnLayerNo, Dividing().spnNoPerSqM, Dividing().spnCrossSectionArea})
        EXPECT_TRUE(f->IsBlank() || f->Value() == 0) << f->objectName().toStdString();
    EXPECT_EQ(Dividing().cmbFixingMaterial->currentIndex(), -1);

    // Nothing is clicked between the change of mode and the checks, so the detail has to reload by
    // itself. The 6 and the 2 also show that displaying the wall in rating mode had not erased
    // them.
    Main().mnuNonRatingModeClick(Main().mnuNonRatingMode);
    ASSERT_FALSE(DV().IsRatingMode());
    EXPECT_EQ(Dividing().spnNoPerSqM->Text(), QStringLiteral("6")) << "the detail reloads at once";
    EXPECT_EQ(Dividing().spnLayerNo->Text(), QStringLiteral("2"));
    // The stored frame type counts from 1 and the choice in the frame from 0, so type 1 is index
    // 0.
    EXPECT_EQ(Dividing().FrameTypeIndex(), 0);

    Main().mnuRatingModeClick(Main().mnuRatingMode);
    ASSERT_TRUE(DV().IsRatingMode());
    EXPECT_EQ(Dividing().spnNoPerSqM->Text(), QString());
    // Edits a field that has nothing to do with fixings. Applying it in rating mode still stores
    // frame type 3 and zeros for the layer, number and material of the fixings, so the earlier
    // values are lost from the wall.
    Type(Dividing().spnSolarAbsorptanceFirst, QStringLiteral("40"));
    Host().btnApply->click();
    EXPECT_EQ(wall.ecAbsorptanceFirst, 40);
    EXPECT_EQ(wall.coFrameType, 3);
    EXPECT_EQ(wall.coFixingLayerNo, 0);
    EXPECT_EQ(wall.coFixingNoPerSqM, 0);
    EXPECT_EQ(wall.coFixingMaterial, 0);
}

TEST_F(DividingConstructions, AnEmptyListGreysBothSurfaces) {
    for (const char* type : {"Floor/Ceiling", "Internal Wall"}) {
        SCOPED_TRACE(type);
        EmptyType(type);
        for (QComboBox* combo : {Dividing().cmbColourFirst, Dividing().cmbColourLast}) {
            // The fields do not keep values of an earlier construction: with nothing to show they
            // are disabled and display Not Specified and 50.
            EXPECT_FALSE(combo->isEnabled());
            EXPECT_EQ(combo->currentText(), QStringLiteral("Not Specified"));
        }
        for (TSpinField* f : {Dividing().spnSolarAbsorptanceFirst, Dividing().spnSolarAbsorptanceLast}) {
            EXPECT_FALSE(f->isEnabled());
            EXPECT_EQ(f->Text(), QStringLiteral("50"));
        }
        // EmptyType opens the box project anew for each type, so the one in use is closed at the
        // end of each pass.
        Main().mnuCloseProjectClick(Main().mnuCloseProject);
    }
}

TEST_F(DividingConstructions, EnterAppliesNothingAndTheEditGoesIntoTheRowLeft) {
    EmptyType("Floor/Ceiling");
    TCnsDividing& first = AddDividing(Floors(), "First", 50);
    AddDividing(Floors(), "Second", 50);
    Content().setupMisc();
    Content().load();
    ClickRow(1);
    Type(Dividing().spnSolarAbsorptanceFirst, QStringLiteral("33"));
    QTest::keyClick(Dividing().spnSolarAbsorptanceFirst, Qt::Key_Return);
    // Enter must neither store the 33 nor drop it: the wait for Apply goes on, with the button
    // enabled and the frame still marked as changed.
    EXPECT_EQ(first.ecAbsorptanceFirst, 50) << "Enter applies nothing";
    EXPECT_TRUE(Host().btnApply->isEnabled());
    EXPECT_TRUE(Dividing().Changed());
    // Moving to another row is what stores the edit. It must reach the first construction and not
    // the one just clicked, and the new row starts with nothing to apply.
    ClickRow(2);
    EXPECT_EQ(first.ecAbsorptanceFirst, 33) << "the pending edit goes into the row left";
    EXPECT_FALSE(Host().btnApply->isEnabled());
}

TEST_F(DividingConstructions, DeletingTheLastConstructionDisablesApplyAndCancel) {
    EmptyType("Internal Wall");
    AddDividing(InternalWalls(), "Only wall", 50);
    Content().setupMisc();
    Content().load();
    ClickRow(1);
    // Leaves an edit pending on purpose, so that the delete happens while Apply is enabled.
    Type(Dividing().spnSolarAbsorptanceLast, QStringLiteral("20"));
    ASSERT_TRUE(Host().btnApply->isEnabled());
    // The Yes is queued before the click, as the delete waits for its answer.
    Answer({mrYes});
    List().btnDelete->click();
    EXPECT_EQ(InternalWalls().GetCount(), 0);
    // The pending edit has lost its construction, so it must go with it; an enabled Apply would
    // have nothing to write to.
    EXPECT_FALSE(Host().btnApply->isEnabled());
    EXPECT_FALSE(Host().btnCancel->isEnabled());
    EXPECT_FALSE(Dividing().cmbColourFirst->isEnabled());
}
