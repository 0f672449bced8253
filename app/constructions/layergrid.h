#pragma once
// The layer grid of an opaque construction (external walls, doors, floors/ceilings, internal walls,
// roofs): one row per layer from the outside down, its material, thickness and R values, and in
// non-rating mode the thermal bridging of every layer. Material, thickness and the Bridged tick stay
// in the grid until the host's Apply; the bridging dialogs, Insert and Delete change the layer
// objects at once, and the bridging snapshot lets Cancel undo the dialogs.
//
// Snapshot and inserted-row marks are kept per construction (by code) and move with their layers
// through inserts and deletes, so that Cancel, or loading after another construction was selected,
// gives every layer its own bridging back and removes only the inserted layers of the construction
// they were inserted in.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/zorbase.h"
#include "databook/editorhost.h"
#include "sortgrid.h"
#include "constructions/construction.h"
#include "constructions/constructionlayer.h"
#include "constructions/layerchecks.h"

namespace zor {

class TConstructions;
class TMaterial;

// The construction detail that the layer grid drives: its fixing data follow the bridged steel
// layers, and it learns the selected layer and how many layers there are. The host saves and
// reloads it with Apply and Cancel.
class ConstructionDetailFrame {
public:
    virtual ~ConstructionDetailFrame() = default;
    virtual QWidget* DetailWidget() = 0;
    virtual void EnableFixingData() = 0;
    virtual void DisableFixingData() = 0;
    virtual void ClearFixingData() = 0;
    virtual void SetCurrentLayer(TConstructionLayer* Layer) = 0;
    virtual void LimitFixingLayerNo(int Count) = 0;
    // Only the one-sided detail takes the bridged layer from the Bridged tick.
    virtual bool FollowsBridgedLayer() const { return true; }
    virtual void saveToMaster() = 0;
    virtual void LoadFromMaster() = 0;
};

// What the bridging snapshot keeps of one layer (not the tick, the material or the thickness).
struct LayerBridging {
    DirectionValues Bridge1Resistance{}, Bridge2Resistance{};
    double Fraction1 = 0, Fraction2 = 0;
    bool Calculated1 = false, Calculated2 = false;
    int BridgeMaterial1 = 0, BridgeMaterial2 = 0;
    float Gap1Thick = 0, Gap1Width = 0, Gap2Thick = 0, Gap2Width = 0;
    BridgingDimensions Bridging1, Bridging2;
    TConstructionLayerFrameTypes FrameType = ftNone;

    static LayerBridging Of(const TConstructionLayer& Layer);
    void WriteTo(TConstructionLayer& Layer) const;
};

// The description edit's text as the construction's name, when it is neither "(Multi-selected)" nor
// the name already; another construction's name of the list asks for a new one.
void ApplyDescription(TConstructions& List, TConstruction& Construction, QLineEdit* Description);

class TFrmConstructionLayersNonGlazing : public TfrmZorBase {
    Q_OBJECT
public:
    enum Column {
        colBridged, colLayer, colMaterial, colThick, colRUp, colRDown, colBridgeMaterial1, colBridgeData1,
        colFrameType, colRBridge1, colBridgeMaterial2, colBridgeData2, colRBridge2, ColumnCount
    };
    static constexpr int MaxRows = MaxConstructionLayers;

    explicit TFrmConstructionLayersNonGlazing(QWidget* parent = nullptr);

    // ---- set up by the content
    void SetConstructionType(TConstructionType Type) { type_ = Type; }
    TConstructionType ConstructionType() const { return type_; }
    void SetConstructionList(TConstructions* List) { list_ = List; }
    void SetListGrid(TSortGrid* Grid) { listGrid_ = Grid; }
    void SetDetailFrame(ConstructionDetailFrame* Detail) { detail_ = Detail; }
    void SetConstructionChanged(std::function<void()> Handler) { checker_.ConstructionChanged = std::move(Handler); }
    void SetOnEditPending(std::function<void()> f) { onEditPending_ = std::move(f); }
    void SetOnEditCleared(std::function<void()> f) { onEditCleared_ = std::move(f); }
    void SetOnApplyRequest(std::function<void()> f) { onApplyRequest_ = std::move(f); }
    // Where edits invalidate the results (a detached host until set).
    void SetEditorHost(EditorHost* Host) { host_ = Host; }

