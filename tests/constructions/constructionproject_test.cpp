// The bridging of the example house edited in the whole program: the studs of a wall's batt layer
// entered through the dialog in non-rating mode, saved, and found again after the project is
// reopened, with the same deck before and after the construction is shown again.
#include <gtest/gtest.h>

#include <QTest>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/globals.h"
#include "constructions/bridgingdialogs.h"
#include "constructions/constructiondetailhost.h"
#include "constructions/layergrid.h"
#include "constructions/layerchecks.h"
#include "constructions/opaqueconstruction.h"
#include "main/projectcommands.h"
#include "platform/dialogrunner.h"
#include "projectfolder.h"
#include "sortgrid.h"

using namespace zor;

namespace {

// Edits one wall of the example house through menus, dialogs and the layer grid, and checks that
// the edit reaches the model, the saved project and the deck. Answers for the file dialog and the
// other dialogs are queued before the command that opens them. Closing the project ends the life
// of its constructions, so a wall or layer fetched earlier must not be used after a reopen and is
// looked up again by name. The deck is the text that the data check leaves in the project folder.
class ConstructionProject : public zortest::ProjectFolderTest {
protected:
    // The flag belongs to the whole program, so the destructor turns it on again for the tests
    // that run afterwards.
    ConstructionProject() { Program().ProjectFeedback = false; }
    ~ConstructionProject() override { Program().ProjectFeedback = true; }

    std::string Example() const { return Projects() + "ExampleHouse.PRO"; }
    void Open(const std::string& path) {
        // The path has to be queued first, because the menu command takes it as the answer of its
        // file dialog.
        files.answers.push_back(path);
        Main().mnuOpenProjectClick(Main().mnuOpenProject);
        ASSERT_NE(CurrentProject, nullptr);
        ASSERT_EQ(CurrentProject->FileName, path);
    }
    // Looks in the project that is open now, so the result is right after a reopen too. It is null
    // when no wall has the name, which the tests check before using it.
    TConstruction* Wall() {
        TCnsExternals& walls = *CurrentProject->Current()->ExternalWallConstructions();
        for (int i = 0; i < walls.GetCount(); ++i)
            if (walls.GetConstruction(i)->boName == "Brick veneer R2.0 batts") return walls.GetConstruction(i);
        return nullptr;
    }
    // The layer bridged by the timber studs.
    static int TimberLayer(const TConstruction& wall) {
        for (int n = 1; n <= wall.coNumLayers; ++n)
            if (wall.Layer(n)->clBridgeMaterial1 == 201) return n;
        return 0;
    }
    int Detail(TConstructionLayer& layer, const std::function<void(TfrmBridgingDetailSelector&)>& answer) {
        TfrmBridgingDetailSelector dialog;
        // Set 1 is the bridging that the tests read back as Bridging1; the material dialog further
        // down works on set 2, clBridgeMaterial2.
        dialog.SetSet(1);
        dialog.SetLayer(&layer);
        dialog.SetConstructionType(ctExternalWall);
        // The answer plays the user: it is queued before RunDialog, gets the open dialog and has
        // to close it with a button, whose result is returned.
        dialogs.runner.answers.push_back([&](QDialog& d) { answer(static_cast<TfrmBridgingDetailSelector&>(d)); });
        return RunDialog(dialog);
    }
    // What the layer grid does when it shows the construction: bridging counts in non-rating mode,
    // then the check of the layers.
    std::vector<std::string> Show(TConstruction& wall) {
        wall.SetLayerEditFlag(!CurrentProject->Current()->IsRatingMode());
        LayerChecker checker;
        checker.ConstructionChanged = [] {};
        return checker.ListLayerErrors(&wall);
    }
    std::string Deck() {
        // Running the check writes the deck anew from the project as it stands, so two calls can
        // be compared to see whether something in between changed it.
        Main().mnuCheckDataClick(Main().mnuCheckData);
        return zortest::ReadText(Folder() + "scratch");
    }

    // The name and layer cards of the external wall under test.
    static std::string WallCards(const std::string& deck) {
        const std::size_t at = deck.find("EXTERNAL WALL: Brick veneer R2.0 batts");
        if (at == std::string::npos) return {};
        // The inner find gives the end of the name line and the outer one the end of the line
        // after it. The result is these two lines, without the last line break.
        const std::size_t end = deck.find('\n', deck.find('\n', at) + 1);
        return deck.substr(at, end - at);
    }

