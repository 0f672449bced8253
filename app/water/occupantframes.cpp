/*
 * Builds and runs the edit panels for a bath, shower, bathroom basin and toilet, whose use is
 * recorded per occupant. Each panel handles item-level values, such as a volume or leak rate, in
 * its own load and save overrides, and gives the occupant base class five small hooks that create,
 * show, default, store and copy one use record. Load, save and clear set the shared item_ before
 * calling base helpers that take no item argument. The toilet adds rules by which its type decides
 * the available fields and the flush counts. A static initialiser registers a factory for each
 * panel.
 */
#include "water/occupantframes.h"

#include <algorithm>

#include "water/fixturerules.h"

namespace zor {

namespace {

// Takes count consecutive entries of gWaterTreatmentNames from wawdSewerage on: 3 yields that
// entry and the two after it, 0 an empty list. There is no bounds check, so wawdSewerage + count
// must not exceed the size of the array.
std::vector<std::string> Treatments(int count) {
    std::vector<std::string> names;
    for (int t = wawdSewerage; t < wawdSewerage + count; ++t) names.push_back(gWaterTreatmentNames[static_cast<std::size_t>(t)]);
    return names;
}

template <class T>
std::unique_ptr<TWatOccupantWater> MakeRecord() {
    return T::make(nullptr, true);
}

}  // namespace

// ---- bath ----

TfrmWatBath::TfrmWatBath(QWidget* parent) : TfrmWatOccupantFixture(parent) {
    spnVolumePerUse = addSpin("spnVolumePerUse", QStringLiteral("Tub typically filled to"), QStringLiteral("Litres"), 0,
                              9999, -1, 1, true);
    addLeakBox(QStringLiteral("Leaking Tap"), "spnLeakingTapRate", QStringLiteral("Litres Per Day"), 9999);
    KeepEnter(chkLeakingTap);
    addUsedTreatment({});
    spnBathFillFrequency = addOccupantFrequency("spnBathFillFrequency", "cmbBathFillFrequencyUnit",
                                                QStringLiteral("Bath Filled"), 500, -1, &cmbBathFillFrequencyUnit);
    // Runs last because it writes to the widgets created above. A virtual call in a constructor
    // resolves to the class being built, so this reaches TfrmWatBath's own version.
    ClearDetail();
}

std::unique_ptr<TWatOccupantWater> TfrmWatBath::NewRecord() const { return MakeRecord<TWatOccupantBath>(); }

// The cast is unchecked: the record must be of the type that this panel's NewRecord creates. The
// same holds for the other hooks that take a record.
void TfrmWatBath::ShowRecord(const TWatOccupantWater& record) {
    const auto& r = static_cast<const TWatOccupantBath&>(record);
    spnBathFillFrequency->SetValue(r.obFillFrequency);
    SelectUnit(cmbBathFillFrequencyUnit, r.obFillFrequencyUnit);
}

void TfrmWatBath::SetOccupantDefaults() {
    spnBathFillFrequency->SetValue(1);
    SelectUnit(cmbBathFillFrequencyUnit, wafuMonth);
}

void TfrmWatBath::StoreRecord(TWatOccupantWater& record) const {
    auto& r = static_cast<TWatOccupantBath&>(record);
    r.obFillFrequency = static_cast<float>(spnBathFillFrequency->Value());
    r.obFillFrequencyUnit = UnitOf(cmbBathFillFrequencyUnit, r.obFillFrequencyUnit);
}

// Copies only the frequency and its unit; other state in the target stays as it was. A use field
// added to the record must be handled here, in ShowRecord and in StoreRecord, or it is lost on one
// of those paths.
void TfrmWatBath::WriteUses(const TWatOccupantWater& from, TWatOccupantWater& to) const {
    const auto& f = static_cast<const TWatOccupantBath&>(from);
    auto& t = static_cast<TWatOccupantBath&>(to);
    t.obFillFrequency = f.obFillFrequency;
    t.obFillFrequencyUnit = f.obFillFrequencyUnit;
}

void TfrmWatBath::ClearDetail() {
    // Cleared first, since LoadSources and ReloadOccupantWaters take no item and must not find the
    // previous bath in item_.
    item_ = nullptr;
    spnVolumePerUse->SetValue(120);
    ClearLeak();
    ClearTreatment();
    LoadSources();
    ReloadOccupantWaters();
}

void TfrmWatBath::LoadDetail(TWater* item) {
    // A null item or one of another type makes the dynamic_cast yield null, and the panel then
    // keeps its present item_ and contents.
    auto* b = dynamic_cast<TWatBath*>(item);
    if (!b) return;
    item_ = item;
    LoadLeak(b->baLeakingTapRate);
    LoadTreatment();
    spnVolumePerUse->SetValue(b->baVolumePerUse);
    LoadSources();
    ReloadOccupantWaters();
}

void TfrmWatBath::SaveDetail(TWater* item) {
    auto* b = dynamic_cast<TWatBath*>(item);
    if (!b) return;
    // Saving also binds the panel to the given item, so the three argument-free save helpers below
    // work on the bath being written even if another one was loaded.
    item_ = item;
    b->baLeakingTapRate = static_cast<float>(spnLeakingTapRate->Value());
    b->baVolumePerUse = static_cast<float>(spnVolumePerUse->Value());
    SaveTreatment();
    SaveSources();
    SaveCurrentAndOccupantWaters();
}

// ---- shower ----

TfrmWatShower::TfrmWatShower(QWidget* parent) : TfrmWatOccupantFixture(parent) {
    // The rose leak uses the same inherited widgets as a leaking tap: the label and object name
    // differ, but SaveDetail reads the rate from spnLeakingTapRate.
    addLeakBox(QStringLiteral("Leaking Rose"), "spnLeakingRoseRate", QStringLiteral("Litres / Day"), 500);
    KeepEnter(chkLeakingTap);
    addRating(&WaterTables().WaterShowerStarTable, true, QStringLiteral("Corresponding  Flowrate"),
              QStringLiteral("Litres / min"), 1, 500, 0.1);
    addUsedTreatment(Treatments(3));
    spnShowerFrequency = addOccupantFrequency("spnShowerFrequency", "cmbShowerFrequencyUnit", QStringLiteral("Used"),
                                              500, 1, &cmbShowerFrequencyUnit);
    spnShowerDuration = addOccupantSpin("spnShowerDuration", QStringLiteral("Duration"), QStringLiteral("Minutes"), 100, 1);
    ClearDetail();
}

std::unique_ptr<TWatOccupantWater> TfrmWatShower::NewRecord() const { return MakeRecord<TWatOccupantShower>(); }

void TfrmWatShower::ShowRecord(const TWatOccupantWater& record) {
    const auto& r = static_cast<const TWatOccupantShower&>(record);
    spnShowerFrequency->SetValue(r.osUseFrequency);
    SelectUnit(cmbShowerFrequencyUnit, r.osUseFrequencyUnit);
    spnShowerDuration->SetValue(r.osUseDuration);
}

// Six showers a week of 7.1 minutes give 42.6 minutes a week. The unit is set with the count,
// since a 6 left beside a monthly unit would mean something else.
void TfrmWatShower::SetOccupantDefaults() {
    spnShowerFrequency->SetValue(6);
    SelectUnit(cmbShowerFrequencyUnit, wafuWeek);
    spnShowerDuration->SetValue(7.1);
}

void TfrmWatShower::StoreRecord(TWatOccupantWater& record) const {
    auto& r = static_cast<TWatOccupantShower&>(record);
    r.osUseFrequency = static_cast<float>(spnShowerFrequency->Value());
    r.osUseFrequencyUnit = UnitOf(cmbShowerFrequencyUnit, r.osUseFrequencyUnit);
    r.osUseDuration = static_cast<float>(spnShowerDuration->Value());
}

void TfrmWatShower::WriteUses(const TWatOccupantWater& from, TWatOccupantWater& to) const {
    const auto& f = static_cast<const TWatOccupantShower&>(from);
    auto& t = static_cast<TWatOccupantShower&>(to);
    t.osUseFrequency = f.osUseFrequency;
    t.osUseDuration = f.osUseDuration;
    t.osUseFrequencyUnit = f.osUseFrequencyUnit;
}

void TfrmWatShower::ClearDetail() {
    item_ = nullptr;
    ClearLeak();
    SelectText(cmbEfficiencyRating, "0 star");
    // Selecting an entry in code does not raise QComboBox's activated signal, so the step that
    // follows a user's pick is called here.
    RatingClicked();
    ClearTreatment();
    LoadSources();
    ReloadOccupantWaters();
}

void TfrmWatShower::LoadDetail(TWater* item) {
    auto* s = dynamic_cast<TWatShower*>(item);
    if (!s) return;
    item_ = item;
    LoadLeak(s->shLeakingRoseRate);
    LoadTreatment();
    // The flow rate comes from the item's getter along with the rating text, whereas SaveDetail
    // passes SaveRating only the rating field.
    LoadRating(s->shEfficiencyRating, s->GetshCorrespondingValue());
    LoadSources();
    ReloadOccupantWaters();
}

void TfrmWatShower::SaveDetail(TWater* item) {
    auto* s = dynamic_cast<TWatShower*>(item);
    if (!s) return;
    item_ = item;
    s->shLeakingRoseRate = static_cast<float>(spnLeakingTapRate->Value());
    SaveRating(s->shEfficiencyRating);
    SaveTreatment();
    SaveSources();
    SaveCurrentAndOccupantWaters();
}

// ---- bathroom basin ----

TfrmWatBathroomBasin::TfrmWatBathroomBasin(QWidget* parent) : TfrmWatOccupantFixture(parent) {
    spnBasinFilledVolume = addSpin("spnBasinFilledVolume", QStringLiteral("Basin typically filled to"),
                                   QStringLiteral("Litres"), 0, 500, -1, 1, true);
    addLeakBox(QStringLiteral("Leaking Tap"), "spnLeakingTapRate", QStringLiteral("Litres Per Day"), 9999);
    KeepEnter(chkLeakingTap);
    addRating(&WaterTables().WaterTapStarTable, true, QStringLiteral("Corresponding  Flowrate"),
              QStringLiteral("Litres / min"), 2, 500, 0.1);
    addUsedTreatment(Treatments(3));
    // Despite its name, cmbBathFillFrequencyUnit holds the unit for basin fills. The tap has its
    // own count and unit, so the two uses may run on different periods.
    spnBasinFillFrequency = addOccupantFrequency("spnBasinFillFrequency", "cmbBathFillFrequencyUnit",
                                                 QStringLiteral("Basin Filled"), 500, -1, &cmbBathFillFrequencyUnit);
    spnTapUseFrequency = addOccupantFrequency("spnTapUseFrequency", "cmbTapUseFrequencyUnit", QStringLiteral("Tap Used"),
                                              500, -1, &cmbTapUseFrequencyUnit);
    spnTapUseDuration = addOccupantSpin("spnTapUseDuration", QStringLiteral("Tap Duration"), QStringLiteral("Seconds"),
                                        600, -1);
    ClearDetail();
}

std::unique_ptr<TWatOccupantWater> TfrmWatBathroomBasin::NewRecord() const {
    return MakeRecord<TWatOccupantBathroomBasin>();
}

void TfrmWatBathroomBasin::ShowRecord(const TWatOccupantWater& record) {
    const auto& r = static_cast<const TWatOccupantBathroomBasin&>(record);
    spnBasinFillFrequency->SetValue(r.obFillFrequency);
    SelectUnit(cmbBathFillFrequencyUnit, r.obFillFrequencyUnit);
    spnTapUseFrequency->SetValue(r.obTapUseFrequency);
    SelectUnit(cmbTapUseFrequencyUnit, r.obTapUseFrequencyUnit);
    spnTapUseDuration->SetValue(r.obTapUseDuration);
}

// Three fills a week at the 3 litres from ClearDetail make 9 litres a week, and five tap uses a
// day of 15 seconds make 75 seconds a day. The tap duration is in seconds, unlike the shower's
// minutes.
void TfrmWatBathroomBasin::SetOccupantDefaults() {
    spnBasinFillFrequency->SetValue(3);
    SelectUnit(cmbBathFillFrequencyUnit, wafuWeek);
    spnTapUseFrequency->SetValue(5);
    SelectUnit(cmbTapUseFrequencyUnit, wafuDay);
    spnTapUseDuration->SetValue(15);
}

void TfrmWatBathroomBasin::StoreRecord(TWatOccupantWater& record) const {
    auto& r = static_cast<TWatOccupantBathroomBasin&>(record);
    r.obFillFrequency = static_cast<float>(spnBasinFillFrequency->Value());
    r.obFillFrequencyUnit = UnitOf(cmbBathFillFrequencyUnit, r.obFillFrequencyUnit);
    r.obTapUseFrequency = static_cast<float>(spnTapUseFrequency->Value());
    r.obTapUseFrequencyUnit = UnitOf(cmbTapUseFrequencyUnit, r.obTapUseFrequencyUnit);
    r.obTapUseDuration = static_cast<float>(spnTapUseDuration->Value());
}

void TfrmWatBathroomBasin::WriteUses(const TWatOccupantWater& from, TWatOccupantWater& to) const {
    const auto& f = static_cast<const TWatOccupantBathroomBasin&>(from);
    auto& t = static_cast<TWatOccupantBathroomBasin&>(to);
    t.obFillFrequency = f.obFillFrequency;
    t.obTapUseFrequency = f.obTapUseFrequency;
    t.obTapUseDuration = f.obTapUseDuration;
    t.obFillFrequencyUnit = f.obFillFrequencyUnit;
    t.obTapUseFrequencyUnit = f.obTapUseFrequencyUnit;
}

void TfrmWatBathroomBasin::ClearDetail() {
    item_ = nullptr;
    spnBasinFilledVolume->SetValue(3);
    ClearLeak();
    SelectText(cmbEfficiencyRating, "0 star");
    RatingClicked();
    ClearTreatment();
    LoadSources();
    ReloadOccupantWaters();
}

void TfrmWatBathroomBasin::LoadDetail(TWater* item) {
    auto* b = dynamic_cast<TWatBathroomBasin*>(item);
    if (!b) return;
    item_ = item;
    LoadLeak(b->baLeakingTapRate);
    LoadTreatment();
    LoadRating(b->baEfficiencyRating, b->GetbaCorrespondingValue());
    spnBasinFilledVolume->SetValue(b->baFilledVolume);
    LoadSources();
    ReloadOccupantWaters();
}

void TfrmWatBathroomBasin::SaveDetail(TWater* item) {
    auto* b = dynamic_cast<TWatBathroomBasin*>(item);
    if (!b) return;
    item_ = item;
    b->baLeakingTapRate = static_cast<float>(spnLeakingTapRate->Value());
    b->baFilledVolume = static_cast<float>(spnBasinFilledVolume->Value());
    SaveRating(b->baEfficiencyRating);
    SaveTreatment();
    SaveSources();
    SaveCurrentAndOccupantWaters();
}

// ---- toilet ----

TfrmWatToilet::TfrmWatToilet(QWidget* parent) : TfrmWatOccupantFixture(parent) {
    grpOccupantWaters->setTitle(QStringLiteral("  Occupant Toilet Usage Profile  "));
    // The combo index is cast straight to and from the toilet type, so the names must be listed in
    // enum order; the cistern leak combo relies on the same match.
    cmbToiletType = addCombo("cmbToiletType", QStringLiteral("Toilet Type"),
                             {gToiletTypeNames[0], gToiletTypeNames[1], gToiletTypeNames[2]});
    std::vector<std::string> ratings;
    for (const auto& row : WaterTables().WaterToiletStarTable) ratings.push_back(row->Rating);
    cmbEfficiencyRating = addCombo("cmbEfficiencyRating", QStringLiteral("Efficiency Rating"), ratings);
    cmbCisternLeak = addCombo("cmbCisternLeak", QStringLiteral("Cistern Leak"),
                              {gCisternLeakNames[0], gCisternLeakNames[1], gCisternLeakNames[2]});
    // A derived figure: cisternLeakClicked or the item's getter fills it, and SaveDetail does not
    // write it back.
    spnCisternLeakRate = addSpin("spnCisternLeakRate", QStringLiteral("Leakage rate"), QStringLiteral("Litres Per day"),
                                 0, 0, 0, 1, true);
    addUsedTreatment(Treatments(2));
    // The order of these four additions fixes their grid rows: full flush 0, its read-out 1, half
    // flush 2, its read-out 3. The loop that fills halfRow_ depends on it.
    spnToiletFullFlushFrequency = addOccupantFrequency("spnToiletFullFlushFrequency", "cmbToiletFullFlushFrequencyUnit",
                                                       QStringLiteral("Full Flush"), 500, 1,
                                                       &cmbToiletFullFlushFrequencyUnit);
    spnCorrespondingValueFullFlush = addOccupantSpin("spnCorrespondingValueFullFlush", QStringLiteral("Corresponding Value"),
                                                     QStringLiteral("Litres Per Flush"), 0, 2);
    spnToiletHalfFlushFrequency = addOccupantFrequency("spnToiletHalfFlushFrequency", "cmbToiletHalfFlushFrequencyUnit",
                                                       QStringLiteral("Half Flush"), 500, 1,
                                                       &cmbToiletHalfFlushFrequencyUnit);
    spnCorrespondingValueHalfFlush = addOccupantSpin("spnCorrespondingValueHalfFlush", QStringLiteral("Corresponding Value"),
                                                     QStringLiteral("Litres Per Flush"), 0, 2);
    // The read-outs are no occupant fields: their changes report, and showing a record leaves them.
    for (TSpinField* readOut : {spnCorrespondingValueFullFlush, spnCorrespondingValueHalfFlush}) {
        readOut->setEnabled(false);
        // The read-out must already be in the list, because std::find would otherwise return
        // end(), and erasing end() is undefined behaviour.
        occupantSpins_.erase(std::find(occupantSpins_.begin(), occupantSpins_.end(), readOut));
    }
    // The half-flush row: every widget in the two rows of its frequency and read-out.
    QGridLayout* grid = occupantFields();
    for (int r = 2; r <= 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (QLayoutItem* cell = grid->itemAtPosition(r, c)) {
                // A cell may hold a widget or a nested layout; a layout has no visibility of its
                // own to switch, so its widgets are collected, one level deep. An item spanning
                // several columns is met more than once, which does setVisible no harm.
                if (cell->widget()) halfRow_.push_back(cell->widget());
                else if (QLayout* box = cell->layout())
                    for (int i = 0; i < box->count(); ++i)
                        if (box->itemAt(i)->widget()) halfRow_.push_back(box->itemAt(i)->widget());
            }
    // The activated signal fires only on a user's choice, even when the same entry is chosen
    // again. ClearDetail and LoadDetail can therefore set the combos without running these
    // handlers, while picking the current type again resets the flush counts.
    connect(cmbToiletType, &QComboBox::activated, this, [this] { typeClicked(); });
    connect(cmbEfficiencyRating, &QComboBox::activated, this, [this] { toiletRatingClicked(); });
    connect(cmbCisternLeak, &QComboBox::activated, this, [this] { cisternLeakClicked(); });
    ClearDetail();
}

std::unique_ptr<TWatOccupantWater> TfrmWatToilet::NewRecord() const { return MakeRecord<TWatOccupantToilet>(); }

void TfrmWatToilet::ShowRecord(const TWatOccupantWater& record) {
    const auto& r = static_cast<const TWatOccupantToilet&>(record);
    spnToiletHalfFlushFrequency->SetValue(r.otHalfFlushFrequency);
    spnToiletFullFlushFrequency->SetValue(r.otFullFlushFrequency);
    SelectUnit(cmbToiletFullFlushFrequencyUnit, r.otFullFlushFrequencyUnit);
    SelectUnit(cmbToiletHalfFlushFrequencyUnit, r.otHalfFlushFrequencyUnit);
}

// Both flushing types start at four flushes a day: dual as 1 full and 3 half, single as 4 full and
// 0 half. Other types start at 0. setOccupantFlushes holds the same figures, so change both
// together.
void TfrmWatToilet::SetOccupantDefaults() {
    spnToiletFullFlushFrequency->SetValue(type() == wattDual ? 1 : type() == wattSingle ? 4 : 0);
    spnToiletHalfFlushFrequency->SetValue(type() == wattDual ? 3 : 0);
    SelectUnit(cmbToiletFullFlushFrequencyUnit, wafuDay);
    SelectUnit(cmbToiletHalfFlushFrequencyUnit, wafuDay);
}

void TfrmWatToilet::StoreRecord(TWatOccupantWater& record) const {
    auto& r = static_cast<TWatOccupantToilet&>(record);
    r.otFullFlushFrequency = static_cast<float>(spnToiletFullFlushFrequency->Value());
    r.otHalfFlushFrequency = static_cast<float>(spnToiletHalfFlushFrequency->Value());
    r.otFullFlushFrequencyUnit = UnitOf(cmbToiletFullFlushFrequencyUnit, r.otFullFlushFrequencyUnit);
    r.otHalfFlushFrequencyUnit = UnitOf(cmbToiletHalfFlushFrequencyUnit, r.otHalfFlushFrequencyUnit);
}

void TfrmWatToilet::WriteUses(const TWatOccupantWater& from, TWatOccupantWater& to) const {
    const auto& f = static_cast<const TWatOccupantToilet&>(from);
    auto& t = static_cast<TWatOccupantToilet&>(to);
    t.otFullFlushFrequency = f.otFullFlushFrequency;
    t.otHalfFlushFrequency = f.otHalfFlushFrequency;
    t.otFullFlushFrequencyUnit = f.otFullFlushFrequencyUnit;
    t.otHalfFlushFrequencyUnit = f.otHalfFlushFrequencyUnit;
}

// Changes only what can be seen and edited, not the values, so ClearDetail and LoadDetail can use
// it without altering flush counts; typeClicked adds the value changes. For a single toilet the
// rating is locked and the half-flush row hidden, while leak, treatment and full flush stay
// available. Call it after cmbToiletType has changed.
void TfrmWatToilet::applyTypeRules() {
    const int t = type();
    cmbEfficiencyRating->setEnabled(t == wattDual);
    cmbCisternLeak->setEnabled(t != wattComposting);
    cmbUsedTreatment->setEnabled(t != wattComposting);
    grpOccupantWaters->setVisible(t != wattComposting);
    spnToiletFullFlushFrequency->setEnabled(t != wattComposting);
    for (QWidget* w : halfRow_) w->setVisible(t == wattDual);
    spnToiletHalfFlushFrequency->setEnabled(t == wattDual);
}

void TfrmWatToilet::toiletRatingClicked() {
    // Rows are matched by their text. With no match, both read-outs keep their previous figures.
    const auto* row = FindStarRow(WaterTables().WaterToiletStarTable, cmbEfficiencyRating->currentText().toStdString());
    if (!row) return;
    spnCorrespondingValueFullFlush->SetValue(row->FullFlushValue);
    spnCorrespondingValueHalfFlush->SetValue(row->HalfFlushValue);
}

// Turns the leak choice into litres per day: waclNoNoise takes the slow rate, waclNoise the fast
// one, and other entries give 0.
void TfrmWatToilet::cisternLeakClicked() {
    const int entry = cmbCisternLeak->currentIndex();
    spnCisternLeakRate->SetValue(entry == waclNoNoise ? ToiletLeakageRate("slow")
                                 : entry == waclNoise ? ToiletLeakageRate("fast")
                                                      : 0);
}

// Overwrites the counts in all the records that workingCopies returns, not just the one on show,
// so figures entered for other occupants are replaced too. Units stay as they are, and the current
// record is shown again because the fields still hold the old numbers.
void TfrmWatToilet::setOccupantFlushes(int t) {
    for (TWatOccupantWater* copy : workingCopies()) {
        auto& r = static_cast<TWatOccupantToilet&>(*copy);
        r.otFullFlushFrequency = t == wattDual ? 1 : t == wattSingle ? 4 : 0;
        r.otHalfFlushFrequency = t == wattDual ? 3 : 0;
    }
    ShowOccupantWater(CurrentOccupantWater());
}

// Zeroes the flushes the type does not have: 1 full and 3 half become 1 and 0 for a single toilet,
// 0 and 0 for a composting one, and stay unchanged for a dual one.
void TfrmWatToilet::clearOccupantFlushes(int t) {
    for (TWatOccupantWater* copy : workingCopies()) {
        auto& r = static_cast<TWatOccupantToilet&>(*copy);
        if (t == wattSingle || t == wattComposting) r.otHalfFlushFrequency = 0;
        if (t == wattComposting) r.otFullFlushFrequency = 0;
    }
    ShowOccupantWater(CurrentOccupantWater());
}

void TfrmWatToilet::typeClicked() {
    applyTypeRules();
    switch (type()) {
        case wattComposting:
            cmbCisternLeak->setCurrentIndex(waclNone);
            cisternLeakClicked();
            clearOccupantFlushes(wattComposting);
            break;
        case wattSingle:
            // The rating combo is locked for a single toilet, so the rating is fixed here, before
            // the read-outs are looked up from it.
            SelectText(cmbEfficiencyRating, "0 star");
            toiletRatingClicked();
            clearOccupantFlushes(wattSingle);
            setOccupantFlushes(wattSingle);
            break;
        case wattDual: setOccupantFlushes(wattDual); break;
        default: break;
    }
}

void TfrmWatToilet::ClearDetail() {
    item_ = nullptr;
    // The type is set before applyTypeRules and the occupant steps, since SetOccupantDefaults
    // depends on it. typeClicked is not called, as it would also rewrite the occupants' flush
    // counts.
    cmbToiletType->setCurrentIndex(wattDual);
    cmbCisternLeak->setCurrentIndex(waclNone);
    cisternLeakClicked();
    SelectText(cmbEfficiencyRating, "3 star");
    toiletRatingClicked();
    ClearTreatment();
    applyTypeRules();
    LoadSources();
    // The occupant steps are spelled out here where the other panels call ReloadOccupantWaters.
    // The current occupant is shown last because ShowRecord writes the same two count fields that
    // are zeroed just before.
    ClearOccupantWaters();
    spnToiletFullFlushFrequency->SetValue(0);
    spnToiletHalfFlushFrequency->SetValue(0);
    RefreshOccupantUses();
    ShowOccupantWater(CurrentOccupantWater());
}

void TfrmWatToilet::LoadDetail(TWater* item) {
    auto* t = dynamic_cast<TWatToilet*>(item);
    if (!t) return;
    item_ = item;
    cmbToiletType->setCurrentIndex(static_cast<int>(t->toToiletType));
    cmbCisternLeak->setCurrentIndex(static_cast<int>(t->toCisternLeak));
    SelectText(cmbEfficiencyRating, t->toEfficiencyRating);
    LoadTreatment();
    if (const auto* row = t->GettoCorrespondingValue()) {
        spnCorrespondingValueFullFlush->SetValue(row->FullFlushValue);
        spnCorrespondingValueHalfFlush->SetValue(row->HalfFlushValue);
    }
    spnCisternLeakRate->SetValue(t->GettoLeakageRate());
    // Follows the setting of the type combo, so the fields on offer match the loaded toilet while
    // its stored flush counts stay untouched.
    applyTypeRules();
    LoadSources();
    ClearOccupantWaters();
    spnToiletFullFlushFrequency->SetValue(0);
    spnToiletHalfFlushFrequency->SetValue(0);
    RefreshOccupantUses();
    ShowOccupantWater(CurrentOccupantWater());
}

void TfrmWatToilet::SaveDetail(TWater* item) {
    auto* t = dynamic_cast<TWatToilet*>(item);
    if (!t) return;
    item_ = item;
    // An index of -1 means nothing is selected; the item then keeps its type instead of receiving
    // an invalid enum value. The leak choice below is guarded in the same way.
    if (cmbToiletType->currentIndex() >= 0) t->toToiletType = static_cast<TWAWaterToiletType>(cmbToiletType->currentIndex());
    if (cmbCisternLeak->currentIndex() >= 0)
        t->toCisternLeak = static_cast<TWAWaterToiletCisternLeak>(cmbCisternLeak->currentIndex());
    SaveRating(t->toEfficiencyRating);
    SaveTreatment();
    SaveSources();
    SaveCurrentAndOccupantWaters();
}

namespace {
// Registration happens during static initialisation, and the chain short-circuits: if one call
// returns false, the later ones are not made. The lambdas only build a panel when called, so no
// widget is created at this early stage, before a QApplication could exist. A Qt parent deletes
// its child panels; with a null parent, that falls to the caller.
const bool registered = RegisterWaterDetailFrame(wawBath, [](QWidget* p) { return new TfrmWatBath(p); }) &&
                        RegisterWaterDetailFrame(wawShower, [](QWidget* p) { return new TfrmWatShower(p); }) &&
                        RegisterWaterDetailFrame(wawBathroomBasin, [](QWidget* p) { return new TfrmWatBathroomBasin(p); }) &&
                        RegisterWaterDetailFrame(wawToilet, [](QWidget* p) { return new TfrmWatToilet(p); });
}  // namespace

}  // namespace zor