    // ---- the frame's operations
    void LoadFromMaster();
    void saveToMaster();
    void LoadMaterialLayers(TConstruction& Construction);
    void SaveMaterialLayers(TConstruction& Construction);
    void ClearDetail();
    void setupMisc();
    void ClearGrid();
    // Unapplied grid edits are dropped when another construction is selected (saving them here
    // would bypass Apply's layer check).
    void SaveIfChanged() {}
    void AfterListRowSelected();
    void SetBridgingEnabled(bool Enabled);
    bool BridgingEnabled() const { return bridging_; }
    void RefreshBridgedState();
    bool AnyBridgedSteel() const;
    void UpdateFixingData();
    void SnapshotBridging();
    void RestoreBridging();
    // The grid check of the shown rows (true: errors shown, Apply refused).
    bool CheckLayers();
    void NotifyEditState();
    void DataWasChanged();
    bool Changed() const { return changed_; }
    void ClearChanged() { changed_ = false; }
    const ConstructionTotals& Totals() const { return checker_.Totals; }
    // The first construction, in list order, whose list row is selected.
    TConstruction* FirstSelected() const;
    TConstructionLayer* CurrentLayer() const { return currentLayer_; }
    const TMaterial* RowMaterial(int Row) const { return rowMaterial_[static_cast<std::size_t>(Row)]; }

    void btnInsertAboveClick();
    void btnInsertBelowClick();
    void btnDeleteClick();

    QLineEdit* edtDescription;
    TSortGrid* sgConstructionLayers;
    QPushButton* btnInsertAbove;
    QPushButton* btnInsertBelow;
    QPushButton* btnDelete;
    QLabel* lblUpper;
    QLabel* lblLower;
    QLabel* imgDash;
    QLineEdit* edtTotalRUp;
    QLineEdit* edtTotalRDown;
    QLineEdit* edtTotalUUp;
    QLineEdit* edtTotalUDown;

private:
    bool glazedType() const { return type_ == ctWindow || type_ == ctSkylight || type_ == ctRoofWindow; }
    int selectedLayerRow() const;
    int selectedListCount() const;
    std::string cell(int col, int row) const;
    void setCell(int col, int row, const std::string& text);
    bool ticked(int row) const;
    void setEmptyRowTexts(int row, const char* thickText, const char* rText);
    void clearBridgeCells(int row, const char* rText);
    void showTotals();
    void ShowBridgingColumns();
    void insertAt(int p);
    void shiftRowsDown(int p);
    void undoInsertions();
    void layerRowSelected();
    void selectCell(int col, int row, bool& canSelect);
    void cellFormat(int col, int row, unsigned state, TFormatOptions& format, bool& check, bool& ellipsis);
    void setChecked(int row, bool state);
    void setEllipsis(int col, int row);
    void setEditText(int col, int row);
    void descriptionChanged();
    void refreshRowR(int row, TConstructionLayer& layer);

    TConstructionType type_ = ctExternalWall;
    TConstructions* list_ = nullptr;
    TSortGrid* listGrid_ = nullptr;
    ConstructionDetailFrame* detail_ = nullptr;
    LayerChecker checker_;
    EditorHost* host_ = nullptr;
    std::function<void()> onEditPending_, onEditCleared_, onApplyRequest_;
    bool bridging_ = false;
    bool changed_ = false;
    TConstructionLayer* currentLayer_ = nullptr;
    std::array<const TMaterial*, MaxRows + 2> rowMaterial_{};
    // Per construction code: the inserted-row marks by layer position (1 to 11), and the bridging
    // snapshot by layer position (index 0 is layer 1).
    std::map<int, std::array<bool, MaxRows + 2>> inserted_;
    std::map<int, std::vector<LayerBridging>> snapshot_;
};

}  // namespace zor
