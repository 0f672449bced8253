// The example house as an assessor reads it back: its floors and ceilings in their zones, the full
// report's construction details with every kind of construction it uses, each window with the
// panes and the frame its name says, and its embodied CO2 against a take-off worked out here by hand
// from the house's element areas and the shipped factors.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "building/designvariation.h"
#include "building/externalwall.h"
#include "building/floorceiling.h"
#include "building/internalwall.h"
#include "building/project.h"
#include "building/roof.h"
#include "building/window.h"
#include "building/zone.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "config/startup.h"
#include "constructions/glazedconstruction.h"
#include "constructions/material.h"
#include "embodied/embodied.h"
#include "embodied/embodiedmodule.h"
#include "embodied/embodiedtakeoff.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"
#include "reports/canvas.h"
#include "reports/fullreport.h"
#include "tempdir.h"

using namespace zor;

namespace {

const std::string kStaged = ZOR_PROGRAM_DIR "/PROJECTS/ExampleHouse.PRO";

class ExampleHouseAsBuilt : public ::testing::Test {
protected:
    ExampleHouseAsBuilt() {
        ResetProgram();
        SetUserInterface(&ui);
        InitializeConfiguration(ZOR_PROGRAM_DIR "/");
        WindowPlacement placement;
        Program().Configuration->LoadSettings(placement);
        LoadProgramLibraries();
        Program().TemperatureDirectory = temps.path();
        project = OpenProjectFile(kStaged);
        project->SetCurrentDV(0);
        dv = project->Current();
    }
    ~ExampleHouseAsBuilt() override {
        project.reset();
        SetUserInterface(nullptr);
        ResetProgram();
    }

    const TZone& Zone(const std::string& Name) const { return *dv->Zones->getByBoName(Name, true); }
    const TConstruction& ConstructionOf(TConstructionType Type, const TElement& Element) const {
        const TConstruction* c = dv->Constructions(Type)->getByBoCode(Element.elConstruction, false);
        EXPECT_NE(c, nullptr) << Element.boName;
        return *c;
    }

