// The opaque layer grid and the construction detail host, driven through their widgets offscreen on
// a small construction list with a fake construction detail.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "common/newname.h"
#include "config/globals.h"
#include "constructions/bridgingdialogs.h"
#include "constructions/constructiondetailhost.h"
#include "constructions/layergrid.h"
#include "constructions/material.h"
#include "constructions/materialselector.h"
#include "constructions/opaqueconstruction.h"
#include "platform/dialogrunner.h"
#include "platform/helprouter.h"
#include "platform/userinterface.h"
#include "sortgrid.h"
#include "uifixture.h"

using namespace zor;
using F = TFrmConstructionLayersNonGlazing;

namespace {

constexpr int kBatt = 8, kBrick = 2, kPlaster = 10, kTimber = 201, kSteel = 202;

// Adds one material and passes its ownership to the list. Resistance is set for the upward
// direction only, which is the column the tests read.
void AddMaterial(TMaterials& list, int number, const std::string& name, bool thickReq, bool thickFixed, int thickness,
                 float resistance) {
    auto m = TMaterial::make(&list, true);
    m->mtIndex = number;
    m->boName = name;
    m->mtLevel_0_Name = "Group";
    m->mtLevel_1_Name = "Sub";
    m->mtThickReq = thickReq;
    m->mtThickFixed = thickFixed;
    m->mtThickness = thickness;
    m->mtResistanceUp = resistance;
    list.AddMaterial(std::move(m));
}

// Detail frame without a widget that records what it is told. Tests read its counters and flags to
// see when fixing data are enabled, cleared, saved or loaded. The limit starts at -1, so a call
// that sets any layer count can be told from no call at all.
class FakeDetail : public ConstructionDetailFrame {
public:
    QWidget* DetailWidget() override { return nullptr; }
    void EnableFixingData() override { fixingEnabled = true; }
    void DisableFixingData() override { fixingEnabled = false; }
    void ClearFixingData() override { ++cleared; }
    void SetCurrentLayer(TConstructionLayer* Layer) override { layer = Layer; }
    void LimitFixingLayerNo(int Count) override { limit = Count; }
    void saveToMaster() override { ++saves; }
    void LoadFromMaster() override { ++loads; }
    bool fixingEnabled = false;
    int cleared = 0, limit = -1, saves = 0, loads = 0;
    TConstructionLayer* layer = nullptr;
};

// Fixture with a construction list of two walls, a list grid, the layer grid and its host. "Brick
// veneer" has a timber-bridged batt and "Steel frame" a steel-bridged one, both as layer 2. Tests
// act on the widgets and then compare cells, layer objects and the fake detail's records.
class LayerGridTest : public zortest::UiTest {
protected:
    LayerGridTest() {
        auto lib = TMaterials::make(nullptr);
        AddMaterial(*lib, kBrick, "Brick", true, false, 110, 1.2f);
        AddMaterial(*lib, kBatt, "Batt", true, false, 90, 25.0f);
        AddMaterial(*lib, kPlaster, "Plasterboard", true, true, 10, 6.0f);
        AddMaterial(*lib, kTimber, "Timber (Softwood)", true, false, 0, 8.0f);
        AddMaterial(*lib, kSteel, "Steel", true, false, 0, 0.02f);
        lib->BridgingMaterials = {{"Timber (Softwood)", kTimber}, {"Steel", kSteel}};
        SetMaterialLibrary(std::move(lib));
        SetUserInterface(&ui.ui);
        SetHelpRouter(&help);

        list = TCnsExternals::make(nullptr, true);
        wall = Add("Brick veneer", {{kBrick, 110}, {kBatt, 90}, {kPlaster, 10}});
        other = Add("Steel frame", {{kBrick, 110}, {kBatt, 90}});
        Bridge(*other->Layer(2), ftSteel);
        Bridge(*wall->Layer(2), ftTimber);

        listGrid = std::make_unique<TSortGrid>();
        // One row more than there are constructions, because row 0 is the header. Tests that add
        // constructions must raise the count again before selecting them.
        listGrid->Core().SetRowCount(list->GetCount() + 1);
        host = std::make_unique<TfrmConstructionDetail>();
        // A plain pointer that is handed to the host below; the fixture does not delete it.
        grid = new F;
        grid->SetConstructionType(ctExternalWall);
        grid->SetConstructionList(list.get());
        grid->SetListGrid(listGrid.get());
        // The same fake goes to the grid here and to the host below, so its records cover calls
        // from either of them.
        grid->SetDetailFrame(&detail);
        grid->SetConstructionChanged([] {});
        host->SetLayerFrame(grid);
        host->SetConstructionFrame(&detail);
        host->EmbodiedChangeCheck = [this] { ++embodiedChecks; };
        host->resize(900, 500);
        host->show();
        // Tests start with "Brick veneer" selected unless they choose another construction.
        SelectInList(0);
    }
    ~LayerGridTest() override {
        // Has to happen by hand. Members are destroyed in reverse order, so the fake detail,
        // declared after the host, would otherwise be gone while the host and grid still point to
        // it. The help router and user interface are withdrawn after the widgets have finished.
        host.reset();
        SetHelpRouter(nullptr);
        SetUserInterface(nullptr);
    }

