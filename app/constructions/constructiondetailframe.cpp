/*
 * Shows and edits the surface and fixing data of the constructions selected in a grid, several at
 * a time. LoadFromMaster passes the selected constructions one by one to LoadDetail, which merges
 * their values into one set of controls; saveToMaster passes them to saveDetail, which writes back
 * what the controls show. The base class keeps the selection, the changed flag and the callbacks,
 * and the one-sided detail below supplies the controls and the field mapping. A blank field means
 * "leave each construction's own value", unless fixingCleared_ says that the fixing data were
 * cleared as a whole. The list and the grid must be set before loading or saving does anything,
 * and setupMisc fills the colour lists that the colour handlers index.
 */
#include "constructions/constructiondetailframe.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/controls.h"
#include "common/enterapplies.h"
#include "common/loadingscope.h"
#include "common/mergefields.h"
#include "config/globals.h"
#include "constructions/constructionlist.h"
#include "constructions/material.h"
#include "constructions/opaqueconstruction.h"
#include "reference/referencetables.h"

namespace zor {

namespace {

// Must match the entry's name in the colour tables: it is looked up there to preselect the entry,
// and ShowEmissivity compares the combo's text with it.
constexpr const char* NotSpecified = "Not Specified";

// The table stays owned by the reference data. The result can be null, so callers test it before
// use.
const TColourList* Colours(bool external) {
    const ReferenceTables& r = Reference();
    return external ? r.ExternalColours.get() : r.InternalColours.get();
}

// The colour list's names into an empty combo, "Not Specified" selected; false when there are none.
bool FillColours(QComboBox* combo, const TColourList* colours) {
    // A combo that already has entries is left alone, so repeated setup keeps the user's choice.
    // The entries go in table order, which makes a combo index equal to a table index; the colour
    // change handlers rely on that.
    if (combo->count() > 0 || !colours || colours->Empty()) return false;
    for (const auto& entry : *colours) combo->addItem(ToQ(entry.name));
    // Adding the first item to an empty combo makes Qt select it, so the wanted entry has to be
    // selected after the fill.
    combo->setCurrentIndex(colours->IndexOf(NotSpecified));
    return true;
}

// Rounds to the nearest whole number with halves away from zero, where a bare cast would cut off:
// 49.6 gives 50, not 49.
int Rounded(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// The base

TfrmConstruction::TfrmConstruction(QWidget* parent) : TfrmZorBase(parent) {
    // Derived details build their controls inside this panel, not directly in client().
    pnlClient = new QFrame(client());
    pnlClient->setObjectName(QStringLiteral("pnlClient"));
    pnlClient->setFrameShape(QFrame::Panel);
    pnlClient->setFrameShadow(QFrame::Sunken);
    setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(client());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pnlClient);
    InstallEnterApplies(this, [this] { EnterPressed(); });
}

// The mode decides whether LoadDetail shows or clears the fixing data, so the selection is loaded
// again at once.
void TfrmConstruction::setNonRatingMode(bool NonRating) {
    nonRating_ = NonRating;
    LoadFromMaster();
}

// Returned in list order, whatever the order of selection. Grid rows are one ahead of list
// indices: construction 0 is row 1. Without a list or a grid the result is empty.
std::vector<TConstruction*> TfrmConstruction::SelectedConstructions() const {
    std::vector<TConstruction*> selected;
    if (!list_ || !grid_) return selected;
    for (int i = 0; i < list_->GetCount(); ++i)
        if (grid_->Core().IsRowSelected(i + 1)) selected.push_back(list_->GetConstruction(i));
    return selected;
}

// The first construction sets the controls and the later ones are merged into them. LoadDetail
// tells the two cases apart through firstSelected_, so the flag must be true before the loop and
// drop right after the first pass.
void TfrmConstruction::LoadFromMaster() {
    if (!list_ || !grid_) return;
    // With no row selected the controls keep what they show.
    LoadingScope loading;
    firstSelected_ = true;
    for (TConstruction* c : SelectedConstructions()) {
        // Set before the call, so that currentIndex_ names the construction being loaded while
        // LoadDetail runs.
        currentIndex_ = list_->IndexOf(c);
        LoadDetail(*c);
        firstSelected_ = false;
    }
}

// Writes the same controls to each selected construction; saveDetail skips the blank ones, so
// values that differ within the selection survive. Without a list or a grid it returns early and
// the changed flag stays set.
void TfrmConstruction::saveToMaster() {
    if (!list_ || !grid_) return;
    for (TConstruction* c : SelectedConstructions()) {
        currentIndex_ = list_->IndexOf(c);
        saveDetail(*c);
    }
    changed_ = false;
}

void TfrmConstruction::SaveIfChanged() {
    if (changed_) saveToMaster();
}

// The common end of the edit signals. Changes that come while the program is loading are ignored,
// otherwise filling the controls would count as an edit and discard results. The flag is set
// before onChange_ runs, so a handler may already call SaveIfChanged.
void TfrmConstruction::DataWasChanged() {
    if (Program().IsLoading) return;
    changed_ = true;
    Host().InvalidateResults();
    if (onChange_) onChange_();
}

void TfrmConstruction::EnterPressed() {
    if (onEnter_) onEnter_();
    // Dropped after the handler, not before: a handler that calls SaveIfChanged still finds the
    // flag set.
    changed_ = false;
}

// ---------------------------------------------------------------------------------------------
// The one-sided detail

TfrmCnsExternal::TfrmCnsExternal(QWidget* parent) : TfrmConstruction(parent) {
    setObjectName(QStringLiteral("frmCnsExternal"));
    QWidget* p = pnlClient;
    pnlClient->setMinimumWidth(949);

    grpExternalSurface = MakeGroup(p, "grpExternalSurface", QStringLiteral("External Surface"));
    cmbColourExternal = MakeList(grpExternalSurface, "cmbColourExternal");
    cmbColourExternal->setFixedWidth(175);
    spnSolarAbsorptanceExternal =
        MakeSpinField(grpExternalSurface, QStringLiteral("spnSolarAbsorptanceExternal"), SpinLimits{0, 0, 100, 1, 3});
    spnEmissivity = MakeSpinField(grpExternalSurface, QStringLiteral("spnEmissivity"), SpinLimits{2, 0, 1.0, 0.1, 4});
    lblEmissivity = MakeLabel(grpExternalSurface, QStringLiteral("Emissivity:"), spnEmissivity);
    auto* ext = new QGridLayout(grpExternalSurface);
    ext->addWidget(MakeLabel(grpExternalSurface, QStringLiteral("Colour:"), cmbColourExternal), 0, 0);
    ext->addWidget(cmbColourExternal, 0, 1, 1, 3);
    ext->addWidget(MakeLabel(grpExternalSurface, QStringLiteral("Solar\nAbsorptance:"), spnSolarAbsorptanceExternal),
                   1, 0);
    ext->addWidget(spnSolarAbsorptanceExternal, 1, 1);
    ext->addWidget(MakeLabel(grpExternalSurface, QStringLiteral("%")), 1, 2);
    ext->addWidget(lblEmissivity, 1, 3);
    ext->addWidget(spnEmissivity, 1, 4);

    grpInternalSurface = MakeGroup(p, "grpInternalSurface", QStringLiteral("Internal Surface"));
    cmbColourInternal = MakeList(grpInternalSurface, "cmbColourInternal");
    cmbColourInternal->setFixedWidth(175);
    spnSolarAbsorptanceInternal =
        MakeSpinField(grpInternalSurface, QStringLiteral("spnSolarAbsorptanceInternal"), SpinLimits{0, 0, 100, 1, 3});
    auto* in = new QGridLayout(grpInternalSurface);
    in->addWidget(MakeLabel(grpInternalSurface, QStringLiteral("Colour:"), cmbColourInternal), 0, 0);
    in->addWidget(cmbColourInternal, 0, 1, 1, 2);
    in->addWidget(MakeLabel(grpInternalSurface, QStringLiteral("Solar\nAbsorptance:"), spnSolarAbsorptanceInternal), 1,
                  0);
    in->addWidget(spnSolarAbsorptanceInternal, 1, 1);
    in->addWidget(MakeLabel(grpInternalSurface, QStringLiteral("%")), 1, 2);

    grpFixingData = MakeGroup(p, "grpFixingData", QStringLiteral("Fixing Data for steel frames only"));
    grpFrameType = MakeGroup(grpFixingData, "grpFrameType", QStringLiteral("Frame Type"));
    rbWarm = new QRadioButton(QStringLiteral("Warm"), grpFrameType);
    rbWarm->setObjectName(QStringLiteral("rbWarm"));
    rbHybridCold = new QRadioButton(QStringLiteral("Hybrid / Cold"), grpFrameType);
    rbHybridCold->setObjectName(QStringLiteral("rbHybridCold"));
    rbNotApplicable = new QRadioButton(QStringLiteral("Not Applicable"), grpFrameType);
    rbNotApplicable->setObjectName(QStringLiteral("rbNotApplicable"));
    frameTypes_ = new QButtonGroup(this);
    // The ids are one below the stored coFrameType: Warm 0 is stored as 1, Hybrid / Cold 1 as 2,
    // Not Applicable 2 as 3. LoadDetail and saveDetail convert between them.
    frameTypes_->addButton(rbWarm, 0);
    frameTypes_->addButton(rbHybridCold, 1);
    frameTypes_->addButton(rbNotApplicable, 2);
    auto* frames = new QVBoxLayout(grpFrameType);
    frames->setContentsMargins(6, 0, 6, 0);
    frames->setSpacing(0);
    for (QRadioButton* b : {rbWarm, rbHybridCold, rbNotApplicable}) {
        b->setFixedHeight(17);
        frames->addWidget(b);
    }
    spnLayerNo = MakeSpinField(grpFixingData, QStringLiteral("spnLayerNo"), SpinLimits{0, 0, 100, 1, 3});
    spnNoPerSqM = MakeSpinField(grpFixingData, QStringLiteral("spnNoPerSqM"), SpinLimits{0, 0, 100, 1, 3});
    spnCrossSectionArea =
        MakeSpinField(grpFixingData, QStringLiteral("spnCrossSectionArea"), SpinLimits{1, 0, 100, 0.1, 5});
    cmbFixingMaterial = MakeList(grpFixingData, "cmbFixingMaterial");
    auto* fixing = new QGridLayout(grpFixingData);
    fixing->addWidget(grpFrameType, 0, 0, 3, 1);
    fixing->addWidget(MakeLabel(grpFixingData, QStringLiteral("Layer no.:"), spnLayerNo), 0, 1);
    fixing->addWidget(spnLayerNo, 0, 2);
    fixing->addWidget(MakeLabel(grpFixingData, QStringLiteral("No. per m²:"), spnNoPerSqM), 1, 1);
    fixing->addWidget(spnNoPerSqM, 1, 2);
    fixing->addWidget(MakeLabel(grpFixingData, QStringLiteral("Cross Section\nArea:"), spnCrossSectionArea), 0, 3);
    fixing->addWidget(spnCrossSectionArea, 0, 4);
    fixing->addWidget(MakeLabel(grpFixingData, QStringLiteral("mm²")), 0, 5);
    fixing->addWidget(MakeLabel(grpFixingData, QStringLiteral("Fixing Material:"), cmbFixingMaterial), 1, 3);
    fixing->addWidget(cmbFixingMaterial, 1, 4, 1, 2);

    // The three boxes share the host's 120-pixel detail panel: tight margins keep them whole.
    for (QGridLayout* grid : {ext, in, fixing}) {
        grid->setContentsMargins(6, 2, 6, 2);
        grid->setVerticalSpacing(2);
    }
    auto* row = new QHBoxLayout(pnlClient);
    row->setContentsMargins(2, 0, 2, 0);
    row->addWidget(grpExternalSurface);
    row->addWidget(grpInternalSurface);
    row->addWidget(grpFixingData, 1);
    // Hidden until setupMisc knows the construction type and shows what applies to it.
    grpFixingData->hide();
    lblEmissivity->hide();
    spnEmissivity->hide();

    for (QWidget* w : {static_cast<QWidget*>(cmbColourExternal), static_cast<QWidget*>(spnSolarAbsorptanceExternal),
                       static_cast<QWidget*>(spnEmissivity), static_cast<QWidget*>(cmbColourInternal),
                       static_cast<QWidget*>(spnSolarAbsorptanceInternal), static_cast<QWidget*>(spnLayerNo),
                       static_cast<QWidget*>(spnNoPerSqM), static_cast<QWidget*>(spnCrossSectionArea),
                       static_cast<QWidget*>(cmbFixingMaterial), static_cast<QWidget*>(rbWarm),
                       static_cast<QWidget*>(rbHybridCold), static_cast<QWidget*>(rbNotApplicable)})
        SuppressContextMenu(w);

    for (TSpinField* f : {spnSolarAbsorptanceExternal, spnEmissivity, spnSolarAbsorptanceInternal, spnLayerNo,
                          spnNoPerSqM, spnCrossSectionArea})
        connect(f, &TSpinField::textChanged, this, [this] { DataWasChanged(); });
    // activated comes from a pick by the user and not from setCurrentIndex, so loading a
    // construction does not trigger it.
    connect(cmbFixingMaterial, &QComboBox::activated, this, [this] { DataWasChanged(); });
    // Switching between two buttons emits this twice, once for the button going off and once for
    // the one going on. Reacting to the second alone reports one change, and unchecking all
    // buttons reports none.
    connect(frameTypes_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on) DataWasChanged();
    });
    // The colour lists have handlers of their own because a new colour also sets the absorptance
    // beside it.
    connect(cmbColourExternal, &QComboBox::activated, this, [this] { cmbColourExternalChange(); });
    connect(cmbColourInternal, &QComboBox::activated, this, [this] { cmbColourInternalChange(); });

