// What the embodied-CO2 module relies on of the building model, walked on the module's own objects:
// the variation's embodied lists and their block in the project stream, the sums over the zones
// the take-off reads, the framed-area rules against every shipped construction, and the window
// valuation.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "building/externalwall.h"
#include "building/roof.h"
#include "building/window.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "constructions/constructionlibrary.h"
#include "constructions/constructionlist.h"
#include "embodied/embodied.h"
#include "embodied/embodiedinput.h"
#include "embodied/embodiedmodule.h"
#include "embodied/embodiedtakeoff.h"
#include "houses.h"
#include "objects/objectstream.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "tempdir.h"

using namespace zor;

namespace {

using namespace zortest::shipped;

// Fixture for the tests below: the base class supplies the project and its variation dv, and the
// embodied module is put to work on that same variation.
class BuildingServices : public zortest::HouseTest {
protected:
    // dv already exists when this body runs, so the module is installed first and then attached to
    // dv explicitly. Variations added later follow the UsingEmbodied switch instead.
    BuildingServices() {
        InstallEmbodiedModule();
        dv->AttachModules();
    }
};

// Covers two ways a variation comes by its lists: AttachModules in the fixture, and AddModule on a
// variation that was created while the module was switched off.
TEST_F(BuildingServices, AVariationHoldsTheThreeListsWhileTheModuleIsInUse) {
    EXPECT_NE(EmbodiedMaterialsOf(*dv), nullptr);
    EXPECT_NE(EmbodiedInputsOf(*dv), nullptr);
    EXPECT_NE(EmbodiedWindowDatasOf(*dv), nullptr);
    EXPECT_EQ(dv->EmbodiedInputKind, eitNone);
    // The value-initialised array is eleven zeros, so no list row is remembered before a page has
    // been shown.
    EXPECT_EQ(dv->EmbodiedListRows, (std::array<int, 11>{}));

    // Switched off, a new variation has none; adding the module for it makes all three.
    Program().UsingEmbodied = false;
    // The switch must be off before this call, because the lists are made or left out while the
    // variation is being created.
    TDesignVariation* bare = project->AddDesignVariation(true);
    EXPECT_EQ(bare->Embodieds, nullptr);
    EXPECT_EQ(bare->EmbodiedInputs, nullptr);
    EXPECT_EQ(bare->EmbodiedWindowDatas, nullptr);
    // The total has to cope with the null lists checked above and give 0 rather than reach into
    // them.
    EXPECT_FLOAT_EQ(bare->CalcEmbodiedTotal(), 0);
    bare->AddModule("mtEmbodied", true);
    EXPECT_NE(EmbodiedMaterialsOf(*bare), nullptr);
    EXPECT_NE(EmbodiedInputsOf(*bare), nullptr);
    EXPECT_NE(EmbodiedWindowDatasOf(*bare), nullptr);
}

// A round trip through a memory stream. Saving first completes the automatic inputs and writes the
// user file; reading into a second project must then give the same inputs, tables and total.
TEST_F(BuildingServices, SavingTakesTheInputsOffAndReadingLoadsTheTables) {
    zortest::HouseBuilder b = Builder();
    zortest::BuildBedroomWingOnSubfloor(b);
    // The user file is written beside the data file: a library folder of the test's own.
    zortest::TempDir library;
    const std::string data = EmbodiedDataFileName();
    const std::string table = Program().ConfigLibrary->libEmbodiedWindowLookUpTable;
    // Both tables are copied while LibraryDirectory still names the shipped folder. Redirecting it
    // first would make source and target the same path.
    for (const std::string& name : {data, table})
        std::filesystem::copy_file(Program().LibraryDirectory + name, library.path() + name);
    Program().LibraryDirectory = library.path();
    // An edited factor together with the Modified flag gives the save a user change to keep. The
    // value 42 is looked for again after reading.
    EmbodiedMaterialsOf(*dv)->Find("Steel")->emCO2EmissionFactor3 = 42;
    EmbodiedMaterialsOf(*dv)->Find("Steel")->Modified = true;

    // The page built the inputs once; an automatic one deleted since comes back with the save.
    CalcEmbodiedInputs(*dv);
    // This reference is held across the save, so the checks after it look at the very list that
    // was completed, not at a copy.
    TEmbodiedInputs& inputs = *EmbodiedInputsOf(*dv);
    const int built = inputs.GetCount();
    inputs.Delete(inputs.IndexOf(inputs.getByBoName("Door Internal")));
    MemoryStream stream;
    project->WriteToStream(stream, true);
    // An equal count shows that the save put back the one deleted input without doubling those
    // still present.
    EXPECT_EQ(inputs.GetCount(), built);
    EXPECT_NE(inputs.getByBoName("Door Internal"), nullptr);
    // Taken after the save, so the names include the restored door input. Only their number is
    // compared with the list that is read back.
    const std::vector<std::string> names = [&] {
        std::vector<std::string> n;
        for (TBunObject* item : inputs) n.push_back(item->boName);
        return n;
    }();
    ASSERT_TRUE(FileExists(library.path() + EmbodiedUserFileName(data)));

    // A separate project keeps the two states apart: whatever it holds after reading came from the
    // stream and the library folder, not from dv.
    auto again = TProject::make(nullptr);
    stream.Rewind();
    again->ReadFromStream(stream, true);
    TDesignVariation& read = *static_cast<TDesignVariation*>(again->DesignVariations->GetItem(0));
    // Stops the test here if the list is missing, since the next lines dereference it.
    ASSERT_NE(EmbodiedInputsOf(read), nullptr);
    EXPECT_EQ(EmbodiedInputsOf(read)->GetCount(), static_cast<int>(names.size()));
    EXPECT_FLOAT_EQ(EmbodiedMaterialsOf(read)->Find("Steel")->emCO2EmissionFactor3, 42);
    EXPECT_EQ(EmbodiedMaterialsOf(read)->GetCount(), EmbodiedMaterialsOf(*dv)->GetCount());
    EXPECT_EQ(EmbodiedWindowDatasOf(read)->GetCount(), EmbodiedWindowDatasOf(*dv)->GetCount());
    EXPECT_FLOAT_EQ(CalcEmbodiedTotal(read), CalcEmbodiedTotal(*dv));
}

// One small house with a zone of each kind that the sums tell apart. Its sizes differ enough that
// a zone counted wrongly changes a result.
TEST_F(BuildingServices, TheSumsOverTheZones) {
    zortest::HouseBuilder b = Builder();
    TZone& living = *b.Zone("Living", ztLiving, 48, 2.7f);
    TZone& wing = *b.Zone("Wing", ztBedroom, 40, 2.4f, 0.6f);
    TZone& subfloor = *b.Zone("Sub-floor", ztSubfloor, 40, 0.6f);
    TZone& shallow = *b.Zone("Shallow sub-floor", ztSubfloor, 10, 0.3f);
    TZone& roof = *b.Zone("Roof Space", ztRoofspace, 88, 1.5f, 3.0f);
    // The shading belongs to the variation's list, and walls refer to it by code. Two walls of 8 m
    // under a projection of 0.5 m give the 8 m² of eaves expected below.
    TShading* eaves = static_cast<TShading*>(dv->Shadings->Add(dv->Shadings->NewItem(true)));
    eaves->shEavesProjection = 0.5f;
    TElmExternalWall& north = *b.Wall(living, "Living N", 8, 2.7f, 0, kBrick);
    north.exFixedShade = eaves->boCode;
    b.Window(north, "Living N window", 2, 1.5f, kDoubleLowE);
    b.Wall(living, "Living S", 8, 2.7f, 180, kWeatherboard)->exFixedShade = eaves->boCode;
    b.Wall(wing, "Wing E", 5, 2.4f, 90, kWeatherboard);
    b.Wall(subfloor, "Sub-floor E", 8, 0.6f, 90, kBrick);
    b.Wall(subfloor, "Sub-floor N", 5, 0.6f, 0, kBrick);
    b.Wall(shallow, "Shallow N", 4, 0.3f, 0, kBrick);
    // The first code is the zone standing on the element and the second is what lies beneath it,
    // so the same call makes a slab, a floor between zones or a ceiling under the roof space.
    b.FloorCeiling("Living slab", living.boCode, pzGround, 48, kSlab);
    b.FloorCeiling("Wing floor", wing.boCode, subfloor.boCode, 40, kTimberFloor);
    b.FloorCeiling("Sub-floor ground", subfloor.boCode, pzGround, 40, kSlab);
    b.FloorCeiling("Shallow ground", shallow.boCode, pzGround, 10, kSlab);
    b.FloorCeiling("Living ceiling", roof.boCode, living.boCode, 48, kCeiling);
    b.Roof(roof, "Roof N", 50, 0, 23, kTiledRoof);
    b.Roof(roof, "Roof S", 45, 180, 23, kTiledRoof);
    // Fills the stored areas such as FloorAreaOnGround, so it has to follow the last floor and
    // roof added above.
    dv->CalcFloorAreas();

    const TZones& zones = *dv->Zones;
    EXPECT_EQ(zones.CountHabitable(), 2);
    EXPECT_EQ(zones.CountSubfloors(), 2);
    EXPECT_EQ(zones.CountRoofspaces(), 1);
    EXPECT_EQ(zones.LivingZoneCode(), living.boCode);
    EXPECT_FLOAT_EQ(zones.EavesArea(), 16 * 0.5f);
    // Only the two living room walls count, 8 + 8 m. The wing stands on a sub-floor, and the
    // sub-floor walls have a perimeter of their own.
    EXPECT_FLOAT_EQ(dv->Zones->GroundFloorPerimeter(), 16);
    EXPECT_FLOAT_EQ(zones.SubfloorFloorArea(), 50);
    // The walls of both sub-floors: 8 + 5 + 4 m.
    EXPECT_FLOAT_EQ(dv->Zones->SubfloorPerimeter(), 17);
    // (0.6 x 40 + 0.3 x 10) / 50 m in mm.
    EXPECT_NEAR(zones.SubfloorAverageHeight(), 540, 1e-3);
    // The slab-on-ground area counts every zone's floors on the ground.
    EXPECT_FLOAT_EQ(dv->FloorAreaOnGround, 98);
    // Sloping roof areas are added as given, 50 + 45 m², and the tiled roof is framed throughout,
    // so both roof sums agree.
    EXPECT_FLOAT_EQ(dv->TotalRoofArea(), 95);
    EXPECT_FLOAT_EQ(dv->RoofFramedArea(), 95);
    // The 3 m² taken off are the 2 x 1.5 m window. Sub-floor walls are included, which brings the
    // sum to 61.2 m².
    EXPECT_FLOAT_EQ(zones.ExternalWallFramedArea(*dv->ExternalWallConstructions()),
                    8 * 2.7f - 3 + 8 * 2.7f + 5 * 2.4f + 13 * 0.6f + 4 * 0.3f);
    EXPECT_FLOAT_EQ(ZoneCeilingHeight(*dv, wing.boCode), 2.4f);
    // A code of -1 names no zone and has to give 0.
    EXPECT_FLOAT_EQ(ZoneCeilingHeight(*dv, -1), 0);
    EXPECT_EQ(InternalDoorCount(*dv), 2);

    // The floor of the wing is the ceiling of the sub-floor below it, not its floor.
    const auto* wingFloor = static_cast<TElmFloorCeiling*>(dv->FloorCeilings->GetItem(1));
    // Item 1 is the wing floor because it was the second one added. Reordering the calls above
    // would make this index point at another element.
    EXPECT_TRUE(wingFloor->IsFloorOf(wing.boCode));
    EXPECT_FALSE(wingFloor->IsFloorOf(subfloor.boCode));

    // The construction areas in use: the take-off values the materials by them.
    dv->CalcConstructionAreas();
    // Both roof slopes share one construction, so its area in use is their sum.
    EXPECT_FLOAT_EQ(b.Construction(ctRoof, kTiledRoof)->coAreaInUse, 95);
    EXPECT_TRUE(dv->RoofConstructions()->AnyInUse());
    EXPECT_FALSE(dv->InternalWallConstructions()->AnyInUse());
}

// The data README's table of the shipped constructions: library, name, layers, framed.
struct Verdict {
    std::string library, name;
    bool framed;
};

// Reads the verdicts out of the README's Markdown table. A file that can't be opened yields an
// empty text and so an empty list, which the caller must check for.
std::vector<Verdict> ReadmeVerdicts() {
    std::ifstream in(std::string(ZOR_TEST_SOURCE_DIR) + "/../../data/README.md");
    std::stringstream text;
    text << in.rdbuf();
    // Captures library, name and yes or no; the layers column is matched but not kept. A note may
    // follow the verdict, so a last cell of "yes, timber" still reads as framed.
    const std::regex row(R"(\| `(Generic\.\w+)` \| ([^|]+?) \| [0-9, ]+ \| (yes|no)\b[^|]*\|)");
    std::vector<Verdict> verdicts;
    // The iterators point into this string, so it needs a name and must outlive the loop; a
    // temporary would leave them dangling.
    const std::string s = text.str();
    for (auto it = std::sregex_iterator(s.begin(), s.end(), row); it != std::sregex_iterator(); ++it)
        verdicts.push_back({(*it)[1], (*it)[2], (*it)[3] == "yes"});
    return verdicts;
}

// Goes through the real library files, so a shipped construction that the README table doesn't
// list fails the test as well as one judged differently.
TEST_F(BuildingServices, EveryShippedWallAndRoofIsJudgedAsTheDataReadmeSays) {
    const std::vector<Verdict> verdicts = ReadmeVerdicts();
    // Without this, a moved README or a changed table layout would show up as many puzzling
    // failures further down.
    ASSERT_GE(verdicts.size(), 10u);
    zortest::HouseBuilder b = Builder();
    TZone& zone = *b.Zone("Living", ztLiving, 20);
    TZone& other = *b.Zone("Bedroom", ztBedroom, 20);
    for (TConstructionType type : {ctExternalWall, ctInternalWall, ctRoof}) {
        const std::string& file = Program().Configuration->LibraryNames[type];
        auto library = MakeLibraryFor(file, dv->Constructions(type));
        library->Load();
        ASSERT_GT(library->Count(), 0) << file;
        for (int i = 0; i < library->Count(); ++i) {
            const std::string name = library->Name(i);
            SCOPED_TRACE(file + ": " + name);
            const auto verdict = std::find_if(verdicts.begin(), verdicts.end(), [&](const Verdict& v) {
                // The configured library name may carry a folder, while the README gives just the
                // file name, so only that part is compared.
                return SameText(v.library, ExtractFileName(file)) && v.name == name;
            });
            ASSERT_NE(verdict, verdicts.end()) << "the data README does not judge it";
            // One element of 10 m² built of it, judged on its own.
            float framed = 0;
            if (type == ctExternalWall) {
                TElmExternalWall& wall = *b.Wall(zone, name, 5, 2, 0, name);
                framed = zone.ExternalWalls->FramedArea(*dv->ExternalWallConstructions());
                // The element is removed again before the next construction, because FramedArea
                // sums the whole list and would otherwise grow by 10 with each framed one.
                zone.ExternalWalls->Delete(zone.ExternalWalls->IndexOf(&wall));
            } else if (type == ctInternalWall) {
                // An internal wall needs a zone on either side, and it lives in the variation's
                // list rather than in a zone's.
                TElmInternalWall& wall = *b.InternalWall(name, zone.boCode, other.boCode, 5, 2, name);
                framed = static_cast<float>(dv->InternalWalls->FramedArea(*dv->InternalWallConstructions()));
                dv->InternalWalls->Delete(dv->InternalWalls->IndexOf(&wall));
            } else {
                TElmRoof& roof = *b.Roof(zone, name, 10, 0, 20, name);
                framed = zone.Roofs->FramedArea(*dv->RoofConstructions());
                zone.Roofs->Delete(zone.Roofs->IndexOf(&roof));
            }
            // Framing is all or nothing here: the full 10 m² or none of it.
            EXPECT_FLOAT_EQ(framed, verdict->framed ? 10.0f : 0.0f);
        }
    }
}

// First follows each window input to its table row, then removes every row of one frame material
// to see what an input without a row is worth.
TEST_F(BuildingServices, WindowsAreValuedByTheRowOfTheirInput) {
    zortest::HouseBuilder b = Builder();
    zortest::BuildTwoZonesUnderRoofSpace(b);
    CalcEmbodiedInputs(*dv);
    const int single = b.Construction(ctWindow, kSingleClear)->boCode;
    TEmbodiedWindowDatas& rows = *EmbodiedWindowDatasOf(*dv);
    for (TBunObject* item : *EmbodiedInputsOf(*dv)) {
        auto* w = dynamic_cast<TEmbodiedInputWindow*>(item);
        if (!w) continue;
        SCOPED_TRACE(w->eiwiConstruction);
        ASSERT_NE(w->WindowDataCode, -1);
        const TEmbodiedWindowData& row = *rows.getByBoCode(w->WindowDataCode);
        EXPECT_EQ(row.ewdFraming, w->eiwiFrameMaterial);
        // The inputs are per construction: 2 x 1.5 x 1.2 = 3.6 m² of single glazing, and 3.0 x 1.5
        // = 4.5 m² of the other.
        const float area = w->eiwiConstruction == single ? 2 * 1.5f * 1.2f : 3.0f * 1.5f;
        EXPECT_NEAR(w->WindowArea, area, 1e-5);
        EXPECT_NEAR(w->eiECO2value, area * row.ewdECO2value, 1e-3);
    }
    // A window table without a row of the frame values nothing and records no row.
    for (TBunObject* item : *EmbodiedInputsOf(*dv))
        if (auto* w = dynamic_cast<TEmbodiedInputWindow*>(item)) w->eiwiFrameMaterial = emwfuPVC;
    // Runs backwards because deleting a row shifts the later ones down, and a forward loop would
    // skip the next.
    for (int i = rows.GetCount() - 1; i >= 0; --i)
        if (rows.GetWindowData(i)->ewdFraming == emwfuPVC) rows.Delete(i);
    // The list isn't empty, so the inputs are revalued rather than rebuilt and keep the frame
    // material set above.
    CalcEmbodiedTotal(*dv);
    for (TBunObject* item : *EmbodiedInputsOf(*dv))
        if (auto* w = dynamic_cast<TEmbodiedInputWindow*>(item)) {
            // The code found by the earlier valuation must be cleared, not left pointing at a
            // deleted row, while the area is still worked out.
            EXPECT_EQ(w->WindowDataCode, -1);
            EXPECT_FLOAT_EQ(w->eiECO2value, 0);
            EXPECT_GT(w->WindowArea, 0);
        }
}

}  // namespace
