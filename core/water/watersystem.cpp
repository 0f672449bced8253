/*
 * Keeps a water system's three lists (occupants, water items and the records that pair an occupant
 * with a fixture) consistent with each other, and derives use totals from them. Records refer to
 * both sides by boCode, so adding an occupant or a fixture also creates the matching records, and
 * deleting an occupant removes its records. Item classes are chosen by type code in one factory,
 * which editing, resetting and stream reading share. Totals are computed on request by walking the
 * item list or by asking the first source item of a type. Writing and reading use the same order:
 * occupants, items, records.
 */
#include "water/watersystem.h"

#include <algorithm>

#include "config/globals.h"
#include "water/watertables.h"
#include "platform/userinterface.h"

namespace zor {

// ---- TWaters ----

ZOR_REGISTER_CLASS(TWaters) {}

TWater* TWaters::getByBoCode(int Code, bool Complain) const {
    auto* found = static_cast<TWater*>(TBunList::getByBoCode(Code));
    if (!found && Complain)
        UI().MessageDlg("", "Internal error: TWaters.getByBoCode - boCode(" + std::to_string(Code) + ") not on list",
                        MsgDlgType::Error, mbOK);
    // Complain only adds the message; the caller still receives null for an unknown code and has
    // to check for it.
    return found;
}

// The caller owns the result until it is handed to Add. Null means that the type has no class here
// or that a second stormwater item was refused, so callers passing arbitrary types must test for
// it.
std::unique_ptr<TWater> TWaters::CreateByType(int Type, bool AInit) const {
    // The list itself becomes the owner passed to make, which takes a non-const pointer although
    // this method does not change the list.
    Component* owner = const_cast<TWaters*>(this);
    std::unique_ptr<TWater> item;
    switch (Type) {
        case wawDishwasher: item = TWatDishwasher::make(owner, AInit); break;
        case wawKitchenSink: item = TWatKitchenSinkTap::make(owner, AInit); break;
        case wawClothesWasher: item = TWatClothesWasher::make(owner, AInit); break;
        case wawLaundryTub: item = TWatLaundryTubTap::make(owner, AInit); break;
        case wawShower: item = TWatShower::make(owner, AInit); break;
        case wawBath: item = TWatBath::make(owner, AInit); break;
        case wawIndoorSpa: item = TWatIndoorSpa::make(owner, AInit); break;
        case wawBathroomBasin: item = TWatBathroomBasin::make(owner, AInit); break;
        case wawToilet: item = TWatToilet::make(owner, AInit); break;
        case wawAirCon: item = TWatAirConditioner::make(owner, AInit); break;
        case wawSwimmingPool: item = TWatSwimmingPool::make(owner, AInit); break;
        case wawOutdoorSpa: item = TWatOutdoorSpa::make(owner, AInit); break;
        case wawWaterFeature: item = TWatWaterFeature::make(owner, AInit); break;
        case wawGarden: item = TWatGarden::make(owner, AInit); break;
        // Lawns share the garden class, so the type has to be overwritten after make; otherwise
        // the item would be found and totalled as a garden.
        case wawLawn:
            item = TWatGarden::make(owner, AInit);
            item->waWaterType = wawLawn;
            break;
        case wawCarWash: item = TWatCarWash::make(owner, AInit); break;
        case wawRainwaterTank: item = TWatRainwaterTank::make(owner, AInit); break;
        case wawOnsiteTreatmentSystem: item = TWatOnsiteTreatmentSystem::make(owner, AInit); break;
        case wawGreywaterDiversion: item = TWatGreywaterDiversion::make(owner, AInit); break;
        case wawBore: item = TWatWaterBore::make(owner, AInit); break;
        case wawPotable: item = TWatPotablewater::make(owner, AInit); break;
        case wawStormwater:
            // The test looks at the list, not at items created but not yet added, so a stormwater
            // item must be added before the next one is requested.
            if (HasType(wawStormwater)) return nullptr;
            item = TWatStormwater::make(owner, AInit);
            break;
        default: return nullptr;
    }
    // Only the types handled above get this far, so an unknown code never becomes an index into
    // the name table.
    item->boName = gWaterTypeNames[static_cast<std::size_t>(Type)];
    return item;
}

// Returns the first match in list order, or null. Where several items share a type, the later ones
// are not reachable this way; sums over a type walk the list instead.
TWater* TWaters::FindByType(int Type) const {
    for (TBunObject* item : *this)
        if (static_cast<TWater*>(item)->waWaterType == Type) return static_cast<TWater*>(item);
    return nullptr;
}

bool TWaters::HasFixtures() const {
    return std::any_of(begin(), end(), [](TBunObject* i) { return IsFixture(static_cast<TWater*>(i)->waWaterType); });
}

TWater* TWaters::AddPotablewater() { return static_cast<TWater*>(Add(CreateByType(wawPotable, true))); }

TWater* TWaters::AddStormwater() {
    std::unique_ptr<TWater> item = CreateByType(wawStormwater, true);
    // A refused stormwater item gives null here instead of passing an empty pointer to Add. The
    // potable counterpart needs no such test because its type is not limited to one item.
    return item ? static_cast<TWater*>(Add(std::move(item))) : nullptr;
}

bool TWaters::InGroup(const TWater* Item) const {
    if (!Item) return false;
    const int t = Item->waWaterType;
    // Group 0 and unknown groups fall to the default, so iteration over them is empty and their
    // count is 0.
    switch (group_) {
        case 1: return true;
        case 2: return IsIndoorFixture(t);
        case 3: return IsOutdoorFixture(t);
        case 4: return IsSupplySource(t);
        default: return false;
    }
}

TWater* TWaters::First() {
    // Next increments before it looks, so -1 makes the search begin at index 0. Changing the group
    // does not move the iterator, so a loop over a new group has to start with First.
    iterator_ = -1;
    return Next();
}

TWater* TWaters::Next() {
    while (++iterator_ < GetCount())
        if (InGroup(GetItem(iterator_))) return GetItem(iterator_);
    // Pins the position to the end. Without it, repeated calls after the last match would keep
    // raising the index; at this value HasCurrent reports false.
    iterator_ = GetCount();
    return nullptr;
}

// Counts without touching the iterator, so it can be called in the middle of a First/Next loop.
int TWaters::GroupCount() const {
    return static_cast<int>(std::count_if(begin(), end(), [this](TBunObject* i) { return InGroup(static_cast<TWater*>(i)); }));
}

TWater* TWaters::GetGroupItem(int n) const {
    for (TBunObject* i : *this)
        if (InGroup(static_cast<TWater*>(i)) && n-- == 0) return static_cast<TWater*>(i);
    return nullptr;
}

// ---- TWatOccupants, TWatOccupantWaters ----

ZOR_REGISTER_CLASS(TWatOccupants) {}

TWatOccupant* TWatOccupants::getBOByBoCode(int Code, bool Complain) const {
    auto* found = static_cast<TWatOccupant*>(TBunList::getByBoCode(Code));
    if (!found && Complain)
        UI().MessageDlg("",
                        "Internal error: TWatOccupants.getBOByBoCode - boCode(" + std::to_string(Code) + ") not on list",
                        MsgDlgType::Error, mbOK);
    return found;
}

ZOR_REGISTER_CLASS(TWatOccupantWaters) {}

std::unique_ptr<TWatOccupantWater> TWatOccupantWaters::CreateByKind(int Kind, bool AInit) {
    std::unique_ptr<TWatOccupantWater> record;
    switch (Kind) {
        case waoShower: record = TWatOccupantShower::make(this, AInit); break;
        case waoBath: record = TWatOccupantBath::make(this, AInit); break;
        case waoBathroomBasin: record = TWatOccupantBathroomBasin::make(this, AInit); break;
        case waoToilet: record = TWatOccupantToilet::make(this, AInit); break;
        default: return nullptr;
    }
    // The kind is set on every record made here, because the writer stores it as the byte from
    // which the reader picks the class again.
    record->owOccupantWaterType = static_cast<TWAOccupantWaterType>(Kind);
    return record;
}

void TWatOccupantWaters::DeleteByOccupant(int Code) {
    // Runs from the end because a deletion shifts the following entries down; going forward would
    // skip the entry after each deleted one.
    for (int i = GetCount() - 1; i >= 0; --i)
        if (GetItem(i)->owOccupantBOCode == Code) Delete(i);
}

void TWatOccupantWaters::DeleteByWaterEntity(int Code) {
    for (int i = GetCount() - 1; i >= 0; --i)
        if (GetItem(i)->owWaterEntityBOCode == Code) Delete(i);
}

// Each kind returned here other than waoNone has a case in CreateByKind. Callers rely on that and
// use the new record without a null test, so a new kind must be added in both places.
TWAOccupantWaterType OccupantKindOfType(int Type) {
    switch (Type) {
        case wawShower: return waoShower;
        case wawBath: return waoBath;
        case wawBathroomBasin: return waoBathroomBasin;
        case wawToilet: return waoToilet;
        default: return waoNone;
    }
}

// ---- TWaterSystem ----

ZOR_REGISTER_CLASS(TWaterSystem) {}

void TWaterSystem::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    // The lists must exist before the two standard items are added below.
    Occupants = TWatOccupants::make(this);
    Waters = TWaters::make(this);
    OccupantWaters = TWatOccupantWaters::make(this);
    Waters->AddPotablewater();
    Waters->AddStormwater();
    // The program directory is joined without a separator, so it must already end in one. Only the
    // path strings are built here.
    const std::string debug = Program().ProgramDirectory + "debug/";
    DebugRainwater = debug + "rainwater/";
    DebugStormwater = debug + "stormwater/";
    DebugPotablewater = debug + "potablewater/";
    DebugGreywater = debug + "greywater/";
    DebugTreatedwater = debug + "treatedwater/";
    DebugBorewater = debug + "borewater/";
}

