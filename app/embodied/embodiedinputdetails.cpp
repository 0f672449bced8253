/*
 * Shows and edits the quantities behind the embodied inputs, from the subfloor to free entries.
 * LoadData puts a stored input into the fields, an edit handler refreshes the results through the
 * Calc functions, and SaveData copies the fields back if Dirty is set. Handlers test Live() before
 * they calculate, except for the staircase's zone list, so filling the fields under LoadingScope
 * leaves stored figures alone. The emission total comes from the stored input and no Recalculate
 * touches it, so it changes when an input is loaded again. Sizes of the building are read from the
 * current variation, which may be null.
 */
#include "embodied/embodiedinputdetails.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

#include "building/designvariation.h"
#include "building/zone.h"
#include "common/controls.h"
#include "common/loadingscope.h"
#include "common/look.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "config/startup.h"
#include "constructions/glazedconstruction.h"
#include "embodied/embodied.h"
#include "embodied/embodiedinput.h"
#include "embodied/embodiedtakeoff.h"
#include "platform/errors.h"
#include "platform/paths.h"

namespace zor {

namespace {

// Background of the result fields, which sets them apart from those the user can type into.
const QColor kMoneyGreen(192, 220, 192);

// Asked anew at each use, so a frame follows a change of the current variation. It can be null,
// and callers have to test it.
TDesignVariation* Dv() { return Program().CurrentDV; }

// Halves go away from zero: 2.5 gives 3 and 2.4 gives 2. A bare cast would turn a count held as
// 2.9999 into 2.
int Rounded(double value) { return static_cast<int>(std::lround(value)); }

// The label, the control and its unit on the next row of a grid.
void Row(QGridLayout* grid, const QString& caption, QWidget* control, const QString& unit = {}) {
    AddRow(grid, caption, control, unit);
}

QGridLayout* GridIn(QGroupBox* group) {
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(8, 4, 8, 4);
    grid->setVerticalSpacing(3);
    return grid;
}

}  // namespace

// ---- common ----

TfrmEmbodiedInputDetail::TfrmEmbodiedInputDetail(QWidget* parent, const char* name, int helpContext,
                                                 std::string TConfigLibrary::*notes)
    : TfrmEmbodiedDetail(parent, name, QString(), helpContext), notes_(notes) {
    // The notes argument points to a member of TConfigLibrary and not to a file name, so
    // LoadAssumptions reads the setting in force at each load. The total field is made here,
    // before the derived constructor's body, which places it with TotalRow and clears it in
    // ClearData.
    grpDetails->setTitle(QString());
    spinTotalECO2 = Result(grpDetails, "spinTotalECO2", 0);
}

// Makes a field for a calculated or stored figure that the user cannot change: read-only, without
// arrows and on its own background.
TSpinField* TfrmEmbodiedInputDetail::Result(QWidget* parent, const char* name, int decimals) {
    TSpinField* field = MakeSpinField(parent, QString::fromLatin1(name), SpinLimits{decimals, 0, 0, 1, 0});
    field->SetModuleBehaviour(true);
    field->setReadOnly(true);
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    field->setFixedWidth(90);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, kMoneyGreen);
    field->setPalette(palette);
    // Takes the field out of the tab order and away from mouse clicks, so the focus moves between
    // the fields that accept input.
    field->setFocusPolicy(Qt::NoFocus);
    return field;
}

// Makes a field the user can edit. Here decimals and step go into the first and fourth places of
// SpinLimits; the lower bound at zero does not come from there but from the handler below.
TSpinField* TfrmEmbodiedInputDetail::Number(QWidget* parent, const char* name, int decimals, double step,
                                            bool minZero) {
    TSpinField* field = MakeSpinField(parent, QString::fromLatin1(name), SpinLimits{decimals, 0, 0, step, 0});
    field->SetModuleBehaviour(true);
    field->setFixedWidth(90);
    // This handler is connected before those of the frame, and Qt runs slots in the order of their
    // connection. A typed -3 is therefore turned into 0 first, and the frame calculates with 0.
    // The change to 0 fails the test, so the handler does not go round again. While IsLoading is
    // on, a stored negative value is shown as it is.
    if (minZero)
        // Negative sizes would give negative quantities and negative CO2 everywhere they are summed.
        connect(field, &TSpinField::textChanged, this, [field] {
            if (!Program().IsLoading && field->Value() < 0) field->SetValue(0);
        });
    return field;
}

// The order of the names is part of the data: LoadData uses the stored enum value as the index and
// SaveData casts the index back. Putting a name in the middle would shift the meaning of stored
// inputs.
QComboBox* TfrmEmbodiedInputDetail::Choices(QWidget* parent, const char* name,
                                            std::initializer_list<const char*> names) {
    QComboBox* list = MakeList(parent, name);
    for (const char* entry : names) list->addItem(QString::fromUtf8(entry));
    list->setFixedWidth(150);
    return list;
}

// Sets memoAssumptions as a side effect. It returns the group it made as a QWidget, which is why
// the constructors can cast the result back to QGroupBox with static_cast.
QWidget* TfrmEmbodiedInputDetail::AssumptionsGroup(QWidget* parent) {
    QGroupBox* group = MakeGroup(parent, "grpAssumptions", QStringLiteral("Assumptions"));
    memoAssumptions = new QPlainTextEdit(group);
    memoAssumptions->setObjectName(QStringLiteral("memoAssumptions"));
    memoAssumptions->setReadOnly(true);
    ReadOnlyLook(memoAssumptions);
    auto* fill = new QVBoxLayout(group);
    fill->setContentsMargins(6, 2, 6, 6);
    fill->addWidget(memoAssumptions);
    return group;
}

// Places the total field made by the base constructor, so a frame calls this once and puts the row
// where it fits.
QLayout* TfrmEmbodiedInputDetail::TotalRow(QWidget* parent) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Total ECO2 Emissions:"), parent));
    row->addWidget(spinTotalECO2);
    row->addWidget(new QLabel(QStringLiteral("kg"), parent));
    row->addStretch(1);
    return row;
}

void TfrmEmbodiedInputDetail::LoadAssumptions() {
    if (!memoAssumptions) return;
    const ProgramContext& p = Program();
    // Without a configuration or a chosen member the file name is empty, and LoadNotes then writes
    // its text for no assumptions.
    LoadNotes(memoAssumptions, p.ConfigLibrary && notes_ ? (*p.ConfigLibrary).*notes_ : std::string());
}

// True when an edit may be calculated: an input is loaded, a variation is current and the fields
// are not being filled. Handlers still call DataWasChanged outside this test, which checks
// IsLoading by itself.
bool TfrmEmbodiedInputDetail::Live() const { return Input && Dv() && !Program().IsLoading; }

// Loading the same input again restores the stored values and clears Dirty. Without an input there
// is nothing to restore, and just the buttons are refreshed.
void TfrmEmbodiedInputDetail::btnCancelClick() {
    if (Input) LoadData(Input);
    UpdateButtons();
}

// ---- subfloor ----

