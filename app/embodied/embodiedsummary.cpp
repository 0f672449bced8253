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

struct Column {
    const char* caption;
    int width;
};
constexpr Column kColumns[] = {{"Material", 400}, {"Quantity", 80},  {"Unit", 80},
                               {"CO2 Factor", 80}, {"CO2 Unit", 80}, {"CO2 Emission (kg)", 120}};
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));

struct BusyCursor {
    BusyCursor() { UI().SetBusy(true); }
    ~BusyCursor() { UI().SetBusy(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Three decimals with eight digits of precision: a value of more than eight digits before the
// decimal point goes to exponent form, as "1.2345679E+008".
std::string Quantity(double value) {
    if (std::fabs(value) < 1e8) return FormatFixed(value, 3);
    char text[40];
    std::snprintf(text, sizeof text, "%.7E", value);
    std::string s = text;
    // The exponent with its sign and three digits.
    const auto e = s.find('E');
    std::string exponent = s.substr(e + 2);
    while (exponent.size() < 3) exponent.insert(exponent.begin(), '0');
    return s.substr(0, e + 2) + exponent;
}

QString UnitLabel(const std::string& unit) {
    if (unit == "m3") return QString::fromUtf8("m³");
    if (unit == "m2") return QString::fromUtf8("m²");
    return ToQ(unit);
}

void ReadOnlyLook(QWidget* control) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, ClBtnFace());
    control->setPalette(palette);
}

}  // namespace

// ---- the list ----

TfrmEmbodiedSummarys::TfrmEmbodiedSummarys(QWidget* parent) : TfrmZorBase(parent) {
    setObjectName(QStringLiteral("frmEmbodiedSummarys"));
    QWidget* c = client();
    pnlButtons = MarginPanel(c, "pnlButtons", 0, 41);
    btnNew = MakeButton(pnlButtons, "btnNew", QStringLiteral("&New"));
    btnDuplicate = MakeButton(pnlButtons, "btnDuplicate", QStringLiteral("D&uplicate"));
    btnDelete = MakeButton(pnlButtons, "btnDelete", QStringLiteral("&Delete"));
    btnHelp = MakeButton(pnlButtons, "btnHelp", QStringLiteral("&Help"));
    for (QPushButton* button : {btnNew, btnDuplicate, btnDelete, btnHelp}) button->hide();
    grdMaster = new TSortGrid(c);
    grdMaster->setObjectName(QStringLiteral("grdMaster"));
    SortGridCore& g = grdMaster->Core();
    g.SetColCount(kColumnCount);
    g.SetRowCount(2);
    g.SetDefaultRowHeight(18);
    g.SetMultiSelect(false);
    g.SetOptions(g.Options() | goRowSelect | goColSizing);
    g.SortOptions().CanSort = false;
    for (int col = 0; col < kColumnCount; ++col) {
        g.SetColWidths(col, kColumns[col].width);
        g.SetCells(col, 0, kColumns[col].caption);
    }
    g.OnSelectCell = [this](int, int row, bool& canSelect) {
        canSelect = true;
        if (!quiet_ && row != grdMaster->Core().Row()) grdMasterSelectCell();
    };
    g.OnRowSelected = [this] {
        if (!quiet_) grdMasterRowSelected();
    };
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->addWidget(MarginPanel(c, "pnlLeft", 41, 0));
    middle->addWidget(grdMaster, 1);
    middle->addWidget(MarginPanel(c, "pnlRight", 41, 0));
    auto* column = new QVBoxLayout(c);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(MarginPanel(c, "pnlTop", 0, 19));
    column->addLayout(middle, 1);
    column->addWidget(pnlButtons);
    setWidgetResizable(true);
    grdMaster->setEnabled(false);
}

void TfrmEmbodiedSummarys::SetLists(TEmbodieds* materials, TEmbodiedWindowDatas* windows, TDesignVariation* variation) {
    materials_ = materials;
    windows_ = windows;
    variation_ = variation;
}

void TfrmEmbodiedSummarys::ClearRows() {
    SortGridCore& g = grdMaster->Core();
    g.SetRowCount(2);
    for (int col = 0; col < g.ColCount(); ++col) {
        g.SetCells(col, 1, "");
        g.SetObjects(col, 1, nullptr);
    }
}

