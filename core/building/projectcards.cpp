// The engine's input deck of a prepared design variation: the project cards (data type 1), then the
// material and construction cards (data type 2) and the design variation's cards, and the zone
// blocks (data type 3, building/zonecards.cpp and building/ventilationcards.cpp) and the end card.
// The second deck "SCRATCH2" is a readable summary that no program reads.
#include <algorithm>
#include <array>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "building/designvariation.h"
#include "building/externalwall.h"
#include "building/project.h"
#include "building/zone.h"
#include "config/configuration.h"
#include "config/deckcontext.h"
#include "config/deckfields.h"
#include "config/globals.h"
#include "constructions/construction.h"
#include "constructions/material.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/toolkit.h"
#include "reference/climatezones.h"
#include "reference/referencetables.h"

namespace zor {

namespace fs = std::filesystem;

std::string UserTemperatureFile(const TProject& Project) {
    const ProgramContext& p = Program();
    // A missing configuration counts as temperature writing switched on.
    const bool temperatures = !p.Configuration || p.Configuration->WriteTemperatureFile;
    return temperatures ? Project.prTemperatureFile : p.TemperatureDirectory + "temps.tem";
}

// With the program in /opt/app, /data/run.tem becomes /opt/app/Temperatures/run.tem. Empty names,
// relative names and names inside the program folder come back unchanged.
std::string EngineTemperatureFile(const std::string& UserFile) {
    const std::string& program = Program().ProgramDirectory;
    if (UserFile.empty() || !fs::path(ToSlashes(UserFile)).is_absolute() || InsideFolder(UserFile, program))
        return UserFile;
    return IncludeTrailingPathDelimiter(program) + "Temperatures/" + ExtractFileName(UserFile);
}

// Climbs from the variation's direct owner and stops at the first project. Caller serves only the
// error text.
const TProject& OwningProject(const TDesignVariation& Variation, const char* Caller) {
    for (const Component* c = Variation.Owner(); c; c = c->Owner())
        if (const auto* project = dynamic_cast<const TProject*>(c)) return *project;
    throw InternalError(std::string("Internal error: ") + Caller + " - the variation has no project");
}

namespace {

// These helpers write to whichever deck is installed at the moment, so they may be used only while
// one is.
void Line(std::string_view Text) { DeckLine(Text); }
void Line2(std::string_view Text) { SecondDeckLine(Text); }
void Lines(std::initializer_list<std::string_view> Texts) {
    for (std::string_view t : Texts) Line(t);
}
void Lines2(std::initializer_list<std::string_view> Texts) {
    for (std::string_view t : Texts) Line2(t);
}
// Length must not be negative, since the cast to size_t would turn it into an enormous count.
std::string Separator(int Length) { return std::string(static_cast<std::size_t>(Length), 'C'); }

// The second deck's fields that only describe: a text longer than its field keeps its head, or
// with KeepTail its tail (a file's own name), instead of refusing the run over a summary nobody
// reads.
std::string SummaryText(const std::string& Text, std::size_t Width, bool KeepTail) {
    // The result is Width characters long whatever comes in. With Width 5, "Kitchen" gives
    // "Kitch", or "tchen" with KeepTail, and "Hall" is padded on the left to " Hall".
    std::string t = DeckName(Text);
    if (t.size() > Width) t = KeepTail ? t.substr(t.size() - Width) : t.substr(0, Width);
    return std::string(Width - t.size(), ' ') + t;
}

// Callers get a valid reference even when no special configuration is loaded; the default object
// is built once and shared.
const TSpecialConfig& SpecialSettings() {
    static const TSpecialConfig defaults{std::string()};
    const TSpecialConfig* special = Program().SpecialConfig.get();
    return special ? *special : defaults;
}

// The three values of an indoor covering card, in the order they are written. A covering's number
// in the deck is its position in the table plus one, so reordering the table would give existing
// numbers other properties.
struct Covering {
    double AddedR, Transmittance, Absorptance;
};
// Indoor coverings by the ordinal of TIndoorCovering (open weave .. venetian blinds).
constexpr std::array<Covering, 7> kIndoorCoverings{{{0.000, 0.510, 0.200},
                                                    {0.030, 0.250, 0.350},
                                                    {0.055, 0.100, 0.400},
                                                    {0.110, 0.250, 0.350},
                                                    {0.330, 0.100, 0.400},
                                                    {0.030, 0.200, 0.300},
                                                    {0.000, 0.200, 0.300}}};
// Outdoor coverings by the ordinal of TOutdoorCovering (roller shutters .. 60 % shade cloth).
constexpr std::array<double, 7> kOutdoorCoverings{0.300, 0.300, 0.240, 0.200, 0.150, 0.600, 0.400};
// Numbered by position as well: the first entry, 0.8, goes out as blind 1 and the last, 0.0, as
// blind 5.
constexpr std::array<double, 5> kSkylightBlinds{0.8, 0.6, 0.4, 0.2, 0.0};

// Writes one card per file, numbered from 1 in list order. The limit is tested after the loop
// against the full count, so an overlong list is still written out whole. An empty list writes no
// card.
void GlassFileCards(int Card, const std::vector<std::string>& Files, const std::string& What) {
    const std::string name = "Card 1 " + std::to_string(Card);
    for (std::size_t i = 0; i < Files.size(); ++i)
        Line(DeckCard(name, " 1  " + std::to_string(Card))
                 .Int(static_cast<long long>(i + 1), 3)
                 .File(Program().WindowLibDirectory + Files[i])
                 .Line());
    CheckEngineLimit(name, static_cast<int>(Files.size()), EngineDeckLimits::GlassFiles, What);
}

// One pass of the shading-scheme writers over every wall of every zone.
void ShadingPass(TDesignVariation& Variation, void (TElmExternalWall::*Pass)(int&), int Card, const std::string& What) {
    // One counter runs through all zones and walls, since each wall receives it by reference and
    // carries on where the last one stopped. Its final value is what the limit is tested against.
    int counter = 0;
    for (TBunObject* zone : *Variation.Zones)
        for (TBunObject* wall : *static_cast<TZone*>(zone)->ExternalWalls)
            (static_cast<TElmExternalWall*>(wall)->*Pass)(counter);
    CheckEngineLimit("Card 1 " + std::to_string(Card), counter, EngineDeckLimits::Schemes, What);
}

}  // namespace

// ---- The project ----

float TProject::ShieldingFactor() const {
    // A project with no terrain set is treated as suburban, 0.57.
    switch (prTerrain) {
        case ttExposed: return 0.88f;
        case ttOpen: return 0.74f;
        case ttSuburban: return 0.57f;
        case ttProtected: return 0.31f;
        default: return 0.57f;
    }
}

// Without a climate-zone table the previous file name stays.
void TProject::SetWeatherFile() {
    if (const auto& zones = Reference().ClimateZones) prWeatherFile = zones->GetWeatherFileName(prClimateZone);
}

// The deck is installed for the length of this scope, and Finish is reached only when every card
// has been written. If WriteScratchCards throws, Finish is skipped and the scope's end takes the
// deck down. An empty second name stands for having no second deck.
void TProject::WriteScratch() {
    const bool second = Program().Scratch2Enabled;
    ScopedDeck deck(DeckContext::ToFiles(ScratchFileName(), second ? Scratch2FileName() : std::string()));
    WriteScratchCards();
    deck.Finish();
}

// Writes the project cards, hands over to the current variation for the rest of the deck, and
// finally passes the collected messages to the program. It needs an installed deck and a current
// variation. prWeatherFile and the variation's glass lists are changed on the way, so this is not
// a read-only operation on the model.
void TProject::WriteScratchCards() {
    TDesignVariation* dv = Current();
    if (!dv) throw InternalError("Internal error: TProject.WriteScratch - no current design variation");
    ProgramContext& program = Program();
    const bool second = program.Scratch2Enabled;
    DeckContext& deck = Deck();
    // The reverse is allowed: a deck that has a second file while the switch is off just gets
    // nothing written to it.
    if (second && !deck.HasSecondDeck())
        throw InternalError("Internal error: TProject.WriteScratch - the second deck is not open");

    std::string time, date, shortDate;
    GetDateTimeStrings(time, date, shortDate);
    // Both refreshes must come before the cards: card 1 2 names the weather file, and cards 1 4 to
    // 1 6 are written from the glass lists.
    SetWeatherFile();
    dv->ListGlassFiles();

    Lines({Separator(89), "C", "C  " + shortDate + " " + time, "C  Data type 1: Project data", "C  "});
    {
        DeckCard card("Card 1 1", " 1  1   ");
        card.Raw(FitTextToWidth(36, boName)).Text(shortDate, 10).Raw(FitTextToWidth(12, prLocation)).Int(prYearNo, 4);
        // The auditor flag and the fixed 0 fill the first two switch positions, which puts prNp[0]
        // in the third. Switches 2, 0, 1 followed by five zeros add the digits 20100000. Each has
        // one column, so a value of two digits does not fit.
        card.Int(program.IsAuditor ? 1 : 0, 1).Raw("0");
        for (int np : prNp) card.Int(np, 1);
        Line(card.Line());
    }
    Line(DeckCard("Card 1 2", " 1  2   ").File(prWeatherFile).Line());
    Line(DeckCard("Card 1 3", " 1  3   ").Real(prLatitude, 6, 1).Real(prLongitude, 6, 1).Real(prRefLong, 6, 1).Line());
    GlassFileCards(4, dv->WindowGlassFiles, "window glass data files");
    GlassFileCards(5, dv->RoofWindowGlassFiles, "roof-window glass data files");
    GlassFileCards(6, dv->SkylightGlassFiles, "skylight glass data files");
    Line(DeckCard("Card 1 7", " 1  7   ").File(prOutputFile).Line());
    // The user's choice is first turned into a place the engine can write to, so the name on the
    // card may differ from prTemperatureFile.
    Line(DeckCard("Card 1 9", " 1  9   ").File(EngineTemperatureFile(UserTemperatureFile(*this))).Line());
    Line(DeckCard("Card 1 10", " 1 10   ").File(prEnergyFile).Line());
    // Both prefixes are eight characters long, so the file name starts in the same column; only
    // the flag in the eighth differs.
    Line(DeckCard("Card 1 11", SpecialSettings().WriteFlowFile ? " 1 11  1" : " 1 11   ").File(prAirFlowFile).Line());
    Lines({"C", Separator(89), "C Basic data for ventilation modelling and numerics", "C",
           "C         MaxItV  MaxIVI   ConvV  ConvVI    UrfV  RungeK  MaxItT   ConvT  MaxItG   ConvG    UrfT"});
    // The eleven fields are eight wide and follow the headings just written. The PC settings come
    // before the PI ones in each pair, and prTCMaxIterations fills both MaxItT and MaxItG. A new
    // project therefore gives 100, 100, 0.00100, 0.01000, 0.20, 5, 100, 0.10000, 100, 0.00100,
    // 0.20.
    Line(DeckCard("Card 1 12", " 1 12   ")
             .Int(prPCMaxIterations, 8)
             .Int(prPIMaxIterations, 8)
             .Real(prPCConvergence, 8, 5)
             .Real(prPIConvergence, 8, 5)
             .Real(prPCUnderRelaxation, 8, 2)
             .Int(5, 8)
             .Int(prTCMaxIterations, 8)
             .Real(prTCConvergence, 8, 5)
             .Int(prTCMaxIterations, 8)
             .Raw(" 0.00100")
             .Real(prTCUnderRelaxation, 8, 2)
             .Line());

    if (second) {
        Lines2({Separator(89), "C", "C  " + shortDate + " " + time, "C  Data type 1: Project data", "C  "});
        Line2(DeckCard("Card 1 27 of the second deck", " 1 27   ")
                  .Raw("    Kelvra  V" + GetVersionInfoString("FileVersion"))
                  .Text(prClientState, 3)
                  .Int(prClientPostcode, 4)
                  .Int(prClimateZone, 2)
                  .Line());
        // The path keeps its last 80 characters, where the file's own name stands, while the
        // variation's name keeps its first 24.
        Line2(" 1 28   " + SummaryText(FileName, 80, true) + SummaryText(dv->boName, 24, false));
    }

    dv->WriteScratchDV(prExternalWallThickness, prAvgSoilConductivity, prAvgSoilDiffusivity,
                       static_cast<float>(prRepeatsOfDay1), prStartTemp, static_cast<float>(prXYGridDimensions));

    // Comes after WriteScratchDV so that data type 4 follows the construction and zone parts in
    // the second deck.
    if (second) {
        Lines2({Separator(89), "C", "C  Data type 4: STAR RATING CALCULATION REQUIRED INFORMATION", "C  "});
        Line2(DeckCard("Card 4 1 of the second deck", " 4 01   ").Int(dv->EnvelopeArea(), 8).Int(dv->NeighbourArea(), 8).Line());
    }

    // The fields that did not fit refuse the run like every other finding of the data check.
    for (std::string& message : deck.DataCheckMessages) program.DataCheckMessages.push_back(std::move(message));
    // The strings have been moved out, so the emptied entries are removed; a second write into the
    // same deck then reports only its own messages.
    deck.DataCheckMessages.clear();
}

// ---- The design variation ----

void TDesignVariation::ListGlassFiles() {
    WindowGlassFiles.clear();
    SkylightGlassFiles.clear();
    RoofWindowGlassFiles.clear();
    WindowConstructions()->NumberGlassFiles(WindowGlassFiles);
    SkylightConstructions()->NumberGlassFiles(SkylightGlassFiles);
    RoofWindowConstructions()->NumberGlassFiles(RoofWindowGlassFiles);
}

// Writes seven cards for every variation, whatever coverings it uses. The second carries number 2
// with 0.030, 0.250 and 0.350.
void TDesignVariation::WriteScratchCurtains() {
    for (std::size_t i = 0; i < kIndoorCoverings.size(); ++i) {
        const Covering& c = kIndoorCoverings[i];
        Line(DeckCard("Card 1 16", " 1 16")
                 .Int(static_cast<long long>(i + 1), 3)
                 .Real(c.AddedR, 6, 3)
                 .Real(c.Transmittance, 6, 3)
                 .Real(c.Absorptance, 6, 3)
                 .Line());
    }
}

// Writes the seven factors under numbers 1 to 7; number 6, for example, has 0.600.
void TDesignVariation::WriteScratchBlinds() {
    for (std::size_t i = 0; i < kOutdoorCoverings.size(); ++i)
        Line(DeckCard("Card 1 18", " 1 18").Int(static_cast<long long>(i + 1), 3).Real(kOutdoorCoverings[i], 6, 3).Line());
}

// The horizontal, vertical and screen schemes each get a pass of their own over the walls. That
// keeps the cards of one kind together in the deck and starts each kind's count from zero.
void TDesignVariation::WriteScratchHShading() {
    ShadingPass(*this, &TElmExternalWall::WriteScratchHShading, 20, "horizontal shading schemes");
}

void TDesignVariation::WriteScratchVShading() {
    ShadingPass(*this, &TElmExternalWall::WriteScratchVShading, 21, "vertical shading schemes");
}

void TDesignVariation::WriteScratchScreens() {
    ShadingPass(*this, &TElmExternalWall::WriteScratchScreens, 22, "screen shading schemes");
}

// Writes everything from the Cp data to the end card for this variation. The deck is read by
// position, so the order of the blocks is part of the format. The variation must be owned by a
// project, which supplies the shielding factor and the climate zone; without one, OwningProject
// throws before a line is written.
void TDesignVariation::WriteScratchDV(float WallThickness, float SoilConductivity, float SoilDiffusivity,
                                      float RepeatsOfDay1, float StartTemperature, float GridSize) {
    (void)StartTemperature;  // the engine derives the start from the climate file (-99.0 below)
    ProgramContext& program = Program();
    const bool second = program.Scratch2Enabled;
    DeckContext& deck = Deck();
    const TProject* project = &OwningProject(*this, "TDesignVariation.WriteScratchDV");

    Line("C Cp data");
    // Only the network ventilation model gets Cp cards; the heading above is written for the other
    // models too.
    if (dvVentilationModel == vmNetwork) Zones->WriteScratchCp();
    Line("C Shielding factor");
    Line(DeckCard("Card 1 14", " 1 14   ").Real(project->ShieldingFactor(), 6, 2).Line());
    Lines({Separator(89),
           "C Ground model data. Ground reflectance, slab-on-ground area, perimeter, wall thickness, cond., "
           "diffusivity, edge insul., cond. floor area"});
    Zones->WriteScratchGround(WallThickness, SoilConductivity, SoilDiffusivity);

    Lines({"C", "C Curtain data for windows (AddedR, Trans, Abs). 20 maximum"});
    WriteScratchCurtains();
    Lines({"C", "C Curtain data for roof windows (AddedR, Trans, Abs). 20 maximum"});
    // Roof windows have a single fixed curtain, with the same three values as the sixth indoor
    // covering.
    Line(DeckCard("Card 1 17", " 1 17").Int(1, 3).Real(0.03, 6, 2).Real(0.20, 6, 2).Real(0.30, 6, 2).Line());
    Lines({"C", "C Outdoor blinds shading factor for windows. 999 maximum"});
    WriteScratchBlinds();
    Lines({"C", "C Outdoor blinds shading factor for skylights and roof windows. 999 maximum"});
    for (std::size_t i = 0; i < kSkylightBlinds.size(); ++i)
        Line(DeckCard("Card 1 19", " 1 19").Int(static_cast<long long>(i + 1), 3).Real(kSkylightBlinds[i], 6, 3).Line());
    Lines({"C", "C Horizontal shading schemes. 999 maximum",
           "C Scheme no., eave proj., eave offset, pergola proj, pergola offset, pergola shading factors",
           "C        EaveP EaveO PergP PergO"});
    WriteScratchHShading();
    Lines({"C", "C Vertical shading schemes. 999 maximum", "C Left proj., left offset, right proj., right offset",
           "C        LeftP LeftORightPRightO"});
    WriteScratchVShading();
    Lines({"C", "C Screen schemes. 20 maximum",
           "C Scheme no., screen height, width, distance, offset horiz, offset vert, shading factors",
           "C       Height Width  Dist  OffH  OffV"});
    WriteScratchScreens();
    Lines({"C",
           "C  Number of repeats of day 1, repeat flag, starting temperature, grid size for shading calculations"});
    Line(DeckCard("Card 1 23", " 1 23   ").Real(RepeatsOfDay1, 6, 0).Int(0, 6).Real(-99.0, 6, 1).Real(GridSize, 6, 0).Line());

    const TSpecialConfig& special = SpecialSettings();
    // Card 1 26 appears only when one of the two settings departs from 1 or 2.5. The value 2.5 has
    // an exact binary form, so comparing it directly is reliable.
    if (special.OpeningStick != 1 || special.CoolingLeeway != 2.5) {
        const double L = special.CoolingLeeway;
        Line("C");
        // The card is filled while its heading is still being chosen and goes out after it,
        // because the thermostat decides both the heading and the number of fields.
        DeckCard card("Card 1 26", " 1 26   ");
        card.Int(special.OpeningStick, 6).Real(L, 6, 1);
        if (program.UsingThermostat) {
            Line("C  Stickiness period for controlled openings, Cooling t-stat leeways (2), Neutral temps cool not on "
                 "(Living, Bed day, Bed night), Neutral temps cool on (Living, Bed day, Bed night), Climate zone");
            // The leeway L is taken off every trigger, and the triggers with cooling on get 2 back
            // because their own leeway is L - 2. With L = 3, a trigger of 27 without cooling gives
            // 24, and one of 25 with cooling gives 25 - 3 + 2 = 24. The thermostat must exist
            // whenever UsingThermostat is on.
            const TThermostat& t = *Thermostat;
            card.Real(L - 2, 6, 1)
                .Real(t.thCoolingDaytimeUsageTriggerNC - L, 6, 1)
                .Real(t.thCoolingNighttimeWakingUsageTriggerNC - L, 6, 1)
                .Real(t.thCoolingNighttimeSleepingUsageTriggerNC - L, 6, 1)
                .Real(t.thCoolingDaytimeUsageTriggerC - L + 2, 6, 1)
                .Real(t.thCoolingNighttimeWakingUsageTriggerC - L + 2, 6, 1)
                .Real(t.thCoolingNighttimeSleepingUsageTriggerC - L + 2, 6, 1)
                .Int(project->prClimateZone, 6);
        } else {
            Line("C  Stickiness period for controlled openings, Cooling thermostat leeway");
        }
        Line(card.Line());
    }
    const std::string materials = program.ConfigLibrary ? program.ConfigLibrary->libMatdata : std::string();
    // The card names the library file under its own base name but with the extension .bin, so
    // mat.dat would appear as mat.bin.
    Line(DeckCard("Card 1 27", " 1 27   ").File(program.LibraryDirectory + ChangeFileExt(materials, ".bin")).Line());

    // Data type 2.
    Lines({Separator(80), "C", "C  Data type 2: Construction data"});
    if (second) Lines2({Separator(80), "C", "C  Data type 2: Construction data", "C", "C  Construction data proper"});
    // Material cards come only from the host's merged list; with no host or no merged list none
    // are written and the constructions follow directly.
    if (program.ConstructionHost)
        if (const TMaterials* merged = program.ConstructionHost->CalculationMaterials()) merged->WriteMaterialCards();
    Line("C");
    deck.ConstructionContext = 2;
    deck.ConstructionNumberOffset = 0;
    Line("C  Construction data proper");
    const EngineLimits& limits = program.Limits;
    // One run over a construction list. Context, Offset and Label are placed in the deck context,
    // where the card writers find them, since WriteConstructionCards itself is told only whether
    // to reverse.
    struct Step {
        int Context, Offset;
        const char* Label;
        TConstructions* List;
        bool Reversed;
    };
    // The same list can be written several times, once for each role its constructions can play:
    // the floor and ceiling list appears five times and the internal wall list three. Ceilings
    // share their context with floors from the same list, and the offsets MaxFloor and
    // MaxFloorNeib keep the two sets of numbers apart. The order of the rows is the order of the
    // cards in the deck.
    const Step steps[] = {
        {2, 0, "WINDOW: ", WindowConstructions(), false},
        {2, 0, "SKYLIGHT: ", SkylightConstructions(), false},
        {2, 0, "ROOF WINDOW: ", RoofWindowConstructions(), false},
        {2, 0, "EXTERNAL WALL: ", ExternalWallConstructions(), false},
        {2, 0, "EXTERNAL DOOR: ", DoorConstructions(), false},
        {2, 0, "ROOF: ", RoofConstructions(), false},
        {2, 0, "FLOOR: ", FloorCeilingConstructions(), true},
        {3, 0, "FLOOR:", FloorCeilingConstructions(), true},
        {3, limits.MaxFloor, "CEILING:", FloorCeilingConstructions(), false},
        {3, 0, "INTERNAL WALL: ", InternalWallConstructions(), false},
        {0, 0, "WALL WITHIN ZONE: ", InternalWallConstructions(), false},
        {1, 0, "FLOOR TO NEIGHBOUR: ", FloorCeilingConstructions(), true},
        {1, limits.MaxFloorNeib, "CEILING TO NEIGHBOUR: ", FloorCeilingConstructions(), false},
        {1, 0, "WALL TO NEIGHBOUR: ", InternalWallConstructions(), true},
    };
    for (const Step& step : steps) {
        deck.ConstructionContext = step.Context;
        deck.ConstructionNumberOffset = step.Offset;
        deck.ConstructionCardLabel = step.Label;
        step.List->WriteConstructionCards(step.Reversed);
    }
    // Puts back the state from before the loop, so whatever is written next does not inherit the
    // neighbour context and label of the last row.
    deck.ConstructionContext = 2;
    deck.ConstructionNumberOffset = 0;
    deck.ConstructionCardLabel.clear();

    // Data type 3.
    Lines({Separator(76), "C", "C  Data type 3: Zone data", "C"});
    if (second) {
        Lines2({"C", Separator(76), "C", "C  Data type 3: Zone data", "C"});
        // The zone count and wall areas go to the summary deck only; the engine's deck goes
        // straight on to the zone blocks.
        Line2(DeckCard("Zone count of the second deck", "C Total zones:").Int(Zones->GetCount(), 5).Line());
        Lines2({"C ", "C External Wall Total Area (m²)", "C      Gross(m²) Net(m²)"});
        Line2(DeckCard("Wall areas of the second deck", " 3      ")
                  .Real(Zones->TotalWallArea(), 8, 2)
                  .Real(Zones->TotalWallNetArea(), 8, 2)
                  .Line());
    }
    CheckEngineLimit("Zones", Zones->GetCount(), EngineDeckLimits::Zones, "zones");
    // The zones are numbered before their blocks are written, so the blocks go out with numbers
    // that match the present list.
    Zones->NumberZones();
    Zones->WriteScratch();
    // The end card must stay the last line of the engine's deck, so new blocks belong above it.
    Lines({"C", " 9"});
}

}  // namespace zor
