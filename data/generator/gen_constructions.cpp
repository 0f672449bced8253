// Opaque construction libraries from a readable table: one row per construction with its surfaces
// and its layers (material number x thickness in mm, outside or top first).
#include <memory>
#include <sstream>
#include <string>

#include "constructions/constructionlayer.h"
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

double Dimension(const std::string& source, const std::string& field, const std::string& what) {
    try {
        const double v = TextToFloat(field);
        // The test is written as a negation so that a NaN, for which every comparison is false, is
        // refused together with zero and negative values.
        if (!(v > 0)) throw ZorError("");
        return v;
    } catch (const std::exception&) {
        throw ZorError(source + ": " + what + " is not a positive number: \"" + field + "\"");
    }
}

// The bridging of a layer as the layer editor enters it: "~frame:thickness@spacing" (studs, joists or
// rafters of that material, thickness across the layer and spacing in mm, as deep as the layer) and,
// for a metal frame, ":flange" (the flange width in mm that the metal-frame correction needs).
void Bridge(const std::string& source, const TMaterials& materials, const std::string& owner, TConstructionLayer& layer,
            const std::string& text) {
    const std::string what = "the bridging \"" + text + "\" of " + owner;
    const auto colon = text.find(':'), at = text.find('@');
    // Requiring the first colon to come before the "@" keeps the length at - colon - 1 below from
    // wrapping round, since these positions are unsigned.
    if (colon == std::string::npos || at == std::string::npos || at < colon)
        throw ZorError(source + ": " + what + " is material:thickness@spacing[:flange]");
    // The search starts at the "@", so it cannot find the first colon again. For "25:45@600:38"
    // the positions are colon 2, at 5 and flange 9, which cut out material 25, thickness 45,
    // spacing 600 and flange 38.
    const auto flange = text.find(':', at);
    const int material = Whole(source, text.substr(0, colon), what);
    const TMaterial* frame = materials.getByMtIndex(material);
    if (!frame) throw ZorError(source + ": " + what + " names no material of the library");
    // The frame counts as metal when the reciprocal of its mtResistanceUp exceeds 5, that is for a
    // value below 0.2: 0.02 gives 50 and is steel, 0.5 gives 2 and is timber. The first test
    // guards the division, so a material with no resistance value is treated as timber.
    const bool metal = frame->mtResistanceUp > 0 && 1.0 / frame->mtResistanceUp > 5;
    layer.clBridged = true;
    layer.clFrameType = metal ? ftSteel : ftTimber;
    layer.clBridgeMaterial1 = material;
    layer.Bridging1.StudThickness = static_cast<float>(Dimension(source, text.substr(colon + 1, at - colon - 1), what));
    layer.Bridging1.StudSpacing = static_cast<float>(
        Dimension(source, text.substr(at + 1, flange == std::string::npos ? std::string::npos : flange - at - 1), what));
    // The depth is copied from the layer, so the layer must already have its thickness when this
    // function is called.
    layer.Bridging1.StudDepth = static_cast<float>(layer.clThickness);
    if (flange != std::string::npos)
        layer.Bridging1.StudFlangeWidth = static_cast<float>(Dimension(source, text.substr(flange + 1), what));
    // This looks at the stored width and not at the text, because without a flange part the field
    // keeps whatever the layer started with. Timber frames may leave the part out.
    if (metal && layer.Bridging1.StudFlangeWidth <= 0)
        throw ZorError(source + ": " + what + ": a metal frame needs its flange width");
    // Equality is refused too: 45@600 passes, 600@600 does not, so there is always some layer
    // material left between two frame members.
    if (layer.Bridging1.StudThickness >= layer.Bridging1.StudSpacing)
        throw ZorError(source + ": " + what + ": the frame is wider than its spacing");
}

// Splits the text at white space and appends one layer per token, so the order in the table
// becomes the order in the construction. In "12x110 25x90~25:45@600" the second token is cut at
// the tilde: "25x90" makes the layer and "25:45@600" goes to Bridge. An error leaves the
// construction partly filled, so the caller must not use it after a throw.
void AddLayers(const std::string& source, const TMaterials& materials, TConstruction& c, const std::string& layers) {
    std::istringstream in(layers);
    std::string token;
    while (in >> token) {
        const auto tilde = token.find('~');
        // Without a tilde the position is npos and substr returns the whole token.
        const std::string layer = token.substr(0, tilde);
        const auto x = layer.find('x');
        if (x == std::string::npos) throw ZorError(source + ": " + c.boName + ": a layer is material x mm: " + layer);
        const int material = Whole(source, layer.substr(0, x), "a material of " + c.boName);
        const int thickness = Whole(source, layer.substr(x + 1), "a thickness of " + c.boName);
        // Tested before the insertion, so a construction may reach the limit exactly and only the
        // token after that throws.
        if (c.coNumLayers >= MaxConstructionLayers) throw ZorError(source + ": " + c.boName + " has more than 10 layers");
        // Ground contact is the one material accepted without a thickness; all others need at
        // least 1 mm.
        if (material <= 0 || (thickness <= 0 && material != MaterialNumber::GroundContact))
            throw ZorError(source + ": " + c.boName + ": layer " + layer + " needs a material and a thickness");
        if (!materials.getByMtIndex(material))
            throw ZorError(source + ": " + c.boName + ": layer " + layer + " names no material of the library");
        // Layer positions count from 1, so coNumLayers + 1 appends. The Bridge call then relies on
        // the raised count to address the layer just added.
        c.InsertLayer(c.coNumLayers + 1, material, thickness);
        if (tilde != std::string::npos) Bridge(source, materials, c.boName, *c.Layer(c.coNumLayers), token.substr(tilde + 1));
    }
    // An empty or blank layers field never enters the loop and is caught here.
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
    // The library's class, chosen from the output name, decides how the columns of every row are
    // read; a table cannot mix the two kinds.
    const bool external = dynamic_cast<TLibCnsExternal*>(library.get()) != nullptr;
    // The material library staged beside the output: layers and frames must name its materials.
    auto materials = TMaterials::make(nullptr);
    // Loaded before the first row, because AddLayers and Bridge look up each material number in
    // it.
    materials->LoadMaterialLibrary(ExtractFilePath(output) + "MATDATA.DAT");
    for (const auto& row : readCsv(source)) {
        // The count is checked first because the code below indexes up to row[6] directly.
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
            // Dividing constructions have no emissivity, so row[5] stays unread, but the empty
            // column must be there to make seven fields.
            auto d = TCnsDividing::make(nullptr, true);
            d->ecAbsorptanceFirst = Whole(source, row[1], "the first absorptance of " + row[0]);
            d->ecColourFirst = Whole(source, row[2], "the first colour of " + row[0]);
            d->ecAbsorptanceLast = Whole(source, row[3], "the last absorptance of " + row[0]);
            d->ecColourLast = Whole(source, row[4], "the last colour of " + row[0]);
            c = std::move(d);
        }
        // The name is set before AddLayers runs, since that function's messages identify the
        // construction by boName.
        c->boName = row[0];
        c->boLocked = true;
        AddLayers(source, *materials, *c, row[6]);
        library->AddEntry(row[0], std::move(c));
    }
    // Nothing is written until every row has been accepted, so a bad row throws before the output
    // is touched.
    MemoryStream stream;
    library->WriteToStream(stream);
    WriteFileAtomically(output, stream.BytesAsString());
}

}  // namespace zorgen
