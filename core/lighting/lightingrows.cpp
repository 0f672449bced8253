/*
 * Prepares a zone's lighting objects for display, turns them into grid cells and works out the
 * sizes, default wattage and zone types offered during entry. PrepareZoneLighting changes the
 * objects: zone type, height and zone area come first, then the shares, and last the lengths,
 * which are taken from the lit area. LightingRowTexts only reads the objects, so it shows what the
 * preparation left in them. Names and zone types come from the tables that LightingTables holds at
 * the time of the call.
 */
#include "lighting/lightingrows.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "building/designvariation.h"
#include "building/zone.h"
#include "lighting/lighting.h"
#include "lighting/lightingtables.h"
#include "platform/toolkit.h"

namespace zor {

namespace {

// The square root of a lit area; a negative area (a share below 0 stored by an older program)
// gives 0 rather than a not-a-number that the file and the reports would carry on.
float SideOf(float Area) { return Area > 0 ? std::sqrt(Area) : 0.0f; }

void TakeZoneSize(TLighting& Lighting, const TZone& Zone) {
    if (Lighting.liHeight == 0) Lighting.liHeight = Zone.znCeilingHeight;
    Lighting.liZoneArea = Zone.FloorArea;
}

std::string Lower(std::string Text) {
    // The unsigned char parameter matters: std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(Text.begin(), Text.end(), Text.begin(), [](unsigned char c) { return std::tolower(c); });
    return Text;
}

std::string Millimetres(float Metres) { return FormatFixed(static_cast<double>(Metres) * 1000.0, 0); }

}  // namespace

ZoneLightings LightingsOf(const TZone& Zone) {
    ZoneLightings l;
    l.Main = dynamic_cast<TLighting*>(Zone.Lighting.get());
    if (Zone.IsLivingKitchen()) l.Kitchen = dynamic_cast<TLighting*>(Zone.KitchenLighting.get());
    return l;
}

void PrepareZoneLighting(TZone& Zone) {
    const ZoneLightings l = LightingsOf(Zone);
    if (!l.Main) return;
    if (l.Main->GetliZoneType() == -1) {
        // A negative type would turn into a huge unsigned number, so the single bound check below
        // catches it as well as a type past the end.
        const auto type = static_cast<std::size_t>(Zone.znType);
        const char* name = type < gZoneTypeNames.size() ? gZoneTypeNames[type] : "";
        l.Main->SetliZoneType(LightingSelectionIDByName(LightingTables().ZoneTypes.get(), name));
    }
    if (TDesignVariation* dv = Zone.OwningVariation()) dv->CalcFloorAreas();
    TakeZoneSize(*l.Main, Zone);
    if (l.Main->liPercentOfZoneArea == 0) l.Main->liPercentOfZoneArea = MaxLightingShare;
    if (l.Main->liLength == 0) l.Main->liLength = SideOf(l.Main->GetliArea());
    if (!l.Kitchen) return;
    TakeZoneSize(*l.Kitchen, Zone);
    // A kitchen share of 30 leaves the main object 70, and 130 is cut to 100 and leaves it 0. A
    // share of -5 becomes 0 here and so ends in the even split of 50 and 50.
    l.Kitchen->liPercentOfZoneArea = std::clamp(l.Kitchen->liPercentOfZoneArea, 0, MaxLightingShare);
    if (l.Kitchen->liPercentOfZoneArea == 0) {
        l.Main->liPercentOfZoneArea = l.Kitchen->liPercentOfZoneArea = MaxLightingShare / 2;
    } else {
        l.Main->liPercentOfZoneArea = MaxLightingShare - l.Kitchen->liPercentOfZoneArea;
    }
    // Both lengths are overwritten on each call, whereas an undivided zone keeps a length that is
    // not 0.
    l.Main->liLength = SideOf(l.Main->GetliArea());
    l.Kitchen->liLength = SideOf(l.Kitchen->GetliArea());
}

LightingRowCells LightingRowTexts(const TZone& Zone, const TLighting& Lighting) {
    const LightingLibrary& t = LightingTables();
    // The order of these values is the order of the cells. The array would also accept fewer
    // values and leave the last cells blank without a compile error, so keep the count at
    // fourteen. An ID that its table does not hold gives a blank cell.
    return {Zone.boName,
            LightingSelectionNameByID(t.ZoneTypes.get(), Lighting.GetliZoneType()),
            FormatFixed(Lighting.GetliAnnualEnergyConsumed(), 2),
            Millimetres(Lighting.liLength),
            Millimetres(Lighting.GetliWidth()),
            Millimetres(Lighting.liHeight),
            LightingSelectionNameByID(t.Surfaces.get(), Lighting.liSurfaceReflection),
            LightingSelectionNameByID(t.Luminations.get(), Lighting.liLuminationType),
            IntToText(Lighting.liNumLumination),
            LightingSelectionNameByID(t.Lamps.get(), Lighting.liLampType),
            IntToText(Lighting.GetliLampWattage()),
            IntToText(Lighting.liNumLamps),
            LightingSelectionNameByID(t.Dimmings.get(), Lighting.liDimming),
            LightingSelectionNameByID(t.Switchings.get(), Lighting.liSwitching)};
}

// For 20 m² and a length of 5000 mm the width is 20 / 5 = 4 m, returned as 4000.
double LightingWidthForLength(double LitArea, double LengthMm) {
    // The length is typed in millimetres and the area is in m²: width (m) = area / length (m).
    return LengthMm > 0 ? LitArea / (LengthMm / 1000.0) * 1000.0 : 0.0;
}

LightingShareSize LightingSizeForShare(double Percent, double ZoneArea) {
    // Written as "not greater than 0" so that a not-a-number is turned away too. A share of 25 in
    // a zone of 36 m² passes and gives 9 m² with sides of 3000 mm.
    if (!(Percent > 0) || !(ZoneArea > 0)) return {};
    const double area = Percent / 100.0 * ZoneArea;
    return {area, std::sqrt(area) * 1000.0};
}

int DefaultLampWattage(const std::string& LampDescription) {
    // Keep the names here in lower case: only the description is lowered before the comparison,
    // and spaces and punctuation must match exactly.
    static const std::pair<const char*, int> defaults[] = {
        {"incandescent gls", 60},
        {"low voltage tungsten halogen + transformer", 20},
        {"mains voltage halogen", 75},
        {"compact fluorescent (integrated ballast)", 13},
        {"compact fluorescent + electronic ballast", 13},
    };
    const std::string lamp = Lower(LampDescription);
    for (const auto& [name, watts] : defaults)
        if (lamp == name) return watts;
    return 20;
}

std::vector<const TLightingSelection*> OfferedLightingZoneTypes(bool Changeable) {
    std::vector<const TLightingSelection*> rows;
    const LightingSelections* table = LightingTables().ZoneTypes.get();
    if (!table) return rows;
    if (!Changeable) {
        // The pointers are borrowed from the table and dangle once it is freed or loaded again.
        for (const auto& row : table->Rows) rows.push_back(row.get());
        return rows;
    }
    // These are positions counted from 0 in file order, not IDs. A table of six rows offers the
    // rows at 3 and 5 only.
    for (std::size_t position : {3u, 5u, 6u, 7u})
        if (position < table->Rows.size()) rows.push_back(table->Rows[position].get());
    return rows;
}

}  // namespace zor