TfrmEmbodiedSubfloor::TfrmEmbodiedSubfloor(QWidget* parent)
    : TfrmEmbodiedInputDetail(parent, "frmEmbodiedSubfloor", 10200, &TConfigLibrary::libEmbodiedAssumptionSubFloorFile) {
    QWidget* g = grpDetails;
    grpFloor = MakeGroup(g, "grpFloor", QStringLiteral("Floor"));
    // Area and height are results: the area follows from the two sides, and the height comes from
    // the stored input and is not written back by SaveData.
    spinFloorArea = Result(grpFloor, "spinFloorArea", 1);
    spinFloorHeight = Result(grpFloor, "spinFloorHeight", 1);
    spinFloorLength = Number(grpFloor, "spinFloorLength", 1, 1.0);
    spinFloorWidth = Number(grpFloor, "spinFloorWidth", 1, 1.0);
    QGridLayout* floor = GridIn(grpFloor);
    Row(floor, QStringLiteral("Area:"), spinFloorArea, QStringLiteral("m²"));
    Row(floor, QStringLiteral("Height:"), spinFloorHeight, QStringLiteral("mm (Above Ground)"));
    Row(floor, QStringLiteral("Length:"), spinFloorLength, QStringLiteral("m"));
    Row(floor, QStringLiteral("Width:"), spinFloorWidth, QStringLiteral("m"));

    grpStump = MakeGroup(g, "grpStump", QStringLiteral("Stump"));
    cboStumpMaterial = Choices(grpStump, "cboStumpMaterial", {"Timber", "Concrete", "Brick"});
    spinStumpSpacing = Number(grpStump, "spinStumpSpacing", 1, 0.1);
    spinStumpCrossArea = Number(grpStump, "spinStumpCrossArea", 3, 0.005);
    spinStumpNum = Result(grpStump, "spinStumpNum", 0);
    spinStumpQuantity = Result(grpStump, "spinStumpQuantity", 3);
    QGridLayout* stump = GridIn(grpStump);
    Row(stump, QStringLiteral("Material:"), cboStumpMaterial);
    Row(stump, QStringLiteral("Spacing:"), spinStumpSpacing, QStringLiteral("m"));
    Row(stump, QStringLiteral("Cross-area:"), spinStumpCrossArea, QStringLiteral("m²"));
    Row(stump, QStringLiteral("#Stumps:"), spinStumpNum);
    Row(stump, QStringLiteral("Quantity:"), spinStumpQuantity, QStringLiteral("m³"));

    grpPad = MakeGroup(g, "grpPad", QStringLiteral("Pad Footings"));
    cboPadMaterial = Choices(grpPad, "cboPadMaterial", {"Concrete", "Brick"});
    spinPadVolume = Number(grpPad, "spinPadVolume", 3, 0.005);
    spinPadNum = Result(grpPad, "spinPadNum", 0);
    spinPadQuantity = Result(grpPad, "spinPadQuantity", 3);
    QGridLayout* pad = GridIn(grpPad);
    Row(pad, QStringLiteral("Material:"), cboPadMaterial);
    Row(pad, QStringLiteral("Volume:"), spinPadVolume, QStringLiteral("m³"));
    // The number of pads repeats the number of stumps, as Recalculate puts one figure in both
    // fields.
    Row(pad, QStringLiteral("#Stumps:"), spinPadNum);
    Row(pad, QStringLiteral("Quantity:"), spinPadQuantity, QStringLiteral("m³"));

    grpStrip = MakeGroup(g, "grpStrip", QStringLiteral("Strip Footings"));
    cboStripMaterial = Choices(grpStrip, "cboStripMaterial", {"Concrete", "Brick"});
    spinStripCrossArea = Number(grpStrip, "spinStripCrossArea", 3, 0.005);
    spinStripPerimeter = Result(grpStrip, "spinStripPerimeter", 1);
    spinStripQuantity = Result(grpStrip, "spinStripQuantity", 3);
    QGridLayout* strip = GridIn(grpStrip);
    Row(strip, QStringLiteral("Material:"), cboStripMaterial);
    Row(strip, QStringLiteral("Cross-area:"), spinStripCrossArea, QStringLiteral("m²"));
    Row(strip, QStringLiteral("Perimeter:"), spinStripPerimeter, QStringLiteral("m"));
    Row(strip, QStringLiteral("Quantity:"), spinStripQuantity, QStringLiteral("m³"));

    cbxHeavyWallConstruction = MakeCheck(g, "cbxHeavyWallConstruction", QStringLiteral("Heavy Wall Construction"));
    grpAssumptions = static_cast<QGroupBox*>(AssumptionsGroup(g));

    auto* groups = new QGridLayout;
    groups->addWidget(grpFloor, 0, 0);
    groups->addWidget(grpStump, 0, 1);
    groups->addWidget(grpPad, 1, 0);
    groups->addWidget(grpStrip, 1, 1);
    groups->addWidget(cbxHeavyWallConstruction, 2, 0);
    groups->addLayout(TotalRow(g), 2, 1);
    auto* column = new QVBoxLayout(g);
    column->addLayout(groups);
    column->addWidget(grpAssumptions, 1);
    column->addLayout(ButtonRow());

    // The result fields have no handlers here, so writing them in Recalculate does not start
    // another calculation.
    connect(spinFloorLength, &TSpinField::textChanged, this, [this] { spinFloorLengthChange(); });
    connect(spinFloorWidth, &TSpinField::textChanged, this, [this] { spinFloorWidthChange(); });
    connect(cboStumpMaterial, &QComboBox::currentIndexChanged, this, [this] { cboStumpMaterialChange(); });
    connect(cboStripMaterial, &QComboBox::currentIndexChanged, this, [this] { cboStripMaterialChange(); });
    // Qt sends clicked for a user's action but not for setChecked. LoadData therefore has to
    // enable or disable the strip group itself.
    connect(cbxHeavyWallConstruction, &QCheckBox::clicked, this, [this] { cbxHeavyWallConstructionClick(); });
    for (TSpinField* spin : {spinStumpSpacing, spinStumpCrossArea, spinPadVolume, spinStripCrossArea})
        connect(spin, &TSpinField::textChanged, this, [this] {
            if (Live()) Recalculate();
            DataWasChanged();
        });
    // Choosing a pad material leaves the pad volume alone, unlike the stump and strip lists, which
    // bring in a default cross-area.
    connect(cboPadMaterial, &QComboBox::currentIndexChanged, this, [this] {
        if (Live()) Recalculate();
        DataWasChanged();
    });
    // The handlers are connected by now; the scope keeps the first clearing from counting as an
    // edit.
    LoadingScope loading;
    ClearData();
}

void TfrmEmbodiedSubfloor::spinFloorLengthChange() {
    if (Live()) {
        // The area is set before Recalculate so that the shown figures belong together: sides of
        // 12 and 8 m give 96 m². Recalculate itself reads the sides and not the area.
        spinFloorArea->SetValue(spinFloorLength->Value() * spinFloorWidth->Value());
        Recalculate();
    }
    DataWasChanged();
}

// Both sides enter the area in the same way, so one handler serves both.
void TfrmEmbodiedSubfloor::spinFloorWidthChange() { spinFloorLengthChange(); }

void TfrmEmbodiedSubfloor::cboStumpMaterialChange() {
    const int material = cboStumpMaterial->currentIndex();
    if (Live() && material >= 0) {
        // A newly chosen material replaces the cross-area with its default, also one typed by
        // hand: Concrete is entry 1 and takes gEmbodiedStumpCrossareas[1]. The explicit
        // Recalculate covers the case where the default equals the value already shown.
        spinStumpCrossArea->SetValue(gEmbodiedStumpCrossareas[static_cast<size_t>(material)]);
        Recalculate();
    }
    DataWasChanged();
}

void TfrmEmbodiedSubfloor::cboStripMaterialChange() {
    const int material = cboStripMaterial->currentIndex();
    // An index of -1, with nothing chosen, would read outside the table, so the default is taken
    // from 0 upwards. The edit is still reported below.
    if (Live() && material >= 0) {
        spinStripCrossArea->SetValue(gEmbodiedStripCrossareas[static_cast<size_t>(material)]);
        Recalculate();
    }
    DataWasChanged();
}

void TfrmEmbodiedSubfloor::cbxHeavyWallConstructionClick() {
    // The strip fields can be edited just for heavy walls. This happens outside the Live() test,
    // so the group follows the box even when no input is loaded.
    grpStrip->setEnabled(cbxHeavyWallConstruction->isChecked());
    if (Live()) Recalculate();
    DataWasChanged();
}

// Works from the fields and not from the stored input, so unsaved edits show their effect at once.
// It does not check IsLoading, which lets LoadData call it directly.
void TfrmEmbodiedSubfloor::Recalculate() {
    TDesignVariation* dv = Dv();
    if (!dv) return;
    const bool heavy = cbxHeavyWallConstruction->isChecked();
    int stumps = 0;
    float stumpVolume = 0;
    // Stumps come first, because their number is an argument of the footing calculation that
    // follows.
    CalcEmbodiedStumps(heavy, spinFloorLength->Value(), spinFloorWidth->Value(), spinStumpSpacing->Value(),
                       spinStumpCrossArea->Value(), spinFloorHeight->Value(), stumps, stumpVolume);
    // The perimeter is that of the drawn zones. It does not follow the length and width typed in
    // this frame.
    const float perimeter = dv->Zones->SubfloorPerimeter();
    float padQuantity = 0, stripQuantity = 0;
    CalcEmbodiedFootings(stumps, heavy, spinPadVolume->Value(), spinStripCrossArea->Value(), perimeter, padQuantity,
                         stripQuantity);
    spinStumpNum->SetValue(stumps);
    spinStumpQuantity->SetValue(stumpVolume);
    spinPadNum->SetValue(stumps);
    spinPadQuantity->SetValue(padQuantity);
    // Without heavy walls the strip quantity is set to zero and the perimeter field keeps its last
    // value.
    if (heavy) {
        spinStripPerimeter->SetValue(perimeter);
        spinStripQuantity->SetValue(stripQuantity);
    } else {
        spinStripQuantity->SetValue(0);
    }
}

void TfrmEmbodiedSubfloor::LoadData(TEmbodiedInput* input) {
    // Kept even when the type does not fit. In that case the fields stay as they were, while the
    // notes, Dirty and the buttons are still renewed.
    Input = input;
    if (auto* s = dynamic_cast<TEmbodiedInputSubfloor*>(input)) {
        LoadingScope loading;
        spinFloorArea->SetValue(s->eisfArea);
        spinFloorLength->SetValue(s->eiLength);
        spinFloorWidth->SetValue(s->eiWidth);
        spinFloorHeight->SetValue(s->eisfHeight);
        // Setting the index runs cboStumpMaterialChange, but Live() is false under the scope, so
        // the stored cross-area is not replaced by the material's default.
        cboStumpMaterial->setCurrentIndex(s->eisfMaterial);
        spinStumpSpacing->SetValue(s->eisfSpacing);
        spinStumpCrossArea->SetValue(s->eisfCrossarea);
        cbxHeavyWallConstruction->setChecked(s->eisfHeavyWallConstruction);
        // Its place matters. The floor, the stump inputs and the heavy wall box are filled by now,
        // so the number of stumps and their quantity are worked out afresh. The pad and strip
        // fields still show the input before this one; the stored values below overwrite what was
        // calculated from them.
        Recalculate();
        cboPadMaterial->setCurrentIndex(s->eisfMaterialPad);
        spinPadVolume->SetValue(s->eisfVolumePad);
        spinPadNum->SetValue(s->eisfNumStumpsPad);
        spinPadQuantity->SetValue(s->eisfQuantityPad);
        cboStripMaterial->setCurrentIndex(s->eisfMaterialStrip);
        spinStripCrossArea->SetValue(s->eisfCrossareaStrip);
        spinStripPerimeter->SetValue(s->eisfPerimeterStrip);
        spinStripQuantity->SetValue(s->eisfQuantityStrip);
        grpStrip->setEnabled(s->eisfHeavyWallConstruction);
        spinTotalECO2->SetValue(s->eiECO2value);
    }
    LoadAssumptions();
    Dirty = false;
    UpdateButtons();
}

