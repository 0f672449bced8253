/*
 * Fills the summary list with one row for each listed material and window type in use, and shows
 * one row's figures in a read-only detail. SetLists hands over the model's lists, LoadRows turns
 * them into grid rows that carry their model object in column 0, and a row selection stores its
 * number in the variation before RowSelected runs. The detail is filled by LoadData for a material
 * or LoadWindowData for a window; both write to the same controls. Figures are formatted as the
 * model holds them and not recalculated here, so the model must be up to date before a load.
 */
#include "embodied/embodiedsummary.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>

#include "building/designvariation.h"
#include "common/controls.h"
#include "common/loadingscope.h"
#include "common/look.h"
#include "common/marginpanel.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "embodied/embodied.h"
#include "embodied/embodiedconstants.h"
#include "embodied/embodiedfactors.h"
#include "embodied/embodiedinput.h"
#include "embodied/embodiedpagerules.h"
#include "grid/sortgrid.h"
#include "platform/errors.h"
#include "platform/helprouter.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"

namespace zor {

namespace {

// Three decimals with eight digits of precision: a value of more than eight digits before the
// decimal point goes to exponent form, as "1.2345679E+008".
std::string Quantity(double value) {
    // The sign is ignored for the limit, so a large negative value also takes the exponent form.
    if (std::fabs(value) < 1e8) return FormatFixed(value, 3);
    char text[40];
    std::snprintf(text, sizeof text, "%.7E", value);
    std::string s = text;
    // The exponent with its sign and three digits.
    const auto e = s.find('E');
    // Skips the E and the sign, leaving the exponent digits to be padded: 123456789 prints as
    // "1.2345679E+08", the "08" becomes "008", and the parts join to "1.2345679E+008".
    std::string exponent = s.substr(e + 2);
    while (exponent.size() < 3) exponent.insert(exponent.begin(), '0');
    return s.substr(0, e + 2) + exponent;
}

// Only the exact texts "m3" and "m2" get a superscript; any other unit is shown as the model
// spells it.
QString UnitLabel(const std::string& unit) {
    if (unit == "m3") return QString::fromUtf8("m³");
    if (unit == "m2") return QString::fromUtf8("m²");
    return ToQ(unit);
}

}  // namespace

// ---- the list ----

TfrmEmbodiedSummarys::TfrmEmbodiedSummarys(QWidget* parent)
    : TfrmEmbodiedList(parent, "frmEmbodiedSummarys",
                       {{"Material", 400}, {"Quantity", 80}, {"Unit", 80}, {"CO2 Factor", 80}, {"CO2 Unit", 80},
                        {"CO2 Emission (kg)", 120}},
                       true) {
    // The rows are derived from the building, so there is nothing to add, copy or delete here. The
    // buttons are still made, which keeps the public pointers valid, and then hidden.
    btnNew = MakeButton(pnlButtons, "btnNew", QStringLiteral("&New"));
    btnDuplicate = MakeButton(pnlButtons, "btnDuplicate", QStringLiteral("D&uplicate"));
    btnDelete = MakeButton(pnlButtons, "btnDelete", QStringLiteral("&Delete"));
    btnHelp = MakeButton(pnlButtons, "btnHelp", QStringLiteral("&Help"));
    for (QPushButton* button : {btnNew, btnDuplicate, btnDelete, btnHelp}) button->hide();
}

// Keeps bare pointers, so the lists and the variation must stay alive until the next call. A null
// material list makes LoadRows return without touching the grid; a null window list only leaves
// out the window rows.
void TfrmEmbodiedSummarys::SetLists(TEmbodieds* materials, TEmbodiedWindowDatas* windows, TDesignVariation* variation) {
    materials_ = materials;
    windows_ = windows;
    variation_ = variation;
}

// Both kinds of row pass through here, so the order of the texts must match the column headings
// given in the constructor. Rounding is for display only: three decimals for the quantity, two for
// the factor, one for the emission.
void TfrmEmbodiedSummarys::FillRow(void* object, const std::string& name, float quantity, const std::string& unit,
                                   float factor, const std::string& co2Unit, float co2) {
    SortGridCore& g = grdMaster->Core();
    const int row = NextRow();
    g.SetObjects(0, row, object);
    const std::string texts[] = {name, FormatFixed(quantity, 3), unit, FormatFixed(factor, 2), co2Unit, FormatFixed(co2, 1)};
    for (int col = 0; col < 6; ++col) g.SetCells(col, row, texts[col]);
}

void TfrmEmbodiedSummarys::LoadRow(TEmbodied* material) {
    if (!material) throw InternalError("TfrmEmbodiedSummarys LoadRow error");
    FillRow(material, material->boName, material->Quantity, material->emUnit, material->FactorInUse, "kg", material->CO2);
}

// A window's area takes the place of the quantity, and its CO2 unit comes from the window, where a
// material row has a fixed "kg".
void TfrmEmbodiedSummarys::LoadWindowRow(TEmbodiedWindowData* window) {
    if (!window) throw InternalError("TfrmEmbodiedSummarys LoadRow error");
    FillRow(window, window->boName, window->TotalArea, window->AreaUnit, window->ewdECO2value, window->CO2Unit,
            window->TotalCO2);
}

// Rebuilds the rows, then restores the selection kept in the variation. The order matters: the
// remembered row can be checked only once the new row count is known.
void TfrmEmbodiedSummarys::LoadRows() {
    if (!materials_ || !grdMaster) return;
    ReloadRows([this] {
        // Materials whatever their order in the lists, then windows.
        for (TBunObject* item : *materials_) {
            auto* material = static_cast<TEmbodied*>(item);
            // A material needs both an index within the listed range and its in-use flag; those
            // beyond the range get no row even when the building uses them.
            if (material->emIndex <= kEmbodiedLastListedIndex && material->InUse) LoadRow(material);
        }
        if (windows_)
            for (TBunObject* item : *windows_) {
                auto* window = static_cast<TEmbodiedWindowData*>(item);
                if (window->InUse) LoadWindowRow(window);
            }
    });
    // Judged by the size of the lists and not by the rows made, so the grid can be enabled while
    // nothing is in use.
    grdMaster->setEnabled(materials_->GetCount() > 0 || (windows_ && windows_->GetCount() > 0));
    const SortGridCore& g = grdMaster->Core();
    int remembered = variation_ ? variation_->EmbodiedListRows[kEmbodiedSummaryListRow] : 1;
    // Row 0 holds the headings, so valid rows run from 1 to RowCount - 1. With a remembered row 7
    // and a new RowCount of 5, the selection goes back to row 1, and the corrected number is
    // stored.
    if (remembered < 1 || remembered >= g.RowCount()) remembered = 1;
    if (variation_) variation_->EmbodiedListRows[kEmbodiedSummaryListRow] = remembered;
    SelectRowQuietly(remembered);
    // Called directly after the selection so that the remembered row also reaches the page's
    // callback.
    grdMasterRowSelected();
}

void TfrmEmbodiedSummarys::grdMasterRowSelected() {
    const int row = FirstSelectedRow();
    // Without a selected data row the remembered number stays as it was, but RowSelected below
    // still runs.
    if (row >= 1 && variation_) variation_->EmbodiedListRows[kEmbodiedSummaryListRow] = row;
    RowSelected();
}

// ---- the detail ----

TfrmEmbodiedSummary::TfrmEmbodiedSummary(QWidget* parent)
    : TfrmEmbodiedDetail(parent, "frmEmbodiedSummary", QStringLiteral("Summary Details"), kEmbodiedSummaryHelpContext) {
    editMaterial = MakeEdit(grpDetails, "editMaterial");
    editQuantity = MakeEdit(grpDetails, "editQuantity");
    lblUnit = new QLabel(grpDetails);
    lblUnit->setObjectName(QStringLiteral("lblUnit"));
    grpCO2 = MakeGroup(grpDetails, "grpCO2", QStringLiteral("CO2"));
    // The factor is for display only here, hence the disabled field; LoadData and LoadWindowData
    // set its value from code.
    spnCO2Factor = MakeSpinField(grpCO2, QStringLiteral("spnCO2Factor"), SpinLimits{3, 0, 0, 1, 0});
    spnCO2Factor->SetModuleBehaviour(true);
    spnCO2Factor->setEnabled(false);
    lblCO2Unit = new QLabel(grpCO2);
    lblCO2Unit->setObjectName(QStringLiteral("lblCO2Unit"));
    editCO2Emissions = MakeEdit(grpCO2, "editCO2Emissions");
    grpNotice = MakeGroup(grpDetails, "grpNotice", QStringLiteral("Important Notice"));
    memoAssumptions = new QPlainTextEdit(grpNotice);
    memoAssumptions->setObjectName(QStringLiteral("memoAssumptions"));
    for (QLineEdit* edit : {editMaterial, editQuantity, editCO2Emissions}) {
        edit->setReadOnly(true);
        ReadOnlyLook(edit);
    }
    memoAssumptions->setReadOnly(true);
    ReadOnlyLook(memoAssumptions);

    auto* co2 = new QGridLayout(grpCO2);
    co2->addWidget(new QLabel(QStringLiteral("Factor:"), grpCO2), 0, 0);
    co2->addWidget(spnCO2Factor, 0, 1);
    co2->addWidget(lblCO2Unit, 0, 2);
    co2->addWidget(new QLabel(QStringLiteral("Emissions:"), grpCO2), 1, 0);
    co2->addWidget(editCO2Emissions, 1, 1);
    co2->addWidget(new QLabel(QStringLiteral("kg"), grpCO2), 1, 2);
    co2->setColumnStretch(3, 1);
    auto* notice = new QVBoxLayout(grpNotice);
    notice->addWidget(memoAssumptions);
    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Material:"), grpDetails), 0, 0);
    fields->addWidget(editMaterial, 0, 1, 1, 2);
    fields->addWidget(new QLabel(QStringLiteral("Quantity:"), grpDetails), 1, 0);
    fields->addWidget(editQuantity, 1, 1);
    fields->addWidget(lblUnit, 1, 2);
    fields->addWidget(grpCO2, 2, 0, 1, 3);
    fields->setRowStretch(3, 1);
    fields->setColumnMinimumWidth(1, 200);
    auto* top = new QHBoxLayout;
    top->addLayout(fields);
    top->addWidget(grpNotice, 1);
    auto* inGroup = new QVBoxLayout(grpDetails);
    inGroup->addLayout(top, 1);
    inGroup->addLayout(ButtonRow());

    ChainTabOrder({editMaterial, editQuantity, spnCO2Factor, editCO2Emissions, memoAssumptions, btnHelp, btnCancel,
                   btnApply});
    // Has to come last, as it writes to the controls created above.
    ClearData();
}

// The file name is looked up at each load, so a changed library setting shows with the next row.
// Without a configuration library an empty name is passed on.
void TfrmEmbodiedSummary::LoadNotice() {
    const ProgramContext& p = Program();
    LoadNotes(memoAssumptions, p.ConfigLibrary ? p.ConfigLibrary->libEmbodiedImportantNoticeFile : std::string());
}

// Material and Shown are set even for null, but the field texts then keep their former contents;
// use ClearData to empty them.
void TfrmEmbodiedSummary::LoadData(TEmbodied* material) {
    Material = material;
    Shown = material;
    if (material) {
        LoadingScope loading;
        editMaterial->setText(ToQ(material->boName));
        editQuantity->setText(ToQ(Quantity(material->Quantity)));
        lblUnit->setText(UnitLabel(material->emUnit));
        spnCO2Factor->SetValue(material->FactorInUse);
        editCO2Emissions->setText(ToQ(Quantity(material->CO2)));
        // Every material's factor is per cubic metre in the shipped data, whatever its unit.
        lblCO2Unit->setText(QString::fromUtf8("kg/m³"));
        LoadNotice();
    }
    // Reset after the fields are filled, so that a change mark set during the filling does not
    // survive, and before UpdateButtons runs.
    Dirty = false;
    UpdateButtons();
}

// Material is set to null because a window is no TEmbodied; code that reads Material must expect
// null while a window row is shown. Shown is untyped and holds the window instead.
void TfrmEmbodiedSummary::LoadWindowData(TEmbodiedWindowData* window) {
    Material = nullptr;
    Shown = window;
    if (!window) return;
    LoadingScope loading;
    editMaterial->setText(ToQ(window->boName));
    editQuantity->setText(ToQ(Quantity(window->TotalArea)));
    lblUnit->setText(ToQ(window->AreaUnit));
    spnCO2Factor->SetValue(window->ewdECO2value);
    editCO2Emissions->setText(ToQ(Quantity(window->TotalCO2)));
    // Composed from the window's own units: "kg" and "m2" would give "kg/m2".
    lblCO2Unit->setText(ToQ(window->CO2Unit + "/" + window->AreaUnit));
    LoadNotice();
}

void TfrmEmbodiedSummary::SaveData(void* object) { Shown = object; }

// Empties the figures but leaves Material, Shown and the notice text alone. The inner block ends
// the loading scope before the buttons are updated.
void TfrmEmbodiedSummary::ClearData() {
    {
        LoadingScope loading;
        editMaterial->clear();
        editQuantity->clear();
        lblUnit->clear();
        spnCO2Factor->SetValue(0);
        lblCO2Unit->clear();
        editCO2Emissions->clear();
    }
    UpdateButtons();
}

// With a window row on display Material is null, and LoadData then leaves the field texts as they
// are.
void TfrmEmbodiedSummary::btnCancelClick() { LoadData(Material); }

}  // namespace zor
