/*
 * Builds the detail forms for the indoor water fixtures and moves data between their controls and
 * the water items. A constructor adds its controls through the base class helpers, then calls its
 * own ClearDetail to put in the defaults. LoadDetail copies an item's fields into the controls and
 * SaveDetail copies them back; both do nothing when the item is null or of another type. Otherwise
 * they set the shared item_ before calling the treatment and source helpers, which take no item
 * argument. The frames are registered by water type during static initialisation, at the end.
 */
#include "water/indoorframes.h"

#include "water/fixturerules.h"

namespace zor {

namespace {

// The starting entries of the used-treatment combo, shared by the frames here except the kitchen
// sink. The position in the list follows this order, not the numeric value of the enum constants
// used as indexes.
std::vector<std::string> Treatments() {
    return {gWaterTreatmentNames[wawdSewerage], gWaterTreatmentNames[wawdOnSite], gWaterTreatmentNames[wawdGreywater]};
}

}  // namespace

// ---- dishwasher ----

TfrmWatDishwasher::TfrmWatDishwasher(QWidget* parent) : TfrmWatFixture(parent) {
    // The last argument makes the field read-only, so the user cannot edit it: it shows either the
    // loaded item's count or the default from ClearDetail.
    spnPlaceSettings = addSpin("spnPlaceSettings", QStringLiteral("Place Settings"), {}, 0, 500, -1, 1, true);
    spnFrequencyOfUse = addFrequency("spnFrequencyOfUse", "cmbFrequencyOfUseUnit", QStringLiteral("Frequency Of Use"),
                                     QStringLiteral("Loads /"), 500, 1, &cmbFrequencyOfUseUnit);
    // The table is passed by address, so it has to outlive the frame. This must come before the
    // ClearDetail call below, which dereferences starTable_, and that pointer starts as null.
    addRating(&WaterTables().WaterDishwasherStarTable, false, QStringLiteral("Corresponding Value"),
              QStringLiteral("Litres / place setting"), 2, 10, 0.1);
    spnBaseline = addSpin("spnBaseline", QStringLiteral("BaseLine"), QStringLiteral("Litres"), 0, 10, 2, 1, true);
    addUsedTreatment(Treatments());
    // The dishwasher's rating shows the row's base value too.
    disconnect(cmbEfficiencyRating, &QComboBox::activated, this, nullptr);
    // The disconnect above names no slot, so it drops every connection from this signal to the
    // frame. This connection therefore has to be made after it, or it would be removed as well.
    // The row is looked up again by the visible text on each choice, and a text without a row
    // reaches showRow as null.
    connect(cmbEfficiencyRating, &QComboBox::activated, this,
            [this] { showRow(FindStarRow(*starTable_, cmbEfficiencyRating->currentText().toStdString())); });
    // Runs last because it writes to the controls created above. Although ClearDetail is virtual,
    // a call from a constructor runs this class's version, not that of a class derived from it.
    ClearDetail();
}

// Shows both figures of one star row together, so the base value and the corresponding value
// cannot come from different ratings. A null row changes neither field.
void TfrmWatDishwasher::showRow(const TWatCorrespondingValueStarOthers* row) {
    if (!row) return;
    spnBaseline->SetValue(row->BaseValue);
    spnCorrespondingValue->SetValue(row->Value);
}

// The defaults are 13 place settings and 4 loads a week at "0 star". Clearing item_ first unbinds
// the frame, so the helpers at the end no longer see the previous item.
void TfrmWatDishwasher::ClearDetail() {
    item_ = nullptr;
    spnPlaceSettings->SetValue(13);
    spnFrequencyOfUse->SetValue(4);
    SelectUnit(cmbFrequencyOfUseUnit, wafuWeek);
    SelectText(cmbEfficiencyRating, "0 star");
    // Selecting an entry in code does not emit QComboBox::activated, which Qt sends only for a
    // user's choice. The figures are therefore filled in by a direct call.
    showRow(FindStarRow(*starTable_, "0 star"));
    ClearTreatment();
    LoadSources();
}

void TfrmWatDishwasher::LoadDetail(TWater* item) {
    auto* d = dynamic_cast<TWatDishwasher*>(item);
    // Returning here leaves item_ and the controls untouched, so the frame stays bound to whatever
    // it showed before.
    if (!d) return;
    item_ = item;
    spnPlaceSettings->SetValue(d->diPlaceSettings);
    SelectUnit(cmbFrequencyOfUseUnit, d->diFrequencyOfUseUnit);
    spnFrequencyOfUse->SetValue(d->diFrequencyOfUse);
    SelectText(cmbEfficiencyRating, d->diEfficiencyRating);
    LoadTreatment();
    // The item hands over the whole star row, not a single number, because this frame shows two
    // figures from it.
    showRow(d->GetdiCorrespondingValue());
    LoadSources();
}

// Only the rating text is stored for the star row. The baseline and the corresponding value are
// not written, as LoadDetail gets them again from the item's row.
void TfrmWatDishwasher::SaveDetail(TWater* item) {
    auto* d = dynamic_cast<TWatDishwasher*>(item);
    if (!d) return;
    item_ = item;
    d->diPlaceSettings = WholeValue(spnPlaceSettings->Value());
    d->diFrequencyOfUse = static_cast<float>(spnFrequencyOfUse->Value());
    d->diFrequencyOfUseUnit = UnitOf(cmbFrequencyOfUseUnit, d->diFrequencyOfUseUnit);
    SaveRating(d->diEfficiencyRating);
    SaveTreatment();
    SaveSources();
}

// ---- kitchen sink & tap ----

TfrmWatKitchenSinkTap::TfrmWatKitchenSinkTap(QWidget* parent) : TfrmWatFixture(parent) {
    spnFrequencyOfRinsing = addFrequency("spnFrequencyOfRinsing", "cmbFrequencyOfRinsingUnit",
                                         QStringLiteral("Frequency of Tap use"), QStringLiteral("Times /"), 500, 1,
                                         &cmbFrequencyOfRinsingUnit);
    spnDurationOfRinsing = addSpin("spnDurationOfRinsing", QStringLiteral("Duration of Tap use"),
                                   QStringLiteral("Seconds"), 0, 500, -1, 5);
    addLeakBox(QStringLiteral("Leaking Tap"), "spnLeakingTapRate", QStringLiteral("Litres / Day"), 9999);
    spnFrequencyOfUse = addFrequency("spnFrequencyOfUse", "cmbFrequencyOfUseUnit",
                                     QStringLiteral("Frequency of Sink use"), QStringLiteral("Times / "), 500, 1,
                                     &cmbFrequencyOfUseUnit);
    spnSinkFilledVolume = addSpin("spnSinkFilledVolume", QStringLiteral("Sink typically filled to"),
                                  QStringLiteral("Litres"), 0, 500, -1, 1, true);
    // The flow entry is switched on here, so "0 star" accepts a typed flow. The dishwasher and
    // clothes washer pass false and offer only what their tables hold.
    addRating(&WaterTables().WaterTapStarTable, true, QStringLiteral("Corresponding  Flowrate"),
              QStringLiteral("Litres / min"), 2, 500, 0.1);
    // The combo starts without entries here, where the other frames start with Treatments().
    addUsedTreatment({});
    ClearDetail();
}

void TfrmWatKitchenSinkTap::ClearDetail() {
    item_ = nullptr;
    spnFrequencyOfRinsing->SetValue(1);
    SelectUnit(cmbFrequencyOfRinsingUnit, wafuDay);
    spnDurationOfRinsing->SetValue(30);
    ClearLeak();
    spnFrequencyOfUse->SetValue(7);
    SelectUnit(cmbFrequencyOfUseUnit, wafuWeek);
    spnSinkFilledVolume->SetValue(20);
    SelectText(cmbEfficiencyRating, "0 star");
    // Setting the combo in code does not trigger the click handler, so it is called by hand to
    // bring the flow field in line with "0 star". It must follow SelectText, since it works from
    // the selected rating.
    RatingClicked();
    ClearTreatment();
    LoadSources();
}

void TfrmWatKitchenSinkTap::LoadDetail(TWater* item) {
    auto* k = dynamic_cast<TWatKitchenSinkTap*>(item);
    if (!k) return;
    item_ = item;
    spnFrequencyOfRinsing->SetValue(k->kiFrequencyOfRinsing);
    SelectUnit(cmbFrequencyOfRinsingUnit, k->kiFrequencyOfRinsingUnit);
    spnDurationOfRinsing->SetValue(k->kiDurationOfRinsing);
    // The item stores a rate but no separate flag for the leak, so the rate is all LoadLeak has
    // for setting up both the check box and the field.
    LoadLeak(k->kiLeakingTapRate);
    spnFrequencyOfUse->SetValue(k->kiFrequencyOfUse);
    SelectUnit(cmbFrequencyOfUseUnit, k->kiFrequencyOfUseUnit);
    spnSinkFilledVolume->SetValue(k->kiFilledVolume);
    LoadRating(k->kiEfficiencyRating, k->GetkiCorrespondingValue());
    LoadTreatment();
    LoadSources();
}

void TfrmWatKitchenSinkTap::SaveDetail(TWater* item) {
    auto* k = dynamic_cast<TWatKitchenSinkTap*>(item);
    if (!k) return;
    item_ = item;
    k->kiFrequencyOfRinsing = static_cast<float>(spnFrequencyOfRinsing->Value());
    k->kiFrequencyOfRinsingUnit = UnitOf(cmbFrequencyOfRinsingUnit, k->kiFrequencyOfRinsingUnit);
    k->kiDurationOfRinsing = WholeValue(spnDurationOfRinsing->Value());
    k->kiLeakingTapRate = static_cast<float>(spnLeakingTapRate->Value());
    k->kiFrequencyOfUse = static_cast<float>(spnFrequencyOfUse->Value());
    k->kiFrequencyOfUseUnit = UnitOf(cmbFrequencyOfUseUnit, k->kiFrequencyOfUseUnit);
    k->kiFilledVolume = static_cast<float>(spnSinkFilledVolume->Value());
    // The rating text is the only thing written for this part of the form; the flow shown beside
    // it is not assigned to a field of the item here.
    SaveRating(k->kiEfficiencyRating);
    SaveTreatment();
    SaveSources();
}

// ---- clothes washer ----

TfrmWatClothesWasher::TfrmWatClothesWasher(QWidget* parent) : TfrmWatFixture(parent) {
    // The entry index doubles as the enum value: LoadDetail casts the stored capacity to an index
    // and SaveDetail casts it back. The capacity table's rows must therefore stay in the order of
    // TWAWaterClothesWasherCapacity.
    cmbRatedCapacity = addCombo("cmbRatedCapacity", QStringLiteral("Rated Capacity"),
                                RatedCapacityNames(WaterTables().WaterClothesWasherCapacityTable));
    spnCapacityRating = addSpin("spnCapacityRating", QStringLiteral("Corresponding capacity"), QStringLiteral("kg"), 0,
                                0, 1, 1, true);
    spnFrequencyOfUse = addFrequency("spnFrequencyOfUse", "cmbFrequencyOfUseUnit", QStringLiteral("Frequency of Use"),
                                     QStringLiteral("Loads / Week"), 500, 1, &cmbFrequencyOfUseUnit);
    addRating(&WaterTables().WaterClothesWasherStarTable, false, QStringLiteral("Corresponding Value"),
              QStringLiteral("Litres / kg"), 1, 500, 0.1);
    spnRinseCycleFactor = addSpin("spnRinseCycleFactor", QStringLiteral("Rinse cycle factor"), {}, 0, 0, 1, 1, true);
    addUsedTreatment(Treatments());
    connect(cmbRatedCapacity, &QComboBox::activated, this, [this] { ratedCapacityClicked(); });
    ClearDetail();
}

// With nothing selected there is no name to look up, so the field shows 0.
void TfrmWatClothesWasher::ratedCapacityClicked() {
    spnCapacityRating->SetValue(
        cmbRatedCapacity->currentIndex() >= 0 ? ClothesWasherCapacity(cmbRatedCapacity->currentText().toStdString()) : 0);
}

void TfrmWatClothesWasher::ClearDetail() {
    item_ = nullptr;
    // A capacity table of fewer rows offers what it has.
    cmbRatedCapacity->setCurrentIndex(cmbRatedCapacity->count() >= 2 ? 1 : cmbRatedCapacity->count() - 1);
    ratedCapacityClicked();
    spnFrequencyOfUse->SetValue(4);
    SelectUnit(cmbFrequencyOfUseUnit, wafuWeek);
    SelectText(cmbEfficiencyRating, "0 star");
    RatingClicked();
    spnRinseCycleFactor->SetValue(1.2);
    ClearTreatment();
    LoadSources();
}

void TfrmWatClothesWasher::LoadDetail(TWater* item) {
    auto* c = dynamic_cast<TWatClothesWasher*>(item);
    if (!c) return;
    item_ = item;
    const int entry = static_cast<int>(c->clRatedCapacity);
    // A stored capacity beyond the table becomes a blank selection: value 2 with only two rows
    // gives -1. The capacity figure below still comes from the item, not from the combo.
    cmbRatedCapacity->setCurrentIndex(entry < cmbRatedCapacity->count() ? entry : -1);
    spnCapacityRating->SetValue(c->GetclCapacityRating());
    spnFrequencyOfUse->SetValue(c->clFrequencyOfUse);
    SelectUnit(cmbFrequencyOfUseUnit, c->clFrequencyOfUseUnit);
    LoadRating(c->clEfficiencyRating, c->GetclCorrespondingValue());
    spnRinseCycleFactor->SetValue(c->clRinseCycleFactor);
    LoadTreatment();
    LoadSources();
}

void TfrmWatClothesWasher::SaveDetail(TWater* item) {
    auto* c = dynamic_cast<TWatClothesWasher*>(item);
    if (!c) return;
    item_ = item;
    // A blank selection must not be cast to the enum. Skipping it keeps the stored capacity, so an
    // item whose capacity the table lacks survives loading and saving unchanged.
    if (cmbRatedCapacity->currentIndex() >= 0)
        c->SetclRatedCapacity(static_cast<TWAWaterClothesWasherCapacity>(cmbRatedCapacity->currentIndex()));
    c->clFrequencyOfUse = static_cast<float>(spnFrequencyOfUse->Value());
    c->clFrequencyOfUseUnit = UnitOf(cmbFrequencyOfUseUnit, c->clFrequencyOfUseUnit);
    SaveRating(c->clEfficiencyRating);
    c->clRinseCycleFactor = static_cast<float>(spnRinseCycleFactor->Value());
    SaveTreatment();
    SaveSources();
}

// ---- laundry tub & tap ----

TfrmWatLaundryTubTap::TfrmWatLaundryTubTap(QWidget* parent) : TfrmWatFixture(parent) {
    // A duration, yet built as a frequency, because it is minutes per day, week or month and so
    // needs the unit combo beside it.
    spnDurationOfTapUse = addFrequency("spnDurationOfTapUse", "cmbDurationOfTapsUseUnit",
                                       QStringLiteral("Duration of Tap Use"), QStringLiteral("Minutes /"), 9999, -1,
                                       &cmbDurationOfTapsUseUnit);
    addLeakBox(QStringLiteral("Leaking Tap"), "spnLeakingTapRate", QStringLiteral("Litres Per Day"), 9999);
    spnFrequencyOfTubUse = addFrequency("spnFrequencyOfTubUse", "cmbFrequencyOfTubUseUnitUnit",
                                        QStringLiteral("Frequency of Tub Use"), QStringLiteral("Times /"), 500, 1,
                                        &cmbFrequencyOfTubUseUnitUnit);
    spnLaundryTubFilledVolume = addSpin("spnLaundryTubFilledVolume", QStringLiteral("Tub typically filled to"),
                                        QStringLiteral("Litres"), 0, 500, -1, 1, true);
    addRating(&WaterTables().WaterTapStarTable, true, QStringLiteral("Corresponding Value"),
              QStringLiteral("Litres / min"), 2, 500, 0.1);
    addUsedTreatment(Treatments());
    ClearDetail();
}

void TfrmWatLaundryTubTap::ClearDetail() {
    item_ = nullptr;
    spnDurationOfTapUse->SetValue(5);
    SelectUnit(cmbDurationOfTapsUseUnit, wafuWeek);
    ClearLeak();
    spnFrequencyOfTubUse->SetValue(4.2);
    SelectUnit(cmbFrequencyOfTubUseUnitUnit, wafuMonth);
    spnLaundryTubFilledVolume->SetValue(40);
    SelectText(cmbEfficiencyRating, "0 star");
    RatingClicked();
    ClearTreatment();
    LoadSources();
}

void TfrmWatLaundryTubTap::LoadDetail(TWater* item) {
    auto* l = dynamic_cast<TWatLaundryTubTap*>(item);
    if (!l) return;
    item_ = item;
    spnDurationOfTapUse->SetValue(l->laDurationOfTapUse);
    SelectUnit(cmbDurationOfTapsUseUnit, l->laDurationOfTapUseUnit);
    LoadLeak(l->laLeakingTapRate);
    spnFrequencyOfTubUse->SetValue(l->laFrequencyOfTubUse);
    SelectUnit(cmbFrequencyOfTubUseUnitUnit, l->laFrequencyOfTubUseUnit);
    spnLaundryTubFilledVolume->SetValue(l->laFilledVolume);
    LoadRating(l->laEfficiencyRating, l->GetlaCorrespondingValue());
    LoadTreatment();
    LoadSources();
}

void TfrmWatLaundryTubTap::SaveDetail(TWater* item) {
    auto* l = dynamic_cast<TWatLaundryTubTap*>(item);
    if (!l) return;
    item_ = item;
    l->laDurationOfTapUse = static_cast<float>(spnDurationOfTapUse->Value());
    l->laDurationOfTapUseUnit = UnitOf(cmbDurationOfTapsUseUnit, l->laDurationOfTapUseUnit);
    l->laLeakingTapRate = static_cast<float>(spnLeakingTapRate->Value());
    l->laFrequencyOfTubUse = static_cast<float>(spnFrequencyOfTubUse->Value());
    l->laFrequencyOfTubUseUnit = UnitOf(cmbFrequencyOfTubUseUnitUnit, l->laFrequencyOfTubUseUnit);
    // The field is read-only, so this writes back the volume that was loaded, or the 40 litres
    // from ClearDetail if no item was loaded since.
    l->laFilledVolume = static_cast<float>(spnLaundryTubFilledVolume->Value());
    SaveRating(l->laEfficiencyRating);
    SaveTreatment();
    SaveSources();
}

// ---- spa bath ----

TfrmWatIndoorSpa::TfrmWatIndoorSpa(QWidget* parent) : TfrmWatFixture(parent) {
    spnFrequencyOfUse = addFrequency("spnFrequencyOfUse", "cmbFrequencyOfUseUnit", QStringLiteral("Frequency of Use"),
                                     QStringLiteral("Times /"), 9999, -1, &cmbFrequencyOfUseUnit);
    // The entries follow the order of gSpaSizeNames, and their index is used directly as a
    // TWAWaterSpaSize value when clearing, loading and saving. Reordering either one alone would
    // store the wrong size.
    cmbVolumeType = addCombo("cmbVolumeType", QStringLiteral("Volume Type"),
                             {gSpaSizeNames[0], gSpaSizeNames[1], gSpaSizeNames[2]});
    spnVolumeFill = addSpin("spnVolumeFill", QStringLiteral("Spa typically filled to"), QStringLiteral("Litres"), 0,
                            9999, -1, 1, true);
    addLeakBox(QStringLiteral("Leaking Tap"), "spnLeakingTapRate", QStringLiteral("Litres Per Day"), 9999);
    addUsedTreatment(Treatments());
    connect(cmbVolumeType, &QComboBox::activated, this, [this] { volumeTypeClicked(); });
    ClearDetail();
}

// Starts from 0 and looks up a volume only when the text is one of the known sizes, so
// SpaBathVolume is not asked about other text.
void TfrmWatIndoorSpa::volumeTypeClicked() {
    spnVolumeFill->SetValue(0);
    const std::string text = cmbVolumeType->currentText().toStdString();
    for (const char* size : gSpaSizeNames)
        if (text == size) spnVolumeFill->SetValue(SpaBathVolume(text));
}

void TfrmWatIndoorSpa::ClearDetail() {
    item_ = nullptr;
    spnFrequencyOfUse->SetValue(4);
    SelectUnit(cmbFrequencyOfUseUnit, wafuMonth);
    cmbVolumeType->setCurrentIndex(wassMedium);
    volumeTypeClicked();
    ClearLeak();
    ClearTreatment();
    LoadSources();
}

void TfrmWatIndoorSpa::LoadDetail(TWater* item) {
    auto* s = dynamic_cast<TWatIndoorSpa*>(item);
    if (!s) return;
    item_ = item;
    spnFrequencyOfUse->SetValue(s->inFrequencyOfUse);
    SelectUnit(cmbFrequencyOfUseUnit, s->inFrequencyOfUseUnit);
    const int entry = static_cast<int>(s->inVolumeType);
    cmbVolumeType->setCurrentIndex(entry < cmbVolumeType->count() ? entry : -1);
    // Shows the volume stored in the item instead of calling volumeTypeClicked, which would
    // replace it with the standard volume for the size.
    spnVolumeFill->SetValue(s->inVolumeFill);
    LoadLeak(s->inLeakingTapRate);
    LoadTreatment();
    LoadSources();
}

void TfrmWatIndoorSpa::SaveDetail(TWater* item) {
    auto* s = dynamic_cast<TWatIndoorSpa*>(item);
    if (!s) return;
    item_ = item;
    // Unlike the frequencies of the other frames, this one goes through WholeValue before it is
    // stored as a float.
    s->inFrequencyOfUse = static_cast<float>(WholeValue(spnFrequencyOfUse->Value()));
    s->inFrequencyOfUseUnit = UnitOf(cmbFrequencyOfUseUnit, s->inFrequencyOfUseUnit);
    // Only the size is written, through its setter; the litres in the read-only field are not
    // assigned here. A blank selection leaves the stored size alone.
    if (cmbVolumeType->currentIndex() >= 0)
        s->SetinVolumeType(static_cast<TWAWaterSpaSize>(cmbVolumeType->currentIndex()));
    s->inLeakingTapRate = static_cast<float>(spnLeakingTapRate->Value());
    SaveTreatment();
    SaveSources();
}

namespace {
// The initialiser exists for its side effect and normally runs before main, so
// RegisterWaterDetailFrame has to work that early. The && chain stops at the first call that
// returns false, which would leave the frames after it unregistered. A new frame type needs its
// own link in this chain.
const bool registered = RegisterWaterDetailFrame(wawDishwasher, [](QWidget* p) { return new TfrmWatDishwasher(p); }) &&
                        RegisterWaterDetailFrame(wawKitchenSink, [](QWidget* p) { return new TfrmWatKitchenSinkTap(p); }) &&
                        RegisterWaterDetailFrame(wawClothesWasher, [](QWidget* p) { return new TfrmWatClothesWasher(p); }) &&
                        RegisterWaterDetailFrame(wawLaundryTub, [](QWidget* p) { return new TfrmWatLaundryTubTap(p); }) &&
                        RegisterWaterDetailFrame(wawIndoorSpa, [](QWidget* p) { return new TfrmWatIndoorSpa(p); });
}  // namespace

}  // namespace zor