    TCnsExternal* Add(const std::string& name, const std::vector<std::pair<int, int>>& layers) {
        auto c = TCnsExternal::make(list.get(), true);
        c->boName = name;
        c->coNumLayers = static_cast<int>(layers.size());
        for (int i = 1; i <= c->coNumLayers; ++i) {
            // Layers count from 1 and the vector from 0, hence the i - 1. Values go into both the
            // layer object and the construction's own arrays, which Apply also keeps equal.
            c->LayerMaterial(i) = c->Layer(i)->clMaterial = layers[static_cast<std::size_t>(i - 1)].first;
            c->LayerThickness(i) = c->Layer(i)->clThickness = layers[static_cast<std::size_t>(i - 1)].second;
        }
        return static_cast<TCnsExternal*>(list->AddConstruction(std::move(c)));
    }

    static void Bridge(TConstructionLayer& layer, TConstructionLayerFrameTypes frame) {
        layer.clBridged = true;
        layer.clFrameType = frame;
        layer.clBridgeMaterial1 = frame == ftSteel ? kSteel : kTimber;
        // The fraction is stored directly, so these layers count as bridged without stud
        // dimensions.
        layer.StoredFraction1 = frame == ftSteel ? 0.02 : 0.12;
    }

    // Does what a click in the construction list would lead to. Pending changes are dropped first,
    // then the row is selected and the grid is told. Row index + 1 skips the header.
    void SelectInList(int index) {
        grid->ClearChanged();
        listGrid->Core().ClearSelection();
        listGrid->Core().SetRow(index + 1);
        listGrid->Core().SelectRow(index + 1, true);
        grid->AfterListRowSelected();
    }

    std::string Cell(int col, int row) const { return grid->sgConstructionLayers->Core().Cells(col, row); }
    int Rows() const { return grid->sgConstructionLayers->Core().RowCount(); }
    void SelectLayerRow(int row) {
        SortGridCore& g = grid->sgConstructionLayers->Core();
        g.ClearSelection();
        g.SetRow(row);
        g.SelectRow(row, true);
        // The handler is called explicitly, after the selection is in place, because it reads the
        // newly selected row.
        if (g.OnRowSelected) g.OnRowSelected();
    }
    // Typed into the thickness cell as the in-place editor ends an edit.
    void TypeThickness(int row, const std::string& text) {
        SelectLayerRow(row);
        grid->sgConstructionLayers->Core().SetEditText(F::colThick, row, text);
    }
    // A hidden column is recognised by its negative width.
    bool ColumnShown(int col) const { return grid->sgConstructionLayers->Core().ColWidths(col) >= 0; }