void TfrmEmbodiedSubfloor::SaveData(TEmbodiedInput* input) {
    Input = input;
    auto* s = dynamic_cast<TEmbodiedInputSubfloor*>(input);
    // An input whose fields were not edited is not written, so showing it cannot change its stored
    // figures through the rounding of the fields.
    if (!s || !Dirty) return;
    s->eiLength = spinFloorLength->Value();
    s->eiWidth = spinFloorWidth->Value();
    // Worked out from the two sides just stored, not read from the area field, so the three stored
    // values agree.
    s->eisfArea = s->eiLength * s->eiWidth;
    // An empty list has index -1, and the maximum with 0 turns that into the first material. The
    // other lists in this method are treated alike.
    s->eisfMaterial = static_cast<TEmbodiedStumpMaterialTypes>(std::max(0, cboStumpMaterial->currentIndex()));
    s->eisfSpacing = spinStumpSpacing->Value();
    s->eisfCrossarea = spinStumpCrossArea->Value();
    s->eisfNumStumps = Rounded(spinStumpNum->Value());
    s->eisfQuantity = spinStumpQuantity->Value();
    s->eisfMaterialPad = static_cast<TEmbodiedFootingMaterialTypes>(std::max(0, cboPadMaterial->currentIndex()));
    s->eisfVolumePad = spinPadVolume->Value();
    s->eisfNumStumpsPad = Rounded(spinPadNum->Value());
    s->eisfQuantityPad = spinPadQuantity->Value();
    s->eisfMaterialStrip = static_cast<TEmbodiedFootingMaterialTypes>(std::max(0, cboStripMaterial->currentIndex()));
    s->eisfCrossareaStrip = spinStripCrossArea->Value();
    s->eisfPerimeterStrip = spinStripPerimeter->Value();
    s->eisfQuantityStrip = spinStripQuantity->Value();
    s->eisfHeavyWallConstruction = cbxHeavyWallConstruction->isChecked();
}

// Empties the fields without touching Input or Dirty. The scope ends before the buttons are
// updated.
void TfrmEmbodiedSubfloor::ClearData() {
    {
        LoadingScope loading;
        for (QComboBox* list : {cboStumpMaterial, cboPadMaterial, cboStripMaterial}) list->setCurrentIndex(-1);
        for (TSpinField* spin : {spinFloorArea, spinFloorHeight, spinFloorLength, spinFloorWidth, spinStumpSpacing,
                                 spinStumpCrossArea, spinStumpNum, spinStumpQuantity, spinPadVolume, spinPadNum,
                                 spinPadQuantity, spinStripCrossArea, spinStripPerimeter, spinStripQuantity,
                                 spinTotalECO2})
            spin->SetValue(0);
        cbxHeavyWallConstruction->setChecked(false);
        memoAssumptions->clear();
    }
    UpdateButtons();
}

// ---- slab on ground ----

TfrmEmbodiedSlabOnGround::TfrmEmbodiedSlabOnGround(QWidget* parent)
    : TfrmEmbodiedInputDetail(parent, "frmEmbodiedSlabOnGround", 10250,
                              &TConfigLibrary::libEmbodiedAssumptionSlabOnGroundFile) {
    QWidget* g = grpDetails;
    grpEdge = MakeGroup(g, "grpEdge", QStringLiteral("Edge Beam"));
    // With one entry the list has nothing to switch between; SaveData accordingly writes
    // embConcrete without reading it.
    cboEdgeMaterial = Choices(grpEdge, "cboEdgeMaterial", {"Concrete"});
    spinEdgeCrossArea = Number(grpEdge, "spinEdgeCrossArea", 3, 0.005);
    spinEdgePerimeter = Result(grpEdge, "spinEdgePerimeter", 1);
    spinEdgeQuantity = Result(grpEdge, "spinEdgeQuantity", 3);
    QGridLayout* edge = GridIn(grpEdge);
    Row(edge, QStringLiteral("Material:"), cboEdgeMaterial);
    Row(edge, QStringLiteral("Cross-area:"), spinEdgeCrossArea, QStringLiteral("m²"));
    Row(edge, QStringLiteral("Perimeter:"), spinEdgePerimeter, QStringLiteral("m"));
    Row(edge, QStringLiteral("Quantity:"), spinEdgeQuantity, QStringLiteral("m³"));

    grpFloor = MakeGroup(g, "grpFloor", QStringLiteral("Floor"));
    spinFloorArea = Result(grpFloor, "spinFloorArea", 1);
    spinFloorLength = Number(grpFloor, "spinFloorLength", 1, 1.0);
    spinFloorWidth = Number(grpFloor, "spinFloorWidth", 1, 1.0);
    QGridLayout* floor = GridIn(grpFloor);
    Row(floor, QStringLiteral("Area:"), spinFloorArea, QStringLiteral("m²"));
    Row(floor, QStringLiteral("Length:"), spinFloorLength, QStringLiteral("m"));
    Row(floor, QStringLiteral("Width:"), spinFloorWidth, QStringLiteral("m"));

    grpInt = MakeGroup(g, "grpInt", QStringLiteral("Internal Beam"));
    cboIntMaterial = Choices(grpInt, "cboIntMaterial", {"Concrete"});
    spinIntSpacing = Number(grpInt, "spinIntSpacing", 1, 0.1);
    spinIntCrossarea = Number(grpInt, "spinIntCrossarea", 3, 0.005);
    spinIntQuantity = Result(grpInt, "spinIntQuantity", 3);
    spinIntLength = Result(grpInt, "spinIntLength", 1);
    QGridLayout* beam = GridIn(grpInt);
    Row(beam, QStringLiteral("Material:"), cboIntMaterial);
    Row(beam, QStringLiteral("Spacing:"), spinIntSpacing, QStringLiteral("m"));
    Row(beam, QStringLiteral("Cross-area:"), spinIntCrossarea, QStringLiteral("m²"));
    Row(beam, QStringLiteral("Quantity:"), spinIntQuantity, QStringLiteral("m³"));
    Row(beam, QStringLiteral("Length:"), spinIntLength, QStringLiteral("m"));

    cbxHasInternalBeam = MakeCheck(g, "cbxHasInternalBeam", QStringLiteral("Has Internal Beam"));
    grpAssumptions = static_cast<QGroupBox*>(AssumptionsGroup(g));
    auto* groups = new QGridLayout;
    groups->addWidget(grpEdge, 0, 0);
    groups->addWidget(grpFloor, 0, 1);
    groups->addWidget(grpInt, 1, 0);
    groups->addWidget(cbxHasInternalBeam, 1, 1, Qt::AlignTop);
    groups->addLayout(TotalRow(g), 2, 1);
    auto* column = new QVBoxLayout(g);
    column->addLayout(groups);
    column->addWidget(grpAssumptions, 1);
    column->addLayout(ButtonRow());

    connect(spinFloorLength, &TSpinField::textChanged, this, [this] { spinFloorLengthChange(); });
    connect(spinFloorWidth, &TSpinField::textChanged, this, [this] { spinFloorWidthChange(); });
    connect(cboEdgeMaterial, &QComboBox::currentIndexChanged, this, [this] { cboEdgeMaterialChange(); });
    connect(cboIntMaterial, &QComboBox::currentIndexChanged, this, [this] { cboIntMaterialChange(); });
    // A user's click alone runs this handler, so LoadData sets the two groups' enabled state after
    // setChecked.
    connect(cbxHasInternalBeam, &QCheckBox::clicked, this, [this] { cbxHasInternalBeamClick(); });
    for (TSpinField* spin : {spinEdgeCrossArea, spinIntSpacing, spinIntCrossarea})
        connect(spin, &TSpinField::textChanged, this, [this] {
            if (Live()) Recalculate();
            DataWasChanged();
        });
    LoadingScope loading;
    ClearData();
}

void TfrmEmbodiedSlabOnGround::spinFloorLengthChange() {
    if (Live()) {
        // The sides feed the area field and the beam calculation. The edge beam's perimeter does
        // not come from them: Recalculate takes it from the ground floor zones.
        spinFloorArea->SetValue(spinFloorLength->Value() * spinFloorWidth->Value());
        Recalculate();
    }
    DataWasChanged();
}

void TfrmEmbodiedSlabOnGround::spinFloorWidthChange() { spinFloorLengthChange(); }

