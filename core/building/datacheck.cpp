// The data check of the project page, the current design variation and its zones: every finding
// is one line of the data-check errors (which refuse the run) or warnings (only shown).
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string>
#include <system_error>

#include "building/designvariation.h"
#include "building/door.h"
#include "building/externalwall.h"
#include "building/floorceiling.h"
#include "building/internalwall.h"
#include "building/opaquelouvre.h"
#include "building/window.h"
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
    // A float in fixed notation needs fewer than 50 characters even at its smallest magnitudes, so
    // the buffer cannot run out and the error code is not examined. For example, 12000.5 gives
    // "12000.5" and 1000000 gives "1000000".
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, Value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

void AddError(const std::string& Text) { Program().DataCheckMessages.push_back(Text); }
void AddWarning(const std::string& Text) { Program().DataCheckWarnings.push_back(Text); }

// Relies on the order of the enumeration: a type inserted between ztLiving and ztGarage counts as
// habitable without any change here.
bool IsHabitableType(TZoneTypes Type) { return Type >= ztLiving && Type <= ztGarage; }

// The engine has wind pressures for a floor opening only towards outdoor air, and the airflow
// network joins it to a zone below only when that zone is of a habitable type; anything else would
// reach the engine as an opening without pressure data and stop the run at its first ventilated hour.
void CheckFloorOpenings(const TDesignVariation& Variation) {
    for (TBunObject* item : *Variation.FloorCeilings) {
        const auto* floor = static_cast<const TElmFloorCeiling*>(item);
        // Floors without an opening have nothing to model, and derived floors are left out here as
        // they are in CheckPartitionZones.
        if (floor->elOpeningArea <= 0 || floor->Derived) continue;
        const TZone* above = floor->AdjZoneA >= 0 ? Variation.Zones->getByBoCode(floor->AdjZoneA, false) : nullptr;
        if (!above) continue;  // only the zone above writes the floor's opening
        if (floor->AdjZoneB == pzOutdoorAir) continue;
        // Negative codes are not looked up as zones. They leave below null, and the text then
        // falls back to the pseudo zone's name, or to "nothing" if the code has none.
        const TZone* below = floor->AdjZoneB >= 0 ? Variation.Zones->getByBoCode(floor->AdjZoneB, false) : nullptr;
        if (below && IsHabitableType(below->znType)) continue;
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

// Compares the cooling trigger temperatures with the settings they belong to. Equal values pass:
// with a setting of 24, a trigger of 24 is accepted and one of 23.5 is an error. The NC and C
// triggers share their settings and texts, so if both are too low the same line appears twice.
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

// Unlike the other checks, this one can stop to ask the user and can change the disk. A file name
// without a folder part, or a folder that exists, passes silently; answering anything but Yes
// turns the missing folder into an error.
void CheckTemperatureFolder(const TDesignVariation& Variation) {
    const std::string folder = ExtractFilePath(Variation.dvTemperatureFile);
    if (folder.empty() || DirectoryExists(folder)) return;
    const int answer = UI().MessageDlg("",
                                       "Directory for Temperature File does not exist.\r\r"
                                       "Do you want it to be auto created?",
                                       MsgDlgType::Confirmation, mbYesNo);
    if (answer == mrYes) {
        std::error_code error;
        // The overload with an error code reports a failure without throwing, so it can be shown
        // to the user in a message.
        std::filesystem::create_directories(ResolvePath(folder), error);
        if (error || !DirectoryExists(folder))
            UI().MessageDlg("", "Failure creating directory for Temperature File.", MsgDlgType::Error, mbOK);
    } else {
        AddError("Design variation (" + Variation.boName + "): Directory for Temperature File does not exist.");
    }
}

// A code of another object that names none: the engine would be given a wall without an azimuth
// or a partition into nothing, and rate it all the same.
bool NamesAZone(const TDesignVariation& Variation, int Code) {
    // A code is good if it stands for a pseudo zone or is the boCode of a zone of this variation.
    // The pseudo zones are tried first, so their codes need no entry in Zones.
    return PseudoZoneName(Code) != nullptr || Variation.Zones->getByBoCode(Code, false) != nullptr;
}

// Both sides are tested separately, so a partition with two bad codes gives two lines. Kind and
// the side names only word the message, which lets internal walls and floors share the check.
void CheckPartitionZones(const TDesignVariation& Variation, const TBunList& List, const char* Kind,
                         const char* SideA, const char* SideB) {
    for (TBunObject* item : List) {
        const auto* partition = static_cast<const TElmPartition*>(item);
        if (partition->Derived) continue;
        const std::pair<int, const char*> sides[] = {{partition->AdjZoneA, SideA}, {partition->AdjZoneB, SideB}};
        for (const auto& [code, side] : sides)
            // -1 is "not set", which the element's own check reports.
            if (code != -1 && !NamesAZone(Variation, code))
                AddError(std::string(Kind) + " (" + partition->boName + "): " + side + " names zone " +
                         std::to_string(code) + ", which does not exist.");
    }
}

template <class Opening>
void CheckOpeningWalls(const TZone& Zone, const TElmExternalWall& Wall, const TBunList& Openings, const char* Kind,
                       int Opening::*ParentWall) {
    // Windows, doors and louvres keep their wall's code in differently named fields, so the caller
    // passes a pointer to the right one. Wall code and zone code must both match the place where
    // the opening hangs: a window listed under wall 7 of zone 2 that stores wall 7 and zone 3 is
    // reported.
    for (TBunObject* item : Openings) {
        const auto* opening = static_cast<const Opening*>(item);
        if (opening->*ParentWall != Wall.boCode || opening->elParentZone != Zone.boCode)
            AddError(std::string(Kind) + " (" + opening->boName + ", zone " + Zone.boName + "): its wall " +
                     std::to_string(opening->*ParentWall) + " in zone " + std::to_string(opening->elParentZone) +
                     " does not exist.");
    }
}

// Compares the codes stored in the elements with the tree that owns them. Partitions are checked
// against the list of zones, openings against the wall and zone they were reached through.
void CheckReferences(const TDesignVariation& Variation) {
    CheckPartitionZones(Variation, *Variation.InternalWalls, "Internal Wall", "Adjacent Zone", "Adjacent Zone");
    CheckPartitionZones(Variation, *Variation.FloorCeilings, "Floor/Ceiling", "Zone Above", "Zone Under");
    for (TBunObject* z : *Variation.Zones) {
        const auto* zone = static_cast<const TZone*>(z);
        if (!zone->ExternalWalls) continue;
        for (TBunObject* w : *zone->ExternalWalls) {
            const auto* wall = static_cast<const TElmExternalWall*>(w);
            CheckOpeningWalls(*zone, *wall, *wall->Windows, "Window", &TElmWindow::wiParentWall);
            CheckOpeningWalls(*zone, *wall, *wall->Doors, "Door", &TElmDoor::doParentWall);
            CheckOpeningWalls(*zone, *wall, *wall->OpaqueLouvres, "Opaque Louvre", &TElmOpaqueLouvre::olParentWall);
        }
    }
}

// The engine writes its report, loads and flow files into the program folder under the names the
// project gives. They come from a file, so they are held to the names this program writes there:
// anything else could overwrite the program's configuration, a project or any file it can reach.
void CheckOutputNames(const TProject& Project) {
    // The table refers to the project's strings instead of copying them, so Project must not
    // change while it is in use.
    const struct {
        const std::string& value;
        const char* property;
        const char* expected;
    } outputs[] = {
        {Project.prOutputFile, "prOutputFile", "output.txt"},
        {Project.prEnergyFile, "prEnergyFile", "energy.txt"},
        {Project.prAirFlowFile, "prAirFlowFile", "airflow.txt"},
    };
    for (const auto& output : outputs)
        if (!SameText(output.value, output.expected))
            AddError(std::string("Project page: output file ") + output.property + " \"" + output.value +
                     "\" is refused: the engine's output is written to \"" + output.expected +
                     "\" in the program folder.");
    // The temperature file goes into the temperature folder (or, as kept from earlier runs, the
    // program folder) and is a temperature file.
    const std::string& temperature = Project.prTemperatureFile;
    const std::string folder = ExtractFilePath(temperature);
    const bool placed = SameText(folder, Program().TemperatureDirectory) || SameText(folder, Program().ProgramDirectory);
    // Folder, extension and plain name must all pass. A file "house.txt" in the temperature folder
    // is refused for its extension, and "house.tem" in a third folder for its place.
    if (!placed || !SameText(ExtractFileExt(temperature), ".tem") || !IsPlainFileName(ExtractFileName(temperature)))
        AddError("Project page: temperature file prTemperatureFile \"" + temperature +
                 "\" is refused: it must be a .tem file in " + Program().TemperatureDirectory);
}

}  // namespace

// Starts the whole check; the zones, elements and constructions are reached from the current
// variation. Findings are appended and nothing here empties the lists, so a second check without
// clearing them first repeats the error lines. With no current variation, the project page alone
// is checked.
void TProject::CheckProject() {
    if (prClientPostcode == 0) AddError("Project page: Postcode has not been entered.");
    if (prClientState.empty()) AddError("Project page: State has not been set.");
    if (prClimateZone == -1) AddError("Project page: Climate Zone has not been set.");
    // Runs before CheckOutputNames, so that the temperature file name tested there is the one it
    // leaves behind.
    UpdateTemperatureFile();
    CheckOutputNames(*this);
    if (TDesignVariation* dv = Current()) dv->CheckDesignVariation();
}

// Checks the zones first, then the elements between them, and only then the references and
// constructions. The checks do not stop at the first finding, so one pass collects the errors of
// all pages.
void TDesignVariation::CheckDesignVariation() {
    if (Zones->GetCount() == 0)
        AddError("Zone page: No Zones have been created.");
    else
        Zones->Check();
    FloorCeilings->CheckAll();
    CheckFloorOpenings(*this);
    InternalWalls->CheckAll();
    CheckReferences(*this);
    for (const auto& list : ConstructionLists) list->CheckLayers();
    WindowConstructions()->CheckLibraries();
    RoofWindowConstructions()->CheckLibraries();
    auto& warnings = Program().DataCheckWarnings;
    for (const std::string& library : Program().ExpiredLibraries) {
        const std::string line = library + " has expired.";
        // The line is looked up before it is added, so an expired library is listed once even when
        // the check runs again on the same list.
        if (std::find(warnings.begin(), warnings.end(), line) == warnings.end()) warnings.push_back(line);
    }
    Ventilation->Check();
    if (Program().UsingThermostat) CheckThermostat(*Thermostat);
    // The folder matters only if the configuration asks for a temperature file, so otherwise the
    // user is not bothered with the question.
    if (Program().Configuration && Program().Configuration->WriteTemperatureFile) CheckTemperatureFolder(*this);
    // Hotwaters stays empty while that module is not attached, so the pointer handed over here can
    // be null.
    CheckShowerOrBath(Hotwaters.get());
}

void TZones::Check() {
    auto* dv = dynamic_cast<TDesignVariation*>(Owner());
    // Must come before the zones are checked, because TZone::Check tests FloorArea and would
    // otherwise judge an area from before the last edit.
    if (dv) dv->FloorCeilings->CalcZoneFloorAreas();
    for (TBunObject* item : *this) static_cast<TZone*>(item)->Check();
    // The living/kitchen rule needs the variation's rating mode. A zone list owned by something
    // else, or a variation in non-rating mode, stops here; in rating mode the count must be
    // exactly one.
    if (!dv || !dv->IsRatingMode()) return;
    const int livingKitchens = CountLivingKitchen();
    if (livingKitchens > 1) AddError("More than one zone of type Living/Kitchen. Only one allowed in Rating Mode");
    if (livingKitchens == 0) AddError("There are no zones of type Living/Kitchen. There must be one in Rating Mode");
}

void TZone::Check() {
    // The bracket is left open on purpose of the texts below, which close it with ") :" or ")".
    const std::string zone = "Zone (" + boName;
    if (boName.empty()) AddError("A zone has no name");
    if (znType == ztNone) AddError(zone + ") : Type has not been set.");
    if (znType == ztSubfloor && CeilingCount() == 0) AddError(zone + ") : Has no ceilings");
    // The largest limit is tested before the smaller one, so a volume gives one line at most:
    // 1000000 is an error, 12000 a warning, and 9999.9 or less passes unless it is 0.
    if (znVolume == 0)
        AddError(zone + ") : Volume = 0 m³");
    else if (znVolume > 999999)
        AddError(zone + ") : Volume (" + GeneralNumber(znVolume) + ") > 999999 m³");
    else if (znVolume > 9999.9f)
        AddWarning(zone + ") : Volume (" + GeneralNumber(znVolume) + ") > 9999.9 m³");
    if (znCeilingHeight == 0) AddError(zone + ") : Ceiling height above floor = 0 m");
    if (ExternalWalls->GetCount() > 0) ExternalWalls->CheckAll();
    // Roofs are checked on whichever zone has them, but their absence is an error for a roof space
    // alone.
    if (HasRoofs())
        Roofs->CheckAll();
    else if (znType == ztRoofspace)
        AddError(zone + ") is of type Roof Space but has no roofs");
    if (FloorArea == 0) {
        int openings = 0;
        // The three calls add to the same counter, which decides the wording and not whether there
        // is an error: two windows and one skylight make 3 and select the longer text.
        for (ElementKind kind : {ekWindows, ekRoofWindows, ekSkylights}) IterateElements(eaCount, kind, openings);
        AddError(zone + (openings == 0 ? ") : Floor area = 0m²"
                                       : ") : Floor area = 0m² and has Window/s, Roof Window/s or Skylight/s"));
    }
    if (znType != ztRoofspace && znType != ztSubfloor && znCeilingFanNumber > 0)
        AddWarning(zone + ") has ceiling fans: are the fans a safe height above occupants?");
}

}  // namespace zor
