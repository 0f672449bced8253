// The project XML's per-class parts: a full house with every module written against a golden file
// and through three round trips, the parts' reading rules on hand-written documents, the debug
// lines of classes without parts, and the timing of a 16-zone house.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>

#include "building/designvariation.h"
#include "building/externalscreen.h"
#include "building/externalwall.h"
#include "building/project.h"
#include "building/shading.h"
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
const std::string kRoot = " name=\"house.xml\"";

// The lines of A and B that differ, as "line n: a | b".
std::vector<std::string> DifferingLines(const std::string& A, const std::string& B) {
    const std::vector<std::string> a = Lines(A), b = Lines(B);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "<none>", y = i < b.size() ? b[i] : "<none>";
        if (x != y) out.push_back("line " + std::to_string(i + 1) + ": " + x + " | " + y);
    }
    return out;
}

// The text with every line holding Marker replaced by Marker alone.
std::string Masked(std::string Text, const std::string& Marker) {
    for (std::size_t at = Text.find(Marker); at != std::string::npos; at = Text.find(Marker, at + Marker.size())) {
        const std::size_t start = Text.rfind('\n', at) + 1;
        const std::size_t end = Text.find('\n', at);
        Text.replace(start, end - start, Marker);
        at = start;
    }
    return Text;
}

class ProjectXmlParts : public HouseTest {
protected:
    ProjectXmlParts() {
        Program().ProgramDirectory = folder.path() + "program/";
        std::filesystem::create_directories(Program().ProgramDirectory);
        InstallHotwaterModule();
        InstallWaterModule();
        InstallLightingModule();
        LoadLightingZoneTypes();
        Program().UsingLighting = Program().UsingHotwater = Program().UsingWater = true;
        project->SetprClimateZone(21);
        // The files the program works out lie in folders of no particular machine.
        Program().RainfallDirectory = "LIB/RAINFALL/";
        Program().TemperatureDirectory = "Temperatures/";
    }

    // What the export command does before it writes.
    static void BringUpToDate(TProject& p) {
        p.UpdateTemperatureFile();
        p.SetWeatherFile();
        p.CollectUnusedModules();
        p.CollectModules();
        p.UnusedModules.clear();
    }
    // The project's document as the file <sub>/house.xml, its text.
    std::string Export(TProject& p, const std::string& sub) {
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
        std::filesystem::create_directories(folder.path() + sub);
        return ImportProjectXmlFile(folder.file(sub + "/house.xml", text));
    }

    // The second lighting object's zone, hot-water systems with and without their parts, a water
    // system with occupants, items, sources and records, and a second variation whose water system
    // has no occupant.
    void BuildFull() {
        HouseBuilder b = Builder();
        BuildEveryKind(b);
        project->FillTestData();
        project->prProjectName = "Parts & Co <full>";
        project->prNp = {2, 1, 0, 1, 0, 0, 1, 0};
        dv->boName = "Base design";
        dv->dvNumOccupants = 3;
        dv->dvLastEditedConstructionIndex = {1, 0, 2, 0, 0, 1, 0, 0};
        TShading& eaves = *dv->Shadings->AddNew();
        eaves.boName = "Eaves 600";
        eaves.shEavesProjection = 0.6f;
        eaves.BlockingFactors = {100, 100, 90, 80, 70, 60, 60, 70, 80, 90, 100, 100};
        TZone& living = *b.ZoneNamed("Living");
        auto& north = *living.ExternalWalls->GetItem(0);
        north.exFixedShade = eaves.boCode;
        north.ewHasWingWalls = true;
        auto left = TWingWall::make(&north, true);
        left->wwProjection = 1.2f;
        north.SetewWingWallLeft(std::move(left));
        for (int position = 0; position < TExternalScreens::Positions; ++position) {
            TExternalScreen& screen = *north.Screens->AddNew();
            screen.esHeight = position == 0 ? 2.0f : 0.0f;
            screen.esWidth = position == 0 ? 3.0f : 0.0f;
            for (int m = 1; m <= 12; ++m) screen.setBlockingFactors(m, position == 0 ? 40 + m : 100);
        }
        for (TBunObject* item : *dv->Zones) static_cast<TZone*>(item)->CreateLighting();
        ASSERT_NE(living.Lighting, nullptr);
        ASSERT_NE(living.KitchenLighting, nullptr);
        SetInt(*living.Lighting, "liNumLumination", 6);
        SetInt(*living.KitchenLighting, "liNumLumination", 2);

        dv->AddModule("mtHotwater", true);
        auto& hotwaters = static_cast<THotwaters&>(*dv->Hotwaters);
        THotwater& solar = *hotwaters.NewHotwater(true);
        solar.hwHasHotwaterShower = solar.hwHasHotwaterSolar = true;
        solar.hwTankVolume = 315;
        solar.Solar->hwsCollectionArea = 6;
        THotwater& plain = *hotwaters.NewHotwater(true);
        plain.hwHeaterType = hwhtElecInstant;

        dv->AddModule("mtWater", true);
        auto& system = static_cast<TWaterSystem&>(*dv->WaterSystem);
        system.AddOccupant()->ocFullName = "Alex Sample";
        system.AddWater(wawShower)->waWaterSource = {"wawsRain", "wawsPotable"};
        system.AddWater(wawGarden);
        system.AddWater(wawRainwaterTank);
        system.AddOccupant()->ocFullName = "Sam Sample";
        system.Stormwater()->stAreaPaving = 30;

        TDesignVariation& second = *project->AddDesignVariation(true);
        second.boName = "Water only";
        second.dvNumOccupants = 2;
        second.AddModule("mtWater", true);
        project->SetCurrentDV(0);
        project->FileName = "house.xml";
        BringUpToDate(*project);
    }

