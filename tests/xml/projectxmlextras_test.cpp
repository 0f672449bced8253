// What each class writes into the project XML beyond its published properties: a full house with
// every module written against a golden file and through three round trips, the reading rules of
// those extras on hand-written documents, the debug lines of classes without them, and a 16-zone
// house read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>

#include "building/designvariation.h"
#include "building/externalscreen.h"
#include "building/externalwall.h"
#include "building/modulehooks.h"
#include "building/project.h"
#include "building/shading.h"
#include "building/window.h"
#include "building/wingwall.h"
#include "config/globals.h"
#include "goldentext.h"
#include "houses.h"
#include "hotwater/hotwatermodule.h"
#include "hotwater/hotwaters.h"
#include "lighting/lightingmodule.h"
#include "lighting/lightingtables.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "tempdir.h"
#include "water/watermodule.h"
#include "water/watersystem.h"
#include "xml/projectxml.h"
#include "xml/runtimexml.h"
#include "xml/xmltext.h"

using namespace zor;
using namespace zortest;

namespace {

const std::string kHeader = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n";
// Attribute text handed to the export for its root element. The leading blank belongs to it, and
// the name equals the file name that Export uses.
const std::string kRoot = " name=\"house.xml\"";

// The text with every line holding Marker replaced by Marker alone.
std::string Masked(std::string Text, const std::string& Marker) {
    // The search resumes behind the marker just put in. Starting at the marker itself would find
    // it again and never end. A line that holds the marker twice is replaced once, since the whole
    // line goes.
    for (std::size_t at = Text.find(Marker); at != std::string::npos; at = Text.find(Marker, at + Marker.size())) {
        // On the first line rfind finds no line break and returns npos, and npos + 1 wraps to 0,
        // the start of the text. No separate case is needed for it.
        const std::size_t start = Text.rfind('\n', at) + 1;
        // The '\n' itself stays, but a '\r' before it goes with the line: "
        // <gbLastCode>5</gbLastCode>\r\n" becomes "<gbLastCode>\n". For a last line without a
        // break, end is npos and the replacement runs to the end of the text.
        const std::size_t end = Text.find('\n', at);
        Text.replace(start, end - start, Marker);
        at = start;
    }
    return Text;
}

// Fixture for all tests here: a project with the three optional modules installed, and a temporary
// folder for the documents. Export and Import work as a pair on the same <sub>/house.xml, so a
// test names only the subfolder to send a project through a file and back.
class ProjectXmlExtras : public HouseTest {
protected:
    // Modules are installed before a test builds anything, because variations, zones and the
    // reader create module objects through the installed hooks.
    // ReadingErrorsNameTheirElementAndLoadNothing shows what happens when such a hook is missing.
    ProjectXmlExtras() {
        Program().ProgramDirectory = folder.path() + "program/";
        std::filesystem::create_directories(Program().ProgramDirectory);
        InstallHotwaterModule();
        InstallWaterModule();
        InstallLightingModule();
        LoadLightingZoneTypes();
        // All three modules are switched on for every test.
        // TheCounterStaysAboveEveryCodeOfTheDocument turns water off again, because reading with
        // it on gives an occupant to a water system that has none.
        Program().UsingLighting = Program().UsingHotwater = Program().UsingWater = true;
        project->SetprClimateZone(21);
        // The files the program works out lie in folders of no particular machine.
        Program().RainfallDirectory = "LIB/RAINFALL/";
        // Fixed relative folders keep the temporary path of this run out of the exported text,
        // which has to equal a golden file on every machine.
        Program().TemperatureDirectory = "Temperatures/";
    }

    // What the export command does before it writes.
    static void BringUpToDate(TProject& p) {
        // Needed again whenever zones or modules change after an earlier call, as in
        // SixteenZonesWithEveryModuleReadBack. The unused list is emptied last: a module named in
        // it is left out of the document, which WritingCases shows for lighting.
        p.UpdateTemperatureFile();
        p.SetWeatherFile();
        p.CollectUnusedModules();
        p.CollectModules();
        p.UnusedModules.clear();
    }
    // The project's document as the file <sub>/house.xml, its text.
    std::string Export(TProject& p, const std::string& sub) {
        // Each round gets its own folder while the file is called house.xml every time. The texts
        // of several rounds can then be compared without differing in their file name.
        const std::string path = folder.path() + sub + "/house.xml";
        std::filesystem::create_directories(folder.path() + sub);
        ExportProjectXml(path, &p, "Project", kRoot);
        return ReadFileBytes(path);
    }
    std::unique_ptr<TProject> Import(const std::string& sub) {
        return ImportProjectXmlFile(folder.path() + sub + "/house.xml");
    }
    // A project read from the document's text (file house.xml in <sub>).
    std::unique_ptr<TProject> ImportText(const std::string& text, const std::string& sub = "doc") {
        // The subfolder has to exist before the file is put into it. Tests that keep the default
        // folder use the same house.xml for one document after another, so only the latest one is
        // there.
        std::filesystem::create_directories(folder.path() + sub);
        return ImportProjectXmlFile(folder.file(sub + "/house.xml", text));
    }

