/*
 * Writes and reads the parts of the project XML that an object's published properties do not
 * cover: owned lists and objects, arrays, named groups and sections that depend on modules.
 * WriteParts and ReadParts choose a branch by the object's class, and the branch passes nested
 * objects back to the TdmLibXML_project, so the model is walked from the project down to its
 * layers and openings. Reading also needs context that a child element lacks:
 * Xml.VariationVersion, Xml.ZoneVersion and the parent codes of lists are set just before the
 * child is read. Program().gbLastCode is raised before the first variation is made and settled
 * from Xml.HighestCodeAdded at the end.
 */
#include "xml/projectxmlextras.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "building/designvariation.h"
#include "building/door.h"
#include "building/externalscreen.h"
#include "building/externalwall.h"
#include "building/floorceiling.h"
#include "building/internalwall.h"
#include "building/opaquelouvre.h"
#include "building/project.h"
#include "building/roof.h"
#include "building/shading.h"
#include "building/skylight.h"
#include "building/window.h"
#include "building/zone.h"
#include "config/configmodules.h"
#include "config/globals.h"
#include "constructions/glazedconstruction.h"
#include "constructions/opaqueconstruction.h"
#include "hotwater/hotwater.h"
#include "hotwater/hotwaters.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "water/watersystem.h"
#include "xml/projectxml.h"
#include "xml/xmlnode.h"