    ChainTabOrder({cmbColourExternal, spnSolarAbsorptanceExternal, spnEmissivity, cmbColourInternal,
                   spnSolarAbsorptanceInternal, rbWarm, rbHybridCold, rbNotApplicable, spnLayerNo, spnNoPerSqM,
                   spnCrossSectionArea, cmbFixingMaterial});

    // The signals are connected by now, so the starting values are set under a loading scope to
    // keep them from counting as edits.
    LoadingScope loading;
    clearDetail();
    FillFixingMaterials();
    SetFrameTypeIndex(2);
    spnLayerNo->SetRange(0, 1);
    // These stay disabled until setupMisc finds constructions in the list, or EnableFixingData is
    // called for the fixing fields.
    for (QWidget* w : {static_cast<QWidget*>(spnSolarAbsorptanceExternal),
                       static_cast<QWidget*>(spnSolarAbsorptanceInternal), static_cast<QWidget*>(spnCrossSectionArea),
                       static_cast<QWidget*>(cmbFixingMaterial)})
        DisableControls(w);
}

int TfrmCnsExternal::ListCount() const { return ConstructionList() ? ConstructionList()->GetCount() : 0; }

// Gives -1 when no button is checked, which stands for a mixed or cleared frame type.
int TfrmCnsExternal::FrameTypeIndex() const { return frameTypes_->checkedId(); }

