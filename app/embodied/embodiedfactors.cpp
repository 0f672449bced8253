#include "embodied/embodiedfactors.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPolygonF>
#include <QVBoxLayout>

#include "building/designvariation.h"
#include "common/controls.h"
#include "common/loadingscope.h"
#include "common/look.h"
#include "common/marginpanel.h"
#include "config/globals.h"
#include "embodied/embodied.h"
#include "embodied/embodiedpagerules.h"
#include "grid/sortgrid.h"
#include "platform/errors.h"
#include "platform/helprouter.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"

namespace zor {

namespace {

struct Column {
    const char* caption;
    int width;
};
constexpr Column kColumns[] = {{"Material", 350}, {"Unit", 40},     {"Factor Used", 80}, {"CO2 Em1", 60},
                               {"CO2 Em2", 60},   {"CO2 Em3", 60},  {"CO2 Em4", 60},     {"CO2 Em5", 60},
                               {"% Recycled", 80}, {"Description", 800}};
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));

// The hourglass while a list reloads, also when the reload fails.
struct BusyCursor {
    BusyCursor() { UI().SetBusy(true); }
    ~BusyCursor() { UI().SetBusy(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// A read-only field on the button face.
void ReadOnlyLook(QWidget* control) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, ClBtnFace());
    control->setPalette(palette);
}

// The return buttons' glyph: a turning-back arrow beside what it brings back ("1" or "ALL").
QPixmap ReturnGlyph(const QString& what) {
    QPixmap picture(44, 18);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor green(0, 110, 0);
    painter.setPen(QPen(green, 2));
    painter.drawArc(QRectF(2, 3, 12, 12), 90 * 16, 270 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(green);
    painter.drawPolygon(QPolygonF({QPointF(8, 0), QPointF(13, 3), QPointF(8, 7)}));
    painter.setPen(ClWindowText());
    painter.setFont(ProgramFont(11, true));
    painter.drawText(QRect(17, 0, 27, 18), Qt::AlignLeft | Qt::AlignVCenter, what);
    return picture;
}

}  // namespace

// ---- the list ----

TfrmEmbodiedPercentRecycleds::TfrmEmbodiedPercentRecycleds(QWidget* parent) : TfrmZorBase(parent) {
    setObjectName(QStringLiteral("frmEmbodiedPercentRecycleds"));
    QWidget* c = client();
    pnlLeft = MarginPanel(c, "pnlLeft", 41, 0);
    pnlTop = MarginPanel(c, "pnlTop", 0, 19);
    pnlRight = MarginPanel(c, "pnlRight", 41, 0);
    pnlButtons = MarginPanel(c, "pnlButtons", 0, 41);
    btnSelectAll = MakeButton(pnlButtons, "btnSelectAll", QStringLiteral("Select All"));
    btnHelp = MakeButton(pnlButtons, "btnHelp", QStringLiteral("&Help"));
    btnSelectAll->hide();
    btnHelp->hide();
    grdMaster = new TSortGrid(c);
    grdMaster->setObjectName(QStringLiteral("grdMaster"));
    SortGridCore& g = grdMaster->Core();
    g.SetColCount(kColumnCount);
    g.SetRowCount(2);
    g.SetDefaultRowHeight(18);
    g.SetMultiSelect(false);
    g.SetOptions((g.Options() | goRowSelect) & ~goColSizing);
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
    connect(btnSelectAll, &QPushButton::clicked, this, [this] { btnSelectAllClick(); });

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    middle->addWidget(pnlLeft);
    middle->addWidget(grdMaster, 1);
    middle->addWidget(pnlRight);
    auto* column = new QVBoxLayout(c);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(pnlTop);
    column->addLayout(middle, 1);
    column->addWidget(pnlButtons);
    setWidgetResizable(true);
    grdMaster->setEnabled(false);
}

void TfrmEmbodiedPercentRecycleds::SetMaterials(TEmbodieds* materials, TDesignVariation* variation) {
    materials_ = materials;
    variation_ = variation;
}

void TfrmEmbodiedPercentRecycleds::ClearRows() {
    SortGridCore& g = grdMaster->Core();
    g.SetRowCount(2);
    for (int col = 0; col < g.ColCount(); ++col) {
        g.SetCells(col, 1, "");
        g.SetObjects(col, 1, nullptr);
    }
}

void TfrmEmbodiedPercentRecycleds::RemoveSpareRow() {
    SortGridCore& g = grdMaster->Core();
    if (g.RowCount() >= 3) g.SetRowCount(g.RowCount() - 1);
}

void TfrmEmbodiedPercentRecycleds::LoadRow(TEmbodied* material) {
    if (!material) throw InternalError("TfrmEmbodiedPercentRecycleds LoadRow error");
    SortGridCore& g = grdMaster->Core();
    const int row = ++lastRow_ + 1;
    if (g.RowCount() <= row + 1) g.SetRowCount(row + 2);
    g.SetObjects(0, row, material);
    g.SetCells(0, row, material->boName);
    g.SetCells(1, row, material->emUnit);
    g.SetCells(2, row, IntToText(material->emCO2FactorUsed));
    for (int n = 1; n <= 5; ++n) g.SetCells(2 + n, row, FormatFixed(material->Factor(n), 2));
    g.SetCells(8, row, IntToText(material->emPercentageRecycled));
    g.SetCells(9, row, material->emDescription);
}

void TfrmEmbodiedPercentRecycleds::LoadRows() {
    if (!materials_ || !grdMaster) return;
    SortGridCore& g = grdMaster->Core();
    const int current = g.Row();
    {
        quiet_ = true;
        LoadingScope loading;
        BusyCursor busy;
        struct Restore {
            TfrmEmbodiedPercentRecycleds* self;
            ~Restore() {
                self->grdMaster->Core().EndUpdate();
                self->quiet_ = false;
            }
        };
        ClearRows();
        g.BeginUpdate();
        Restore restore{this};
        lastRow_ = -1;
        for (TBunObject* item : *materials_) {
            auto* material = static_cast<TEmbodied*>(item);
            if (material->emIndex <= kEmbodiedLastListedIndex) LoadRow(material);
        }
        grdMaster->setEnabled(materials_->GetCount() > 0);
        // Rows past the spare one: the rows loaded and one empty row, which goes below.
        const int wanted = std::max(lastRow_ + 1, 1) + 2;
        if (g.RowCount() > wanted) g.SetRowCount(wanted);
        RemoveSpareRow();
        if (current >= 1 && current < g.RowCount() && g.Row() != current) g.SetRow(current);
        if (grdMaster->isEnabled() && IsControlShowing(grdMaster)) grdMaster->setFocus();
    }
}

int TfrmEmbodiedPercentRecycleds::FirstSelectedRow() const {
    const SortGridCore& g = grdMaster->Core();
    for (int row : g.SelectedRows())
        if (row >= 1 && row < g.RowCount()) return row;
    return -1;
}

TEmbodied* TfrmEmbodiedPercentRecycleds::FirstSelectedMaterial() const {
    const int row = FirstSelectedRow();
    return row < 1 ? nullptr : static_cast<TEmbodied*>(grdMaster->Core().Objects(0, row));
}

void TfrmEmbodiedPercentRecycleds::SelectAll() {
    BusyCursor busy;
    SortGridCore& g = grdMaster->Core();
    for (int row = 1; row < g.RowCount(); ++row) g.SelectRow(row, true);
}

void TfrmEmbodiedPercentRecycleds::grdMasterRowSelected() {
    const int row = FirstSelectedRow();
    if (row >= 1 && variation_) variation_->EmbodiedListRows[kEmbodiedFactorListRow] = row;
    if (onRowSelected_) onRowSelected_();
}

void TfrmEmbodiedPercentRecycleds::grdMasterSelectCell() {
    if (onCellSelected_) onCellSelected_();
}

// ---- the detail ----

TfrmEmbodiedPercentRecycled::TfrmEmbodiedPercentRecycled(QWidget* parent) : TfrmZorBase(parent) {
    setObjectName(QStringLiteral("frmEmbodiedPercentRecycled"));
    QWidget* c = client();
    grpDetails = MakeGroup(c, "grpDetails", QStringLiteral("ECO2 Emission Factor Details"));
    editItemIndex = MakeEdit(grpDetails, "editItemIndex");
    editItemIndex->setReadOnly(true);
    editItemIndex->hide();
    editMaterial = MakeEdit(grpDetails, "editMaterial");
    editMaterial->setReadOnly(true);
    spinPercentRecycled = MakeSpinField(grpDetails, QStringLiteral("spinPercentRecycled"), SpinLimits{0, 0, 100, 10, 0});
    spinPercentRecycled->setFixedWidth(80);
    spinPercentRecycled->SetModuleBehaviour(true);
    spinPercentRecycled->setReadOnly(true);
    spinPercentRecycled->setEnabled(false);
    for (int i = 0; i < 5; ++i) {
        spinCO2EMF[i] = MakeSpinField(grpDetails, QStringLiteral("spinCO2EMF%1").arg(i + 1), SpinLimits{2, 0, 0, 0.01, 0});
        spinCO2EMF[i]->SetModuleBehaviour(true);
        spinCO2EMF[i]->setFixedWidth(80);
    }
    spinFactorUsed = MakeSpinField(grpDetails, QStringLiteral("spinFactorUsed"), SpinLimits{0, 1, 5, 1, 0});
    spinFactorUsed->SetModuleBehaviour(true);
    spinFactorUsed->setFixedWidth(80);
    memoDescription = new QPlainTextEdit(grpDetails);
    memoDescription->setObjectName(QStringLiteral("memoDescription"));
    memoDescription->setReadOnly(true);
    memoDescription->setFixedHeight(40);
    for (QWidget* field : {static_cast<QWidget*>(editItemIndex), static_cast<QWidget*>(editMaterial),
                           static_cast<QWidget*>(spinPercentRecycled), static_cast<QWidget*>(memoDescription)})
        ReadOnlyLook(field);
    btnReturnToDefaultSingle = MakeButton(grpDetails, "btnReturnToDefaultSingle", QString());
    btnReturnToDefaultSingle->setToolTip(QStringLiteral("Return to Default Emission Factors for this material only"));
    btnReturnToDefaultAll = MakeButton(grpDetails, "btnReturnToDefaultAll", QString());
    btnReturnToDefaultAll->setToolTip(QStringLiteral("Return to Default Emission Factors for ALL materials"));
    btnReturnToDefaultSingle->setIcon(QIcon(ReturnGlyph(QStringLiteral("1"))));
    btnReturnToDefaultAll->setIcon(QIcon(ReturnGlyph(QStringLiteral("ALL"))));
    for (QPushButton* button : {btnReturnToDefaultSingle, btnReturnToDefaultAll}) {
        button->setIconSize(QSize(44, 18));
        button->setFixedWidth(60);
    }
    btnHelp = MakeButton(grpDetails, "btnHelp", QStringLiteral("&Help"));
    btnCancel = MakeButton(grpDetails, "btnCancel", QStringLiteral("&Cancel"));
    btnApply = MakeButton(grpDetails, "btnApply", QStringLiteral("&Apply"));

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(4);
    auto label = [this](const QString& text) { return new QLabel(text, grpDetails); };
    grid->addWidget(label(QStringLiteral("Material:")), 0, 0);
    grid->addWidget(editMaterial, 0, 1, 1, 4);
    auto* recycled = new QHBoxLayout;
    recycled->addWidget(label(QStringLiteral("Recycled:")));
    recycled->addWidget(spinPercentRecycled);
    recycled->addWidget(label(QStringLiteral("%")));
    recycled->addStretch(1);
    grid->addLayout(recycled, 0, 5, 1, 2);
    for (int i = 0; i < 5; ++i) {
        auto* number = label(QString::number(i + 1));
        number->setAlignment(Qt::AlignCenter);
        grid->addWidget(number, 1, 1 + i);
        grid->addWidget(spinCO2EMF[i], 2, 1 + i);
    }
    grid->addWidget(label(QStringLiteral("CO2 Emission Factors:")), 2, 0);
    grid->addWidget(label(QStringLiteral("Factor Used:")), 3, 0);
    grid->addWidget(spinFactorUsed, 3, 1);
    auto* returns = new QHBoxLayout;
    returns->addWidget(btnReturnToDefaultSingle);
    returns->addWidget(btnReturnToDefaultAll);
    returns->addStretch(1);
    grid->addLayout(returns, 3, 2, 1, 4);
    grid->addWidget(label(QStringLiteral("Description:")), 4, 0, Qt::AlignTop);
    grid->addWidget(memoDescription, 4, 1, 1, 6);
    grid->setColumnStretch(7, 1);
    grid->setRowStretch(5, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnHelp);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnApply);
    auto* inGroup = new QVBoxLayout(grpDetails);
    inGroup->setContentsMargins(8, 4, 8, 4);
    inGroup->setSpacing(4);
    inGroup->addLayout(grid);
    inGroup->addLayout(buttons);
    auto* outer = new QVBoxLayout(c);
    outer->setContentsMargins(41, 0, 41, 0);
    outer->addWidget(grpDetails);
    setWidgetResizable(true);

