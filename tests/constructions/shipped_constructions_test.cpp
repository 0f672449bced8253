// The shipped opaque construction libraries as an assessor would check them: every framed
// construction's total resistance against an independent reckoning by the combined method of
// ISO 6946 (the mean of the upper and the lower limit), and no frame laid as a full layer in series
// with the insulation it should bridge.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "config/configuration.h"
#include "config/globals.h"
#include "config/startup.h"
#include "constructions/constructionlibrary.h"
#include "constructions/constructionlist.h"
#include "constructions/material.h"
#include "constructions/opaqueconstruction.h"
#include "platform/paths.h"
#include "platform/userinterface.h"

using namespace zor;

namespace {

// One layer as ISO 6946 sees it: its own resistance and, when framed, the frame's share of its area
// and the frame's resistance over the layer's depth.
struct IsoLayer {
    double r = 0;
    double frameFraction = 0;
    double frameR = 0;
};

// Mean-flow resistance of a thickness of material, from the library values alone: per metre when the
// material scales with thickness, the harmonic mean when up and down differ.
double Resistance(const TMaterial& m, double mm) {
    double r = m.mtResistanceUp;
    if (m.mtResistanceDown != 0) r = 2.0 / (1.0 / m.mtResistanceUp + 1.0 / m.mtResistanceDown);
    return m.mtThickReq ? r * mm / 1000.0 : r;
}

// ISO 6946 combined method. Upper limit: every path through the construction in parallel, each path
// crossing each framed layer either through its insulation or through its frame. Lower limit: every
// framed layer first made one equivalent layer of its two parallel materials, then all in series.
// The surfaces are the program's own films, so that the comparison is of the bridging alone.
double CombinedMethod(const std::vector<IsoLayer>& Layers, double Surfaces) {
    double lower = Surfaces;
    std::vector<const IsoLayer*> framed;
    double plain = Surfaces;
    for (const IsoLayer& l : Layers) {
        if (l.frameFraction > 0) {
            lower += 1.0 / ((1 - l.frameFraction) / l.r + l.frameFraction / l.frameR);
            framed.push_back(&l);
        } else {
            lower += l.r;
            plain += l.r;
        }
    }
    double conductance = 0;
    for (unsigned path = 0; path < (1u << framed.size()); ++path) {
        double share = 1, r = plain;
        for (std::size_t k = 0; k < framed.size(); ++k) {
            const bool throughFrame = (path >> k) & 1u;
            share *= throughFrame ? framed[k]->frameFraction : 1 - framed[k]->frameFraction;
            r += throughFrame ? framed[k]->frameR : framed[k]->r;
        }
        conductance += share / r;
    }
    return (1.0 / conductance + lower) / 2;
}

bool IsFrameMaterial(const TMaterial& m) {
    return m.boName == "Timber (Softwood)" || m.boName == "Timber (Hardwood)" || m.boName == "Steel";
}
bool IsBulkInsulation(const TMaterial& m) { return m.mtLevel_0_Name == "Insulation"; }

class ShippedConstructions : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        SetUserInterface(&ui);
        InitializeConfiguration(ZOR_PROGRAM_DIR "/");
        WindowPlacement placement;
        Program().Configuration->LoadSettings(placement);
        auto materials = TMaterials::make(nullptr);
        materials->LoadMaterialLibrary();
        SetMaterialLibrary(std::move(materials));
    }
    void TearDown() override {
        SetUserInterface(nullptr);
        ResetProgram();
    }

    // Every entry of the opaque libraries, each in a list of its kind.
    struct Entry {
        std::string library;
        TConstruction* construction;
    };
    std::vector<Entry> Entries() {
        std::vector<Entry> entries;
        for (TConstructionType type : {ctExternalWall, ctDoor, ctFloorCeiling, ctInternalWall, ctRoof}) {
            const std::string& file = Program().Configuration->LibraryNames[type];
            lists.push_back(type == ctFloorCeiling || type == ctInternalWall
                                ? std::unique_ptr<TConstructions>(TCnsDividings::make(nullptr))
                                : std::unique_ptr<TConstructions>(TCnsExternals::make(nullptr)));
            libraries.push_back(MakeLibraryFor(file, lists.back().get()));
            libraries.back()->Load();
            EXPECT_GT(libraries.back()->Count(), 0) << file;
            for (int i = 0; i < libraries.back()->Count(); ++i) entries.push_back({file, libraries.back()->Entry(i)});
        }
        return entries;
    }

    RecordingUserInterface ui;
    std::vector<std::unique_ptr<TConstructions>> lists;
    std::vector<std::unique_ptr<TLibrary>> libraries;
};