// Takes 0 to 2 to check that button. An index without a button, by convention -1, unchecks them
// all.
void TfrmCnsExternal::SetFrameTypeIndex(int Index) {
    if (QAbstractButton* b = frameTypes_->button(Index)) {
        b->setChecked(true);
        return;
    }
    // Exclusive buttons cannot all be unchecked one by one.
    frameTypes_->setExclusive(false);
    for (QAbstractButton* b : frameTypes_->buttons()) b->setChecked(false);
    // Must be switched back on, or the user could check several frame types together.
    frameTypes_->setExclusive(true);
}

// The combo holds names alone; its positions are not material indices. Loading and saving
// therefore translate through FixingMaterialName and FixingMaterialIndex.
void TfrmCnsExternal::FillFixingMaterials() {
    cmbFixingMaterial->clear();
    if (TMaterials* library = MaterialLibrary())
        for (const auto& [name, index] : library->FrameMaterials) cmbFixingMaterial->addItem(ToQ(name));
    // Qt selects the first item added to an empty combo; this undoes it, so no material appears
    // chosen.
    cmbFixingMaterial->setCurrentIndex(-1);
}

std::string TfrmCnsExternal::FixingMaterialName(int MaterialIndex) {
    if (TMaterials* library = MaterialLibrary())
        for (const auto& [name, index] : library->FrameMaterials)
            if (index == MaterialIndex) return name;
    return {};
}

