#pragma once
// The runtime XML: the plain-text form of a whole project that the program hands to outside tools
// (the feedback program, the zero-emission module) and takes back, and that the batch modes read
// and write. One TdmLibXML serves one export or one import.
//
// The document is declared ISO-8859-1 and its lines end with CR LF; the root element Project holds
// the project's published properties, the current variation, the module list, the object-code
// counter and one DesignVariation element per design variation. Elements carry no attributes.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/configmodules.h"
#include "xml/xmlnode.h"

namespace zor {

class Component;
class TBunList;
class TBunObject;
class TProject;
class TDesignVariation;
class TConstruction;
class TZone;
class TElmExternalWall;
class TElmRoof;
class THotwater;
class TWaterSystem;
class TWater;

// The element of a module inside a DesignVariation element ("Lighting", "HotwaterSystem", ...).
const char* ModuleElementName(TModuleTypes Type);

class TdmLibXML {
public:
    TdmLibXML() = default;

    // Selects the feedback variant of the written XML (the feedback export sets it).
    bool Feedback = false;
    int IndentStep = 2;
    // Blanks in front of the next line.
    int IndentLevel = 0;

    // The whole document as ISO-8859-1 text; without a project only the declaration line.
    std::string WriteRuntimeXml(const TProject* Project);
    // Fills a new, empty project (made without initialisation) from the document: its properties,
    // modules, design variations and current variation. A document without a DesignVariation element
    // is refused before anything is read. On any error the program's object-code counter, current
    // design variation and module switches are given back and the error goes on; the project is
    // then half read and the caller discards it. After success the counter is at least the highest
    // object code read.
    void ReadRuntimeXml(TProject& Project, std::string Text);
    void ReadRuntimeXml(TProject& Project, XmlText Text);

    // The DesignVariation element of the variation with everything it owns (core/xml/variationxml.cpp);
    // nothing for an absent variation. The variation is current while it is written, and the one
    // current before is current again afterwards, also when the writing fails. Opaque constructions
    // recalculate their layer properties first; one with more than 10 layers raises RangeError.
    std::string WriteDesignVariation(TDesignVariation* Variation);
    // Fills a variation just added to its project from its DesignVariation element: the variation
    // becomes current and stays so, takes its published properties (the boExtCode read becoming its
    // stored version), module list and description, then the objects of the element in document
    // order, the partitions after the zones. Derived values are passed over. A value that does not
    // fit its element raises XmlError naming the element and its line.
    void ReadDesignVariation(TDesignVariation* Variation, const XmlNode& Element);

    // The module sections of a variation (lightinghotwaterxml.cpp, waterxml.cpp): a zone lighting object's
    // Lighting element, the variation's HotwaterSystem and WaterSystem elements, and their readers.
    // The variation's writer and reader call them under their conditions.
    std::string WriteLighting(const TBunObject& Lighting);
    std::string WriteHotwaterSystem(const TBunList* Hotwaters);
    std::string WriteWaterSystem(const TBunObject* WaterSystem);
    void ReadHotwaterSystem(TBunList* Hotwaters, const XmlNode& Element);
    void ReadWaterSystem(TBunObject* WaterSystem, const XmlNode& Element);
    // The lighting and hot-water sections (core/xml/lightinghotwaterxml.cpp). Results are written
    // for the outside tools and passed over on reading. The hot-water getters are called in the
    // element's order: the daily figures are those of the system's active month.
    // One Hotwater element: the system's properties, its shower and solar parts while their flags
    // are set, then its results.
    std::string WriteHotwater(const THotwater& Hotwater);
    // Two lines: <Name> with the value to one decimal ("0.0" for 0), <Name_unit> with the unit.
    std::string WriteValueWithUnit(std::string_view Name, std::string_view Unit, float Value) const;
    // A Hotwater element into a system: its properties, then, when it has a shower or solar, the
    // HotwaterShower and HotwaterSolar children into its parts (each whichever of the flags is set).
    void ReadHotwater(THotwater& Hotwater, const XmlNode& Element);