TEST_F(ShippedConstructions, FramedTotalsAgreeWithTheCombinedMethod) {
    TMaterials& materials = *MaterialLibrary();
    const double surfaces = materials.getByMtIndex(903)->mtResistanceUp + materials.getByMtIndex(906)->mtResistanceUp;
    int framedCount = 0, timber = 0, steel = 0;
    for (const Entry& e : Entries()) {
        TConstruction& c = *e.construction;
        SCOPED_TRACE(e.library + ": " + c.boName);
        std::vector<IsoLayer> layers;
        bool framed = false;
        for (int n = 1; n <= c.coNumLayers; ++n) {
            const TConstructionLayer& l = *c.Layer(n);
            const TMaterial* m = materials.getByMtIndex(l.clMaterial);
            ASSERT_NE(m, nullptr) << "layer " << n;
            IsoLayer iso{Resistance(*m, l.clThickness)};
            if (l.clBridged) {
                const TMaterial* frame = materials.getByMtIndex(l.clBridgeMaterial1);
                ASSERT_NE(frame, nullptr) << "the frame of layer " << n;
                EXPECT_TRUE(IsFrameMaterial(*frame)) << frame->boName;
                // The frame runs through the whole depth of the layer it bridges.
                EXPECT_EQ(l.Bridging1.StudDepth, l.clThickness);
                iso.frameFraction = l.Bridging1.StudThickness / l.Bridging1.StudSpacing;
                iso.frameR = Resistance(*frame, l.Bridging1.StudDepth);
                (frame->boName == "Steel" ? steel : timber)++;
                framed = true;
            }
            layers.push_back(iso);
        }
        if (!framed) continue;
        ++framedCount;
        c.SetLayerEditFlag(true);
        c.CalcLayerProperties();
        const double iso = CombinedMethod(layers, surfaces);
        EXPECT_NEAR(c.TotalResistance[hfMean], iso, 0.05 * iso) << "ISO 6946 gives " << iso;
    }
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().message;
    EXPECT_GE(framedCount, 8);
    // Timber and steel framing both among the shipped constructions.
    EXPECT_GT(timber, 0);
    EXPECT_GT(steel, 0);
}

// A stud, joist or rafter is never laid as a layer of its own: a frame material may be a layer only
// as a thin board or cladding, and then not in a construction that holds insulation.
TEST_F(ShippedConstructions, NoFrameLayerInSeriesWithInsulation) {
    TMaterials& materials = *MaterialLibrary();
    for (const Entry& e : Entries()) {
        const TConstruction& c = *e.construction;
        SCOPED_TRACE(e.library + ": " + c.boName);
        bool insulated = false;
        for (int n = 1; n <= c.coNumLayers; ++n)
            if (const TMaterial* m = materials.getByMtIndex(c.Layer(n)->clMaterial); m && IsBulkInsulation(*m))
                insulated = true;
        for (int n = 1; n <= c.coNumLayers; ++n) {
            const TConstructionLayer& l = *c.Layer(n);
            const TMaterial* m = materials.getByMtIndex(l.clMaterial);
            ASSERT_NE(m, nullptr);
            if (!IsFrameMaterial(*m)) continue;
            EXPECT_FALSE(insulated && l.clThickness >= 35)
                << "layer " << n << ": " << l.clThickness << " mm of " << m->boName << " beside the insulation";
        }
    }
}

// The data README's table gives each shipped construction's total with bridging counted and in rating
// mode, where the calculation leaves bridging out; both as the program calculates them.
TEST_F(ShippedConstructions, TheDataReadmeGivesTheirTotals) {
    std::ifstream in(std::string(ZOR_TEST_SOURCE_DIR) + "/../../data/README.md");
    std::stringstream text;
    text << in.rdbuf();
    const std::string readme = text.str();
    for (const Entry& e : Entries()) {
        TConstruction& c = *e.construction;
        SCOPED_TRACE(e.library + ": " + c.boName);
        std::smatch row;
        const std::string name = std::regex_replace(c.boName, std::regex(R"([.()\[\]])"), R"(\$&)");
        const std::regex pattern("\\| `" + e.library + "` \\| " + name +
                                 R"( \| [0-9, ]+ \| [^|]+ \| ([0-9.]+) \| ([0-9.]+) \|)");
        ASSERT_TRUE(std::regex_search(readme, row, pattern)) << "no row in the data README";
        c.SetLayerEditFlag(true);
        c.CalcLayerProperties();
        EXPECT_NEAR(c.TotalResistance[hfMean], std::stod(row[1]), 0.006);
        c.SetLayerEditFlag(false);
        c.CalcLayerProperties();
        EXPECT_NEAR(c.TotalResistance[hfMean], std::stod(row[2]), 0.006);
    }
}

}  // namespace