    ScopedScriptedDialogs dialogs;
    ScopedRecordingUI ui;
    RecordingHelpRouter help;
    std::unique_ptr<TCnsExternals> list;
    TCnsExternal* wall = nullptr;
    TCnsExternal* other = nullptr;
    std::unique_ptr<TSortGrid> listGrid;
    std::unique_ptr<TfrmConstructionDetail> host;
    F* grid = nullptr;
    FakeDetail detail;
    int embodiedChecks = 0;
};

// Row counts include the header, so 2 means one layer row. The last remaining layer cannot be
// deleted, and a construction with no layers still shows one blank row.
TEST_F(LayerGridTest, OneLayerShowsOneRowWithDeleteDisabledAndNoLayerOneEmptyRow) {
    Add("Single", {{kBrick, 110}});
    Add("Empty", {});
    listGrid->Core().SetRowCount(list->GetCount() + 1);
    SelectInList(2);
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(Cell(F::colMaterial, 1), "Brick");
    EXPECT_EQ(Cell(F::colThick, 1), "110");
    EXPECT_FALSE(grid->btnDelete->isEnabled());
    EXPECT_TRUE(grid->btnInsertBelow->isEnabled());
    SelectInList(3);
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(Cell(F::colLayer, 1), "");
    EXPECT_EQ(Cell(F::colMaterial, 1), "");
}

// Ten layers are the limit: once the tenth row exists, both insert buttons are off. The fixing
// data's layer limit follows the grid at once, while the construction still has nine layers until
// Apply.
TEST_F(LayerGridTest, InsertingBelowTheNinthOfNineGivesTenRowsAndStopsInserting) {
    auto* nine = Add("Nine", {{kBrick, 1}, {kBrick, 2}, {kBrick, 3}, {kBrick, 4}, {kBrick, 5}, {kBrick, 6},
                              {kBrick, 7}, {kBrick, 8}, {kBrick, 9}});
    listGrid->Core().SetRowCount(list->GetCount() + 1);
    SelectInList(2);
    SelectLayerRow(9);
    QTest::mouseClick(grid->btnInsertBelow, Qt::LeftButton);
    EXPECT_EQ(Rows(), 11);
    EXPECT_FALSE(grid->btnInsertAbove->isEnabled());
    EXPECT_FALSE(grid->btnInsertBelow->isEnabled());
    EXPECT_EQ(Cell(F::colLayer, 10), "10");
    EXPECT_EQ(Cell(F::colThick, 10), "0.0");
    for (int col : {F::colRUp, F::colRDown, F::colRBridge1, F::colRBridge2}) EXPECT_EQ(Cell(col, 10), "0") << col;
    EXPECT_EQ(Cell(F::colThick, 9), "9") << "the rows above stay";
    EXPECT_EQ(nine->coNumLayers, 9) << "the construction changes only with Apply";
    EXPECT_EQ(detail.limit, 10);
    EXPECT_TRUE(host->btnApply->isEnabled());
}

// Layer 2 is bridged with timber throughout. Switching bridging off hides its columns, its check
// box and its text, and switching it on brings them back from the layer, so hiding loses nothing.
TEST_F(LayerGridTest, RatingModeShowsFiveColumnsAndNoBridgedBoxNonRatingAllThirteen) {
    grid->SetBridgingEnabled(false);
    std::vector<int> shown;
    for (int col = 0; col < F::ColumnCount; ++col)
        if (ColumnShown(col)) shown.push_back(col);
    EXPECT_EQ(shown, (std::vector<int>{F::colLayer, F::colMaterial, F::colThick, F::colRUp, F::colRDown}));
    TFormatOptions format;
    bool check = false, combo = false, ellipsis = false;
    grid->sgConstructionLayers->Core().GetCellFormat(F::colBridged, 2, 0, format, check, combo, ellipsis);
    EXPECT_FALSE(check);
    EXPECT_EQ(Cell(F::colBridged, 2), "");

    grid->SetBridgingEnabled(true);
    for (int col = 0; col < F::ColumnCount; ++col) EXPECT_TRUE(ColumnShown(col)) << col;
    EXPECT_EQ(grid->sgConstructionLayers->Core().Cells(F::colBridgeMaterial2, 0), "Bridge Material 2");
    grid->sgConstructionLayers->Core().GetCellFormat(F::colBridged, 2, 0, format, check, combo, ellipsis);
    EXPECT_TRUE(check);
    EXPECT_EQ(Cell(F::colBridged, 2), "true");
    EXPECT_EQ(Cell(F::colFrameType, 2), "Timber");
}

// Unticking clears the row's cells but not the layer object, which is how a later cancel or a new
// selection can still bring the bridging back.
TEST_F(LayerGridTest, UntickingBridgedEmptiesTheRowsBridgeCells) {
    grid->SetBridgingEnabled(true);
    SelectLayerRow(2);
    grid->sgConstructionLayers->Core().SetChecked(F::colBridged, 2, false);
    EXPECT_EQ(Cell(F::colBridgeMaterial1, 2), "");
    EXPECT_EQ(Cell(F::colFrameType, 2), "");
    EXPECT_EQ(Cell(F::colBridgeMaterial2, 2), "");
    EXPECT_EQ(Cell(F::colBridgeData1, 2), "0.0000");
    EXPECT_EQ(Cell(F::colBridgeData2, 2), "0.0000");
    EXPECT_EQ(Cell(F::colRBridge1, 2), "0.0");
    EXPECT_EQ(Cell(F::colRBridge2, 2), "0.0");
    EXPECT_TRUE(grid->Changed());
    EXPECT_TRUE(wall->Layer(2)->clBridged) << "the tick is written by Apply";
}

// Whether a cell can be typed into is decided when it is selected, by changing the grid's options.
// A fixed thickness and a calculated R value turn editing off, and a free thickness turns it on.
TEST_F(LayerGridTest, FixedThicknessIsGreyAndNotEditableAndAChosenMaterialBringsItsThickness) {
    SortGridCore& g = grid->sgConstructionLayers->Core();
    TFormatOptions format;
    bool check = false, combo = false, ellipsis = false;
    bool can = true;
    g.GetCellFormat(F::colThick, 3, 0, format, check, combo, ellipsis);
    EXPECT_EQ(format.Font.Color, clGrayText) << "plasterboard fixes its thickness";
    g.OnSelectCell(F::colThick, 3, can);
    EXPECT_FALSE(g.Options() & goEditing);
    g.OnSelectCell(F::colThick, 2, can);
    EXPECT_TRUE(g.Options() & goEditing) << "a batt's thickness is typed";
    EXPECT_FALSE(g.Options() & goRowSelect);
    g.OnSelectCell(F::colRUp, 2, can);
    EXPECT_FALSE(g.Options() & (goEditing | goRowSelect));

    // The answer is queued before the dialog opens, because the call that opens it does not return
    // until the dialog has closed.
    dialogs.runner.answers.push_back([](QDialog& d) {
        auto& selector = static_cast<TfrmMaterialSelector&>(d);
        ASSERT_TRUE(selector.SelectNumber(kPlaster));
        selector.OKBtn->click();
    });
    SelectLayerRow(2);
    g.OnSetEllipsis(F::colMaterial, 2);
    EXPECT_EQ(Cell(F::colMaterial, 2), "Plasterboard");
    EXPECT_EQ(Cell(F::colThick, 2), "10");
    EXPECT_TRUE(host->btnApply->isEnabled());
}

// Keys go in one at a time, and an unsuitable one is dropped while the rest stay. So "12.5"
// becomes 125 and not 12, and "1e3" becomes 13.
TEST_F(LayerGridTest, ThicknessEditorTakesWholeNumbersWithALeadingMinus) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    for (const Case& c : {Case{"140", "140"}, Case{"-99", "-99"}, Case{"12.5", "125"}, Case{"1e3", "13"}}) {
        QLineEdit editor;
        grid->sgConstructionLayers->OnShapeEditor(editor, F::colThick, 2);
        QTest::keyClicks(&editor, c.typed);
        EXPECT_EQ(editor.text().toStdString(), c.shown) << c.typed;
    }
}

