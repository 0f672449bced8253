#pragma once
// The layers (panes and gaps) of a glazed construction: layer number, material and thickness of the
// one construction selected in the list, read only. Glazed constructions keep their layers as the
// library gave them, so saving writes the same layers back; a row without a layer number and a
// material is the empty row an empty construction shows, not a layer, and is never written.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <functional>

#include "common/zorbase.h"
#include "constructions/constructiondetailhost.h"
#include "databook/editorhost.h"
#include "sortgrid.h"

namespace zor {

class TConstruction;
class TConstructions;
class TMaterial;

class TFrmConstructionLayers : public TfrmZorBase, public LayerListFrame {
    Q_OBJECT
public:
    enum Column { colLayer, colMaterial, colThick, ColumnCount };

    explicit TFrmConstructionLayers(QWidget* parent = nullptr);

    // ---- set up by the content
    void SetConstructionType(TConstructionType Type) { type_ = Type; }
    TConstructionType ConstructionType() const { return type_; }
    void SetConstructionList(TConstructions* List) { list_ = List; }
    void SetListGrid(TSortGrid* Grid) { listGrid_ = Grid; }
    void SetConstructionChanged(std::function<void()> f) { constructionChanged_ = std::move(f); }
    void SetOnEditPending(std::function<void()> f) { onEditPending_ = std::move(f); }
    void SetOnEditCleared(std::function<void()> f) { onEditCleared_ = std::move(f); }
    void SetOnApplyRequest(std::function<void()> f) { onApplyRequest_ = std::move(f); }
    void SetEditorHost(EditorHost* Host) { host_ = Host; }

    // ---- the frame's operations
    void LoadFromMaster() override;
    void saveToMaster() override;
    void LoadMaterialLayers(TConstruction& Construction);
    void saveMaterialLayers(TConstruction& Construction);
    void ClearDetail();
    void setupMisc();
    void ClearGrid();
    void SaveIfChanged();
    void AfterListRowSelected() { LoadFromMaster(); }
    void DataWasChanged();
    bool Changed() const { return changed_; }
    void ClearChanged() { changed_ = false; }
    const TMaterial* RowMaterial(int Row) const { return rowMaterial_[static_cast<std::size_t>(Row)]; }

    QLineEdit* edtDescription;
    TSortGrid* sgConstructionLayers;
    QPushButton* btnInsertAbove;
    QPushButton* btnInsertBelow;
    QPushButton* btnDelete;
    QLabel* lblUpper;
    QLabel* lblLower;
    QLabel* imgDash;

private:
    int selectedListCount() const;
    bool readOnlyType() const { return type_ == ctWindow || type_ == ctSkylight || type_ == ctRoofWindow; }
    void NotifyEditState();
    EditorHost& Host() const { return host_ ? *host_ : DetachedEditorHost(); }

    TConstructionType type_ = ctWindow;
    TConstructions* list_ = nullptr;
    TSortGrid* listGrid_ = nullptr;
    EditorHost* host_ = nullptr;
    std::function<void()> constructionChanged_, onEditPending_, onEditCleared_, onApplyRequest_;
    std::array<const TMaterial*, MaxConstructionLayers + 1> rowMaterial_{};
    bool first_ = false;
    bool changed_ = false;
};

}  // namespace zor