// An unknown name, or no library, gives 0, the same value that saveDetail stores for cleared
// fixing data.
int TfrmCnsExternal::FixingMaterialIndex(const std::string& Name) {
    if (TMaterials* library = MaterialLibrary())
        for (const auto& [name, index] : library->FrameMaterials)
            if (name == Name) return index;
    return 0;
}

void TfrmCnsExternal::clearDetail() {
    LoadingScope loading;
    cmbColourExternal->setCurrentIndex(-1);
    cmbColourInternal->setCurrentIndex(-1);
    spnSolarAbsorptanceExternal->SetValue(50);
    spnSolarAbsorptanceInternal->SetValue(50);
    spnEmissivity->SetValue(0);
    ClearFixingData();
}

// Blanks the fixing controls and records that this was done on purpose. The constructions
// themselves change later, when saveDetail runs.
void TfrmCnsExternal::ClearFixingData() {
    LoadingScope loading;
    for (TSpinField* f : {spnLayerNo, spnNoPerSqM, spnCrossSectionArea}) f->SetText(QString());
    cmbFixingMaterial->setCurrentIndex(-1);
    SetFrameTypeIndex(-1);
    // Blank fields alone are ambiguous: they also appear when the selected constructions differ.
    // With this flag saveDetail writes "none" for them instead of skipping them. LoadDetail resets
    // it at the first construction in non-rating mode.
    fixingCleared_ = true;
}