TEST_F(LayerGridTest, ApplyOfTenLayersRefreshesTheRCellsOfEveryRow) {
    auto* ten = Add("Ten", {{kBrick, 10}, {kBrick, 10}, {kBrick, 10}, {kBrick, 10}, {kBrick, 10}, {kBrick, 10},
                            {kBrick, 10}, {kBrick, 10}, {kBrick, 10}, {kBatt, 90}});
    listGrid->Core().SetRowCount(list->GetCount() + 1);
    SelectInList(2);
    ASSERT_EQ(Rows(), 11);
    host->ApplyPending();
    EXPECT_FALSE(host->ApplyRefused) << ui.ui.messages.size();
    EXPECT_EQ(ten->coNumLayers, 10);
    for (int row = 1; row <= 10; ++row) {
        // Brick gives 0.010 * 1.2 = 0.012, shown as "0.01", and the batt 0.090 * 25 = 2.25. Giving
        // row 10 a different material makes a refresh that stops one row early visible.
        const std::string expected = row == 10 ? "2.25" : "0.01";
        EXPECT_EQ(Cell(F::colRUp, row), expected) << row;
    }
}

// The dialog lists the clashing name alone. Rejecting it leaves the construction as it was and
// puts the old name back in the edit box. A name that is not in use is accepted without a dialog,
// so no further answer is queued.
TEST_F(LayerGridTest, RenamingToAnotherConstructionsNameAsksAndCancelKeepsTheName) {
    grid->edtDescription->setText("Steel frame");
    std::vector<std::string> listed;
    dialogs.runner.answers.push_back([&](QDialog& d) {
        auto& ask = static_cast<TfrmNewName&>(d);
        for (int i = 0; i < ask.lbCurrentItems->count(); ++i) listed.push_back(ask.lbCurrentItems->item(i)->text().toStdString());
        d.reject();
    });
    host->btnApplyClick();
    EXPECT_EQ(listed, (std::vector<std::string>{"Steel frame"}));
    EXPECT_EQ(wall->boName, "Brick veneer");
    EXPECT_EQ(grid->edtDescription->text(), "Brick veneer");

    grid->edtDescription->setText("Brick veneer R2.5");
    host->btnApplyClick();
    EXPECT_EQ(wall->boName, "Brick veneer R2.5");
}

