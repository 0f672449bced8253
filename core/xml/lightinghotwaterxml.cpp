// The lighting and hot-water sections of a DesignVariation element. A zone's Lighting element and
// the variation's HotwaterSystem element carry the objects' published properties, which are read
// back, and the figures the modules compute from them, which are written for the outside tools only.
// The tools read the figures by their tag names and positions, quirks included: the system's shower
// time stands twice, the storage losses repeat the losses and the active month has two decimals.
#include <memory>
#include <string>
#include <string_view>

#include "config/globals.h"
#include "hotwater/hotwaters.h"
#include "lighting/lighting.h"
#include "platform/errors.h"
#include "platform/toolkit.h"
#include "xml/runtimexml.h"
#include "xml/xmltext.h"

namespace zor {

namespace {

// Ties a tag name to the getter that supplies its figure, so that WriteLighting can write them all
// in one loop. The getter must be const, take no argument and return float.
struct LightingFigure {
    const char* Name;
    float (TLighting::*Get)() const;
};
// The order of the rows is the order of the elements in the output. A new row in the middle shifts
// the ones after it, which matters to tools that read by position.
constexpr LightingFigure kLightingFigures[] = {
    {"liMaintainedIlluminance", &TLighting::GetliMaintainedIlluminance},
    {"liMaintainedLumensProvided", &TLighting::GetliMaintainedLumensProvided},
    {"liThresholdLMR", &TLighting::GetliThresholdLMR},
    {"liArea", &TLighting::GetliArea},
    {"liAcceptableTMI", &TLighting::GetliAcceptableTMI},
    {"liRoomIndex", &TLighting::RoomIndex},
    {"liUtilisationFactor", &TLighting::GetliUtilisationFactor},
    {"liMaintenanceFactor", &TLighting::GetliMaintenanceFactor},
    {"liGearWattage", &TLighting::GetliGearWattage},
    {"liMaintainedLES", &TLighting::GetliMaintainedLES},
    {"liLumenTopUp", &TLighting::GetliLumenTopUp},
    {"liTopUpWattage", &TLighting::GetliTopUpWattage},
    {"liEffectiveZoneWattage", &TLighting::GetliEffectiveZoneWattage},
    {"liAnnualEnergyConsumed", &TLighting::GetliAnnualEnergyConsumed},
    {"liAnnualCO2Consumed", &TLighting::GetliAnnualCO2Consumed},
    {"liPlannedWattage", &TLighting::GetliPlannedWattage},
    {"liPlannedAnnualEnergyConsumed", &TLighting::GetliPlannedAnnualEnergyConsumed},
};

// The totals of the systems that precede the net energy demand, and those that follow it.
struct TotalFigure {
    const char* Name;
    float (THotwaters::*Get)() const;
};
// Written in this order ahead of hwTotalNetEnergyDemand. The demand itself has no row because its
// getter and its unit depend on the project, which a name and one getter cannot express.
constexpr TotalFigure kTotalsBeforeDemand[] = {
    {"hwDailyShowerTime", &THotwaters::GethwDailyShowerTime},
    {"hwTotalDailyShowerWaterUse", &THotwaters::GethwTotalDailyShowerWaterUse},
    {"hwTotalDailyBathWaterUse", &THotwaters::GethwTotalDailyBathWaterUse},
    {"hwTotalDailyOtherWaterUse", &THotwaters::GethwTotalDailyOtherWaterUse},
    {"hwTotalDailyWaterUse", &THotwaters::GethwTotalDailyWaterUse},
    {"hwTotalDailyPipeLosses", &THotwaters::GethwTotalDailyPipeLosses},
    {"hwTotalDailyEnergyDemand", &THotwaters::GethwTotalDailyEnergyDemand},
    {"hwTotalSavings", &THotwaters::GethwTotalSavings},
    {"hwTotalSolarSavings", &THotwaters::GethwTotalSolarSavings},
    {"hwTotalSolidFuelBoosterSavings", &THotwaters::GethwTotalSolidFuelBoosterSavings},
    {"hwTotalHeatRecoverySavings", &THotwaters::GethwTotalHeatRecoverySavings},
    {"hwTotalShowerTepidWaterReturnSavings", &THotwaters::GethwTotalShowerTepidWaterReturnSavings},
    {"hwTotalSolarStorageLosses", &THotwaters::GethwTotalSolarStorageLosses},
    {"hwTotalLosses", &THotwaters::GethwTotalLosses},
    {"hwTotalStorageLosses", &THotwaters::GethwTotalLosses},
    {"hwTotalMaintenanceRate", &THotwaters::GethwTotalMaintenanceRate},
    {"hwTotalControlLosses", &THotwaters::GethwTotalControlLosses},
};
// Kept apart from the table above so that the demand and its unit element land between the two
// groups.
constexpr TotalFigure kTotalsAfterDemand[] = {
    {"hwStarRating", &THotwaters::GethwStarRating},
    {"hwTotalAnnualEmissions", &THotwaters::GethwTotalAnnualEmissions},
    {"hwTotalReferenceAnnualEmissions", &THotwaters::GethwTotalReferenceAnnualEmissions},
};

// The daily figures of a system between its occupants and its energy demand.
struct SystemFigure {
    const char* Name;
    float (THotwater::*Get)() const;
};
// Follows the second shower time in WriteHotwater and ends where the daily energy demand begins.
constexpr SystemFigure kDailyFigures[] = {
    {"hwDailyBathWaterUse", &THotwater::GethwDailyBathWaterUse},
    {"hwDailyOtherWaterUse", &THotwater::GethwDailyOtherWaterUse},
    {"hwDailyWaterUse", &THotwater::GethwDailyWaterUse},
    {"hwDailySolarSavings", &THotwater::GethwDailySolarSavings},
    {"hwDailySolidFuelBoosterSavings", &THotwater::GethwDailySolidFuelBoosterSavings},
    {"hwDailyHeatRecoverySavings", &THotwater::GethwDailyHeatRecoverySavings},
    {"hwDailySolarStorageLosses", &THotwater::GethwDailySolarStorageLosses},
    {"hwDailyStorageLoss", &THotwater::GethwDailyStorageLoss},
    {"hwDailySavings", &THotwater::GethwDailySavings},
    {"hwDailyMaintenanceRateCalc", &THotwater::GethwDailyMaintenanceRateCalc},
    {"hwDailyControlLosses", &THotwater::GethwDailyControlLosses},
    {"hwDailyPipeloss", &THotwater::GethwDailyPipeloss},
};
// Written after the annual energy demand and before the active month.
constexpr SystemFigure kAnnualFigures[] = {
    {"hwAnnualSolidFuelBoosterSavings", &THotwater::GethwAnnualSolidFuelBoosterSavings},
    {"hwAnnualSolidFuelBoosterEmissions", &THotwater::GethwAnnualSolidFuelBoosterEmissions},
    {"hwEmissions", &THotwater::GethwEmissions},
    {"hwStarRating", &THotwater::GethwStarRating},
};

// The variation holds the modules' objects by their base classes; only the modules make them.
template <class T, class Object>
T& ModuleObject(Object& Item, const char* Section) {
    // The cast is made on the pointer, so a wrong class gives null and can be reported with the
    // section and the actual class name; a cast on the reference would throw std::bad_cast without
    // them. The result refers to the same object, and ownership does not change. T carries the
    // const for the writers.
    auto* typed = dynamic_cast<T*>(&Item);
    if (!typed) throw InternalError(std::string("Internal error: ") + Section + " - " + Item.ClassName() + " given");
    return *typed;
}

}  // namespace

// ---- Lighting

std::string TdmLibXML::WriteLighting(const TBunObject& Lighting) {
    const TLighting& lighting = ModuleObject<const TLighting>(Lighting, "WriteLighting");
    std::string out = OpenTag("Lighting");
    // IndentLevel is shared by the writing methods, so each raise needs its matching drop. It goes
    // up after the opening tag and down before the closing one, which keeps both tags at the same
    // level.
    IndentLevel += IndentStep;
    out += WritePublishedProperties(&lighting);
    // The brackets around lighting.*figure.Get are needed, because the call would otherwise bind
    // before the member pointer is applied.
    for (const LightingFigure& figure : kLightingFigures)
        out += ValueElement(figure.Name, FloatToStrDec2((lighting.*figure.Get)()));
    // Stands outside the table because its getter's result is written as a truth value and not as
    // a number.
    out += ValueElement("liIsChangeableZoneType", BoolText(lighting.GetliIsChangeableZoneType()));
    IndentLevel -= IndentStep;
    return out + CloseTag("Lighting");
}

// ---- Hot water

std::string TdmLibXML::WriteValueWithUnit(std::string_view Name, std::string_view Unit, float Value) const {
    // Writes two elements, the value and its unit: hwAnnualEnergyDemand with "GJ" gives
    // hwAnnualEnergyDemand and hwAnnualEnergyDemand_unit. A zero, negative zero included, is
    // written as the fixed text "0.0"; other values go through the one-decimal formatter. The name
    // is copied to a string so that the suffix can be appended.
    const std::string name(Name);
    return ValueElement(name, Value == 0 ? "0.0" : FloatToStrDec1(Value)) + ValueElement(name + "_unit", Unit);
}

std::string TdmLibXML::WriteHotwaterSystem(const TBunList* Hotwaters) {
    // Without a list there is no element at all, rather than an empty one.
    if (!Hotwaters) return {};
    const THotwaters& list = ModuleObject<const THotwaters>(*Hotwaters, "WriteHotwaterSystem");
    // Chooses the getter and the unit text together. No conversion takes place here, so a unit
    // must not be changed without its getter.
    const bool kWh = Program().ProjectHevzo;
    std::string out = OpenTag("HotwaterSystem");
    IndentLevel += IndentStep;
    out += ValueElement("hwOccupants", FloatToStrDec1(list.GethwOccupants()));
    for (const TotalFigure& figure : kTotalsBeforeDemand)
        out += ValueElement(figure.Name, FloatToStrDec2((list.*figure.Get)()));
    out += kWh ? WriteValueWithUnit("hwTotalNetEnergyDemand", "kWh", list.GethwTotalNetEnergyDemandkWh())
               : WriteValueWithUnit("hwTotalNetEnergyDemand", "GJ", list.GethwTotalNetEnergyDemand());
    for (const TotalFigure& figure : kTotalsAfterDemand)
        out += ValueElement(figure.Name, FloatToStrDec2((list.*figure.Get)()));
    // The reference system is a plain set of inputs: its parts and figures are not the house's.
    out += WriteObjectElement("ReferenceSystem", &list.ReferenceSystem());
    // Systems go out in list order, and ReadHotwaterSystem appends them in element order, so the
    // order survives a round trip.
    for (int i = 0; i < list.GetCount(); ++i) out += WriteHotwater(*list.GetHotwater(i));
    IndentLevel -= IndentStep;
    return out + CloseTag("HotwaterSystem");
}

std::string TdmLibXML::WriteHotwater(const THotwater& Hotwater) {
    const THotwater& h = Hotwater;
    const bool kWh = Program().ProjectHevzo;
    std::string out = OpenTag("Hotwater");
    IndentLevel += IndentStep;
    out += WritePublishedProperties(&h);
    // The flags decide whether the parts are written, so a part whose flag is off does not reach
    // the file.
    if (h.hwHasHotwaterShower) out += WriteObjectElement("HotwaterShower", h.Shower.get());
    if (h.hwHasHotwaterSolar) out += WriteObjectElement("HotwaterSolar", h.Solar.get());
    // Formatted once, so the two hwDailyShowerTime elements around hwOccupants carry the same
    // text.
    const std::string showerTime = FloatToStrDec2(h.GethwDailyShowerTime());
    out += ValueElement("hwDailyShowerTime", showerTime);
    out += ValueElement("hwOccupants", FloatToStrDec1(h.GethwOccupants()));
    out += ValueElement("hwDailyShowerTime", showerTime);
    for (const SystemFigure& figure : kDailyFigures)
        out += ValueElement(figure.Name, FloatToStrDec2((h.*figure.Get)()));
    // Outside kWh projects the daily demand is in MJ while the annual one below is in GJ, so the
    // two units must not be aligned.
    out += kWh ? WriteValueWithUnit("hwDailyEnergyDemand", "kWh", h.GethwDailyEnergyDemandkWh())
               : WriteValueWithUnit("hwDailyEnergyDemand", "MJ", h.GethwDailyEnergyDemand());
    out += kWh ? WriteValueWithUnit("hwAnnualEnergyDemand", "kWh", h.GethwAnnualEnergyDemandkWh())
               : WriteValueWithUnit("hwAnnualEnergyDemand", "GJ", h.GethwAnnualEnergyDemand());
    for (const SystemFigure& figure : kAnnualFigures)
        out += ValueElement(figure.Name, FloatToStrDec2((h.*figure.Get)()));
    out += ValueElement("hwActiveMonth", FloatToStrDec2(h.GethwActiveMonth()));
    IndentLevel -= IndentStep;
    return out + CloseTag("Hotwater");
}

// Adds to the list without emptying it, so systems already there stay in front of those read. A
// null list or an absent element changes nothing. The reference system is filled in place, and
// children with other names, the computed figures among them, are passed over.
void TdmLibXML::ReadHotwaterSystem(TBunList* Hotwaters, const XmlNode& Element) {
    if (!Hotwaters || !Element) return;
    THotwaters& list = ModuleObject<THotwaters>(*Hotwaters, "ReadHotwaterSystem");
    for (const XmlNode& child : Element.Children()) {
        const std::string name = child.Name();
        if (name == "ReferenceSystem") {
            ReadPublishedProperties(list.ReferenceSystem(), child);
        } else if (name == "Hotwater") {
            // Appended only once read: a system the file cannot fill does not join the list.
            std::unique_ptr<TBunObject> item = list.NewItem(true);
            // The class is checked while item still owns the object, so a wrong class or a failed
            // read destroys it and the list stays as it was.
            THotwater& system = ModuleObject<THotwater>(*item, "ReadHotwaterSystem");
            ReadHotwater(system, child);
            // Hands the object from the base-class pointer to a typed one. Without the release
            // both pointers would delete it; system stays valid because it refers to the object
            // and not to the pointer.
            item.release();
            list.AddHotwater(std::unique_ptr<THotwater>(&system));
        }
    }
}

void TdmLibXML::ReadHotwater(THotwater& Hotwater, const XmlNode& Element) {
    // Comes first because reading the properties may set the two flags tested next.
    ReadPublishedProperties(Hotwater, Element);
    // With neither part switched on the children are not looked at, even if the element holds part
    // elements.
    if (!Hotwater.hwHasHotwaterShower && !Hotwater.hwHasHotwaterSolar) return;
    for (const XmlNode& child : Element.Children()) {
        const std::string name = child.Name();
        if (name == "HotwaterShower")
            ReadPublishedProperties(*Hotwater.Shower, child);
        else if (name == "HotwaterSolar")
            ReadPublishedProperties(*Hotwater.Solar, child);
    }
}

}  // namespace zor