    // The second lighting object's zone, hot-water systems with and without their parts, a water
    // system with occupants, items, sources and records, and a second variation whose water system
    // has no occupant.
    void BuildFull() {
        // Builds the project for the golden file, so any value changed here changes the expected
        // text too. Values differ between neighbouring objects, which makes a swap or a mix-up
        // visible in the comparison. It ends with BringUpToDate, after which the project can be
        // exported as it is.
        HouseBuilder b = Builder();
        BuildEveryKind(b);
        project->FillTestData();
        // The ampersand and the angle brackets must be escaped in XML. Left raw they would break
        // the document for the reader and for xmllint.
        project->prProjectName = "Parts & Co <full>";
        project->prNp = {2, 1, 0, 1, 0, 0, 1, 0};
        dv->boName = "Base design";
        dv->dvNumOccupants = 3;
        dv->dvLastEditedConstructionIndex = {1, 0, 2, 0, 0, 1, 0, 0};
        TShading& eaves = *dv->Shadings->AddNew();
        eaves.boName = "Eaves 600";
        eaves.shEavesProjection = 0.6f;
        // Twelve values from January at index 0 to December at index 11, unlike the screens'
        // setBlockingFactors below, which counts months from 1.
        eaves.BlockingFactors = {100, 100, 90, 80, 70, 60, 60, 70, 80, 90, 100, 100};
        TZone& living = *b.ZoneNamed("Living");
        auto& north = *living.ExternalWalls->GetItem(0);
        // The wall refers to the shading by its code, not by a pointer, so the link survives a
        // round trip only if the shading's boCode is read back unchanged.
        north.exFixedShade = eaves.boCode;
        north.ewHasWingWalls = true;
        // The wing wall is made with the wall as its owner and then moved into it. Its projection
        // is set before the move, as `left` is empty afterwards. The right side gets none, so a
        // wall with one wing wall is covered.
        auto left = TWingWall::make(&north, true);
        left->wwProjection = 1.2f;
        north.SetewWingWallLeft(std::move(left));
        // Every screen position gets an object, but only position 0 has a size. Its monthly
        // factors run from 41 in January (40 + 1) to 52 in December (40 + 12), so a shift by one
        // month would show. The others have size 0 and a factor of 100 throughout.
        for (int position = 0; position < TExternalScreens::Positions; ++position) {
            TExternalScreen& screen = *north.Screens->AddNew();
            screen.esHeight = position == 0 ? 2.0f : 0.0f;
            screen.esWidth = position == 0 ? 3.0f : 0.0f;
            for (int m = 1; m <= 12; ++m) screen.setBlockingFactors(m, position == 0 ? 40 + m : 100);
        }
        for (TBunObject* item : *dv->Zones) static_cast<TZone*>(item)->CreateLighting();
        ASSERT_NE(living.Lighting, nullptr);
        // A zone has this second lighting object only if it is a Living/Kitchen zone. The fatal
        // assertions leave BuildFull at once and so need a function returning void.
        ASSERT_NE(living.KitchenLighting, nullptr);
        // Different counts, 6 and 2, so that exchanging the two lighting objects of the zone would
        // change the document.
        SetInt(*living.Lighting, "liNumLumination", 6);
        SetInt(*living.KitchenLighting, "liNumLumination", 2);

        // The module has to be added before the list is used: the next line dereferences the
        // variation's hot-water list. The cast is needed because the variation holds it under a
        // base type.
        dv->AddModule("mtHotwater", true);
        auto& hotwaters = static_cast<THotwaters&>(*dv->Hotwaters);
        THotwater& solar = *hotwaters.NewHotwater(true);
        solar.hwHasHotwaterShower = solar.hwHasHotwaterSolar = true;
        solar.hwTankVolume = 315;
        solar.Solar->hwsCollectionArea = 6;
        // The counterpart to the solar system above: no shower or solar flag is set here, so the
        // document holds both a system with these parts and one left without.
        THotwater& plain = *hotwaters.NewHotwater(true);
        plain.hwHeaterType = hwhtElecInstant;

        dv->AddModule("mtWater", true);
        auto& system = static_cast<TWaterSystem&>(*dv->WaterSystem);
        system.AddOccupant()->ocFullName = "Alex Sample";
        system.AddWater(wawShower)->waWaterSource = {"wawsRain", "wawsPotable"};
        system.AddWater(wawGarden);
        system.AddWater(wawRainwaterTank);
        system.AddOccupant()->ocFullName = "Sam Sample";
        // The stormwater item is not added like the others. The water system already holds it and
        // hands it out here, and the reader likewise fills that item.
        system.Stormwater()->stAreaPaving = 30;

        // This system is left without an occupant on purpose. Reading it back adds one, and the
        // round-trip test allows for exactly that difference.
        TDesignVariation& second = *project->AddDesignVariation(true);
        second.boName = "Water only";
        second.dvNumOccupants = 2;
        second.AddModule("mtWater", true);
        // Makes the first variation current again before the project is brought up to date and
        // written, whatever adding the second one did to the choice.
        project->SetCurrentDV(0);
        project->FileName = "house.xml";
        BringUpToDate(*project);
    }