void TfrmEmbodiedSlabOnGround::cboEdgeMaterialChange() {
    if (Live() && cboEdgeMaterial->currentIndex() >= 0) {
        // Edge and internal beams take their default from the same table by material index, so a
        // change to an entry reaches both.
        spinEdgeCrossArea->SetValue(gEmbodiedBeamCrossareas[static_cast<size_t>(cboEdgeMaterial->currentIndex())]);
        Recalculate();
    }
    DataWasChanged();
}

void TfrmEmbodiedSlabOnGround::cboIntMaterialChange() {
    if (Live() && cboIntMaterial->currentIndex() >= 0) {
        spinIntCrossarea->SetValue(gEmbodiedBeamCrossareas[static_cast<size_t>(cboIntMaterial->currentIndex())]);
        Recalculate();
    }
    DataWasChanged();
}

void TfrmEmbodiedSlabOnGround::cbxHasInternalBeamClick() {
    const bool beam = cbxHasInternalBeam->isChecked();
    // The floor sides and the beam fields are enabled together, since they are offered for input
    // just when there is an internal beam.
    grpFloor->setEnabled(beam);
    grpInt->setEnabled(beam);
    if (Live()) Recalculate();
    DataWasChanged();
}

void TfrmEmbodiedSlabOnGround::Recalculate() {
    TDesignVariation* dv = Dv();
    if (!dv) return;
    const bool beam = cbxHasInternalBeam->isChecked();
    const float perimeter = dv->Zones->GroundFloorPerimeter();
    float edge = 0, length = 0, quantity = 0;
    CalcEmbodiedSlabBeams(beam, spinEdgeCrossArea->Value(), spinFloorLength->Value(), spinFloorWidth->Value(), perimeter,
                          spinIntSpacing->Value(), spinIntCrossarea->Value(), edge, length, quantity);
    // Without an internal beam its length and quantity show zero, whatever the calculation left in
    // them. The edge beam is shown in both cases.
    if (!beam) length = quantity = 0;
    spinEdgePerimeter->SetValue(perimeter);
    spinEdgeQuantity->SetValue(edge);
    spinIntQuantity->SetValue(quantity);
    spinIntLength->SetValue(length);
}

void TfrmEmbodiedSlabOnGround::LoadData(TEmbodiedInput* input) {
    Input = input;
    // Shows the stored figures and does not recalculate, unlike the subfloor frame. A changed
    // ground floor perimeter therefore appears here after an edit, or once the stored input itself
    // has been brought up to date.
    if (auto* s = dynamic_cast<TEmbodiedInputSlabOnGround*>(input)) {
        LoadingScope loading;
        cboEdgeMaterial->setCurrentIndex(s->eisgEdgeMaterial);
        spinEdgePerimeter->SetValue(s->eisgEdgePerimeter);
        spinEdgeCrossArea->SetValue(s->eisgEdgeCrossarea);
        spinEdgeQuantity->SetValue(s->eisgEdgeQuantity);
        spinFloorArea->SetValue(s->eisgFloorArea);
        spinFloorLength->SetValue(s->eisgFloorLength);
        spinFloorWidth->SetValue(s->eisgFloorWidth);
        cboIntMaterial->setCurrentIndex(s->eisgIntMaterial);
        spinIntSpacing->SetValue(s->eisgIntSpacing);
        spinIntCrossarea->SetValue(s->eisgIntCrossarea);
        cbxHasInternalBeam->setChecked(s->eisgHasInternalBeam);
        grpFloor->setEnabled(s->eisgHasInternalBeam);
        grpInt->setEnabled(s->eisgHasInternalBeam);
        spinTotalECO2->SetValue(s->eiECO2value);
        // A stored input may still carry beam figures from a time when the box was ticked; they
        // are shown as zero while it is off.
        spinIntQuantity->SetValue(s->eisgHasInternalBeam ? s->eisgIntQuantity : 0);
        spinIntLength->SetValue(s->eisgHasInternalBeam ? s->eisgIntLength : 0);
    }
    LoadAssumptions();
    Dirty = false;
    UpdateButtons();
}

void TfrmEmbodiedSlabOnGround::SaveData(TEmbodiedInput* input) {
    Input = input;
    auto* s = dynamic_cast<TEmbodiedInputSlabOnGround*>(input);
    if (!s || !Dirty) return;
    // The list offers concrete alone, so the material is fixed, also when the list has no
    // selection.
    s->eisgEdgeMaterial = embConcrete;
    s->eisgEdgePerimeter = spinEdgePerimeter->Value();
    s->eisgEdgeCrossarea = spinEdgeCrossArea->Value();
    s->eisgEdgeQuantity = spinEdgeQuantity->Value();
    s->eisgFloorArea = spinFloorArea->Value();
    s->eisgFloorLength = spinFloorLength->Value();
    s->eisgFloorWidth = spinFloorWidth->Value();
    s->eisgHasInternalBeam = cbxHasInternalBeam->isChecked();
    s->eisgIntMaterial = embConcrete;
    s->eisgIntSpacing = spinIntSpacing->Value();
    s->eisgIntCrossarea = spinIntCrossarea->Value();
    // Recalculate has already set length and quantity to zero if there is no internal beam, so
    // unticking the box and saving clears the stored figures as well.
    s->eisgIntQuantity = spinIntQuantity->Value();
    s->eisgIntLength = spinIntLength->Value();
}

void TfrmEmbodiedSlabOnGround::ClearData() {
    {
        LoadingScope loading;
        for (QComboBox* list : {cboEdgeMaterial, cboIntMaterial}) list->setCurrentIndex(-1);
        for (TSpinField* spin : {spinEdgeCrossArea, spinEdgePerimeter, spinEdgeQuantity, spinFloorArea, spinFloorLength,
                                 spinFloorWidth, spinIntSpacing, spinIntCrossarea, spinIntQuantity, spinIntLength,
                                 spinTotalECO2})
            spin->SetValue(0);
        cbxHasInternalBeam->setChecked(false);
        memoAssumptions->clear();
    }
    UpdateButtons();
}

// ---- framing ----

namespace {

// Returns a pointer to a member, which the base class applies to the configuration in force at
// each load. A kind that is neither roof nor floor gets the wall notes.
std::string TConfigLibrary::*FramingNotes(int kind) {
    switch (kind) {
        case eitRoofFraming: return &TConfigLibrary::libEmbodiedAssumptionRoofFramingFile;
        case eitFloorFraming: return &TConfigLibrary::libEmbodiedAssumptionFloorFramingFile;
        default: return &TConfigLibrary::libEmbodiedAssumptionWallFramingFile;
    }
}

// Tested in turn: the roof gives 10300, the floor 10350 and what remains, the wall, 10400. It has
// to stay in step with FramingNotes above.
int FramingHelp(int kind) { return kind == eitRoofFraming ? 10300 : kind == eitFloorFraming ? 10350 : 10400; }

}  // namespace

TfrmEmbodiedFraming::TfrmEmbodiedFraming(QWidget* parent, const char* name, int kind)
    : TfrmEmbodiedInputDetail(parent, name, FramingHelp(kind), FramingNotes(kind)), Kind(kind) {
    // One class serves roof, floor and wall. The help page and the notes are chosen from the kind
    // argument, because the base class is built before the Kind member has its value.
    QWidget* g = grpDetails;
    pnlFloorLevel = new QWidget(g);
    pnlFloorLevel->setObjectName(QStringLiteral("pnlFloorLevel"));
    cboFloorLevel = MakeList(pnlFloorLevel, "cboFloorLevel");
    cboFloorLevel->setFixedWidth(150);
    auto* level = new QHBoxLayout(pnlFloorLevel);
    level->setContentsMargins(0, 0, 0, 0);
    level->addWidget(new QLabel(QStringLiteral("Floor Level:"), pnlFloorLevel));
    level->addWidget(cboFloorLevel);
    level->addStretch(1);
    // The level matters for floors alone. For the other kinds the list exists but stays hidden and
    // empty, so code that touches it needs no test for the kind.
    pnlFloorLevel->setVisible(kind == eitFloorFraming);

    cboFramingMaterial = Choices(g, "cboFramingMaterial", {"Timber", "Steel"});
    spinArea = Result(g, "spinArea", 2);
    spinVolumePerUnitArea = Number(g, "spinVolumePerUnitArea", 5, 0.05);
    spinQuantity = Result(g, "spinQuantity", 3);
    spinMaterialUsed = MakeSpinField(g, QStringLiteral("spinMaterialUsed"), SpinLimits{0, 0, 500, 1, 0});
    spinMaterialUsed->SetModuleBehaviour(true);
    spinMaterialUsed->setToolTip(QStringLiteral("percentage of area that uses this material"));
    // Hidden, but not out of use: the percentage is loaded, enters the quantity and is saved
    // again.
    spinMaterialUsed->hide();
    lblArea = new QLabel(kind == eitRoofFraming ? QStringLiteral("Roof Area:")
                         : kind == eitWallFraming ? QStringLiteral("Wall Area:")
                                                  : QStringLiteral("Floor Area:"),
                         g);
    lblArea->setObjectName(QStringLiteral("lblArea"));
    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Material:"), g), 0, 0);
    fields->addWidget(cboFramingMaterial, 0, 1);
    fields->addWidget(lblArea, 1, 0);
    fields->addWidget(spinArea, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("m²"), g), 1, 2);
    fields->addWidget(new QLabel(QStringLiteral("Volume per unit area:"), g), 2, 0);
    fields->addWidget(spinVolumePerUnitArea, 2, 1);
    fields->addWidget(new QLabel(QStringLiteral("m³/m²"), g), 2, 2);
    fields->addWidget(new QLabel(QStringLiteral("Quantity:"), g), 3, 0);
    fields->addWidget(spinQuantity, 3, 1);
    fields->addWidget(new QLabel(QStringLiteral("m³"), g), 3, 2);
    fields->setColumnStretch(3, 1);
    grpAssumptions = static_cast<QGroupBox*>(AssumptionsGroup(g));
    auto* column = new QVBoxLayout(g);
    column->addWidget(pnlFloorLevel);
    column->addLayout(fields);
    column->addLayout(TotalRow(g));
    column->addWidget(grpAssumptions, 1);
    column->addLayout(ButtonRow());

    connect(cboFramingMaterial, &QComboBox::currentIndexChanged, this, [this] { cboFramingMaterialChange(); });
    connect(spinVolumePerUnitArea, &TSpinField::textChanged, this, [this] { spinVolumePerUnitAreaChange(); });
    connect(cboFloorLevel, &QComboBox::currentIndexChanged, this, [this] { cboFloorLevelChange(); });
    connect(spinMaterialUsed, &TSpinField::textChanged, this, [this] { DataWasChanged(); });
    LoadingScope loading;
    // The floor level list is still empty at this point. LoadData fills it, as the number of
    // levels depends on the current variation.
    ClearData();
}

