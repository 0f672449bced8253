/*
 * Shows the layers of the one selected glazed construction and writes them back on saving. Loading
 * walks the selected rows of the list grid: a single construction fills the layer rows, several
 * leave one empty row and at most a common description. Saving takes the same walk, and each
 * selected construction gets the description while the layers are written only for a single
 * selection. A flag shared by all frames of this type keeps their own filling from counting as an
 * edit, and real edits go to the host and the Apply callbacks.
 */
#include "constructions/glazedlayerlist.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "building/rounding.h"
#include "common/controls.h"
#include "common/enterapplies.h"
#include "common/loadingscope.h"
#include "config/globals.h"
#include "constructions/construction.h"
#include "constructions/constructionlist.h"
#include "constructions/layergrid.h"
#include "constructions/material.h"
#include "platform/userinterface.h"

namespace zor {

namespace {

// On while any glazed layer list fills itself: its change handler does nothing then.
bool gGlazedLayersLoading = false;

// ApplyDescription tests for exactly this text and then leaves the name alone. If the two texts
// differed, saving several constructions would try to rename each of them to the marker.
constexpr const char* MultiSelected = "(Multi-selected)";

// The flag is a plain bool, not a counter, so these scopes must not nest: the end of an inner one
// would switch the flag off while the outer one is still filling.
struct GlazedLoading {
    GlazedLoading() { gGlazedLayersLoading = true; }
    ~GlazedLoading() { gGlazedLayersLoading = false; }
};

// Accepts the text only if strtod consumes all of it: "4.5" gives 4.5, while "4 mm" stops after
// the 4 and gives no value, as does an empty text.
std::optional<double> ReadReal(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

TFrmConstructionLayers::TFrmConstructionLayers(QWidget* parent) : TfrmZorBase(parent) {
    setObjectName(QStringLiteral("FrmConstructionLayers"));
    QWidget* c = client();
    edtDescription = MakeEdit(c, "edtDescription");
    sgConstructionLayers = new TSortGrid(c);
    sgConstructionLayers->setObjectName(QStringLiteral("sgConstructionLayers"));
    btnInsertAbove = MakeButton(c, "btnInsertAbove", QStringLiteral("Insert Above"));
    btnInsertBelow = MakeButton(c, "btnInsertBelow", QStringLiteral("Insert Below"));
    btnDelete = MakeButton(c, "btnDelete", QStringLiteral("Delete"));
    lblUpper = MakeLabel(c, QStringLiteral("External"));
    lblUpper->setObjectName(QStringLiteral("lblUpper"));
    lblLower = MakeLabel(c, QStringLiteral("Internal"));
    lblLower->setObjectName(QStringLiteral("lblLower"));
    imgDash = MakeLabel(c, QStringLiteral("|"));
    imgDash->setObjectName(QStringLiteral("imgDash"));
    imgDash->setAlignment(Qt::AlignCenter);

    auto* top = new QHBoxLayout;
    top->addWidget(MakeLabel(c, QStringLiteral("Description:"), edtDescription));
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
    auto* layout = new QVBoxLayout(c);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    c->setMinimumSize(760, 190);

    SortGridCore& g = sgConstructionLayers->Core();
    g.SetColCount(ColumnCount);
    g.SetRowCount(2);
    g.SetDefaultRowHeight(18);
    static const char* const headers[] = {"Layer", "Material", "Thickness (mm)"};
    static const int widths[] = {50, 400, 100};
    for (int col = 0; col < ColumnCount; ++col) {
        g.SetCells(col, 0, headers[col]);
        g.SetColWidths(col, widths[col]);
    }
    // Read only: whole rows are selected, nothing is edited in place.
    g.SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRowSelect);
    // Row order is the layer order, and rowMaterial_ is indexed by row, so sorting would mix up
    // the layers on the next save.
    TSortOptions sorting = g.SortOptions();
    sorting.CanSort = false;
    g.SetSortOptions(sorting);
    g.OnModified = [this] { DataWasChanged(); };

    connect(edtDescription, &QLineEdit::textChanged, this, [this] { DataWasChanged(); });
    // The grid handles Enter itself, so it asks for Apply on its own.
    for (QWidget* scope : {c, static_cast<QWidget*>(sgConstructionLayers)})
        InstallEnterApplies(scope, [this] {
            if (onApplyRequest_) onApplyRequest_();
        });
    for (QPushButton* b : {btnInsertAbove, btnInsertBelow, btnDelete}) b->setEnabled(false);
    // The change handlers are already connected here; ClearDetail raises the loading flag, so this
    // first clearing does not count as an edit.
    ClearDetail();
}

// Row 0 of the list grid is the heading, so construction i stands in row i + 1.
int TFrmConstructionLayers::selectedListCount() const {
    if (!list_ || !listGrid_) return 0;
    int n = 0;
    for (int i = 0; i < list_->GetCount(); ++i)
        if (listGrid_->Core().IsRowSelected(i + 1)) ++n;
    return n;
}

// Leaves the heading and one empty row, the state that saveMaterialLayers recognises as having no
// layers.
void TFrmConstructionLayers::ClearGrid() {
    SortGridCore& g = sgConstructionLayers->Core();
    g.SetRowCount(2);
    g.SetRow(1);
    for (int col = 0; col < ColumnCount; ++col) g.SetCells(col, 1, "");
    rowMaterial_.fill(nullptr);
}

void TFrmConstructionLayers::ClearDetail() {
    GlazedLoading loading;
    edtDescription->clear();
    ClearGrid();
}

void TFrmConstructionLayers::LoadFromMaster() {
    if (!list_ || !listGrid_) return;
    {
        LoadingScope programLoading;
        // Must stand before the loading flag is raised below: ClearDetail has its own
        // GlazedLoading, whose end would switch the flag off again.
        ClearDetail();
        GlazedLoading loading;
        // Tells LoadMaterialLayers whether it is filling the description for the first time or
        // comparing a further construction with what is already shown.
        first_ = true;
        for (int i = 0; i < list_->GetCount(); ++i) {
            if (!listGrid_->Core().IsRowSelected(i + 1)) continue;
            LoadMaterialLayers(*list_->GetConstruction(i));
            first_ = false;
        }
    }
    setupMisc();
}

// Called once for each selected construction. The first sets the description, and a later one with
// another name turns it into the marker, so several constructions of the same name still show that
// name.
void TFrmConstructionLayers::LoadMaterialLayers(TConstruction& c) {
    if (first_)
        edtDescription->setText(QString::fromStdString(c.boName));
    else if (edtDescription->text().toStdString() != c.boName)
        edtDescription->setText(QString::fromLatin1(MultiSelected));
    if (!first_ || selectedListCount() != 1) {
        ClearGrid();
        return;
    }
    SortGridCore& g = sgConstructionLayers->Core();
    // The stored count is limited to the slots that exist, because it indexes rowMaterial_ and the
    // layer slots below.
    const int layers = std::clamp(c.coNumLayers, 0, MaxConstructionLayers);
    g.SetRowCount(std::max(2, layers + 1));
    TMaterials* library = MaterialLibrary();
    for (int i = 1; i <= layers; ++i) {
        g.SetCells(colLayer, i, std::to_string(i));
        // A material not found leaves an empty name and a thickness of 0, but the row keeps its
        // number and so still counts as a layer.
        const TMaterial* m = library ? library->getByMtIndex(c.LayerMaterial(i)) : nullptr;
        rowMaterial_[static_cast<std::size_t>(i)] = m;
        g.SetCells(colMaterial, i, m ? m->boName : std::string());
        g.SetCells(colThick, i, m ? std::to_string(c.LayerThickness(i)) : std::string("0"));
    }
}

// Works in two passes: the rows are read into a list first, and the construction's layers are
// touched only once every thickness has proved readable.
void TFrmConstructionLayers::saveMaterialLayers(TConstruction& c) {
    if (Program().IsLoading) return;
    ApplyDescription(*list_, c, edtDescription);
    if (selectedListCount() != 1) return;
    SortGridCore& g = sgConstructionLayers->Core();
    // A row without number and material is no layer (the one empty row of a construction without
    // layers); every layer's thickness is checked before anything is written.
    std::vector<std::pair<int, int>> layers;  // material index, thickness
    for (int row = 1; row < g.RowCount() && row <= MaxConstructionLayers; ++row) {
        if (g.Cells(colLayer, row).empty() && g.Cells(colMaterial, row).empty()) break;
        const std::string& thick = g.Cells(colThick, row);
        std::optional<double> value = ReadReal(thick);
        if (!value) {
            UI().MessageDlg("", "'" + thick + "' is not a valid floating point value", MsgDlgType::Error, mbOK);
            return;
        }
        const TMaterial* m = rowMaterial_[static_cast<std::size_t>(row)];
        // A numbered row without a material is stored with material index -1, so the layers below
        // it keep their positions.
        layers.emplace_back(!g.Cells(colMaterial, row).empty() && m ? m->mtIndex : -1, RoundHalfEven(*value));
    }
    // With no layers in the grid, the ones the construction has are left as they are.
    if (layers.empty()) return;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        c.LayerMaterial(n) = layers[i].first;
        c.LayerThickness(n) = layers[i].second;
        // The rounded thickness goes back into the grid, and the flag keeps OnModified from
        // treating that as a new edit.
        GlazedLoading loading;
        g.SetCells(colThick, n, std::to_string(layers[i].second));
    }
    // Slots past the last layer are zeroed, so nothing of a longer layer list stays behind. With 3
    // layers, slots 4 to MaxConstructionLayers are cleared.
    for (int n = static_cast<int>(layers.size()) + 1; n <= MaxConstructionLayers; ++n) {
        c.LayerMaterial(n) = 0;
        c.LayerThickness(n) = 0;
        rowMaterial_[static_cast<std::size_t>(n)] = nullptr;
    }
    c.coNumLayers = static_cast<int>(layers.size());
}

void TFrmConstructionLayers::saveToMaster() {
    if (!list_ || !listGrid_) return;
    for (int i = 0; i < list_->GetCount(); ++i)
        if (listGrid_->Core().IsRowSelected(i + 1)) saveMaterialLayers(*list_->GetConstruction(i));
    // Called once after all selected constructions are written, so the list redraws their
    // descriptions a single time.
    if (constructionChanged_) constructionChanged_();
}

void TFrmConstructionLayers::SaveIfChanged() {
    if (changed_) saveToMaster();
}

// The description and the grid work only with exactly one construction selected. For the three
// glazed types the description is read-only and the buttons stay disabled.
void TFrmConstructionLayers::setupMisc() {
    const bool one = list_ && list_->GetCount() > 0 && selectedListCount() == 1;
    edtDescription->setEnabled(one);
    edtDescription->setReadOnly(readOnlyType());
    sgConstructionLayers->setEnabled(one);
    for (QPushButton* b : {btnInsertAbove, btnInsertBelow, btnDelete}) b->setEnabled(!readOnlyType());
    switch (type_) {
        case ctFloorCeiling:
            lblUpper->setText(QStringLiteral("   Top "));
            lblLower->setText(QStringLiteral("Bottom "));
            break;
        // The captions are left alone here because the line after the switch hides them for this
        // type.
        case ctInternalWall:
            break;
        default:
            lblUpper->setText(QStringLiteral("External"));
            lblLower->setText(QStringLiteral("Internal"));
            break;
    }
    for (QLabel* l : {lblUpper, lblLower, imgDash}) l->setVisible(type_ != ctInternalWall);
}

void TFrmConstructionLayers::DataWasChanged() {
    if (gGlazedLayersLoading) return;
    changed_ = true;
    Host().InvalidateResults();
    NotifyEditState();
}

void TFrmConstructionLayers::NotifyEditState() {
    if (changed_ && onEditPending_)
        onEditPending_();
    else if (!changed_ && onEditCleared_)
        onEditCleared_();
}

}  // namespace zor