void TWaterSystem::ResetToDefaults(bool Deep) {
    inherited::ResetToDefaults(Deep);
    // A shallow reset leaves all three lists as they are.
    if (!Deep) return;
    Occupants->Clear();
    OccupantWaters->Clear();
    // Must come before the stormwater item is created: with the old one still listed, CreateByType
    // would return null.
    Waters->Clear();
    // The two items every system holds, made as a read makes objects: without drawing codes.
    Waters->Add(Waters->CreateByType(wawPotable, false));
    Waters->Add(Waters->CreateByType(wawStormwater, false));
}

TWatStormwater* TWaterSystem::Stormwater() const {
    return static_cast<TWatStormwater*>(Waters->FindByType(wawStormwater));
}

// Tries the number after the current count first, then the gaps from 1 upwards. With "Occupant 1"
// and "Occupant 3" present, n is 2, "Occupant 3" is taken, 1 is taken, and "Occupant 2" is
// returned. Since n occupants can block at most n of the n + 1 candidates, a free name is found.
// The comparison ignores case.
std::string TWaterSystem::NewOccupantName() const {
    const int n = Occupants->GetCount();
    const auto taken = [this](const std::string& name) {
        for (TBunObject* o : *Occupants)
            if (AnsiSameText(static_cast<TWatOccupant*>(o)->ocFullName, name)) return true;
        return false;
    };
    const std::string next = "Occupant " + std::to_string(n + 1);
    if (!taken(next)) return next;
    for (int k = 1; k <= n; ++k)
        if (!taken("Occupant " + std::to_string(k))) return "Occupant " + std::to_string(k);
    return next;
}