void TfrmEmbodiedFraming::cboFramingMaterialChange() {
    const int material = cboFramingMaterial->currentIndex();
    if (Live() && material >= 0) {
        const auto m = static_cast<size_t>(material);
        // Starts from the wall's volume and replaces it for the other two kinds. For a floor, list
        // entry 0 is the ground floor: Steel, index 1, takes gGroundFloorFramingVolumes[1] there
        // and gUpperFloorFramingVolumes[1] on a higher level.
        float volume = gWallFramingVolumes[m];
        if (Kind == eitRoofFraming)
            volume = gRoofFramingVolumes[m];
        else if (Kind == eitFloorFraming)
            volume = cboFloorLevel->currentIndex() == 0 ? gGroundFloorFramingVolumes[m] : gUpperFloorFramingVolumes[m];
        spinVolumePerUnitArea->SetValue(volume);
        Recalculate();
    }
    DataWasChanged();
}

void TfrmEmbodiedFraming::spinVolumePerUnitAreaChange() {
    if (Live()) Recalculate();
    DataWasChanged();
}

// Moves the area to the chosen level and leaves the volume per unit area as it stands; a default
// volume comes in when the material is chosen.
void TfrmEmbodiedFraming::cboFloorLevelChange() {
    if (Live()) Recalculate();
    DataWasChanged();
}

void TfrmEmbodiedFraming::Recalculate() {
    TDesignVariation* dv = Dv();
    if (!dv) return;
    float area = 0, quantity = 0;
    const float used = spinMaterialUsed->Value(), volume = spinVolumePerUnitArea->Value();
    if (Kind == eitRoofFraming) {
        area = RoofFramingArea(*dv);
        CalcRoofFramingQuantity(area, used, volume, quantity);
    } else if (Kind == eitFloorFraming) {
        const int level = cboFloorLevel->currentIndex();
        // List entries count from 0 and floor levels from 1, so entry 0 asks for level 1. With no
        // entry chosen the area is 0.
        area = level >= 0 ? FloorLevelFramingArea(*dv, level + 1) : 0;
        CalcFloorFramingQuantity(area, used, volume, quantity);
    } else {
        area = WallFramingArea(*dv);
        CalcWallFramingQuantity(area, used, volume, quantity);
    }
    // The area is always taken from the variation and replaces what was loaded, so an edit also
    // picks up changes made to the building since then.
    spinArea->SetValue(area);
    spinQuantity->SetValue(quantity);
}

void TfrmEmbodiedFraming::LoadData(TEmbodiedInput* input) {
    Input = input;
    if (auto* f = dynamic_cast<TEmbodiedInputFraming*>(input)) {
        LoadingScope loading;
        if (auto* floor = dynamic_cast<TEmbodiedInputFramingFloor*>(f)) {
            // Rebuilt at each load, since floors may have been added or removed. The index changes
            // this causes run the handler under the scope and calculate nothing.
            cboFloorLevel->clear();
            // Limited by both the levels in the building and the names at hand, so the loop cannot
            // read past the end of the name table.
            const int levels = Dv() ? std::min<int>(FloorLevelCount(*Dv()), gEmbodiedFloorLevelNames.size()) : 0;
            for (int level = 0; level < levels; ++level)
                cboFloorLevel->addItem(ToQ(gEmbodiedFloorLevelNames[static_cast<size_t>(level)]));
            const int entry = floor->eiffFloorLevel - 1;
            // A stored level 2 selects entry 1. Level 0, which means none chosen, gives -1, and so
            // does a level the building no longer has: with two levels a stored 3 gives entry 2,
            // which is outside.
            cboFloorLevel->setCurrentIndex(entry >= 0 && entry < levels ? entry : -1);
        }
        cboFramingMaterial->setCurrentIndex(f->eifrMaterial);
        spinArea->SetValue(f->eifrArea);
        spinMaterialUsed->SetValue(f->eifrMaterialUsed);
        spinVolumePerUnitArea->SetValue(f->eifrVolumePerUnitArea);
        spinQuantity->SetValue(f->eifrQuantity);
        spinTotalECO2->SetValue(f->eiECO2value);
    }
    LoadAssumptions();
    Dirty = false;
    UpdateButtons();
}

void TfrmEmbodiedFraming::SaveData(TEmbodiedInput* input) {
    Input = input;
    auto* f = dynamic_cast<TEmbodiedInputFraming*>(input);
    if (!f || !Dirty) return;
    // The reverse of loading: entry 0 is stored as level 1, and an empty selection, -1, as level
    // 0, which LoadData shows as empty again.
    if (auto* floor = dynamic_cast<TEmbodiedInputFramingFloor*>(f)) floor->eiffFloorLevel = cboFloorLevel->currentIndex() + 1;
    f->eifrMaterial = static_cast<TEmbodiedFramingMaterialTypes>(std::max(0, cboFramingMaterial->currentIndex()));
    f->eifrArea = spinArea->Value();
    // The percentage is stored as a whole number, while the field gives a floating value.
    f->eifrMaterialUsed = Rounded(spinMaterialUsed->Value());
    f->eifrVolumePerUnitArea = spinVolumePerUnitArea->Value();
    f->eifrQuantity = spinQuantity->Value();
}

void TfrmEmbodiedFraming::ClearData() {
    {
        LoadingScope loading;
        cboFloorLevel->setCurrentIndex(-1);
        cboFramingMaterial->setCurrentIndex(-1);
        for (TSpinField* spin : {spinArea, spinVolumePerUnitArea, spinQuantity, spinTotalECO2}) spin->SetValue(0);
        memoAssumptions->clear();
    }
    UpdateButtons();
}

// ---- internal doors ----

TfrmEmbodiedIntDoor::TfrmEmbodiedIntDoor(QWidget* parent)
    : TfrmEmbodiedInputDetail(parent, "frmEmbodiedIntDoor", 10450, &TConfigLibrary::libEmbodiedAssumptionDoorInternalFile) {
    QWidget* g = grpDetails;
    grpDoor = MakeGroup(g, "grpDoor", QStringLiteral("Interior Door"));
    spinHeight = Number(grpDoor, "spinHeight", 1, 1.0);
    spinWidth = Number(grpDoor, "spinWidth", 1, 1.0);
    spinThickness = Number(grpDoor, "spinThickness", 1, 1.0);
    spinVolume = Result(grpDoor, "spinVolume", 5);
    // The number of doors is typed in by the user, while the volume above it is a result of the
    // three sizes.
    spinNumDoors = Number(grpDoor, "spinNumDoors", 0, 1.0);
    QGridLayout* door = GridIn(grpDoor);
    Row(door, QStringLiteral("Height:"), spinHeight, QStringLiteral("mm"));
    Row(door, QStringLiteral("Width:"), spinWidth, QStringLiteral("mm"));
    Row(door, QStringLiteral("Thickness:"), spinThickness, QStringLiteral("mm"));
    Row(door, QStringLiteral("Volume:"), spinVolume, QStringLiteral("m³"));
    Row(door, QStringLiteral("# Doors:"), spinNumDoors);
    cboIntDoorMaterial = Choices(g, "cboIntDoorMaterial", {"Timber (Hollow)", "Timber (Solid)"});
    spinQuantity = Result(g, "spinQuantity", 5);
    auto* right = new QGridLayout;
    Row(right, QStringLiteral("Material:"), cboIntDoorMaterial);
    Row(right, QStringLiteral("Quantity:"), spinQuantity, QStringLiteral("m³"));
    right->addLayout(TotalRow(g), right->rowCount(), 0, 1, 3);
    right->setRowStretch(right->rowCount(), 1);
    grpAssumptions = static_cast<QGroupBox*>(AssumptionsGroup(g));
    auto* top = new QHBoxLayout;
    top->addWidget(grpDoor);
    top->addLayout(right);
    top->addStretch(1);
    auto* column = new QVBoxLayout(g);
    column->addLayout(top);
    column->addWidget(grpAssumptions, 1);
    column->addLayout(ButtonRow());

    connect(cboIntDoorMaterial, &QComboBox::currentIndexChanged, this, [this] { cboIntDoorMaterialChange(); });
    for (TSpinField* spin : {spinHeight, spinWidth, spinThickness, spinNumDoors})
        connect(spin, &TSpinField::textChanged, this, [this] { DoorDimensionChange(); });
    LoadingScope loading;
    ClearData();
}

