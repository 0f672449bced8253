// The Constructions tab of the data book: the type heading, leaving the tab with and without a
// layer error, the rating-mode toggle, each variation's own type, and the whole program's edit of
// the example house's brick veneer wall, saved, reopened and written into the deck.
#include <QApplication>
#include <cstdio>

#include "constructionstab.h"
#include "constructions/material.h"
#include "reference/referencetables.h"

using namespace zor;

namespace {

// Works the Constructions tab inside the whole program and checks which content is shown, what has
// reached the model and which messages came up. An edit stays pending in the grid or the detail
// until it is applied, by the Apply button, by leaving the tab or by opening the type drop-down. A
// layer error refuses the apply and holds the tab, but a change of type goes ahead all the same.
// Tests that reopen the example house look the wall up again by name, since the earlier object
// went with the closed project.
class ConstructionsPage : public zortest::ConstructionsTab {
protected:
    // A layer thickness of 0 typed into the first layer of the selected construction.
    void MakeLayerError() {
        TypeThickness(1, "0");
        // If the zero were not pending, leaving the tab would have nothing to refuse and the tests
        // would prove nothing.
        ASSERT_TRUE(Host().btnApply->isEnabled()) << "the grid edit is pending";
    }
    TCnsExternal* WallNamed(const std::string& name) {
        // The cast gives null when the object found is not a TCnsExternal.
        return dynamic_cast<TCnsExternal*>(Walls().getByBoName(name, false));
    }
    static constexpr const char* BrickVeneer = "Brick veneer R2.0 batts";
    // The example project on the tab, with that wall selected in the list.
    void ShowExampleWall(const std::string& name) {
        Open(Example());
        ShowTab();
        const int row = RowOf(name);
        ASSERT_GT(row, 0) << name;
        ClickRow(row);
    }
    // The search starts at row 1, since row 0 holds no construction. A missing name gives -1,
    // which fails the caller's test for a row above 0.
    int RowOf(const std::string& name) {
        for (int row = 1; row < Rows().RowCount(); ++row)
            if (Rows().Cells(TfrmConstructions::colDescription, row) == name) return row;
        return -1;
    }
};

}  // namespace

TEST_F(ConstructionsPage, ANewProjectOpensOnExternalWalls) {
    Main().mnuNewProjectClick(Main().mnuNewProject);
    ASSERT_NE(CurrentProject, nullptr);
    ShowTab();
    EXPECT_EQ(Page().frmHeading->lblTitle->text(), QStringLiteral("External Wall Constructions"));
    EXPECT_EQ(Page().frmHeading->GetTypeIndex(), ctExternalWall);
    ASSERT_NE(Page().CurrentContent(), nullptr);
    EXPECT_TRUE(Content().isVisible());
    // The list is bound to the variation's own list and not to a copy, so the addresses are equal.
    EXPECT_EQ(List().ConstructionList(), DV().ExternalWallConstructions());
    EXPECT_EQ(List().TypeName(), "External Wall");
}

TEST_F(ConstructionsPage, TheListTakesTheRoomTheHostLeavesAndTheHelpButtonsTheirTopics) {
    OpenBox();
    ShowTab();
    Main().Databook->resize(1000, 700);
    // The layout follows a resize through events, so they are run before a height is read.
    QApplication::processEvents();
    const int listHeight = Content().pnlMaster->height();
    Main().Databook->resize(1200, 900);
    QApplication::processEvents();
    // The detail keeps its 363 pixels at the larger size, so the added height goes to the list
    // above it.
    EXPECT_EQ(Content().pnlDetail->height(), 363);
    EXPECT_GT(Content().pnlMaster->height(), listHeight);
    EXPECT_EQ(Content().pnlMaster->width(), Content().pnlDetail->width());

    help.requests.clear();
    List().btnHelp->click();
    Host().btnHelp->click();
    // Each button sends one request, the list's first, so the two topics can be told apart by
    // their order.
    ASSERT_EQ(help.requests.size(), 2u);
    EXPECT_EQ(help.requests[0].Context, 1610);
    EXPECT_EQ(help.requests[1].Context, 1620);
}