    ScopedScriptedDialogs dialogs;
};

TEST_F(ConstructionProject, StudsEnteredInNonRatingModeSurviveAReopen) {
    Open(Example());
    Main().mnuNonRatingModeClick(Main().mnuNonRatingMode);
    ASSERT_FALSE(CurrentProject->Current()->IsRatingMode());
    TConstruction* wall = Wall();
    ASSERT_TRUE(wall);
    const int n = TimberLayer(*wall);
    ASSERT_GT(n, 0);
    TConstructionLayer& layer = *wall->Layer(n);

    EXPECT_EQ(Detail(layer, [](TfrmBridgingDetailSelector& d) {
                  QTest::mouseClick(d.rbTimber, Qt::LeftButton);
                  d.cbStudQuickSelect->setCurrentIndex(d.cbStudQuickSelect->findText("90x45"));
                  // Setting the index from code does not send activated, which Qt keeps for a
                  // choice by the user, so the test sends it to have the stud size filled in.
                  emit d.cbStudQuickSelect->activated(d.cbStudQuickSelect->currentIndex());
                  d.cbStudSpacing->setCurrentIndex(d.cbStudSpacing->findText("600"));
                  d.btnCalculateFraction->click();
                  // The fraction is the stud thickness over the spacing: 45 / 600 = 0.0750.
                  EXPECT_EQ(d.spinFraction->Text(), "0.0750");
                  d.btnOk->click();
              }),
              mrOk);
    EXPECT_TRUE(Show(*wall).empty());
    Main().mnuSaveProjectClick(Main().mnuSaveProject);
    const std::string wallCards = WallCards(Deck());
    ASSERT_FALSE(wallCards.empty());
    // Unbridged, the batt layer would go on the deck at its 90 mm.
    EXPECT_EQ(wallCards.find("227  90"), std::string::npos) << "the studs count in non-rating mode: " << wallCards;

    Main().mnuCloseProjectClick(Main().mnuCloseProject);
    Open(Example());
    wall = Wall();
    ASSERT_TRUE(wall);
    // The layer number n is still good after the reopen, but the reference taken before the close
    // is not.
    TConstructionLayer& back = *wall->Layer(n);
    EXPECT_EQ(back.Bridging1.StudDepth, 90);
    EXPECT_EQ(back.Bridging1.StudThickness, 45);
    EXPECT_EQ(back.Bridging1.StudSpacing, 600);
    EXPECT_EQ(back.clFrameType, ftTimber);
    EXPECT_TRUE(back.WorkingFlag1);
    // This deck is written before the reopened wall has been shown, so the bridging has to count
    // from what was loaded alone.
    const std::string reopened = Deck();
    EXPECT_EQ(WallCards(reopened), wallCards) << "the edited wall's bridging counts as before the save";
    EXPECT_TRUE(Show(*Wall()).empty());
    // Show sets the layer edit flag and runs the layer check, and neither may alter what goes on
    // the deck.
    EXPECT_EQ(Deck(), reopened) << "the same deck after the wall is shown again";

    Detail(*Wall()->Layer(n), [](TfrmBridgingDetailSelector& d) {
        EXPECT_EQ(d.spinFraction->Text(), "0.0750");
        EXPECT_EQ(d.spinStudDepth->Text(), "90");
        EXPECT_EQ(d.cbStudSpacing->currentText(), "600");
        // Cancel closes the dialog, so this look at the stored values changes nothing.
        d.btnCancel->click();
    });
}

TEST_F(ConstructionProject, BadInputIsRefused) {
    Open(Example());
    Main().mnuNonRatingModeClick(Main().mnuNonRatingMode);
    TConstruction* wall = Wall();
    ASSERT_TRUE(wall);
    std::vector<LayerRowText> rows = LayerRowsOf(*wall);
    ASSERT_FALSE(rows.empty());
    // The unedited rows have to pass first, so the refusal below can only come from the thickness
    // put in.
    EXPECT_TRUE(LayerRowErrors(wall->boName, rows).empty()) << "the shipped wall passes";
    // The rows are a text copy of the layers, so the wall itself keeps its thickness. A fraction
    // of a millimetre is not accepted.
    rows[0].Thickness = "12.5";
    LayerChecker checker;
    // The result is true when there are errors, not when the layers are good.
    EXPECT_TRUE(checker.CheckLayers(wall, rows)) << "Apply is refused";
    const std::vector<std::string> shown = Messages();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(),
              "Brick veneer R2.0 batts\rLayer 1: " + rows[0].MaterialName + " has an invalid material thickness");