void TfrmEmbodiedIntDoor::cboIntDoorMaterialChange() {
    const int material = cboIntDoorMaterial->currentIndex();
    if (Live() && material >= 0 && material < 2) {
        // Only the two listed materials have default sizes, hence the upper bound of 2 as well as
        // the lower one.
        const EmbodiedDefaults& sizes = Embodied();
        // Holds back the handlers while three sizes change, so no volume is worked out from a mix
        // of old and new sizes. The scope ends with this block; Live() below can then be true
        // again, and a single Recalculate uses the full set.
        LoadingScope loading;
        spinHeight->SetValue(sizes.InternalDoorHeight[material]);
        spinWidth->SetValue(sizes.InternalDoorWidth[material]);
        spinThickness->SetValue(sizes.InternalDoorThickness[material]);
    }
    if (Live()) Recalculate();
    DataWasChanged();
}

void TfrmEmbodiedIntDoor::DoorDimensionChange() {
    if (Live()) Recalculate();
    DataWasChanged();
}

// Needs no variation, since the sizes and the number of doors in the fields are enough. The three
// part volumes are asked for because the function returns them, but no field shows them; SaveData
// works them out again for storing.
void TfrmEmbodiedIntDoor::Recalculate() {
    float leaf = 0, quantity = 0, hardwood = 0, softboard = 0, cardboard = 0;
    CalcEmbodiedDoorVolumes(Rounded(spinNumDoors->Value()), cboIntDoorMaterial->currentIndex() == emdoTimberSolid,
                            spinHeight->Value(), spinWidth->Value(), spinThickness->Value(), leaf, quantity, hardwood,
                            softboard, cardboard);
    spinVolume->SetValue(leaf);
    spinQuantity->SetValue(quantity);
}

void TfrmEmbodiedIntDoor::LoadData(TEmbodiedInput* input) {
    Input = input;
    if (auto* d = dynamic_cast<TEmbodiedInputDoorInt*>(input)) {
        LoadingScope loading;
        spinHeight->SetValue(d->eidoHeight);
        // The width and thickness are members named with the shorter prefix, as is the total; the
        // height is the door's own. The stored volumes are shown without recalculating.
        spinWidth->SetValue(d->eiWidth);
        spinThickness->SetValue(d->eiThickness);
        spinVolume->SetValue(d->eidoVolume);
        spinNumDoors->SetValue(d->eidoNumDoors);
        cboIntDoorMaterial->setCurrentIndex(d->eidoMaterial);
        spinQuantity->SetValue(d->eidoQuantity);
        spinTotalECO2->SetValue(d->eiECO2value);
    }
    LoadAssumptions();
    Dirty = false;
    UpdateButtons();
}

void TfrmEmbodiedIntDoor::SaveData(TEmbodiedInput* input) {
    Input = input;
    auto* d = dynamic_cast<TEmbodiedInputDoorInt*>(input);
    if (!d || !Dirty) return;
    d->eidoHeight = spinHeight->Value();
    d->eiWidth = spinWidth->Value();
    d->eiThickness = spinThickness->Value();
    d->eidoVolume = spinVolume->Value();
    // Rounded before it is stored, in the same way as in Recalculate, so the quantity belongs to
    // the stored number of doors.
    d->eidoNumDoors = Rounded(spinNumDoors->Value());
    d->eidoMaterial = static_cast<TEmbodiedDoorIntMaterialTypes>(std::max(0, cboIntDoorMaterial->currentIndex()));
    d->eidoQuantity = spinQuantity->Value();
    // The hollow door's CO2 splits its leaf by these parts: they follow the sizes just stored.
    float leaf = 0, quantity = 0;
    // Leaf and quantity go into local variables and are dropped, because the input already has
    // them from the fields. What this call adds are the three part volumes, written straight into
    // the input.
    CalcEmbodiedDoorVolumes(d->eidoNumDoors, d->eidoMaterial == emdoTimberSolid, d->eidoHeight, d->eiWidth,
                            d->eiThickness, leaf, quantity, d->eidoHardwoodVolume, d->eidoSoftboardVolume,
                            d->eidoCardboardVolume);
}

void TfrmEmbodiedIntDoor::ClearData() {
    {
        LoadingScope loading;
        cboIntDoorMaterial->setCurrentIndex(-1);
        for (TSpinField* spin : {spinHeight, spinWidth, spinThickness, spinVolume, spinNumDoors, spinQuantity, spinTotalECO2})
            spin->SetValue(0);
        memoAssumptions->clear();
    }
    UpdateButtons();
}

// ---- staircase ----

TfrmEmbodiedStaircase::TfrmEmbodiedStaircase(QWidget* parent)
    : TfrmEmbodiedInputDetail(parent, "frmEmbodiedStaircase", 10500, &TConfigLibrary::libEmbodiedAssumptionStaircaseFile) {
    QWidget* g = grpDetails;
    grpStaircase = MakeGroup(g, "grpStaircase", QStringLiteral("Staircase"));
    // Has no fixed entries: LoadData fills it with the zones of the current variation.
    cboStaircaseZone = MakeList(grpStaircase, "cboStaircaseZone");
    cboStaircaseZone->setFixedWidth(200);
    // The ceiling height follows from the chosen zone, and the rise and run from the calculation;
    // the user enters the remaining sizes.
    spinCeilingHeight = Result(grpStaircase, "spinCeilingHeight", 2);
    spinWidth = Number(grpStaircase, "spinWidth", 1, 0.1);
    spinThicknessStringer = Number(grpStaircase, "spinThicknessStringer", 1, 1.0);
    spinHeightStringer = Number(grpStaircase, "spinHeightStringer", 1, 1.0);
    spinThicknessRiser = Number(grpStaircase, "spinThicknessRiser", 1, 1.0);
    spinThicknessGoing = Number(grpStaircase, "spinThicknessGoing", 1, 1.0);
    spinTotalRise = Result(grpStaircase, "spinTotalRise", 2);
    spinTotalRun = Result(grpStaircase, "spinTotalRun", 2);
    QGridLayout* stairs = GridIn(grpStaircase);
    Row(stairs, QStringLiteral("Staircase in Zone:"), cboStaircaseZone);
    Row(stairs, QStringLiteral("Ceiling Height Above Floor:"), spinCeilingHeight, QStringLiteral("m"));
    Row(stairs, QStringLiteral("Width of Staircase:"), spinWidth, QStringLiteral("m"));
    Row(stairs, QStringLiteral("Thickness of Stringer:"), spinThicknessStringer, QStringLiteral("mm"));
    Row(stairs, QStringLiteral("Height of Stringer:"), spinHeightStringer, QStringLiteral("mm"));
    Row(stairs, QStringLiteral("Thickness of Riser:"), spinThicknessRiser, QStringLiteral("mm"));
    Row(stairs, QStringLiteral("Thickness of Going:"), spinThicknessGoing, QStringLiteral("mm"));
    Row(stairs, QStringLiteral("Total Rise:"), spinTotalRise, QStringLiteral("m"));
    Row(stairs, QStringLiteral("Total Run:"), spinTotalRun, QStringLiteral("m"));
    cboStairMaterial = Choices(g, "cboStairMaterial", {"Timber", "MDF"});
    spinQuantity = Result(g, "spinQuantity", 3);
    auto* right = new QGridLayout;
    Row(right, QStringLiteral("Material:"), cboStairMaterial);
    Row(right, QStringLiteral("Quantity:"), spinQuantity, QStringLiteral("m³"));
    right->addLayout(TotalRow(g), right->rowCount(), 0, 1, 3);
    right->setRowStretch(right->rowCount(), 1);
    grpAssumptions = static_cast<QGroupBox*>(AssumptionsGroup(g));
    auto* top = new QHBoxLayout;
    top->addWidget(grpStaircase);
    top->addLayout(right);
    top->addWidget(grpAssumptions, 1);
    auto* column = new QVBoxLayout(g);
    column->addLayout(top, 1);
    column->addLayout(ButtonRow());

    for (TSpinField* spin :
         {spinWidth, spinThicknessStringer, spinHeightStringer, spinThicknessRiser, spinThicknessGoing})
        connect(spin, &TSpinField::textChanged, this, [this] { StaircaseDimensionChange(); });
    connect(cboStairMaterial, &QComboBox::currentIndexChanged, this, [this] { cboStairMaterialChange(); });
    connect(cboStaircaseZone, &QComboBox::currentIndexChanged, this, [this] { cboStaircaseZoneChange(); });
    LoadingScope loading;
    ClearData();
}