TWatOccupant* TWaterSystem::AddOccupant() {
    std::unique_ptr<TWatOccupant> occupant = Occupants->CreateOccupant();
    // The new occupant is not in the list yet, so the name is chosen from the existing occupants
    // only.
    occupant->ocFullName = NewOccupantName();
    // The records need the occupant's code, which is read here while this function still holds the
    // object; the next line moves it into the list.
    AddOccupantWaters(occupant->boCode);
    return static_cast<TWatOccupant*>(Occupants->Add(std::move(occupant)));
}

// Adds one record for each item whose type has a record kind: two showers and a bath give three.
// It does not look for existing records, so a second call for the same occupant would duplicate
// them.
void TWaterSystem::AddOccupantWaters(int OccupantCode) {
    for (TBunObject* i : *Waters) {
        const auto* item = static_cast<TWater*>(i);
        const TWAOccupantWaterType kind = OccupantKindOfType(item->waWaterType);
        if (kind == waoNone) continue;
        std::unique_ptr<TWatOccupantWater> record = OccupantWaters->CreateByKind(kind);
        record->owWaterEntityBOCode = item->boCode;
        record->owOccupantBOCode = OccupantCode;
        OccupantWaters->Add(std::move(record));
    }
}

void TWaterSystem::DeleteOccupant(int Code) {
    Occupants->DeleteByBoCode(Code);
    // Records hold only the occupant's code, so removing the occupant does not remove them;
    // without this step they would refer to a code no longer in the list.
    OccupantWaters->DeleteByOccupant(Code);
}