void TfrmCnsExternal::EnableFixingData() {
    fixingEnabled_ = true;
    for (QWidget* w : {static_cast<QWidget*>(grpFrameType), static_cast<QWidget*>(spnLayerNo),
                       static_cast<QWidget*>(spnNoPerSqM), static_cast<QWidget*>(spnCrossSectionArea),
                       static_cast<QWidget*>(cmbFixingMaterial)})
        EnableControls(w);
    // With no frame type checked, Not Applicable becomes the default, except after a clear, where
    // the group is to stay without a choice.
    if (FrameTypeIndex() < 0 && !fixingCleared_) {
        LoadingScope loading;
        SetFrameTypeIndex(2);
    }
}

void TfrmCnsExternal::DisableFixingData() {
    fixingEnabled_ = false;
    for (QWidget* w : {static_cast<QWidget*>(grpFrameType), static_cast<QWidget*>(spnLayerNo),
                       static_cast<QWidget*>(spnNoPerSqM), static_cast<QWidget*>(spnCrossSectionArea),
                       static_cast<QWidget*>(cmbFixingMaterial)})
        DisableControls(w);
}

// Keeps the layer number within the construction's layers. The limit is at least 1, so a count of
// 0 still gives the range 0 to 1. With 5 shown and a count of 3 the field drops to 3; a blank
// field stays blank.
void TfrmCnsExternal::LimitFixingLayerNo(int Count) {
    const int limit = std::max(1, Count);
    spnLayerNo->SetRange(0, limit);
    if (!spnLayerNo->IsBlank() && spnLayerNo->Value() > limit) spnLayerNo->SetValue(limit);
}

