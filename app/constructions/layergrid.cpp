/*
 * Edits the layers of a non-glazed construction in a grid, with bridging, resistances and totals.
 * Loading copies the first selected construction into cell texts, and saving reads those texts
 * back, so the cells hold the pending edit. Some actions do not wait for saving: inserting and
 * deleting rows and the bridging dialogs change the layer objects at once. For that reason
 * inserted rows are marked and bridging is kept in snapshots, both by construction code, so that
 * they can be taken back. Edits made while the program is loading are ignored, which lets the
 * frame fill itself quietly.
 */
#include "constructions/layergrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "common/controls.h"
#include "common/enterapplies.h"
#include "common/loadingscope.h"
#include "common/newname.h"
#include "config/globals.h"
#include "constructions/bridgingdialogs.h"
#include "constructions/constructionlist.h"
#include "constructions/material.h"
#include "constructions/materialselector.h"
#include "platform/dialogrunner.h"
#include "platform/userinterface.h"

namespace zor {

namespace {

// Looked up by column number, both in the constructor and in ShowBridgingColumns, so the order
// here must match the Column enum.
const char* const kHeaders[] = {"Bridged",     "Layer",          "Material",      "Thick. (mm)",       "R layer (Up)",
                                "R layer (Down)", "Bridge Material 1", "Bridge Data 1", "Frame Type", "R bridge 1",
                                "Bridge Material 2", "Bridge Data 2", "R bridge 2"};

constexpr int kMaxGridRows = TFrmConstructionLayersNonGlazing::MaxRows + 1;

// Zero with four decimals comes out as "0.0000", the text cellFormat compares with to see that a
// bridge has no fraction yet; a change of format must be made in both places. snprintf cuts off a
// longer text at the buffer's end.
std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// A type other than these two gives an empty text. "Steel" is more than display, since
// AnyBridgedSteel searches the cells for it.
std::string FrameTypeName(TConstructionLayerFrameTypes type) {
    return type == ftTimber ? "Timber" : type == ftSteel ? "Steel" : "";
}

// An index missing from the list gives an empty name, which PickListIndex turns into 0 on saving.
std::string PickListName(const MaterialPickList& list, int material) {
    for (const auto& [name, index] : list)
        if (index == material) return name;
    return {};
}

// Returns the index of the first entry with this name, so entries of equal name cannot be told
// apart. An empty or unknown name gives 0.
int PickListIndex(const MaterialPickList& list, const std::string& name) {
    for (const auto& [entry, index] : list)
        if (entry == name) return index;
    return 0;
}

// Relies on the order of the columns: everything from the first bridge material to the last column
// belongs to bridging. A new column placed after it would be hidden along with them.
bool IsBridgingColumn(int col) {
    using F = TFrmConstructionLayersNonGlazing;
    return col == F::colBridged || col >= F::colBridgeMaterial1;
}

// Throws on an empty text, on one that is no number and on one with something after the number:
// "12 mm" uses 2 of 5 characters and is refused. Callers therefore test for empty cells or rely on
// cells preset with a number.
double CellNumber(const std::string& text) {
    std::size_t used = 0;
    const double value = std::stod(text, &used);
    if (used != text.size()) throw std::invalid_argument(text);
    return value;
}

// The layer's frame type travels with its contents: AssignLayer leaves it where it was.
void MoveLayer(TConstructionLayer& to, const TConstructionLayer& from) {
    to.AssignLayer(from);
    to.clFrameType = from.clFrameType;
}

}  // namespace

// Copies the bridging of one layer, without its material and thickness. The fractions come through
// the getters, while WriteTo puts them into the stored fields.
LayerBridging LayerBridging::Of(const TConstructionLayer& l) {
    LayerBridging b;
    b.Bridge1Resistance = l.Bridge1Resistance;
    b.Bridge2Resistance = l.Bridge2Resistance;
    b.Fraction1 = l.GetBridgedFraction1();
    b.Fraction2 = l.GetBridgedFraction2();
    b.Calculated1 = l.WorkingFlag1;
    b.Calculated2 = l.WorkingFlag2;
    b.BridgeMaterial1 = l.clBridgeMaterial1;
    b.BridgeMaterial2 = l.clBridgeMaterial2;
    b.Gap1Thick = l.clBridgeMaterial1SmallAirGapThick;
    b.Gap1Width = l.clBridgeMaterial1SmallAirGapWidth;
    b.Gap2Thick = l.clBridgeMaterial2SmallAirGapThick;
    b.Gap2Width = l.clBridgeMaterial2SmallAirGapWidth;
    b.Bridging1 = l.Bridging1;
    b.Bridging2 = l.Bridging2;
    b.FrameType = l.clFrameType;
    return b;
}

// The counterpart of Of. A field added to one must be added to the other, or Cancel would leave it
// changed.
void LayerBridging::WriteTo(TConstructionLayer& l) const {
    l.Bridge1Resistance = Bridge1Resistance;
    l.Bridge2Resistance = Bridge2Resistance;
    l.StoredFraction1 = Fraction1;
    l.StoredFraction2 = Fraction2;
    l.WorkingFlag1 = Calculated1;
    l.WorkingFlag2 = Calculated2;
    l.clBridgeMaterial1 = BridgeMaterial1;
    l.clBridgeMaterial2 = BridgeMaterial2;
    l.clBridgeMaterial1SmallAirGapThick = Gap1Thick;
    l.clBridgeMaterial1SmallAirGapWidth = Gap1Width;
    l.clBridgeMaterial2SmallAirGapThick = Gap2Thick;
    l.clBridgeMaterial2SmallAirGapWidth = Gap2Width;
    l.Bridging1 = Bridging1;
    l.Bridging2 = Bridging2;
    l.clFrameType = FrameType;
}

TFrmConstructionLayersNonGlazing::TFrmConstructionLayersNonGlazing(QWidget* parent) : TfrmZorBase(parent) {
    QWidget* c = client();
    edtDescription = MakeEdit(c, "edtDescription");
    sgConstructionLayers = new TSortGrid(c);
    sgConstructionLayers->setObjectName("sgConstructionLayers");
    btnInsertAbove = MakeButton(c, "btnInsertAbove", "Insert Above");
    btnInsertBelow = MakeButton(c, "btnInsertBelow", "Insert Below");
    btnDelete = MakeButton(c, "btnDelete", "Delete");
    lblUpper = MakeLabel(c, "External");
    lblUpper->setObjectName("lblUpper");
    lblLower = MakeLabel(c, "Internal");
    lblLower->setObjectName("lblLower");
    imgDash = MakeLabel(c, "|");
    imgDash->setObjectName("imgDash");
    imgDash->setAlignment(Qt::AlignCenter);

    // The totals are results from the checker, shown in read-only boxes of equal width.
    auto total = [c](const char* name) {
        QLineEdit* e = MakeEdit(c, name);
        e->setReadOnly(true);
        e->setFixedWidth(60);
        e->setStyleSheet("background-color: #C0DCC0");  // money green
        return e;
    };
    edtTotalRUp = total("edtTotalRUp");
    edtTotalRDown = total("edtTotalRDown");
    edtTotalUUp = total("edtTotalUUp");
    edtTotalUDown = total("edtTotalUDown");

    auto* top = new QHBoxLayout;
    top->addWidget(MakeLabel(c, "Description:", edtDescription));
    top->addWidget(edtDescription, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(lblUpper);
    side->addWidget(imgDash, 1);
    side->addWidget(lblLower);
    auto* middle = new QHBoxLayout;
    middle->addLayout(side);
    middle->addWidget(sgConstructionLayers, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnInsertAbove);
    buttons->addWidget(btnInsertBelow);
    buttons->addWidget(btnDelete);
    buttons->addStretch();
    middle->addLayout(buttons);
    auto* totals = new QGridLayout;
    totals->addWidget(MakeLabel(c, "Total R (heat flow up):", edtTotalRUp), 0, 0);
    totals->addWidget(edtTotalRUp, 0, 1);
    totals->addWidget(MakeLabel(c, "m²K/W"), 0, 2);
    totals->addWidget(MakeLabel(c, "Total R (heat flow down):", edtTotalRDown), 0, 3);
    totals->addWidget(edtTotalRDown, 0, 4);
    totals->addWidget(MakeLabel(c, "m²K/W"), 0, 5);
    totals->addWidget(MakeLabel(c, "Total U (heat flow up):", edtTotalUUp), 1, 0);
    totals->addWidget(edtTotalUUp, 1, 1);
    totals->addWidget(MakeLabel(c, "W/m²K"), 1, 2);
    totals->addWidget(MakeLabel(c, "Total U (heat flow down):", edtTotalUDown), 1, 3);
    totals->addWidget(edtTotalUDown, 1, 4);
    totals->addWidget(MakeLabel(c, "W/m²K"), 1, 5);
    auto* layout = new QVBoxLayout(c);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addLayout(totals);
    c->setMinimumSize(760, 190);

    SortGridCore& g = sgConstructionLayers->Core();
    g.SetColCount(ColumnCount);
    g.SetRowCount(2);
    g.SetDefaultRowHeight(18);
    for (int col = 0; col < ColumnCount; ++col) g.SetCells(col, 0, kHeaders[col]);
    // Starts with whole-row selection and no editing; selectCell switches both for the cell being
    // entered.
    g.SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRowSelect);

    g.OnGetCellFormat = [this](int col, int row, TGridDrawState state, TFormatOptions& format, bool& check, bool&,
                               bool& ellipsis) { cellFormat(col, row, state, format, check, ellipsis); };
    g.OnSetChecked = [this](int, int row, bool state) { setChecked(row, state); };
    g.OnSetEllipsis = [this](int col, int row) { setEllipsis(col, row); };
    g.OnSelectCell = [this](int col, int row, bool& canSelect) { selectCell(col, row, canSelect); };
    g.OnRowSelected = [this] { layerRowSelected(); };
    g.OnSetEditText = [this](int col, int row, const std::string&) { setEditText(col, row); };
    g.OnModified = [this] { DataWasChanged(); };
    // Whole millimetres only; a leading minus is allowed so that the layer check can name it.
    sgConstructionLayers->OnShapeEditor = [](QLineEdit& editor, int col, int) {
        // The editor becomes the validator's parent, so Qt deletes the validator together with it.
        if (col == colThick) editor.setValidator(new QRegularExpressionValidator(QRegularExpression("-?\\d{0,6}"), &editor));
    };

    connect(edtDescription, &QLineEdit::textChanged, this, [this] { descriptionChanged(); });
    connect(btnInsertAbove, &QPushButton::clicked, this, [this] { btnInsertAboveClick(); });
    connect(btnInsertBelow, &QPushButton::clicked, this, [this] { btnInsertBelowClick(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
    // The grid handles Enter itself unless an in-place editor is open, so it asks for Apply on its own.
    for (QWidget* scope : {c, static_cast<QWidget*>(sgConstructionLayers)})
        InstallEnterApplies(scope, [this] {
            if (onApplyRequest_) onApplyRequest_();
        });

    // Brings the grid to its empty state and blanks the bridging headings if bridging is off.
    ClearGrid();
    ShowBridgingColumns();
}

// ---- helpers

std::string TFrmConstructionLayersNonGlazing::cell(int col, int row) const {
    return sgConstructionLayers->Core().Cells(col, row);
}

void TFrmConstructionLayersNonGlazing::setCell(int col, int row, const std::string& text) {
    sgConstructionLayers->Core().SetCells(col, row, text);
}

bool TFrmConstructionLayersNonGlazing::ticked(int row) const { return cell(colBridged, row) == "true"; }

int TFrmConstructionLayersNonGlazing::selectedListCount() const {
    if (!list_ || !listGrid_) return 0;
    int count = 0;
    for (int i = 0; i < list_->GetCount(); ++i)
        if (listGrid_->Core().IsRowSelected(i + 1)) ++count;
    return count;
}

// Returns the topmost selected construction, or null if none is selected or the list or grid is
// not yet set. It returns one for a multiple selection too, so code that needs exactly one must
// also ask selectedListCount.
TConstruction* TFrmConstructionLayersNonGlazing::FirstSelected() const {
    if (!list_ || !listGrid_) return nullptr;
    for (int i = 0; i < list_->GetCount(); ++i)
        if (listGrid_->Core().IsRowSelected(i + 1)) return list_->GetConstruction(i);
    return nullptr;
}

// Returns the topmost selected layer row, or 0 if there is none. Row 0 is the heading, so 0 can
// never mean a layer.
int TFrmConstructionLayersNonGlazing::selectedLayerRow() const {
    const SortGridCore& g = sgConstructionLayers->Core();
    for (int row = 1; row <= MaxRows && row < g.RowCount(); ++row)
        if (g.IsRowSelected(row)) return row;
    return 0;
}

// A loaded row and an inserted one differ only in how their zeros read.
void TFrmConstructionLayersNonGlazing::setEmptyRowTexts(int row, const char* thickText, const char* rText) {
    for (int col = 0; col < ColumnCount; ++col) setCell(col, row, "");
    setCell(colLayer, row, std::to_string(row));
    setCell(colThick, row, thickText);
    setCell(colRUp, row, rText);
    setCell(colRDown, row, rText);
    // The fraction cells always get a number, because SaveMaterialLayers reads them for a ticked
    // row without testing for an empty text.
    setCell(colBridgeData1, row, "0.0000");
    setCell(colBridgeData2, row, "0.0000");
    setCell(colRBridge1, row, rText);
    setCell(colRBridge2, row, rText);
}

// Resets the bridge cells only and leaves the tick, the material and the thickness as they are.
// The layer object is not touched either.
void TFrmConstructionLayersNonGlazing::clearBridgeCells(int row, const char* rText) {
    setCell(colBridgeMaterial1, row, "");
    setCell(colFrameType, row, "");
    setCell(colBridgeMaterial2, row, "");
    setCell(colBridgeData1, row, "0.0000");
    setCell(colBridgeData2, row, "0.0000");
    setCell(colRBridge1, row, rText);
    setCell(colRBridge2, row, rText);
}

void TFrmConstructionLayersNonGlazing::showTotals() {
    const ConstructionTotals& t = checker_.Totals;
    edtTotalRUp->setText(QString::fromStdString(t.RUp));
    edtTotalRDown->setText(QString::fromStdString(t.RDown));
    edtTotalUUp->setText(QString::fromStdString(t.UUp));
    edtTotalUDown->setText(QString::fromStdString(t.UDown));
}

// Each bridge has a single resistance column, which shows the hfUp value; only the layer itself
// shows both directions.
void TFrmConstructionLayersNonGlazing::refreshRowR(int row, TConstructionLayer& layer) {
    setCell(colRUp, row, Fixed(layer.LayerResistance[hfUp], 2));
    setCell(colRDown, row, Fixed(layer.LayerResistance[hfDown], 2));
    setCell(colRBridge1, row, Fixed(layer.Bridge1Resistance[hfUp], 2));
    setCell(colRBridge2, row, Fixed(layer.Bridge2Resistance[hfUp], 2));
}

// ---- loading and saving

void TFrmConstructionLayersNonGlazing::ClearGrid() {
    SortGridCore& g = sgConstructionLayers->Core();
    g.SetRowCount(2);
    g.SetColCount(ColumnCount);
    g.ClearSelection();
    g.SetRow(1);
    g.SelectRow(1, true);
    for (int col = 0; col < ColumnCount; ++col) setCell(col, 1, "");
    rowMaterial_.fill(nullptr);
}

void TFrmConstructionLayersNonGlazing::ClearDetail() {
    {
        // Only clearing the description needs the loading state: its textChanged handler ends in
        // DataWasChanged, which does nothing while the program is loading.
        LoadingScope loading;
        edtDescription->clear();
    }
    ClearGrid();
    // The pointer leads into a construction's layer objects and must not outlive the rows it was
    // taken from.
    currentLayer_ = nullptr;
    checker_.ClearTotals();
    showTotals();
}

void TFrmConstructionLayersNonGlazing::undoInsertions() {
    // Each construction takes back only the rows inserted into it, wherever it is now selected.
    for (auto& [code, marks] : inserted_) {
        TConstruction* c = list_ ? list_->getByBoCode(code, false) : nullptr;
        // Without layer objects, insertAt changed only the grid, so there is nothing to take back.
        if (!c || !c->UsesLayerObjects()) continue;
        int undone = 0;
        for (int k = 1; k <= MaxRows + 1; ++k) {
            if (!marks[static_cast<std::size_t>(k)]) continue;
            // The marks hold positions from before the undo, and each removed row moves the rest
            // up by one. With marks at 2 and 4, the first pass removes layer 2, and the old layer
            // 4 is then found at 4 - 1 = 3.
            const int at = k - undone;
            // Closes the gap by pulling the following layers up. The layer count needs no change,
            // since an insertion does not raise coNumLayers until it is saved.
            for (int pos = at; pos < MaxRows; ++pos) MoveLayer(*c->Layer(pos), *c->Layer(pos + 1));
            // The snapshot got an entry for the inserted row as well. Removing it keeps entry n -
            // 1 matched to layer n for RestoreBridging.
            auto snap = snapshot_.find(code);
            if (snap != snapshot_.end() && at - 1 < static_cast<int>(snap->second.size()))
                snap->second.erase(snap->second.begin() + (at - 1));
            ++undone;
        }
    }
    inserted_.clear();
}

void TFrmConstructionLayersNonGlazing::LoadFromMaster() {
    if (!list_ || !listGrid_) return;
    // Read before ClearDetail, which sets the current row back to 1.
    const int remembered = sgConstructionLayers->Core().Row();
    LoadingScope loading;
    ClearDetail();
    // Must run before the layers are read below; otherwise rows inserted but never saved would
    // show up as layers of the construction.
    undoInsertions();
    if (TConstruction* c = FirstSelected()) {
        c->SetLayerEditFlag(bridging_);
        // Loading checks silently; only saveToMaster lets the checker show its errors.
        checker_.ShowErrors = false;
        checker_.ListLayerErrors(c);
        showTotals();
        LoadMaterialLayers(*c);
    }
    SortGridCore& g = sgConstructionLayers->Core();
    // Keeps the former row if the new grid still has it, otherwise takes the last one. With row 5
    // remembered and a construction of two layers, RowCount is 3 and row 2 is selected.
    const int row = (g.RowCount() > 2 && remembered < g.RowCount() && remembered >= 1) ? remembered : g.RowCount() - 1;
    g.ClearSelection();
    g.SetRow(row);
    g.SelectRow(row, true);
    setupMisc();
}

void TFrmConstructionLayersNonGlazing::LoadMaterialLayers(TConstruction& c) {
    LoadingScope loading;
    edtDescription->setText(QString::fromStdString(c.boName));
    // With several constructions selected, the description shows the first one's name and the grid
    // stays empty. SaveMaterialLayers uses the same test before storing layers.
    if (selectedListCount() != 1) {
        ClearGrid();
        return;
    }
    SortGridCore& g = sgConstructionLayers->Core();
    // At least one row remains below the heading, even for a construction without layers.
    g.SetRowCount(std::max(2, c.coNumLayers + 1));
    for (int col = 0; col < ColumnCount; ++col) setCell(col, 1, "");
    rowMaterial_.fill(nullptr);
    // Layers are kept either as objects or as plain material and thickness slots. Resistances and
    // bridging exist only for objects, so the other kind shows its zeros.
    const bool objects = c.UsesLayerObjects();
    TMaterials* library = MaterialLibrary();
    const MaterialPickList* picks = library ? &library->BridgingMaterials : nullptr;
    bool anyTicked = false;
    for (int i = 1; i <= c.coNumLayers && i <= MaxRows; ++i) {
        setEmptyRowTexts(i, "0", "0.0");
        TConstructionLayer* layer = objects ? c.Layer(i) : nullptr;
        const int index = layer ? layer->clMaterial : c.LayerMaterial(i);
        const TMaterial* m = library ? library->getByMtIndex(index) : nullptr;
        rowMaterial_[static_cast<std::size_t>(i)] = m;
        // A material the library does not have leaves a numbered row with zeros and no name.
        if (!m) continue;
        setCell(colMaterial, i, m->boName);
        if (layer) {
            setCell(colThick, i, std::to_string(layer->clThickness));
            setCell(colRUp, i, Fixed(layer->LayerResistance[hfUp], 2));
            setCell(colRDown, i, Fixed(layer->LayerResistance[hfDown], 2));
            // Bridging is shown only while it is switched on. With it off, the cells are blank but
            // the layer keeps its data.
            if (bridging_ && layer->clBridged) {
                anyTicked = true;
                setCell(colBridged, i, "true");
                const double f1 = layer->GetBridgedFraction1();
                setCell(colBridgeMaterial1, i, picks ? PickListName(*picks, layer->clBridgeMaterial1) : "");
                setCell(colBridgeData1, i, Fixed(f1, 4));
                // A frame type is named only when the first bridge takes up part of the layer.
                setCell(colFrameType, i, f1 > 0 ? FrameTypeName(layer->clFrameType) : "");
                setCell(colRBridge1, i, Fixed(layer->Bridge1Resistance[hfUp], 2));
                setCell(colBridgeMaterial2, i, picks ? PickListName(*picks, layer->clBridgeMaterial2) : "");
                setCell(colBridgeData2, i, Fixed(layer->GetBridgedFraction2(), 4));
                setCell(colRBridge2, i, Fixed(layer->Bridge2Resistance[hfUp], 2));
            } else {
                setCell(colBridged, i, "");
                clearBridgeCells(i, "0.00");
            }
        } else {
            setCell(colThick, i, std::to_string(c.LayerThickness(i)));
        }
    }
    // Touches the fixing data only if a bridged row was loaded; RefreshBridgedState settles the
    // other cases when a list row is selected.
    if (anyTicked && detail_) {
        if (AnyBridgedSteel())
            detail_->EnableFixingData();
        else
            detail_->DisableFixingData();
    }
}

// Shared with the glazed layer list. The marker for several constructions and an unchanged name do
// nothing, a name not yet in the list is taken at once, and a name already in use makes the user
// choose another.
void ApplyDescription(TConstructions& List, TConstruction& c, QLineEdit* Description) {
    // Another construction's name asks for a new one.
    const std::string text = Description->text().toStdString();
    if (text == "(Multi-selected)" || text == c.boName) return;
    std::vector<std::string> names;
    for (int i = 0; i < List.GetCount(); ++i) names.push_back(List.GetConstruction(i)->boName);
    if (std::find(names.begin(), names.end(), text) == names.end()) {
        c.boName = text;
        return;
    }
    const int own = List.IndexOf(&c);
    // The construction's own present name is taken out, so it does not count as used by another.
    // names has the same order as the list, so the index fits both.
    if (own >= 0) names.erase(names.begin() + own);
    std::string answer = text;
    AskNewName(answer, "Construction description", names);
    // An empty answer keeps the old name, and the box then shows that name again.
    if (!answer.empty()) c.boName = answer;
    LoadingScope loading;
    Description->setText(QString::fromStdString(c.boName));
}

// Copies the grid into the construction: material and thickness for each row, bridging where layer
// objects are in use, and then the clearing of the positions behind the last row. Cell texts that
// are not numbers make CellNumber throw.
void TFrmConstructionLayersNonGlazing::SaveMaterialLayers(TConstruction& c) {
    if (Program().IsLoading) return;
    // The inserted rows now belong to the construction. If their marks stayed, the next
    // LoadFromMaster would remove them again through undoInsertions.
    inserted_.erase(c.boCode);
    ApplyDescription(*list_, c, edtDescription);
    // The grid shows layers for one construction only: with several selected it holds one empty
    // row, which is no layer list to store into the first of them.
    if (selectedListCount() != 1) return;
    SortGridCore& g = sgConstructionLayers->Core();
    const int rows = g.RowCount();
    {
        const bool objects = c.UsesLayerObjects();
        TMaterials* library = MaterialLibrary();
        for (int i = 1; i < rows && i <= MaxRows; ++i) {
            TConstructionLayer* layer = objects ? c.Layer(i) : nullptr;
            const TMaterial* m = rowMaterial_[static_cast<std::size_t>(i)];
            // No material is stored as -1. If the row still has a remembered material, the next
            // step overwrites this with its index.
            if (cell(colMaterial, i).empty()) {
                c.LayerMaterial(i) = -1;
                if (layer) layer->clMaterial = -1;
            }
            if (m) {
                c.LayerMaterial(i) = m->mtIndex;
                if (layer) layer->clMaterial = m->mtIndex;
            }
            if (!cell(colThick, i).empty()) {
                // lround takes halves away from zero, so "12.5" is stored as 13.
                const int mm = static_cast<int>(std::lround(CellNumber(cell(colThick, i))));
                c.LayerThickness(i) = mm;
                if (layer) layer->clThickness = mm;
                if (!layer) setCell(colThick, i, std::to_string(mm));
            }
            // With bridging switched off, the layers keep the bridging they have. With it on, a
            // row without a tick loses its bridging for good.
            if (layer && bridging_) {
                if (ticked(i)) {
                    const MaterialPickList empty;
                    const MaterialPickList& picks = library ? library->BridgingMaterials : empty;
                    layer->clBridged = true;
                    layer->clBridgeMaterial1 = PickListIndex(picks, cell(colBridgeMaterial1, i));
                    layer->StoredFraction1 = CellNumber(cell(colBridgeData1, i));
                    layer->clBridgeMaterial2 = PickListIndex(picks, cell(colBridgeMaterial2, i));
                    layer->StoredFraction2 = CellNumber(cell(colBridgeData2, i));
                    // An empty cell keeps the layer's present value, since CellNumber would throw
                    // on it.
                    auto setIf = [&](int col, float& value) {
                        if (!cell(col, i).empty()) value = static_cast<float>(CellNumber(cell(col, i)));
                    };
                    setIf(colRUp, layer->LayerResistance[hfUp]);
                    setIf(colRDown, layer->LayerResistance[hfDown]);
                    setIf(colRBridge1, layer->Bridge1Resistance[hfUp]);
                    setIf(colRBridge2, layer->Bridge2Resistance[hfUp]);
                } else {
                    layer->ClearBridging();
                }
            }
        }
    }
    // RowCount includes the heading, so it is also the first position behind the last layer. With
    // RowCount 4 there are layers 1 to 3; positions 4 to MaxRows are reset and the count becomes
    // 3.
    for (int pos = std::max(1, rows); pos <= MaxRows; ++pos) {
        c.LayerMaterial(pos) = 0;
        c.LayerThickness(pos) = 0;
        rowMaterial_[static_cast<std::size_t>(pos)] = nullptr;
        if (c.UsesLayerObjects()) {
            TConstructionLayer* layer = c.Layer(pos);
            layer->clBridged = false;
            layer->clBridgeMaterial1 = layer->clBridgeMaterial2 = 0;
            layer->StoredFraction1 = layer->StoredFraction2 = 0;
        }
    }
    c.coNumLayers = rows - 1;
}

// Stores the first selected construction, then checks it, and only then refreshes the cells. The
// check takes the construction and not the grid, so it has to follow the save. Errors are shown
// during this call only, and the switch goes back to silent at the end.
void TFrmConstructionLayersNonGlazing::saveToMaster() {
    checker_.ShowErrors = true;
    TConstruction* c = FirstSelected();
    if (c && list_->GetCount() > 0) SaveMaterialLayers(*c);
    if (c) {
        checker_.ListLayerErrors(c);
        const int rows = sgConstructionLayers->Core().RowCount();
        if (c->UsesLayerObjects())
            for (int row = 1; row < rows && row <= MaxRows; ++row) refreshRowR(row, *c->Layer(row));
    } else {
        checker_.ClearTotals();
    }
    showTotals();
    checker_.ShowErrors = false;
}

// Gives the checker the cell texts as they stand, including those not yet saved, so faulty entries
// can be reported before SaveMaterialLayers has to read them. Without a selected construction the
// result is false. A tick counts only while bridging is on.
bool TFrmConstructionLayersNonGlazing::CheckLayers() {
    TConstruction* c = FirstSelected();
    if (!c) return false;
    std::vector<LayerRowText> rows;
    const SortGridCore& g = sgConstructionLayers->Core();
    for (int row = 1; row < g.RowCount(); ++row) {
        LayerRowText r;
        r.LayerNumber = cell(colLayer, row);
        r.MaterialName = cell(colMaterial, row);
        r.Thickness = cell(colThick, row);
        r.Bridged = bridging_ && ticked(row);
        r.BridgeMaterial1 = cell(colBridgeMaterial1, row);
        r.Fraction1 = cell(colBridgeData1, row);
        r.BridgeMaterial2 = cell(colBridgeMaterial2, row);
        r.Fraction2 = cell(colBridgeData2, row);
        rows.push_back(r);
    }
    return checker_.CheckLayers(c, rows);
}

// ---- bridging state

bool TFrmConstructionLayersNonGlazing::AnyBridgedSteel() const {
    const SortGridCore& g = sgConstructionLayers->Core();
    for (int row = 1; row < g.RowCount(); ++row) {
        if (!ticked(row)) continue;
        QString frame = QString::fromStdString(cell(colFrameType, row));
        if (frame.compare("Steel", Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

// Goes further than RefreshBridgedState: when the last bridged steel row is gone, the fixing data
// is not just disabled but emptied.
void TFrmConstructionLayersNonGlazing::UpdateFixingData() {
    if (!detail_) return;
    if (AnyBridgedSteel()) {
        detail_->EnableFixingData();
    } else {
        detail_->DisableFixingData();
        detail_->ClearFixingData();
    }
}

void TFrmConstructionLayersNonGlazing::RefreshBridgedState() {
    // The ticks go first, so that AnyBridgedSteel finds none below and the fixing data is
    // disabled.
    if (!bridging_)
        for (int row = 1; row < sgConstructionLayers->Core().RowCount(); ++row) setCell(colBridged, row, "");
    const int row = selectedLayerRow();
    if (!detail_) return;
    if (AnyBridgedSteel())
        detail_->EnableFixingData();
    else
        detail_->DisableFixingData();
    if (row > 0 && ticked(row) && detail_->FollowsBridgedLayer() && bridging_ && currentLayer_)
        detail_->SetCurrentLayer(currentLayer_);
}

// Records the layers' present bridging and replaces any earlier record of the same construction.
// Entry 0 belongs to layer 1.
void TFrmConstructionLayersNonGlazing::SnapshotBridging() {
    TConstruction* c = FirstSelected();
    if (!c || !c->UsesLayerObjects()) return;
    std::vector<LayerBridging>& snap = snapshot_[c->boCode];
    snap.clear();
    for (int pos = 1; pos <= c->coNumLayers && pos <= MaxRows; ++pos) snap.push_back(LayerBridging::Of(*c->Layer(pos)));
}

// Puts the recorded bridging back into the layer objects. Materials and thicknesses are not part
// of the record, and the grid has to be loaded again to show the result.
void TFrmConstructionLayersNonGlazing::RestoreBridging() {
    TConstruction* c = FirstSelected();
    if (!c || !c->UsesLayerObjects()) return;
    auto found = snapshot_.find(c->boCode);
    if (found == snapshot_.end()) return;
    for (std::size_t i = 0; i < found->second.size() && i < MaxRows; ++i)
        found->second[i].WriteTo(*c->Layer(static_cast<int>(i) + 1));
}

void TFrmConstructionLayersNonGlazing::SetBridgingEnabled(bool Enabled) {
    bridging_ = Enabled;
    if (TConstruction* c = FirstSelected()) c->SetLayerEditFlag(Enabled);
    // The new setting must be in place before this, since loading reads it to fill the bridge
    // cells. The snapshot comes after, when rows never saved have been taken out of the layers.
    LoadFromMaster();
    SnapshotBridging();
    RefreshBridgedState();
    ShowBridgingColumns();
    setupMisc();
}

void TFrmConstructionLayersNonGlazing::ShowBridgingColumns() {
    SortGridCore& g = sgConstructionLayers->Core();
    for (int col = 0; col < ColumnCount; ++col)
        if (IsBridgingColumn(col)) g.SetCells(col, 0, bridging_ ? kHeaders[col] : "");
    if (bridging_) {
        g.AutoSizeColumns(true);
    } else {
        // The columns are sized first and the bridging ones narrowed to -1 afterwards, so that the
        // automatic sizing does not undo it.
        g.AutoSizeColumns(false);
        for (int col = 0; col < ColumnCount; ++col)
            if (IsBridgingColumn(col)) g.SetColWidths(col, -1);
    }
}

void TFrmConstructionLayersNonGlazing::AfterListRowSelected() {
    TConstruction* c = FirstSelected();
    if (c) {
        checker_.ShowErrors = false;
        checker_.ListLayerErrors(c);
    }
    LoadFromMaster();
    // A construction met for the first time keeps its bridging as loaded, for Cancel.
    if (c && c->UsesLayerObjects() && !snapshot_.count(c->boCode)) SnapshotBridging();
    RefreshBridgedState();
}

// ---- edits

void TFrmConstructionLayersNonGlazing::NotifyEditState() {
    if (changed_) {
        if (onEditPending_) onEditPending_();
    } else if (onEditCleared_) {
        onEditCleared_();
    }
}

void TFrmConstructionLayersNonGlazing::DataWasChanged() {
    // Loading fills cells and boxes through the same handlers, and without this test each load
    // would leave the frame marked as changed.
    if (Program().IsLoading) return;
    changed_ = true;
    (host_ ? *host_ : DetachedEditorHost()).InvalidateResults();
    NotifyEditState();
}

void TFrmConstructionLayersNonGlazing::descriptionChanged() { DataWasChanged(); }

// While a cell is being typed in, the resistances and the frame type are set back to the layer's
// stored values. They do not follow the typed thickness; saveToMaster refreshes them after its
// check.
void TFrmConstructionLayersNonGlazing::setEditText(int, int row) {
    TConstruction* c = FirstSelected();
    if (c && c->UsesLayerObjects() && row >= 1 && row <= MaxRows) {
        TConstructionLayer& layer = *c->Layer(row);
        setCell(colRUp, row, Fixed(layer.LayerResistance[hfUp], 2));
        setCell(colRDown, row, Fixed(layer.LayerResistance[hfDown], 2));
        setCell(colRBridge1, row, Fixed(layer.Bridge1Resistance[hfUp], 2));
        setCell(colRBridge2, row, Fixed(layer.Bridge2Resistance[hfUp], 2));
        setCell(colFrameType, row, layer.GetBridgedFraction1() > 0 ? FrameTypeName(layer.clFrameType) : "");
    }
    changed_ = true;
    (host_ ? *host_ : DetachedEditorHost()).InvalidateResults();
    NotifyEditState();
}

void TFrmConstructionLayersNonGlazing::setChecked(int row, bool state) {
    RefreshBridgedState();
    const int selected = selectedLayerRow();
    // Removing the tick empties the bridge cells in the grid alone. The layer object keeps its
    // bridging until SaveMaterialLayers calls ClearBridging.
    if (!state && selected > 0 && !ticked(selected)) {
        clearBridgeCells(selected, "0.0");
        DataWasChanged();
    }
    (void)row;
    DataWasChanged();
}

void TFrmConstructionLayersNonGlazing::setEllipsis(int col, int row) {
    if (glazedType()) return;
    LoadingScope restore{LoadingScope::RestoreOnly{}};
    // The loading state is off while the dialogs run, so that DataWasChanged registers what they
    // change. The scope above puts the former state back on every way out.
    Program().IsLoading = false;
    TMaterials* library = MaterialLibrary();
    TConstruction* c = FirstSelected();
    if (col == colMaterial) {
        const TMaterial* current = rowMaterial_[static_cast<std::size_t>(row)];
        const int index = cell(colMaterial, row).empty() || !current ? -1 : current->mtIndex;
        int chosen = index;
        SelectMaterial(index, chosen);
        // Choosing the material already there counts as no edit, so the thickness typed for it
        // stays.
        if (chosen != index && library) {
            DataWasChanged();
            const TMaterial* m = library->getByMtIndex(chosen);
            rowMaterial_[static_cast<std::size_t>(row)] = m;
            if (m) {
                setCell(colMaterial, row, m->boName);
                // A new material brings its own thickness, which replaces the one in the cell.
                setCell(colThick, row, std::to_string(m->mtThickness));
            }
        }
    } else if ((col == colBridgeMaterial1 || col == colBridgeMaterial2) && ticked(row) && c && c->UsesLayerObjects()) {
        const int layerRow = selectedLayerRow() > 0 ? selectedLayerRow() : row;
        TConstructionLayer& layer = *c->Layer(layerRow);
        const int set = col == colBridgeMaterial1 ? 1 : 2;
        TfrmBridgingMaterialSelector dialog(this);
        dialog.SetSet(set);
        if (library) dialog.SetMaterials(library->BridgingMaterials);
        dialog.SetLayer(&layer);
        RunDialog(dialog);
        // Read from the layer itself, so the cell shows what is stored there however the dialog
        // was closed.
        const int material = set == 1 ? layer.clBridgeMaterial1 : layer.clBridgeMaterial2;
        setCell(col, row, library ? PickListName(library->BridgingMaterials, material) : "");
        checker_.ListLayerErrors(c);
        showTotals();
        if (dialog.Changed()) DataWasChanged();
    } else if ((col == colBridgeData1 || col == colBridgeData2) && ticked(row) && c && c->UsesLayerObjects()) {
        const int layerRow = selectedLayerRow() > 0 ? selectedLayerRow() : row;
        TConstructionLayer& layer = *c->Layer(layerRow);
        const int set = col == colBridgeData1 ? 1 : 2;
        TfrmBridgingDetailSelector dialog(this);
        dialog.SetSet(set);
        dialog.SetLayer(&layer);
        dialog.SetConstructionType(type_);
        if (RunDialog(dialog) == mrOk) {
            setCell(colRUp, row, Fixed(layer.LayerResistance[hfUp], 2));
            setCell(colRDown, row, Fixed(layer.LayerResistance[hfDown], 2));
            if (set == 1) {
                setCell(colBridgeData1, row, Fixed(layer.GetBridgedFraction1(), 4));
                setCell(colFrameType, row, FrameTypeName(layer.clFrameType));
                setCell(colRBridge1, row, Fixed(layer.Bridge1Resistance[hfUp], 2));
                // Has to follow the frame type cell, because AnyBridgedSteel decides from that
                // text.
                UpdateFixingData();
            } else {
                setCell(colBridgeData2, row, Fixed(layer.GetBridgedFraction2(), 4));
                setCell(colRBridge2, row, Fixed(layer.Bridge2Resistance[hfUp], 2));
            }
            checker_.ListLayerErrors(c);
            showTotals();
            if (dialog.Changed()) DataWasChanged();
        }
    }
    ShowBridgingColumns();
}

void TFrmConstructionLayersNonGlazing::layerRowSelected() {
    const int row = selectedLayerRow();
    TConstruction* c = FirstSelected();
    if (!c || row < 1 || !c->UsesLayerObjects()) return;
    // Kept so that RefreshBridgedState can hand the same layer to the detail again.
    currentLayer_ = c->Layer(row);
    if (!detail_) return;
    if (AnyBridgedSteel())
        detail_->EnableFixingData();
    else
        detail_->DisableFixingData();
    detail_->SetCurrentLayer(currentLayer_);
}

// Sets the grid's options for the cell about to be entered. A thickness that may be typed turns
// editing on and whole-row selection off, the resistance cells can be entered singly but not
// edited, and other cells select the whole row.
void TFrmConstructionLayersNonGlazing::selectCell(int col, int row, bool&) {
    SortGridCore& g = sgConstructionLayers->Core();
    if (!glazedType()) {
        const TMaterial* m = row >= 1 && row <= MaxRows ? rowMaterial_[static_cast<std::size_t>(row)] : nullptr;
        bool rowSelect = true, editing = false;
        if (col == colThick && row >= 1) {
            // The thickness can be typed for a row without material, or for a material that needs
            // one and does not fix it. cellFormat shows the opposite case in grey, so the two
            // conditions must stay in step.
            if (!m || (m->mtThickReq && !m->mtThickFixed)) rowSelect = false, editing = true;
        } else if ((col == colRUp || col == colRDown || col == colRBridge1 || col == colRBridge2) && row >= 1) {
            rowSelect = false;
        }
        TGridOptions options = g.Options();
        options = rowSelect ? (options | goRowSelect) : (options & ~goRowSelect);
        options = editing ? (options | goEditing) : (options & ~goEditing);
        g.SetOptions(options);
    }
    TConstruction* c = FirstSelected();
    if (detail_ && c && c->UsesLayerObjects() && row >= 1 && row <= MaxRows) detail_->SetCurrentLayer(c->Layer(row));
}

// Colours one cell and decides whether it gets a check box or a button. The steps build on each
// other: the selection colours come first, and later ones override the font for cells that cannot
// be edited.
void TFrmConstructionLayersNonGlazing::cellFormat(int col, int row, unsigned state, TFormatOptions& format,
                                                  bool& check, bool& ellipsis) {
    if (row < 1) return;
    const bool selected = sgConstructionLayers->Core().IsRowSelected(row) || (state & gdSelected);
    if (selected) {
        format.Font.Color = clWhite;
        format.Brush.Color = clHighlight;
    }
    if (col == colThick) {
        const TMaterial* m = row <= MaxRows ? rowMaterial_[static_cast<std::size_t>(row)] : nullptr;
        if (m && (!m->mtThickReq || m->mtThickFixed))
            format.Font.Color = clGrayText;
        else if (!selected)
            format.Font.Color = clBlack;
    }
    // The layer number tells a real row from the blank one of an empty grid, which gets neither a
    // check box nor a button.
    if (col == colBridged && bridging_ && !cell(colLayer, row).empty()) check = true;
    if (col == colRUp || col == colRDown || col == colFrameType || col == colRBridge1 || col == colRBridge2)
        format.Font.Color = clGrayText;
    const bool ellipsisColumn = col == colMaterial || col == colBridgeMaterial1 || col == colBridgeData1 ||
                                col == colBridgeMaterial2 || col == colBridgeData2;
    if (ellipsisColumn && !glazedType() && !cell(colLayer, row).empty()) {
        bool blocked = false;
        if (col != colMaterial && !ticked(row)) blocked = true;
        // The second bridge opens only after the first has a material and a fraction. With
        // "0.0000" in Bridge Data 1 its two cells stay grey, and with "0.1200" they get their
        // buttons.
        if ((col == colBridgeMaterial2 || col == colBridgeData2) &&
            (cell(colBridgeMaterial1, row).empty() || cell(colBridgeData1, row) == "0.0000"))
            blocked = true;
        if (blocked) {
            format.Font.Color = clGrayText;
            format.Brush.Color = selected ? clHighlight : clWindow;
        } else {
            ellipsis = true;
        }
    }
}

// ---- rows

void TFrmConstructionLayersNonGlazing::shiftRowsDown(int p) {
    SortGridCore& g = sgConstructionLayers->Core();
    const int last = g.RowCount() - 1;  // the new, empty row at the bottom
    for (int row = last; row > p; --row) {
        for (int col = 0; col < ColumnCount; ++col) setCell(col, row, cell(col, row - 1));
        setCell(colLayer, row, std::to_string(row));
        if (row <= MaxRows) rowMaterial_[static_cast<std::size_t>(row)] = rowMaterial_[static_cast<std::size_t>(row - 1)];
    }
}

// Opens an empty row at p in the grid and, where layer objects exist, in the layers, the insertion
// marks and the snapshot too. All four must shift together, since they are matched by position.
// The construction's layer count stays as it is until saving.
void TFrmConstructionLayersNonGlazing::insertAt(int p) {
    DataWasChanged();
    SortGridCore& g = sgConstructionLayers->Core();
    // RowCount includes the heading, so it exceeds MaxRows exactly when MaxRows layers are in use.
    if (g.RowCount() > MaxRows) return;
    g.SetRowCount(g.RowCount() + 1);
    shiftRowsDown(p);
    setEmptyRowTexts(p, "0.0", "0");
    rowMaterial_[static_cast<std::size_t>(p)] = nullptr;
    g.ClearSelection();
    g.SetRow(p);
    g.SelectRow(p, true);
    btnDelete->setEnabled(false);
    btnInsertAbove->setEnabled(g.RowCount() <= MaxRows);
    btnInsertBelow->setEnabled(g.RowCount() <= MaxRows);
    TConstruction* c = FirstSelected();
    if (!c) return;
    // The marks follow their layers down, and the new layer is marked.
    auto& marks = inserted_[c->boCode];
    for (int k = MaxRows + 1; k > p; --k) marks[static_cast<std::size_t>(k)] = marks[static_cast<std::size_t>(k - 1)];
    marks[static_cast<std::size_t>(p)] = true;
    if (c->UsesLayerObjects()) {
        // Runs from the bottom up, so no layer is overwritten before it has moved. The grid has
        // already grown: three layers now give RowCount 5, so pos starts at 3, and p = 2 moves 3
        // to 4 and 2 to 3. The cap keeps pos + 1 within MaxRows.
        for (int pos = std::min(MaxRows - 1, g.RowCount() - 2); pos >= p; --pos)
            MoveLayer(*c->Layer(pos + 1), *c->Layer(pos));
        c->Layer(p)->ClearLayer();
        // The frame type is reset as well, so the new layer does not keep that of the layer just
        // moved down.
        c->Layer(p)->clFrameType = ftNone;
        auto snap = snapshot_.find(c->boCode);
        // p - 1 may equal the size, which adds the entry at the end for a row inserted below the
        // last layer.
        if (snap != snapshot_.end() && p - 1 <= static_cast<int>(snap->second.size()))
            snap->second.insert(snap->second.begin() + (p - 1), LayerBridging::Of(*c->Layer(p)));
    }
    if (detail_) detail_->LimitFixingLayerNo(c->coNumLayers + 1);
}

void TFrmConstructionLayersNonGlazing::btnInsertAboveClick() {
    insertAt(std::max(1, sgConstructionLayers->Core().Row()));
}

void TFrmConstructionLayersNonGlazing::btnInsertBelowClick() {
    // On the last row this gives the new bottom row, and shiftRowsDown then has nothing to move.
    insertAt(std::max(1, sgConstructionLayers->Core().Row()) + 1);
}

// Removes the layer from the construction at once, without waiting for Apply, and then loads the
// grid again from what is left.
void TFrmConstructionLayersNonGlazing::btnDeleteClick() {
    SortGridCore& g = sgConstructionLayers->Core();
    if (g.RowCount() < 2) return;
    if (UI().MessageDlg(DefaultCaption(MsgDlgType::Warning), "Are you sure you want to delete?", MsgDlgType::Warning, mbYesNo) != mrYes)
        return;
    const int row = g.Row();
    if (TConstruction* c = FirstSelected()) {
        std::array<TConstructionLayerFrameTypes, MaxRows + 1> frames{};
        const bool objects = c->UsesLayerObjects();
        // The frame types are copied before RemoveLayer runs and then moved up by hand. Deleting
        // layer 2 of 4 gives position 2 the type of 3 and position 3 that of 4.
        if (objects)
            for (int pos = 1; pos <= MaxRows; ++pos) frames[static_cast<std::size_t>(pos)] = c->Layer(pos)->clFrameType;
        const int layers = c->coNumLayers;
        c->RemoveLayer(row);
        if (objects && row >= 1 && row <= layers) {
            for (int pos = row; pos < layers; ++pos) c->Layer(pos)->clFrameType = frames[static_cast<std::size_t>(pos + 1)];
            auto snap = snapshot_.find(c->boCode);
            if (snap != snapshot_.end() && row - 1 < static_cast<int>(snap->second.size()))
                snap->second.erase(snap->second.begin() + (row - 1));
            auto marks = inserted_.find(c->boCode);
            if (marks != inserted_.end()) {
                auto& m = marks->second;
                // The marks below the deleted row move up with their layers, and the place freed
                // at the end is unmarked.
                for (int k = row; k <= MaxRows; ++k) m[static_cast<std::size_t>(k)] = m[static_cast<std::size_t>(k + 1)];
                m[MaxRows + 1] = false;
            }
        }
        if (detail_) detail_->LimitFixingLayerNo(c->coNumLayers);
    }
    LoadFromMaster();
    if (row > 0) {
        // The row that moved up into the gap is selected, or the new last one. Deleting layer 3 of
        // 3 leaves RowCount 3, so row 2 is taken.
        const int current = row < g.RowCount() ? row : row - 1;
        if (current >= 1) {
            g.ClearSelection();
            g.SetRow(current);
            g.SelectRow(current, true);
        }
    }
    btnDelete->setEnabled(g.RowCount() > 2);
    btnInsertAbove->setEnabled(g.RowCount() < 11);
    btnInsertBelow->setEnabled(g.RowCount() < 11);
}

void TFrmConstructionLayersNonGlazing::setupMisc() {
    const bool one = list_ && list_->GetCount() > 0 && selectedListCount() == 1;
    if (one)
        EnableControls(edtDescription);
    else
        DisableControls(edtDescription);
    edtDescription->setReadOnly(glazedType());
    sgConstructionLayers->setEnabled(one);
    const int rows = sgConstructionLayers->Core().RowCount();
    // Inserting ends once MaxRows layers exist, as rows counts the heading too.
    btnInsertAbove->setEnabled(one && rows <= MaxRows && !glazedType());
    btnInsertBelow->setEnabled(one && rows <= MaxRows && !glazedType());
    // Three rows mean two layers, so the last remaining layer cannot be deleted.
    btnDelete->setEnabled(one && rows >= 3 && !glazedType());
    switch (type_) {
        case ctExternalWall:
            lblUpper->setText("External");
            lblLower->setText("Internal");
            lblUpper->show(), lblLower->show(), imgDash->show();
            break;
        case ctFloorCeiling:
            lblUpper->setText("   Top ");
            lblLower->setText("Bottom ");
            lblUpper->show(), lblLower->show(), imgDash->show();
            break;
        case ctInternalWall:
            lblUpper->hide(), lblLower->hide(), imgDash->hide();
            break;
        default:
            break;
    }
}

}  // namespace zor