namespace zor {

namespace {

// Spelled out instead of taken from the platform, so that the text handed to the sink is the same
// on every system.
constexpr const char* kLineEnd = "\r\n";

// The position of a name is its index in dvLastEditedConstructionIndex and dvLastUsedLibraryFile,
// and ReadVariation casts it to TConstructionType. The order must therefore stay that of the
// enumeration: "ctDoor" at position 2 stands for element 2 of both arrays.
constexpr std::array<const char*, 8> kConstructionTypeNames = {
    "ctExternalWall", "ctWindow", "ctDoor", "ctFloorCeiling", "ctInternalWall", "ctRoof", "ctSkylight", "ctRoofWindow"};
// Positions count from 0. TShading uses them as they are, while the accessors of TExternalScreen
// count months from 1, so "Mar" is BlockingFactors[2] for the one and getBlockingFactors(3) for
// the other.
constexpr std::array<const char*, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The eight construction lists of a variation, by the name each carries in the TConstructions group.
struct ConstructionGroupEntry {
    // Selects the list through Constructions(), and after reading is stamped on each construction
    // in it.
    TConstructionType Type;
    // Written with the list and compared with its "name" attribute on reading, because the element
    // name is only the class name and could not tell two lists of one class apart.
    const char* ListName;
};
// The table's order is the order of writing. Reading finds a list by class and name, so a document
// may hold them in another order.
constexpr std::array<ConstructionGroupEntry, 8> kConstructionGroup = {{
    {ctExternalWall, "dvCnsExternalWallList"},
    {ctWindow, "dvCnsWindowList"},
    {ctDoor, "dvCnsDoorList"},
    {ctFloorCeiling, "dvCnsFloorCeilingList"},
    {ctInternalWall, "dvCnsInternalWallList"},
    {ctRoof, "dvCnsRoofList"},
    {ctSkylight, "dvCnsSkylightList"},
    {ctRoofWindow, "dvCnsRoofWindowList"},
}};

// ---- writing

std::string ValueElement(const std::string& Name, const char* Type, const std::string& Value) {
    // Value goes in as it stands. Free text has to pass through ProjectXmlText first; numbers and
    // joined numbers need no escaping.
    return "<" + Name + TdmLibXML_project::TypeAttribute(Type) + ">" + Value + "</" + Name + ">" + kLineEnd;
}

// No items give an empty string, and {"3", "7"} gives "3,7". The comma depends on the text
// gathered so far being non-empty, which holds after the first number.
std::string Joined(const std::vector<std::string>& Items) {
    std::string out;
    for (const std::string& item : Items) out += (out.empty() ? "" : ",") + item;
    return out;
}

// A group of entries, one line each; without a type attribute when Type is empty.
void WriteGroup(ProjectXmlSink& Out, const std::string& Name, const char* Type, const char* const* EntryNames,
                std::size_t Count, const std::function<std::string(std::size_t)>& Value) {
    // The whole group is put together first and reaches the sink in one Write.
    std::string text = "<" + Name + TdmLibXML_project::TypeAttribute(Type) + ">" + kLineEnd;
    // Value receives the position from 0 and has to return text that is already escaped.
    // EntryNames must hold at least Count names.
    for (std::size_t i = 0; i < Count; ++i)
        text += std::string("<") + EntryNames[i] + ">" + Value(i) + "</" + EntryNames[i] + ">" + kLineEnd;
    Out.Write(text + "</" + Name + ">" + kLineEnd);
}

// Items keep the order of the list, and an empty list writes nothing.
void WriteItems(TdmLibXML_project& Xml, ProjectXmlSink& Out, const TBunList& List) {
    for (TBunObject* item : List) Xml.WriteObjectElement(Out, item);
}

// Gives null when the object does not belong to a TProject, which ModuleWritten takes as nothing
// being dropped. The result points into the project's own list, so it must not be kept beyond the
// project.
const ModuleList* DroppedModules(const TBunObject& Object) {
    const auto* project = dynamic_cast<const TProject*>(Object.GetProject());
    return project ? &project->UnusedModules : nullptr;
}

// The module holds data here and the project does not drop it.
bool ModuleWritten(const ModuleList& Modules, const char* Name, const ModuleList* Dropped) {
    // Data of a dropped module stays in the model but is left out of the document: a module held
    // in both lists gives false, one held only in Modules gives true.
    return TConfigModules::Holds(Modules, Name) && !(Dropped && TConfigModules::Holds(*Dropped, Name));
}

// The current variation is recorded twice, by code and by index. ReadProject goes by the code and
// turns to the index only when no variation has that code.
void WriteProject(TdmLibXML_project& Xml, ProjectXmlSink& Out, const TProject& Project) {
    std::vector<std::string> np;
    for (const int value : Project.prNp) np.push_back(std::to_string(value));
    // May be null in a project without a current variation; the code is then written as 0.
    const TDesignVariation* current = Project.Current();
    // Module names are free text and so are escaped. gbLastCode is taken from the program, not
    // from the project, because the counter of object codes is shared by the whole program.
    Out.Write(ValueElement("prUnusedModulesList", "TStringList", ProjectXmlText(Joined(Project.UnusedModules))) +
              ValueElement("gbLastCode", "tkInteger", std::to_string(Program().gbLastCode)) +
              ValueElement("prNp", "tkArray", Joined(np)) +
              ValueElement("prCurrentDesVariation", "tkInteger", std::to_string(current ? current->boCode : 0)) +
              ValueElement("prDesVariationIndex", "tkInteger", std::to_string(Project.CurrentIndex())));
    // The list object gets an element of its own, and its variations are written by the
    // TDesignVariations branch of WriteParts.
    Xml.WriteObjectElement(Out, Project.DesignVariations.get());
}

// Zones, constructions and the other owned lists are written whatever the modules are; only hot
// water and water depend on them.
void WriteVariation(TdmLibXML_project& Xml, ProjectXmlSink& Out, const TDesignVariation& Variation) {
    WriteGroup(Out, "dvLastEditedConstructionIndex", "tkArray", kConstructionTypeNames.data(), 8,
               [&](std::size_t t) { return std::to_string(Variation.dvLastEditedConstructionIndex[t]); });
    // File names can contain characters that XML reserves, so each is escaped here and turned back
    // by ProjectXmlUntext in ReadVariation.
    WriteGroup(Out, "dvLastUsedLibraryFile", "tkArray", kConstructionTypeNames.data(), 8,
               [&](std::size_t t) { return ProjectXmlText(Variation.dvLastUsedLibraryFile[t]); });
    Xml.WriteObjectElement(Out, Variation.Zones.get());
    // The group stands for no object of the model, so its tags are written by hand around the
    // eight lists.
    Out.Write(std::string("<TConstructions>") + kLineEnd);
    for (const ConstructionGroupEntry& entry : kConstructionGroup)
        Xml.WriteObjectElement(Out, Variation.Constructions(entry.Type), entry.ListName);
    Out.Write(std::string("</TConstructions>") + kLineEnd);
    Xml.WriteObjectElement(Out, Variation.InternalWalls.get());
    Xml.WriteObjectElement(Out, Variation.FloorCeilings.get());
    Xml.WriteObjectElement(Out, Variation.Shadings.get());
    Xml.WriteObjectElement(Out, Variation.Ventilation.get());
    Xml.WriteObjectElement(Out, Variation.Thermostat.get());
    // Fetched once for both checks below. A module the project has dropped keeps its section out
    // even though the variation still holds the data.
    const ModuleList* dropped = DroppedModules(Variation);
    if (ModuleWritten(Variation.dvModules, "mtHotwater", dropped)) Xml.WriteObjectElement(Out, Variation.Hotwaters.get());
    if (ModuleWritten(Variation.dvModules, "mtWater", dropped)) Xml.WriteObjectElement(Out, Variation.WaterSystem.get());
}

// Walls and roofs are written for each zone, lighting only with its module.
void WriteZone(TdmLibXML_project& Xml, ProjectXmlSink& Out, const TZone& Zone) {
    Xml.WriteObjectElement(Out, Zone.ExternalWalls.get(), "zn.znExtWallList");
    Xml.WriteObjectElement(Out, Zone.Roofs.get(), "zn.znRoofList");
    // Leaves here because nothing but lighting follows. A part that does not depend on mtLighting
    // has to be written above this line.
    if (!ModuleWritten(Zone.znModules, "mtLighting", DroppedModules(Zone))) return;
    // The order of these two is part of the format: ReadZone takes the first TLighting element for
    // Lighting and a later one for KitchenLighting.
    Xml.WriteObjectElement(Out, Zone.Lighting.get());
    Xml.WriteObjectElement(Out, Zone.KitchenLighting.get());
}

// Tells constructions that keep an object for each layer from those described by the two arrays
// alone. ReadConstruction asks the same question to decide whether layers must be filled from the
// arrays.
bool HasLayerObjects(const Component& Construction) {
    return Construction.InheritsFrom("TCnsExternal") || Construction.InheritsFrom("TCnsDividing");
}

// Materials and thicknesses are written as two parallel lists for every construction, so that
// place n of both describes layer n. Classes with layer objects then add an element for each
// layer.
void WriteConstruction(TdmLibXML_project& Xml, ProjectXmlSink& Out, const TConstruction& Construction) {
    // The layer accessors are not const, since they also serve for filling the arrays. Nothing is
    // changed through them here.
    auto& c = const_cast<TConstruction&>(Construction);
    // The arrays hold ten places; a count beyond them has no more to give.
    const int layers = std::clamp(c.coNumLayers, 0, MaxConstructionLayers);
    std::vector<std::string> materials, thicknesses;
    // Layers count from 1. A coNumLayers of 3 visits 1, 2 and 3, a count of 12 stops at the tenth,
    // and a negative count gives two empty lists.
    for (int n = 1; n <= layers; ++n) {
        materials.push_back(std::to_string(c.LayerMaterial(n)));
        thicknesses.push_back(std::to_string(c.LayerThickness(n)));
    }
    // The blank after the name in both tags is the format's own.
    Out.Write("<coMaterials " + TdmLibXML_project::TypeAttribute("tkArray") + ">" + Joined(materials) +
              "</coMaterials >" + kLineEnd + ValueElement("coThicknesses", "tkArray", Joined(thicknesses)));
    if (!HasLayerObjects(c)) return;
    // The attribute carries coNumLayers as the construction holds it, while the number of layer
    // elements follows the limited count.
    Out.Write("<coConstructionLayers" + TdmLibXML_project::TypeAttribute("tkArray") +
              " coNumLayers=" + QuotedXmlAttribute(std::to_string(c.coNumLayers)) + ">" + kLineEnd);
    for (int n = 1; n <= layers; ++n) Xml.WriteObjectElement(Out, c.Layer(n));
    Out.Write(std::string("</coConstructionLayers>") + kLineEnd);
}

// The opaque lists bring their layers' totals up to date first; inconsistent bridging is reported
// through the user interface (standard error in a batch run) and the writing goes on.
void WriteOpaqueConstructions(TdmLibXML_project& Xml, ProjectXmlSink& Out, const TConstructions& List) {
    // The cast relies on the list holding nothing but constructions. Although the list is const
    // its items are not, so an export updates these totals in the model itself.
    for (TBunObject* item : List) {
        // Has to come before the element is written, or the document would carry the totals from
        // before the last change to the layers.
        static_cast<TConstruction*>(item)->CalcLayerProperties();
        Xml.WriteObjectElement(Out, item);
    }
}

// The first branch that fits is taken, so a class derived from another one listed here has to be
// tested ahead of its base. Lists write their items, and single objects write what they own beyond
// their published properties.
bool WriteParts(TdmLibXML_project& Xml, ProjectXmlSink& Out, const Component& Object) {
    if (const auto* project = dynamic_cast<const TProject*>(&Object)) {
        WriteProject(Xml, Out, *project);
    } else if (const auto* variations = dynamic_cast<const TDesignVariations*>(&Object)) {
        WriteItems(Xml, Out, *variations);
    } else if (const auto* variation = dynamic_cast<const TDesignVariation*>(&Object)) {
        WriteVariation(Xml, Out, *variation);
    } else if (const auto* zones = dynamic_cast<const TZones*>(&Object)) {
        WriteItems(Xml, Out, *zones);
    } else if (const auto* zone = dynamic_cast<const TZone*>(&Object)) {
        WriteZone(Xml, Out, *zone);
    } else if (const auto* externals = dynamic_cast<const TCnsExternals*>(&Object)) {
        WriteOpaqueConstructions(Xml, Out, *externals);
    } else if (const auto* glazeds = dynamic_cast<const TCnsGlazeds*>(&Object)) {
        WriteItems(Xml, Out, *glazeds);
    } else if (const auto* dividings = dynamic_cast<const TCnsDividings*>(&Object)) {
        WriteOpaqueConstructions(Xml, Out, *dividings);
    } else if (const auto* construction = dynamic_cast<const TConstruction*>(&Object)) {
        WriteConstruction(Xml, Out, *construction);
    } else if (Object.InheritsFrom("TElmInternalWalls") || Object.InheritsFrom("TElmFloorCeilings") ||
               Object.InheritsFrom("TElmExternalWalls")) {
        // Only the items are needed, so the classes that InheritsFrom has checked share one cast
        // to their common list type.
        WriteItems(Xml, Out, static_cast<const TBunList&>(Object));
    } else if (const auto* wall = dynamic_cast<const TElmExternalWall*>(&Object)) {
        // Each kind of opening is an element of its own under the wall. ReadParts looks them up by
        // name and does not depend on this order.
        Xml.WriteObjectElement(Out, wall->Windows.get());
        Xml.WriteObjectElement(Out, wall->Screens.get());
        Xml.WriteObjectElement(Out, wall->Doors.get());
        Xml.WriteObjectElement(Out, wall->OpaqueLouvres.get());
    } else if (Object.InheritsFrom("TElmWindows") || Object.InheritsFrom("TExternalScreens") ||
               Object.InheritsFrom("TElmDoors") || Object.InheritsFrom("TElmOpaqueLouvres")) {
        WriteItems(Xml, Out, static_cast<const TBunList&>(Object));
    } else if (const auto* screen = dynamic_cast<const TExternalScreen*>(&Object)) {
        // The position m counts from 0 and the accessor from 1, so "Jan" asks for month 1 and
        // "Dec" for month 12.
        WriteGroup(Out, "esBlockingFactors", "tkArray", kMonthNames.data(), 12,
                   [&](std::size_t m) { return std::to_string(screen->getBlockingFactors(static_cast<int>(m) + 1)); });
    } else if (Object.InheritsFrom("TElmRoofs")) {
        WriteItems(Xml, Out, static_cast<const TBunList&>(Object));
    } else if (const auto* roof = dynamic_cast<const TElmRoof*>(&Object)) {
        Xml.WriteObjectElement(Out, roof->Skylights.get());
    } else if (Object.InheritsFrom("TElmSkylights") || Object.InheritsFrom("TShadings")) {
        WriteItems(Xml, Out, static_cast<const TBunList&>(Object));
    } else if (const auto* shading = dynamic_cast<const TShading*>(&Object)) {
        // The empty type leaves the type attribute out, unlike the same twelve months of a screen,
        // which are written as "tkArray".
        WriteGroup(Out, "shBlockingFactors", "", kMonthNames.data(), 12,
                   [&](std::size_t m) { return std::to_string(shading->BlockingFactors[m]); });
    } else if (const auto* hotwaters = dynamic_cast<const THotwaters*>(&Object)) {
        WriteItems(Xml, Out, *hotwaters);
    } else if (const auto* hotwater = dynamic_cast<const THotwater*>(&Object)) {
        // The flags decide, not the presence of the objects: a shower or solar part that is
        // switched off is not written.
        if (hotwater->hwHasHotwaterShower) Xml.WriteObjectElement(Out, hotwater->Shower.get());
        if (hotwater->hwHasHotwaterSolar) Xml.WriteObjectElement(Out, hotwater->Solar.get());
    } else if (const auto* system = dynamic_cast<const TWaterSystem*>(&Object)) {
        Xml.WriteObjectElement(Out, system->Occupants.get());
        Xml.WriteObjectElement(Out, system->Waters.get());
        Xml.WriteObjectElement(Out, system->OccupantWaters.get());
    } else if (Object.InheritsFrom("TWatOccupants") || Object.InheritsFrom("TWaters") ||
               Object.InheritsFrom("TWatOccupantWaters")) {
        WriteItems(Xml, Out, static_cast<const TBunList&>(Object));
    } else {
        // No branch knows the class. The caller learns that nothing was written for it here.
        return false;
    }
    return true;
}

// ---- reading

// A conversion or model error while reading Node, named with the element and its line.
template <class F>
auto At(const XmlNode& Node, F&& Read) -> decltype(Read()) {
    try {
        // The result is returned by value, with whatever type Read yields, so the helper serves
        // for conversions and for whole nested reads alike.
        return Read();
    } catch (const XmlError&) {
        // Passed on unchanged, so that an error from a nested element keeps the place where it
        // arose. Otherwise each enclosing At would append another location.
        throw;
    } catch (const std::exception& e) {
        // Any other exception knows nothing of the document, so the element's location is added to
        // its message here.
        throw XmlError(e.what() + Node.Where());
    }
}

// The whole text must convert; text that TextToInt rejects becomes an XmlError naming Node.
int WholeNumber(const XmlNode& Node, const std::string& Text) {
    return At(Node, [&] { return TextToInt(Text); });
}

// The first child of exactly that name; a null node without one.
XmlNode Named(const std::vector<XmlNode>& Children, std::string_view Name) {
    // Case matters here, unlike in ReadItems and ReadGroup. Of several children with the name only
    // the first is used. The null node returned without a match tests as false, which is what the
    // callers' if statements rely on.
    for (const XmlNode& child : Children)
        if (child.Name() == Name) return child;
    return {};
}

// Comma-separated integers into Places: each piece is the text before the next comma, trimmed;
// without a comma the rest is the last piece. A comma with nothing before it only separates, so
// that "1,,3" gives 1 and 3. Pieces beyond the places are not stored.
void ReadIntegers(const XmlNode& Node, const std::string& Value, const std::function<void(int, int)>& Store,
                  int Places) {
    // For "4, ,7" the first pass stores 4 in place 1 and leaves ",7"; the next finds an empty
    // piece and goes on with "7"; the last stores 7 in place 2.
    std::string rest = Trim(Value);
    // Counts the numbers found, not the commas passed, and is 1 for the first.
    int place = 0;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        std::string piece;
        if (comma == std::string::npos) {
            piece = rest;
            rest.clear();
        } else {
            piece = Trim(rest.substr(0, comma));
            rest = Trim(rest.substr(comma + 1));
            // Skipped before the place is advanced, so an empty piece leaves no gap. The rest is
            // already shortened by then, which keeps the loop moving.
            if (piece.empty()) continue;
        }
        // Converted before the place is checked, so a malformed piece is an error even when it
        // lies beyond the last place.
        const int number = WholeNumber(Node, piece);
        // With ten places an eleventh number is counted but dropped. When there are fewer numbers
        // than places, the remaining places keep what they held.
        if (++place <= Places) Store(place, number);
    }
}

// Each entry of the group with a value whose name is one of Names (without regard to case).
void ReadGroup(const XmlNode& Group, const char* const* Names, std::size_t Count,
               const std::function<void(std::size_t, const XmlNode&, const std::string&)>& Store) {
    // Runs over the document's entries, not over the names: their order does not matter, unknown
    // names are passed over, and an entry that is missing leaves its place untouched.
    for (const XmlNode& entry : Group.Children()) {
        const std::optional<std::string> value = At(entry, [&] { return entry.Value(); });
        // No value is not the same as zero: the place keeps its present content.
        if (!value) continue;
        for (std::size_t i = 0; i < Count; ++i)
            if (SameText(entry.Name(), Names[i])) Store(i, entry, *value);
    }
}

// Every child named after the item class (any case), made and read by Make.
void ReadItems(const std::vector<XmlNode>& Children, std::string_view ItemClass,
               const std::function<void(const XmlNode&)>& Make) {
    // Children of other names are passed over silently. At gives an error from making or adding an
    // item the location of its element.
    for (const XmlNode& child : Children)
        if (SameText(child.Name(), ItemClass)) At(child, [&] { Make(child); });
}

// Items the list makes itself (AddNew): added first, then read. Made without initialisation, so
// that they take only the document's values and draw no codes.
template <class Item, class List>
void ReadAddedFirst(TdmLibXML_project& Xml, const std::vector<XmlNode>& Children, List& Items, const char* ItemClass) {
    ReadItems(Children, ItemClass, [&](const XmlNode& child) {
        // The list owns the item from here on, and the pointer it returns is the one to fill. The
        // item is thus already in its list while its element is read.
        auto* item = static_cast<Item*>(Items.Add(Item::make(&Items, false)));
        Xml.ReadObjectElement(item, child);
    });
}

// Items made by their class: read, then added.
template <class Item, class List>
void ReadAddedAfter(TdmLibXML_project& Xml, const std::vector<XmlNode>& Children, List& Items, const char* ItemClass) {
    ReadItems(Children, ItemClass, [&](const XmlNode& child) {
        // Held here until it has been read: an error on the way destroys the item and the list
        // never sees it. Items of ReadAddedFirst are in the list by that time.
        std::unique_ptr<Item> item = Item::make(&Items, false);
        Xml.ReadObjectElement(item.get(), child);
        // Last, because the item's ownership passes to the list with it.
        Items.Add(std::move(item));
    });
}

// The owned list or object from the first child of that name, when there is one.
void ReadOwnedElement(TdmLibXML_project& Xml, const std::vector<XmlNode>& Children, const char* Name, Component* Owned) {
    // Without such a child the owned object stays as it was made.
    if (const XmlNode child = Named(Children, Name)) Xml.ReadObjectElement(Owned, child);
}

// The highest integer held by an element named boCode anywhere under the elements; 0 without one.
int HighestCodeIn(const std::vector<XmlNode>& Elements) {
    // Starting from 0 means that negative codes never count.
    int highest = 0;
    // A list of nodes still to visit takes the place of recursion. It is emptied from the back, so
    // nodes are not visited in document order, which does not matter for a maximum.
    std::vector<XmlNode> pending = Elements;
    while (!pending.empty()) {
        const XmlNode node = pending.back();
        pending.pop_back();
        if (SameText(node.Name(), "boCode")) {
            try {
                highest = std::max(highest, TextToInt(node.Value().value_or("")));
            } catch (const std::exception&) {
                // Not a code: reading the element reports it.
            }
            // A code element is a leaf; nothing beneath it is searched.
            continue;
        }
        for (const XmlNode& child : node.Children()) pending.push_back(child);
    }
    return highest;
}

// The codes lent to objects whose code the document then gave are handed back, so that reading a
// document twice leaves the same counter; what the reader added itself (a first occupant) keeps
// its code below the counter.
void SettleCounter(const TdmLibXML_project& Xml) { Program().gbLastCode = Xml.HighestCodeAdded; }

// The steps depend on each other: the counter is raised before any object is made, the variations
// are read before one of them is made current, and the counter is settled on every normal way out.
void ReadProject(TdmLibXML_project& Xml, const std::vector<XmlNode>& Children, TProject& Project) {
    ProgramContext& program = Program();
    // Objects made while the document is read take fresh codes, most of which the document's own
    // then replace; the counter must stay above every code the document holds, so that objects
    // made afterwards never share one. Without a counter in the document the highest code it holds
    // is the counter.
    int counter = HighestCodeIn(Children);
    // The larger number wins. With codes up to 40, a stored counter of 35 gives 40 and one of 52
    // gives 52.
    if (const XmlNode last = Named(Children, "gbLastCode")) {
        if (const std::optional<std::string> value = At(last, [&] { return last.Value(); }))
            counter = std::max(counter, WholeNumber(last, *value));
    }
    // Has to be set before TDesignVariations is read, since objects made there draw their codes
    // from it.
    program.gbLastCode = counter;
    // Starts level with the counter and is raised in ReadVariations when a first occupant is
    // added. SettleCounter copies it back at the end, which drops the codes that were only lent.
    Xml.HighestCodeAdded = counter;
    ConfigModules().AddModules(Project.prModules, Project.StoredModules);
    // Places count from 1 and the array from 0, hence the place - 1. The array's own size is the
    // limit, so surplus numbers cannot run past its end.
    if (const XmlNode np = Named(Children, "prNp")) {
        if (const std::optional<std::string> value = At(np, [&] { return np.Value(); }))
            ReadIntegers(np, *value, [&](int place, int number) { Project.prNp[static_cast<std::size_t>(place - 1)] = number; },
                         static_cast<int>(Project.prNp.size()));
    }
    // Must come before the choice of the current variation, which looks among the variations read
    // here.
    ReadOwnedElement(Xml, Children, "TDesignVariations", Project.DesignVariations.get());

    // Stays false when the code is missing, has no value or belongs to no variation; the index is
    // tried in these cases.
    bool chosen = false;
    if (const XmlNode current = Named(Children, "prCurrentDesVariation")) {
        if (const std::optional<std::string> value = At(current, [&] { return current.Value(); })) {
            const int code = WholeNumber(current, *value);
            // Stops at the first match. If the third variation carries the code sought,
            // SetCurrentDV(2) is called and the stored index is not looked at.
            for (int i = 0; i < Project.DesignVariations->GetCount() && !chosen; ++i) {
                if (Project.DesignVariations->GetItem(i)->boCode != code) continue;
                Project.SetCurrentDV(i);
                chosen = true;
            }
        }
    }
    if (!chosen) {
        if (const XmlNode index = Named(Children, "prDesVariationIndex")) {
            if (const std::optional<std::string> value = At(index, [&] { return index.Value(); })) {
                const int i = WholeNumber(index, *value);
                // A project without variations writes -1: it has none to make current.
                const int count = Project.DesignVariations->GetCount();
                // The counter still has to be settled on this early way out.
                if (count == 0 && i == -1) return SettleCounter(Xml);
                // With three variations 0 to 2 are accepted, while 3 and -1 are errors. The check
                // precedes SetCurrentDV so that the message can name the element.
                if (i < 0 || i >= count)
                    throw XmlError("List index out of bounds (" + std::to_string(i) + ")" + index.Where());
                Project.SetCurrentDV(i);
            }
        }
    }
    SettleCounter(Xml);
}

// Each variation is made by the project, prepared with the modules its element shows to be in use,
// and then read.
void ReadVariations(TdmLibXML_project& Xml, const std::vector<XmlNode>& Children, TDesignVariations& List) {
    auto* project = dynamic_cast<TProject*>(List.Owner());
    // Only a project can make variations, so a list with another owner reads nothing.
    if (!project) return;
    ReadItems(Children, "TDesignVariation", [&](const XmlNode& child) {
        TDesignVariation& variation = *project->AddDesignVariation(false);
        const std::vector<XmlNode> parts = child.Children();
        // Elements whose mere presence shows that a module was in use. The modules go on before
        // the element is read, because ReadVariation refuses hot water or water data when the
        // object to take it does not exist.
        const std::pair<const char*, TModuleTypes> switches[] = {
            {"THotwaters", mtHotwater},      {"TWaterSystem", mtWater},      {"TSpaceHeatingSystem", mtHeating},
            {"TAppliances", mtZEHAppliance}, {"TZEHLightings", mtZEHLighting},
        };
        for (const auto& [element, module] : switches)
            if (Named(parts, element)) variation.AddModule(TConfigModules::ModuleName(module), false);
        // The element counts only when it has children; an empty one does not switch the module
        // on.
        if (const XmlNode scenarios = Named(parts, "TScenarios"); scenarios && !scenarios.Children().empty())
            variation.AddModule(TConfigModules::ModuleName(mtZEHScenario), false);
        // Kept before reading, because the document's value then replaces boExtCode. If a new
        // variation has 30 and the document says 12, ReadVariation ends with StreamVersion 12 and
        // boExtCode 30.
        Xml.VariationVersion = variation.boExtCode;
        Xml.ReadObjectElement(&variation, child);
        // Checked after reading, when the document's own occupants are in place, so that one is
        // added only where the document brought none.
        if (variation.WaterSystem && !variation.HasWaterOccupants()) {
            auto& system = static_cast<TWaterSystem&>(*variation.WaterSystem);
            // This occupant has a code that the scan of the document could not see. Recording it
            // keeps the settled counter from falling below it and handing the code out again.
            Xml.HighestCodeAdded = std::max(Xml.HighestCodeAdded, system.AddOccupant()->boCode);
        }
    });
}

// Children are looked up by name in a fixed order, so the order of the elements in the document
// has no influence.
void ReadVariation(TdmLibXML_project& Xml, const std::vector<XmlNode>& Children, TDesignVariation& Variation) {
    TDesignVariation& dv = Variation;
    // At this point boExtCode holds the document's version. It has to be saved before the next
    // line puts the program's own back, or it would be lost.
    dv.StreamVersion = dv.boExtCode;
    dv.boExtCode = Xml.VariationVersion;
    // The modules switch on by the version the document's data was written with, as a zone's do.
    if (auto* project = dynamic_cast<TProject*>(dv.GetProject())) {
        // Must precede the hot water and water elements below, which need their objects to exist.
        ConfigModules().AddModulesForVersion(dv.StreamVersion, project->StoredModules);
        dv.AttachModules();
    }
    if (const XmlNode group = Named(Children, "dvLastEditedConstructionIndex"))
        ReadGroup(group, kConstructionTypeNames.data(), 8, [&](std::size_t t, const XmlNode& entry, const std::string& value) {
            dv.dvLastEditedConstructionIndex[t] = WholeNumber(entry, value);
        });
    if (const XmlNode group = Named(Children, "dvLastUsedLibraryFile"))
        ReadGroup(group, kConstructionTypeNames.data(), 8, [&](std::size_t t, const XmlNode&, const std::string& value) {
            const std::string entry = ProjectXmlUntext(value);
            // Starts from the configured name and takes the stored one only when they differ in
            // case alone. With "Walls.lib" configured, a stored "WALLS.LIB" is kept in that
            // spelling, while a stored "Other.lib" gives way to "Walls.lib".
            std::string name = TDesignVariation::ConfiguredLibraryName(static_cast<TConstructionType>(t));
            if (name != entry && SameText(name, entry)) name = entry;
            dv.dvLastUsedLibraryFile[t] = name;
        });
    if (const XmlNode group = Named(Children, "TConstructions")) {
        for (const XmlNode& list : group.Children()) {
            const std::optional<std::string> name = list.Attribute("name");
            // Without the attribute the list cannot be assigned to a kind, so it is passed over.
            if (!name) continue;
            for (const ConstructionGroupEntry& entry : kConstructionGroup) {
                TConstructions& constructions = *dv.Constructions(entry.Type);
                // Class and name must both fit. A list whose name belongs to another class is not
                // read into the wrong kind of construction.
                if (!SameText(list.Name(), constructions.ClassName()) || !SameText(*name, entry.ListName)) continue;
                // Fills the list, so the kind can be stamped on its items only afterwards.
                Xml.ReadObjectElement(&constructions, list);
                // Not in the document: the editors tell the kinds apart by it.
                for (TBunObject* item : constructions) static_cast<TConstruction*>(item)->ConstructionType = entry.Type;
            }
        }
    }
    ReadOwnedElement(Xml, Children, "TZones", dv.Zones.get());
    ReadOwnedElement(Xml, Children, "TElmInternalWalls", dv.InternalWalls.get());
    ReadOwnedElement(Xml, Children, "TElmFloorCeilings", dv.FloorCeilings.get());
    ReadOwnedElement(Xml, Children, "TShadings", dv.Shadings.get());
    ReadOwnedElement(Xml, Children, "TVentilation", dv.Ventilation.get());
    ReadOwnedElement(Xml, Children, "TThermostat", dv.Thermostat.get());
    if (const XmlNode hotwaters = Named(Children, "THotwaters")) {
        // Data for which there is no object is reported with its location instead of being
        // silently lost.
        if (!dv.Hotwaters) throw XmlError("dv.dvHotwaterList - still not created..." + hotwaters.Where());
        Xml.ReadObjectElement(dv.Hotwaters.get(), hotwaters);
    }
    if (const XmlNode system = Named(Children, "TWaterSystem")) {
        if (!dv.WaterSystem) throw XmlError("dv.dvWaterSystem - still not created..." + system.Where());
        Xml.ReadObjectElement(dv.WaterSystem.get(), system);
    }
    // Tells whether the parent element exists, not whether a number was found. A parent without a
    // usable count leaves dvNumOccupants alone and still returns true.
    const auto occupants = [&](const char* element, const char* count) {
        const XmlNode parent = Named(Children, element);
        if (!parent) return false;
        if (const XmlNode child = parent.Child(count)) {
            if (const std::optional<std::string> value = At(child, [&] { return child.Value(); }))
                dv.dvNumOccupants = static_cast<float>(WholeNumber(child, *value));
        }
        return true;
    };
    // TAppliances is asked only when TZEHLightings is absent; when both are present, the count of
    // the lighting element is the one used.
    if (!occupants("TZEHLightings", "liNumOccupants")) occupants("TAppliances", "NumOccupants");
    dv.GetNumOccupants();
}

// Versions, parent codes and modules are put in order first, since the walls, roofs and lighting
// read in the loop depend on them.
void ReadZone(TdmLibXML_project& Xml, const std::vector<XmlNode>& Children, TZone& Zone) {
    // The same exchange as in ReadVariation: the document's version moves to StoredVersion, and
    // the program's, kept in Xml.ZoneVersion when the zone was made, comes back.
    Zone.StoredVersion = Zone.boExtCode;
    Zone.boExtCode = Xml.ZoneVersion;
    // New walls and roofs of the zone take its code.
    Zone.ExternalWalls->ParentZoneCode = Zone.boCode;
    Zone.Roofs->ParentZoneCode = Zone.boCode;
    // The element shows that the module was in use, whatever the version rules below would add.
    if (Named(Children, "TLighting")) Zone.AddModule("mtLighting", false);
    if (Named(Children, "TZEHCooling")) Zone.AddModule("mtZEHCooling", false);
    // Goes by the version of the data, not by the program's. Adding and attaching both come before
    // the loop, which asks HasLighting() and expects the lighting objects to exist.
    Zone.AddModulesForVersion(Zone.StoredVersion);
    Zone.AttachModules();
    // Counts TLighting elements, because the two lightings are told apart by their order alone.
    int lightings = 0;
    for (const XmlNode& child : Children) {
        if (SameText(child.Name(), "TElmExternalWalls")) {
            Xml.ReadObjectElement(Zone.ExternalWalls.get(), child);
        } else if (SameText(child.Name(), "TElmRoofs")) {
            Xml.ReadObjectElement(Zone.Roofs.get(), child);
        } else if (SameText(child.Name(), "TLighting") && Zone.HasLighting()) {
            // The first element fills Lighting. A later one is used only in a living kitchen and
            // is passed over in other zones.
            if (++lightings == 1) {
                if (!Zone.Lighting) throw XmlError("zn.znLighting - still not created..." + child.Where());
                Xml.ReadObjectElement(Zone.Lighting.get(), child);
            } else if (Zone.IsLivingKitchen()) {
                if (!Zone.KitchenLighting) throw XmlError("zn.znLighting2 - still not created..." + child.Where());
                Xml.ReadObjectElement(Zone.KitchenLighting.get(), child);
            }
        }
    }
}

// The arrays are read first, because they are the source for the layer objects when the document
// has no layer elements.
void ReadConstruction(TdmLibXML_project& Xml, const std::vector<XmlNode>& Children, TConstruction& Construction) {
    TConstruction& c = Construction;
    // Takes the accessor as a member pointer, so one routine fills both arrays. The accessor
    // returns a reference and counts from 1, as ReadIntegers does. An absent element leaves its
    // array unchanged.
    const auto array = [&](const char* name, int& (TConstruction::*place)(int)) {
        const XmlNode node = Named(Children, name);
        if (!node) return;
        if (const std::optional<std::string> value = At(node, [&] { return node.Value(); }))
            ReadIntegers(node, *value, [&](int n, int number) { (c.*place)(n) = number; }, MaxConstructionLayers);
    };
    array("coMaterials", &TConstruction::LayerMaterial);
    array("coThicknesses", &TConstruction::LayerThickness);
    // Layer elements take precedence: when the group is there, even without entries, nothing is
    // copied from the arrays.
    if (const XmlNode layers = Named(Children, "coConstructionLayers")) {
        int n = 0;
        for (const XmlNode& layer : layers.Children()) {
            // Elements of other names use up no layer number, and layers beyond the tenth are
            // passed over, so that n never leaves the valid range.
            if (!SameText(layer.Name(), "TConstructionLayer") || n == MaxConstructionLayers) continue;
            // Raised before use, so the first element fills layer 1.
            Xml.ReadObjectElement(c.Layer(++n), layer);
        }
    } else if (HasLayerObjects(c)) {
        // A document with only the arrays still gives each layer its material and thickness. With
        // coNumLayers at 3, layers 1 to 3 are filled and the others left alone.
        for (int n = 1; n <= std::clamp(c.coNumLayers, 0, MaxConstructionLayers); ++n) {
            if (TConstructionLayer* layer = c.Layer(n)) {
                layer->clMaterial = c.LayerMaterial(n);
                layer->clThickness = c.LayerThickness(n);
            }
        }
    }
}

// Both names come from this code and not from the document, so a failed lookup is an internal
// error and carries no element location. The reference stays tied to the class information it was
// found in.
const PropInfo& EnumerationOf(const char* ClassName, const char* Property) {
    const ClassInfo* info = FindClassInfo(ClassName);
    const PropInfo* prop = info ? info->FindProperty(Property) : nullptr;
    if (!prop) throw InternalError(std::string("Internal error: no property ") + ClassName + "." + Property);
    return *prop;
}

// The value of the item's own child Name, looked up among the property's value names; -1 without
// a value or for a name the type does not have.
int ItemType(const XmlNode& Item, const char* Name, const PropInfo& Prop) {
    const XmlNode child = Item.Child(Name);
    const std::optional<std::string> value = At(child, [&] { return child.Value(); });
    // The caller needs the type before an object exists, since it decides which class is made;
    // hence the look into the item's child ahead of the normal reading.
    return value ? Prop.FindValueName(*value) : -1;
}

// Items are recognised by their water type, not by their element name, and the type decides
// whether an existing object is filled or a new one made.
void ReadWaters(TdmLibXML_project& Xml, const std::vector<XmlNode>& Children, TWaters& Waters) {
    const PropInfo& prop = EnumerationOf("TWater", "waWaterType");
    for (const XmlNode& child : Children) {
        const int type = ItemType(child, "waWaterType", prop);
        // Skips elements without a usable type as well as the three values that stand for no
        // choice, so neither leaves an item in the list.
        if (type < 0 || type == wawIndoorNone || type == wawOutdoorNone || type == wawWatersourceNone) continue;
        At(child, [&] {
            if (type == wawPotable || type == wawStormwater) {
                // The system keeps one of each, made with it.
                if (TWater* existing = Waters.FindByType(type)) Xml.ReadObjectElement(existing, child);
                // Leaves only the function passed to At; the loop goes on with the next element.
                return;
            }
            std::unique_ptr<TWater> item = Waters.CreateByType(type, false);
            // A type for which no object can be made is passed over without an error.
            if (!item) return;
            Xml.ReadObjectElement(item.get(), child);
            Waters.Add(std::move(item));
        });
    }
}

// Works like ReadWaters, but has no fixed records: every accepted element becomes a new one.
void ReadOccupantWaters(TdmLibXML_project& Xml, const std::vector<XmlNode>& Children, TWatOccupantWaters& Records) {
    const PropInfo& prop = EnumerationOf("TWatOccupantWater", "owOccupantWaterType");
    for (const XmlNode& child : Children) {
        const int kind = ItemType(child, "owOccupantWaterType", prop);
        // Kinds at or below waoNone make no record.
        if (kind <= waoNone) continue;
        At(child, [&] {
            std::unique_ptr<TWatOccupantWater> record = Records.CreateByKind(kind, false);
            if (!record) return;
            Xml.ReadObjectElement(record.get(), child);
            // Added only after it has been read in full, so an error leaves no half-filled record
            // behind.
            Records.Add(std::move(record));
        });
    }
}

// The counterpart of WriteParts, with the same rule that the first fitting branch is taken. Lists
// make their items and have them read; single objects take their owned parts from Children.
bool ReadParts(TdmLibXML_project& Xml, const std::vector<XmlNode>& Children, Component& Object) {
    if (auto* project = dynamic_cast<TProject*>(&Object)) {
        ReadProject(Xml, Children, *project);
    } else if (auto* variations = dynamic_cast<TDesignVariations*>(&Object)) {
        ReadVariations(Xml, Children, *variations);
    } else if (auto* variation = dynamic_cast<TDesignVariation*>(&Object)) {
        ReadVariation(Xml, Children, *variation);
    } else if (auto* externals = dynamic_cast<TCnsExternals*>(&Object)) {
        // The concrete item class is named in each of these three branches, because the list
        // cannot tell which class to make from the element alone.
        ReadAddedAfter<TCnsExternal>(Xml, Children, *externals, "TCnsExternal");
    } else if (auto* glazeds = dynamic_cast<TCnsGlazeds*>(&Object)) {
        ReadAddedAfter<TCnsGlazed>(Xml, Children, *glazeds, "TCnsGlazed");
    } else if (auto* dividings = dynamic_cast<TCnsDividings*>(&Object)) {
        ReadAddedAfter<TCnsDividing>(Xml, Children, *dividings, "TCnsDividing");
    } else if (auto* construction = dynamic_cast<TConstruction*>(&Object)) {
        ReadConstruction(Xml, Children, *construction);
    } else if (auto* walls = dynamic_cast<TElmExternalWalls*>(&Object)) {
        ReadItems(Children, "TElmExternalWall", [&](const XmlNode& child) {
            // The wall joins the list and takes the zone's code before its element is read, so
            // what the document says about the wall is applied last.
            auto* wall = static_cast<TElmExternalWall*>(walls->Add(TElmExternalWall::make(walls, false)));
            wall->SetelParentZone(walls->ParentZoneCode);
            Xml.ReadObjectElement(wall, child);
        });
    } else if (auto* wall = dynamic_cast<TElmExternalWall*>(&Object)) {
        // New openings of the wall name it by its code.
        wall->Windows->ParentCode = wall->Doors->ParentCode = wall->OpaqueLouvres->ParentCode = wall->boCode;
        ReadOwnedElement(Xml, Children, "TElmWindows", wall->Windows.get());
        ReadOwnedElement(Xml, Children, "TExternalScreens", wall->Screens.get());
        ReadOwnedElement(Xml, Children, "TElmDoors", wall->Doors.get());
        ReadOwnedElement(Xml, Children, "TElmOpaqueLouvres", wall->OpaqueLouvres.get());
    } else if (auto* screens = dynamic_cast<TExternalScreens*>(&Object)) {
        ReadAddedFirst<TExternalScreen>(Xml, Children, *screens, "TExternalScreen");
    } else if (auto* screen = dynamic_cast<TExternalScreen*>(&Object)) {
        if (const XmlNode group = Named(Children, "esBlockingFactors"))
            ReadGroup(group, kMonthNames.data(), 12, [&](std::size_t m, const XmlNode& entry, const std::string& value) {
                // A value that is no number fails here; one that the setter refuses fails on the
                // next line. Both errors name the month's entry.
                const int factor = WholeNumber(entry, value);
                At(entry, [&] { screen->setBlockingFactors(static_cast<int>(m) + 1, factor); });
            });
    } else if (auto* windows = dynamic_cast<TElmWindows*>(&Object)) {
        ReadAddedAfter<TElmWindow>(Xml, Children, *windows, "TElmWindow");
    } else if (auto* doors = dynamic_cast<TElmDoors*>(&Object)) {
        ReadAddedAfter<TElmDoor>(Xml, Children, *doors, "TElmDoor");
    } else if (auto* louvres = dynamic_cast<TElmOpaqueLouvres*>(&Object)) {
        ReadAddedAfter<TElmOpaqueLouvre>(Xml, Children, *louvres, "TElmOpaqueLouvre");
    } else if (auto* internals = dynamic_cast<TElmInternalWalls*>(&Object)) {
        ReadAddedFirst<TElmInternalWall>(Xml, Children, *internals, "TElmInternalWall");
    } else if (auto* floors = dynamic_cast<TElmFloorCeilings*>(&Object)) {
        ReadAddedFirst<TElmFloorCeiling>(Xml, Children, *floors, "TElmFloorCeiling");
    } else if (auto* roofs = dynamic_cast<TElmRoofs*>(&Object)) {
        ReadItems(Children, "TElmRoof", [&](const XmlNode& child) {
            // Follows the same order as for walls: add, set the parent zone, then read.
            auto* roof = static_cast<TElmRoof*>(roofs->Add(TElmRoof::make(roofs, false)));
            roof->SetelParentZone(roofs->ParentZoneCode);
            Xml.ReadObjectElement(roof, child);
        });
    } else if (auto* roof = dynamic_cast<TElmRoof*>(&Object)) {
        // Set before the skylights are read, so that those made by the list already find the
        // roof's code.
        roof->Skylights->ParentCode = roof->boCode;
        ReadOwnedElement(Xml, Children, "TElmSkylights", roof->Skylights.get());
    } else if (auto* skylights = dynamic_cast<TElmSkylights*>(&Object)) {
        ReadAddedAfter<TElmSkylight>(Xml, Children, *skylights, "TElmSkylight");
    } else if (auto* zones = dynamic_cast<TZones*>(&Object)) {
        ReadItems(Children, "TZone", [&](const XmlNode& child) {
            std::unique_ptr<TZone> zone = TZone::make(zones, false);
            // Taken from the new zone before its element replaces boExtCode, and anew for each
            // zone. ReadZone puts it back.
            Xml.ZoneVersion = zone->boExtCode;
            Xml.ReadObjectElement(zone.get(), child);
            // The zone joins the list only when it is complete with its walls and roofs.
            zones->Add(std::move(zone));
        });
    } else if (auto* zone = dynamic_cast<TZone*>(&Object)) {
        ReadZone(Xml, Children, *zone);
    } else if (auto* shadings = dynamic_cast<TShadings*>(&Object)) {
        ReadAddedFirst<TShading>(Xml, Children, *shadings, "TShading");
    } else if (auto* shading = dynamic_cast<TShading*>(&Object)) {
        if (const XmlNode group = Named(Children, "shBlockingFactors"))
            ReadGroup(group, kMonthNames.data(), 12, [&](std::size_t m, const XmlNode& entry, const std::string& value) {
                shading->BlockingFactors[m] = WholeNumber(entry, value);
            });
    } else if (auto* hotwaters = dynamic_cast<THotwaters*>(&Object)) {
        ReadItems(Children, "THotwater", [&](const XmlNode& child) {
            // The list makes the object itself and returns it for filling, so there is no Add
            // here.
            Xml.ReadObjectElement(hotwaters->NewHotwater(false), child);
        });
    } else if (auto* hotwater = dynamic_cast<THotwater*>(&Object)) {
        // Read whenever the elements exist; the flags that govern writing are not asked.
        ReadOwnedElement(Xml, Children, "THotwaterShower", hotwater->Shower.get());
        ReadOwnedElement(Xml, Children, "THotwaterSolar", hotwater->Solar.get());
    } else if (auto* system = dynamic_cast<TWaterSystem*>(&Object)) {
        // Occupants before the items, and the records last, whatever the document's order.
        ReadOwnedElement(Xml, Children, "TWatOccupants", system->Occupants.get());
        ReadOwnedElement(Xml, Children, "TWaters", system->Waters.get());
        ReadOwnedElement(Xml, Children, "TWatOccupantWaters", system->OccupantWaters.get());
    } else if (auto* occupants = dynamic_cast<TWatOccupants*>(&Object)) {
        // Occupants are made by the water system rather than by their list, so the owner is
        // needed. Without one the elements are passed over.
        auto* owner = dynamic_cast<TWaterSystem*>(occupants->Owner());
        if (owner)
            ReadItems(Children, "TWatOccupant", [&](const XmlNode& child) { Xml.ReadObjectElement(owner->AddOccupant(), child); });
    } else if (auto* waters = dynamic_cast<TWaters*>(&Object)) {
        ReadWaters(Xml, Children, *waters);
    } else if (dynamic_cast<TWater*>(&Object)) {
        // Its source list is a string list that is always there: the published properties have
        // filled it.
    } else if (auto* records = dynamic_cast<TWatOccupantWaters*>(&Object)) {
        ReadOccupantWaters(Xml, Children, *records);
    } else {
        // Tells the caller that the class has no branch here and that its children were not used.
        return false;
    }
    return true;
}

}  // namespace

// False means that the class is not known here and nothing was written; an object with nothing to
// add still gives true.
bool WriteProjectXmlExtras(TdmLibXML_project& Xml, ProjectXmlSink& Out, const Component& Object) {
    return WriteParts(Xml, Out, Object);
}

// Expects the published properties to have been read already: boExtCode, boCode and coNumLayers
// are used as the document gave them. False means that no branch handled the class.
bool ReadProjectXmlExtras(TdmLibXML_project& Xml, const std::vector<XmlNode>& Children, Component& Object) {
    return ReadParts(Xml, Children, Object);
}

}  // namespace zor