// Edits live in the grid until Apply. Selecting another construction and coming back refills the
// cells from the layer, whose thickness was never changed.
TEST_F(LayerGridTest, SelectingAnotherConstructionDropsTheGridEdits) {
    grid->SetBridgingEnabled(true);
    TypeThickness(2, "140");
    grid->sgConstructionLayers->Core().SetChecked(F::colBridged, 2, false);
    SelectInList(1);
    SelectInList(0);
    EXPECT_EQ(Cell(F::colThick, 2), "90");
    EXPECT_EQ(Cell(F::colBridged, 2), "true");
    EXPECT_EQ(wall->Layer(2)->clThickness, 90);
}

TEST_F(LayerGridTest, ABridgedSteelLayerEnablesTheFixingDataAndUnbridgingClearsThem) {
    grid->SetBridgingEnabled(true);
    SelectInList(1);
    EXPECT_TRUE(grid->AnyBridgedSteel());
    EXPECT_TRUE(detail.fixingEnabled);
    SelectLayerRow(2);
    EXPECT_EQ(detail.layer, other->Layer(2));
    grid->sgConstructionLayers->Core().SetChecked(F::colBridged, 2, false);
    EXPECT_FALSE(detail.fixingEnabled);
    // Unticking disables the fixing data straight away. By the end of this update they have been
    // cleared exactly once.
    grid->UpdateFixingData();
    EXPECT_EQ(detail.cleared, 1);
}

TEST_F(LayerGridTest, CancelAfterANewBridgeMaterialGivesTheEarlierOneBack) {
    grid->SetBridgingEnabled(true);
    SelectLayerRow(2);
    dialogs.runner.answers.push_back([](QDialog& d) {
        auto& dialog = static_cast<TfrmBridgingMaterialSelector&>(d);
        QListWidgetItem* steel = dialog.lbMaterials->findItems("Steel", Qt::MatchExactly)[0];
        // List entries are not widgets, so the click goes to the viewport at the centre of the
        // entry's rectangle.
        QTest::mouseClick(dialog.lbMaterials->viewport(), Qt::LeftButton, {}, dialog.lbMaterials->visualItemRect(steel).center());
        dialog.btnOk->click();
    });
    grid->sgConstructionLayers->Core().OnSetEllipsis(F::colBridgeMaterial1, 2);
    // Unlike a typed thickness, a chosen bridge material is written to the layer before Apply.
    // Cancel therefore has to restore the layer object and not just reload the cells.
    ASSERT_EQ(wall->Layer(2)->clBridgeMaterial1, kSteel);
    EXPECT_EQ(Cell(F::colBridgeMaterial1, 2), "Steel");
    EXPECT_TRUE(host->btnCancel->isEnabled());
    QTest::mouseClick(host->btnCancel, Qt::LeftButton);
    EXPECT_EQ(wall->Layer(2)->clBridgeMaterial1, kTimber);
    EXPECT_EQ(Cell(F::colBridgeMaterial1, 2), "Timber (Softwood)");
    EXPECT_FALSE(host->btnApply->isEnabled());
    EXPECT_FALSE(host->btnCancel->isEnabled());
    EXPECT_EQ(detail.loads, 1);
}