// Adapts the controls to the list and the construction type. It can be called repeatedly: the
// colour lists are filled once, while enabling and visibility are worked out anew each time.
void TfrmCnsExternal::setupMisc() {
    LoadingScope loading;
    // The default absorptance goes with the first fill alone; on later calls FillColours returns
    // false and the value shown is kept.
    if (FillColours(cmbColourExternal, SurfaceColours(true))) spnSolarAbsorptanceExternal->SetValue(50);
    if (FillColours(cmbColourInternal, SurfaceColours(false))) spnSolarAbsorptanceInternal->SetValue(50);
    const int n = ListCount();
    for (QWidget* w : {static_cast<QWidget*>(cmbColourExternal), static_cast<QWidget*>(cmbColourInternal),
                       static_cast<QWidget*>(spnSolarAbsorptanceExternal),
                       static_cast<QWidget*>(spnSolarAbsorptanceInternal)}) {
        if (n > 0)
            EnableControls(w);
        else
            DisableControls(w);
    }
    // With no constructions left, the controls would go on showing the last one's values, so they
    // return to the defaults.
    if (n == 0) {
        if (const TColourList* c = SurfaceColours(true)) cmbColourExternal->setCurrentIndex(c->IndexOf(NotSpecified));
        if (const TColourList* c = SurfaceColours(false)) cmbColourInternal->setCurrentIndex(c->IndexOf(NotSpecified));
        spnSolarAbsorptanceExternal->SetValue(50);
        spnSolarAbsorptanceInternal->SetValue(50);
    }
    switch (ConstructionType()) {
        case ctExternalWall:
        case ctDoor:
            lblEmissivity->hide();
            spnEmissivity->hide();
            grpFixingData->show();
            break;
        case ctRoof:
            lblEmissivity->show();
            spnEmissivity->show();
            // Emissivity is not in the enabling loop above, so a roof's field follows the list's
            // count here.
            spnEmissivity->setEnabled(n > 0);
            grpFixingData->show();
            break;
        default:
            break;
    }
}

// Shows the stored emissivity of the whole selection again, with its own first flag because it
// runs outside LoadFromMaster's loop too. It leaves the field alone while loading, or when the
// external colour is blank or Not Specified.
void TfrmCnsExternal::ShowEmissivity() {
    const int colour = cmbColourExternal->currentIndex();
    if (colour < 0 || cmbColourExternal->currentText() == NotSpecified || Program().IsLoading) return;
    LoadingScope loading;
    bool first = true;
    for (TConstruction* c : SelectedConstructions()) {
        if (auto* e = dynamic_cast<TCnsExternal*>(c)) MergeSpin(spnEmissivity, e->ecEmissivity, first);
        first = false;
    }
}

// The pointers lead into the construction itself, so a write through them changes it directly, and
// they are valid only as long as it lives. The reference cast throws std::bad_cast for a
// construction of another class.
TfrmCnsExternal::SurfaceFields TfrmCnsExternal::Surfaces(TConstruction& Construction) {
    auto& c = dynamic_cast<TCnsExternal&>(Construction);
    return {&c.ecColourExternal, &c.ecAbsorptanceExternal, &c.ecColourInternal, &c.ecAbsorptanceInternal,
            &c.ecEmissivity};
}

const TColourList* TfrmCnsExternal::SurfaceColours(bool FirstBox) const { return Colours(FirstBox); }

// Called once per selected construction, first one first; the outcome depends on what earlier
// calls left in the controls.
void TfrmCnsExternal::LoadDetail(TConstruction& c) {
    const SurfaceFields s = Surfaces(c);
    const bool first = FirstSelected();
    MergeSpin(spnSolarAbsorptanceExternal, *s.Absorptance1, first);
    MergeCombo(cmbColourExternal, *s.Colour1, first);
    MergeSpin(spnSolarAbsorptanceInternal, *s.Absorptance2, first);
    MergeCombo(cmbColourInternal, *s.Colour2, first);
    // The emissivity pointer may be null for a detail without that value, so it is tested here and
    // in saveDetail.
    if (s.Emissivity) MergeSpin(spnEmissivity, *s.Emissivity, first);
    ShowEmissivity();
    if (!NonRatingMode()) {
        // No fixings in a rating.
        ClearFixingData();
        return;
    }
    if (first) fixingCleared_ = false;
    // The fixing fields merge like the others: a field the selected constructions do not share
    // shows blank and Apply leaves each construction's own value there.
    MergeCombo(cmbFixingMaterial, cmbFixingMaterial->findText(ToQ(FixingMaterialName(c.coFixingMaterial))), first);
    // Stored 1 to 3 become button ids 0 to 2; anything else becomes -1, no button.
    const int frame = c.coFrameType >= 1 && c.coFrameType <= 3 ? c.coFrameType - 1 : -1;
    // A difference unchecks all buttons, and they stay so. Stored types 1, 2, 1 give ids 0, 1, 0:
    // the first checks Warm, the second differs and clears the choice, and the third differs from
    // -1 and leaves it cleared.
    if (first || FrameTypeIndex() != frame) SetFrameTypeIndex(first ? frame : -1);
    // The range must suit the construction with the fewest layers. With 5, 3 and 4 layers the
    // limit goes 5, 3, 3, since the field's current maximum carries the smallest count so far.
    const int limit = first ? c.coNumLayers : std::min(static_cast<int>(spnLayerNo->MaxValue()), c.coNumLayers);
    spnLayerNo->SetRange(0, std::max(1, limit));
    MergeSpin(spnLayerNo, c.coFixingLayerNo, first);
    MergeSpin(spnNoPerSqM, c.coFixingNoPerSqM, first);
    MergeSpin(spnCrossSectionArea, c.coFixingCrossSectionArea, first);
}

