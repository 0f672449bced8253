/*
 * Shows the embodied inputs of a design variation as grid lists, with one class per kind of input
 * except framing, where one class serves three kinds. The base class runs the flow: SetInputs
 * hands over the data, LoadRows picks the inputs whose eiElement matches ListKind, and LoadRow
 * passes each to the derived FillRow, which writes the columns of that kind. Selections end in
 * grdMasterRowSelected, which stores the row in the variation so that a reload can return to it.
 * Changes to the data are left to the page, reached through OnRowSelected, OnCellSelected, OnNew
 * and OnDelete.
 */
#include "embodied/embodiedinputlists.h"

#include <QHBoxLayout>

#include "building/designvariation.h"
#include "common/controls.h"
#include "constructions/glazedconstruction.h"
#include "embodied/embodiedinput.h"
#include "embodied/embodiedpagerules.h"
#include "grid/sortgrid.h"
#include "platform/errors.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"

namespace zor {

namespace {

// Turns a stored number into its text. An index outside the table yields an empty text instead of
// reading past the array: with three names, 0 to 2 give a name, while -1 and 3 give nothing. N
// comes from the table itself, so a longer table needs no change here.
template <size_t N>
std::string NameOf(const std::array<const char*, N>& names, int index) {
    return index >= 0 && index < static_cast<int>(N) ? names[static_cast<size_t>(index)] : "";
}

std::string Fixed(double value, int decimals) { return FormatFixed(value, decimals); }

}  // namespace

// The kind is both the filter of LoadRows and the key of the remembered row. The column list fixes
// the numbers FillRow writes to, so a column added or moved in a derived class must be matched in
// its FillRow. className is kept as a bare pointer and has to outlive the list; string literals
// do.
TfrmEmbodiedInputList::TfrmEmbodiedInputList(QWidget* parent, const char* name, const char* className, int kind,
                                             std::initializer_list<Column> columns)
    : TfrmEmbodiedList(parent, name, columns, true), className_(className), kind_(kind) {
    btnNew = MakeButton(pnlButtons, "btnNew", QStringLiteral("&New"));
    btnDelete = MakeButton(pnlButtons, "btnDelete", QStringLiteral("&Delete"));
    btnHelp = MakeButton(pnlButtons, "btnHelp", QStringLiteral("&Help"));
    // btnHelpClick has an empty body, so the button is built and connected but kept out of sight.
    btnHelp->hide();
    auto* buttons = new QHBoxLayout(pnlButtons);
    buttons->setContentsMargins(41, 8, 41, 8);
    buttons->addWidget(btnNew);
    buttons->addWidget(btnDelete);
    buttons->addWidget(btnHelp);
    buttons->addStretch(1);
    // Stays off until grdMasterRowSelected finds a selected input that is not automatic.
    btnDelete->setEnabled(false);
    connect(btnNew, &QPushButton::clicked, this, [this] { btnNewClick(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
    // The wrappers test the public callbacks when the event arrives, not now: the page assigns
    // them only after the list has been constructed, and either may stay empty.
    SetOnRowSelected([this] {
        if (OnRowSelected) OnRowSelected();
    });
    SetOnCellSelected([this] {
        if (OnCellSelected) OnCellSelected();
    });
}

// Keeps both pointers without owning them; LoadRows, ListKind and some FillRow code read them
// later. The page calls this again when it shows a list, applies an edit or adds an input.
// LoadRows does nothing until both are set.
void TfrmEmbodiedInputList::SetInputs(TEmbodiedInputs* inputs, TDesignVariation* variation) {
    inputs_ = inputs;
    variation_ = variation;
}

// A list with its own kind ignores the variation. The shared framing list follows
// EmbodiedInputKind, so the same widget shows roof or wall framing according to the last choice,
// and falls back to roof framing while no variation is set.
int TfrmEmbodiedInputList::ListKind() const {
    if (kind_ >= 0) return kind_;
    return variation_ ? static_cast<int>(variation_->EmbodiedInputKind) : static_cast<int>(eitRoofFraming);
}

void TfrmEmbodiedInputList::Cell(int col, int row, const std::string& text) { grdMaster->Core().SetCells(col, row, text); }

// The input's address goes into column 0 as the row's object, the one ForgetSelectedInput clears.
// Columns 0 and 1 are the same for every kind, row number and input name, so the FillRow overrides
// begin at column 2. loaded_ rises before the cells are written, so a row whose FillRow throws
// still counts.
void TfrmEmbodiedInputList::LoadRow(TEmbodiedInput* input) {
    if (!input) throw InternalError(std::string(className_) + " LoadRow error");
    const int row = NextRow();
    ++loaded_;
    SortGridCore& g = grdMaster->Core();
    g.SetObjects(0, row, input);
    FillRow(row, *input);
    g.SetCells(0, row, IntToText(row));
    g.SetCells(1, row, input->boName);
}

void TfrmEmbodiedInputList::LoadRows() {
    if (!inputs_ || !grdMaster || !variation_) return;
    const int kind = ListKind();
    // LoadRow counts it up again; the focus and row checks below and SelectLastRow depend on it.
    loaded_ = 0;
    try {
        ReloadRows([this, kind] {
            for (TBunObject* item : *inputs_) {
                auto* input = static_cast<TEmbodiedInput*>(item);
                // A null item is let through so that LoadRow raises an error instead of the list
                // silently skipping it. Inputs of other kinds must stay out, because FillRow casts
                // to the class of this kind.
                if (!input || input->eiElement == kind) LoadRow(input);
            }
        });
    } catch (const ZorError& error) {
        // A ZorError ends the loading but not this method: the steps below still run, with loaded_
        // as far as it got.
        UI().MessageDlg("", error.what(), MsgDlgType::Error, mbOK);
    }
    // An empty list is disabled and takes no focus. A hidden list takes none either, so loading it
    // in the background leaves the keyboard where it was.
    grdMaster->setEnabled(loaded_ > 0);
    if (grdMaster->isEnabled() && grdMaster->isVisible()) grdMaster->setFocus();
    // A row past the end (inputs deleted, another variation) comes back to the first.
    int& remembered = variation_->EmbodiedListRows[EmbodiedInputListRow(kind)];
    // The reference points into the variation, so the correction is stored there too. With three
    // rows loaded, 3 is kept while 0 and 4 become 1. With none loaded the limit is still 1, so the
    // value never drops to 0.
    if (remembered < 1 || remembered > std::max(loaded_, 1)) remembered = 1;
    SelectRowQuietly(remembered);
    // Called outright so that the Delete button follows the reload even when the row number is
    // unchanged or the list is empty.
    grdMasterRowSelected();
}

TEmbodiedInput* TfrmEmbodiedInputList::SelectedInput() const {
    return static_cast<TEmbodiedInput*>(FirstSelectedObject());
}

// Data rows count from 1, with the captions in row 0, so loaded_ is also the number of the last
// row. The cell step runs before the move and the row step after it.
void TfrmEmbodiedInputList::SelectLastRow() {
    if (loaded_ < 1) return;
    grdMasterSelectCell();
    SelectRowQuietly(loaded_);
    grdMasterRowSelected();
}

// Used once the selected input has been deleted: the grid still holds its address, which must not
// be read again before LoadRows rebuilds the rows. The texts of the row stay until then.
void TfrmEmbodiedInputList::ForgetSelectedInput() {
    const int row = FirstSelectedRow();
    if (row >= 1) grdMaster->Core().SetObjects(0, row, nullptr);
}

void TfrmEmbodiedInputList::SetDeleteEnabled(bool enabled) { btnDelete->setEnabled(enabled); }

// Stores the row and sets the Delete button before RowSelected, so whatever that triggers finds
// both up to date. A row below 1 is no data row and leaves the stored one as it was.
void TfrmEmbodiedInputList::grdMasterRowSelected() {
    const int row = FirstSelectedRow();
    if (variation_ && row >= 1) variation_->EmbodiedListRows[EmbodiedInputListRow(ListKind())] = row;
    const TEmbodiedInput* input = SelectedInput();
    btnDelete->setEnabled(input && !input->eiIsAuto);
    RowSelected();
}

void TfrmEmbodiedInputList::btnNewClick() {
    if (OnNew) OnNew();
}

void TfrmEmbodiedInputList::btnDeleteClick() {
    if (OnDelete) OnDelete();
}

namespace {

// Columns 2 to 10 hold the floor and its stumps, 11 to 14 the pads and 15 to 18 the strips.
class TfrmEmbodiedSubfloors : public TfrmEmbodiedInputList {
public:
    explicit TfrmEmbodiedSubfloors(QWidget* parent)
        : TfrmEmbodiedInputList(parent, "frmEmbodiedSubfloors", "TfrmEmbodiedSubfloors", eitFoundationSubfloor,
                                {{"No.", 40},
                                 {"Element", 120},
                                 {"Floor Area (m²)", 100},
                                 {"Floor Height (mm)", 100},
                                 {"Floor Length (m)", 100},
                                 {"Floor Width (m)", 100},
                                 {"Material", 150},
                                 {"Spacing (m)", 100},
                                 {"Cross-area (m²)", 100},
                                 {"# Stumps", 80},
                                 {"Quantity (m³)", 80},
                                 {"Pad Material", 100},
                                 {"Pad #Stumps", 100},
                                 {"Pad Volume (m³)", 100},
                                 {"Pad Quantity (m³)", 100},
                                 {"Strip Material", 100},
                                 {"Strip Perimeter (m)", 100},
                                 {"Strip Cross-area (m²)", 120},
                                 {"Strip Quantity (m³)", 100}}) {}

protected:
    void FillRow(int row, TEmbodiedInput& input) override {
        // The cast is not checked at run time. It holds because LoadRows filters on eiElement, so
        // an input must carry the kind that belongs to its class; the other overrides rely on the
        // same rule.
        auto& s = static_cast<TEmbodiedInputSubfloor&>(input);
        Cell(2, row, Fixed(s.eisfArea, 1));
        Cell(3, row, Fixed(s.eisfHeight, 1));
        Cell(4, row, Fixed(s.eiLength, 1));
        Cell(5, row, Fixed(s.eiWidth, 1));
        Cell(6, row, NameOf(gEmbodiedStumpMaterialNames, s.eisfMaterial));
        Cell(7, row, Fixed(s.eisfSpacing, 1));
        // Cross-areas need three decimals, since small values would vanish otherwise: 0.045 would
        // read 0.0 with one.
        Cell(8, row, Fixed(s.eisfCrossarea, 3));
        Cell(9, row, IntToText(s.eisfNumStumps));
        Cell(10, row, Fixed(s.eisfQuantity, 3));
        // Pads and strips use the footing table, not the stump table of column 6, so a material
        // number has a meaning only together with its own table.
        Cell(11, row, NameOf(gEmbodiedFootingMaterialNames, s.eisfMaterialPad));
        Cell(12, row, IntToText(s.eisfNumStumpsPad));
        Cell(13, row, Fixed(s.eisfVolumePad, 1));
        Cell(14, row, Fixed(s.eisfQuantityPad, 3));
        Cell(15, row, NameOf(gEmbodiedFootingMaterialNames, s.eisfMaterialStrip));
        Cell(16, row, Fixed(s.eisfPerimeterStrip, 1));
        Cell(17, row, Fixed(s.eisfCrossareaStrip, 3));
        Cell(18, row, Fixed(s.eisfQuantityStrip, 3));
    }
};

// Columns 2 to 5 hold the edge, 6 to 8 the floor and 9 to 13 the Int values; both materials are
// looked up in the beam table.
class TfrmEmbodiedSlabOnGrounds : public TfrmEmbodiedInputList {
public:
    explicit TfrmEmbodiedSlabOnGrounds(QWidget* parent)
        : TfrmEmbodiedInputList(parent, "frmEmbodiedSlabOnGrounds", "TfrmEmbodiedSlabOnGrounds",
                                eitFoundationSlabOnground,
                                {{"No.", 40},
                                 {"Element", 120},
                                 {"Edge Material", 100},
                                 {"Edge Perimeter (m)", 100},
                                 {"Edge Cross-area (m²)", 120},
                                 {"Edge Quantity (m³)", 100},
                                 {"Floor Area (m²)", 100},
                                 {"Length (m)", 100},
                                 {"Width (m)", 100},
                                 {"Int Material", 100},
                                 {"Int Spacing (m)", 100},
                                 {"Int Cross-area (m²)", 100},
                                 {"Int Quantity (m³)", 100},
                                 {"Int Length (m)", 100}}) {}

protected:
    void FillRow(int row, TEmbodiedInput& input) override {
        auto& s = static_cast<TEmbodiedInputSlabOnGround&>(input);
        Cell(2, row, NameOf(gEmbodiedBeamMaterialNames, s.eisgEdgeMaterial));
        Cell(3, row, Fixed(s.eisgEdgePerimeter, 1));
        Cell(4, row, Fixed(s.eisgEdgeCrossarea, 3));
        Cell(5, row, Fixed(s.eisgEdgeQuantity, 3));
        Cell(6, row, Fixed(s.eisgFloorArea, 1));
        Cell(7, row, Fixed(s.eisgFloorLength, 1));
        Cell(8, row, Fixed(s.eisgFloorWidth, 1));
        Cell(9, row, NameOf(gEmbodiedBeamMaterialNames, s.eisgIntMaterial));
        Cell(10, row, Fixed(s.eisgIntSpacing, 1));
        Cell(11, row, Fixed(s.eisgIntCrossarea, 3));
        Cell(12, row, Fixed(s.eisgIntQuantity, 3));
        Cell(13, row, Fixed(s.eisgIntLength, 1));
    }
};

// Made with the floor-level column; the shared roof and wall list drops it with its first row.
class TfrmEmbodiedFramings : public TfrmEmbodiedInputList {
public:
    // Serves two widgets: the floor list keeps all seven columns, the shared list ends up with
    // six. FillRow therefore counts its columns from hasLevel_ instead of using fixed numbers.
    TfrmEmbodiedFramings(QWidget* parent, const char* name, int kind)
        : TfrmEmbodiedInputList(parent, name, "TfrmEmbodiedFramings", kind,
                                {{"No.", 40},
                                 {"Element", 120},
                                 {"Floor Level", 130},
                                 {"Material", 150},
                                 {"Roof Area (m²)", 100},
                                 {"Mass per unit area (kg/m³)", 140},
                                 {"Quantity (m³)", 100}}),
          hasLevel_(true), dropsLevel_(kind < 0) {}

protected:
    void FillRow(int row, TEmbodiedInput& input) override {
        SortGridCore& g = grdMaster->Core();
        // Runs once per list, as hasLevel_ is false afterwards. Captions and widths of columns 3
        // to 6 move to 2 to 5, then the count falls from 7 to 6. Cutting the count first would
        // lose the last caption.
        if (dropsLevel_ && hasLevel_) {
            for (int col = 2; col + 1 < g.ColCount(); ++col) {
                g.SetCells(col, 0, g.Cells(col + 1, 0));
                g.SetColWidths(col, g.ColWidths(col + 1));
            }
            g.SetColCount(g.ColCount() - 1);
            hasLevel_ = false;
        }
        auto& f = static_cast<TEmbodiedInputFraming&>(input);
        int col = 2;
        if (hasLevel_) {
            // Levels are stored from 1 while the table starts at 0: level 1 reads entry 0, and
            // level 0 becomes -1 and shows as empty. A framing input of another class leaves the
            // cell empty as well.
            const auto* floor = dynamic_cast<TEmbodiedInputFramingFloor*>(&f);
            Cell(col++, row, floor ? NameOf(gEmbodiedFloorLevelNames, floor->eiffFloorLevel - 1) : std::string());
        }
        static constexpr const char* areas[] = {"Roof Area (m²)", "Floor Area (m²)", "Wall Area (m²)"};
        // The captions are written again with each row, because the shared list may have shown the
        // other kind before. The area caption is found by distance from eitRoofFraming: 0 roof, 1
        // floor, 2 wall. This needs the three kinds to be consecutive and in that order.
        const int kind = f.eiElement;
        g.SetCells(col, 0, "Material");
        if (kind >= eitRoofFraming && kind <= eitWallFraming) g.SetCells(col + 1, 0, areas[kind - eitRoofFraming]);
        g.SetCells(col + 2, 0, "Volume per unit area (m³/m³)");
        g.SetCells(col + 3, 0, "Quantity (m³)");
        Cell(col, row, NameOf(gEmbodiedFramingMaterialNames, f.eifrMaterial));
        Cell(col + 1, row, Fixed(f.eifrArea, 2));
        Cell(col + 2, row, Fixed(f.eifrVolumePerUnitArea, 5));
        Cell(col + 3, row, Fixed(f.eifrQuantity, 3));
    }

private:
    // True while column 2 is the floor level.
    bool hasLevel_;
    // Set for the shared list only, by its negative kind.
    bool dropsLevel_;
};

class TfrmEmbodiedIntDoors : public TfrmEmbodiedInputList {
public:
    explicit TfrmEmbodiedIntDoors(QWidget* parent)
        : TfrmEmbodiedInputList(parent, "frmEmbodiedIntDoors", "TfrmEmbodiedIntDoors", eitDoorInternal,
                                {{"No.", 40},
                                 {"Element", 120},
                                 {"Height (mm)", 100},
                                 {"Width (mm)", 100},
                                 {"Thickness (mm)", 100},
                                 {"Volume (m³)", 100},
                                 {"# Doors", 100},
                                 {"Material", 130},
                                 {"Quantity (m³)", 100}}) {}

protected:
    void FillRow(int row, TEmbodiedInput& input) override {
        auto& d = static_cast<TEmbodiedInputDoorInt&>(input);
        Cell(2, row, Fixed(d.eidoHeight, 1));
        Cell(3, row, Fixed(d.eiWidth, 1));
        Cell(4, row, Fixed(d.eiThickness, 1));
        Cell(5, row, Fixed(d.eidoVolume, 3));
        Cell(6, row, IntToText(d.eidoNumDoors));
        Cell(7, row, NameOf(gEmbodiedDoorMaterialNames, d.eidoMaterial));
        Cell(8, row, Fixed(d.eidoQuantity, 3));
    }
};

class TfrmEmbodiedStaircases : public TfrmEmbodiedInputList {
public:
    explicit TfrmEmbodiedStaircases(QWidget* parent)
        : TfrmEmbodiedInputList(parent, "frmEmbodiedStaircases", "TfrmEmbodiedStaircases", eitStaircase,
                                {{"No.", 40},
                                 {"Element", 120},
                                 {"Ceiling Height (m)", 100},
                                 {"Width Staircase (m)", 100},
                                 {"Thickness Stringer (mm)", 120},
                                 {"Height Stringer (mm)", 120},
                                 {"Thickness Riser (mm)", 120},
                                 {"Thickness Going (mm)", 120},
                                 {"Total Rise (m)", 80},
                                 {"Total Run (m)", 80},
                                 {"Material", 130},
                                 {"Quantity (m³)", 100}}) {}

protected:
    // Values appear as stored, without conversion, so metres and millimetres stand side by side as
    // captioned. Rise and run get two decimals, which keeps 2.75 m from being rounded to a tenth.
    void FillRow(int row, TEmbodiedInput& input) override {
        auto& s = static_cast<TEmbodiedInputStaircase&>(input);
        Cell(2, row, Fixed(s.eiscCeilingHeight, 1));
        Cell(3, row, Fixed(s.eiWidth, 1));
        Cell(4, row, Fixed(s.eiscThicknessStringer, 1));
        Cell(5, row, Fixed(s.eiscHeightStringer, 1));
        Cell(6, row, Fixed(s.eiscThicknessRiser, 1));
        Cell(7, row, Fixed(s.eiscThicknessGoing, 1));
        Cell(8, row, Fixed(s.eiscTotalRise, 2));
        Cell(9, row, Fixed(s.eiscTotalRun, 2));
        Cell(10, row, NameOf(gEmbodiedStairMaterialNames, s.eiscMaterial));
        Cell(11, row, Fixed(s.eiscQuantity, 3));
    }
};

class TfrmEmbodiedWindows : public TfrmEmbodiedInputList {
public:
    explicit TfrmEmbodiedWindows(QWidget* parent)
        : TfrmEmbodiedInputList(parent, "frmEmbodiedWindows", "TfrmEmbodiedWindows", eitWindow,
                                {{"No.", 40},
                                 {"Element", 120},
                                 {"Construction", 450},
                                 {"Frame Material", 150},
                                 {"Glazing Type", 150},
                                 {"", 64}}) {
        // Window inputs come only from the take-off.
        btnNew->hide();
        btnDelete->hide();
    }

protected:
    void FillRow(int row, TEmbodiedInput& input) override {
        auto& w = static_cast<TEmbodiedInputWindow&>(input);
        // The cell stays empty when there is no variation, no construction list, a code of -1 or
        // no match for the code, so a window without a known construction still gets its row.
        const TCnsGlazeds* constructions = variation_ ? variation_->WindowConstructions() : nullptr;
        const TConstruction* construction =
            w.eiwiConstruction != -1 && constructions ? constructions->getByBoCode(w.eiwiConstruction, true) : nullptr;
        Cell(2, row, construction ? construction->boName : std::string());
        Cell(3, row, NameOf(gEmbodiedWindowFrameNames, w.eiwiFrameMaterial));
        Cell(4, row, NameOf(gEmbodiedGlazingNames, w.eiwiGlazingType));
    }
};

class TfrmEmbodiedOthers : public TfrmEmbodiedInputList {
public:
    explicit TfrmEmbodiedOthers(QWidget* parent)
        : TfrmEmbodiedInputList(parent, "frmEmbodiedOthers", "TfrmEmbodiedOthers", eitOther,
                                {{"No.", 40},
                                 {"Element", 120},
                                 {"Description", 150},
                                 {"Material", 150},
                                 {"Quantity (m³)", 100},
                                 {"", 64}}) {}

protected:
    // Description and material are texts of the input itself, not numbers into a table. The last
    // column has no caption and gets no text.
    void FillRow(int row, TEmbodiedInput& input) override {
        auto& o = static_cast<TEmbodiedInputOther&>(input);
        Cell(2, row, o.eiotDescription);
        Cell(3, row, o.eiotMaterial);
        Cell(4, row, Fixed(o.eiotQuantity, 3));
    }
};

}  // namespace

// The index is the input kind, and the page relies on that when it picks a list. The widgets are
// created with the given parent, and the array only refers to them.
std::array<TfrmEmbodiedInputList*, 9> MakeEmbodiedInputLists(QWidget* parent) {
    std::array<TfrmEmbodiedInputList*, 9> lists{};
    lists[eitFoundationSubfloor] = new TfrmEmbodiedSubfloors(parent);
    lists[eitFoundationSlabOnground] = new TfrmEmbodiedSlabOnGrounds(parent);
    // Roof and wall share one widget, so setting up, hiding or reloading one of these two entries
    // acts on the other as well.
    lists[eitRoofFraming] = lists[eitWallFraming] = new TfrmEmbodiedFramings(parent, "frmEmbodiedFramingRoofWalls", -1);
    lists[eitFloorFraming] = new TfrmEmbodiedFramings(parent, "frmEmbodiedFramingFloors", eitFloorFraming);
    lists[eitDoorInternal] = new TfrmEmbodiedIntDoors(parent);
    lists[eitStaircase] = new TfrmEmbodiedStaircases(parent);
    lists[eitWindow] = new TfrmEmbodiedWindows(parent);
    lists[eitOther] = new TfrmEmbodiedOthers(parent);
    return lists;
}

}  // namespace zor