// Inserting shifts the real layers at once: the steel-bridged batt moves from 2 to 3 and an empty
// layer, material -1, takes its place. Cancel must move everything back, including the parts that
// a shift could leave behind, such as a frame type on the unused third layer.
TEST_F(LayerGridTest, CancelAfterAnInsertAboveABridgedLayerGivesEveryLayerItsOwnBridging) {
    grid->SetBridgingEnabled(true);
    SelectInList(1);  // the steel-framed wall
    SelectLayerRow(2);
    QTest::mouseClick(grid->btnInsertAbove, Qt::LeftButton);
    EXPECT_EQ(Rows(), 4);
    EXPECT_EQ(other->Layer(3)->clFrameType, ftSteel) << "the frame type moves with its layer";
    EXPECT_EQ(other->Layer(2)->clMaterial, -1);
    QTest::mouseClick(host->btnCancel, Qt::LeftButton);
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(other->Layer(1)->clMaterial, kBrick);
    EXPECT_FALSE(other->Layer(1)->clBridged);
    EXPECT_EQ(other->Layer(1)->clFrameType, ftNone);
    EXPECT_EQ(other->Layer(2)->clMaterial, kBatt);
    EXPECT_TRUE(other->Layer(2)->clBridged);
    EXPECT_EQ(other->Layer(2)->clFrameType, ftSteel);
    EXPECT_EQ(other->Layer(2)->clBridgeMaterial1, kSteel);
    EXPECT_EQ(other->Layer(3)->clFrameType, ftNone);
    EXPECT_EQ(other->coNumLayers, 2);
    // The other construction was never touched.
    EXPECT_EQ(wall->Layer(2)->clFrameType, ftTimber);
    EXPECT_EQ(wall->Layer(3)->clMaterial, kPlaster);
}

// The insert has already moved the brick to layer 2 when the selection changes. Undoing it has to
// reach the construction that was edited; applied to the newly selected one, it would overwrite
// that wall's layers and leave the blank layer in the first.
TEST_F(LayerGridTest, InsertedLayersLeaveWithTheirConstructionWhenAnotherIsSelected) {
    SelectLayerRow(1);
    QTest::mouseClick(grid->btnInsertAbove, Qt::LeftButton);
    EXPECT_EQ(wall->Layer(2)->clMaterial, kBrick);
    SelectInList(1);
    EXPECT_EQ(other->Layer(1)->clMaterial, kBrick) << "the other construction keeps its layers";
    EXPECT_EQ(other->Layer(2)->clMaterial, kBatt);
    EXPECT_EQ(wall->Layer(1)->clMaterial, kBrick) << "the inserted layer is gone from its own construction";
    EXPECT_EQ(wall->Layer(2)->clMaterial, kBatt);
    EXPECT_EQ(wall->Layer(2)->clFrameType, ftTimber);
    EXPECT_EQ(wall->Layer(3)->clMaterial, kPlaster);
}