    RecordingUserInterface ui;
    zortest::TempDir temps;
    std::unique_ptr<TProject> project;
    TDesignVariation* dv = nullptr;
};

TEST_F(ExampleHouseAsBuilt, FloorsAndCeilingsStandInTheirZones) {
    const std::map<std::string, std::string> zoneOf = {
        {"Living slab", "Living/Kitchen"},  {"Garage slab", "Garage"},       {"Bedrooms floor", "Bedrooms"},
        {"Sub-floor ground", "Sub-floor"},  {"Living ceiling", "Living/Kitchen"}, {"Bedrooms ceiling", "Bedrooms"},
        {"Garage ceiling", "Garage"}};
    ASSERT_EQ(dv->FloorCeilings->GetCount(), static_cast<int>(zoneOf.size()));
    for (TBunObject* item : *dv->FloorCeilings) {
        const auto& fc = static_cast<const TElmFloorCeiling&>(*item);
        SCOPED_TRACE(fc.boName);
        EXPECT_EQ(fc.elParentZone, Zone(zoneOf.at(fc.boName)).boCode);
    }
    // Every floor and ceiling construction is then in use, over the areas of its elements.
    dv->CalcConstructionAreas();
    std::map<std::string, float> area;
    for (TBunObject* item : *dv->FloorCeilings) {
        const auto& fc = static_cast<const TElmFloorCeiling&>(*item);
        area[ConstructionOf(ctFloorCeiling, fc).boName] += fc.GetelArea();
    }
    for (TBunObject* item : *dv->FloorCeilingConstructions()) {
        const auto& c = static_cast<const TConstruction&>(*item);
        EXPECT_FLOAT_EQ(c.coAreaInUse, area[c.boName]) << c.boName;
    }
    EXPECT_FLOAT_EQ(area["Concrete slab 100mm tiled"], 72 + 54);
    EXPECT_FLOAT_EQ(area["Earth ground under a ventilated sub-floor"], 63);
}

// The lines of the report's pages, each line's texts joined by " | " in the order they were drawn.
std::vector<std::string> ReportLines(const ReportDocument& Doc) {
    std::vector<std::string> lines;
    for (const ReportPage& page : Doc.Pages) {
        std::map<long, std::string> byLine;
        for (const DrawOp& op : page.Ops) {
            if (op.Kind != DrawKind::Text) continue;
            std::string& line = byLine[std::lround(op.Y1 * 100)];
            std::string text = op.Text;
            while (!text.empty() && text.back() == ' ') text.pop_back();
            line += (line.empty() ? "" : " | ") + text;
        }
        for (auto& [y, line] : byLine) lines.push_back(line);
    }
    return lines;
}

TEST_F(ExampleHouseAsBuilt, FullReportShowsEveryConstructionInUseAndEachWindowsFrame) {
    dv->CalcConstructionAreas();
    TfrmReportFull report(MakeReportContext(project.get(), false, "Kelvra"));
    const std::vector<std::string> lines = ReportLines(report.Execute());
    auto find = [&](const std::string& Text, std::size_t From = 0) {
        for (std::size_t i = From; i < lines.size(); ++i)
            if (lines[i].find(Text) != std::string::npos) return i;
        return lines.size();
    };
    for (const char* group : {"External Walls", "Windows", "External Doors", "Floor/Ceilings", "Internal Walls", "Roofs"})
        EXPECT_LT(find(std::string("Construction details: ") + group), lines.size()) << group;
    for (const char* floor : {"Concrete slab 100mm tiled", "Suspended timber floor",
                              "Earth ground under a ventilated sub-floor", "Plasterboard ceiling R3.5 batts",
                              "Plasterboard ceiling"})
        EXPECT_LT(find(std::string("Description: | ") + floor), lines.size()) << floor;

    // Each window construction: the frame its name ends with, and as many panes of glass as its
    // first word says.
    int windows = 0;
    for (TBunObject* item : *dv->WindowConstructions()) {
        const auto& w = static_cast<const TCnsGlazed&>(*item);
        SCOPED_TRACE(w.boName);
        ++windows;
        const std::size_t description = find("Description: | " + w.boName);
        ASSERT_LT(description, lines.size());
        const std::size_t frameLine = find("Frame type: ", description);
        ASSERT_LT(frameLine, lines.size());
        const std::string frame = LowerCase(lines[frameLine]);
        const std::string name = LowerCase(w.boName);
        for (const char* kind : {"aluminium", "timber", "upvc"})
            EXPECT_EQ(frame.find(std::string("frame type: | ") + kind) != std::string::npos,
                      name.find(std::string(kind) + " frame") != std::string::npos)
                << lines[frameLine];
        const int panes = name.rfind("single", 0) == 0 ? 1 : name.rfind("double", 0) == 0 ? 2 : 3;
        EXPECT_EQ(WindowPaneCount(*dv, w.boCode), panes);
    }
    EXPECT_EQ(windows, 2);
}

// The embodied CO2 of the base house (factor mode 0) against a take-off written out here: each
// element's area times the thickness of each layer of its construction times the shipped factor of
// the layer's material, and the inputs the take-off adds for what the thermal model does not hold,
// from the house's dimensions and the quantities per m² of the take-off's tables.
TEST_F(ExampleHouseAsBuilt, EmbodiedTotalMatchesATakeOffByHand) {
    InstallEmbodiedModule();
    Program().UsingEmbodied = true;
    dv->AttachModules();
    const TEmbodieds& rows = *EmbodiedMaterialsOf(*dv);
    TMaterials& materials = *MaterialLibrary();
    auto factor = [&](const std::string& Name) {
        const float f = rows.GetCO2Factor(Name, 0);
        EXPECT_GT(f, 0) << Name;
        return static_cast<double>(f);
    };

    // Constructions: kg CO2-e per m² of each, from its layers.
    auto perM2 = [&](TConstructionType Type, const TElement& Element) {
        const TConstruction& c = ConstructionOf(Type, Element);
        double kg = 0;
        for (int n = 1; n <= c.coNumLayers; ++n) {
            const TMaterial* m = materials.getByMtIndex(c.LayerMaterialNumber(n));
            if (!m || !rows.Find(m->boName)) continue;  // air spaces and films make nothing
            kg += c.Layer(n)->clThickness / 1000.0 * factor(m->boName);
        }
        return kg;
    };
    double constructions = 0, framedWalls = 0, eaves = 0, roofPlanes = 0;
    double windowsKg = 0;
    // kg CO2-e per m² of window from the shipped look-up table: frame by the take-off's rule on the
    // construction's name (neither name ends its first 20 characters in W or I: aluminium), clear
    // glass, the opening type and the panes.
    const std::map<std::string, double> windowRow = {
        {"wtSliding 1", 63.1}, {"wtSliding 2", 74.2}, {"wtAwning 1", 69.1}, {"wtAwning 2", 80.2},
        {"wtDoubleHung 1", 75.1}, {"wtDoubleHung 2", 86.2}};
    const char* openingNames[] = {"wtAwning", "wtCasement", "wtDoubleHung", "wtLouvre", "wtSliding", "wtOther"};
    for (TBunObject* z : *dv->Zones) {
        const auto& zone = static_cast<const TZone&>(*z);
        for (TBunObject* w : *zone.ExternalWalls) {
            const auto& wall = static_cast<const TElmExternalWall&>(*w);
            // A wall's construction is in use over the whole wall; its openings are valued apart.
            constructions += wall.GetelArea() * perM2(ctExternalWall, wall);
            // Every external wall of the house, gables too, is a stud wall: framed over its net area.
            framedWalls += wall.GetewNetArea();
            if (const TShading* eavesShade = dv->Shadings->getByBoCode(wall.exFixedShade, false))
                eaves += wall.elLength * eavesShade->shEavesProjection;
            for (TBunObject* d : *wall.Doors) {
                const auto& door = static_cast<const TElement&>(*d);
                constructions += door.elLength * door.elHeight * perM2(ctDoor, door);
            }
            for (TBunObject* o : *wall.Windows) {
                const auto& window = static_cast<const TElmWindow&>(*o);
                const int panes = ConstructionOf(ctWindow, window).boName.rfind("Single", 0) == 0 ? 1 : 2;
                windowsKg += window.elLength * window.elHeight *
                             windowRow.at(std::string(openingNames[window.wiWindowType]) + " " + std::to_string(panes));
            }
        }
        for (TBunObject* r : *zone.Roofs) {
            const auto& roof = static_cast<const TElmRoof&>(*r);
            constructions += roof.GetelArea() * perM2(ctRoof, roof);
            roofPlanes += roof.GetelArea();
        }
    }
    for (TBunObject* f : *dv->FloorCeilings) {
        const auto& fc = static_cast<const TElmFloorCeiling&>(*f);
        constructions += fc.elArea * perM2(ctFloorCeiling, fc);
    }
    double internalStudWalls = 0;
    for (TBunObject* i : *dv->InternalWalls) {
        const auto& wall = static_cast<const TElmInternalWall&>(*i);
        constructions += wall.GetelArea() * perM2(ctInternalWall, wall);
        if (ConstructionOf(ctInternalWall, wall).boName.rfind("Stud wall", 0) == 0)
            internalStudWalls += wall.GetelArea() - wall.elOpeningArea;
    }

    // The inputs. Foundations in concrete: under the sub-floor (63 m², 0.6 m high, walls 7 + 9 + 7 m of
    // brick on a strip footing) stumps at 1.6 m inside the perimeter rows, round(sqrt(63) / 1.6 - 1) = 4
    // each way, 0.01 m² each, a 0.032 m³ pad under each, and a 0.15 m² strip; under the slabs (Living
    // 8 by 9 m and Garage 6 by 9 m) 0.09 m² edge beams round their outside walls, 8 + 8 + 6 + 9 + 6 m
    // (the take-off adds internal beams only when the assessor asks for them).
    const double concrete = factor("Concrete: standard (2400 kg/m³)");
    const int stumps = 4 * 4;
    const double subfloor = (0.6 * 0.01 * stumps + 0.032 * stumps + 0.15 * (7 + 9 + 7)) * concrete;
    const double slab = 0.09 * (8 + 8 + 6 + 9 + 6) * concrete;
    // Timber framing per m²: roof 0.02372 m³ over the roof planes and the eaves, ground floor 0.0128
    // under the suspended floor (the slabs are not framed), walls 0.00988 over the stud walls' net
    // areas (the brick internal wall is not framed).
    const double softwood = factor("Timber (softwood)");
    const double roofFraming = 0.02372 * (roofPlanes + eaves) * softwood;
    const double floorFraming = 0.0128 * 63 * softwood;
    const double wallFraming = 0.00988 * (framedWalls + internalStudWalls) * softwood;
    // A hollow internal door per zone that is lived or parked in (3): a hardwood frame and softboard
    // faces round a cardboard core.
    const double hardwood = (2.04 + 0.82) * 2 * 0.000784, softboard = 2.04 * 2 * 0.82 * 0.003;
    const double doors = 3 * (hardwood * factor("Timber (hardwood)") + softboard * factor("Softboard"));
    const double byHand =
        constructions + subfloor + slab + roofFraming + floorFraming + wallFraming + doors + windowsKg;

    CalcEmbodiedInputs(*dv);
    Program().gEmbodiedFactorMode = 0;
    const double total = CalcEmbodiedTotal(*dv);
    EXPECT_NEAR(total, byHand, 0.02 * byHand) << "constructions " << constructions << ", windows " << windowsKg;
}

}  // namespace