    // The value elements of the object's published properties at the current level, but the
    // component's Name and Tag and the object-valued ones; nothing for an absent object.
    std::string WritePublishedProperties(const Component* Object) const;
    // OpenTag, the published properties one step deeper, CloseTag.
    std::string WriteObjectElement(std::string_view Name, const Component* Object);
    // Sets the object's published properties from the element's children in document order, each
    // through its write accessor with the model's side effects. Containers, empty elements, unknown
    // names, read-only and object-valued properties are passed over; an enumeration name the type
    // lacks raises XmlError "Invalid property element: " + the name, a text that is no number the
    // conversion error, each with the element, line and file.
    void ReadPublishedProperties(Component& Object, const XmlNode& Element);

    // Whether a child bears the module's element name.
    static bool HasModuleElement(TModuleTypes Type, const std::vector<XmlNode>& Children);
    // Switches on in the variation the modules whose elements are among the children.
    static void AddModulesFromXml(TDesignVariation& Variation, const std::vector<XmlNode>& Children);

    std::string IndentText() const;
    // Indentation, <Name>, CR LF; and the closing tag.
    std::string OpenTag(std::string_view Name) const;
    std::string CloseTag(std::string_view Name) const;
    // One line: indentation, <Name>, the value text as given, </Name>, CR LF.
    std::string ValueElement(std::string_view Name, std::string_view Value) const;

    // The parts of the WaterSystem element (core/xml/waterxml.cpp): the OccupantWater elements of
    // every per-occupant record, one water item's element, and the reading of an item element's
    // waWaterSource, whose entries are appended to the item's list.
    std::string WriteOccupantWaters(const TWaterSystem& WaterSystem);
    std::string WriteWaterItem(const TWater& Item);
    void ReadWaterSource(const XmlNode& Element, TWater& Item);

private:
    void ReadDocument(TProject& Project, const XmlDocument& Document);
    // The parts of a DesignVariation element (core/xml/variationxml.cpp).
    std::string WriteConstruction(const char* ElementName, TConstruction& Construction, bool Opaque);
    std::string WriteZone(TZone& Zone, const ModuleList* Dropped);
    std::string WriteExternalWall(TElmExternalWall& Wall);
    std::string WriteRoof(TElmRoof& Roof);
    void ReadConstruction(TConstruction& Construction, const XmlNode& Element, bool Opaque);
    void ReadZone(TZone& Zone, const XmlNode& Element);
    void ReadExternalWall(TZone& Zone, const XmlNode& Element);
    void ReadRoof(TZone& Zone, const XmlNode& Element);
    void ChooseCurrentVariation(TProject& Project, const XmlNode& Root);
    // Adds (or, for potable water and stormwater, fills) the item of an item element; other
    // elements are passed over.
    void ReadWaterItem(TWaterSystem& WaterSystem, const XmlNode& Element);

    // The highest boCode the reader has set.
    int highestCodeRead_ = 0;
};

// The runtime XML of the project written to FileName: the module lists rebuilt first, the text
// and one CR LF after it, through a temporary file renamed over the target, so that a failed
// export keeps the old file (the feedback batch mode writes over its own input).
void ExportRuntimeXml(TProject& Project, const std::string& FileName, bool Feedback = false);
// Reads a runtime XML file into a new project, with IsLoading set meanwhile: the lines decoded from
// ISO-8859-1 and joined without separator; afterwards the module lists rebuilt and the file's name
// taken as the project's. The project is handed over only once the whole file has been read: on
// failure the open project, the object-code counter and CurrentDV stay as they were.
std::unique_ptr<TProject> ImportRuntimeXml(const std::string& FileName);
// The integer and the floating-point value of an element's text (an empty element counting as the
// empty text); a text that is no such number raises XmlError with the conversion's message and
// where the element stands.
int XmlIntValue(const XmlNode& Node);
double XmlFloatValue(const XmlNode& Node);

// The joined lines of a runtime XML file's bytes with where each started.
XmlText JoinRuntimeXmlLines(std::string_view Bytes, std::string SourceName);

}  // namespace zor
