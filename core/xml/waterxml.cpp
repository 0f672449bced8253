// The WaterSystem element of a design variation with its occupants, water items and per-occupant
// records. The inputs travel both ways; the totals, seasonal lists, use sums and the items' results
// are written for the outside tools and passed over on reading, where the model recomputes them.
#include <array>
#include <optional>
#include <string_view>

#include "building/designvariation.h"
#include "platform/toolkit.h"
#include "water/watersystem.h"
#include "water/watertables.h"
#include "xml/runtimexml.h"
#include "xml/xmltext.h"

namespace zor {

namespace {

// An item's element is its class's name without the "T"; reading turns the name into the type to
// create (a lawn is a garden item whose waWaterType tag then makes it a lawn).
struct ItemElement {
    const char* Name;
    TWAWaterType Type;
};
constexpr std::array<ItemElement, 21> kItemElements = {{
    {"WatDishwasher", wawDishwasher},
    {"WatKitchenSinkTap", wawKitchenSink},
    {"WatClothesWasher", wawClothesWasher},
    {"WatLaundryTubTap", wawLaundryTub},
    {"WatShower", wawShower},
    {"WatBath", wawBath},
    {"WatIndoorSpa", wawIndoorSpa},
    {"WatBathroomBasin", wawBathroomBasin},
    {"WatToilet", wawToilet},
    {"WatAirConditioner", wawAirCon},
    {"WatSwimmingPool", wawSwimmingPool},
    {"WatOutdoorSpa", wawOutdoorSpa},
    {"WatWaterFeature", wawWaterFeature},
    {"WatGarden", wawGarden},
    {"WatCarWash", wawCarWash},
    {"WatRainwaterTank", wawRainwaterTank},
    {"WatOnsiteTreatmentSystem", wawOnsiteTreatmentSystem},
    {"WatGreywaterDiversion", wawGreywaterDiversion},
    {"WatWaterBore", wawBore},
    {"WatPotablewater", wawPotable},
    {"WatStormwater", wawStormwater},
}};

// wawIndoorNone for a name that is no item element.
TWAWaterType ItemTypeOfElement(std::string_view Name) {
    for (const ItemElement& e : kItemElements)
        if (Name == e.Name) return e.Type;
    return wawIndoorNone;
}

std::string Dec2(double Value) { return FloatToStrDec2(Value); }

using SystemFigure = float (TWaterSystem::*)() const;
using SystemSeasons = void (TWaterSystem::*)(Seasons&) const;

constexpr std::array<std::pair<const char*, SystemFigure>, 5> kDailySources = {{
    {"wsDailyGreywaterUse", &TWaterSystem::GetwsDailyGreywaterUse},
    {"wsDailyTreatedWaterUse", &TWaterSystem::GetwsDailyTreatedWaterUse},
    {"wsDailyRainWaterUse", &TWaterSystem::GetwsDailyRainWaterUse},
    {"wsDailyBoreWaterUse", &TWaterSystem::GetwsDailyBoreWaterUse},
    {"wsDailyPotableWaterUse", &TWaterSystem::GetwsDailyPotableWaterUse},
}};

constexpr std::array<std::pair<const char*, SystemFigure>, 20> kFixtureTotals = {{
    {"wsWaterUse", &TWaterSystem::GetwsWaterUse},
    {"wsIndoorWaterUse", &TWaterSystem::GetwsIndoorWaterUse},
    {"wsOutdoorWaterUse", &TWaterSystem::GetwsOutdoorWaterUse},
    {"wsKitchenSinkWaterUse", &TWaterSystem::GetwsKitchenSinkWaterUse},
    {"wsClothesWasherWaterUse", &TWaterSystem::GetwsClothesWasherWaterUse},
    {"wsLaundryTubWaterUse", &TWaterSystem::GetwsLaundryTubWaterUse},
    {"wsBathWaterUse", &TWaterSystem::GetwsBathWaterUse},
    {"wsSpaIndoorWaterUse", &TWaterSystem::GetwsSpaIndoorWaterUse},
    {"wsBathroomBasinWaterUse", &TWaterSystem::GetwsBathroomBasinWaterUse},
    {"wsToiletWaterUse", &TWaterSystem::GetwsToiletWaterUse},
    {"wsAirConWaterUse", &TWaterSystem::GetwsAirConWaterUse},
    {"wsDishwasherWaterUse", &TWaterSystem::GetwsDishwasherWaterUse},
    {"wsShowerWaterUse", &TWaterSystem::GetwsShowerWaterUse},
    {"wsSpaOutdoorWaterUse", &TWaterSystem::GetwsSpaOutdoorWaterUse},
    {"wsGardenWaterUse", &TWaterSystem::GetwsGardenWaterUse},
    {"wsWaterFeatureWaterUse", &TWaterSystem::GetwsWaterFeatureWaterUse},
    {"wsSwimmingPoolWaterUse", &TWaterSystem::GetwsSwimmingPoolWaterUse},
    {"wsCarWashWaterUse", &TWaterSystem::GetwsCarWashWaterUse},
    {"wsLawnWaterUse", &TWaterSystem::GetwsLawnWaterUse},
    {"wsWaterUsageStarRating", &TWaterSystem::GetwsWaterUsageStarRating},
}};

struct SeasonalList {
    const char* List;
    const char* Child;
    SystemSeasons Getter;
};
constexpr std::array<SeasonalList, 6> kSeasonalLists = {{
    {"wsWaterDemandList", "wsWaterDemand", &TWaterSystem::GetwsWaterDemand},
    {"wsGreywaterUseList", "wsGreywaterUse", &TWaterSystem::GetwsGreywaterUse},
    {"wsRainwaterUseList", "wsRainwaterUse", &TWaterSystem::GetwsRainwaterUse},
    {"wsTreatedwaterUseList", "wsTreatedwaterUse", &TWaterSystem::GetwsTreatedwaterUse},
    {"wsPotablewaterUseList", "wsPotablewaterUse", &TWaterSystem::GetwsPotablewaterUse},
    {"wsBorewaterUseList", "wsBorewaterUse", &TWaterSystem::GetwsBorewaterUse},
}};

using OccupantFigure = float (TWatOccupant::*)() const;
constexpr std::array<std::pair<const char*, OccupantFigure>, 8> kOccupantSums = {{
    {"ocBathUse", &TWatOccupant::GetocBathUse},
    {"ocBathroomBasinUse", &TWatOccupant::GetocBathroomBasinUse},
    {"ocToiletFullFlushUse", &TWatOccupant::GetocToiletFullFlushUse},
    {"ocToiletHalfFlushUse", &TWatOccupant::GetocToiletHalfFlushUse},
    {"ocShowerUse", &TWatOccupant::GetocShowerUse},
    {"ocBathroomBasinTapUse", &TWatOccupant::GetocBathroomBasinTapUse},
    {"ocBathroomBasinTapTime", &TWatOccupant::GetocBathroomBasinTapTime},
    {"ocShowerDuration", &TWatOccupant::GetocShowerDuration},
}};

// The result lines of one item, each a tag and its figure; a nested element opens and closes
// around its own lines.
class ResultLines {
public:
    explicit ResultLines(TdmLibXML& Xml) : xml_(Xml) {}
    ResultLines& operator()(std::string_view Tag, double Value) {
        text_ += xml_.ValueElement(Tag, Dec2(Value));
        return *this;
    }
    ResultLines& Text(std::string_view Tag, std::string_view Value) {
        text_ += xml_.ValueElement(Tag, EscapeXmlText(Value));
        return *this;
    }
    ResultLines& Open(std::string_view Name) {
        text_ += xml_.OpenTag(Name);
        xml_.IndentLevel += xml_.IndentStep;
        return *this;
    }
    ResultLines& Close(std::string_view Name) {
        xml_.IndentLevel -= xml_.IndentStep;
        text_ += xml_.CloseTag(Name);
        return *this;
    }
    std::string Take() { return std::move(text_); }

private:
    TdmLibXML& xml_;
    std::string text_;
};

template <class T>
const T* As(const TWater& Item) {
    return dynamic_cast<const T*>(&Item);
}

// Table B of the item's type. A dishwasher or toilet whose rating names no row of its star table
// writes its nested element with an empty rating and zero figures: the model has no row to give.
void WriteItemResults(const TWater& Item, ResultLines& Out) {
    switch (Item.waWaterType) {
        case wawDishwasher:
            if (const auto* d = As<TWatDishwasher>(Item)) {
                Out("diColdWaterUse", d->GetdiColdWaterUse())("diHotWaterUse", d->GetdiHotWaterUse());
                const TWatCorrespondingValueStarOthers* row = d->GetdiCorrespondingValue();
                Out.Open("diCorrespondingValue")
                    .Text("Rating", row ? row->Rating : std::string())("BaseValue", row ? row->BaseValue : 0.0f)(
                        "Value", row ? row->Value : 0.0f)
                    .Close("diCorrespondingValue");
            }
            break;
        case wawKitchenSink:
            if (const auto* k = As<TWatKitchenSinkTap>(Item))
                Out("kiCorrespondingValue", k->GetkiCorrespondingValue())("kiColdWaterUse", k->GetkiColdWaterUse())(
                    "kiHotWaterUse", k->GetkiHotWaterUse());
            break;
        case wawClothesWasher:
            if (const auto* c = As<TWatClothesWasher>(Item))
                Out("clColdWaterUse", c->GetclColdWaterUse())("clHotWaterUse", c->GetclHotWaterUse())(
                    "clCapacityRating", c->GetclCapacityRating())("clCorrespondingValue", c->GetclCorrespondingValue());
            break;
        case wawLaundryTub:
            if (const auto* l = As<TWatLaundryTubTap>(Item))
                Out("laCorrespondingValue", l->GetlaCorrespondingValue())("laColdWaterUse", l->GetlaColdWaterUse())(
                    "laHotWaterUse", l->GetlaHotWaterUse());
            break;
        case wawShower:
            if (const auto* s = As<TWatShower>(Item))
                Out("shCorrespondingValue", s->GetshCorrespondingValue())("shColdWaterUse", s->GetshColdWaterUse())(
                    "shHotWaterUse", s->GetshHotWaterUse());
            break;
        case wawBath:
            if (const auto* b = As<TWatBath>(Item))
                Out("baColdWaterUse", b->GetbaColdWaterUse())("baHotWaterUse", b->GetbaHotWaterUse());
            break;
        case wawIndoorSpa:
            if (const auto* i = As<TWatIndoorSpa>(Item))
                Out("inColdWaterUse", i->GetinColdWaterUse())("inHotWaterUse", i->GetinHotWaterUse());
            break;
        case wawBathroomBasin:
            if (const auto* b = As<TWatBathroomBasin>(Item))
                Out("baCorrespondingValue", b->GetbaCorrespondingValue())("baColdWaterUse", b->GetbaColdWaterUse())(
                    "baHotWaterUse", b->GetbaHotWaterUse());
            break;
        case wawToilet:
            if (const auto* t = As<TWatToilet>(Item)) {
                Out("toLeakageRate", t->GettoLeakageRate());
                const TWatCorrespondingValueStarToilet* row = t->GettoCorrespondingValue();
                Out.Open("toCorrespondingValue")
                    .Text("Rating", row ? row->Rating : std::string())("FullFlushValue", row ? row->FullFlushValue : 0.0f)(
                        "HalfFlushValue", row ? row->HalfFlushValue : 0.0f)(
                        "AverageFlushValue", row ? row->AverageFlushValue : 0.0f)
                    .Close("toCorrespondingValue");
            }
            break;
        case wawGarden:
            if (const auto* g = As<TWatGarden>(Item))
                Out("gaColdWaterUseSummer", g->GetgaColdWaterUseSummer())("gaColdWaterUseAutumn", g->GetgaColdWaterUseAutumn())(
                    "gaColdWaterUseWinter", g->GetgaColdWaterUseWinter())("gaColdWaterUseSpring", g->GetgaColdWaterUseSpring());
            break;
        case wawRainwaterTank:
            // "raDailyFlushFlush" is the name the outside tools read.
            if (const auto* r = As<TWatRainwaterTank>(Item))
                Out("raRunoffCoefficientRoof", r->GetraRunoffCoefficientRoof())("raDailyFlushFlush", r->GetraDailyFirstFlush())(
                    "raDailyOverflow", r->GetraDailyOverflow())("raDailyDemand", r->GetraDailyDemand())(
                    "raDailyConsumption", r->GetwaWaterUse())("raAreaShedRoof", r->ShedRoofArea)(
                    "raAreaHouseRoof", r->HouseRoofArea);
            break;
        case wawOnsiteTreatmentSystem:
            if (const auto* t = As<TWatOnsiteTreatmentSystem>(Item))
                Out("trInflow", t->GettrInflow())("trDailyDemand", t->GettrDailyDemand())(
                    "trDailyConsumption", t->GetwaWaterUse());
            break;
        case wawGreywaterDiversion:
            if (const auto* g = As<TWatGreywaterDiversion>(Item))
                Out("grInflow", g->GetgrInflow())("grDailyDemand", g->GetgrDailyDemand())(
                    "grDailyConsumption", g->GetwaWaterUse());
            break;
        case wawBore:
            if (const auto* b = As<TWatWaterBore>(Item))
                Out("brDailyDemand", b->GetbrDailyDemand())("brDailyConsumption", b->GetwaWaterUse());
            break;
        case wawPotable:
            if (const auto* p = As<TWatPotablewater>(Item))
                Out("poDailyDemand", p->GetwaWaterUse())("poAnnualDemand", p->GetpoAnnualDemand());
            break;
        case wawStormwater:
            if (const auto* s = As<TWatStormwater>(Item))
                Out("stRainfallAnnual", s->GetstRainfallAnnual())("stVolumeUsedLawn", s->GetstVolumeUsedLawn())(
                    "stVolumeUsedGarden", s->GetstVolumeUsedGarden())("stVolumeUsedCarwash", s->GetstVolumeUsedCarwash())(
                    "stVolumeRainwaterFirstflush", s->GetstVolumeRainwaterFirstflush())(
                    "stVolumeRainwaterTankOverflow", s->GetstVolumeRainwaterTankOverflow())(
                    "stRunoffCoefficientCarwash", s->GetstRunoffCoefficientCarwash())(
                    "stRunoffCoefficientBricksTiles", s->GetstRunoffCoefficientBricksTiles())(
                    "stRunoffCoefficientPaving", s->GetstRunoffCoefficientPaving())(
                    "stRunoffCoefficientGravel", s->GetstRunoffCoefficientGravel())(
                    "stRunoffCoefficientConcrete", s->GetstRunoffCoefficientConcrete())(
                    "stRunoffCoefficientLawn", s->GetstRunoffCoefficientLawn())(
                    "stRunoffCoefficientGarden", s->GetstRunoffCoefficientGarden())(
                    "stRunoffCoefficientFirstFlush", s->GetstRunoffCoefficientFirstFlush())(
                    "stRunoffCoefficientRoof", s->GetstRunoffCoefficientRoof())("stAreaLawn", s->GetstAreaLawn())(
                    "stAreaGarden", s->GetstAreaGarden())("stAreaShedRoof", s->ShedRoofArea)(
                    "stAreaHouseRoof", s->HouseRoofArea)(
                    "stPercentDirectToTankShedRoof", s->GetstPercentDirectToTankShedRoof())(
                    "stPercentDirectToTankHouseRoof", s->GetstPercentDirectToTankHouseRoof());
            break;
        default: break;  // air conditioner, pool, outdoor spa, water feature, lawn, car wash
    }
}

// The whole number of a record's code child; a missing child is the empty text, which is no
// number either, and then the record's element says where.
int CodeOf(const XmlNode& Element, const char* Name) {
    if (const XmlNode child = Element.Child(Name)) return XmlIntValue(child);
    try {
        return TextToInt("");
    } catch (const ConversionError& e) {
        throw XmlError(e.what() + Element.Where());
    }
}

// The kind of an object made from its element's name must stay the kind of its class: the model
// and the project file take the class from the kind. The object has its own kind back already.
void CheckKind(bool Fits, const XmlNode& Element, const char* Tag, std::string_view Owner) {
    if (Fits) return;
    const XmlNode child = Element.Child(Tag);
    throw XmlError(child.Value().value_or("") + " does not fit " + std::string(Owner) + child.Where());
}

}  // namespace

// ---- Writing

std::string TdmLibXML::WriteWaterSystem(const TBunObject* WaterSystem) {
    const auto* system = dynamic_cast<const TWaterSystem*>(WaterSystem);
    if (!system) return {};
    // The figures are those of the inputs as they stand now, whatever the sources kept.
    system->SetSourcesRecalculate();
    std::string out = OpenTag("WaterSystem");
    IndentLevel += IndentStep;
    out += WritePublishedProperties(system);
    double daily = 0;
    for (const auto& [tag, getter] : kDailySources) {
        const float value = (system->*getter)();
        daily += value;
        out += ValueElement(tag, Dec2(value));
    }
    out += ValueElement("wsDailyWaterUse", Dec2(daily));
    for (const auto& [tag, getter] : kFixtureTotals) out += ValueElement(tag, Dec2((system->*getter)()));
    for (const SeasonalList& list : kSeasonalLists) {
        Seasons values{};
        (system->*list.Getter)(values);
        out += OpenTag(list.List);
        IndentLevel += IndentStep;
        for (const float value : values) out += ValueElement(list.Child, FloatText(value, SeasonalListFloats));
        IndentLevel -= IndentStep;
        out += CloseTag(list.List);
    }
    for (int i = 0; i < system->Occupants->GetCount(); ++i) {
        const TWatOccupant& occupant = *system->Occupants->GetItem(i);
        out += OpenTag("Occupant");
        IndentLevel += IndentStep;
        out += WritePublishedProperties(&occupant);
        for (const auto& [tag, getter] : kOccupantSums) out += ValueElement(tag, Dec2((occupant.*getter)()));
        IndentLevel -= IndentStep;
        out += CloseTag("Occupant");
    }
    for (int i = 0; i < system->Waters->GetCount(); ++i) out += WriteWaterItem(*system->Waters->GetItem(i));
    out += WriteOccupantWaters(*system);
    IndentLevel -= IndentStep;
    return out + CloseTag("WaterSystem");
}

std::string TdmLibXML::WriteOccupantWaters(const TWaterSystem& WaterSystem) {
    std::string out;
    for (int i = 0; i < WaterSystem.OccupantWaters->GetCount(); ++i)
        out += WriteObjectElement("OccupantWater", WaterSystem.OccupantWaters->GetItem(i));
    return out;
}

std::string TdmLibXML::WriteWaterItem(const TWater& Item) {
    const std::string name = Item.ClassName().substr(1);
    std::string out = OpenTag(name);
    IndentLevel += IndentStep;
    out += WritePublishedProperties(&Item);
    ResultLines results(*this);
    results("waWaterUse", Item.GetwaWaterUse());
    WriteItemResults(Item, results);
    out += results.Take();
    if (!Item.waWaterSource.empty()) {
        std::string sources;
        for (const std::string& source : Item.waWaterSource) sources += (sources.empty() ? "" : ",") + source;
        // Escaped, unlike the other tools do it: an entry a file brought in may hold any text,
        // and the model's own names come out the same either way.
        out += ValueElement("waWaterSource", EscapeXmlText(sources));
    }
    IndentLevel -= IndentStep;
    return out + CloseTag(name);
}

// ---- Reading

void TdmLibXML::ReadWaterSystem(TBunObject* WaterSystem, const XmlNode& Element) {
    auto* system = dynamic_cast<TWaterSystem*>(WaterSystem);
    if (!system || !Element) return;
    ReadPublishedProperties(*system, Element);
    const std::vector<XmlNode> children = Element.Children();
    // Items first, with the codes of the file, so that the records made for each occupant below
    // point to them; occupants before their records for the same reason.
    for (const XmlNode& child : children) ReadWaterItem(*system, child);
    for (const XmlNode& child : children) {
        if (child.Name() != "Occupant") continue;
        TWatOccupant& occupant = *system->AddOccupant();
        const int drawn = occupant.boCode;
        ReadPublishedProperties(occupant, child);
        for (int i = 0; i < system->OccupantWaters->GetCount(); ++i) {
            TWatOccupantWater& record = *system->OccupantWaters->GetItem(i);
            if (record.owOccupantBOCode == drawn) record.owOccupantBOCode = occupant.boCode;
        }
    }
    for (const XmlNode& child : children) {
        if (child.Name() != "OccupantWater") continue;
        // Each code is converted when a record is first compared with it, so an element that
        // meets no record is never looked at.
        std::optional<int> occupantCode, itemCode;
        for (int i = 0; i < system->OccupantWaters->GetCount(); ++i) {
            TWatOccupantWater& record = *system->OccupantWaters->GetItem(i);
            if (!occupantCode) occupantCode = CodeOf(child, "owOccupantBOCode");
            if (*occupantCode != record.owOccupantBOCode) continue;
            if (!itemCode) itemCode = CodeOf(child, "owWaterEntityBOCode");
            if (*itemCode != record.owWaterEntityBOCode) continue;
            const TWAOccupantWaterType kind = record.owOccupantWaterType;
            ReadPublishedProperties(record, child);
            const bool fits = record.owOccupantWaterType == kind;
            record.owOccupantWaterType = kind;
            CheckKind(fits, child, "owOccupantWaterType", "a record of " + record.ClassName());
        }
    }
    // What a project file's read does after the block: the items that hold the house's roof get
    // it, and the stormwater its rainfall years; every balance is then run afresh.
    if (const auto* dv = dynamic_cast<const TDesignVariation*>(system->Owner())) system->SetHouseRoofArea(dv->HouseRoofArea());
    system->UpdateStormwaterRainfall();
    system->SetSourcesRecalculate();
}

void TdmLibXML::ReadWaterItem(TWaterSystem& WaterSystem, const XmlNode& Element) {
    const std::string name = Element.Name();
    const TWAWaterType type = ItemTypeOfElement(name);
    if (type == wawIndoorNone) return;
    // A system holds one potable-water and one stormwater item from its creation: filled, not added.
    TWater* item = type == wawPotable || type == wawStormwater ? WaterSystem.FindWaterByType(type) : nullptr;
    if (!item) item = WaterSystem.AddWater(type);
    if (!item) return;
    ReadPublishedProperties(*item, Element);
    const bool fits = item->waWaterType == type || (type == wawGarden && item->waWaterType == wawLawn);
    if (!fits) item->waWaterType = type;
    CheckKind(fits, Element, "waWaterType", "element " + name);
    ReadWaterSource(Element, *item);
}

void TdmLibXML::ReadWaterSource(const XmlNode& Element, TWater& Item) {
    const std::optional<std::string> text = Element.Child("waWaterSource").Value();
    if (!text) return;
    // Appended to what the item lists: a split at each comma, blanks trimmed; a text that starts
    // with a comma is one entry as it stands.
    std::string rest = Trim(UnescapeXmlText(*text));
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        if (comma == std::string::npos || comma == 0) {
            Item.waWaterSource.push_back(rest);
            break;
        }
        Item.waWaterSource.push_back(Trim(std::string_view(rest).substr(0, comma)));
        rest = Trim(std::string_view(rest).substr(comma + 1));
    }
}

}  // namespace zor