TEST_F(ConstructionsPage, LeavingWithALayerErrorKeepsTheTabAndSavesNothing) {
    OpenBox();
    ShowTab();
    TCnsExternal& wall = *Walls().GetExternal(0);
    // Read before the error is typed, so it is the value that has to survive the refused apply.
    const int before = wall.LayerThickness(1);
    MakeLayerError();
    recording.ui.messages.clear();
    ClickTab(dpZones);
    EXPECT_EQ(ActivePage(), dpConstructions) << "the layer error keeps the tab";
    EXPECT_TRUE(Page().Veto());
    ASSERT_FALSE(Messages().empty());
    EXPECT_NE(Messages().back().find("Layer 1"), std::string::npos) << Messages().back();
    EXPECT_EQ(wall.LayerThickness(1), before);

    // Put right, the tab can be left and the edit is kept.
    TypeThickness(1, std::to_string(before + 10));
    ClickTab(dpZones);
    EXPECT_EQ(ActivePage(), dpZones);
    EXPECT_EQ(wall.LayerThickness(1), before + 10);
}

TEST_F(ConstructionsPage, LeavingAppliesTheDetailWhileApplyIsDisabled) {
    OpenBox();
    ShowTab();
    TCnsExternal& wall = *Walls().GetExternal(0);
    // If the wall already had 63, the check after leaving would pass without any edit being saved.
    ASSERT_NE(wall.ecAbsorptanceExternal, 63);
    Type(Detail().spnSolarAbsorptanceExternal, QStringLiteral("63"));
    // Apply and Cancel go off as when the list's selection changes; the edit is still shown.
    Content().DisableApplyCancel();
    ASSERT_FALSE(Host().btnApply->isEnabled());
    // Leaving goes by what the detail shows and not by whether the button is enabled, so the 63
    // still has to be saved.
    ClickTab(dpZones);
    EXPECT_EQ(ActivePage(), dpZones);
    EXPECT_EQ(wall.ecAbsorptanceExternal, 63);
    EXPECT_EQ(DV().dvLastUsedConstructionType, ctExternalWall);
}

TEST_F(ConstructionsPage, TheTypeDropDownAppliesButALayerErrorDoesNotStopTheChange) {
    OpenBox();
    ShowTab();
    MakeLayerError();
    recording.ui.messages.clear();
    // Opening the list and closing it again picks nothing, so a message at this point can only
    // come from the apply that the opening runs.
    Page().frmHeading->cmbConstructionType->showPopup();
    Page().frmHeading->cmbConstructionType->hidePopup();
    ASSERT_FALSE(Messages().empty()) << "opening the drop-down runs Apply, which names the layer error";
    ChooseType(QStringLiteral("Door"));
    EXPECT_EQ(Page().frmHeading->lblTitle->text(), QStringLiteral("Door Constructions"));
    EXPECT_EQ(DV().dvLastUsedConstructionType, ctDoor);
    EXPECT_EQ(List().ConstructionList(), DV().DoorConstructions());
    EXPECT_FALSE(Page().Content(ctExternalWall)->isVisible());
    EXPECT_TRUE(Content().isVisible());

    // A glazed type shows its own content and never refuses.
    ChooseType(QStringLiteral("Skylight"));
    EXPECT_EQ(Page().frmHeading->lblTitle->text(), QStringLiteral("Skylight Constructions"));
    ASSERT_NE(Page().CurrentContent(), nullptr);
    EXPECT_EQ(Page().CurrentContent(), Page().Content(ctSkylight));
    EXPECT_FALSE(Page().Content(ctDoor)->isVisible());
    ClickTab(dpZones);
    EXPECT_EQ(ActivePage(), dpZones) << "a glazed type never refuses";
}

