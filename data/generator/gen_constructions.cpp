// Opaque construction libraries from a readable table: one row per construction with its surfaces
// and its layers (material number x thickness in mm, outside or top first).
#include <memory>
#include <sstream>
#include <string>

#include "constructions/constructionlibrary.h"
#include "constructions/material.h"
#include "constructions/opaqueconstruction.h"
#include "platform/errors.h"
#include "objects/objectstream.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "gen_glazing.h"
#include "zorgen.h"

using namespace zor;

namespace zorgen {

namespace {

int Whole(const std::string& source, const std::string& field, const std::string& what) {
    try {
        const double v = TextToFloat(field);
        if (v != static_cast<int>(v)) throw ZorError("");
        return static_cast<int>(v);
    } catch (const std::exception&) {
        throw ZorError(source + ": " + what + " is not a whole number: \"" + field + "\"");
    }
}

void AddLayers(const std::string& source, TConstruction& c, const std::string& layers) {
    std::istringstream in(layers);
    std::string layer;
    while (in >> layer) {
        const auto x = layer.find('x');
        if (x == std::string::npos) throw ZorError(source + ": " + c.boName + ": a layer is material x mm: " + layer);
        const int material = Whole(source, layer.substr(0, x), "a material of " + c.boName);
        const int thickness = Whole(source, layer.substr(x + 1), "a thickness of " + c.boName);
        if (c.coNumLayers >= MaxConstructionLayers) throw ZorError(source + ": " + c.boName + " has more than 10 layers");
        if (material <= 0 || (thickness <= 0 && material != MaterialNumber::GroundContact))
            throw ZorError(source + ": " + c.boName + ": layer " + layer + " needs a material and a thickness");
        c.InsertLayer(c.coNumLayers + 1, material, thickness);
    }
    if (c.coNumLayers == 0) throw ZorError(source + ": " + c.boName + " has no layer");
}

}  // namespace

// External kinds (.WLE, .DOR, .ROF): name,outer absorptance %,outer colour,inner absorptance %,
//   inner colour,outer emissivity,layers
// Dividing kinds (.FLR, .WLI): name,first absorptance %,first colour,last absorptance %,last colour,,layers
void constructionLibrary(const std::string& source, const std::string& output) {
    const std::string fileName = ExtractFileName(output);
    std::unique_ptr<TLibrary> library = MakeLibraryFor(fileName, nullptr);
    if (!library || dynamic_cast<TLibCnsGlazed*>(library.get()))
        throw ZorError(output + ": an opaque library ends with .WLE, .DOR, .ROF, .FLR or .WLI");
    const bool external = dynamic_cast<TLibCnsExternal*>(library.get()) != nullptr;
    for (const auto& row : readCsv(source)) {
        if (row.size() != 7) throw ZorError(source + ": expected 7 fields: " + row[0]);
        std::unique_ptr<TConstruction> c;
        if (external) {
            auto e = TCnsExternal::make(nullptr, true);
            e->ecAbsorptanceExternal = Whole(source, row[1], "the outer absorptance of " + row[0]);
            e->ecColourExternal = Whole(source, row[2], "the outer colour of " + row[0]);
            e->ecAbsorptanceInternal = Whole(source, row[3], "the inner absorptance of " + row[0]);
            e->ecColourInternal = Whole(source, row[4], "the inner colour of " + row[0]);
            e->ecEmissivity = static_cast<float>(TextToFloat(row[5]));
            c = std::move(e);
        } else {
            auto d = TCnsDividing::make(nullptr, true);
            d->ecAbsorptanceFirst = Whole(source, row[1], "the first absorptance of " + row[0]);
            d->ecColourFirst = Whole(source, row[2], "the first colour of " + row[0]);
            d->ecAbsorptanceLast = Whole(source, row[3], "the last absorptance of " + row[0]);
            d->ecColourLast = Whole(source, row[4], "the last colour of " + row[0]);
            c = std::move(d);
        }
        c->boName = row[0];
        c->boLocked = true;
        AddLayers(source, *c, row[6]);
        library->AddEntry(row[0], std::move(c));
    }
    MemoryStream stream;
    library->WriteToStream(stream);
    WriteFileAtomically(output, stream.BytesAsString());
}

}  // namespace zorgen