    for (TSpinField* spin : spinCO2EMF) connect(spin, &TSpinField::textChanged, this, [this] { DataWasChanged(); });
    connect(spinPercentRecycled, &TSpinField::textChanged, this, [this] { DataWasChanged(); });
    connect(spinFactorUsed, &TSpinField::textChanged, this, [this] { spinFactorUsedChange(); });
    connect(btnApply, &QPushButton::clicked, this, [this] { btnApplyClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
    connect(btnReturnToDefaultSingle, &QPushButton::clicked, this, [this] { btnReturnToDefaultSingleClick(); });
    connect(btnReturnToDefaultAll, &QPushButton::clicked, this, [this] { btnReturnToDefaultAllClick(); });
    ChainTabOrder({spinCO2EMF[0], spinCO2EMF[1], spinCO2EMF[2], spinCO2EMF[3], spinCO2EMF[4], spinFactorUsed,
                   memoDescription, btnReturnToDefaultSingle, btnReturnToDefaultAll, btnHelp, btnCancel, btnApply});
    LoadingScope loading;
    ClearData();
}

void TfrmEmbodiedPercentRecycled::ShowFactors(const TEmbodied& material) {
    for (int n = 1; n <= 5; ++n) spinCO2EMF[n - 1]->SetValue(material.Factor(n));
    spinFactorUsed->SetValue(material.emCO2FactorUsed);
}

void TfrmEmbodiedPercentRecycled::LoadData(TEmbodied* material) {
    Material = material;
    if (material) {
        LoadingScope loading;
        editItemIndex->setText(QString::number(material->emIndex));
        editMaterial->setText(ToQ(material->boName));
        ShowFactors(*material);
        spinPercentRecycled->SetValue(material->emPercentageRecycled);
        memoDescription->clear();
        memoDescription->setPlainText(ToQ(material->emDescription));
    }
    Dirty = false;
    UpdateButtons();
}

void TfrmEmbodiedPercentRecycled::SaveData(TEmbodied* material) {
    if (!material) return;
    EmbodiedFactorEdit edit;
    for (int i = 0; i < 5; ++i) edit.Factors[i] = spinCO2EMF[i]->Value();
    edit.PercentageRecycled = spinPercentRecycled->Value();
    StoreEmbodiedFactorEdit(*material, edit, spinFactorUsed->Value());
}

void TfrmEmbodiedPercentRecycled::ClearData() {
    {
        LoadingScope loading;
        editItemIndex->clear();
        editMaterial->clear();
        for (TSpinField* spin : spinCO2EMF) spin->SetValue(0);
        spinFactorUsed->SetValue(0);
        spinPercentRecycled->SetValue(0);
        memoDescription->clear();
    }
    UpdateButtons();
}

void TfrmEmbodiedPercentRecycled::UpdateButtons() {
    btnApply->setEnabled(Dirty);
    btnCancel->setEnabled(Dirty);
    btnHelp->setEnabled(true);
}

void TfrmEmbodiedPercentRecycled::ApplyIfDirty() {
    if (Dirty) btnApplyClick();
}

void TfrmEmbodiedPercentRecycled::DataWasChanged() {
    if (Program().IsLoading) return;
    Dirty = true;
    Program().DataChanged = true;
    UpdateButtons();
}

void TfrmEmbodiedPercentRecycled::btnApplyClick() {
    Program().DataChanged = true;
    if (onApply_) onApply_();
}

void TfrmEmbodiedPercentRecycled::btnCancelClick() { LoadData(Material); }

void TfrmEmbodiedPercentRecycled::btnHelpClick() { Help().Help({HelpCommand::Context, kEmbodiedFactorHelpContext, {}}); }

void TfrmEmbodiedPercentRecycled::btnReturnToDefaultSingleClick() {
    if (!Material || !variation_) return;
    auto* materials = dynamic_cast<TEmbodieds*>(variation_->Embodieds.get());
    if (!materials) return;
    materials->ReturnToDefaults(false, Material);
    {
        LoadingScope loading;
        ShowFactors(*Material);
    }
    btnApplyClick();
    if (Material) Material->Modified = false;
}

void TfrmEmbodiedPercentRecycled::btnReturnToDefaultAllClick() {
    if (!Material || !variation_) return;
    auto* materials = dynamic_cast<TEmbodieds*>(variation_->Embodieds.get());
    if (!materials) return;
    const std::string name = Material->boName;
    // Every material object is replaced: nothing may keep pointing at the old ones.
    Material = nullptr;
    materials->ReturnToDefaults(true, nullptr);
    Material = materials->Find(name);
    if (Material) {
        LoadingScope loading;
        ShowFactors(*Material);
    }
    btnApplyClick();
    if (Material) Material->Modified = false;
}

}  // namespace zor