TEST_F(ConstructionsPage, ARatingModeToggleReloadsTheDetailAndTheLayers) {
    Open(Example());
    ShowTab();
    TCnsExternal& wall = *dynamic_cast<TCnsExternal*>(Walls().GetConstruction(0));
    wall.coFixingLayerNo = 1;
    wall.coFixingNoPerSqM = 4;
    wall.coFrameType = 1;
    // The fields were set directly on the wall, so the content is loaded again to show them.
    Content().load();
    EXPECT_FALSE(Layers().BridgingEnabled());
    EXPECT_TRUE(Detail().spnNoPerSqM->IsBlank()) << "no fixings in rating mode";

    // No load is called after this: the change of mode itself has to bring the detail and the
    // layers up to date.
    Main().mnuNonRatingModeClick(Main().mnuNonRatingMode);
    ASSERT_FALSE(DV().IsRatingMode());
    EXPECT_TRUE(Layers().BridgingEnabled());
    EXPECT_TRUE(Detail().NonRatingMode());
    EXPECT_EQ(Detail().spnNoPerSqM->Text(), QStringLiteral("4"));
    // The frame type is stored from 1 and the control counts from 0, so a coFrameType of 1 shows
    // as index 0.
    EXPECT_EQ(Detail().FrameTypeIndex(), 0);

    Main().mnuRatingModeClick(Main().mnuRatingMode);
    EXPECT_FALSE(Layers().BridgingEnabled());
    EXPECT_FALSE(Detail().NonRatingMode());
    EXPECT_TRUE(Detail().spnNoPerSqM->IsBlank());
}

TEST_F(ConstructionsPage, EachVariationReopensOnItsOwnType) {
    OpenBox();
    TProject& project = *CurrentProject;
    TDesignVariation* second = project.AddDesignVariation(true);
    // The copy comes before the name and the type are set, otherwise it could overwrite them with
    // those of the first variation.
    second->CopyFrom(*project.DesignVariations->GetItem(0), true);
    second->boName = "Second";
    project.DesignVariations->GetItem(0)->dvLastUsedConstructionType = ctExternalWall;
    second->dvLastUsedConstructionType = ctRoof;

    // The project and the data book each keep their own current variation, so both are switched,
    // and before the tab is shown.
    project.SetCurrentDV(1);
    Main().Databook->setDesignVariation(1);
    ShowTab();
    EXPECT_EQ(Page().frmHeading->lblTitle->text(), QStringLiteral("Roof Constructions"));
    EXPECT_EQ(List().ConstructionList(), second->RoofConstructions());

    // The tab is left while the second variation is still current, because leaving applies the
    // content to the variation it belongs to.
    ClickTab(dpZones);
    project.SetCurrentDV(0);
    Main().Databook->setDesignVariation(0);
    ShowTab();
    EXPECT_EQ(Page().frmHeading->lblTitle->text(), QStringLiteral("External Wall Constructions"));
    EXPECT_EQ(List().ConstructionList(), project.DesignVariations->GetItem(0)->ExternalWallConstructions());
    EXPECT_FALSE(Page().Content(ctRoof)->isVisible()) << "the content shown before is hidden";
}

namespace {
// A content shared by Window and Roof Window, as the glazed content will be: bound to the list of
// the type it is shown for.
class SharedContent : public TfrmConstructionsContent {
public:
    using TfrmConstructionsContent::TfrmConstructionsContent;
    static TfrmConstructionsContent* Make(QWidget* parent) { return new SharedContent(parent); }
    void setConstructionType(TConstructionType Type) override {
        TfrmConstructionsContent::setConstructionType(Type);
        // The base class is called first, then the list is looked up again for each type, so one
        // object can serve Window and Roof Window in turn. Without a variation there is no list.
        Shown = Variation ? Variation->Constructions(Type) : nullptr;
    }
    void setupMisc() override {}
    void load() override { ++loads; }
    // With no detail host there is no layer grid behind this content.
    TfrmConstructionDetail* DetailHost() const override { return nullptr; }
    TConstructions* Shown = nullptr;
    int loads = 0;
};
}  // namespace

TEST_F(ConstructionsPage, WindowAndRoofWindowShareOneContentBoundToTheTypeShown) {
    RegisterConstructionsContent(ctWindow, SharedContent::Make);
    struct Unregister {
        // The registration holds for the whole program. Undoing it in a destructor also covers the
        // case where an ASSERT leaves the test early.
        ~Unregister() { RegisterConstructionsContent(ctWindow, nullptr); }
    } unregister;
    OpenBox();
    ShowTab();
    ChooseType(QStringLiteral("Window"));
    auto* shared = dynamic_cast<SharedContent*>(Page().CurrentContent());
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->Shown, DV().WindowConstructions());
    ChooseType(QStringLiteral("Roof Window"));
    // The same object has to come back for the second type; only the list it is bound to changes.
    EXPECT_EQ(Page().CurrentContent(), shared);
    EXPECT_EQ(Page().frmHeading->lblTitle->text(), QStringLiteral("Roof Window Constructions"));
    EXPECT_EQ(shared->Shown, DV().RoofWindowConstructions());
    ChooseType(QStringLiteral("Window"));
    EXPECT_EQ(Page().CurrentContent(), shared);
    EXPECT_EQ(shared->Shown, DV().WindowConstructions());
    // One load for each of the three choices. A change of type loads the content even though the
    // object stays the same.
    EXPECT_EQ(shared->loads, 3);
    EXPECT_TRUE(shared->isVisible());
    EXPECT_FALSE(Page().Content(ctExternalWall)->isVisible());
}