namespace {

// The zones a staircase can stand in.
bool HoldsStairs(const TZone& zone) {
    // Garages, roof spaces and subfloors are left out. LoadData uses this test when it fills the
    // list, so a staircase stored in such a zone appears with no zone chosen.
    return zone.znType != ztGarage && zone.znType != ztRoofspace && zone.znType != ztSubfloor;
}

}  // namespace

void TfrmEmbodiedStaircase::StaircaseDimensionChange() {
    if (Live()) Recalculate();
    DataWasChanged();
}

void TfrmEmbodiedStaircase::cboStairMaterialChange() {
    const int material = cboStairMaterial->currentIndex();
    if (Live() && material >= 0) {
        LoadingScope loading;
        // The table holds a pair for each material, riser first and going second. Timber, index 0,
        // reads entries 0 and 1; MDF, index 1, reads entries 2 and 3.
        spinThicknessRiser->SetValue(gEmbodiedStairThicknesses[static_cast<size_t>(material * 2)]);
        spinThicknessGoing->SetValue(gEmbodiedStairThicknesses[static_cast<size_t>(material * 2 + 1)]);
    }
    // The scope has ended, so this runs once with both new thicknesses in place.
    if (Live()) Recalculate();
    DataWasChanged();
}

void TfrmEmbodiedStaircase::cboStaircaseZoneChange() {
    TDesignVariation* dv = Dv();
    // The list holds names alone, so the zone is looked up by the text shown. No entry or no
    // variation means no zone, and the ceiling height becomes 0.
    const TZone* zone = dv && cboStaircaseZone->currentIndex() >= 0
                            ? dv->Zones->getByBoName(ToStd(cboStaircaseZone->currentText()), false)
                            : nullptr;
    spinCeilingHeight->SetValue(zone ? zone->znCeilingHeight : 0);
    // Tests Input and not Live(), so it also runs while LoadData fills the list. The figures of
    // such a pass do not last: LoadData writes the fields afterwards and calculates once more.
    if (Input) Recalculate();
    DataWasChanged();
}

// Works from the ceiling height field, so the zone's height has to be set there first. Lengths in
// the zone are metres, while stringer, riser and going are given in millimetres, as their labels
// say.
void TfrmEmbodiedStaircase::Recalculate() {
    float rise = 0, run = 0, quantity = 0;
    CalcEmbodiedStaircase(spinCeilingHeight->Value(), spinWidth->Value(), spinThicknessStringer->Value(),
                          spinHeightStringer->Value(), spinThicknessRiser->Value(), spinThicknessGoing->Value(), rise,
                          run, quantity);
    spinTotalRise->SetValue(rise);
    spinTotalRun->SetValue(run);
    spinQuantity->SetValue(quantity);
}

void TfrmEmbodiedStaircase::LoadData(TEmbodiedInput* input) {
    Input = input;
    if (auto* s = dynamic_cast<TEmbodiedInputStaircase*>(input)) {
        LoadingScope loading;
        TDesignVariation* dv = Dv();
        // Filled anew at each load, so new, renamed and deleted zones are taken in. Adding the
        // first entry makes it current in Qt; the right one is chosen further down.
        cboStaircaseZone->clear();
        if (dv)
            for (TBunObject* item : *dv->Zones) {
                const auto* zone = static_cast<const TZone*>(item);
                if (HoldsStairs(*zone)) cboStaircaseZone->addItem(ToQ(zone->boName));
            }
        // A stored zone code above 0 is looked up; 0 or less stands for no zone.
        const TZone* zone = dv && s->eiscZone > 0 ? dv->Zones->getByBoCode(s->eiscZone, true) : nullptr;
        cboStaircaseZone->setCurrentIndex(zone ? cboStaircaseZone->findText(ToQ(zone->boName)) : -1);
        // The list has to be consulted too: a zone that exists but may not hold stairs is not in
        // it, findText gives -1, and the height shown is then 0.
        spinCeilingHeight->SetValue(zone && cboStaircaseZone->currentIndex() >= 0 ? zone->znCeilingHeight : 0);
        spinWidth->SetValue(s->eiWidth);
        spinThicknessStringer->SetValue(s->eiscThicknessStringer);
        spinHeightStringer->SetValue(s->eiscHeightStringer);
        spinThicknessRiser->SetValue(s->eiscThicknessRiser);
        spinThicknessGoing->SetValue(s->eiscThicknessGoing);
        spinTotalRise->SetValue(s->eiscTotalRise);
        spinTotalRun->SetValue(s->eiscTotalRun);
        cboStairMaterial->setCurrentIndex(s->eiscMaterial);
        spinQuantity->SetValue(s->eiscQuantity);
        spinTotalECO2->SetValue(s->eiECO2value);
        // Replaces the stored rise, run and quantity set just above with those for the zone's
        // present ceiling height. It has to come after the sizes, the thicknesses and the height.
        Recalculate();
    }
    LoadAssumptions();
    Dirty = false;
    UpdateButtons();
}

void TfrmEmbodiedStaircase::SaveData(TEmbodiedInput* input) {
    Input = input;
    auto* s = dynamic_cast<TEmbodiedInputStaircase*>(input);
    TDesignVariation* dv = Dv();
    // Dirty stays set when nothing is written, as in the other frames; a following LoadData is
    // what clears it.
    if (!s || !Dirty || !dv || cboStaircaseZone->currentIndex() < 0) return;
    // Without the zone it stands in the staircase has no height: nothing is written.
    const TZone* zone = dv->Zones->getByBoName(ToStd(cboStaircaseZone->currentText()), false);
    if (!zone) return;
    // The list works with names, but the code is stored, so the staircase keeps its zone when that
    // zone is renamed.
    s->eiscZone = zone->boCode;
    s->eiscCeilingHeight = spinCeilingHeight->Value();
    s->eiWidth = spinWidth->Value();
    s->eiscThicknessStringer = spinThicknessStringer->Value();
    s->eiscHeightStringer = spinHeightStringer->Value();
    s->eiscThicknessRiser = spinThicknessRiser->Value();
    s->eiscThicknessGoing = spinThicknessGoing->Value();
    s->eiscTotalRise = spinTotalRise->Value();
    s->eiscTotalRun = spinTotalRun->Value();
    s->eiscMaterial = static_cast<TEmbodiedStaircaseMaterialTypes>(std::max(0, cboStairMaterial->currentIndex()));
    s->eiscQuantity = spinQuantity->Value();
}

void TfrmEmbodiedStaircase::ClearData() {
    {
        LoadingScope loading;
        // Runs cboStaircaseZoneChange, which may calculate if an input is loaded. The lists are
        // therefore cleared first, and the loop below sets those results back to zero.
        cboStaircaseZone->setCurrentIndex(-1);
        cboStairMaterial->setCurrentIndex(-1);
        for (TSpinField* spin : {spinCeilingHeight, spinWidth, spinThicknessStringer, spinHeightStringer,
                                 spinThicknessRiser, spinThicknessGoing, spinTotalRise, spinTotalRun, spinQuantity,
                                 spinTotalECO2})
            spin->SetValue(0);
        memoAssumptions->clear();
    }
    UpdateButtons();
}

// ---- window ----

TfrmEmbodiedWindow::TfrmEmbodiedWindow(QWidget* parent) : TfrmEmbodiedInputDetail(parent, "frmEmbodiedWindow", 10550) {
    // This frame has no notes and no quantities to work out: the choices go straight into the
    // input, and changing one marks the frame as edited.
    QWidget* g = grpDetails;
    editConstruction = MakeEdit(g, "editConstruction");
    editConstruction->setReadOnly(true);
    editConstruction->setMinimumWidth(400);
    ReadOnlyLook(editConstruction);
    cboFrameMaterial = Choices(g, "cboFrameMaterial", {"Aluminium", "Timber", "PVC", "Al-Skinned"});
    cboGlazingType =
        Choices(g, "cboGlazingType", {"Clear annealed", "Toned", "Toughened", "Low-E", "Laminated", "Laminated Low-E"});
    spinPanes = MakeSpinField(g, QStringLiteral("spinPanes"), SpinLimits{0, 1, 2, 1, 0});
    spinPanes->SetModuleBehaviour(true);
    spinPanes->setFixedWidth(90);
    // The number of panes is shown and saved but cannot be changed here.
    spinPanes->setEnabled(false);
    auto* fields = new QGridLayout;
    Row(fields, QStringLiteral("Window Construction:"), editConstruction);
    Row(fields, QStringLiteral("Frame Material:"), cboFrameMaterial);
    Row(fields, QStringLiteral("Glazing Type:"), cboGlazingType);
    Row(fields, QStringLiteral("Panes:"), spinPanes);
    fields->addLayout(TotalRow(g), fields->rowCount(), 0, 1, 3);
    fields->setColumnStretch(3, 1);
    auto* column = new QVBoxLayout(g);
    column->addLayout(fields);
    column->addStretch(1);
    column->addLayout(ButtonRow());
    connect(cboFrameMaterial, &QComboBox::currentIndexChanged, this, [this] { DataWasChanged(); });
    connect(cboGlazingType, &QComboBox::currentIndexChanged, this, [this] { DataWasChanged(); });
    LoadingScope loading;
    ClearData();
}

