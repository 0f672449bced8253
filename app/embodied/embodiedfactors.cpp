/*
 * Fills a grid with the variation's embodied materials and edits one of them in a separate detail
 * frame. A row keeps a raw pointer to its material, so a selected row leads straight to the object
 * that LoadData shows and SaveData writes back. The two frames do not call each other; they report
 * through the callbacks held by their base classes. Fields are filled under LoadingScope, because
 * DataWasChanged takes a change for an edit whenever IsLoading is off. SetMaterials and
 * SetVariation come first: without them a reload or a return to the defaults does nothing.
 */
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

// The return buttons' glyph: a turning-back arrow beside what it brings back ("1" or "ALL").
QPixmap ReturnGlyph(const QString& what) {
    // The size equals the icon size given to the buttons, so the picture is not scaled. The text
    // box starts at x 17 and is 27 wide, which ends exactly at the right edge, 44.
    QPixmap picture(44, 18);
    // A new QPixmap has undefined content, so it is cleared before anything is drawn on it.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor green(0, 110, 0);
    painter.setPen(QPen(green, 2));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
    // Starting at 90 degrees and sweeping 270 runs from twelve o'clock round the left side to
    // three o'clock. The triangle drawn next sits on the twelve o'clock end, at (8, 3), and points
    // right.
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

TfrmEmbodiedPercentRecycleds::TfrmEmbodiedPercentRecycleds(QWidget* parent)
    : TfrmEmbodiedList(parent, "frmEmbodiedPercentRecycleds",
                       {{"Material", 350}, {"Unit", 40}, {"Factor Used", 80}, {"CO2 Em1", 60}, {"CO2 Em2", 60},
                        {"CO2 Em3", 60}, {"CO2 Em4", 60}, {"CO2 Em5", 60}, {"% Recycled", 80}, {"Description", 800}},
                       false) {
    btnSelectAll = MakeButton(pnlButtons, "btnSelectAll", QStringLiteral("Select All"));
    btnHelp = MakeButton(pnlButtons, "btnHelp", QStringLiteral("&Help"));
    btnSelectAll->hide();
    btnHelp->hide();
    connect(btnSelectAll, &QPushButton::clicked, this, [this] { btnSelectAllClick(); });
}

// Keeps the two pointers and loads nothing. LoadRows walks the materials and grdMasterRowSelected
// writes to the variation, so both objects must outlive their use here.
void TfrmEmbodiedPercentRecycleds::SetMaterials(TEmbodieds* materials, TDesignVariation* variation) {
    materials_ = materials;
    variation_ = variation;
}

// Takes its row from NextRow, so it belongs inside the Fill of ReloadRows, which restarts the row
// count. A null material throws before a row is taken, so no row is left without an object.
void TfrmEmbodiedPercentRecycleds::LoadRow(TEmbodied* material) {
    if (!material) throw InternalError("TfrmEmbodiedPercentRecycleds LoadRow error");
    SortGridCore& g = grdMaster->Core();
    const int row = NextRow();
    // The object goes into column 0 because FirstSelectedObject reads it from there.
    g.SetObjects(0, row, material);
    g.SetCells(0, row, material->boName);
    g.SetCells(1, row, material->emUnit);
    g.SetCells(2, row, IntToText(material->emCO2FactorUsed));
    // Factor n lands in column 2 + n: factor 1 in column 3 and factor 5 in column 7. The captions
    // in the constructor have to keep this order.
    for (int n = 1; n <= 5; ++n) g.SetCells(2 + n, row, FormatFixed(material->Factor(n), 2));
    g.SetCells(8, row, IntToText(material->emPercentageRecycled));
    g.SetCells(9, row, material->emDescription);
}

void TfrmEmbodiedPercentRecycleds::LoadRows() {
    if (!materials_ || !grdMaster) return;
    // Read before the reload, since ClearRows cuts the grid to two rows and the current row cannot
    // be relied on afterwards.
    const int current = grdMaster->Core().Row();
    ReloadRows([this] {
        for (TBunObject* item : *materials_) {
            auto* material = static_cast<TEmbodied*>(item);
            if (material->emIndex <= kEmbodiedLastListedIndex) LoadRow(material);
        }
    });
    // An empty collection leaves one blank row, and the disabled grid keeps the user from picking
    // it. The count covers the whole collection, also the materials that the index limit left out.
    grdMaster->setEnabled(materials_->GetCount() > 0);
    SelectRowQuietly(current);
    if (grdMaster->isEnabled() && IsControlShowing(grdMaster)) grdMaster->setFocus();
}

void TfrmEmbodiedPercentRecycleds::SelectAll() {
    UI().SetBusy(true);
    SortGridCore& g = grdMaster->Core();
    // Starts at 1 because row 0 holds the captions.
    for (int row = 1; row < g.RowCount(); ++row) g.SelectRow(row, true);
    UI().SetBusy(false);
}

void TfrmEmbodiedPercentRecycleds::grdMasterRowSelected() {
    const int row = FirstSelectedRow();
    // A row below 1 means that no data row is selected; the row remembered earlier then stays. The
    // callback runs in either case.
    if (row >= 1 && variation_) variation_->EmbodiedListRows[kEmbodiedFactorListRow] = row;
    RowSelected();
}

// ---- the detail ----

TfrmEmbodiedPercentRecycled::TfrmEmbodiedPercentRecycled(QWidget* parent)
    : TfrmEmbodiedDetail(parent, "frmEmbodiedPercentRecycled", QStringLiteral("ECO2 Emission Factor Details"),
                         kEmbodiedFactorHelpContext) {
    editItemIndex = MakeEdit(grpDetails, "editItemIndex");
    editItemIndex->setReadOnly(true);
    editItemIndex->hide();
    editMaterial = MakeEdit(grpDetails, "editMaterial");
    editMaterial->setReadOnly(true);
    spinPercentRecycled = MakeSpinField(grpDetails, QStringLiteral("spinPercentRecycled"), SpinLimits{0, 0, 100, 10, 0});
    spinPercentRecycled->setFixedWidth(80);
    spinPercentRecycled->SetModuleBehaviour(true);
    spinPercentRecycled->setReadOnly(true);
    // The share is shown but cannot be typed here. SaveData still passes its value on with the
    // factors.
    spinPercentRecycled->setEnabled(false);
    for (int i = 0; i < 5; ++i) {
        spinCO2EMF[i] = MakeSpinField(grpDetails, QStringLiteral("spinCO2EMF%1").arg(i + 1), SpinLimits{2, 0, 0, 0.01, 0});
        spinCO2EMF[i]->SetModuleBehaviour(true);
        spinCO2EMF[i]->setFixedWidth(80);
    }
    // The limits 1 to 5 make the value the number of one of the five factors above, counted from
    // 1.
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
    auto* inGroup = new QVBoxLayout(grpDetails);
    inGroup->setContentsMargins(8, 4, 8, 4);
    inGroup->setSpacing(4);
    inGroup->addLayout(grid);
    inGroup->addLayout(ButtonRow());

    for (TSpinField* spin : spinCO2EMF) connect(spin, &TSpinField::textChanged, this, [this] { DataWasChanged(); });
    connect(spinPercentRecycled, &TSpinField::textChanged, this, [this] { DataWasChanged(); });
    connect(spinFactorUsed, &TSpinField::textChanged, this, [this] { spinFactorUsedChange(); });
    connect(btnReturnToDefaultSingle, &QPushButton::clicked, this, [this] { btnReturnToDefaultSingleClick(); });
    connect(btnReturnToDefaultAll, &QPushButton::clicked, this, [this] { btnReturnToDefaultAllClick(); });
    ChainTabOrder({spinCO2EMF[0], spinCO2EMF[1], spinCO2EMF[2], spinCO2EMF[3], spinCO2EMF[4], spinFactorUsed,
                   memoDescription, btnReturnToDefaultSingle, btnReturnToDefaultAll, btnHelp, btnCancel, btnApply});
    // The handlers are already connected, so without this scope the first values would count as
    // edits and set Dirty.
    LoadingScope loading;
    ClearData();
}

// Opens no LoadingScope of its own: a caller must hold one, or the new values mark the material as
// edited.
void TfrmEmbodiedPercentRecycled::ShowFactors(const TEmbodied& material) {
    for (int n = 1; n <= 5; ++n) spinCO2EMF[n - 1]->SetValue(material.Factor(n));
    spinFactorUsed->SetValue(material.emCO2FactorUsed);
}

// With a null material the fields keep what they showed; Dirty is still cleared, so Apply and
// Cancel go grey.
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

// Does not look at Dirty and does not clear it; LoadData is what resets it.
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

// Reads the material again, which drops the edits that were not stored in it.
void TfrmEmbodiedPercentRecycled::btnCancelClick() { LoadData(Material); }

void TfrmEmbodiedPercentRecycled::btnReturnToDefaultSingleClick() {
    if (!Material || !variation_) return;
    // The variation holds the collection through a base type; if it is of another type, nothing is
    // changed.
    auto* materials = dynamic_cast<TEmbodieds*>(variation_->Embodieds.get());
    if (!materials) return;
    materials->ReturnToDefaults(false, Material);
    {
        LoadingScope loading;
        ShowFactors(*Material);
    }
    // Called directly, as the fields were filled without setting Dirty and ApplyIfDirty would do
    // nothing.
    btnApplyClick();
    // Comes last, so that it overrules whatever the apply callback did to the mark. The pointer is
    // tested again because the callback may have changed Material.
    if (Material) Material->Modified = false;
}

void TfrmEmbodiedPercentRecycled::btnReturnToDefaultAllClick() {
    if (!Material || !variation_) return;
    auto* materials = dynamic_cast<TEmbodieds*>(variation_->Embodieds.get());
    if (!materials) return;
    // A copy, not a reference: the object that owns the name is gone once the defaults are back,
    // and the name is the key for finding its successor.
    const std::string name = Material->boName;
    // Every material object is replaced: nothing may keep pointing at the old ones.
    Material = nullptr;
    materials->ReturnToDefaults(true, nullptr);
    // Find may give null when no material of that name came back. The fields then keep their
    // values, but the apply callback still runs, because the whole collection has changed.
    Material = materials->Find(name);
    if (Material) {
        LoadingScope loading;
        ShowFactors(*Material);
    }
    btnApplyClick();
    if (Material) Material->Modified = false;
}

}  // namespace zor
