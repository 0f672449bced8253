// The one-sided construction detail on the Constructions tab: colours and their absorptances, the
// blanks of differing selected constructions, the emissivity of roofs, the fixing data in rating and
// non-rating mode, Enter, and the pending edit saved into the row left.
#include <QFocusEvent>

#include "constructionstab.h"
#include "reference/referencetables.h"

using namespace zor;

namespace {

// Material numbers as the layers store them; LayerMaterial and coFixingMaterial are compared with
// them directly.
constexpr int Brick = 1, Plywood = 8, Batts = 227, Steel = 203;

// The box opened by OpenBox already has a wall, which takes row 1 and index 0, so walls added by a
// test begin at row 2. Rows and layers count from 1, GetExternal and GetConstruction from 0.
class ConstructionDetail : public zortest::ConstructionsTab {
protected:
    // The first external colour of that absorptance.
    static int ColourOf(int absorptance) {
        const TColourList& colours = *Reference().ExternalColours;
        // A colour's object slot holds its absorptance as a number, hence the cast. The "Not
        // Specified" entry is passed over even if its number matches, and -1 means no colour fits,
        // which must be ruled out before ColourName indexes the list.
        for (int i = 0; i < colours.Count(); ++i)
            if (static_cast<int>(colours.At(i).object) == absorptance && colours.At(i).name != "Not Specified") return i;
        return -1;
    }
    static QString ColourName(int index) { return QString::fromStdString(Reference().ExternalColours->At(index).name); }
    // A wall whose batt layer is bridged by a steel frame, with fixing data.
    TCnsExternal& SteelWall(const std::string& name, int perSqM) {
        TCnsExternal& wall = Add(Walls(), name, {{Plywood, 12}, {Batts, 90}, {Brick, 110}});
        TConstructionLayer& layer = *wall.Layer(2);
        layer.clBridged = true;
        layer.clFrameType = ftSteel;
        layer.clBridgeMaterial1 = Steel;
        layer.StoredFraction1 = 0.02;
        // The stored frame type is one above the index the detail shows: this 1 appears as
        // FrameTypeIndex 0.
        wall.coFrameType = 1;
        wall.coFixingLayerNo = 2;
        wall.coFixingNoPerSqM = perSqM;
        wall.coFixingCrossSectionArea = 12.5f;
        wall.coFixingMaterial = Steel;
        return wall;
    }
    // Leaves a field as the user does, which brings its text into range.
    static void Leave(QWidget* field) {
        // The event is sent straight to the field, so its focus-out handling has finished when the
        // call returns, whether or not the field really had the focus.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(field, &out);
    }
};

}  // namespace

TEST_F(ConstructionDetail, AColourSetsItsAbsorptanceWhichStaysEditable) {
    OpenBox();
    ShowTab();
    const int colour = ColourOf(70);
    ASSERT_GE(colour, 0);
    EXPECT_FALSE(Host().btnApply->isEnabled());
    // Cleared so that the check after the choice passes only if the choice itself set it.
    Program().DataChanged = false;
    Choose(Detail().cmbColourExternal, ColourName(colour));
    EXPECT_EQ(Detail().spnSolarAbsorptanceExternal->Text(), QStringLiteral("70"));
    EXPECT_TRUE(Host().btnApply->isEnabled());
    EXPECT_TRUE(Program().DataChanged) << "an edit tells the main window at once";
    EXPECT_TRUE(Detail().spnSolarAbsorptanceExternal->isEnabled());
    // 72 departs from the 70 the colour brought. Apply must store both the colour and 72, so the
    // colour's own absorptance may not be put back on the way.
    Type(Detail().spnSolarAbsorptanceExternal, QStringLiteral("72"));
    Host().btnApply->click();
    TCnsExternal& wall = *Walls().GetExternal(0);
    EXPECT_EQ(wall.ecColourExternal, colour);
    EXPECT_EQ(wall.ecAbsorptanceExternal, 72);
    EXPECT_FALSE(Host().btnApply->isEnabled());
}