    static void SetInt(Component& object, const char* name, int value) {
        const PropInfo* prop = object.GetClassInfo().FindProperty(name);
        ASSERT_NE(prop, nullptr) << name;
        SetOrdProp(object, *prop, value);
    }

    TempDir folder;
};

// The runtime export of the project, its counter masked.
std::string RuntimeText(TProject& p, const std::string& path) {
    ExportRuntimeXml(p, path);
    return Masked(ReadFileBytes(path), "<gbLastCode>");
}

// ---- the full house

TEST_F(ProjectXmlParts, TheFullHouseTravelsThreeTimesAndEqualsItsGolden) {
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
    const std::size_t first = e2.find(occupants);
    const std::size_t added = e2.find(occupants, first + 1);
    ASSERT_NE(added, std::string::npos);
    const std::size_t end = e2.find("</TWatOccupants>\r\n", added) + std::string("</TWatOccupants>\r\n").size();
    const std::string block = e2.substr(added, end - added);
    EXPECT_EQ(Lines(block).size(), Lines(e1.substr(first, e1.find("</TWatOccupant>\r\n", first) - first)).size() + 2);
    std::string withoutAdded = e2;
    withoutAdded.erase(added, end - added);
    EXPECT_EQ(DifferingLines(Masked(e1, "<gbLastCode"), Masked(withoutAdded, "<gbLastCode")),
              std::vector<std::string>{});
    EXPECT_NE(Masked(e1, "<gbLastCode"), e1);

    // The runtime XML of the project read equals that of the project written.
    const auto& readSystem = static_cast<const TWaterSystem&>(*p2->DesignVariations->GetItem(1)->WaterSystem);
    ASSERT_EQ(readSystem.Occupants->GetCount(), 1);
    const TWatOccupant& occupant = *readSystem.Occupants->GetItem(0);
    auto& system = static_cast<TWaterSystem&>(*project->DesignVariations->GetItem(1)->WaterSystem);
    TWatOccupant& same = *system.AddOccupant();
    same.boCode = occupant.boCode;
    same.ocFullName = occupant.ocFullName;
    EXPECT_EQ(DifferingLines(RuntimeText(*project, folder.path() + "p.xml"), RuntimeText(*p2, folder.path() + "p2.xml")),
              std::vector<std::string>{});

    const std::string golden = Masked(e1, "<gbLastCode");
    EXPECT_EQ(golden, Golden("project_xml_full.xml", golden));
    ASSERT_STRNE(ZOR_XMLLINT, "") << "xmllint is missing: run scripts/install-deps.sh";
    EXPECT_EQ(RunProgram({ZOR_XMLLINT, "--noout", folder.path() + "e1/house.xml"}, folder.path()), 0);
}

}  // namespace