    TConstructionLayer& layer = *wall->Layer(TimberLayer(*wall));
    TfrmBridgingMaterialSelector dialog;
    dialog.SetSet(2);
    dialog.SetLayer(&layer);
    dialog.SetMaterials(MaterialLibrary()->BridgingMaterials);
    dialogs.runner.answers.push_back([](QDialog& d) {
        auto& m = static_cast<TfrmBridgingMaterialSelector&>(d);
        const QList<QListWidgetItem*> gaps = m.lbMaterials->findItems("small air gap", Qt::MatchContains);
        ASSERT_FALSE(gaps.empty());
        m.lbMaterials->setCurrentItem(gaps[0]);
        EXPECT_FALSE(m.grpAirGap->isHidden());
        m.btnOk->click();
        // OK with no gap thickness gives the message and leaves the dialog open, so Cancel is
        // needed for RunDialog to return.
        EXPECT_TRUE(m.isVisible());
        m.btnCancel->click();
    });
    RunDialog(dialog);
    EXPECT_EQ(Messages().back(), "Air Gap Thickness cannot be 0");
    EXPECT_EQ(layer.clBridgeMaterial2, 0);
}

// The layer grid and its host over the example house's external walls, the brick veneer wall
// selected in the list.
struct WallEditor {
    // The order matters: the list grid gets its rows and its selected row first, then the layer
    // frame gets the walls and that grid, and only then does AfterListRowSelected load the layers
    // of the selected wall.
    explicit WallEditor(TCnsExternals& walls, TConstruction& wall) {
        listGrid.Core().SetRowCount(walls.GetCount() + 1);
        const int row = walls.IndexOf(&wall) + 1;
        listGrid.Core().SetRow(row);
        listGrid.Core().SelectRow(row, true);
        grid = new TFrmConstructionLayersNonGlazing;
        grid->SetConstructionList(&walls);
        grid->SetListGrid(&listGrid);
        grid->SetConstructionChanged([] {});
        host.SetLayerFrame(grid);
        host.EmbodiedChangeCheck = nullptr;
        grid->AfterListRowSelected();
        grid->SetBridgingEnabled(!CurrentProject->Current()->IsRatingMode());
    }
    // Selects the one row and puts the text into its thickness cell. The wall is not touched until
    // ApplyPending runs.
    void Type(int row, const std::string& text) {
        SortGridCore& g = grid->sgConstructionLayers->Core();
        g.ClearSelection();
        g.SetRow(row);
        g.SelectRow(row, true);
        g.SetEditText(TFrmConstructionLayersNonGlazing::colThick, row, text);
    }
    TSortGrid listGrid;
    TfrmConstructionDetail host;
    TFrmConstructionLayersNonGlazing* grid = nullptr;
};

TEST_F(ConstructionProject, BattThicknessAppliedInTheGridIsSavedAndOnTheDeck) {
    // The shipped wall: brick, cavity, the batts between timber studs, plasterboard.
    constexpr int Batts = 3;
    Open(Example());
    TConstruction* wall = Wall();
    ASSERT_TRUE(wall);
    ASSERT_EQ(wall->Layer(Batts)->clMaterial, 227);
    ASSERT_EQ(wall->Layer(Batts)->clThickness, 90);
    {
        // The editor has a block of its own, so it is gone before the project whose walls it
        // points to is closed.
        WallEditor editor(*CurrentProject->Current()->ExternalWallConstructions(), *wall);
        editor.Type(Batts, "0");
        editor.host.ApplyPending();
        EXPECT_TRUE(editor.host.ApplyRefused);
        ASSERT_FALSE(Messages().empty());
        EXPECT_NE(Messages().back().find("Layer 3"), std::string::npos) << Messages().back();
        EXPECT_NE(Messages().back().find("zero (0) material thickness"), std::string::npos) << Messages().back();
        EXPECT_EQ(wall->Layer(Batts)->clThickness, 90) << "nothing saved";

        // The refused edit does not block the grid: a good value over it clears ApplyRefused at
        // the next apply.
        editor.Type(Batts, "140");
        editor.host.ApplyPending();
        EXPECT_FALSE(editor.host.ApplyRefused);
        EXPECT_EQ(wall->Layer(Batts)->clThickness, 140);
    }
    Main().mnuSaveProjectClick(Main().mnuSaveProject);
    Main().mnuCloseProjectClick(Main().mnuCloseProject);
    Open(Example());
    wall = Wall();
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->Layer(Batts)->clThickness, 140);
    EXPECT_EQ(wall->LayerThickness(Batts), 140);
    const std::string cards = WallCards(Deck());
    // The thickness is padded to the width of the column, so 140 follows the material after one
    // space where 90 has two.
    EXPECT_NE(cards.find("227 140"), std::string::npos) << cards;
}

}  // namespace