    static void SetInt(Component& object, const char* name, int value) {
        // Sets a published property by its name, so the test needs no knowledge of the lighting
        // class. An unknown name fails with that name in the message and returns before the null
        // pointer is used.
        const PropInfo* prop = object.GetClassInfo().FindProperty(name);
        ASSERT_NE(prop, nullptr) << name;
        SetOrdProp(object, *prop, value);
    }

    // As a member it is ready before the constructor body runs, which already builds paths from
    // it. Its path ends in a separator, as names are appended to it directly.
    TempDir folder;
};

// The runtime export of the project, its counter masked.
std::string RuntimeText(TProject& p, const std::string& path) {
    // Both projects of a comparison go through the same masking, so what remains different is a
    // real difference in their content.
    ExportRuntimeXml(p, path);
    std::string text = Masked(ReadFileBytes(path), "<gbLastCode>");
    // A hot-water list's reference system is made afresh by every reading, which the project XML
    // does not describe: its code is the reader's own.
    for (std::size_t at = text.find("<ReferenceSystem>"); at != std::string::npos;
         at = text.find("<ReferenceSystem>", at + 1)) {
        // Looks for the first code behind the opening tag and empties it: "<boCode>57</boCode>"
        // becomes "<boCode></boCode>". The replaced range includes the opening tag, which is why
        // it is put back.
        const std::size_t code = text.find("<boCode>", at);
        if (code != std::string::npos) text.replace(code, text.find("</boCode>", code) - code, "<boCode>");
    }
    return text;
}

// ---- the full house

TEST_F(ProjectXmlExtras, TheFullHouseTravelsThreeTimesAndEqualsItsGolden) {
    // The chain is project, e1, p2, e2, p3, e3. The first reading may add the missing occupant, so
    // e1 and e2 are compared with allowances. From e2 on nothing may change any more, and e2 and
    // e3 must agree in every line, the counter included.
    BuildFull();
    const std::string e1 = Export(*project, "e1");
    auto p2 = Import("e1");
    const std::string e2 = Export(*p2, "e2");
    auto p3 = Import("e2");
    const std::string e3 = Export(*p3, "e3");
    EXPECT_EQ(DifferingLines(e2, e3), std::vector<std::string>{});

    // E2 holds what E1 holds, but the counter and the occupant the second variation's water
    // system was given.
    const std::string occupants = "<TWatOccupants>\r\n";
    // The first group belongs to the first variation's water system, which had occupants from the
    // start. The second can only be the one the reader added, as e1 has no such group for the
    // second variation.
    const std::size_t first = e2.find(occupants);
    const std::size_t added = e2.find(occupants, first + 1);
    ASSERT_NE(added, std::string::npos);
    const std::size_t end = e2.find("</TWatOccupants>\r\n", added) + std::string("</TWatOccupants>\r\n").size();
    const std::string block = e2.substr(added, end - added);
    // Checks that the added group holds one full occupant. The piece of e1 runs from the group's
    // opening tag up to, but without, the first occupant's closing tag: with n fields that is n +
    // 2 lines. The complete block has n + 4, for it also holds the two closing tags. The offset
    // was found in e2 and serves for e1 because the text before it is expected to be equally long
    // in both.
    EXPECT_EQ(Lines(block).size(), Lines(e1.substr(first, e1.find("</TWatOccupant>\r\n", first) - first)).size() + 2);
    std::string withoutAdded = e2;
    // With the added group cut out, the second document must match the first line by line. The
    // marker has no closing bracket here, so it also fits a tag that carries attributes.
    withoutAdded.erase(added, end - added);
    EXPECT_EQ(DifferingLines(Masked(e1, "<gbLastCode"), Masked(withoutAdded, "<gbLastCode")),
              std::vector<std::string>{});
    // Proves that the marker occurs in the document. Without this check, masking that changes
    // nothing would go unnoticed.
    EXPECT_NE(Masked(e1, "<gbLastCode"), e1);

    // The runtime XML of the project read equals that of the project written.
    const auto& readSystem = static_cast<const TWaterSystem&>(*p2->DesignVariations->GetItem(1)->WaterSystem);
    // Fatal, because the next line takes item 0.
    ASSERT_EQ(readSystem.Occupants->GetCount(), 1);
    const TWatOccupant& occupant = *readSystem.Occupants->GetItem(0);
    auto& system = static_cast<TWaterSystem&>(*project->DesignVariations->GetItem(1)->WaterSystem);
    // The original project gets the same occupant that reading gave its copy. Code and name are
    // copied as well, since a newly added occupant has its own. This comes after e1 was written,
    // so the golden text is not affected.
    TWatOccupant& same = *system.AddOccupant();
    same.boCode = occupant.boCode;
    same.ocFullName = occupant.ocFullName;
    // The runtime XML holds the water sources' balances, whose tanks read a rainfall series. This
    // test loads no climate-zone table, so the rainfall file is the folder's entry alone: point it
    // at a shipped series.
    Program().RainfallDirectory = std::string(ZOR_PROGRAM_DIR) + "/LIB/RAINFALL/RAINFL01.DAT";
    EXPECT_EQ(DifferingLines(RuntimeText(*project, folder.path() + "p.xml"), RuntimeText(*p2, folder.path() + "p2.xml")),
              std::vector<std::string>{});

    const std::string golden = Masked(e1, "<gbLastCode");
    EXPECT_EQ(golden, Golden("project_xml_full.xml", golden));
    // The macro is an empty string if the tool was not found at build time. The fatal check stops
    // here, before an empty program name is run.
    ASSERT_STRNE(ZOR_XMLLINT, "") << "xmllint is missing: run scripts/install-deps.sh";
    // A second opinion from a parser that is not the project's own: --noout only parses, and exit
    // code 0 means the document is well-formed.
    EXPECT_EQ(RunProgram({ZOR_XMLLINT, "--noout", folder.path() + "e1/house.xml"}, folder.path()), 0);
}

// ---- the reading rules, on hand-written documents

// A project document with the given children of TProject.
std::string ProjectDoc(const std::string& children) { return kHeader + "<TProject>\r\n" + children + "</TProject>\r\n"; }
// A project document of one variation with the given children.
std::string VariationDoc(const std::string& children) {
    return ProjectDoc("<TDesignVariations>\r\n<TDesignVariation>\r\n<boCode>7</boCode>\r\n" + children +
                      "</TDesignVariation>\r\n</TDesignVariations>\r\n");
}
// Leaves TZones and TZone open. Whoever uses it appends the zone's content and then both closing
// tags.
const std::string kLivingZone = "<TZones><TZone><boCode>8</boCode><znType>ztLiving</znType>";
const std::string kLighting = "<TLighting><liNumLumination>3</liNumLumination></TLighting>";
const std::string kSecondLighting = "<TLighting><liNumLumination>4</liNumLumination></TLighting>";

// A missing property gives the text "no <name>", which shows up in the failed comparison, where a
// null pointer would end the whole run.
std::string IntegerOf(const Component& object, const char* name) {
    const PropInfo* prop = object.GetClassInfo().FindProperty(name);
    return prop ? std::to_string(GetOrdProp(object, *prop)) : std::string("no ") + name;
}

// Each case reads one small document, turns the part of interest into a text with `get` and
// compares that with the expected text. A new rule needs only a new row in the table.
TEST_F(ProjectXmlExtras, ReadingCases) {
    struct Case {
        const char* what;
        std::string document;
        std::function<std::string(const TProject&)> get;
        std::string expected;
    };
    // A blank follows every value, the last one included, hence the trailing blank in the expected
    // texts.
    const auto np = [](const TProject& p) {
        std::string out;
        for (const int v : p.prNp) out += std::to_string(v) + " ";
        return out;
    };
    const auto current = [](const TProject& p) { return p.Current()->boName + " " + std::to_string(p.CurrentIndex()); };
    const auto variation = [](const TProject& p) -> const TDesignVariation& { return *p.Current(); };
    // The return type is spelled out in this helper and the one above so that they return
    // references. A deduced type would be a copy.
    const auto system = [&](const TProject& p) -> const TWaterSystem& {
        return static_cast<const TWaterSystem&>(*variation(p).WaterSystem);
    };
    // Gives the first three layers as array material/thickness, a colon, then the values of the
    // layer object, or "-" where there is none. `type` is captured by value because the returned
    // function is called long after this parameter is gone.
    const auto layers = [&](TConstructionType type) {
        return [&, type](const TProject& p) {
            TConstruction& c = *variation(p).Constructions(type)->GetConstruction(0);
            std::string out;
            for (int n = 1; n <= 3; ++n) {
                const TConstructionLayer* layer = c.Layer(n);
                out += std::to_string(c.LayerMaterial(n)) + "/" + std::to_string(c.LayerThickness(n)) + ":" +
                       (layer ? std::to_string(layer->clMaterial) + "/" + std::to_string(layer->clThickness) : "-") + " ";
            }
            return out;
        };
    };
    // Three variations with codes 11, 12 and 13 at indexes 0, 1 and 2. Code and index point to
    // different ones in the first case, which shows that the code wins: 12 gives "B 1" although
    // the index says 0.
    const std::string threeVariations =
        "<TDesignVariations><TDesignVariation><boCode>11</boCode><boName>A</boName></TDesignVariation>"
        "<TDesignVariation><boCode>12</boCode><boName>B</boName></TDesignVariation>"
        "<TDesignVariation><boCode>13</boCode><boName>C</boName></TDesignVariation></TDesignVariations>";
    // In prNp an empty piece is dropped and not read as 0, so "1,,3" gives 1 3 0, and values past
    // the eighth are ignored. For the roof, coNumLayers is 2: the third material, 7, is stored in
    // the array but no longer reaches its layer object, which keeps -1/0. In the floor/ceiling
    // case the objects 9/90 and 8/0 come from their own group, and the arrays read later, with 5
    // and 6, do not overwrite them.
    const Case cases[] = {
        {"prNp with blanks", ProjectDoc("<prNp>1, 2,3</prNp>"), np, "1 2 3 0 0 0 0 0 "},
        {"prNp with an empty piece", ProjectDoc("<prNp>1,,3</prNp>"), np, "1 3 0 0 0 0 0 0 "},
        {"prNp ending in a comma", ProjectDoc("<prNp>4,</prNp>"), np, "4 0 0 0 0 0 0 0 "},
        {"prNp with nine values", ProjectDoc("<prNp>1,2,3,4,5,6,7,8,9</prNp>"), np, "1 2 3 4 5 6 7 8 "},
        {"the current variation by code", ProjectDoc(threeVariations + "<prCurrentDesVariation>12</prCurrentDesVariation>"
                                                                       "<prDesVariationIndex>0</prDesVariationIndex>"),
         current, "B 1"},
        {"a code of no variation falls back to the index",
         ProjectDoc(threeVariations + "<prCurrentDesVariation>99</prCurrentDesVariation><prDesVariationIndex>0</prDesVariationIndex>"),
         current, "A 0"},
        {"without both the last read", ProjectDoc(threeVariations), current, "C 2"},
        {"opaque layers from the arrays",
         VariationDoc("<TConstructions><TCnsExternals name=\"dvCnsRoofList\"><TCnsExternal><coNumLayers>2</coNumLayers>"
                      "<coMaterials>5, 6,7</coMaterials><coThicknesses>10,20</coThicknesses></TCnsExternal></TCnsExternals>"
                      "</TConstructions>"),
         layers(ctRoof), "5/10:5/10 6/20:6/20 7/0:-1/0 "},
        {"glazed arrays only stored",
         VariationDoc("<TConstructions><TCnsGlazeds name=\"DVCNSWINDOWLIST\"><TCnsGlazed><coNumLayers>2</coNumLayers>"
                      "<coMaterials>5,6</coMaterials><coThicknesses>10,20</coThicknesses></TCnsGlazed></TCnsGlazeds>"
                      "</TConstructions>"),
         layers(ctWindow), "5/10:- 6/20:- 0/0:- "},
        {"layer objects from their group before the arrays",
         VariationDoc("<TConstructions><TCnsDividings name=\"dvCnsFloorCeilingList\"><TCnsDividing><coNumLayers>2</coNumLayers>"
                      "<coMaterials>5,6</coMaterials><coConstructionLayers coNumLayers=\"2\"><TConstructionLayer>"
                      "<clMaterial>9</clMaterial><clThickness>90</clThickness></TConstructionLayer><Other/>"
                      "<tconstructionlayer><clMaterial>8</clMaterial></tconstructionlayer></coConstructionLayers>"
                      "</TCnsDividing></TCnsDividings></TConstructions>"),
         layers(ctFloorCeiling), "5/0:9/90 6/0:8/0 0/0:-1/0 "},
        {"a list under a name of another kind is passed over",
         VariationDoc("<TConstructions><TCnsGlazeds name=\"dvCnsDoorList\"><TCnsGlazed/></TCnsGlazeds>"
                      "<TCnsExternals><TCnsExternal/></TCnsExternals></TConstructions>"),
         [&](const TProject& p) {
             // Counts the constructions of all kinds together, so a list put under a wrong kind
             // would be noticed as well. Neither the glazed list named as doors nor the list
             // without a name may add one.
             int n = 0;
             for (int t = ctExternalWall; t <= ctRoofWindow; ++t)
                 n += variation(p).Constructions(static_cast<TConstructionType>(t))->GetCount();
             return std::to_string(n);
         },
         "0"},
        {"a second lighting of a zone that is not Living/Kitchen",
         VariationDoc(kLivingZone + kLighting + kSecondLighting + "</TZone></TZones>"),
         [&](const TProject& p) {
             const TZone& zone = *variation(p).Zones->GetItem(0);
             // The first object keeps its 3. The second element, with 4, neither replaces it nor
             // creates a kitchen lighting.
             return IntegerOf(*zone.Lighting, "liNumLumination") + (zone.KitchenLighting ? " kitchen" : " no kitchen");
         },
         "3 no kitchen"},
        {"the second lighting of a Living/Kitchen zone",
         VariationDoc("<TZones><TZone><znType>ztLivingKitchen</znType>" + kLighting + kSecondLighting + "</TZone></TZones>"),
         [&](const TProject& p) {
             const TZone& zone = *variation(p).Zones->GetItem(0);
             // The order in the document decides: the first lighting element fills the zone's
             // lighting and the second the kitchen's.
             return IntegerOf(*zone.Lighting, "liNumLumination") + " " + IntegerOf(*zone.KitchenLighting, "liNumLumination");
         },
         "3 4"},
        {"the stormwater item is filled, not added",
         VariationDoc("<TWaterSystem><TWaters><TWatStormwater><boCode>30</boCode><waWaterType>WAWSTORMWATER</waWaterType>"
                      "<stAreaPaving>12</stAreaPaving></TWatStormwater><X><waWaterType>wawIndoorNone</waWaterType></X>"
                      "<Y><waWaterType>wawMoon</waWaterType></Y><Z><waWaterType>wawShower</waWaterType></Z>"
                      "</TWaters></TWaterSystem>"),
         [&](const TProject& p) {
             // Four elements lead to three items. The class follows from waWaterType and not from
             // the tag, so <Z> becomes a TWatShower, and the upper-case WAWSTORMWATER is
             // understood. Code 30 and area 12 arrive in the item that Stormwater() returns.
             const TWaters& waters = *system(p).Waters;
             return std::to_string(waters.GetCount()) + " " + std::to_string(system(p).Stormwater()->boCode) + " " +
                    FloatText(system(p).Stormwater()->stAreaPaving) + " " + waters.GetItem(2)->ClassName();
         },
         "3 30 12 TWatShower"},
        {"a water system without occupant gets one",
         VariationDoc("<TWaterSystem><TWaters><TWatPotablewater><waWaterType>wawPotable</waWaterType></TWatPotablewater>"
                      "</TWaters></TWaterSystem>"),
         [&](const TProject& p) { return std::to_string(system(p).Occupants->GetCount()); }, "1"},
        {"per-occupant records by kind",
         VariationDoc("<TWaterSystem><TWatOccupantWaters><A><owOccupantWaterType>waoToilet</owOccupantWaterType></A>"
                      "<B><owOccupantWaterType>waoNone</owOccupantWaterType></B><C><owOccupantWaterType>x</owOccupantWaterType></C>"
                      "</TWatOccupantWaters><TWatOccupants><TWatOccupant><ocFullName>Kim</ocFullName></TWatOccupant>"
                      "</TWatOccupants></TWaterSystem>"),
         [&](const TProject& p) {
             // Here too the kind decides and the tags A, B and C do not matter. Neither waoNone
             // nor the unknown "x" yields a record, so one remains. Kim is occupant 0, so no
             // default occupant stands before him in the list.
             return system(p).OccupantWaters->GetItem(0)->ClassName() + " " +
                    std::to_string(system(p).OccupantWaters->GetCount()) + " " + system(p).Occupants->GetItem(0)->ocFullName;
         },
         "TWatOccupantToilet 1 Kim"},
        {"shading factors by month, any case",
         VariationDoc("<TShadings><TShading><shBlockingFactors><JAN>10</JAN><Feb>20</Feb><Dec></Dec><Foo>5</Foo>"
                      "</shBlockingFactors></TShading></TShadings>"),
         [&](const TProject& p) {
             // Months are found by tag, whatever their case, and stored from index 0. The empty
             // Dec gives 0, and the unknown Foo is passed over without an error.
             const TShading& s = *variation(p).Shadings->GetItem(0);
             return std::to_string(s.BlockingFactors[0]) + " " + std::to_string(s.BlockingFactors[1]) + " " +
                    std::to_string(s.BlockingFactors[11]);
         },
         "10 20 0"},
        {"the library file keeps the document's letter case only",
         VariationDoc("<dvLastUsedLibraryFile><ctExternalWall>GENERIC.wle</ctExternalWall><ctRoof>Other.ROF</ctRoof>"
                      "</dvLastUsedLibraryFile><dvLastEditedConstructionIndex><ctDoor>4</ctDoor></dvLastEditedConstructionIndex>"),
         [&](const TProject& p) {
             // "GENERIC.wle" is taken over as written, since it differs from the name in place by
             // letter case alone. "Other.ROF" is a different name, so the existing "Generic.ROF"
             // stays.
             const TDesignVariation& v = variation(p);
             return v.dvLastUsedLibraryFile[ctExternalWall] + " " + v.dvLastUsedLibraryFile[ctRoof] + " " +
                    std::to_string(v.dvLastEditedConstructionIndex[ctDoor]);
         },
         "GENERIC.wle Generic.ROF 4"},
        {"the occupant count of the zero-emission lighting",
         VariationDoc("<TAppliances><NumOccupants>5</NumOccupants><x/></TAppliances>"
                      "<TZEHLightings><liNumOccupants>4</liNumOccupants><x/></TZEHLightings>"),
         [&](const TProject& p) { return FloatText(variation(p).dvNumOccupants); }, "4"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TProject> p;
        try {
            p = ImportText(c.document);
        } catch (const std::exception& e) {
            // An exception fails its own case only and the remaining ones still run. The
            // `continue` is needed, because p is null at this point.
            ADD_FAILURE() << c.what << ": " << e.what();
            continue;
        }
        EXPECT_EQ(c.get(*p), c.expected) << c.what;
    }
}

TEST_F(ProjectXmlExtras, WritingCases) {
    HouseBuilder b = Builder();
    BuildBoxOnSlab(b);
    TZone& living = *b.ZoneNamed("Living");
    living.CreateLighting();
    ASSERT_NE(living.Lighting, nullptr);
    // Loses all its layers below. Layer 1 is removed each time until the count is 0, as the
    // remaining ones move up.
    TConstruction& bare = *dv->DoorConstructions()->GetConstruction(0);
    while (bare.coNumLayers > 0) bare.DeleteLayer(1);
    BringUpToDate(*project);
    // Writes the project afresh into memory on every call, so each later check sees the state of
    // that moment. The two null pointers mean that no debug lists are kept.
    const auto text = [&] {
        StringSink out;
        TdmLibXML_project(nullptr, nullptr).WriteObjectElement(out, project.get());
        return out.Text();
    };
    std::string written = text();
    // A construction without layers still writes both arrays and the layer group, all empty. The
    // extra blanks inside the coMaterials tags are part of the format and must stay.
    EXPECT_NE(written.find("<coMaterials  type=\"tkArray\"></coMaterials >\r\n<coThicknesses type=\"tkArray\"></coThicknesses>\r\n"
                           "<coConstructionLayers type=\"tkArray\" coNumLayers=\"0\">\r\n</coConstructionLayers>\r\n"),
              std::string::npos);
    // Shows that lighting is written at first. Without this the two absence checks below would
    // prove nothing.
    EXPECT_NE(written.find("<TLighting>"), std::string::npos);
    // The lighting object stays, but the module is off for the zone, or dropped by the project.
    living.znModules.clear();
    EXPECT_EQ(text().find("<TLighting>"), std::string::npos);
    // The zone gets its module back first, so that the project's unused list is the only remaining
    // reason for the lighting to be left out.
    TConfigModules::AddModuleName(living.znModules, mtLighting);
    TConfigModules::AddModuleName(project->UnusedModules, mtLighting);
    EXPECT_EQ(text().find("<TLighting>"), std::string::npos);

    auto empty = TProject::make(nullptr, false);
    empty->AddDesignVariation(false);
    StringSink out;
    TdmLibXML_project(nullptr, nullptr).WriteObjectElement(out, empty.get());
    // The two parts differ when empty: no zone means no TZones element at all, while
    // TConstructions is written with nothing in it.
    EXPECT_EQ(out.Text().find("<TZones>"), std::string::npos);
    EXPECT_NE(out.Text().find("<TConstructions>\r\n</TConstructions>\r\n"), std::string::npos);
}

TEST_F(ProjectXmlExtras, ReadingErrorsNameTheirElementAndLoadNothing) {
    struct Case {
        std::string document;
        // Run just before the reading, to take away a module's creation hook. Cases whose fault
        // lies in the document itself use `none`.
        std::function<void()> setUp;
        std::string message;
    };
    const auto none = [] {};
    const Case cases[] = {
        {VariationDoc("<THotwaters>\r\n<THotwater/>\r\n</THotwaters>\r\n"), [] { ModuleHooks().CreateHotwaters = nullptr; },
         "dv.dvHotwaterList - still not created... (element THotwaters, line 6 of house.xml)"},
        {VariationDoc("<TWaterSystem>\r\n</TWaterSystem>\r\n"), [] { ModuleHooks().CreateWaterSystem = nullptr; },
         "dv.dvWaterSystem - still not created... (element TWaterSystem, line 6 of house.xml)"},
        {VariationDoc(kLivingZone + "\r\n" + kLighting + "</TZone></TZones>\r\n"), [] { ModuleHooks().CreateLighting = nullptr; },
         "zn.znLighting - still not created... (element TLighting, line 7 of house.xml)"},
        {ProjectDoc("<prNp>1,x</prNp>\r\n"), none, "(element prNp, line 3 of house.xml)"},
        {VariationDoc("<TConstructions><TCnsExternals name=\"dvCnsDoorList\"><TCnsExternal>\r\n"
                      "<coMaterials >4;5</coMaterials ></TCnsExternal></TCnsExternals></TConstructions>\r\n"),
         none, "(element coMaterials, line 7 of house.xml)"},
        {VariationDoc("<TShadings><TShading><shBlockingFactors>\r\n<Mar>many</Mar>\r\n</shBlockingFactors></TShading>"
                      "</TShadings>\r\n"),
         none, "(element Mar, line 7 of house.xml)"},
        {ProjectDoc("<TDesignVariations><TDesignVariation/><TDesignVariation/></TDesignVariations>\r\n"
                    "<prDesVariationIndex>2</prDesVariationIndex>\r\n"),
         none, "List index out of bounds (2) (element prDesVariationIndex, line 4 of house.xml)"},
    };
    for (const Case& c : cases) {
        // A counter value no document here contains. Finding it again after the failure shows that
        // the reader put the old one back.
        Program().gbLastCode = 77;
        TDesignVariation* current = CurrentDV();
        // A copy, not a reference, as setUp changes the hooks themselves. They are shared by the
        // whole program and must be restored before the next case.
        const ModuleObjectHooks hooks = ModuleHooks();
        c.setUp();
        // Stays in place if the reading succeeds, so a missing error fails the search for the
        // message below.
        std::string error = "no error";
        try {
            ImportText(c.document);
        } catch (const XmlError& e) {
            error = e.what();
        }
        ModuleHooks() = hooks;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(Program().gbLastCode, 77) << c.message;
        EXPECT_EQ(CurrentDV(), current) << c.message;
    }
}

TEST_F(ProjectXmlExtras, TheCounterStaysAboveEveryCodeOfTheDocument) {
    // Without the water module no variation is given an occupant.
    Program().UsingWater = false;
    // The highest code, 40, is neither the first nor the last in the document. Taking the last one
    // read would give 31 and fail.
    const std::string variations =
        "<TDesignVariations><TDesignVariation><boCode>12</boCode><TZones><TZone><boCode>40</boCode></TZone>"
        "<TZone><boCode>31</boCode></TZone></TZones></TDesignVariation></TDesignVariations>";
    const std::pair<std::string, int> cases[] = {
        {"", 40},
        {"<gbLastCode>100</gbLastCode>", 100},
        // A counter below the codes would hand them out again.
        {"<gbLastCode>3</gbLastCode>", 40},
    };
    for (const auto& [counter, expected] : cases) {
        // Far above every code in the documents, so the expected 40 and 100 can only come from the
        // reading, not from what was there before.
        Program().gbLastCode = 500;
        auto p = ImportText(ProjectDoc("<boCode>2</boCode>" + counter + variations));
        EXPECT_EQ(Program().gbLastCode, expected) << counter;
        EXPECT_EQ(p->Current()->Zones->GetItem(0)->boCode, 40);
        EXPECT_TRUE(ui.ui.messages.empty());
    }
}

TEST_F(ProjectXmlExtras, ClassesWithoutPartsAreNotedOnceEach) {
    // One wall with two windows: both lack extra parts, yet each list below may name TElmWindow
    // once only.
    TZone& zone = *dv->Zones->Add(TZone::make(dv->Zones.get(), true));
    TElmExternalWall& wall = *zone.ExternalWalls->AddNew();
    for (int i = 0; i < 2; ++i) wall.Windows->Add(TElmWindow::make(wall.Windows.get(), true));
    ProjectXmlExportLists lists;
    StringSink out;
    TdmLibXML_project(&lists.NotHandled, &lists.NotExported).WriteObjectElement(out, project.get());
    // The lists are compared as a whole, so the order counts too: the classes appear in the order
    // in which the writer first meets them.
    EXPECT_EQ(lists.NotHandled,
              (DebugList{"TElmWindow,non-published", "TVentilation,non-published", "TThermostat,non-published"}));
    // One line with an empty first field stands for every class without parts.
    const std::string note = ",published class - TdmLibXML_project,tkClass,0,";
    EXPECT_EQ(lists.NotExported, (DebugList{"znInfiltration,TObject" + note, "znOccupancy,TOccupancy" + note,
                                            "ewWingWallLeft,TWingWall" + note, ",TElmWindow,non-published,,,"}));

    const XmlDocument doc(XmlText::FromString(out.Text(), "house.xml"));
    ProjectXmlImportLists read;
    auto back = TProject::make(nullptr, false);
    // Reads the text just written, with lists of its own, to show that the reader notes the same
    // classes once each in the same order, but in its own wording.
    TdmLibXML_project(&read.NotHandled, &read.NotImported).ReadObjectElement(back.get(), doc.Root());
    const std::string readNote = ",non-published [triggers by from TdmLibXML_project.fromXML]";
    EXPECT_EQ(read.NotHandled, (DebugList{"TElmWindow" + readNote, "TVentilation" + readNote, "TThermostat" + readNote}));
    EXPECT_EQ(read.NotImported,
              DebugList{"UNKNOWN,TElmWindow,non-published [triggers by TdmLibXML_project.fromXML],TElmWindow,UNKNOWN,"});
}

TEST_F(ProjectXmlExtras, BridgingFaultsAreReportedAndTheWritingGoesOn) {
    HouseBuilder b = Builder();
    BuildBoxOnSlab(b);
    TConstruction& brick = *dv->ExternalWallConstructions()->GetConstruction(0);
    // Makes the layer contradictory: a second bridge material without a first. The layer's own
    // material serves as a value for the second.
    brick.Layer(1)->clBridgeMaterial1 = 0;
    brick.Layer(1)->clBridgeMaterial2 = brick.LayerMaterial(1);
    StringSink out;
    TdmLibXML_project(nullptr, nullptr).WriteObjectElement(out, project.get());
    // The closing root tag shows that the writing went through to the end in spite of the reported
    // fault.
    EXPECT_NE(out.Text().find("</TProject>"), std::string::npos);
    // Fatal, because the next line reads the first message.
    ASSERT_FALSE(ui.ui.messages.empty());
    EXPECT_NE(ui.ui.messages[0].message.find("has a bridge material 2 but no bridge material 1"), std::string::npos);
}

TEST_F(ProjectXmlExtras, SixteenZonesWithEveryModuleReadBack) {
    BuildFull();
    HouseBuilder b = Builder();
    // Fills up to exactly 16, however many zones the full house has. The current count in the name
    // keeps the names apart.
    while (dv->Zones->GetCount() < 16) {
        TZone& zone = *b.Zone("Extra " + std::to_string(dv->Zones->GetCount()), ztBedroom, 12);
        zone.CreateLighting();
    }
    // BuildFull already did this, but the zones added since then are not yet taken into account.
    BringUpToDate(*project);
    const std::string path = folder.path() + "sixteen.xml";
    ExportProjectXml(path, project.get(), "Project", kRoot);
    auto back = ImportProjectXmlFile(path);
    EXPECT_EQ(back->DesignVariations->GetItem(0)->Zones->GetCount(), 16);
}

TEST_F(ProjectXmlExtras, AProjectWithoutVariationsReadsBack) {
    auto empty = TProject::make(nullptr, false);
    const std::string text = Export(*empty, "empty");
    // With no variation to point at, the index is written as -1. The reader must accept that
    // value, although an index past the end is an error.
    EXPECT_NE(text.find("<prDesVariationIndex type=\"tkInteger\">-1</prDesVariationIndex>"), std::string::npos);
    EXPECT_EQ(Import("empty")->DesignVariations->GetCount(), 0);
}

}  // namespace