// Deleting asks every time, which is why two messages are expected. After Yes the layer leaves the
// construction without waiting for Apply, and the batt arrives as layer 1 together with its timber
// frame type.
TEST_F(LayerGridTest, DeleteAsksAndRemovesTheLayerWithItsFrameType) {
    grid->SetBridgingEnabled(true);
    SelectLayerRow(1);
    ui.ui.answers.push_back(mrNo);
    QTest::mouseClick(grid->btnDelete, Qt::LeftButton);
    EXPECT_EQ(wall->coNumLayers, 3);
    ui.ui.answers.push_back(mrYes);
    QTest::mouseClick(grid->btnDelete, Qt::LeftButton);
    ASSERT_EQ(ui.ui.messages.size(), 2u);
    EXPECT_EQ(ui.ui.messages[1].message, "Are you sure you want to delete?");
    EXPECT_EQ(wall->coNumLayers, 2);
    EXPECT_EQ(wall->Layer(1)->clMaterial, kBatt);
    EXPECT_EQ(wall->Layer(1)->clFrameType, ftTimber);
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(Cell(F::colFrameType, 1), "Timber");
    EXPECT_EQ(detail.limit, 2);
}

// ---- the host

TEST_F(LayerGridTest, ApplyWithAZeroThicknessIsRefusedAndSavesNothing) {
    TypeThickness(2, "0");
    EXPECT_TRUE(host->btnApply->isEnabled());
    QTest::mouseClick(host->btnApply, Qt::LeftButton);
    EXPECT_TRUE(host->ApplyRefused);
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_NE(ui.ui.messages[0].message.find("zero (0) material thickness"), std::string::npos) << ui.ui.messages[0].message;
    EXPECT_TRUE(host->btnApply->isEnabled());
    EXPECT_TRUE(host->btnCancel->isEnabled());
    EXPECT_EQ(wall->Layer(2)->clThickness, 90);
    EXPECT_EQ(detail.saves, 0);
    EXPECT_EQ(embodiedChecks, 0);
}

TEST_F(LayerGridTest, ApplyOfANonIntegerThicknessIsRefused) {
    // The text is put straight into the cell, past the editor's key filter that would have made it
    // "125". The check on Apply must therefore catch decimals by itself.
    TypeThickness(2, "12.5");
    host->ApplyPending();
    EXPECT_TRUE(host->ApplyRefused);
    EXPECT_EQ(wall->Layer(2)->clThickness, 90);
    EXPECT_EQ(detail.saves, 0);
    EXPECT_EQ(embodiedChecks, 0);
}

// Apply writes the thickness to both places that hold it and then switches itself off.
// ApplyPending does not depend on that state: it saves again with no edit pending, so the counters
// go from 1 to 2 and the grid's 140 replaces the 0.
TEST_F(LayerGridTest, ApplySavesTheGridAndPendingApplyChecksAndSavesAgain) {
    TypeThickness(2, "140");
    QTest::keyClick(grid->edtDescription, Qt::Key_Return);  // Enter applies
    EXPECT_FALSE(host->ApplyRefused);
    EXPECT_EQ(wall->Layer(2)->clThickness, 140);
    EXPECT_EQ(wall->LayerThickness(2), 140);
    EXPECT_EQ(detail.saves, 1);
    EXPECT_EQ(embodiedChecks, 1);
    EXPECT_FALSE(host->btnApply->isEnabled());
    EXPECT_FALSE(grid->Changed());

    wall->Layer(2)->clThickness = 0;  // a change behind the grid's back is checked and overwritten
    host->ApplyPending();
    EXPECT_FALSE(host->ApplyRefused);
    EXPECT_EQ(wall->Layer(2)->clThickness, 140);
    EXPECT_EQ(detail.saves, 2);
    EXPECT_EQ(embodiedChecks, 2);
}

TEST_F(LayerGridTest, HelpFollowsTheConstructionType) {
    const int expected[] = {1620, 1690, 1615, 1630, 1640, 1660, 1680, 1670};
    // The count must grow by exactly one per click, so a type that sent no request could not pass
    // by matching the previous one.
    for (int type = 0; type < 8; ++type) {
        host->ConstructionType = type;
        QTest::mouseClick(host->btnHelp, Qt::LeftButton);
        ASSERT_EQ(help.requests.size(), static_cast<std::size_t>(type + 1));
        EXPECT_EQ(help.requests.back().Context, expected[type]) << type;
    }
    // Type 8 lies past the end of the known types. Help then sends no request, and the count stays
    // at 8.
    host->ConstructionType = 8;
    host->btnHelpClick();
    EXPECT_EQ(help.requests.size(), 8u);
}

}  // namespace
