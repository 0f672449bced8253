// The DesignVariation element of the runtime XML: one design variation with everything it owns,
// written as hand-built elements over the published-property writer, and read back into a variation
// just added to its project. Besides the model's properties the element carries derived values
// (areas, star ratings, presence flags) for the outside tools; the reader passes them over and the
// model works them out again.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/globals.h"
#include "hotwater/hotwaters.h"
#include "objects/properties.h"
#include "platform/toolkit.h"
#include "xml/runtimexml.h"
#include "xml/xmltext.h"

namespace zor {

namespace {

// The construction elements in the order the element lists them, which is not the order of the
// construction types.
struct ConstructionElement {
    const char* Name;
    TConstructionType Type;
    bool Opaque;
};
constexpr std::array<ConstructionElement, 8> kConstructionElements = {{
    {"ConstructionExternalWall", ctExternalWall, true},
    {"ConstructionWindow", ctWindow, false},
    {"ConstructionDoor", ctDoor, true},
    {"ConstructionInternalWall", ctInternalWall, true},
    {"ConstructionFloorCeiling", ctFloorCeiling, true},
    {"ConstructionRoof", ctRoof, true},
    {"ConstructionSkylight", ctSkylight, false},
    {"ConstructionRoofWindow", ctRoofWindow, false},
}};

const ConstructionElement* FindConstructionElement(const std::string& Name) {
    for (const ConstructionElement& e : kConstructionElements)
        if (Name == e.Name) return &e;
    return nullptr;
}

// Makes the variation current for the writing of its element and gives the one current before
// back however the writing ends.
class CurrentVariationScope {
public:
    explicit CurrentVariationScope(TDesignVariation* Variation) : before_(CurrentDV()) { CurrentDV() = Variation; }
    ~CurrentVariationScope() { CurrentDV() = before_; }
    CurrentVariationScope(const CurrentVariationScope&) = delete;
    CurrentVariationScope& operator=(const CurrentVariationScope&) = delete;

private:
    TDesignVariation* before_;
};

bool ModuleWritten(const ModuleList& Modules, const char* Name, const ModuleList* Dropped) {
    return TConfigModules::Holds(Modules, Name) && !(Dropped && TConfigModules::Holds(*Dropped, Name));
}

// A new item of the list, made with its defaults and a fresh code, as the list makes them.
template <class T>
std::unique_ptr<T> NewListItem(TBunList& List) {
    std::unique_ptr<TBunObject> item = List.NewItem(true);
    T* typed = dynamic_cast<T*>(item.get());
    if (!typed) throw InternalError("Internal error: " + List.ClassName() + ".NewItem - item of another class");
    item.release();
    return std::unique_ptr<T>(typed);
}

// Each element of that name among a wall's children: a new opening of the list, its published
// properties, appended (which gives it the wall when it names none).
template <class T>
void ReadOpenings(TdmLibXML& Xml, const std::vector<XmlNode>& Children, const char* Name, TElements& List) {
    for (const XmlNode& child : Children) {
        if (child.Name() != Name) continue;
        auto opening = NewListItem<T>(List);
        Xml.ReadPublishedProperties(*opening, child);
        List.Add(std::move(opening));
    }
}

// The n-th (from 1) of up to Limit elements of one name; a further one is a range error naming it.
void CheckCount(int N, int Limit, const XmlNode& Element) {
    if (N > Limit)
        throw XmlError("Range check error: more than " + std::to_string(Limit) + " " + Element.Name() + " elements" +
                       Element.Where());
}

// Model errors raised while an element is taken over (an index out of range) name where it stands.
template <class F>
void AtElement(const XmlNode& Element, F&& Action) {
    try {
        Action();
    } catch (const XmlError&) {
        throw;
    } catch (const std::exception& e) {
        throw XmlError(e.what() + Element.Where());
    }
}

// Roofs, skylights and floors/ceilings keep the area of their elArea element: the height and
// length that follow it in the property order would make it length x height.
void SetAreaAgain(TElement& Element, const XmlNode& Node) {
    const XmlNode area = Node.Child("elArea");
    if (!area) throw XmlError("No elArea: '' is not a valid floating point value" + Node.Where());
    const double value = XmlFloatValue(area);
    AtElement(area, [&] { SetFloatProp(Element, *Element.GetClassInfo().FindProperty("elArea"), value); });
}

}  // namespace

// ---- Writing

std::string TdmLibXML::WriteDesignVariation(TDesignVariation* Variation) {
    if (!Variation) return {};
    // The model's floor-area functions work on the current variation.
    const CurrentVariationScope current(Variation);
    TDesignVariation& dv = *Variation;
    const auto* project = dynamic_cast<const TProject*>(dv.GetProject());
    const ModuleList* dropped = project ? &project->UnusedModules : nullptr;

    std::string out = OpenTag("DesignVariation");
    IndentLevel += IndentStep;
    out += WritePublishedProperties(Variation);
    // Module names are plain words, but a damaged project file may carry anything.
    out += ValueElement("dvModules", EscapeXmlText(CommaText(dv.dvModules)));
    out += ValueElement("dvGroundReflectance", FloatToStrDec2(dv.GroundReflectance));
    out += ValueElement("dvGroundFloorArea", FloatToStrDec2(dv.NonSubfloorFloorAreaOnGround));
    out += ValueElement("dvPerimeter", FloatToStrDec2(dv.GroundPerimeter));
    out += ValueElement("dvSlabOnGroundArea", FloatToStrDec2(dv.FloorAreaOnGround));
    out += ValueElement("dvAverageExtWallThickness", FloatToStrDec2(dv.AverageWallThickness));
    out += ValueElement("dvTotalRoofArea", FloatToStrDec2(dv.TotalRoofArea()));
    out += ValueElement("dvDescription", EscapeXmlText(CommaText(dv.dvDescription)));
    out += ValueElement("dvStarRating", dv.Result ? FloatToStrDec2(dv.Result->reStarRating) : "0.0");
    if (Program().UsingHotwater && dv.Hotwaters)
        if (const auto* hotwaters = dynamic_cast<const THotwaters*>(dv.Hotwaters.get()))
            out += ValueElement("dvHotwaterStarRating", FloatToStrDec2(hotwaters->GethwStarRating()));
    // First recomputes the zones' floor areas, which the conditioned areas then read.
    out += ValueElement("dvGrossFloorArea", FloatToStrDec2(dv.Zones->CalcGrossFloorAreas()));
    out += ValueElement("dvConditionedArea", FloatToStrDec2(dv.Zones->ConditionedFloorArea()));
    out += ValueElement("dvConditionedAreaGross", FloatToStrDec2(dv.Zones->ConditionedGrossFloorArea()));

    for (int i = 0; i < dv.Shadings->GetCount(); ++i) {
        const TShading& shading = *dv.Shadings->GetItem(i);
        out += OpenTag("Shading");
        IndentLevel += IndentStep;
        out += WritePublishedProperties(&shading);
        for (const int factor : shading.BlockingFactors) out += ValueElement("shBlockingFactors", std::to_string(factor));
        IndentLevel -= IndentStep;
        out += CloseTag("Shading");
    }
    out += WriteObjectElement("Ventilation", dv.Ventilation.get());
    out += WriteObjectElement("Thermostat", dv.Thermostat.get());

    for (const ConstructionElement& kind : kConstructionElements) {
        const TConstructions& list = *dv.Constructions(kind.Type);
        for (int i = 0; i < list.GetCount(); ++i)
            out += WriteConstruction(kind.Name, *list.GetConstruction(i), kind.Opaque);
    }
    for (TBunObject* wall : *dv.InternalWalls) out += WriteObjectElement("ElmInternalWall", wall);
    for (TBunObject* floor : *dv.FloorCeilings) out += WriteObjectElement("ElmFloorCeiling", floor);
    for (int i = 0; i < dv.Zones->GetCount(); ++i) out += WriteZone(*dv.Zones->GetItem(i), dropped);

    if (ModuleWritten(dv.dvModules, "mtHotwater", dropped)) out += WriteHotwaterSystem(dv.Hotwaters.get());
    if (ModuleWritten(dv.dvModules, "mtWater", dropped)) out += WriteWaterSystem(dv.WaterSystem.get());
    IndentLevel -= IndentStep;
    return out + CloseTag("DesignVariation");
}

std::string TdmLibXML::WriteConstruction(const char* ElementName, TConstruction& Construction, bool Opaque) {
    const int layers = Construction.coNumLayers;
    if (layers > MaxConstructionLayers)
        throw RangeError("Range check error: construction '" + Construction.boName + "' has " + std::to_string(layers) +
                         " layers, more than " + std::to_string(MaxConstructionLayers));
    // Reports inconsistent bridging and fixings itself; the element takes the values it leaves.
    if (Opaque) Construction.CalcLayerProperties();
    std::string out = OpenTag(ElementName);
    IndentLevel += IndentStep;
    out += WritePublishedProperties(&Construction);
    for (int n = 1; n <= layers; ++n) out += ValueElement("coMaterial", std::to_string(Construction.LayerMaterial(n)));
    for (int n = 1; n <= layers; ++n) out += ValueElement("coThickness", std::to_string(Construction.LayerThickness(n)));
    if (Opaque)
        for (int n = 1; n <= layers; ++n) out += WriteObjectElement("coConstructionLayer", Construction.Layer(n));
    IndentLevel -= IndentStep;
    return out + CloseTag(ElementName);
}

std::string TdmLibXML::WriteZone(TZone& Zone, const ModuleList* Dropped) {
    std::string out = OpenTag("Zone");
    IndentLevel += IndentStep;
    out += WritePublishedProperties(&Zone);
    out += ValueElement("znModules", EscapeXmlText(CommaText(Zone.znModules)));
    for (int i = 0; i < Zone.ExternalWalls->GetCount(); ++i) out += WriteExternalWall(*Zone.ExternalWalls->GetItem(i));
    for (int i = 0; i < Zone.Roofs->GetCount(); ++i) out += WriteRoof(*Zone.Roofs->GetItem(i));
    if (ModuleWritten(Zone.znModules, "mtLighting", Dropped)) {
        if (Zone.Lighting) out += WriteLighting(*Zone.Lighting);
        if (Zone.KitchenLighting) out += WriteLighting(*Zone.KitchenLighting);
    }
    IndentLevel -= IndentStep;
    return out + CloseTag("Zone");
}

std::string TdmLibXML::WriteExternalWall(TElmExternalWall& Wall) {
    std::string out = OpenTag("ElmExternalWall");
    IndentLevel += IndentStep;
    out += WritePublishedProperties(&Wall);
    const std::pair<const char*, bool> flags[] = {
        {"HasWindowWithOpening", Wall.HasWindowOpening()},
        {"HasDoorWithOpening", Wall.HasDoorOpening()},
        {"HasOpaqueLouvreWithOpening", Wall.HasLouvreOpening()},
        {"HasScreens", Wall.HasScreens()},
        {"HasWindows", Wall.HasWindows()},
        {"HasOpaqueLouvres", Wall.HasLouvres()},
        {"HasExternalScreens", Wall.HasScreens()},  // the same test, kept for the tools that read it
        {"HasDoors", Wall.HasDoors()},
    };
    for (const auto& [name, value] : flags) out += ValueElement(name, BoolText(value));
    if (Wall.ewHasWingWalls) {
        if (Wall.ewWingWallLeft) out += WriteObjectElement("ewWingWallLeft", Wall.ewWingWallLeft.get());
        if (Wall.ewWingWallRight) out += WriteObjectElement("ewWingWallRight", Wall.ewWingWallRight.get());
    }
    for (TBunObject* window : *Wall.Windows) out += WriteObjectElement("ElmWindow", window);
    for (int i = 0; i < Wall.Screens->GetCount(); ++i) {
        const TExternalScreen& screen = *Wall.Screens->GetItem(i);
        out += OpenTag("ElmExternalScreen");
        IndentLevel += IndentStep;
        out += WritePublishedProperties(&screen);
        for (int month = 1; month <= 12; ++month)
            out += ValueElement("esBlockingFactors", std::to_string(screen.getBlockingFactors(month)));
        IndentLevel -= IndentStep;
        out += CloseTag("ElmExternalScreen");
    }
    for (TBunObject* door : *Wall.Doors) out += WriteObjectElement("ElmDoor", door);
    for (TBunObject* louvre : *Wall.OpaqueLouvres) out += WriteObjectElement("ElmOpaqueLouvre", louvre);
    IndentLevel -= IndentStep;
    return out + CloseTag("ElmExternalWall");
}

std::string TdmLibXML::WriteRoof(TElmRoof& Roof) {
    std::string out = OpenTag("ElmRoof");
    IndentLevel += IndentStep;
    out += WritePublishedProperties(&Roof);
    out += ValueElement("HasRoofWindowWithOpeningArea", BoolText(Roof.HasRoofWindowOpening()));
    for (TBunObject* skylight : *Roof.Skylights) out += WriteObjectElement("ElmSkylight", skylight);
    IndentLevel -= IndentStep;
    return out + CloseTag("ElmRoof");
}

// ---- Reading

void TdmLibXML::ReadDesignVariation(TDesignVariation* Variation, const XmlNode& Element) {
    if (!Variation) return;
    TDesignVariation& dv = *Variation;
    CurrentDV() = Variation;
    // The file's boExtCode is the version of its data; the object keeps its own.
    const int ownVersion = dv.boExtCode;
    ReadPublishedProperties(dv, Element);
    dv.StreamVersion = dv.boExtCode;
    dv.boExtCode = ownVersion;
    if (const XmlNode modules = Element.Child("dvModules"); modules && modules.Value())
        SetCommaText(dv.dvModules, *modules.Value());
    auto* project = dynamic_cast<TProject*>(dv.GetProject());
    ModuleList scratch;
    ConfigModules().AddModulesForVersion(dv.StreamVersion, project ? project->StoredModules : scratch);
    if (const XmlNode description = Element.Child("dvDescription"); description && description.Value())
        SetCommaText(dv.dvDescription, *description.Value());

    const std::vector<XmlNode> children = Element.Children();
    for (const XmlNode& child : children) {
        const std::string name = child.Name();
        if (name == "Shading") {
            TShading& shading = *dv.Shadings->AddNew();
            ReadPublishedProperties(shading, child);
            int month = 0;
            for (const XmlNode& factor : child.Children()) {
                if (factor.Name() != "shBlockingFactors") continue;
                CheckCount(++month, 12, factor);
                shading.BlockingFactors[static_cast<std::size_t>(month - 1)] = XmlIntValue(factor);
            }
        } else if (name == "Ventilation") {
            // Made directly and without defaults: what the element lacks stays zero.
            dv.Ventilation = TVentilation::make(Variation, false);
            ReadPublishedProperties(*dv.Ventilation, child);
        } else if (name == "Thermostat") {
            dv.Thermostat = TThermostat::make(Variation, false);
            ReadPublishedProperties(*dv.Thermostat, child);
        } else if (const ConstructionElement* kind = FindConstructionElement(name)) {
            TConstructions& list = *dv.Constructions(kind->Type);
            TConstruction& construction = *list.AddConstruction(NewListItem<TConstruction>(list));
            // Not in the element: the editors tell the kinds apart by it.
            construction.ConstructionType = kind->Type;
            ReadConstruction(construction, child, kind->Opaque);
        } else if (name == "Zone") {
            TZone& zone = *dv.Zones->Add(NewListItem<TZone>(*dv.Zones));
            ReadZone(zone, child);
        } else if (name == ModuleElementName(mtHotwater)) {
            ReadHotwaterSystem(dv.Hotwaters.get(), child);
        } else if (name == ModuleElementName(mtWater)) {
            ReadWaterSystem(dv.WaterSystem.get(), child);
        }
    }
    // The partitions name their zones, so they come after them wherever they stand.
    for (const XmlNode& child : children) {
        const std::string name = child.Name();
        if (name == "ElmInternalWall") {
            auto wall = NewListItem<TElmInternalWall>(*dv.InternalWalls);
            ReadPublishedProperties(*wall, child);
            dv.InternalWalls->Add(std::move(wall));
        } else if (name == "ElmFloorCeiling") {
            auto floor = NewListItem<TElmFloorCeiling>(*dv.FloorCeilings);
            ReadPublishedProperties(*floor, child);
            SetAreaAgain(*floor, child);
            dv.FloorCeilings->Add(std::move(floor));
        }
    }
}

void TdmLibXML::ReadConstruction(TConstruction& Construction, const XmlNode& Element, bool Opaque) {
    ReadPublishedProperties(Construction, Element);
    const std::vector<XmlNode> children = Element.Children();
    // Each counts its own elements from layer 1, whatever coNumLayers says.
    int n = 0;
    for (const XmlNode& child : children) {
        if (child.Name() != "coMaterial") continue;
        CheckCount(++n, MaxConstructionLayers, child);
        Construction.LayerMaterial(n) = XmlIntValue(child);
    }
    n = 0;
    for (const XmlNode& child : children) {
        if (child.Name() != "coThickness") continue;
        CheckCount(++n, MaxConstructionLayers, child);
        Construction.LayerThickness(n) = XmlIntValue(child);
    }
    if (!Opaque) return;
    n = 0;
    for (const XmlNode& child : children) {
        if (child.Name() != "coConstructionLayer") continue;
        CheckCount(++n, MaxConstructionLayers, child);
        auto layer = TConstructionLayer::make(&Construction, false);
        ReadPublishedProperties(*layer, child);
        Construction.Layers[static_cast<std::size_t>(n - 1)] = std::move(layer);
    }
}

void TdmLibXML::ReadZone(TZone& Zone, const XmlNode& Element) {
    const int ownVersion = Zone.boExtCode;
    ReadPublishedProperties(Zone, Element);
    Zone.StoredVersion = Zone.boExtCode;
    Zone.boExtCode = ownVersion;
    // New walls and roofs of the zone take its code.
    Zone.ExternalWalls->ParentZoneCode = Zone.boCode;
    Zone.Roofs->ParentZoneCode = Zone.boCode;
    if (const XmlNode modules = Element.Child("znModules"); modules && modules.Value())
        SetCommaText(Zone.znModules, *modules.Value());
    Zone.AddModulesForVersion(Zone.StoredVersion);
    Zone.AttachModules();

    const std::vector<XmlNode> children = Element.Children();
    for (const XmlNode& child : children) {
        if (child.Name() == "ElmExternalWall")
            ReadExternalWall(Zone, child);
        else if (child.Name() == "ElmRoof")
            ReadRoof(Zone, child);
    }
    // The first lighting section is the zone's lighting, the second its kitchen's; any further one
    // and those of an unlit zone are passed over.
    if (!Zone.HasLighting()) return;
    int sections = 0;
    for (const XmlNode& child : children) {
        if (child.Name() != ModuleElementName(mtLighting)) continue;
        ++sections;
        TBunObject* lighting = sections == 1 ? Zone.Lighting.get() : Zone.KitchenLighting.get();
        if (!lighting)
            throw XmlError(std::string(sections == 1 ? "znZone.znLighting" : "znZone.znLighting2") +
                           " - still not created..." + child.Where());
        ReadPublishedProperties(*lighting, child);
        if (sections == 2) break;
    }
}

void TdmLibXML::ReadExternalWall(TZone& Zone, const XmlNode& Element) {
    auto made = NewListItem<TElmExternalWall>(*Zone.ExternalWalls);
    ReadPublishedProperties(*made, Element);
    auto& wall = *static_cast<TElmExternalWall*>(Zone.ExternalWalls->Add(std::move(made)));
    // New openings of the wall name it by its code.
    wall.Windows->ParentCode = wall.Doors->ParentCode = wall.OpaqueLouvres->ParentCode = wall.boCode;

    const std::vector<XmlNode> children = Element.Children();
    for (const XmlNode& child : children) {
        const bool left = child.Name() == "ewWingWallLeft";
        if (!left && child.Name() != "ewWingWallRight") continue;
        auto wing = TWingWall::make(&wall, false);
        ReadPublishedProperties(*wing, child);
        if (left)
            wall.SetewWingWallLeft(std::move(wing));
        else
            wall.SetewWingWallRight(std::move(wing));
    }
    ReadOpenings<TElmWindow>(*this, children, "ElmWindow", *wall.Windows);
    for (const XmlNode& child : children) {
        if (child.Name() != "ElmExternalScreen") continue;
        auto screen = NewListItem<TExternalScreen>(*wall.Screens);
        ReadPublishedProperties(*screen, child);
        int month = 0;
        for (const XmlNode& factor : child.Children()) {
            if (factor.Name() != "esBlockingFactors") continue;
            const int value = XmlIntValue(factor);
            AtElement(factor, [&] { screen->setBlockingFactors(++month, value); });
        }
        wall.Screens->Add(std::move(screen));
    }
    ReadOpenings<TElmDoor>(*this, children, "ElmDoor", *wall.Doors);
    ReadOpenings<TElmOpaqueLouvre>(*this, children, "ElmOpaqueLouvre", *wall.OpaqueLouvres);
}

void TdmLibXML::ReadRoof(TZone& Zone, const XmlNode& Element) {
    auto made = NewListItem<TElmRoof>(*Zone.Roofs);
    ReadPublishedProperties(*made, Element);
    SetAreaAgain(*made, Element);
    auto& roof = *static_cast<TElmRoof*>(Zone.Roofs->Add(std::move(made)));
    // New skylights of the roof name it by its code.
    roof.Skylights->ParentCode = roof.boCode;
    for (const XmlNode& child : Element.Children()) {
        if (child.Name() != "ElmSkylight") continue;
        auto skylight = NewListItem<TElmSkylight>(*roof.Skylights);
        ReadPublishedProperties(*skylight, child);
        SetAreaAgain(*skylight, child);
        roof.Skylights->Add(std::move(skylight));
    }
}

}  // namespace zor