// The counterpart of AddOccupantWaters: a new fixture with a record kind gets one record for each
// present occupant, so the pairing is complete whichever side is added first.
TWater* TWaterSystem::AddWater(int Type) {
    std::unique_ptr<TWater> created = Waters->CreateByType(Type, true);
    // Leaves before any record is made, so a refused type changes nothing.
    if (!created) return nullptr;
    auto* item = static_cast<TWater*>(Waters->Add(std::move(created)));
    const TWAOccupantWaterType kind = OccupantKindOfType(Type);
    if (kind != waoNone)
        for (TBunObject* o : *Occupants) {
            std::unique_ptr<TWatOccupantWater> record = OccupantWaters->CreateByKind(kind);
            record->owWaterEntityBOCode = item->boCode;
            record->owOccupantBOCode = o->boCode;
            OccupantWaters->Add(std::move(record));
        }
    return item;
}

// Takes the source out of the items' source lists, which store names; the source item itself stays
// in Waters.
void TWaterSystem::RemoveSourceFromWaters(int Type) {
    if (!IsSupplySource(Type)) return;
    const std::string name = SourceDisplayToEnumName(gWaterTypeNames[static_cast<std::size_t>(Type)]);
    if (name.empty()) return;
    for (TBunObject* i : *Waters) {
        auto& sources = static_cast<TWater*>(i)->waWaterSource;
        // An item with a single source keeps it, even if it is the one being removed, so no item
        // loses its last source. Removing A turns {A, B} into {B} but leaves {A} as it is.
        if (sources.size() <= 1) continue;
        const auto it = std::find(sources.begin(), sources.end(), name);
        if (it != sources.end()) sources.erase(it);
    }
}

void TWaterSystem::SetHouseRoofArea(float Area) {
    for (TBunObject* i : *Waters) {
        if (auto* tank = dynamic_cast<TWatRainwaterTank*>(i)) tank->HouseRoofArea = Area;
        if (auto* storm = dynamic_cast<TWatStormwater*>(i)) storm->HouseRoofArea = Area;
    }
}

void TWaterSystem::UpdateStormwaterRainfall() {
    // Does nothing while the system has no stormwater item.
    if (TWatStormwater* storm = Stormwater()) storm->BuildAnnualRainfall();
}

float TWaterSystem::GetWaterUseOfType(int Type) const {
    // Sums in double and narrows once at the end, so rounding does not build up over many items.
    double sum = 0;
    for (TBunObject* i : *Waters) {
        const auto* item = static_cast<TWater*>(i);
        if (item->waWaterType == Type) sum += item->GetwaWaterUse();
    }
    return static_cast<float>(sum);
}

float TWaterSystem::GetwsWaterUse() const {
    if (!Waters->HasFixtures()) return 0.0f;
    double sum = 0;
    // Relies on the order of the type codes: every fixture type must lie between dishwasher and
    // car wash, and no source type may. The indoor and outdoor totals split the same range after
    // the air conditioner, so a new fixture type has to be placed on the correct side.
    for (int t = wawDishwasher; t <= wawCarWash; ++t) sum += GetWaterUseOfType(t);
    return static_cast<float>(sum);
}

float TWaterSystem::GetwsIndoorWaterUse() const {
    double sum = 0;
    for (int t = wawDishwasher; t <= wawAirCon; ++t) sum += GetWaterUseOfType(t);
    return static_cast<float>(sum);
}

float TWaterSystem::GetwsOutdoorWaterUse() const {
    double sum = 0;
    for (int t = wawSwimmingPool; t <= wawCarWash; ++t) sum += GetWaterUseOfType(t);
    return static_cast<float>(sum);
}

