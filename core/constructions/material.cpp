/*
 * Loads the material library from a file, finds materials by code, name or number, and writes them
 * as lines of the deck. A load fills the list first and then derives the pick lists for bridging
 * and frame materials from it, so materials added later appear there only after BuildPickLists
 * runs again. The rest of the program reaches the shared list through MaterialLibrary, which gives
 * null until a library has been set.
 */
#include "constructions/material.h"

#include <algorithm>
#include <array>

#include "config/deckcontext.h"
#include "config/configuration.h"
#include "config/deckfields.h"
#include "config/globals.h"
#include "platform/paths.h"
#include "platform/userinterface.h"

namespace zor {

// ---- TMaterial ----

ZOR_REGISTER_CLASS(TMaterial) {
    p.Integer("mtIndex", &TMaterial::mtIndex);
    p.String("mtLevel_0_Name", &TMaterial::mtLevel_0_Name);
    p.String("mtLevel_1_Name", &TMaterial::mtLevel_1_Name);
    p.Float("mtCapacitance", &TMaterial::mtCapacitance);
    p.Float("mtResistanceUp", &TMaterial::mtResistanceUp);
    p.Float("mtResistanceDown", &TMaterial::mtResistanceDown);
    p.Boolean("mtThickReq", &TMaterial::mtThickReq);
    p.Boolean("mtThickFixed", &TMaterial::mtThickFixed);
    p.Integer("mtThickness", &TMaterial::mtThickness);
    p.Float("mtDensity", &TMaterial::mtDensity);
    p.Float("mtCp", &TMaterial::mtCp);
    p.Boolean("mtVentilated", &TMaterial::mtVentilated);
}

void TMaterial::InitObject() {
    // The inherited defaults go in first, so the values below win.
    inherited::InitObject();
    mtIndex = -1;
    mtDensity = 0;
    mtThickReq = true;
    mtThickFixed = false;
}

bool TMaterial::ExceedsUpDownThreshold() const {
    return mtResistanceDown > 0 &&
           static_cast<double>(mtResistanceDown) - mtResistanceUp > Program().UpDownResistanceThreshold;
}

std::string TMaterial::MaterialCard() const {
    DeckCard card("Material card " + std::to_string(mtIndex), " 2         ");
    // The fields are appended from left to right, so their order and widths fix the columns;
    // changing one width shifts everything after it.
    card.Int(mtIndex, 3).Raw("     0").Real(mtResistanceUp, 6, 3).Real(mtResistanceDown, 6, 3).Raw("     0");
    return card.Line();
}

void TMaterial::WriteMaterialCard(std::ostream& Out) const { WriteDeckLine(Out, MaterialCard()); }

void TMaterial::WriteMaterialCard() const { WriteMaterialCard(Deck().Out()); }

// ---- TMaterials ----

ZOR_REGISTER_CLASS(TMaterials) {}

std::unique_ptr<TBunObject> TMaterials::NewItem(bool AInit) { return TMaterial::make(this, AInit); }

// The list takes ownership; the returned pointer is only for access and must not be deleted.
TMaterial* TMaterials::AddMaterial(std::unique_ptr<TMaterial> material) {
    return static_cast<TMaterial*>(Add(std::move(material)));
}

// Complain only adds the error box; a missing code gives null either way, so the caller must test
// the result. The cast relies on the list holding nothing but TMaterial objects, as NewItem and
// AddMaterial ensure.
TMaterial* TMaterials::getByBoCode(int Code, bool Complain) {
    auto* found = static_cast<TMaterial*>(TBunList::getByBoCode(Code));
    if (!found && Complain)
        UI().MessageDlg("", "Internal error: TMaterials.getByBoCode - boCode(" + std::to_string(Code) + ") not on list",
                        MsgDlgType::Error, mbOK);
    return found;
}

TMaterial* TMaterials::getByBoName(std::string_view Name, bool Complain) {
    auto* found = static_cast<TMaterial*>(TBunList::getByBoName(Name));
    if (!found && Complain)
        UI().MessageDlg("", "Internal error: TMaterials.getByBoName - boName(" + std::string(Name) + ") not on list",
                        MsgDlgType::Error, mbOK);
    return found;
}

// Searches in list order and returns the first match, so a second material with the same number
// cannot be reached this way.
TMaterial* TMaterials::getByMtIndex(int Number) const {
    for (TBunObject* item : Items()) {
        auto* m = static_cast<TMaterial*>(item);
        if (m->mtIndex == Number) return m;
    }
    return nullptr;
}

void TMaterials::LoadMaterialLibrary() {
    const std::string& name = Program().ConfigLibrary ? Program().ConfigLibrary->libMatdata : std::string();
    LoadMaterialLibrary(CheckedJoin(Program().LibraryDirectory, name));
}

// Nothing is cleared first, so the entries join whatever the list already holds. Each material is
// added only after it has been read: if reading throws partway, the earlier ones stay in the list
// and the pick lists are not rebuilt.
void TMaterials::LoadMaterialLibrary(const std::string& FileName) {
    MemoryStream stream(ReadFileBytes(ResolvePath(FileName)));
    // The smallest material stream is the "TPF0" header with two short names and two end bytes.
    const std::int32_t count = stream.ReadCount(8);
    for (std::int32_t i = 0; i < count; ++i) {
        std::unique_ptr<TBunObject> item = NewItem(false);
        item->ReadFromStream(stream, false);
        Add(std::move(item));
    }
    BuildPickLists();
}

void TMaterials::BuildPickLists() {
    // Entries must stay in lower case, because they are compared with the lower-cased name as a
    // whole: "Steel" matches, "Steel deck" does not. The superscript three is spelled as its UTF-8
    // bytes, so boName must hold UTF-8 too.
    static const std::array<const char*, 10> bridging = {
        "none", "concrete: standard (2400 kg/m\xC2\xB3)", "polystyrene expanded (k = 0.039)",
        "polystyrene extruded (k = 0.028)", "small air gap - heat flow horiz.", "small air gap - heat flow up",
        "small air gap - heat flow down", "steel", "timber (softwood)", "timber (hardwood)"};
    static const std::array<const char*, 3> frames = {"aluminium", "none", "steel"};
    BridgingMaterials.clear();
    FrameMaterials.clear();
    // The picks follow the order of the library, not of the arrays above. None and steel are in
    // both arrays and so can appear in both lists.
    for (TBunObject* item : Items()) {
        auto* m = static_cast<TMaterial*>(item);
        const std::string lower = LowerCase(m->boName);
        if (std::find(bridging.begin(), bridging.end(), lower) != bridging.end())
            BridgingMaterials.emplace_back(m->boName, m->mtIndex);
    }
    for (TBunObject* item : Items()) {
        auto* m = static_cast<TMaterial*>(item);
        const std::string lower = LowerCase(m->boName);
        if (std::find(frames.begin(), frames.end(), lower) != frames.end())
            FrameMaterials.emplace_back(m->boName, m->mtIndex);
    }
}

void TMaterials::WriteMaterialCards(std::ostream& Out) const {
    // An empty library writes nothing, not even the "C" line that goes ahead of the cards.
    if (GetCount() == 0) return;
    WriteDeckLine(Out, "C");
    for (TBunObject* item : Items()) static_cast<TMaterial*>(item)->WriteMaterialCard(Out);
}

void TMaterials::WriteMaterialCards() const { WriteMaterialCards(Deck().Out()); }

TMaterials* MaterialLibrary() { return Program().Materials.get(); }

// Takes ownership and destroys the previous library, so pointers to its materials must not be used
// afterwards.
void SetMaterialLibrary(std::unique_ptr<TMaterials> Library) { Program().Materials = std::move(Library); }

}  // namespace zor
