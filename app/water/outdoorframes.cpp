/*
 * Moves values between the controls and the water items used outdoors, and applies the rules that
 * tie the controls of one frame together. A constructor builds its rows with the base's add
 * helpers and ends in ClearDetail; LoadDetail and SaveDetail then return untouched when the item
 * is not of the frame's own type. One class serves the three water bodies through a set of
 * pointers to the item's fields. In the garden and air conditioner frames, user choices run rules
 * that set defaults and lock controls, while loading sets the controls directly and then applies
 * the needed rules itself. A static initialiser at the end registers a factory for each water
 * type.
 */
#include "water/outdoorframes.h"

#include "water/fixturerules.h"

namespace zor {

namespace {

// Gives the first four use units in table order.
std::vector<std::string> AllUnits() {
    return {gUseUnitNames[0], gUseUnitNames[1], gUseUnitNames[2], gUseUnitNames[3]};
}

// Keeps the order of the array, so a combo filled from it has the array's index as its own, and
// the frames cast that index to an enum. No entry may be null, since each one becomes a
// std::string.
template <std::size_t N>
std::vector<std::string> Names(const std::array<const char*, N>& names) {
    return {names.begin(), names.end()};
}

void SetShown(const std::vector<QWidget*>& widgets, bool shown) {
    for (QWidget* w : widgets) w->setVisible(shown);
}

}  // namespace

// ---- outdoor spa, water feature, swimming pool ----

TfrmWatWaterBody::TfrmWatWaterBody(QWidget* parent, TWAWaterType type, const Layout& layout)
    : TfrmWatFixture(parent), type_(type), clearArea_(layout.area) {
    // The object name comes from the layout: the pool's field is called spnSurfaceArea and the
    // other two spnArea, though the member is spnArea in each case.
    spnArea = addSpin(layout.areaName, QString::fromUtf8(layout.areaCaption), QStringLiteral("m ²"), 0, layout.areaMax,
                      2, 0.1);
    spnFrequencyOfFilling = addFrequency("spnFrequencyOfFilling", "cmbFrequencyOfFillingUnit",
                                         QStringLiteral("Frequency of Filling"), QStringLiteral("Times /"), 365, -1,
                                         &cmbFrequencyOfFillingUnit, AllUnits());
    spnFrequencyOfToppingUp = addFrequency("spnFrequencyOfToppingUp", "cmbFrequencyOfToppingUpUnit",
                                           QStringLiteral("Frequency of Topping Up"), QStringLiteral("Times /"), 365,
                                           -1, &cmbFrequencyOfToppingUpUnit, AllUnits());
    spnAverageDepth = addSpin("spnAverageDepth", QStringLiteral("Average Depth"), QStringLiteral("m"), 0,
                              layout.depthMax, 1, 0.1);
    spnNominalTopUp = addSpin("spnNominalTopUp", QStringLiteral("Nominal Top Up"), QStringLiteral("%"), 0, 0, 0, 1, true);
    spnVolume = addSpin("spnVolume", QStringLiteral("Volume"), QStringLiteral("m³"), 0, 0, 2, 1, true);
    // Volume has no stored value of its own; it follows the text of the area and depth fields.
    connect(spnArea, &TSpinField::textChanged, this, [this] { updateVolume(); });
    connect(spnAverageDepth, &TSpinField::textChanged, this, [this] { updateVolume(); });
    ClearDetail();
}

// Returns pointers straight into the item, so that loading and saving need no code per water type.
// Both type_ and the item's real class must match; otherwise, and for a null item, the result is
// empty. The pointers are set together, which is why callers test area alone. They are valid only
// as long as the item is, so do not keep them.
TfrmWatWaterBody::Fields TfrmWatWaterBody::fieldsOf(TWater* item) const {
    if (type_ == wawOutdoorSpa)
        if (auto* o = dynamic_cast<TWatOutdoorSpa*>(item))
            return {&o->ouArea, &o->ouFrequencyOfFilling, &o->ouFrequencyOfToppingUp, &o->ouAverageDepth,
                    &o->ouNominalTopUp, &o->ouFrequencyOfFillingUnit, &o->ouFrequencyOfToppingUpUnit};
    if (type_ == wawWaterFeature)
        if (auto* f = dynamic_cast<TWatWaterFeature*>(item))
            return {&f->feArea, &f->feFrequencyOfFilling, &f->feFrequencyOfToppingUp, &f->feAverageDepth,
                    &f->feNominalTopUp, &f->feFrequencyOfFillingUnit, &f->feFrequencyOfToppingUpUnit};
    if (type_ == wawSwimmingPool)
        if (auto* s = dynamic_cast<TWatSwimmingPool*>(item))
            return {&s->swSurfaceArea, &s->swFrequencyOfFilling, &s->swFrequencyOfToppingUp, &s->swAverageDepth,
                    &s->swNominalTopUp, &s->swFrequencyOfFillingUnit, &s->swFrequencyOfToppingUpUnit};
    return {};
}

// Area times average depth, for display only: 40 m² at 1.5 m shows 60 m³. SaveDetail does not
// store it.
void TfrmWatWaterBody::updateVolume() {
    spnVolume->SetValue(static_cast<float>(spnArea->Value() * spnAverageDepth->Value()));
}

void TfrmWatWaterBody::ClearDetail() {
    // Set ahead of LoadSources, which takes no argument and so has to rely on the frame's own
    // state. The load and save methods keep the same order.
    item_ = nullptr;
    spnArea->SetValue(clearArea_);
    spnFrequencyOfFilling->SetValue(1);
    spnFrequencyOfToppingUp->SetValue(5);
    spnAverageDepth->SetValue(1);
    // A percentage, which SaveDetail turns into the fraction 0.2.
    spnNominalTopUp->SetValue(20);
    SelectUnit(cmbFrequencyOfFillingUnit, wafuYear);
    SelectUnit(cmbFrequencyOfToppingUpUnit, wafuYear);
    LoadSources();
}

void TfrmWatWaterBody::LoadDetail(TWater* item) {
    const Fields f = fieldsOf(item);
    if (!f.area) return;
    item_ = item;
    spnArea->SetValue(*f.area);
    spnFrequencyOfFilling->SetValue(*f.filling);
    spnFrequencyOfToppingUp->SetValue(*f.toppingUp);
    spnAverageDepth->SetValue(*f.depth);
    // The item holds a fraction and the field a percentage: 0.2 is shown as 20, and saving divides
    // by 100 to get 0.2 back. Change both sides together.
    spnNominalTopUp->SetValue(*f.nominalTopUp * 100.0);
    SelectUnit(cmbFrequencyOfFillingUnit, *f.fillingUnit);
    SelectUnit(cmbFrequencyOfToppingUpUnit, *f.toppingUpUnit);
    LoadSources();
}

// Writes through the pointers into the item. The two frequencies pass through WholeValue, while
// area, depth and top-up are stored as floats. UnitOf is also handed the unit the item has now.
void TfrmWatWaterBody::SaveDetail(TWater* item) {
    const Fields f = fieldsOf(item);
    if (!f.area) return;
    item_ = item;
    *f.area = static_cast<float>(spnArea->Value());
    *f.filling = WholeValue(spnFrequencyOfFilling->Value());
    *f.fillingUnit = UnitOf(cmbFrequencyOfFillingUnit, *f.fillingUnit);
    *f.toppingUp = WholeValue(spnFrequencyOfToppingUp->Value());
    *f.toppingUpUnit = UnitOf(cmbFrequencyOfToppingUpUnit, *f.toppingUpUnit);
    *f.depth = static_cast<float>(spnAverageDepth->Value());
    *f.nominalTopUp = static_cast<float>(spnNominalTopUp->Value() / 100.0);
    SaveSources();
}

// ---- car wash ----

TfrmWatCarWash::TfrmWatCarWash(QWidget* parent) : TfrmWatFixture(parent) {
    cmbMethodOfWash = addCombo("cmbMethodOfWash", QStringLiteral("Method of Wash"), Names(gCarWashMethodNames));
    spnFrequencyOfWash = addFrequency("spnFrequencyOfWash", "cmbFrequencyOfWashUnit",
                                      QStringLiteral("Frequency of Wash"), QStringLiteral("Times /"), 500, 1,
                                      &cmbFrequencyOfWashUnit);
    spnBucketVolume = addSpin("spnBucketVolume", QStringLiteral("Bucket Volume"), QStringLiteral("litres"), 0, 0, -1, 1,
                              true);
    spnNumberOfBucketUse = addSpin("spnNumberOfBucketUse", QStringLiteral("#Buckets Used"), {}, 0, 500, -1, 1);
    spnHoseWaterDischarged = addSpin("spnHoseWaterDischarged", QStringLiteral("Hose Water Discharged"),
                                     QStringLiteral("Litres / minute"), 0, 0, -1, 1, true);
    spnDurationOfHoseUse = addSpin("spnDurationOfHoseUse", QStringLiteral("Duration of Wash"), QStringLiteral("Minutes"),
                                   0, 500, -1, 1);
    // Collects the widgets of the rows for each washing method, so that a whole row can be hidden
    // and not just its number field. This has to follow the addSpin calls, as the rows must exist
    // first.
    for (QWidget* w : {static_cast<QWidget*>(spnBucketVolume), static_cast<QWidget*>(spnNumberOfBucketUse)})
        for (QWidget* r : RowWidgets(fields(), w)) pnlBucketVolume.push_back(r);
    for (QWidget* w : {static_cast<QWidget*>(spnHoseWaterDischarged), static_cast<QWidget*>(spnDurationOfHoseUse)})
        for (QWidget* r : RowWidgets(fields(), w)) pnlHoseWaterDischarged.push_back(r);
    // This signal also fires when code changes the index, not just on a user's choice, which is
    // why LoadDetail blocks it.
    connect(cmbMethodOfWash, &QComboBox::currentIndexChanged, this,
            [this] { showWashMethod(cmbMethodOfWash->currentIndex() == wacwBucket); });
    ClearDetail();
}

// Shows the rows of the chosen method and puts the hidden method's amount back to its default:
// choosing the bucket sets the hose time to 10, choosing another method sets the bucket count to
// 3. The visible amount is not touched.
void TfrmWatCarWash::showWashMethod(bool bucket) {
    SetShown(pnlBucketVolume, bucket);
    SetShown(pnlHoseWaterDischarged, !bucket);
    if (bucket) spnDurationOfHoseUse->SetValue(10);
    else spnNumberOfBucketUse->SetValue(3);
}

void TfrmWatCarWash::ClearDetail() {
    item_ = nullptr;
    cmbMethodOfWash->setCurrentIndex(wacwBucket);
    // Called directly because setting an index that is already current sends no signal, and the
    // rows would then keep their old state.
    showWashMethod(true);
    spnHoseWaterDischarged->SetValue(10);
    spnBucketVolume->SetValue(10);
    spnFrequencyOfWash->SetValue(3);
    spnNumberOfBucketUse->SetValue(3);
    spnDurationOfHoseUse->SetValue(10);
    SelectUnit(cmbFrequencyOfWashUnit, wafuMonth);
    LoadSources();
}

void TfrmWatCarWash::LoadDetail(TWater* item) {
    auto* c = dynamic_cast<TWatCarWash*>(item);
    if (!c) return;
    item_ = item;
    {
        // Keeps the index change from running showWashMethod before the item's values are in the
        // fields.
        const QSignalBlocker quiet(cmbMethodOfWash);
        cmbMethodOfWash->setCurrentIndex(static_cast<int>(c->caMethodOfWash));
    }
    spnHoseWaterDischarged->SetValue(c->caHoseWaterDischarged);
    spnNumberOfBucketUse->SetValue(c->caNumberOfBucketUse);
    spnDurationOfHoseUse->SetValue(c->caDurationOfHoseUse);
    spnBucketVolume->SetValue(c->caBucketVolume);
    spnFrequencyOfWash->SetValue(c->caFrequencyOfWash);
    SelectUnit(cmbFrequencyOfWashUnit, c->caFrequencyOfWashUnit);
    // Runs after the values are set, so the amount of the method not in use ends at its default
    // whatever the item held. With the bucket method, a stored hose time of 25 shows as 10 in the
    // hidden field.
    showWashMethod(cmbMethodOfWash->currentIndex() == wacwBucket);
    LoadSources();
}

void TfrmWatCarWash::SaveDetail(TWater* item) {
    auto* c = dynamic_cast<TWatCarWash*>(item);
    if (!c) return;
    item_ = item;
    // An index of -1 means no choice, and the item then keeps the method it had.
    if (cmbMethodOfWash->currentIndex() >= 0) c->caMethodOfWash = static_cast<TWAWaterCarWashMethod>(cmbMethodOfWash->currentIndex());
    c->caFrequencyOfWash = static_cast<float>(spnFrequencyOfWash->Value());
    c->caFrequencyOfWashUnit = UnitOf(cmbFrequencyOfWashUnit, c->caFrequencyOfWashUnit);
    c->caHoseWaterDischarged = static_cast<float>(spnHoseWaterDischarged->Value());
    c->caNumberOfBucketUse = static_cast<float>(spnNumberOfBucketUse->Value());
    c->caDurationOfHoseUse = static_cast<float>(spnDurationOfHoseUse->Value());
    c->caBucketVolume = static_cast<float>(spnBucketVolume->Value());
    SaveSources();
}

// ---- garden and lawn ----

TfrmWatGarden::TfrmWatGarden(QWidget* parent) : TfrmWatFixture(parent) {
    cmbMethodOfWatering = addCombo("cmbMethodOfWatering", QStringLiteral("Method of Watering"), Names(gGardenMethodNames));
    // Adding entries to an empty combo selects the first one. Going back to -1 lets ClearDetail
    // tell the first call from later ones.
    cmbMethodOfWatering->setCurrentIndex(-1);
    spnApplicationRate = addSpin("spnApplicationRate", QStringLiteral("Application Rate"), {}, 0, 0, -1, 1, true);
    lblApplicationRateUnit = new QLabel(client());
    lblApplicationRateUnit->setObjectName(QStringLiteral("lblApplicationRateUnit"));
    // The row before the next free one is the row addSpin has just made, so the label sits beside
    // the rate. It is a separate label because its text changes with the watering method.
    fields()->addWidget(lblApplicationRateUnit, nextRow() - 1, 2);
    const int head = nextRow();
    fields()->addWidget(new QLabel(QStringLiteral("Frequency of watering"), client()), head, 1);
    lblWateringDurationOrBucket = new QLabel(QStringLiteral("Duration"), client());
    lblWateringDurationOrBucket->setObjectName(QStringLiteral("lblWateringDurationOrBucket"));
    lblWateringDurationOrBucketUnit = new QLabel(QStringLiteral(" (min)"), client());
    lblWateringDurationOrBucketUnit->setObjectName(QStringLiteral("lblWateringDurationOrBucketUnit"));
    auto* caption = new QHBoxLayout;
    caption->addWidget(lblWateringDurationOrBucket);
    caption->addWidget(lblWateringDurationOrBucketUnit);
    caption->addStretch(1);
    fields()->addLayout(caption, head, 2);
    // The order fixes the season index used throughout this class: 0 is summer and 3 is spring, in
    // the controls, in the item's arrays and in the schedule's rows. The months are those of the
    // southern hemisphere.
    const char* seasons[] = {"Summer", "Autumn", "Winter", "Spring"};
    const char* months[] = {"Dec Jan Feb", "Mar Apr May", "Jun Jul Aug", "Sep Oct Nov"};
    for (int s = 0; s < 4; ++s) {
        const int r = nextRow();
        auto* combo = new QComboBox(client());
        combo->setObjectName(QStringLiteral("cmbFrequencyOfWatering") + QString::fromLatin1(seasons[s]));
        for (const char* n : gGardenFrequencyNames) combo->addItem(QString::fromUtf8(n));
        auto* spin = new TSpinField(client());
        spin->setObjectName(QStringLiteral("spnDurationOrBucket") + QString::fromLatin1(seasons[s]));
        spin->SetModuleBehaviour(true);
        spin->SetFreeDecimals(true);
        spin->SetRange(0, 9999);
        fields()->addWidget(new QLabel(QStringLiteral("%1 (%2)").arg(QString::fromLatin1(seasons[s]),
                                                                      QString::fromLatin1(months[s])),
                                       client()),
                            r, 0);
        fields()->addWidget(combo, r, 1);
        fields()->addWidget(spin, r, 2);
        cmbFrequencyOfWatering[static_cast<std::size_t>(s)] = combo;
        spnDurationOrBucket[static_cast<std::size_t>(s)] = spin;
        // Reports a change made by the user or by code, whereas the activated signal below comes
        // only from the user. That split lets LoadDetail set a frequency without frequencyClicked
        // replacing the stored duration.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] { dataChange(combo); });
        connect(combo, &QComboBox::activated, this, [this, s] { frequencyClicked(s); });
        connect(spin, &TSpinField::textChanged, this, [this, spin] { dataChange(spin); });
    }
    spnExposedArea = addSpin("spnExposedArea", QStringLiteral("Exposed Area"), QStringLiteral("m²"), 0, 9999, 2, 0.1);
    spnExposedArea->setToolTip(QStringLiteral("AREA (m²) is entered for stormwater calculation only"));
    addLeakBox(QStringLiteral("Leaking Tap"), "spnLeakingTapRate", QStringLiteral("Litres Per Day"), 9999);
    KeepEnter(chkLeakingTap);
    // Bound to activated, so loading an item does not run the schedule over its stored values.
    connect(cmbMethodOfWatering, &QComboBox::activated, this, [this] { methodClicked(); });
    ClearDetail();
}

// Fits the captions to the method: with the hand bucket the season figures count buckets and the
// minutes unit is hidden. It also writes the table's application rate into the field, so a caller
// with a rate of its own must set it afterwards. If the method has no rate entry, rate and unit
// stay as they are.
void TfrmWatGarden::showMethodCaptions() {
    const bool bucket = cmbMethodOfWatering->currentIndex() == wawmHandBucket;
    lblWateringDurationOrBucket->setText(bucket ? QStringLiteral("Buckets") : QStringLiteral("Duration"));
    lblWateringDurationOrBucketUnit->setVisible(!bucket);
    if (const auto* rate = FindGardenApplicationRate(cmbMethodOfWatering->currentText().toStdString())) {
        spnApplicationRate->SetValue(rate->Rate);
        lblApplicationRateUnit->setText(QString::fromStdString(rate->RateUnit));
    }
}

// Fills the four seasons from the lawn or the garden table, looked up by the method's displayed
// text, so the combo's wording has to match the table's. A missing row changes nothing, and a
// missing season leaves that season as it was.
void TfrmWatGarden::applyWateringSchedule() {
    const WateringTable& table =
        GardenWaterType == wawLawn ? WaterTables().WaterLawnWateringTable : WaterTables().WaterGardenWateringTable;
    const TWatGardenLawnWatering* row = FindGardenLawnWatering(table, cmbMethodOfWatering->currentText().toStdString());
    if (!row) return;
    for (std::size_t s = 0; s < 4; ++s) {
        if (!row->Seasons[s]) continue;
        // A frequency text not in the combo gives -1, which leaves the combo without a selection;
        // SaveDetail then keeps the item's old frequency.
        cmbFrequencyOfWatering[s]->setCurrentIndex(
            cmbFrequencyOfWatering[s]->findText(QString::fromStdString(row->Seasons[s]->Frequency), Qt::MatchExactly));
        spnDurationOrBucket[s]->SetValue(row->Seasons[s]->NumberOfBuckets_DurationInMin);
    }
}

// With no watering, each season is forced to never and 0 and both its controls are locked.
// Otherwise the frequency is open, and the duration is open unless that season is set to never.
void TfrmWatGarden::updateSeasonControls(bool noWatering) {
    for (std::size_t s = 0; s < 4; ++s) {
        if (noWatering) {
            cmbFrequencyOfWatering[s]->setCurrentIndex(wagfNever);
            spnDurationOrBucket[s]->SetValue(0);
        }
        cmbFrequencyOfWatering[s]->setEnabled(!noWatering);
        spnDurationOrBucket[s]->setEnabled(!noWatering && cmbFrequencyOfWatering[s]->currentIndex() != wagfNever);
    }
}

void TfrmWatGarden::methodClicked() {
    showMethodCaptions();
    if (!doNotWater()) applyWateringSchedule();
    // Has to come last: it reads the frequencies the schedule has just set to decide which
    // durations are open.
    updateSeasonControls(doNotWater());
}

// Choosing never sets the season's figure to 0 and locks it. Choosing any other frequency sets it
// to 20, even if the season already had a different figure.
void TfrmWatGarden::frequencyClicked(int season) {
    const auto s = static_cast<std::size_t>(season);
    const bool never = cmbFrequencyOfWatering[s]->currentIndex() == wagfNever;
    spnDurationOrBucket[s]->SetValue(never ? 0 : 20);
    spnDurationOrBucket[s]->setEnabled(!never);
}

void TfrmWatGarden::ClearDetail() {
    item_ = nullptr;
    // The hand hose is chosen only when nothing is selected yet; a later clear keeps the current
    // method and reloads that method's schedule.
    if (cmbMethodOfWatering->currentIndex() < 0) cmbMethodOfWatering->setCurrentIndex(wawmHandHose);
    methodClicked();
    spnExposedArea->SetValue(14);
    ClearLeak();
    LoadSources();
}

void TfrmWatGarden::LoadDetail(TWater* item) {
    auto* g = dynamic_cast<TWatGarden*>(item);
    if (!g) return;
    item_ = item;
    cmbMethodOfWatering->setCurrentIndex(static_cast<int>(g->gaMethodOfWatering));
    for (std::size_t s = 0; s < 4; ++s) {
        cmbFrequencyOfWatering[s]->setCurrentIndex(static_cast<int>(g->gaFrequencyOfWatering[s]));
        spnDurationOrBucket[s]->SetValue(g->gaDurationOrBucketOfWatering[s]);
    }
    spnExposedArea->SetValue(g->gaExposedArea);
    LoadLeak(g->gaLeakingTapRate);
    SetGardenWaterType(g->waWaterType);
    // Taken before showMethodCaptions puts the table's rate into the field, and written back after
    // it. An item stored with 12 where the table says 10 therefore still shows 12.
    const float storedRate = g->gaApplicationRate;
    showMethodCaptions();
    spnApplicationRate->SetValue(storedRate);
    // For an item that is not watered this also sets the season fields to never and 0, whatever
    // was loaded into them above.
    updateSeasonControls(doNotWater());
    LoadSources();
}

void TfrmWatGarden::SaveDetail(TWater* item) {
    auto* g = dynamic_cast<TWatGarden*>(item);
    if (!g) return;
    item_ = item;
    // As with the season frequencies below, a combo without a selection leaves the item's value
    // alone, so -1 is never cast to the enum.
    if (cmbMethodOfWatering->currentIndex() >= 0)
        g->gaMethodOfWatering = static_cast<TWAWaterGardenMethod>(cmbMethodOfWatering->currentIndex());
    for (std::size_t s = 0; s < 4; ++s) {
        if (cmbFrequencyOfWatering[s]->currentIndex() >= 0)
            g->gaFrequencyOfWatering[s] = static_cast<TWAWaterGardenFrequency>(cmbFrequencyOfWatering[s]->currentIndex());
        g->gaDurationOrBucketOfWatering[s] = static_cast<float>(spnDurationOrBucket[s]->Value());
    }
    g->gaExposedArea = static_cast<float>(spnExposedArea->Value());
    g->gaLeakingTapRate = static_cast<float>(spnLeakingTapRate->Value());
    g->gaApplicationRate = static_cast<float>(spnApplicationRate->Value());
    SaveSources();
}

// ---- air conditioner ----

TfrmWatAirConditioner::TfrmWatAirConditioner(QWidget* parent) : TfrmWatFixture(parent) {
    cmbAirConType = addCombo("cmbAirConType", QStringLiteral("Air Conditioner Type"), Names(gAirConTypeNames));
    cmbAirConCycle = addCombo("cmbAirConCycle", QStringLiteral("Air Conditioner Cycle"), Names(gAirConCycleNames));
    chkBleedRate = new QCheckBox(QStringLiteral("Air Conditioner has bleed valve"), client());
    chkBleedRate->setObjectName(QStringLiteral("chkBleedRate"));
    fields()->addWidget(chkBleedRate, nextRow(), 0, 1, 2);
    spnBleedRate = addSpin("spnBleedRate", QStringLiteral("Bleed Rate"), QStringLiteral("Litres Per Hour"), 0, 0, -1, 1,
                           true);
    // Holds the bleed rate row and, from the loop below, the treatment row, so the two appear and
    // disappear together.
    bleedRow_ = RowWidgets(fields(), spnBleedRate);
    addUsedTreatment({gWaterTreatmentNames[wawdSewerage], gWaterTreatmentNames[wawdOnSite],
                      gWaterTreatmentNames[wawdGreywater]});
    for (QWidget* w : RowWidgets(fields(), cmbUsedTreatment)) bleedRow_.push_back(w);
    spnNumberOfSystems = addSpin("spnNumberOfSystems", QStringLiteral("Number of Systems"), {}, 0, 100, -1, 1);
    KeepEnter(spnNumberOfSystems);
    // Offers week, month and year only. A position in this combo need not equal the unit's enum
    // value, so go through SelectUnit and UnitOf and not the bare index.
    spnNumberOfCoolingDays = addFrequency("spnNumberOfCoolingDays", "cmbNumberOfCoolingDaysUnit",
                                          QStringLiteral("Number of Cooling Days"), QStringLiteral("Days /"), 365, -1,
                                          &cmbNumberOfCoolingDaysUnit,
                                          {gUseUnitNames[wafuWeek], gUseUnitNames[wafuMonth], gUseUnitNames[wafuYear]});
    spnLengthOfCoolingDay = addSpin("spnLengthOfCoolingDay", QStringLiteral("Length of Cooling"),
                                    QStringLiteral("Hours / Day"), 0, 0, 1, 1, true);
    spnRateOfConsumption = addSpin("spnRateOfConsumption", QStringLiteral("Water Consumption Rate"),
                                   QStringLiteral("Litres / Hour"), 0, 0, 1, 1, true);
    // These three signals come from user actions only. Code that sets the controls must call the
    // matching rules itself, as ClearDetail and LoadDetail do with applyRules.
    connect(cmbAirConType, &QComboBox::activated, this, [this] { typeClicked(); });
    connect(cmbAirConCycle, &QComboBox::activated, this, [this] { cycleClicked(); });
    connect(chkBleedRate, &QCheckBox::clicked, this, [this] { bleedClicked(); });
    ClearDetail();
}

void TfrmWatAirConditioner::showBleed(bool on) { SetShown(bleedRow_, on); }

// The rate starts at 0 and stays there unless both a type and a cycle are selected, which keeps an
// index of -1 out of AirConConsumptionRate. It reads the bleed rate field, so that field must be
// up to date first.
void TfrmWatAirConditioner::updateConsumptionRate() {
    spnRateOfConsumption->SetValue(0);
    if (cmbAirConType->currentIndex() >= 0 && cmbAirConCycle->currentIndex() >= 0)
        spnRateOfConsumption->SetValue(AirConConsumptionRate(cmbAirConType->currentIndex(), cmbAirConCycle->currentIndex(),
                                                             static_cast<float>(spnBleedRate->Value())));
}

// Changes what is enabled and visible but no values, so the click handlers correct the values
// before calling it. A single unit has its cycle locked and its number of systems open; other
// types have the reverse. The bleed box is open only when the unit is neither single nor
// refrigerative.
void TfrmWatAirConditioner::applyRules() {
    const bool single = cmbAirConType->currentIndex() == waatSingle;
    const bool refrigerative = cmbAirConCycle->currentIndex() == waacRefrigerative;
    cmbAirConCycle->setEnabled(!single);
    spnNumberOfSystems->setEnabled(single);
    chkBleedRate->setEnabled(!single && !refrigerative);
    showBleed(chkBleedRate->isChecked());
}

void TfrmWatAirConditioner::bleedClicked() {
    showBleed(chkBleedRate->isChecked());
    // Ticking starts at 12 and unticking sets 0. The zero matters, because the tick itself is not
    // saved: LoadDetail works it out from the rate.
    spnBleedRate->SetValue(chkBleedRate->isChecked() ? 12 : 0);
    updateConsumptionRate();
}

void TfrmWatAirConditioner::typeClicked() {
    const bool single = cmbAirConType->currentIndex() == waatSingle;
    if (single) {
        // setChecked does not emit clicked, so bleedClicked is called by hand to hide the rows and
        // set the rate to 0.
        chkBleedRate->setChecked(false);
        bleedClicked();
        // A single unit is set to evaporative, and applyRules below then locks the cycle.
        cmbAirConCycle->setCurrentIndex(waacEvaporative);
    } else {
        // The count goes back to 1 because applyRules is about to lock the field for this type.
        spnNumberOfSystems->SetValue(1);
    }
    applyRules();
    updateConsumptionRate();
}

void TfrmWatAirConditioner::cycleClicked() {
    // A refrigerative unit has no bleed valve here, so the tick and the rate are removed before
    // applyRules locks the box.
    if (cmbAirConCycle->currentIndex() == waacRefrigerative) {
        chkBleedRate->setChecked(false);
        bleedClicked();
    }
    applyRules();
    updateConsumptionRate();
}

void TfrmWatAirConditioner::ClearDetail() {
    item_ = nullptr;
    cmbAirConType->setCurrentIndex(waatEntire);
    cmbAirConCycle->setCurrentIndex(waacEvaporative);
    chkBleedRate->setChecked(false);
    spnBleedRate->SetValue(0);
    spnNumberOfSystems->SetValue(1);
    spnNumberOfCoolingDays->SetValue(30);
    SelectUnit(cmbNumberOfCoolingDaysUnit, wafuYear);
    ClearTreatment();
    spnLengthOfCoolingDay->SetValue(9.7);
    // Runs once type, cycle and tick are set, as it reads all three; the consumption rate after it
    // also needs the bleed rate set above.
    applyRules();
    updateConsumptionRate();
    LoadSources();
}

void TfrmWatAirConditioner::LoadDetail(TWater* item) {
    auto* a = dynamic_cast<TWatAirConditioner*>(item);
    if (!a) return;
    item_ = item;
    cmbAirConType->setCurrentIndex(static_cast<int>(a->aiAirConType));
    cmbAirConCycle->setCurrentIndex(static_cast<int>(a->aiAirConCycle));
    // Any rate above 0 ticks the box: a stored 12 shows the bleed rows and a stored 0 hides them.
    chkBleedRate->setChecked(a->aiBleedRate > 0);
    applyRules();
    spnBleedRate->SetValue(a->aiBleedRate);
    spnNumberOfSystems->SetValue(a->aiNumberOfSystems);
    spnNumberOfCoolingDays->SetValue(a->aiNumberOfCoolingDays);
    SelectUnit(cmbNumberOfCoolingDaysUnit, a->aiNumberOfCoolingDaysUnit);
    LoadTreatment();
    spnLengthOfCoolingDay->SetValue(a->aiLengthOfCoolingDay);
    // The figure comes from the item itself, not from updateConsumptionRate, which would work it
    // out from the controls.
    spnRateOfConsumption->SetValue(a->GetConsumptionRate());
    LoadSources();
}

// Cooling length and consumption rate are shown by this frame but not written back. Type and cycle
// go through the item's setters, and the bleed rate is written after them, so the value in the
// field is the one that remains.
void TfrmWatAirConditioner::SaveDetail(TWater* item) {
    auto* a = dynamic_cast<TWatAirConditioner*>(item);
    if (!a) return;
    item_ = item;
    if (cmbAirConType->currentIndex() >= 0) a->SetaiAirConType(static_cast<TWAWaterAirConType>(cmbAirConType->currentIndex()));
    if (cmbAirConCycle->currentIndex() >= 0)
        a->SetaiAirConCycle(static_cast<TWAWaterAirConCycle>(cmbAirConCycle->currentIndex()));
    a->aiBleedRate = static_cast<float>(spnBleedRate->Value());
    a->aiNumberOfSystems = WholeValue(spnNumberOfSystems->Value());
    a->aiNumberOfCoolingDays = WholeValue(spnNumberOfCoolingDays->Value());
    a->aiNumberOfCoolingDaysUnit = UnitOf(cmbNumberOfCoolingDaysUnit, a->aiNumberOfCoolingDaysUnit);
    SaveTreatment();
    SaveSources();
}

namespace {
// Evaluated during static initialisation, so the registrations need no call from elsewhere. The
// chain stops at the first one that returns false, and the types after it would then stay
// unregistered. Each lambda passes the parent on to the new frame, and Qt deletes a child widget
// together with its parent.
const bool registered =
    RegisterWaterDetailFrame(wawOutdoorSpa,
                             [](QWidget* p) {
                                 return new TfrmWatWaterBody(p, wawOutdoorSpa, {"spnArea", "Area", 500, 365, 5});
                             }) &&
    RegisterWaterDetailFrame(wawWaterFeature,
                             [](QWidget* p) {
                                 return new TfrmWatWaterBody(p, wawWaterFeature, {"spnArea", "Area", 500, 100, 2});
                             }) &&
    RegisterWaterDetailFrame(wawSwimmingPool,
                             [](QWidget* p) {
                                 return new TfrmWatWaterBody(p, wawSwimmingPool,
                                                             {"spnSurfaceArea", "Surface Area", 1000, 10, 40});
                             }) &&
    RegisterWaterDetailFrame(wawCarWash, [](QWidget* p) { return new TfrmWatCarWash(p); }) &&
    RegisterWaterDetailFrame(wawGarden, [](QWidget* p) { return new TfrmWatGarden(p); }) &&
    RegisterWaterDetailFrame(wawAirCon, [](QWidget* p) { return new TfrmWatAirConditioner(p); });
}  // namespace

}  // namespace zor