// Replaces the flat use of gardens and lawns with their seasonal use and spreads the rest evenly.
// With a total of 500 including one garden of 100 whose seasons are 160, 90, 40 and 110, the base
// is 400 and the demand is 560, 490, 440 and 510.
void TWaterSystem::GetwsWaterDemand(std::array<float, 4>& Demand) const {
    double total = GetwsWaterUse();
    std::array<double, 4> gardens{}, lawns{};
    for (TBunObject* i : *Waters) {
        const auto* item = static_cast<TWater*>(i);
        if (item->waWaterType != wawGarden && item->waWaterType != wawLawn) continue;
        // The cast holds for lawns too, because CreateByType builds both types from TWatGarden.
        const auto* garden = static_cast<const TWatGarden*>(item);
        total -= garden->GetwaWaterUse();
        auto& sums = item->waWaterType == wawGarden ? gardens : lawns;
        for (int s = 0; s < 4; ++s) sums[static_cast<std::size_t>(s)] += garden->SeasonalUse(s);
    }
    for (std::size_t s = 0; s < 4; ++s) Demand[s] = static_cast<float>(total + gardens[s] + lawns[s]);
}

void TWaterSystem::GetSourceSeasonalUse(int Type, Seasons& Values) const {
    // Clears the caller's array first, so a missing source yields zeros rather than old values.
    Values.fill(0.0f);
    if (const TWater* source = FindWaterByType(Type)) source->GetSeasonalWaterUse(Values);
}

float TWaterSystem::DailySourceUse(int Type) const {
    if (!HasWaterType(Type)) return 0.0f;
    Seasons values{};
    GetSourceSeasonalUse(Type, values);
    // Seasons count equally, whatever their length: 40, 20, 0 and 20 give 20. Converting the first
    // value makes the whole sum run in double.
    return static_cast<float>((double(values[0]) + values[1] + values[2] + values[3]) / 4);
}

float TWaterSystem::GetwsDailyPotableWaterUse() const {
    if (!Waters->HasFixtures()) return 0.0f;
    Seasons values{};
    GetSourceSeasonalUse(wawPotable, values);
    return static_cast<float>((double(values[0]) + values[1] + values[2] + values[3]) / 4);
}

namespace {
// A seasonal source's year: each season's daily figure times the season's days.
float SeasonalYear(const TWaterSystem& System, int Type) {
    if (!System.Waters->HasFixtures() || !System.HasWaterType(Type)) return 0.0f;
    Seasons values{};
    System.GetSourceSeasonalUse(Type, values);
    double sum = 0;
    // Weights by season length, unlike the daily mean, so the yearly figure is not simply that
    // mean times the days of the year. A season of 90 days at 10 a day adds 900.
    for (std::size_t s = 0; s < 4; ++s) sum += double(values[s]) * gSeasonDays[s];
    return static_cast<float>(sum);
}
// For sources that supply their own yearly figure: Figure picks the method to call. The cast gives
// null both for a missing source and for an item of another class, and either results in 0.
template <class T, class F>
float SourceYear(const TWaterSystem& System, int Type, F Figure) {
    if (!System.Waters->HasFixtures()) return 0.0f;
    const auto* source = dynamic_cast<const T*>(System.FindWaterByType(Type));
    return source ? Figure(*source) : 0.0f;
}
}  // namespace

float TWaterSystem::GetAnnualGreywaterUse() const { return SeasonalYear(*this, wawGreywaterDiversion); }
float TWaterSystem::GetAnnualTreatedWaterUse() const { return SeasonalYear(*this, wawOnsiteTreatmentSystem); }
float TWaterSystem::GetAnnualRainWaterUse() const {
    return SourceYear<TWatRainwaterTank>(*this, wawRainwaterTank,
                                         [](const TWatRainwaterTank& t) { return t.GetAnnualConsumption(); });
}
float TWaterSystem::GetAnnualBoreWaterUse() const {
    return SourceYear<TWatWaterBore>(*this, wawBore, [](const TWatWaterBore& b) { return b.GetAnnualConsumption(); });
}
float TWaterSystem::GetAnnualPotableWaterUse() const {
    return SourceYear<TWatPotablewater>(*this, wawPotable,
                                        [](const TWatPotablewater& p) { return p.GetpoAnnualDemand(); });
}

void TWaterSystem::SetSourcesRecalculate() const {
    for (TBunObject* i : *Waters)
        if (IsSupplySource(static_cast<TWater*>(i)->waWaterType)) static_cast<TWater*>(i)->SetRecalculate(true);
}