void TfrmEmbodiedSummarys::RemoveSpareRow() {
    SortGridCore& g = grdMaster->Core();
    if (g.RowCount() >= 3) g.SetRowCount(g.RowCount() - 1);
}

int TfrmEmbodiedSummarys::NextRow() {
    SortGridCore& g = grdMaster->Core();
    const int row = ++lastRow_ + 1;
    if (g.RowCount() <= row + 1) g.SetRowCount(row + 2);
    return row;
}

void TfrmEmbodiedSummarys::LoadRow(TEmbodied* material) {
    if (!material) throw InternalError("TfrmEmbodiedSummarys LoadRow error");
    SortGridCore& g = grdMaster->Core();
    const int row = NextRow();
    g.SetObjects(0, row, material);
    g.SetCells(0, row, material->boName);
    g.SetCells(1, row, FormatFixed(material->Quantity, 3));
    g.SetCells(2, row, material->emUnit);
    g.SetCells(3, row, FormatFixed(material->FactorInUse, 2));
    g.SetCells(4, row, "kg");
    g.SetCells(5, row, FormatFixed(material->CO2, 1));
}

void TfrmEmbodiedSummarys::LoadWindowRow(TEmbodiedWindowData* window) {
    if (!window) throw InternalError("TfrmEmbodiedSummarys LoadRow error");
    SortGridCore& g = grdMaster->Core();
    const int row = NextRow();
    g.SetObjects(0, row, window);
    g.SetCells(0, row, window->boName);
    g.SetCells(1, row, FormatFixed(window->TotalArea, 3));
    g.SetCells(2, row, window->AreaUnit);
    g.SetCells(3, row, FormatFixed(window->ewdECO2value, 2));
    g.SetCells(4, row, window->CO2Unit);
    g.SetCells(5, row, FormatFixed(window->TotalCO2, 1));
}

void TfrmEmbodiedSummarys::LoadRows() {
    if (!materials_ || !grdMaster) return;
    SortGridCore& g = grdMaster->Core();
    {
        quiet_ = true;
        LoadingScope loading;
        BusyCursor busy;
        ClearRows();
        g.BeginUpdate();
        struct Restore {
            TfrmEmbodiedSummarys* self;
            ~Restore() {
                self->grdMaster->Core().EndUpdate();
                self->quiet_ = false;
            }
        } restore{this};
        lastRow_ = -1;
        // Materials whatever their order in the lists, then windows.
        for (TBunObject* item : *materials_) {
            auto* material = static_cast<TEmbodied*>(item);
            if (material->emIndex <= kEmbodiedLastListedIndex && material->InUse) LoadRow(material);
        }
        if (windows_)
            for (TBunObject* item : *windows_) {
                auto* window = static_cast<TEmbodiedWindowData*>(item);
                if (window->InUse) LoadWindowRow(window);
            }
        grdMaster->setEnabled(materials_->GetCount() > 0 || (windows_ && windows_->GetCount() > 0));
        const int wanted = std::max(lastRow_ + 1, 1) + 2;
        if (g.RowCount() > wanted) g.SetRowCount(wanted);
        RemoveSpareRow();
    }
    int remembered = variation_ ? variation_->EmbodiedListRows[kEmbodiedSummaryListRow] : 1;
    if (remembered < 1 || remembered >= g.RowCount()) remembered = 1;
    if (variation_) variation_->EmbodiedListRows[kEmbodiedSummaryListRow] = remembered;
    quiet_ = true;
    if (g.Row() != remembered) g.SetRow(remembered);
    if (!g.IsRowSelected(remembered)) {
        g.ClearSelection();
        g.SelectRow(remembered, true);
    }
    quiet_ = false;
    grdMasterRowSelected();
}

int TfrmEmbodiedSummarys::FirstSelectedRow() const {
    const SortGridCore& g = grdMaster->Core();
    for (int row : g.SelectedRows())
        if (row >= 1 && row < g.RowCount()) return row;
    return -1;
}