// Writes one construction from the controls. A control without a value leaves the member as it is,
// which lets a mixed selection be edited in one field without levelling the others.
void TfrmCnsExternal::saveDetail(TConstruction& c) {
    const SurfaceFields s = Surfaces(c);
    if (std::optional<int> colour = MergedCombo(cmbColourExternal)) *s.Colour1 = *colour;
    if (!spnSolarAbsorptanceExternal->IsBlank()) *s.Absorptance1 = Rounded(spnSolarAbsorptanceExternal->Value());
    if (std::optional<int> colour = MergedCombo(cmbColourInternal)) *s.Colour2 = *colour;
    if (!spnSolarAbsorptanceInternal->IsBlank()) *s.Absorptance2 = Rounded(spnSolarAbsorptanceInternal->Value());
    if (s.Emissivity && !spnEmissivity->IsBlank()) *s.Emissivity = static_cast<float>(spnEmissivity->Value());

    const bool cleared = fixingCleared_;
    // Cleared fixing data store as none; merged ones only where the field shows a value.
    auto write = [cleared](const TSpinField* f, auto& member, auto value) {
        if (!f->IsBlank())
            member = value;
        else if (cleared)
            member = 0;
    };
    // The value is computed even for a blank field, but write uses it only when the field shows
    // something.
    write(spnLayerNo, c.coFixingLayerNo, Rounded(spnLayerNo->Value()));
    write(spnNoPerSqM, c.coFixingNoPerSqM, Rounded(spnNoPerSqM->Value()));
    write(spnCrossSectionArea, c.coFixingCrossSectionArea, static_cast<float>(spnCrossSectionArea->Value()));
    if (cmbFixingMaterial->currentIndex() >= 0)
        c.coFixingMaterial = FixingMaterialIndex(ToStd(cmbFixingMaterial->currentText()));
    else if (cleared)
        c.coFixingMaterial = 0;
    // Back from button id to stored type, so Warm 0 is saved as 1. After a clear the type becomes
    // 3, Not Applicable, rather than 0 as for the other fixing members.
    if (FrameTypeIndex() >= 0)
        c.coFrameType = FrameTypeIndex() + 1;
    else if (cleared)
        c.coFrameType = 3;
}

void TfrmCnsExternal::cmbColourExternalChange() {
    const int index = cmbColourExternal->currentIndex();
    const TColourList* colours = SurfaceColours(true);
    // The combo index serves directly as the table index. The bounds test covers a missing table
    // and a combo with no selection, where the absorptance keeps its value.
    if (colours && index >= 0 && index < colours->Count())
        spnSolarAbsorptanceExternal->SetValue(colours->At(index).object);
    ShowEmissivity();
    // Called explicitly because the new colour may have the same absorptance as the old one; the
    // field's text would then not change and could not report the edit.
    DataWasChanged();
}

// The internal counterpart, reading the second colour table: the two surfaces may have different
// entries at the same index.
void TfrmCnsExternal::cmbColourInternalChange() {
    const int index = cmbColourInternal->currentIndex();
    const TColourList* colours = SurfaceColours(false);
    if (colours && index >= 0 && index < colours->Count())
        spnSolarAbsorptanceInternal->SetValue(colours->At(index).object);
    ShowEmissivity();
    DataWasChanged();
}

}  // namespace zor