void TfrmEmbodiedWindow::LoadData(TEmbodiedInput* input) {
    Input = input;
    if (auto* w = dynamic_cast<TEmbodiedInputWindow*>(input)) {
        LoadingScope loading;
        TDesignVariation* dv = Dv();
        // A code of 0 or less, or a variation without window constructions, leaves the name empty.
        // SaveData then finds no construction and writes nothing.
        const TConstruction* construction = dv && w->eiwiConstruction > 0 && dv->WindowConstructions()
                                                ? dv->WindowConstructions()->getByBoCode(w->eiwiConstruction, true)
                                                : nullptr;
        editConstruction->setText(construction ? ToQ(construction->boName) : QString());
        cboFrameMaterial->setCurrentIndex(w->eiwiFrameMaterial);
        cboGlazingType->setCurrentIndex(w->eiwiGlazingType);
        spinTotalECO2->SetValue(w->eiECO2value);
        // Shown as stored: a shipped window may carry 0 panes, which a save must keep.
        spinPanes->SetValue(w->eiwiNumPanes);
    }
    Dirty = false;
    UpdateButtons();
}

void TfrmEmbodiedWindow::SaveData(TEmbodiedInput* input) {
    Input = input;
    auto* w = dynamic_cast<TEmbodiedInputWindow*>(input);
    TDesignVariation* dv = Dv();
    if (!w || !Dirty || !dv || !dv->WindowConstructions()) return;
    // The name in the read-only field is the sole link back to the construction, since the code
    // itself is not kept in the frame. If no construction has that name any more, the input stays
    // as it was.
    const TConstruction* construction = editConstruction->text().isEmpty()
                                            ? nullptr
                                            : dv->WindowConstructions()->getByBoName(ToStd(editConstruction->text()), false);
    if (!construction) return;
    w->eiwiConstruction = construction->boCode;
    w->eiwiFrameMaterial = static_cast<TEmbodiedWindowFrameMaterialTypes>(std::max(0, cboFrameMaterial->currentIndex()));
    w->eiwiGlazingType = static_cast<TEmbodiedWindowGlazingTypes>(std::max(0, cboGlazingType->currentIndex()));
    w->eiwiNumPanes = Rounded(spinPanes->Value());
}

void TfrmEmbodiedWindow::ClearData() {
    {
        LoadingScope loading;
        editConstruction->clear();
        cboFrameMaterial->setCurrentIndex(-1);
        cboGlazingType->setCurrentIndex(-1);
        // One pane is the lower limit of this field, so clearing does not put it to zero like the
        // total.
        spinPanes->SetValue(1);
        spinTotalECO2->SetValue(0);
    }
    UpdateButtons();
}

// ---- other ----

TfrmEmbodiedOther::TfrmEmbodiedOther(QWidget* parent) : TfrmEmbodiedInputDetail(parent, "frmEmbodiedOther", 10600) {
    QWidget* g = grpDetails;
    // The base constructor makes the total field for every frame. It has no place in this layout,
    // so it is hidden rather than left floating at the group's corner.
    spinTotalECO2->hide();
    editDescription = MakeEdit(g, "editDescription");
    editDescription->setMinimumWidth(300);
    cboOtherMaterial = MakeList(g, "cboOtherMaterial");
    cboOtherMaterial->setMinimumWidth(400);
    // The last argument switches off the bound at zero, so a negative quantity is accepted here,
    // unlike the number fields of the other frames.
    spinQuantity = Number(g, "spinQuantity", 3, 0.1, false);
    grpUnit = MakeGroup(g, "grpUnit", QString());
    rbM3 = new QRadioButton(QStringLiteral("m³"), grpUnit);
    rbM3->setObjectName(QStringLiteral("rbM3"));
    rbKg = new QRadioButton(QStringLiteral("kg"), grpUnit);
    rbKg->setObjectName(QStringLiteral("rbKg"));
    auto* units = new QHBoxLayout(grpUnit);
    units->addWidget(rbM3);
    units->addWidget(rbKg);
    // The unit is not offered for choice: it follows from the material, and the hidden buttons
    // merely hold it for LoadData and SaveData.
    grpUnit->hide();
    auto* fields = new QGridLayout;
    Row(fields, QStringLiteral("Description:"), editDescription);
    Row(fields, QStringLiteral("Material:"), cboOtherMaterial);
    Row(fields, QStringLiteral("Quantity:"), spinQuantity);
    fields->addWidget(grpUnit, fields->rowCount(), 1);
    fields->setColumnStretch(3, 1);
    auto* column = new QVBoxLayout(g);
    column->addLayout(fields);
    column->addStretch(1);
    column->addLayout(ButtonRow());
    // Filled before the handlers are connected. Without a current variation the list stays empty,
    // and LoadData tries again.
    FillMaterials();
    connect(cboOtherMaterial, &QComboBox::currentIndexChanged, this, [this] { cboOtherMaterialChange(); });
    connect(editDescription, &QLineEdit::textChanged, this, [this] { DataWasChanged(); });
    connect(spinQuantity, &TSpinField::textChanged, this, [this] { DataWasChanged(); });
    connect(rbM3, &QRadioButton::toggled, this, [this] { DataWasChanged(); });
    connect(rbKg, &QRadioButton::toggled, this, [this] { DataWasChanged(); });
    LoadingScope loading;
    ClearData();
}

void TfrmEmbodiedOther::FillMaterials() {
    LoadingScope loading;
    cboOtherMaterial->clear();
    const TDesignVariation* dv = Dv();
    const TEmbodieds* materials = dv ? EmbodiedMaterialsOf(*dv) : nullptr;
    if (!materials) return;
    for (TBunObject* item : *materials) {
        const auto* material = static_cast<const TEmbodied*>(item);
        // The same bound as kEmbodiedLastListedIndex on the emission factor page, written as a
        // number: both have to change together. A material with index 300 is listed, one with 301
        // is not.
        if (material->emIndex <= 300) cboOtherMaterial->addItem(ToQ(material->boName));
    }
}

void TfrmEmbodiedOther::cboOtherMaterialChange() {
    const TDesignVariation* dv = Dv();
    const TEmbodieds* materials = dv ? EmbodiedMaterialsOf(*dv) : nullptr;
    const TEmbodied* material = materials ? materials->Find(ToStd(cboOtherMaterial->currentText())) : nullptr;
    // While loading, the unit is left to LoadData, which sets the stored one and not the
    // material's.
    if (material && !Program().IsLoading) {
        const bool loading = Program().IsLoading;
        // Switching the buttons sends toggled, and with IsLoading on those signals are ignored.
        // The change of material is reported once, at the end.
        Program().IsLoading = true;
        // In an exclusive group Qt does not let the checked button be unchecked by
        // setChecked(false). With the rule lifted both buttons can take their value directly, and
        // neither stays checked for a unit other than kg or m3. It is put back afterwards.
        rbKg->setAutoExclusive(false);
        rbM3->setAutoExclusive(false);
        rbKg->setChecked(material->emUnit == "kg");
        rbM3->setChecked(material->emUnit == "m3");
        rbKg->setAutoExclusive(true);
        rbM3->setAutoExclusive(true);
        Program().IsLoading = loading;
    }
    DataWasChanged();
}

void TfrmEmbodiedOther::LoadData(TEmbodiedInput* input) {
    Input = input;
    // Made before any project was open, the list may still be empty.
    if (cboOtherMaterial->count() == 0) FillMaterials();
    if (auto* o = dynamic_cast<TEmbodiedInputOther*>(input)) {
        LoadingScope loading;
        editDescription->setText(ToQ(o->eiotDescription));
        // The input stores the material by name. If the list does not have that name, findText
        // gives -1 and nothing is selected.
        cboOtherMaterial->setCurrentIndex(cboOtherMaterial->findText(ToQ(o->eiotMaterial)));
        spinQuantity->SetValue(o->eiotQuantity);
        // The stored unit is 0 for m³ and 1 for kg. It is set after the material, and another
        // value leaves the buttons as they were.
        if (o->eiotUnit == 0) rbM3->setChecked(true);
        if (o->eiotUnit == 1) rbKg->setChecked(true);
    }
    Dirty = false;
    UpdateButtons();
}

void TfrmEmbodiedOther::SaveData(TEmbodiedInput* input) {
    Input = input;
    auto* o = dynamic_cast<TEmbodiedInputOther*>(input);
    if (!o || !Dirty) return;
    o->eiotDescription = ToStd(editDescription->text());
    o->eiotMaterial = ToStd(cboOtherMaterial->currentText());
    o->eiotQuantity = spinQuantity->Value();
    // Written with the same codes that LoadData reads, 0 for m³ and 1 for kg.
    o->eiotUnit = rbM3->isChecked() ? 0 : 1;
}

void TfrmEmbodiedOther::ClearData() {
    {
        LoadingScope loading;
        editDescription->clear();
        cboOtherMaterial->setCurrentIndex(-1);
        spinQuantity->SetValue(0);
        // A blank entry starts in m³. Checking this button also unchecks the other, since the two
        // are exclusive.
        rbM3->setChecked(true);
    }
    UpdateButtons();
}

}  // namespace zor