void* TfrmEmbodiedSummarys::FirstSelectedObject() const {
    const int row = FirstSelectedRow();
    return row < 1 ? nullptr : grdMaster->Core().Objects(0, row);
}

void TfrmEmbodiedSummarys::grdMasterRowSelected() {
    const int row = FirstSelectedRow();
    if (row >= 1 && variation_) variation_->EmbodiedListRows[kEmbodiedSummaryListRow] = row;
    if (onRowSelected_) onRowSelected_();
}

void TfrmEmbodiedSummarys::grdMasterSelectCell() {
    if (onCellSelected_) onCellSelected_();
}

// ---- the detail ----

TfrmEmbodiedSummary::TfrmEmbodiedSummary(QWidget* parent) : TfrmZorBase(parent) {
    setObjectName(QStringLiteral("frmEmbodiedSummary"));
    QWidget* c = client();
    grpDetails = MakeGroup(c, "grpDetails", QStringLiteral("Summary Details"));
    editMaterial = MakeEdit(grpDetails, "editMaterial");
    editQuantity = MakeEdit(grpDetails, "editQuantity");
    lblUnit = new QLabel(grpDetails);
    lblUnit->setObjectName(QStringLiteral("lblUnit"));
    grpCO2 = MakeGroup(grpDetails, "grpCO2", QStringLiteral("CO2"));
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
    btnHelp = MakeButton(grpDetails, "btnHelp", QStringLiteral("&Help"));
    btnCancel = MakeButton(grpDetails, "btnCancel", QStringLiteral("&Cancel"));
    btnApply = MakeButton(grpDetails, "btnApply", QStringLiteral("&Apply"));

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
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnHelp);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnApply);
    auto* inGroup = new QVBoxLayout(grpDetails);
    inGroup->addLayout(top, 1);
    inGroup->addLayout(buttons);
    auto* outer = new QVBoxLayout(c);
    outer->setContentsMargins(41, 4, 41, 4);
    outer->addWidget(grpDetails);
    setWidgetResizable(true);

    connect(btnApply, &QPushButton::clicked, this, [this] { btnApplyClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
    ChainTabOrder({editMaterial, editQuantity, spnCO2Factor, editCO2Emissions, memoAssumptions, btnHelp, btnCancel,
                   btnApply});
    ClearData();
}

void TfrmEmbodiedSummary::LoadNotice() {
    std::vector<std::string> lines;
    const ProgramContext& p = Program();
    const std::string name = p.ConfigLibrary ? p.ConfigLibrary->libEmbodiedImportantNoticeFile : std::string();
    try {
        if (name.empty())
            lines.emplace_back("No assumptions");
        else
            LoadEmbodiedAssumptions(CheckedJoin(p.LibraryDirectory, name), lines);
    } catch (const ZorError&) {
        // A damaged notice leaves the memo empty; the figures beside it are sound.
        lines.clear();
    }
    QStringList text;
    for (const std::string& line : lines) text << ToQ(line);
    memoAssumptions->setPlainText(text.join(QLatin1Char('\n')));
}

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
    Dirty = false;
    UpdateButtons();
}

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
    lblCO2Unit->setText(ToQ(window->CO2Unit + "/" + window->AreaUnit));
    LoadNotice();
}

void TfrmEmbodiedSummary::SaveData(void* object) { Shown = object; }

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

void TfrmEmbodiedSummary::UpdateButtons() {
    btnApply->setEnabled(Dirty);
    btnCancel->setEnabled(Dirty);
    btnHelp->setEnabled(true);
}

void TfrmEmbodiedSummary::ApplyIfDirty() {
    if (Dirty) btnApplyClick();
}

void TfrmEmbodiedSummary::btnApplyClick() {
    Program().DataChanged = true;
    if (onApply_) onApply_();
}

void TfrmEmbodiedSummary::btnCancelClick() { LoadData(Material); }

void TfrmEmbodiedSummary::btnHelpClick() { Help().Help({HelpCommand::Context, kEmbodiedSummaryHelpContext, {}}); }

void TfrmEmbodiedSummary::DataWasChanged() {
    if (Program().IsLoading) return;
    Dirty = true;
    Program().DataChanged = true;
    UpdateButtons();
}

}  // namespace zor
