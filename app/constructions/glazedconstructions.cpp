/*
 * Lists glazed constructions and edits their frame data, merged over the selected ones. The detail
 * has three panels: windows and roof windows show the frame colour and the read-only system data,
 * other types the frame type and fraction. setupMisc() chooses the panels and fills the combos,
 * and must run before LoadDetail() and saveDetail(), which go by the panels shown. Combo indexes
 * double as stored ids, so the items keep the order of their libraries. Values set by code are
 * written under a LoadingScope, and a user's choice ends in DataWasChanged().
 */
#include "constructions/glazedconstructions.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <stdexcept>

#include "building/rounding.h"
#include "common/controls.h"
#include "common/loadingscope.h"
#include "common/mergefields.h"
#include "config/globals.h"
#include "constructions/glazedconstruction.h"
#include "reference/referencetables.h"

namespace zor {

namespace {

// Must match the entry's name in the frame colour list, because setupMisc() finds its index by
// this text.
constexpr const char* NotSpecified = "Not Specified";

// A borrowed pointer that may be null, so the callers test it before use.
const TColourList* FrameColourList() { return Reference().FrameColours.get(); }

QString TwoDecimals(double value) { return QString::number(value, 'f', 2); }

// Throws the caller's message for a construction of another class, so loading and saving can work
// with a plain reference.
TCnsGlazed& Glazed(TConstruction& Construction, const char* error) {
    auto* c = dynamic_cast<TCnsGlazed*>(&Construction);
    if (!c) throw std::logic_error(error);
    return *c;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The list

TfrmCnsGlazeds::TfrmCnsGlazeds(QWidget* parent) : TfrmConstructions(parent) {
    setObjectName(QStringLiteral("frmCnsGlazeds"));
}

void TfrmCnsGlazeds::btnDeleteClick() {
    TfrmConstructions::btnDeleteClick();
    // The warnings are pruned after the base's delete, when the list has its final content. The
    // cast gives null for a missing list or one of another class, and pruning is then skipped.
    if (auto* glazeds = dynamic_cast<TCnsGlazeds*>(ConstructionList())) glazeds->PruneWarnings();
    // Called directly, so OnRowSelected also runs when the base deleted nothing.
    grdMasterRowSelected();
}

void TfrmCnsGlazeds::grdMasterRowSelected() {
    TfrmConstructions::grdMasterRowSelected();
    if (OnRowSelected) OnRowSelected();
}

// ---------------------------------------------------------------------------------------------
// The detail

TfrmCnsGlazed::TfrmCnsGlazed(QWidget* parent) : TfrmConstruction(parent) {
    setObjectName(QStringLiteral("frmCnsGlazed"));
    // Held to the end of the constructor, because the spin fields are already connected to
    // DataWasChanged() when clearDetail() sets a value.
    LoadingScope loading;
    QWidget* p = pnlClient;

    pnlFrameDataType = new QFrame(p);
    pnlFrameDataType->setObjectName(QStringLiteral("pnlFrameDataType"));
    QGroupBox* typeBox = MakeGroup(pnlFrameDataType, "grpFrameDataType", QStringLiteral("Frame data"));
    cmbType = MakeList(typeBox, "cmbType");
    cmbType->setMinimumWidth(220);
    spnFraction = MakeSpinField(typeBox, QStringLiteral("spnFraction"), SpinLimits{0, 0, 100, 1, 3});
    editFrameUValue = MakeSpinField(typeBox, QStringLiteral("editFrameUValue"), SpinLimits{2, 0, 0, 0.1, 0});
    auto* typeGrid = new QGridLayout(typeBox);
    typeGrid->addWidget(MakeLabel(typeBox, QStringLiteral("Type:"), cmbType), 0, 0);
    typeGrid->addWidget(cmbType, 0, 1, 1, 2);
    typeGrid->addWidget(MakeLabel(typeBox, QStringLiteral("Fraction:"), spnFraction), 1, 0);
    typeGrid->addWidget(spnFraction, 1, 1);
    typeGrid->addWidget(MakeLabel(typeBox, QStringLiteral("%")), 1, 2);
    lblFrameUValue = MakeLabel(typeBox, QStringLiteral("U-Value:"), editFrameUValue);
    lblFrameUValueUnit = MakeLabel(typeBox, QStringLiteral("W/m².K"));
    typeGrid->addWidget(lblFrameUValue, 2, 0);
    typeGrid->addWidget(editFrameUValue, 2, 1);
    typeGrid->addWidget(lblFrameUValueUnit, 2, 2);
    // The frame's U-value travels with the chosen type; nobody types it.
    for (QWidget* w : {static_cast<QWidget*>(lblFrameUValue), static_cast<QWidget*>(editFrameUValue),
                       static_cast<QWidget*>(lblFrameUValueUnit)})
        w->hide();

    pnlFrameDataColour = new QFrame(p);
    pnlFrameDataColour->setObjectName(QStringLiteral("pnlFrameDataColour"));
    QGroupBox* colourBox = MakeGroup(pnlFrameDataColour, "grpFrameDataColour", QStringLiteral("Frame data"));
    cmbFrameColour = MakeList(colourBox, "cmbFrameColour");
    cmbFrameColour->setMinimumWidth(175);
    spnSolarAbsorptance = MakeSpinField(colourBox, QStringLiteral("spnSolarAbsorptance"), SpinLimits{0, 0, 100, 1, 3});
    auto* colourGrid = new QGridLayout(colourBox);
    colourGrid->addWidget(MakeLabel(colourBox, QStringLiteral("Colour:"), cmbFrameColour), 0, 0);
    colourGrid->addWidget(cmbFrameColour, 0, 1, 1, 2);
    colourGrid->addWidget(MakeLabel(colourBox, QStringLiteral("Solar Absorptance:"), spnSolarAbsorptance), 1, 0);
    colourGrid->addWidget(spnSolarAbsorptance, 1, 1);
    colourGrid->addWidget(MakeLabel(colourBox, QStringLiteral("%")), 1, 2);

    pnlSystemData = new QFrame(p);
    pnlSystemData->setObjectName(QStringLiteral("pnlSystemData"));
    QGroupBox* systemBox = MakeGroup(pnlSystemData, "grpSystemData", QStringLiteral("System data (NFRC)"));
    edtNumSystemUValue = MakeEdit(systemBox, "edtNumSystemUValue");
    edtNumSHGC = MakeEdit(systemBox, "edtNumSHGC");
    auto* systemGrid = new QGridLayout(systemBox);
    systemGrid->addWidget(MakeLabel(systemBox, QStringLiteral("U-value:"), edtNumSystemUValue), 0, 0);
    systemGrid->addWidget(edtNumSystemUValue, 0, 1);
    systemGrid->addWidget(MakeLabel(systemBox, QStringLiteral("W/m².K")), 0, 2);
    systemGrid->addWidget(MakeLabel(systemBox, QStringLiteral("SHGC:"), edtNumSHGC), 1, 0);
    systemGrid->addWidget(edtNumSHGC, 1, 1);
    // These two only display: LoadDetail() fills them and saveDetail() does not read them.
    for (QLineEdit* e : {edtNumSystemUValue, edtNumSHGC}) {
        e->setReadOnly(true);
        e->setFixedWidth(60);
        e->setStyleSheet(QStringLiteral("background-color: #C0DCC0"));  // money green
    }

    for (QGridLayout* grid : {typeGrid, colourGrid, systemGrid}) {
        grid->setContentsMargins(6, 2, 6, 2);
        grid->setVerticalSpacing(2);
    }
    auto* row = new QHBoxLayout(pnlClient);
    row->setContentsMargins(2, 0, 2, 7);  // the spacer along the bottom
    for (QFrame* panel : {pnlFrameDataType, pnlFrameDataColour, pnlSystemData}) {
        auto* l = new QHBoxLayout(panel);
        l->setContentsMargins(0, 0, 0, 0);
        // The search has no name to go by, so it relies on each panel holding a single group box.
        l->addWidget(panel->findChild<QGroupBox*>());
        row->addWidget(panel);
    }
    row->addStretch(1);

    for (QWidget* w : {static_cast<QWidget*>(cmbType), static_cast<QWidget*>(spnFraction),
                       static_cast<QWidget*>(editFrameUValue), static_cast<QWidget*>(cmbFrameColour),
                       static_cast<QWidget*>(spnSolarAbsorptance), static_cast<QWidget*>(edtNumSystemUValue),
                       static_cast<QWidget*>(edtNumSHGC)})
        SuppressContextMenu(w);
    // QComboBox sends activated only for a choice by the user, so setCurrentIndex() in the loading
    // code does not run these handlers.
    connect(cmbType, &QComboBox::activated, this, [this] { cmbTypeChange(); });
    connect(cmbFrameColour, &QComboBox::activated, this, [this] { cmbFrameColourChange(); });
    for (TSpinField* f : {spnFraction, spnSolarAbsorptance})
        connect(f, &TSpinField::textChanged, this, [this] { DataWasChanged(); });
    ChainTabOrder({cmbType, spnFraction, editFrameUValue, cmbFrameColour, spnSolarAbsorptance});

    clearDetail();
}

// Chooses both the panels and the frame library; whatever is not a window or roof window is
// treated as a skylight.
bool TfrmCnsGlazed::WindowTypes() const {
    return ConstructionType() == ctWindow || ConstructionType() == ctRoofWindow;
}

// isVisible() would also be false while the page around the panel is not yet on screen. isHidden()
// follows the show() and hide() calls of setupMisc() alone.
bool TfrmCnsGlazed::ShowsFrameType() const { return !pnlFrameDataType->isHidden(); }

bool TfrmCnsGlazed::ShowsFrameColour() const { return !pnlFrameDataColour->isHidden(); }

void TfrmCnsGlazed::clearDetail() {
    LoadingScope loading;
    cmbFrameColour->setCurrentIndex(-1);
    spnSolarAbsorptance->SetValue(50);
}

void TfrmCnsGlazed::setupMisc() {
    LoadingScope loading;
    const TColourList* colours = FrameColourList();
    auto fillColours = [&] {
        // Once filled, the combo is left alone, so showing the page again does not reset the
        // colour. A missing or empty colour list leaves it empty for a later try.
        if (cmbFrameColour->count() > 0 || !colours || colours->Empty()) return;
        // Item i is colour i of the list. LoadDetail(), saveDetail() and cmbFrameColourChange()
        // use the index that way, so nothing may be sorted or left out.
        for (const auto& entry : *colours) cmbFrameColour->addItem(ToQ(entry.name));
        cmbFrameColour->setCurrentIndex(colours->IndexOf(NotSpecified));
        spnSolarAbsorptance->SetValue(50);
    };
    fillColours();

    // A missing list counts as an empty one: the controls are disabled and the fields get neutral
    // values.
    const int n = ConstructionList() ? ConstructionList()->GetCount() : 0;
    for (QWidget* w : {static_cast<QWidget*>(cmbType), static_cast<QWidget*>(spnFraction),
                       static_cast<QWidget*>(editFrameUValue), static_cast<QWidget*>(lblFrameUValue),
                       static_cast<QWidget*>(lblFrameUValueUnit), static_cast<QWidget*>(cmbFrameColour),
                       static_cast<QWidget*>(spnSolarAbsorptance)}) {
        if (n > 0)
            EnableControls(w);
        else
            DisableControls(w);
    }
    if (n == 0) {
        cmbType->setCurrentIndex(-1);
        spnFraction->SetValue(0);
        cmbFrameColour->setCurrentIndex(colours ? colours->IndexOf(NotSpecified) : -1);
        spnSolarAbsorptance->SetValue(50);
        edtNumSystemUValue->setText(TwoDecimals(0));
        edtNumSHGC->setText(TwoDecimals(0));
    }

    if (cmbType->count() == 0) {
        // Every frame of the library, of either glazing kind: the choice applies only the wanted kind.
        TCnsGlazingFrames& frames = WindowTypes() ? WindowFrames() : SkylightFrames();
        // Item i is frame i of the library, and gcFrameID is that index, so frames of the other
        // kind must stay in the list to keep the numbering.
        for (int i = 0; i < frames.GetCount(); ++i) cmbType->addItem(ToQ(frames.GetFrame(i)->boName));
        // QComboBox selects the first item added to an empty list; this takes that selection back.
        cmbType->setCurrentIndex(-1);
    }
    if (WindowTypes()) {
        fillColours();
        pnlFrameDataType->hide();
        pnlFrameDataColour->show();
        pnlSystemData->show();
    } else {
        pnlFrameDataType->show();
        pnlFrameDataColour->hide();
        pnlSystemData->hide();
    }
}

// Runs for one construction at a time: the first one sets the fields, and later ones are merged
// into what is already there.
void TfrmCnsGlazed::LoadDetail(TConstruction& Construction) {
    TCnsGlazed& c = Glazed(Construction, "TCnsGlazed.LoadDetail error");
    const bool first = FirstSelected();
    if (ShowsFrameType()) {
        const int custom = cmbType->findText(QString::fromLatin1(Custom));
        if (c.gcFrameBound) {
            // The item is appended, so the library frames before it keep their indexes.
            if (custom < 0) cmbType->addItem(QString::fromLatin1(Custom));
        } else if (first && custom >= 0) {
            // Only the first construction may remove the item, since a bound one loaded earlier in
            // the same selection may be showing it.
            cmbType->removeItem(custom);
        }
        // With five library frames and the extra item at index 5, a bound construction gives 5 and
        // an unbound one with id 3 gives 3. An unbound id of 7 fails the count check on the next
        // line and becomes -1, no selection.
        const int wanted = c.gcFrameBound ? cmbType->findText(QString::fromLatin1(Custom)) : c.gcFrameID;
        MergeCombo(cmbType, wanted < cmbType->count() ? wanted : -1, first);
        MergeSpin(spnFraction, c.gcWinFrameFract, first);
        // A later U-value is compared at two decimals: with 5.68 in the field, 5.684 matches,
        // while 5.70 sets the field to 0. saveDetail() takes that 0 as nothing to write.
        if (first)
            editFrameUValue->SetValue(c.gcWinFrameUValue);
        else if (editFrameUValue->Value() != TwoDecimals(c.gcWinFrameUValue).toDouble())
            editFrameUValue->SetValue(0);
    }
    if (ShowsFrameColour()) {
        MergeCombo(cmbFrameColour, c.gcFrameColour < cmbFrameColour->count() ? c.gcFrameColour : -1, first);
        MergeSpin(spnSolarAbsorptance, c.gcFrameAbsorptance, first);
    }
    if (!pnlSystemData->isHidden()) {
        // Both values are merged as text, so constructions that differ only beyond the second
        // decimal count as equal.
        MergeText(edtNumSystemUValue, TwoDecimals(c.gcSystemUValue), first);
        MergeText(edtNumSHGC, TwoDecimals(c.gcSystemSHGC), first);
    }
    // The last construction loaded decides.
    cmbType->setEnabled(!c.gcFrameBound);
    spnFraction->setEnabled(!c.gcFrameBound);
}

// Writes only fields that hold a common value; a blank, zero or unselected field leaves the
// construction's own value, so applying to a mixed selection does not level it.
void TfrmCnsGlazed::saveDetail(TConstruction& Construction) {
    TCnsGlazed& c = Glazed(Construction, "TfrmCnsGlazed.SaveDetail error");
    const double uValue = editFrameUValue->IsBlank() ? 0 : editFrameUValue->Value();
    if (ShowsFrameType()) {
        // A bound frame has no library entry, so its id is stored as -1 and not as the index of
        // the extra item.
        if (cmbType->currentIndex() >= 0) c.gcFrameID = c.gcFrameBound ? -1 : cmbType->currentIndex();
        if (!spnFraction->IsBlank() && spnFraction->Value() != 0)
            c.gcWinFrameFract = RoundHalfEven(spnFraction->Value());
    }
    if (ShowsFrameColour()) {
        // An empty optional means that the combo holds no single colour to store.
        if (std::optional<int> colour = MergedCombo(cmbFrameColour)) c.gcFrameColour = *colour;
        if (!spnSolarAbsorptance->IsBlank() && spnSolarAbsorptance->Value() != 0)
            c.gcFrameAbsorptance = RoundHalfEven(spnSolarAbsorptance->Value());
    }
    if (uValue != 0) c.gcWinFrameUValue = static_cast<float>(uValue);
}

// Copies the chosen library frame's values into the fields; saveDetail() later moves them into the
// constructions. A name without a match, such as the extra item for bound frames, leaves the
// fields unchanged, but the edit is still reported.
void TfrmCnsGlazed::cmbTypeChange() {
    const bool windows = WindowTypes();
    TCnsGlazingFrames& frames = windows ? WindowFrames() : SkylightFrames();
    const TCnsGlazingType wanted = windows ? gtWindow : gtSkylight;
    const std::string name = ToStd(cmbType->currentText());
    {
        // The inner block ends the scope before DataWasChanged(), so the copying counts as loading
        // and the choice itself as one edit.
        LoadingScope loading;
        for (int i = 0; i < frames.GetCount(); ++i) {
            const TCnsGlazingFrame& f = *frames.GetFrame(i);
            // The combo lists frames of both kinds, so the name alone is not enough: a frame of
            // the other kind is passed over.
            if (f.gfType != wanted || f.boName != name) continue;
            spnFraction->SetValue(f.gfWinFrameProportion);
            cmbFrameColour->setCurrentIndex(f.gfFrameColour < cmbFrameColour->count() ? f.gfFrameColour : -1);
            spnSolarAbsorptance->SetValue(f.gfFrameAbsorptance);
            editFrameUValue->SetValue(f.gfUValue);
        }
    }
    DataWasChanged();
}

void TfrmCnsGlazed::cmbFrameColourChange() {
    const int index = cmbFrameColour->currentIndex();
    const TColourList* colours = FrameColourList();
    // Index -1 means no colour is chosen. The absorptance then stays as it is, and only the edit
    // is reported.
    if (colours && index >= 0 && index < colours->Count()) {
        LoadingScope loading;
        // The list entry's object is the colour's absorptance. The user can still change the field
        // afterwards, and saveDetail() stores colour and absorptance separately.
        spnSolarAbsorptance->SetValue(colours->At(index).object);
    }
    DataWasChanged();
}

}  // namespace zor