// Each list is written as a count followed by its entries. Order and widths must match ReadExtras
// exactly, since nothing in the block marks where a list begins.
void TWaterSystem::WriteExtras(MemoryStream& Stream, bool Deep) {
    inherited::WriteExtras(Stream, Deep);
    Stream.WriteInt32(Occupants->GetCount());
    for (TBunObject* o : *Occupants) o->WriteToStream(Stream, Deep);
    Stream.WriteInt32(Waters->GetCount());
    for (TBunObject* i : *Waters) {
        // The type goes ahead of the item's stream because the reader must create the right class
        // before it can load the properties.
        Stream.WriteByte(static_cast<std::uint8_t>(static_cast<TWater*>(i)->waWaterType));
        i->WriteToStream(Stream, Deep);
    }
    Stream.WriteInt32(OccupantWaters->GetCount());
    for (TBunObject* r : *OccupantWaters) {
        Stream.WriteByte(static_cast<std::uint8_t>(static_cast<TWatOccupantWater*>(r)->owOccupantWaterType));
        r->WriteToStream(Stream, Deep);
    }
}

// Appends the entries to the lists without clearing them here. A failure leaves by exception, and
// entries added before it stay in the lists.
void TWaterSystem::ReadExtras(MemoryStream& Stream, bool Deep) {
    inherited::ReadExtras(Stream, Deep);
    const auto fail = [](const std::string& entry, const std::exception& e) -> void {
        // Adds the block and the entry to the original message. Entries are numbered from 1, so a
        // failure at k = 0 is reported as "item 1".
        throw StreamError("water system block, " + entry + ": " + e.what());
    };
    // The smallest entry: a component stream ("TPF0", a class name, an empty name, two ends).
    constexpr std::size_t minStream = 8;
    int count = 0;
    try {
        count = Stream.ReadCount(minStream);
    } catch (const std::exception& e) {
        fail("occupant count", e);
    }
    for (int k = 0; k < count; ++k) {
        try {
            // Made without initialisation, as the stored properties are loaded straight
            // afterwards; the same holds for the items and records below.
            std::unique_ptr<TBunObject> occupant = Occupants->NewItem(false);
            occupant->ReadFromStream(Stream, Deep);
            Occupants->Add(std::move(occupant));
        } catch (const std::exception& e) {
            fail("occupant " + std::to_string(k + 1), e);
        }
    }
    try {
        // Items and records carry one leading byte before their stream, so their smallest size is
        // one more than an occupant's.
        count = Stream.ReadCount(1 + minStream);
    } catch (const std::exception& e) {
        fail("item count", e);
    }
    for (int k = 0; k < count; ++k) {
        try {
            const int type = Stream.ReadByte();
            // Tested before creation because CreateByType returns null for a type without a class,
            // and the result is used at once.
            if (!IsItemType(type)) throw StreamError("type " + std::to_string(type) + " names no water item");
            // A new system already holds these two, so their data is read into the existing
            // objects. Creating them again would duplicate the potable item, and for stormwater
            // CreateByType would return null. If one is absent, it is added first.
            if (type == wawPotable || type == wawStormwater) {
                TWater* existing = Waters->FindByType(type);
                if (!existing) existing = static_cast<TWater*>(Waters->Add(Waters->CreateByType(type, false)));
                existing->ReadFromStream(Stream, Deep);
                continue;
            }
            std::unique_ptr<TWater> item = Waters->CreateByType(type, false);
            item->ReadFromStream(Stream, Deep);
            Waters->Add(std::move(item));
        } catch (const std::exception& e) {
            fail("item " + std::to_string(k + 1), e);
        }
    }
    try {
        count = Stream.ReadCount(1 + minStream);
    } catch (const std::exception& e) {
        fail("record count", e);
    }
    for (int k = 0; k < count; ++k) {
        try {
            const int kind = Stream.ReadByte();
            std::unique_ptr<TWatOccupantWater> record = OccupantWaters->CreateByKind(kind, false);
            // CreateByKind returns null for waoNone and unknown bytes, so this check must stand
            // before the record is read.
            if (!record) throw StreamError("kind " + std::to_string(kind) + " names no occupant record");
            record->ReadFromStream(Stream, Deep);
            OccupantWaters->Add(std::move(record));
        } catch (const std::exception& e) {
            fail("record " + std::to_string(k + 1), e);
        }
    }
}

}  // namespace zor