TEST_F(ConstructionDetail, DifferingAbsorptancesShowBlankAndEachIsKept) {
    OpenBox();
    TCnsExternal& light = Add(Walls(), "Light", {{Brick, 110}, {Plywood, 12}});
    TCnsExternal& dark = Add(Walls(), "Dark", {{Brick, 110}});
    // The two share their colour and internal absorptance and differ in the external one, so one
    // selection shows both behaviours: a common value appears, a differing one is blank.
    for (TCnsExternal* w : {&light, &dark}) {
        w->ecColourExternal = 4;
        w->ecAbsorptanceInternal = 40;
    }
    light.ecAbsorptanceExternal = 30;
    dark.ecAbsorptanceExternal = 70;
    ShowTab();
    SelectRows({2, 3});
    ASSERT_EQ(SelectedRows(), (std::vector<int>{2, 3}));
    EXPECT_TRUE(Detail().spnSolarAbsorptanceExternal->IsBlank());
    EXPECT_EQ(Detail().cmbColourExternal->currentIndex(), 4);
    EXPECT_EQ(Detail().spnSolarAbsorptanceInternal->Text(), QStringLiteral("40"));
    // Only the internal field is edited. The external one is still blank at Apply, and a blank has
    // to leave 30 and 70 alone instead of writing one number to both.
    Type(Detail().spnSolarAbsorptanceInternal, QStringLiteral("45"));
    Host().btnApply->click();
    EXPECT_EQ(light.ecAbsorptanceExternal, 30);
    EXPECT_EQ(dark.ecAbsorptanceExternal, 70);
    EXPECT_EQ(light.ecAbsorptanceInternal, 45);
    EXPECT_EQ(dark.ecAbsorptanceInternal, 45);
    EXPECT_EQ(light.ecColourExternal, 4);
    EXPECT_EQ(light.coNumLayers, 2) << "the layers of the first selected stay as they are";
    EXPECT_EQ(light.LayerMaterial(2), Plywood);
}

TEST_F(ConstructionDetail, OnlyRoofsShowTheEmissivity) {
    OpenBox();
    ShowTab();
    for (const char* type : {"External Wall", "Door", "Roof"}) {
        SCOPED_TRACE(type);
        ChooseType(QString::fromLatin1(type));
        const bool roof = std::string(type) == "Roof";
        // isVisibleTo asks whether the field would show with the detail itself on view, so a
        // hidden window does not turn the answer into false.
        EXPECT_EQ(Detail().spnEmissivity->isVisibleTo(&Detail()), roof);
        EXPECT_EQ(Detail().lblEmissivity->isVisibleTo(&Detail()), roof);
        EXPECT_TRUE(Detail().grpFixingData->isVisibleTo(&Detail()));
    }
}

TEST_F(ConstructionDetail, EnterInTheEmissivityApplies) {
    OpenBox();
    ShowTab();
    ChooseType(QStringLiteral("Roof"));
    TConstructions& roofs = *DV().RoofConstructions();
    // If the box has no roof, New makes the one that row 1 and index 0 refer to.
    if (roofs.GetCount() == 0) List().btnNew->click();
    ClickRow(1);
    auto& roof = dynamic_cast<TCnsExternal&>(*roofs.GetConstruction(0));
    Type(Detail().spnEmissivity, QStringLiteral("0.75"));
    EXPECT_TRUE(Host().btnApply->isEnabled());
    QTest::keyClick(Detail().spnEmissivity, Qt::Key_Return);
    EXPECT_FLOAT_EQ(roof.ecEmissivity, 0.75f);
    EXPECT_FALSE(Host().btnApply->isEnabled());
    EXPECT_FALSE(Detail().Changed());
}

TEST_F(ConstructionDetail, InRatingModeNoFixingsAreShownAndApplyStoresNone) {
    OpenBox();
    TCnsExternal& wall = SteelWall("Steel frame", 4);
    ShowTab();
    // The blanks below depend on the mode the program starts in, so a wrong start ends the test
    // here.
    ASSERT_TRUE(DV().IsRatingMode());
    ClickRow(2);
    for (TSpinField* f : {Detail().spnLayerNo, Detail().spnNoPerSqM, Detail().spnCrossSectionArea}) {
        EXPECT_TRUE(f->IsBlank()) << f->objectName().toStdString();
        EXPECT_FALSE(f->isEnabled()) << f->objectName().toStdString();
    }
    EXPECT_EQ(Detail().cmbFixingMaterial->currentIndex(), -1);
    EXPECT_EQ(Detail().FrameTypeIndex(), -1);
    EXPECT_FALSE(Detail().cmbFixingMaterial->isEnabled());
    // Editing something other than the fixings is enough for Apply to replace the wall's fixing
    // data as well: frame type 1 becomes 3, and layer 2, number 4, area 12.5 and the material all
    // become 0.
    Type(Detail().spnSolarAbsorptanceExternal, QStringLiteral("40"));
    Host().btnApply->click();
    EXPECT_EQ(wall.ecAbsorptanceExternal, 40);
    EXPECT_EQ(wall.coFrameType, 3);
    EXPECT_EQ(wall.coFixingLayerNo, 0);
    EXPECT_EQ(wall.coFixingNoPerSqM, 0);
    EXPECT_FLOAT_EQ(wall.coFixingCrossSectionArea, 0);
    EXPECT_EQ(wall.coFixingMaterial, 0);
}