// ---- the whole program on the example house

TEST_F(ConstructionsPage, AnotherColourOfTheBrickVeneerIsSavedAndWrittenIntoTheDeck) {
    const std::string name = BrickVeneer;
    ShowExampleWall(name);
    TCnsExternal* wall = WallNamed(name);
    ASSERT_TRUE(wall);
    ASSERT_GT(wall->coAreaInUse, 0) << "the wall is in use";
    const TColourList& colours = *Reference().ExternalColours;
    int colour = -1;
    // Takes the first colour whose absorptance differs from the wall's, so that both the colour
    // and the figure on the deck really change. The absorptance is kept in the entry's object
    // value.
    for (int i = 0; i < colours.Count() && colour < 0; ++i)
        if (static_cast<int>(colours.At(i).object) != wall->ecAbsorptanceExternal &&
            colours.At(i).name != "Not Specified")
            colour = i;
    ASSERT_GE(colour, 0);
    const int absorptance = static_cast<int>(colours.At(colour).object);
    Choose(Detail().cmbColourExternal, QString::fromStdString(colours.At(colour).name));
    EXPECT_TRUE(Host().btnApply->isEnabled());
    Host().btnApply->click();
    // The wall stores the colour as its index in the reference list and the absorptance as a whole
    // percentage beside it.
    EXPECT_EQ(wall->ecColourExternal, colour);
    EXPECT_EQ(wall->ecAbsorptanceExternal, absorptance);

    // Queued for the question that comes up on the way through saving and closing.
    Answer({mrYes});
    Main().mnuSaveProjectClick(Main().mnuSaveProject);
    Main().mnuCloseProjectClick(Main().mnuCloseProject);
    ASSERT_EQ(CurrentProject, nullptr);
    Open(Example());
    wall = WallNamed(name);
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->ecColourExternal, colour);
    EXPECT_EQ(wall->ecAbsorptanceExternal, absorptance);

    // The walls of that construction carry the absorptances on their cards (6 columns, 2 decimals).
    char pair[32];
    // The percentages become fractions, external first: 63 and 31 would give "  0.63  0.31".
    // Searching for the pair in one string makes sure that they stand side by side on a card.
    std::snprintf(pair, sizeof pair, "%6.2f%6.2f", absorptance / 100.0, wall->ecAbsorptanceInternal / 100.0);
    Main().mnuCheckDataClick(Main().mnuCheckData);
    const std::string deck = zortest::ReadText(Folder() + "scratch");
    EXPECT_NE(deck.find(pair), std::string::npos) << pair;
}

TEST_F(ConstructionsPage, AZeroThicknessLayerOfTheExampleKeepsTheTabAndNothingIsSaved) {
    const std::string name = BrickVeneer;
    ShowExampleWall(name);
    const int before = WallNamed(name)->LayerThickness(1);
    Program().DataChanged = false;
    MakeLayerError();
    recording.ui.messages.clear();
    ClickTab(dpZones);
    EXPECT_EQ(ActivePage(), dpConstructions);
    ASSERT_FALSE(Messages().empty());
    // The message has to name the construction, since the list can hold many walls with a first
    // layer.
    EXPECT_NE(Messages().back().find(name), std::string::npos) << Messages().back();
    EXPECT_EQ(WallNamed(name)->LayerThickness(1), before);

    // Closing without saving leaves the file as it was.
    Answer({mrNo});
    Main().mnuCloseProjectClick(Main().mnuCloseProject);
    ASSERT_EQ(CurrentProject, nullptr);
    Open(Example());
    // This value comes from the reopened file, so it shows that neither the refused edit nor the
    // close has reached the disk.
    EXPECT_EQ(WallNamed(name)->LayerThickness(1), before);
}
