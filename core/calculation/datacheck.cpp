// The data check of the project page, the current design variation and its zones: every finding
// is one line of the data-check errors (which refuse the run) or warnings (only shown).
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string>
#include <system_error>

#include "building/designvariation.h"
#include "building/floorceiling.h"
#include "building/internalwall.h"
#include "building/modulehooks.h"
#include "building/project.h"
#include "building/zone.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "platform/paths.h"
#include "platform/userinterface.h"

namespace zor {

namespace {

// The shortest text that reads back to the same value, without exponent.
std::string GeneralNumber(float Value) {
    // Large enough for any finite float in fixed form: the largest has 39 digits, and the smallest
    // stay below 60 characters with their leading zeros. That is why the result's error code is
    // not tested.
    char buffer[64];
    // The value stays a float here. Widened to double, 10000.1 would print as 10000.099609375.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, Value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

void AddError(const std::string& Text) { Program().DataCheckMessages.push_back(Text); }
void AddWarning(const std::string& Text) { Program().DataCheckWarnings.push_back(Text); }

// A range over the enum's order, so a type inserted between the two ends counts as habitable here.
// It takes in ztGarage, which IsHabitableZoneType does not.
bool IsHabitableType(TZoneTypes Type) { return Type >= ztLiving && Type <= ztGarage; }

// The engine has wind pressures for a floor opening only towards outdoor air, and the airflow
// network joins it to a zone below only when that zone is of a habitable type; anything else would
// reach the engine as an opening without pressure data and stop the run at its first ventilated hour.
void CheckFloorOpenings(const TDesignVariation& Variation) {
    for (TBunObject* item : *Variation.FloorCeilings) {
        const auto* floor = static_cast<const TElmFloorCeiling*>(item);
        if (floor->elOpeningArea <= 0 || floor->Derived) continue;
        // Only codes from 0 up are looked up as zones. The false argument goes with a lookup that
        // may find nothing, so the result is tested before use.
        const TZone* above = floor->AdjZoneA >= 0 ? Variation.Zones->getByBoCode(floor->AdjZoneA, false) : nullptr;
        if (!above) continue;  // only the zone above writes the floor's opening
        if (floor->AdjZoneB == pzOutdoorAir) continue;
        const TZone* below = floor->AdjZoneB >= 0 ? Variation.Zones->getByBoCode(floor->AdjZoneB, false) : nullptr;
        if (below && IsHabitableType(below->znType)) continue;
        // Reached by a zone below of another type and by a code that finds no zone. The message
        // then names the zone, the pseudo-zone or, failing both, "nothing".
        std::string beyond;
        if (below)
            beyond = below->boName;
        else if (const char* pseudo = PseudoZoneName(floor->AdjZoneB))
            beyond = pseudo;
        else
            beyond = "nothing";
        AddError("Floor/Ceiling (zone: " + above->boName + "): " + floor->boName + " has a ventilation opening above " +
                 beyond + ", which has no wind pressure data. Only an opening above outdoor air or a habitable zone "
                 "can be modelled.");
    }
}

// Compares each cooling trigger with the thermostat setting for the same part of the day. The NC
// and C triggers share that setting and its text, so if both are too low the same line appears
// twice. With a setting of 25, a trigger of 24.5 is an error and one of 25 passes.
void CheckThermostat(const TThermostat& t) {
    const char* day = "Day-time usage trigger temperature must not be less than corresponding thermostat setting";
    const char* waking =
        "Night-time usage waking hours trigger temperature must not be less than corresponding thermostat setting";
    const char* sleeping =
        "Night-time usage sleeping hours trigger temperature must not be less than corresponding thermostat setting";
    const struct {
        float trigger, setting;
        const char* text;
    } tests[] = {
        {t.thCoolingDaytimeUsageTriggerNC, t.thCoolingDaytimeUsage, day},
        {t.thCoolingNighttimeWakingUsageTriggerNC, t.thCoolingNighttimeWakingUsage, waking},
        {t.thCoolingNighttimeSleepingUsageTriggerNC, t.thCoolingNighttimeSleepingUsage, sleeping},
        {t.thCoolingDaytimeUsageTriggerC, t.thCoolingDaytimeUsage, day},
        {t.thCoolingNighttimeWakingUsageTriggerC, t.thCoolingNighttimeWakingUsage, waking},
        {t.thCoolingNighttimeSleepingUsageTriggerC, t.thCoolingNighttimeSleepingUsage, sleeping},
    };
    for (const auto& test : tests)
        if (test.trigger < test.setting) AddError(test.text);
}

void CheckTemperatureFolder(const TDesignVariation& Variation) {
    const std::string folder = ExtractFilePath(Variation.dvTemperatureFile);
    // A file name without a folder part has nothing to create and passes.
    if (folder.empty() || DirectoryExists(folder)) return;
    // The check waits here for an answer. Yes creates the folder with its missing parents; any
    // other answer becomes an error, which refuses the run.
    const int answer = UI().MessageDlg("",
                                       "Directory for Temperature File does not exist.\r\r"
                                       "Do you want it to be auto created?",
                                       MsgDlgType::Confirmation, mbYesNo);
    if (answer == mrYes) {
        std::error_code error;
        std::filesystem::create_directories(ResolvePath(folder), error);
        if (error || !DirectoryExists(folder))
            UI().MessageDlg("", "Failure creating directory for Temperature File.", MsgDlgType::Error, mbOK);
    } else {
        AddError("Design variation (" + Variation.boName + "): Directory for Temperature File does not exist.");
    }
}

}  // namespace

void TProject::CheckProject() {
    // Findings are added to the program's lists without emptying them, so the caller clears them
    // first, as CheckData does. No finding ends the check early: the user gets them all in one
    // pass.
    if (prClientPostcode == 0) AddError("Project page: Postcode has not been entered.");
    if (prClientState.empty()) AddError("Project page: State has not been set.");
    if (prClimateZone == -1) AddError("Project page: Climate Zone has not been set.");
    // Kept ahead of the variation's check, which reads dvTemperatureFile when it looks for the
    // folder.
    UpdateTemperatureFile();
    if (TDesignVariation* dv = Current()) dv->CheckDesignVariation();
}

void TDesignVariation::CheckDesignVariation() {
    if (Zones->GetCount() == 0)
        AddError("Zone page: No Zones have been created.");
    else
        Zones->Check();
    FloorCeilings->CheckAll();
    // Kept apart from CheckAll because it needs the types of the zones on both sides, which it
    // looks up in the variation.
    CheckFloorOpenings(*this);
    InternalWalls->CheckAll();
    for (const auto& list : ConstructionLists) list->CheckLayers();
    WindowConstructions()->CheckLibraries();
    RoofWindowConstructions()->CheckLibraries();
    auto& warnings = Program().DataCheckWarnings;
    for (const std::string& library : Program().ExpiredLibraries) {
        const std::string line = library + " has expired.";
        // The whole line is compared, so a library that stands twice in ExpiredLibraries, or was
        // already reported, gives one warning.
        if (std::find(warnings.begin(), warnings.end(), line) == warnings.end()) warnings.push_back(line);
    }
    Ventilation->Check();
    if (Program().UsingThermostat) CheckThermostat(*Thermostat);
    // Configuration can be null, hence the pointer test first. The folder matters only when a
    // temperature file is to be written.
    if (Program().Configuration && Program().Configuration->WriteTemperatureFile) CheckTemperatureFolder(*this);
    CheckShowerOrBath(Hotwaters.get());
}

void TZones::Check() {
    auto* dv = dynamic_cast<TDesignVariation*>(Owner());
    // The areas are worked out before the loop because TZone::Check compares FloorArea with 0 and
    // would otherwise judge old figures.
    if (dv) dv->FloorCeilings->CalcZoneFloorAreas();
    for (TBunObject* item : *this) static_cast<TZone*>(item)->Check();
    // Zones whose owner is not a design variation are still checked one by one, but the
    // Living/Kitchen count needs the variation's rating mode. The two tests together demand
    // exactly one such zone.
    if (!dv || !dv->IsRatingMode()) return;
    const int livingKitchens = CountLivingKitchen();
    if (livingKitchens > 1) AddError("More than one zone of type Living/Kitchen. Only one allowed in Rating Mode");
    if (livingKitchens == 0) AddError("There are no zones of type Living/Kitchen. There must be one in Rating Mode");
}

void TZone::Check() {
    // The bracket stays open because the messages go on differently after it. A nameless zone is
    // still checked in full, its lines beginning "Zone ()".
    const std::string zone = "Zone (" + boName;
    if (boName.empty()) AddError("A zone has no name");
    if (znType == ztNone) AddError(zone + ") : Type has not been set.");
    if (znType == ztSubfloor && CeilingCount() == 0) AddError(zone + ") : Has no ceilings");
    // The branches exclude each other, so a volume gives at most one line: 10000.1 only warns,
    // 1000000 is only an error. The f on the warning limit matters for a float volume: 9999.9 is
    // stored as 9999.900390625, which would exceed a double limit of 9999.9 and warn.
    if (znVolume == 0)
        AddError(zone + ") : Volume = 0 m³");
    else if (znVolume > 999999)
        AddError(zone + ") : Volume (" + GeneralNumber(znVolume) + ") > 999999 m³");
    else if (znVolume > 9999.9f)
        AddWarning(zone + ") : Volume (" + GeneralNumber(znVolume) + ") > 9999.9 m³");
    if (znCeilingHeight == 0) AddError(zone + ") : Ceiling height above floor = 0 m");
    if (ExternalWalls->GetCount() > 0) ExternalWalls->CheckAll();
    if (HasRoofs())
        Roofs->CheckAll();
    else if (znType == ztRoofspace)
        AddError(zone + ") is of type Roof Space but has no roofs");
    if (FloorArea == 0) {
        int openings = 0;
        // One counter passes through all three kinds. Only whether it ends at 0 matters, and only
        // for the wording: the error is added either way.
        for (ElementKind kind : {ekWindows, ekRoofWindows, ekSkylights}) IterateElements(eaCount, kind, openings);
        AddError(zone + (openings == 0 ? ") : Floor area = 0m²"
                                       : ") : Floor area = 0m² and has Window/s, Roof Window/s or Skylight/s"));
    }
    // The two exempt types are those for which ZoneTypeRules switches the ceiling-fan group off,
    // so a number left over from an earlier type gives no warning.
    if (znType != ztRoofspace && znType != ztSubfloor && znCeilingFanNumber > 0)
        AddWarning(zone + ") has ceiling fans: are the fans a safe height above occupants?");
}

}  // namespace zor