TEST_F(ConstructionDetail, InNonRatingModeASteelFrameShowsItsFixingsAndTheLayerNumberStaysInTheLayers) {
    OpenBox();
    Main().mnuNonRatingModeClick(Main().mnuNonRatingMode);
    TCnsExternal& wall = SteelWall("Steel frame", 4);
    ShowTab();
    ClickRow(2);
    EXPECT_TRUE(Detail().FixingDataEnabled());
    EXPECT_TRUE(Detail().spnNoPerSqM->isEnabled());
    EXPECT_EQ(Detail().spnNoPerSqM->Text(), QStringLiteral("4"));
    EXPECT_EQ(Detail().spnLayerNo->Text(), QStringLiteral("2"));
    EXPECT_EQ(Detail().spnCrossSectionArea->Text(), QStringLiteral("12.5"));
    EXPECT_EQ(Detail().cmbFixingMaterial->currentText().toLower(), QStringLiteral("steel"));
    EXPECT_EQ(Detail().FrameTypeIndex(), 0);
    // The upper limit is the number of layers SteelWall builds: plywood, batts, brick.
    EXPECT_EQ(Detail().spnLayerNo->MaxValue(), 3);

    // 7 is beyond the three layers. Leaving the field turns it into 3, and Apply stores that 3
    // while the fixings not edited keep their number 4 and frame type 1.
    Type(Detail().spnLayerNo, QStringLiteral("7"));
    Leave(Detail().spnLayerNo);
    EXPECT_EQ(Detail().spnLayerNo->Text(), QStringLiteral("3"));
    Host().btnApply->click();
    EXPECT_EQ(wall.coFixingLayerNo, 3);
    EXPECT_EQ(wall.coFixingNoPerSqM, 4);
    EXPECT_EQ(wall.coFrameType, 1);

    // The box's own wall has no steel frame: its fixing fields stay disabled.
    ClickRow(1);
    EXPECT_FALSE(Detail().FixingDataEnabled());
    EXPECT_FALSE(Detail().spnNoPerSqM->isEnabled());
}

TEST_F(ConstructionDetail, SeveralSelectedKeepTheirOwnFixings) {
    OpenBox();
    Main().mnuNonRatingModeClick(Main().mnuNonRatingMode);
    TCnsExternal& few = SteelWall("Few fixings", 4);
    TCnsExternal& many = SteelWall("Many fixings", 6);
    // SteelWall gives both walls frame type 1; this makes them differ in that too. The fixing
    // layer stays 2 in both, so it is shown.
    many.coFrameType = 2;
    ShowTab();
    SelectRows({2, 3});
    EXPECT_TRUE(Detail().spnNoPerSqM->IsBlank());
    EXPECT_EQ(Detail().FrameTypeIndex(), -1);
    EXPECT_EQ(Detail().spnLayerNo->Text(), QStringLiteral("2"));
    Type(Detail().spnSolarAbsorptanceExternal, QStringLiteral("55"));
    Host().btnApply->click();
    EXPECT_EQ(few.ecAbsorptanceExternal, 55);
    EXPECT_EQ(many.ecAbsorptanceExternal, 55);
    EXPECT_EQ(few.coFixingNoPerSqM, 4);
    EXPECT_EQ(many.coFixingNoPerSqM, 6);
    EXPECT_EQ(few.coFrameType, 1);
    EXPECT_EQ(many.coFrameType, 2);
    EXPECT_EQ(few.coFixingMaterial, Steel);
    EXPECT_EQ(few.coNumLayers, 3);

    // Leaving the tab applies too, and still writes no fixing the two do not share.
    Type(Detail().spnSolarAbsorptanceExternal, QStringLiteral("57"));
    ClickTab(dpZones);
    EXPECT_EQ(many.ecAbsorptanceExternal, 57);
    EXPECT_EQ(few.coFixingNoPerSqM, 4);
    EXPECT_EQ(many.coFixingNoPerSqM, 6);
}

TEST_F(ConstructionDetail, AnEditThenAnotherRowSavesIntoTheRowLeft) {
    OpenBox();
    Add(Walls(), "Second", {{Brick, 110}});
    ShowTab();
    ClickRow(1);
    TCnsExternal& first = *Walls().GetExternal(0);
    TCnsExternal& second = *Walls().GetExternal(1);
    const int secondBefore = second.ecAbsorptanceExternal;
    // Were 33 already there, the check after the row change would pass without a save.
    ASSERT_NE(first.ecAbsorptanceExternal, 33);
    Type(Detail().spnSolarAbsorptanceExternal, QStringLiteral("33"));
    // No Apply is clicked. Changing the row has to save into the old row before the fields load
    // the new one; the other order would put 33 into the second wall or lose it.
    ClickRow(2);
    EXPECT_EQ(first.ecAbsorptanceExternal, 33);
    EXPECT_EQ(second.ecAbsorptanceExternal, secondBefore);
    EXPECT_EQ(Detail().spnSolarAbsorptanceExternal->Value(), secondBefore);
    EXPECT_FALSE(Host().btnApply->isEnabled());
}
