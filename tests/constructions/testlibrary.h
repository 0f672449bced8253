#pragma once
// A small material library, a stand-in for the design variation being calculated and a capture of
// the deck, shared by the construction tests.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "constructions/construction.h"
#include "constructions/material.h"
#include "constructions/opaqueconstruction.h"
#include "config/globals.h"
#include "deckfiles.h"
#include "tempdir.h"

namespace zortest {

inline zor::TMaterial* AddMaterial(zor::TMaterials& list, int number, const std::string& name, float up,
                                   float down = 0, bool perMetre = true) {
    auto m = zor::TMaterial::make(&list, true);
    m->mtIndex = number;
    m->boName = name;
    m->mtResistanceUp = up;
    m->mtResistanceDown = down;
    m->mtThickReq = perMetre;
    return list.AddMaterial(std::move(m));
}

// A golden text of tests/constructions/golden.
inline std::string Golden(const std::string& name) {
    std::ifstream in(std::string(ZOR_TEST_SOURCE_DIR) + "/golden/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Numbers of the test library.
enum TestMaterial {
    Cladding = 100,   // 2 m K/W per metre
    Board = 101,      // 5 m K/W per metre
    Batt = 102,       // 25 m K/W per metre
    Timber = 103,     // 8 m K/W per metre
    Steel = 104,      // 0.02 m K/W per metre
    NoneMaterial = 105,
    Gap = 110,        // fixed 0.15 up, 0.40 down: an air gap that splits
    Sheltered = 111,  // fixed 0.20 up, 0.22 down: not enough difference to split
};

inline std::unique_ptr<zor::TMaterials> TestLibrary() {
    auto lib = zor::TMaterials::make(nullptr);
    AddMaterial(*lib, Cladding, "Cladding", 2.0f);
    AddMaterial(*lib, Board, "Board", 5.0f);
    AddMaterial(*lib, Batt, "Batt", 25.0f);
    AddMaterial(*lib, Timber, "Timber (Softwood)", 8.0f);
    AddMaterial(*lib, Steel, "Steel", 0.02f);
    AddMaterial(*lib, NoneMaterial, "None", 0, 0, false);
    AddMaterial(*lib, Gap, "Air gap", 0.15f, 0.40f, false);
    AddMaterial(*lib, Sheltered, "Sheltered air", 0.20f, 0.22f, false);
    AddMaterial(*lib, 44, "Ground fill", 0.667f);
    AddMaterial(*lib, 903, "Surface inside", 0.12f, 0, false);
    AddMaterial(*lib, 906, "Surface outside", 0.04f, 0, false);
    AddMaterial(*lib, 918, "Small Air Gap - Heat Flow Horiz.", 0.18f, 0, false);
    AddMaterial(*lib, 919, "Small Air Gap - Heat Flow Up", 0.16f, 0, false);
    AddMaterial(*lib, 920, "Small Air Gap - Heat Flow Down", 0.21f, 0, false);
    AddMaterial(*lib, 999, "Surface marker", 0, 0, false);
    return lib;
}

// The design variation's side of a calculation.
class TestHost : public zor::ConstructionCalculationHost {
public:
    TestHost() {
        materials = zor::TMaterials::make(nullptr);
        materials->DerivedIndex = 900;
        floors = zor::TCnsDividings::make(nullptr);
        walls = zor::TCnsDividings::make(nullptr);
        roofs = zor::TCnsExternals::make(nullptr);
        roofspaceToBelow = floors->AddGapConstruction("Roofspace - ToBelow", 908);
        subfloorToAbove = floors->AddGapConstruction("Subfloor - ToAbove", 913);
    }
    zor::TMaterials* CalculationMaterials() override { return materials.get(); }
    zor::TCnsDividings* FloorCeilingConstructions() override { return floors.get(); }
    zor::TCnsDividings* InternalWallConstructions() override { return walls.get(); }
    zor::TCnsExternals* RoofConstructions() override { return roofs.get(); }
    zor::TConstruction* SplitConstruction(std::string_view name) override {
        if (name == "Roofspace - ToBelow") return roofspaceToBelow;
        if (name == "Subfloor - ToAbove") return subfloorToAbove;
        return nullptr;
    }
    bool HasGarageZone() override { return garage; }

    std::unique_ptr<zor::TMaterials> materials;
    std::unique_ptr<zor::TCnsDividings> floors, walls;
    std::unique_ptr<zor::TCnsExternals> roofs;
    zor::TConstruction* roofspaceToBelow = nullptr;
    zor::TConstruction* subfloorToAbove = nullptr;
    bool garage = false;
};

class ConstructionTest : public ::testing::Test {
protected:
    void SetUp() override {
        zor::ResetProgram();
        zor::SetMaterialLibrary(TestLibrary());
        zor::SetCalculationHost(&host);
    }
    void TearDown() override { zor::ResetProgram(); }

    // Layer n of c made of a material and thickness (layer object and word).
    static void SetLayer(zor::TConstruction& c, int n, int material, int thickness) {
        if (c.coNumLayers < n) c.coNumLayers = n;
        c.LayerMaterial(n) = material;
        c.LayerThickness(n) = thickness;
        c.Layer(n)->clMaterial = material;
        c.Layer(n)->clThickness = thickness;
        c.Layer(n)->EffectiveThickness = {static_cast<float>(thickness), static_cast<float>(thickness),
                                          static_cast<float>(thickness)};
    }
    // The materials of layers 1..coNumLayers as the calculation sees them.
    static std::vector<int> Materials(const zor::TConstruction& c) {
        std::vector<int> out;
        for (int n = 1; n <= c.coNumLayers; ++n) out.push_back(c.LayerMaterialNumber(n));
        return out;
    }

    // Opens the deck files in the temporary folder; Deck() closes and returns the first.
    zor::DeckContext& OpenDeck() { return zortest::OpenDeckFiles(folder.path()); }
    std::string Deck(const std::string& name = "scratch") { return zortest::CloseDeckFiles(name); }

    TestHost host;
    TempDir folder;
};

}  // namespace zortest
