// The DesignVariation element of the runtime XML: the classes it writes against the element's
// table, a fixture house against a golden file and xmllint, round trips (text and model), every
// writable property read back, and the reader's and writer's particular cases.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <regex>
#include <sstream>

#include "building/designvariation.h"
#include "building/door.h"
#include "building/externalwall.h"
#include "building/opaquelouvre.h"
#include "building/project.h"
#include "building/skylight.h"
#include "building/window.h"
#include "config/globals.h"
#include "goldentext.h"
#include "houses.h"
#include "lighting/lightingmodule.h"
#include "lighting/lightingtables.h"
#include "objects/properties.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "tempdir.h"
#include "xml/runtimexml.h"
#include "xml/xmltext.h"
#include "xmlfiletest.h"

using namespace zor;
using namespace zortest;

namespace {

// ---- The classes written, as the element's table lists them

// i integer, f single, s string, b Boolean, e enumeration, o object or string list (not written),
// r after the kind: read-only.
const std::map<std::string, std::string> kWrittenClasses = {
    {"TDesignVariation",
     "dvLastUsedConstructionType e,dvLastEditedZoneIndex i,dvDescription o,dvFamily f,dvOutputFile s,dvWinSetback i,"
     "dvRatingMode e,dvVentilationModel e,dvDeleteScratch b,dvLastElementType e,dvLastElementZone i,"
     "dvLastShadingScheme i,dvCheckedOK b,dvTemperatureFile s,dvNeutralTemperature f,dvNumOccupants f,dvModules o"},
    {"TShading", "shEavesOffset f,shEavesProjection f,shPergolaOffset f,shPergolaProjection f,shPergolaWidth f"},
    {"TVentilation", "veAzimuth f,veFootprintHeight f,veFootprintWidth f,veHasInsectScreens b,veShielding e"},
    {"TThermostat",
     "thHeatingDaytimeUsage f,thHeatingNighttimeWakingUsage f,thHeatingNighttimeSleepingUsage f,"
     "thCoolingDaytimeUsage f,thCoolingNighttimeWakingUsage f,thCoolingNighttimeSleepingUsage f,"
     "thCoolingDaytimeUsageTriggerNC f,thCoolingNighttimeWakingUsageTriggerNC f,"
     "thCoolingNighttimeSleepingUsageTriggerNC f,thCoolingDaytimeUsageTriggerC f,"
     "thCoolingNighttimeWakingUsageTriggerC f,thCoolingNighttimeSleepingUsageTriggerC f"},
    {"TCnsExternal",
     "coNumLayers i,coAreaInUse f,coManufacturer s,coFrameType i,coFixingLayerNo i,coFixingNoPerSqM i,"
     "coFixingCrossSectionArea f,coFixingMaterial i,coImages or,"
     "ecAbsorptanceExternal i,ecColourExternal i,ecAbsorptanceInternal i,ecColourInternal i,ecEmissivity f"},
    {"TCnsDividing",
     "coNumLayers i,coAreaInUse f,coManufacturer s,coFrameType i,coFixingLayerNo i,coFixingNoPerSqM i,"
     "coFixingCrossSectionArea f,coFixingMaterial i,coImages or,"
     "ecAbsorptanceFirst i,ecColourFirst i,ecAbsorptanceLast i,ecColourLast i"},
    {"TCnsGlazed",
     "coNumLayers i,coAreaInUse f,coManufacturer s,coFrameType i,coFixingLayerNo i,coFixingNoPerSqM i,"
     "coFixingCrossSectionArea f,coFixingMaterial i,coImages or,"
     "gcType e,gcFrameID i,gcWinFrameUValue f,gcWinFrameFract i,gcFrameColour i,gcFrameAbsorptance i,"
     "gcSystemNumber i,gcSkyType e,gcSkyShaftType e,gcFromLibrary s,gcSystemCode s,gcFrameBound b,"
     "gcSystemUValue f,gcSystemSHGC f,gcFrameUValue f,gcVisionFraction1 f,gcVisionFraction2 f,"
     "gcVisionFraction3 f,gcVisionFraction4 f,gcInfiltration f,gcGlassID s,gcGlassUValue f,gcSHGC f,gcSC f,"
     "gcTrVisible f,gcTrUV f,gcFrameType s"},
    {"TConstructionLayer",
     "clBridged b,clMaterial i,clThickness i,clFrameType e,clBridgeMaterial1 i,"
     "clBridgeMaterial1SmallAirGapThick f,clBridgeMaterial1SmallAirGapWidth f,clBridging1StudSpacing f,"
     "clBridging1StudDepth f,clBridging1StudThickness f,clBridging1StudFlangeWidth f,"
     "clBridging1NoggingsSpacing f,clBridging1NoggingsDepth f,clBridging1NoggingsThickness f,"
     "clBridging1NoggingsFlangeWidth f,clBridgeMaterial2 i,clBridgeMaterial2SmallAirGapThick f,"
     "clBridgeMaterial2SmallAirGapWidth f,clBridging2StudSpacing f,clBridging2StudDepth f,"
     "clBridging2StudThickness f,clBridging2StudFlangeWidth f,clBridging2NoggingsSpacing f,"
     "clBridging2NoggingsDepth f,clBridging2NoggingsThickness f,clBridging2NoggingsFlangeWidth f"},
    {"TZone",
     "znType e,znIsReflective b,znInfiltration o,znIsHabitable b,znIsInterest b,znOccupancy o,znVolume f,"
     "znIsHeated b,znIsCooled b,znPerimeter f,znIFsfType e,znIFrsFoilType e,znIFrsSurfaceType e,znIFrsVentType e,"
     "znIFisEnclosed b,znIFisOpen b,znIFisVeryOpen b,znIFisSarked b,znIFisUnSarked b,znIFisTiles b,znIFisMetal b,"
     "znIFisStdVentilation b,znIFisVentilated b,znIFnumChimneysUnsealed i,znIFnumChimneysSealed i,"
     "znIFnumWallCeilingVents i,znIFnumExhaustFansUnsealed i,znIFnumExhaustFansSealed i,"
     "znIFnumVentDownlights i,znIFnumUnfluedGasHeaters i,znFloorHeight f,znCeilingHeight f,"
     "znCeilingFanNumber i,znCeilingFanType e,znHasWallCavity b,znAreaSubFloorVentilationOpenings i,"
     "znHasSimpleRoof b,znSimproofRoofType e,znSimproofLength f,znSimproofWidth f,znSimproofPitch i,"
     "znSimproofAzimuth i,znModules o"},
    {"TElmExternalWall",
     "ewAdjBuilding b,ewWingWallLeft o,ewWingWallRight o,ewWallInCourtyard b,ewNetArea fr,ewTotalWindowArea fr,"
     "ewTotalDoorArea fr,ewCPindex i,ewHasWingWalls b,ewTotalOpaqueLouvreArea fr,ewIsSimpleRoof b"},
    {"TWingWall", "wwProjection f,wwOffset f"},
    {"TElmWindow",
     "wiOutdoorCovering e,wiIndoorCovering e,wiHeadHeight f,wiHorizontalOffset f,wiOpenableType i,"
     "wiOpenablePercent i,wiWeatherStripped b,wiName s,wiParentWall i,wiGapSize e,wiWindowType e,wiInsectScreen b"},
    {"TExternalScreen", "esHeight f,esWidth f,esDistance f,esOffsetH f,esOffsetV f"},
    {"TElmDoor",
     "doHeadHeight f,doHorizontalOffset f,doOpenableType i,doOpenablePercent i,doWeatherStripped b,doName s,"
     "doParentWall i,doGapSize e"},
    {"TElmOpaqueLouvre",
     "olHeadHeight f,olHorizontalOffset f,olOpenableType i,olOpenablePercent i,olWeatherStripped b,olName s,"
     "olParentWall i,olGapSize e"},
    {"TElmRoof", "roExposure e,roCPindex i,roNetArea fr,roTotalSkylightArea fr,roIsSimpleRoof b"},
    {"TElmSkylight",
     "skType e,skShaftType e,skIndoorShading e,skOutdoorShading e,skZoneLit i,skShaftLength f,"
     "skShaftReflectance f,skDiffuser b,skVented b,skParentRoof i,skShaftResistance f"},
    {"TElmInternalWall", "paEdgeInsulation e,inLayerDirection e,inAdjZoneA i,inAdjZoneB i"},
    {"TElmFloorCeiling", "paEdgeInsulation e,fcAdjZoneAbove i,fcAdjZoneBelow i"},
};
// The first part of every element, before the class's own; external elements add theirs.
const char* kElementPart =
    "elArea f,elConstruction i,elHeight f,elLength f,elMatched b,elParentZone i,elOpeningArea f,elCloseable b,"
    "elOpeningIsControlled b,elHasInsectScreens b,";
// These two parts go ahead of a class's own list, so both end in a comma. With the four bo
// properties a class that inherits TElement has 14 properties before its own, and one that
// inherits TElmExternalElement has 17.
const char* kExternalPart = "exAzimuth i,exFixedShade i,exPitch i,";

// The value names of the enumerations written, in ordinal order. The gap sizes follow the element
// classes, whose windows, doors and louvres each name their own three sizes.
const std::map<std::string, std::string> kEnumerations = {
    {"dvLastUsedConstructionType",
     "ctExternalWall,ctWindow,ctDoor,ctFloorCeiling,ctInternalWall,ctRoof,ctSkylight,ctRoofWindow"},
    {"gcType", "ctExternalWall,ctWindow,ctDoor,ctFloorCeiling,ctInternalWall,ctRoof,ctSkylight,ctRoofWindow"},
    {"dvRatingMode", "rmRating,rmNonRating"},
    {"dvVentilationModel", "vmSimple,vmNetwork"},
    {"dvLastElementType", "etExternalWalls,etInternalWalls,etFloors,etCeilings,etRoofs"},
    {"veShielding", "stNone,stLight,stModerate,stHeavy,stVeryHeavy"},
    {"gcSkyType", "stCnsNone,stCnsNormal,stCnsRoofWindow"},
    {"gcSkyShaftType", "stCnsNoneShaft,stCnsRectangularShaft,stCnsTubularShaft,stCnsRoofWindowShaft"},
    {"clFrameType", "ftNone,ftTimber,ftSteel"},
    {"znType", "ztNone,ztLiving,ztBedroom,ztLivingKitchen,ztOther,ztOtherNight,ztGarage,ztRoofspace,ztSubfloor,"
               "ztTemporary"},
    {"znIFsfType", "infNone,infEnclosed,infOpen,infVeryOpen"},
    {"znIFrsFoilType", "inf1None,infSarked,infUnsarked"},
    {"znIFrsSurfaceType", "inf2None,infMetal,infTiles"},
    {"znIFrsVentType", "inf3None,infStandard,infVentilated,infHighlyVentilated"},
    {"znCeilingFanType", "cftNone,cft900,cft1200,cft1400"},
    {"znSimproofRoofType", "srtNone,srtHip,srtGable,srtSingleSlope"},
    {"wiOutdoorCovering", "ocNone,ocRollerShutters,ocCanvasAwningClosed,ocCanvasAwningVented,ocMiniatureLouvres,"
                          "ocOutdoorVenetians,oc40ShadeCloth,oc60ShadeCloth"},
    {"wiIndoorCovering", "icNone,icOpenWeave,icClosedWeave,icHeavyDrapesOnly,icCurtainsPelmets,"
                         "icHeavyDrapesPelmets,icHollandBlinds,icVenetianBlinds"},
    {"wiGapSize", "gsSmall,gsMedium,gsLarge"},
    {"doGapSize", "gsdSmall,gsdMedium,gsdLarge"},
    {"olGapSize", "gsolSmall,gsolMedium,gsolLarge"},
    {"wiWindowType", "wtAwning,wtCasement,wtDoubleHung,wtLouvre,wtSliding,wtOther"},
    {"roExposure", "exFullSun,exParasol"},
    {"skType", "stNone,stNormal,stRoofWindow"},
    {"skShaftType", "stNoneShaft,stRectangularShaft,stTubularShaft,stRoofWindowShaft"},
    {"skIndoorShading", "isNone,isRollerBlind"},
    {"skOutdoorShading", "osNone,os20shade,os40shade,os60shade,os80shade,os100shade"},
    {"paEdgeInsulation", "eiNone,ei05,ei10,ei15"},
    {"inLayerDirection", "ldForward,ldReverse"},
};

// Commas go between items, decided by whether anything has been written yet: {"a", "b"} gives
// "a,b". An empty item at the front therefore leaves no trace, while one further on leaves its
// comma.
std::string Joined(const std::vector<std::string>& Items) {
    std::string out;
    for (const std::string& item : Items) out += (out.empty() ? "" : ",") + item;
    return out;
}

// Builds the expected list of each class from the table and compares it with what the class
// publishes. The walk starts from kWrittenClasses, so a class newly written to the XML is checked
// once it has a row there.
TEST(VariationXmlClasses, EveryClassWrittenPublishesTheTablesPropertiesInOrder) {
    for (const auto& [name, own] : kWrittenClasses) {
        const ClassInfo* info = FindClassInfo(name);
        ASSERT_NE(info, nullptr) << name;
        // The expected text grows from the base class down: the four common properties, then those
        // of an element, those of an external element and the class's own. Inherited properties
        // have to come first in Properties() in the same order for the comparison to hold.
        std::string expected = "boCode i,boName s,boExtCode i,boLocked b,";
        if (info->InheritsFrom("TElement")) expected += kElementPart;
        if (info->InheritsFrom("TElmExternalElement")) expected += kExternalPart;
        expected += own;
        std::vector<std::string> table;
        for (const PropInfo& p : info->Properties()) {
            // Name and Tag stand in no row of the table. The dump and the test that changes every
            // property pass over them too, so the three stay in step.
            if (p.name == "Name" || p.name == "Tag") continue;
            // A kind without a letter gives "?", which no row contains. A float that is not of
            // single precision ends there as well, so such a property fails the comparison instead
            // of passing as "f".
            std::string kind = p.kind == PropKind::Integer       ? "i"
                               : p.kind == PropKind::Boolean     ? "b"
                               : p.kind == PropKind::Enumeration ? "e"
                               : p.kind == PropKind::String      ? "s"
                               : p.kind == PropKind::Float && p.floatType == FloatType::Single ? "f"
                               : p.kind == PropKind::StringList || p.kind == PropKind::Class  ? "o"
                                                                                              : "?";
            // The r follows the kind's letter: ewNetArea is a single that cannot be set and reads
            // "fr", coImages is a list that cannot be set and reads "or".
            if (!p.writable) kind += "r";
            table.push_back(p.name + " " + kind);
            if (p.kind == PropKind::Enumeration) {
                const auto names = kEnumerations.find(p.name);
                // Stops here because the iterator is used on the next line. The value names are
                // found by property name without the class, so paEdgeInsulation has one entry for
                // both internal walls and floors/ceilings.
                ASSERT_NE(names, kEnumerations.end()) << name << "." << p.name;
                EXPECT_EQ(Joined(p.valueNames), names->second) << name << "." << p.name;
            }
        }
        // One comparison of the whole list finds a property that is missing, added, moved or of
        // another kind, and the failure shows both lists in full.
        EXPECT_EQ(Joined(table), expected) << name;
    }
}

// ---- A reflection-driven dump of the model: every published property of every object the element
// carries, and the parts it carries besides them.

void DumpProperties(const Component& Object, const std::string& Indent, std::ostream& Out);

// Writes one object and, through DumpProperties, all it holds; the two call each other down the
// tree, two blanks deeper for each object. A null object is written as "none", so a part that
// exists in one model and not in the other shows as a differing line.
void DumpObject(const std::string& Label, const Component* Object, const std::string& Indent, std::ostream& Out) {
    Out << Indent << Label << ": ";
    if (!Object) {
        Out << "none\n";
        return;
    }
    // The class name is part of the dump, so an object that comes back as another class differs
    // even where its properties agree.
    Out << Object->ClassName() << "\n";
    DumpProperties(*Object, Indent + "  ", Out);
}

// The position is part of the label, so two lists with the same objects in another order do not
// compare equal. An empty list writes nothing.
void DumpList(const std::string& Label, const TBunList& List, const std::string& Indent, std::ostream& Out) {
    for (int i = 0; i < List.GetCount(); ++i) DumpObject(Label + "[" + std::to_string(i) + "]", List.Items()[i], Indent, Out);
}

// Works in two steps: the published properties by reflection, then the parts that are not
// published, chosen by the object's class. A published property newly added appears by itself; a
// new list or array held beside the properties needs a line in the second step, or the round trips
// cannot notice its loss.
void DumpProperties(const Component& Object, const std::string& Indent, std::ostream& Out) {
    for (const PropInfo& p : Object.GetClassInfo().Properties()) {
        if (p.name == "Name" || p.name == "Tag") continue;
        Out << Indent << p.name << " = ";
        switch (p.kind) {
            case PropKind::Float: Out << FloatText(GetFloatProp(Object, p)); break;
            case PropKind::String: Out << GetStrProp(Object, p); break;
            case PropKind::StringList: Out << CommaText(GetStringsProp(Object, p)); break;
            case PropKind::Class: {
                // The wing walls travel only while the wall has them.
                const auto* wall = dynamic_cast<const TElmExternalWall*>(&Object);
                // A wall may hold wing wall objects while ewHasWingWalls is false. They count as
                // "none" here, so such a wall equals the one read back from a text that has no
                // wing walls.
                const Component* inner = wall && !wall->ewHasWingWalls ? nullptr : GetObjectProp(Object, p);
                // Ends the line "name = " before the inner object's own lines. The line end after
                // the switch is not wanted then, hence the continue, which goes on with the next
                // property of the loop.
                Out << "\n";
                DumpObject(p.name, inner, Indent + "  ", Out);
                continue;
            }
            // Integers, Booleans and enumerations come out as their ordinal, not as a name: a
            // large window gap is written "wiGapSize = 2", the text the gap size test searches
            // for.
            default: Out << GetOrdProp(Object, p); break;
        }
        Out << "\n";
    }
    const std::string in = Indent;
    // The chain takes the first class that fits, and an object of none of these classes ends with
    // its properties. The current index is written too, since which variation is open belongs to
    // the state that has to travel.
    if (const auto* project = dynamic_cast<const TProject*>(&Object)) {
        Out << in << "current " << project->CurrentIndex() << "\n";
        DumpList("variation", *project->DesignVariations, in, Out);
    } else if (const auto* dv = dynamic_cast<const TDesignVariation*>(&Object)) {
        for (int i = 0; i < dv->Shadings->GetCount(); ++i) {
            const TShading& shading = *dv->Shadings->GetItem(i);
            DumpObject("shading", &shading, in, Out);
            // The blocking factors are a plain array beside the published properties, so
            // DumpObject does not reach them and they are written here one by one.
            for (const int f : shading.BlockingFactors) Out << in << "  factor " << f << "\n";
        }
        DumpObject("ventilation", dv->Ventilation.get(), in, Out);
        DumpObject("thermostat", dv->Thermostat.get(), in, Out);
        // Counts through the construction types as numbers, from the first to the last, one list
        // for each. A type added after ctRoofWindow has to be taken into this loop and into the
        // one that changes every property.
        for (int t = ctExternalWall; t <= ctRoofWindow; ++t)
            DumpList("construction " + std::to_string(t), *dv->Constructions(static_cast<TConstructionType>(t)), in, Out);
        DumpList("internal wall", *dv->InternalWalls, in, Out);
        DumpList("floor/ceiling", *dv->FloorCeilings, in, Out);
        DumpList("zone", *dv->Zones, in, Out);
    } else if (const auto* construction = dynamic_cast<const TConstruction*>(&Object)) {
        // Layers are numbered from 1, and coNumLayers decides how many are shown. What a
        // construction may still hold beyond that number is not compared.
        for (int n = 1; n <= construction->coNumLayers; ++n) {
            // LayerMaterial and LayerThickness give references that can be assigned to, and the
            // construction here is const. The cast lets the dump call them; it reads through them
            // and assigns nothing.
            auto& c = const_cast<TConstruction&>(*construction);
            Out << in << "layer " << n << ": " << c.LayerMaterial(n) << " " << c.LayerThickness(n) << "\n";
            // The text carries no layer objects for glazed constructions and the reader makes
            // none, so a dump that showed them would differ after each round trip. Their material
            // and thickness are compared by the line above.
            if (!dynamic_cast<const TCnsGlazed*>(construction)) DumpObject("layer object", c.Layer(n), in, Out);
        }
    } else if (const auto* zone = dynamic_cast<const TZone*>(&Object)) {
        DumpList("wall", *zone->ExternalWalls, in, Out);
        DumpList("roof", *zone->Roofs, in, Out);
    } else if (const auto* wall = dynamic_cast<const TElmExternalWall*>(&Object)) {
        DumpList("window", *wall->Windows, in, Out);
        for (int i = 0; i < wall->Screens->GetCount(); ++i) {
            const TExternalScreen& screen = *wall->Screens->GetItem(i);
            DumpObject("screen", &screen, in, Out);
            // The screen's factors are reached through an accessor that counts from 1 to 12,
            // unlike the array of a shading scheme, which counts from 0.
            for (int m = 1; m <= 12; ++m) Out << in << "  factor " << screen.getBlockingFactors(m) << "\n";
        }
        DumpList("door", *wall->Doors, in, Out);
        DumpList("louvre", *wall->OpaqueLouvres, in, Out);
    } else if (const auto* roof = dynamic_cast<const TElmRoof*>(&Object)) {
        DumpList("skylight", *roof->Skylights, in, Out);
    }
}

// The model as text, one property on a line. Two models can then be compared with DifferingLines,
// and a failure names the properties that differ and not just that something does.
std::string Dump(const TProject& Project) {
    std::ostringstream out;
    DumpObject("project", &Project, "", out);
    return out.str();
}

// The tests use it in three ways: build a house in project and dv and export it, import a short
// hand-written document through Doc, or call TdmLibXML directly where the text alone matters.
// BuildSample is the full house shared by the golden, indentation and round trip tests.
class VariationXml : public XmlFileTest {
protected:
    // The exported file's text (the whole document, two line ends at its end).
    std::string Export(TProject& p, const std::string& name = "house.xml") {
        // The name is appended as it is, so folder.path() has to end in a separator. A second
        // export under the same name replaces the first file, but the text returned earlier is a
        // copy and stays.
        const std::string path = folder.path() + name;
        ExportRuntimeXml(p, path);
        return ReadFileBytes(path);
    }
    // A document of one variation with the given children from line 4 on. (An element with a single
    // child element is read as a value and refused, so every container here holds two or more.)
    static std::string Doc(const std::string& variationChildren) {
        return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Project>\r\n  <DesignVariation><boName>V</boName>\r\n" +
               variationChildren + "  </DesignVariation>\r\n</Project>\r\n";
    }
    // The one variation of an imported document.
    std::unique_ptr<TProject> read;
    // The reference points into the project held by read. The next call replaces that project and
    // ends the life of the earlier variation, unless read was moved elsewhere first.
    TDesignVariation& ReadVariation(const std::string& variationChildren) {
        read = Import(Doc(variationChildren));
        return *read->Current();
    }

    // The fixture with every element kind and each thing the element writes besides: a shading
    // scheme, wing walls, external screens, description and a result.
    void BuildSample() {
        HouseBuilder b = Builder();
        BuildEveryKind(b);
        project->FillTestData();
        // The ampersand and the angle brackets have to be escaped in XML. Written raw they would
        // fail the xmllint check and the import.
        project->prProjectName = "Sample & Co <runtime>";
        dv->boName = "Base design";
        // Quotes and a comma inside one entry are the characters that separate or enclose entries
        // in comma text. The round trip shows that the list still has two entries afterwards.
        dv->dvDescription = {"Sample house", "two \"storeys\", brick"};
        TShading& eaves = *dv->Shadings->AddNew();
        eaves.boName = "Eaves 600";
        eaves.shEavesOffset = 0.3f;
        eaves.shEavesProjection = 0.6f;
        // The twelve values are not all alike, so factors read back shifted by one position would
        // show up in the dump, which equal values would hide.
        eaves.BlockingFactors = {100, 100, 90, 80, 70, 60, 60, 70, 80, 90, 100, 100};
        TZone& living = *b.ZoneNamed("Living");
        auto& north = *static_cast<TElmExternalWall*>(living.ExternalWalls->GetItem(0));
        // A wall refers to its shading scheme by the scheme's code, not by a pointer. The
        // reference holds after reading because the codes travel in the text as well.
        north.exFixedShade = eaves.boCode;
        // Without this flag the writer leaves the wing walls out, even though the wall holds one.
        // Just the left one is made, so the sample also covers a wall with one side missing.
        north.ewHasWingWalls = true;
        auto left = TWingWall::make(&north, true);
        left->wwProjection = 1.2f;
        left->wwOffset = 0.5f;
        // Ownership passes to the wall here; left is empty afterwards, so its values have to be
        // set before this call.
        north.SetewWingWallLeft(std::move(left));
        auto& west = *static_cast<TElmExternalWall*>(living.ExternalWalls->GetItem(1));
        // One screen for each position, of which the first has a size. Its factors run from 41 to
        // 52 (40 + m for m = 1 to 12), so each can be told from its neighbours; the others have
        // 100 throughout.
        for (int position = 0; position < TExternalScreens::Positions; ++position) {
            TExternalScreen& screen = *west.Screens->AddNew();
            screen.esHeight = position == 0 ? 2.0f : 0.0f;
            screen.esWidth = position == 0 ? 3.0f : 0.0f;
            screen.esDistance = 1.5f;
            for (int m = 1; m <= 12; ++m) screen.setBlockingFactors(m, position == 0 ? 40 + m : 100);
        }
        // Gives the golden file a star rating to show. The round trip tests drop the result again
        // before they export, since reading does not bring it back.
        dv->Result = TResult::make(dv, true);
        dv->Result->reStarRating = 5.5f;
    }
};

// Replaces the program folder, wherever it is, in a written text.
std::string WithoutProgramFolder(std::string text) {
    // Makes the text the same on each machine, so it can be compared with a stored file: with the
    // folder /opt/p/ the path /opt/p/a.txt becomes PROGRAM/a.txt. The replacement supplies the
    // closing slash, as the folder's own name ends in one.
    for (std::size_t at; (at = text.find(Program().ProgramDirectory)) != std::string::npos;)
        text.replace(at, Program().ProgramDirectory.size(), "PROGRAM/");
    return text;
}

TEST_F(VariationXml, TheSampleHouseEqualsItsGoldenAndIsWellFormed) {
    BuildSample();
    const std::string text = WithoutProgramFolder(Export(*project, "sample_runtime.xml"));
    EXPECT_EQ(text, Golden("sample_runtime.xml", text));
    // ZOR_XMLLINT is empty where the tool was not found at build time. The test then fails with
    // the remedy instead of leaving out the check or starting a program without a name.
    ASSERT_STRNE(ZOR_XMLLINT, "") << "xmllint is missing: run scripts/install-deps.sh";
    // The tool reads the exported file itself, not the text with the folder replaced. With --noout
    // it prints no document and returns 0 when the file is well-formed.
    EXPECT_EQ(RunProgram({ZOR_XMLLINT, "--noout", folder.path() + "sample_runtime.xml"}, folder.path()), 0);
}

// Every container's children stand two blanks deeper than its tags; a closing tag stands where its
// opening tag does; value elements open and close on their line.
TEST_F(VariationXml, EveryContainerIndentsItsChildrenOneStep) {
    BuildSample();
    const std::vector<std::string> lines = Lines(Export(*project));
    std::vector<std::pair<std::string, std::size_t>> open;  // name, indentation
    int containers = 0;
    // A small reader of its own, so that the check does not lean on the code under test. It begins
    // with the second line, as the XML declaration is not an element, and keeps the open
    // containers on a stack.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string line = lines[i];
        // The file ends its lines with CR LF. A CR left on the line would make each opening tag
        // look as if text followed it, and it would be taken for a value element.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const std::size_t indent = line.find('<');
        ASSERT_NE(indent, std::string::npos) << line;
        EXPECT_EQ(line.find_first_not_of(' '), indent) << line;
        // The root stands at column 0, anything else two blanks deeper than the innermost open
        // container.
        const std::size_t expected = open.empty() ? 0 : open.back().second + 2;
        if (line.compare(indent, 2, "</") == 0) {
            // Stops at a closing tag with nothing open, because the next lines read the top of the
            // stack.
            ASSERT_FALSE(open.empty()) << line;
            // Takes the name from between "</" and ">", three characters in all: for "  </Zone>"
            // the length is 9 and the indentation 2, so four characters from position 4 are read,
            // "Zone".
            EXPECT_EQ(line.substr(indent + 2, line.size() - indent - 3), open.back().first) << "line " << i + 1;
            EXPECT_EQ(indent, open.back().second) << "line " << i + 1 << ": " << line;
            open.pop_back();
            continue;
        }
        EXPECT_EQ(indent, expected) << "line " << i + 1 << ": " << line;
        const std::size_t end = line.find('>');
        const std::string name = line.substr(indent + 1, end - indent - 1);
        // When the first ">" is also the last character, the line is an opening tag alone and
        // starts a container. Otherwise a value follows and the same line has to end with the
        // closing tag.
        if (end + 1 == line.size()) {
            open.emplace_back(name, indent);
            ++containers;
        } else {
            EXPECT_EQ(line.substr(line.size() - name.size() - 3), "</" + name + ">") << line;
        }
    }
    // A container left open would not be noticed inside the loop, where just closing tags are
    // matched.
    EXPECT_TRUE(open.empty());
    // Guards against passing on an almost empty file, where there would be nothing to indent
    // wrongly.
    EXPECT_GT(containers, 40);
}

TEST_F(VariationXml, AWholeProjectTravelsBackUnchanged) {
    BuildSample();
    // Not taken back: a new variation has no result, and the fields of the data check are 0 until
    // it runs.
    dv->Result.reset();
    const std::string t1 = Export(*project, "t1.xml");
    auto p2 = Import(t1, "t1.xml");
    const std::string t2 = Export(*p2, "t2.xml");
    auto p3 = Import(t2, "t2.xml");
    const std::string t3 = Export(*p3, "t3.xml");
    // The first text comes from a house built in memory, the second from one that was read. From
    // then on writing and reading must change nothing, so the second and third are compared
    // without exception.
    EXPECT_EQ(t2, t3);
    const std::vector<std::string> changed = DifferingLines(t1, t2);
    // Between the first and second text one line may differ, and it has to be the one with
    // gbLastCode. Anything else that changes on the way through the reader fails here and is
    // printed.
    ASSERT_LE(changed.size(), 1u) << Joined(changed);
    if (!changed.empty()) {
        EXPECT_NE(changed[0].find("<gbLastCode>"), std::string::npos) << changed[0];
    }

    // The reader's model equals the writer's; only the file names differ.
    p2->FileName = project->FileName;
    std::string before = Dump(*project), after = Dump(*p2);
    // Comparing the texts alone would miss a value that the writer leaves out both times. The dump
    // looks at the objects themselves, and the empty list on the right makes a failure print the
    // lines that differ.
    EXPECT_EQ(DifferingLines(before, after), std::vector<std::string>{});
    // Two dumps that stopped early would also be equal; the number of lines shows that a whole
    // house was compared.
    EXPECT_GT(Lines(before).size(), 1000u);
    // Each import makes its own variation the current one, so after three projects it is that of
    // the last one read.
    EXPECT_EQ(CurrentDV(), p3->Current());
}

// The runtime XML's own table names the gap sizes of windows and doors as the louvres'; a file that
// uses them reads as one with each class's names, and is written back with those.
TEST_F(VariationXml, LouvreGapSizeNamesReadAsTheWindowAndDoorGapSizes) {
    BuildSample();
    dv->Result.reset();
    // The first wall with a window and the first with a door are looked for separately, since they
    // need not be the same wall. Both have to be found before their lists are used.
    TElmExternalWall* wallWithWindow = nullptr;
    TElmExternalWall* wallWithDoor = nullptr;
    for (TBunObject* z : *dv->Zones)
        for (TBunObject* w : *static_cast<TZone*>(z)->ExternalWalls) {
            auto* wall = static_cast<TElmExternalWall*>(w);
            if (!wallWithWindow && wall->Windows->GetCount() > 0) wallWithWindow = wall;
            if (!wallWithDoor && wall->Doors->GetCount() > 0) wallWithDoor = wall;
        }
    ASSERT_TRUE(wallWithWindow && wallWithDoor);
    auto& window = *static_cast<TElmWindow*>(wallWithWindow->Windows->GetItem(0));
    auto& door = *static_cast<TElmDoor*>(wallWithDoor->Doors->GetItem(0));
    // The largest size for one and the smallest for the other, ordinals 2 and 0, so the two
    // properties cannot be mistaken for each other in the dump further down.
    window.wiGapSize = gsLarge;
    door.doGapSize = gsdSmall;
    const std::string own = Export(*project, "own.xml");
    // Changes the prefix and keeps the size: gsLarge becomes gsolLarge. The element name is part
    // of the pattern, so sizes in other elements stay as they are.
    std::string aliased = std::regex_replace(own, std::regex("<wiGapSize>gs(Small|Medium|Large)<"), "<wiGapSize>gsol$1<");
    aliased = std::regex_replace(aliased, std::regex("<doGapSize>gsd(Small|Medium|Large)<"), "<doGapSize>gsol$1<");
    // Had the patterns found nothing, both imports below would read the same text and agree
    // without proving anything.
    ASSERT_NE(aliased.find("<wiGapSize>gsolLarge<"), std::string::npos);
    ASSERT_NE(aliased.find("<doGapSize>gsolSmall<"), std::string::npos);

    auto fromOwn = Import(own, "own.xml");
    auto fromAliased = Import(aliased, "aliased.xml");
    fromAliased->FileName = fromOwn->FileName;
    EXPECT_EQ(DifferingLines(Dump(*fromOwn), Dump(*fromAliased)), std::vector<std::string>{});
    // Both models being alike does not show that the sizes are the right ones, so the ordinals set
    // above are looked up as well.
    const std::string dump = Dump(*fromAliased);
    EXPECT_NE(dump.find("wiGapSize = 2\n"), std::string::npos);
    EXPECT_NE(dump.find("doGapSize = 0\n"), std::string::npos);
    // Both are exported under one name, so a name that got into the text could not make them
    // differ. The written names are again the classes' own, as the text from the first project has
    // them.
    EXPECT_EQ(Export(*fromAliased, "again.xml"), Export(*fromOwn, "again.xml"));
}

TEST_F(VariationXml, EveryWritablePropertyReadsBackWithAValueOtherThanItsDefault) {
    HouseBuilder b = Builder();
    BuildEveryKind(b);
    TShading& shading = *dv->Shadings->AddNew();
    auto& wall = *static_cast<TElmExternalWall*>(b.ZoneNamed("Living")->ExternalWalls->GetItem(0));
    // A screen and both wing walls, like the shading scheme above, are added so that these classes
    // have an object to change. The count for each class near the end fails for one that has none.
    wall.Screens->AddNew();
    wall.SetewWingWallLeft(TWingWall::make(&wall, true));
    wall.SetewWingWallRight(TWingWall::make(&wall, true));
    (void)shading;
    // Top down, each object's properties in their order, as the reader sets them, so that the side
    // effects of the setters come out alike.
    int counter = 0, set = 0;
    // Counts the changed properties by class name, so that each row of kWrittenClasses can be
    // checked for at least one object that took part.
    std::map<std::string, int> perClass;
    // Sets each writable property to something a new object of the class would not have. If the
    // reader skipped the property, the object read back would keep its default and the dumps would
    // differ.
    std::function<void(Component&)> change = [&](Component& object) {
        const std::string& name = object.ClassName();
        // The values are worked out from a new object, not from the one being changed, whose
        // present value may already differ from the default and could be moved back to it.
        const auto fresh = FindClassInfo(name)->Create(nullptr, true);
        for (const PropInfo& p : object.GetClassInfo().Properties()) {
            // boExtCode is left alone because an object that is read keeps the version of its
            // class, whatever the text says, so a changed one would not come back.
            if (!p.writable || p.name == "Name" || p.name == "Tag" || p.name == "boExtCode") continue;
            ++counter;
            switch (p.kind) {
                case PropKind::Integer: {
                    const std::int64_t was = GetOrdProp(*fresh, p);
                    std::int64_t value = was + 7 + counter;
                    // Falls back when the value would be too large: the minimum, or one above it
                    // if the default is the minimum. With a range of 0 to 3 and counter 5, a
                    // default of 0 gives 12 and so 1, a default of 2 gives 14 and so 0.
                    if (value > p.maxValue) value = was == p.minValue ? p.minValue + 1 : p.minValue;
                    SetOrdProp(object, p, value);
                    break;
                }
                case PropKind::Boolean: SetOrdProp(object, p, GetOrdProp(*fresh, p) == 0 ? 1 : 0); break;
                case PropKind::Enumeration:
                    // The next value in order, going round at the end: with three names the
                    // ordinal 2 becomes 0, so the result is always an existing value.
                    SetOrdProp(object, p, (GetOrdProp(*fresh, p) + 1) % static_cast<std::int64_t>(p.valueNames.size()));
                    break;
                // Adds steps of a quarter, which binary floating point holds exactly, so rounding
                // hides nothing: at counter 2 the default grows by 1.0. The amount is never 0, as
                // counter is at least 1 here.
                case PropKind::Float: SetFloatProp(object, p, GetFloatProp(*fresh, p) + 0.25 * counter + 0.5); break;
                case PropKind::String: SetStrProp(object, p, "value " + std::to_string(counter)); break;
                // Object and list properties are not set here, and the continue belongs to the
                // loop, so they do not count as changed. The objects behind them that take part
                // are changed by the calls below.
                default: continue;
            }
            ++set;
            ++perClass[name];
        }
    };
    // For lists whose objects own no further lists. Constructions, zones, walls and roofs are
    // walked by loops of their own, because their parts have to be changed too.
    std::function<void(TBunList&)> changeList = [&](TBunList& list) {
        for (TBunObject* item : list) change(*item);
    };
    change(*dv);
    changeList(*dv->Shadings);
    change(*dv->Ventilation);
    change(*dv->Thermostat);
    for (int t = ctExternalWall; t <= ctRoofWindow; ++t) {
        TConstructions& list = *dv->Constructions(static_cast<TConstructionType>(t));
        for (int i = 0; i < list.GetCount(); ++i) {
            TConstruction& c = *list.GetConstruction(i);
            change(c);
            // The change has just put a running number into coNumLayers. The remainder brings it
            // into 1 to 9, below the ten layers the writer accepts: 37 becomes 7, and 20 becomes 0
            // and then 1.
            c.coNumLayers = std::max(1, c.coNumLayers % 10);  // the layers written stay the model's
            if (!dynamic_cast<TCnsGlazed*>(&c))
                for (int n = 1; n <= c.coNumLayers; ++n) change(*c.Layer(n));
        }
    }
    changeList(*dv->InternalWalls);
    changeList(*dv->FloorCeilings);
    for (int z = 0; z < dv->Zones->GetCount(); ++z) {
        TZone& zone = *dv->Zones->GetItem(z);
        change(zone);
        for (int i = 0; i < zone.ExternalWalls->GetCount(); ++i) {
            auto& w = *static_cast<TElmExternalWall*>(zone.ExternalWalls->GetItem(i));
            change(w);
            // The change turned the flag without looking at the wing walls. It is set again from
            // those the wall holds, so that the writer puts out just what is there and the flag
            // read back agrees with it.
            w.ewHasWingWalls = w.ewWingWallLeft || w.ewWingWallRight;
            if (w.ewWingWallLeft) change(*w.ewWingWallLeft);
            if (w.ewWingWallRight) change(*w.ewWingWallRight);
            changeList(*w.Windows);
            changeList(*w.Screens);
            changeList(*w.Doors);
            changeList(*w.OpaqueLouvres);
        }
        for (int i = 0; i < zone.Roofs->GetCount(); ++i) {
            auto& roof = *zone.Roofs->GetItem(i);
            change(roof);
            changeList(*roof.Skylights);
        }
    }
    // A class of the table with no object in this house would pass the comparison below without
    // being tested. Looking up a name that was never counted gives 0 and fails here.
    for (const auto& [name, own] : kWrittenClasses) EXPECT_GT(perClass[name], 0) << name << " not changed";

    const std::string text = Export(*project);
    auto back = Import(text);
    back->FileName = project->FileName;
    EXPECT_EQ(DifferingLines(Dump(*project), Dump(*back)), std::vector<std::string>{});
    EXPECT_GT(set, 500);
}

// ---- The writer's cases

TEST_F(VariationXml, AnEmptyVariationWritesItsValuesVentilationAndThermostat) {
    TdmLibXML xml;
    const std::string text = xml.WriteDesignVariation(dv);
    // Each opened container adds a level and its closing takes it away; a level left over would
    // push whatever the same writer puts out next to the right.
    EXPECT_EQ(xml.IndentLevel, 0);
    std::vector<std::string> containers;
    // Picks the lines that are an opening tag alone: they end in ">" before the CR and contain no
    // "</", which rules out closing tags and value elements. The CR is cut off for the comparison.
    for (const std::string& line : Lines(text))
        if (line.back() == '\r' && line[line.size() - 2] == '>' && line.find("</") == std::string::npos)
            containers.push_back(line.substr(0, line.size() - 1));
    EXPECT_EQ(containers, (std::vector<std::string>{"<DesignVariation>", "  <Ventilation>", "  <Thermostat>"}));
    // Without a result the rating is written with one decimal as 0.0, whereas an existing result
    // gives two.
    EXPECT_NE(text.find("  <dvStarRating>0.0</dvStarRating>\r\n"), std::string::npos);
    EXPECT_EQ(text.find("dvHotwaterStarRating"), std::string::npos);
    // A null variation gives an empty text, not an empty element.
    EXPECT_EQ(xml.WriteDesignVariation(nullptr), "");
}

TEST_F(VariationXml, TheStarRatingWithTwoDecimals) {
    const struct {
        float rating;
        const char* text;
    } cases[] = {{-1.0f, "-1.00"}, {5.25f, "5.25"}, {10.0f, "10.00"}};
    for (const auto& c : cases) {
        // Each case gets a new result, which replaces the one before. The ratings are exact in
        // single precision, so the expected digits do not depend on rounding.
        dv->Result = TResult::make(dv, true);
        dv->Result->reStarRating = c.rating;
        EXPECT_NE(TdmLibXML().WriteDesignVariation(dv).find(std::string("<dvStarRating>") + c.text + "</dvStarRating>"),
                  std::string::npos)
            << c.text;
    }
}

TEST_F(VariationXml, WingWallsOnlyWhileTheWallHasThemAndTheFlagsOfItsOpenings) {
    HouseBuilder b = Builder();
    BuildBoxOnSlab(b);
    TZone& living = *b.ZoneNamed("Living");
    auto& wall = *static_cast<TElmExternalWall*>(living.ExternalWalls->GetItem(0));
    wall.SetewWingWallLeft(TWingWall::make(&wall, true));
    wall.SetewWingWallRight(TWingWall::make(&wall, true));
    const auto wallText = [&] { return TdmLibXML().WriteDesignVariation(dv); };
    // The wall still holds both objects; the flag alone keeps them out. The text searched for does
    // not occur in the name ewHasWingWalls, so the flag's own element is no false find.
    wall.ewHasWingWalls = false;
    EXPECT_EQ(wallText().find("ewWingWall"), std::string::npos);
    wall.ewHasWingWalls = true;
    // Takes the right one away while the flag stays true: each side is written for itself, and a
    // missing one leaves no empty element.
    wall.SetewWingWallRight(nullptr);
    std::string text = wallText();
    EXPECT_NE(text.find("<ewWingWallLeft>"), std::string::npos);
    EXPECT_EQ(text.find("<ewWingWallRight>"), std::string::npos);
    // The two screen flags carry one value.
    EXPECT_NE(text.find("<HasScreens>false</HasScreens>"), std::string::npos);
    EXPECT_NE(text.find("<HasExternalScreens>false</HasExternalScreens>"), std::string::npos);
    wall.Screens->AddNew();
    text = wallText();
    EXPECT_NE(text.find("<HasScreens>true</HasScreens>"), std::string::npos);
    EXPECT_NE(text.find("<HasExternalScreens>true</HasExternalScreens>"), std::string::npos);
}

TEST_F(VariationXml, ARoofWindowsOpeningAloneMarksItsRoof) {
    HouseBuilder b = Builder();
    BuildEveryKind(b);
    TElmRoof& roof = *b.ZoneNamed("Living")->Roofs->GetItem(0);
    TElmSkylight& skylight = *b.Skylight(roof, "Skylight", 0.5f, *b.ZoneNamed("Living"), "Skylight double clear 4/12/4");
    // Reads the value of the first such flag in the text; 30 is the length of the opening tag. The
    // text is written anew on each call, so changes to the model in between are seen.
    const auto roofFlag = [&] {
        const std::string text = TdmLibXML().WriteDesignVariation(dv);
        const std::size_t at = text.find("<HasRoofWindowWithOpeningArea>");
        return text.substr(at + 30, text.find('<', at + 30) - at - 30);
    };
    EXPECT_EQ(roofFlag(), "true");  // the fixture's roof window opens 0.4 m²
    // Swaps the situation: the roof window is shut and the ordinary skylight opens. The flag
    // turning false shows that the opening of an ordinary skylight does not count.
    roof.Skylights->GetItem(0)->elOpeningArea = 0;
    skylight.elOpeningArea = 0.3f;
    EXPECT_EQ(roofFlag(), "false");
    const std::string text = TdmLibXML().WriteDesignVariation(dv);
    // Both types are in the text, so the flag was really decided between a roof window and an
    // ordinary skylight on this roof.
    EXPECT_NE(text.find("<skType>stRoofWindow</skType>"), std::string::npos);
    EXPECT_NE(text.find("<skType>stNormal</skType>"), std::string::npos);
}

TEST_F(VariationXml, GlazedConstructionsCarryLayerWordsButNoLayerObjects) {
    HouseBuilder b = Builder();
    BuildBoxOnSlab(b);
    TConstruction& glass = *dv->WindowConstructions()->GetConstruction(0);
    // Two layers with material and thickness are given to the glass, so there is something to
    // write for both. The accessors return references, which is why they can stand on the left.
    glass.coNumLayers = 2;
    glass.LayerMaterial(1) = glass.LayerMaterial(2) = 3;
    glass.LayerThickness(1) = glass.LayerThickness(2) = 4;
    const std::string text = TdmLibXML().WriteDesignVariation(dv);
    const std::size_t window = text.find("<ConstructionWindow>");
    ASSERT_NE(window, std::string::npos);
    // Cuts out the first glazed construction, so that layer objects of the opaque ones elsewhere
    // in the text cannot decide the checks.
    const std::string glazed = text.substr(window, text.find("</ConstructionWindow>") - window);
    EXPECT_NE(glazed.find("<coMaterial>"), std::string::npos);
    EXPECT_NE(glazed.find("<coThickness>"), std::string::npos);
    EXPECT_EQ(glazed.find("coConstructionLayer"), std::string::npos);
    const std::size_t wall = text.find("<ConstructionExternalWall>");
    const std::string opaque = text.substr(wall, text.find("</ConstructionExternalWall>") - wall);
    const TConstruction& brick = *dv->ExternalWallConstructions()->GetConstruction(0);
    std::size_t layers = 0;
    // Stepping one character past each find keeps the search from meeting the same tag again. The
    // number must equal coNumLayers: one layer object for each layer of an opaque construction.
    for (std::size_t at = 0; (at = opaque.find("<coConstructionLayer>", at)) != std::string::npos; ++at) ++layers;
    EXPECT_EQ(layers, static_cast<std::size_t>(brick.coNumLayers));
}

TEST_F(VariationXml, MoreThanTenLayersStopTheWritingAndTheCurrentVariationComesBack) {
    HouseBuilder b = Builder();
    BuildBoxOnSlab(b);
    TDesignVariation* other = project->AddDesignVariation(true);
    // Puts the first variation back as the current one before the writing, whichever was current
    // after the addition. The last check relies on that.
    project->SetCurrentDV(0);
    ASSERT_EQ(CurrentDV(), dv);
    // Eleven is one more than a construction may have. The fault lies in the variation that is not
    // current, so the error arises while the writer works on another one than dv.
    HouseBuilder(*other).Construction(ctExternalWall, "Brick veneer R2.0 batts")->coNumLayers = 11;
    try {
        TdmLibXML().WriteDesignVariation(other);
        // Reached when nothing was thrown; without it the test would pass on a writer that accepts
        // eleven layers.
        FAIL() << "no error";
    } catch (const RangeError& e) {
        EXPECT_NE(std::string(e.what()).find("11 layers"), std::string::npos) << e.what();
    }
    // The current variation has to be the one from before even when the writing ends in an
    // exception, or the rest of the program would go on working with the wrong one.
    EXPECT_EQ(CurrentDV(), dv);
}

TEST_F(VariationXml, AVariationThatIsNotCurrentWritesItsOwnAreas) {
    HouseBuilder b = Builder();
    BuildBoxOnSlab(b);
    TDesignVariation* other = project->AddDesignVariation(true);
    HouseBuilder small(*other);
    // A house of one zone with 20 of floor area beside one with 80, so an area worked out from the
    // wrong variation is seen at once.
    TZone& zone = *small.Zone("Studio", ztLiving, 20);
    small.FloorCeiling("Studio slab", zone.boCode, pzGround, 20, "Concrete slab 100mm tiled");
    project->SetCurrentDV(0);
    TdmLibXML xml;
    const std::string text = xml.WriteDesignVariation(other);
    EXPECT_NE(text.find("<dvConditionedArea>20.00</dvConditionedArea>"), std::string::npos) << text.substr(0, 3000);
    // Written after the other one with the same writer, so nothing of the first variation's areas
    // may be left over: 80.00 here, 20.00 above.
    EXPECT_NE(xml.WriteDesignVariation(dv).find("<dvConditionedArea>80.00</dvConditionedArea>"), std::string::npos);
    EXPECT_EQ(CurrentDV(), dv);
}

TEST_F(VariationXml, BridgingFaultsAreReportedAndTheWritingGoesOn) {
    HouseBuilder b = Builder();
    BuildBoxOnSlab(b);
    TConstruction& brick = *dv->ExternalWallConstructions()->GetConstruction(0);
    TConstructionLayer& layer = *brick.Layer(1);
    // The second bridge material is given while the first is 0, a combination the writer reports.
    // It is a message to the user and no exception, so the closing tag checked below is still
    // written.
    layer.clBridgeMaterial1 = 0;
    layer.clBridgeMaterial2 = brick.LayerMaterial(1);
    const std::string text = TdmLibXML().WriteDesignVariation(dv);
    EXPECT_NE(text.find("</DesignVariation>"), std::string::npos);
    // Stops here if nothing was reported, because the next line reads the first message.
    ASSERT_FALSE(ui.ui.messages.empty());
    EXPECT_NE(ui.ui.messages[0].message.find("has a bridge material 2 but no bridge material 1"), std::string::npos);
}

// ---- The reader's cases

TEST_F(VariationXml, RoofsSkylightsAndFloorsKeepTheAreaOfTheirElement) {
    // The area contradicts length times height on purpose: 10 x 2 is 20, not 50. Whichever figure
    // an object ends up with tells where its area comes from.
    const std::string element = "<elArea>50</elArea><elLength>10</elLength><elHeight>2</elHeight>";
    TDesignVariation& v = ReadVariation(
        "<ElmFloorCeiling>" + element + "<fcAdjZoneAbove>1</fcAdjZoneAbove></ElmFloorCeiling>"
        "<Zone><boCode>1</boCode><boName>Z</boName>"
        "<ElmExternalWall>" + element + "<ElmWindow>" + element + "</ElmWindow></ElmExternalWall>"
        "<ElmRoof>" + element + "<ElmSkylight>" + element + "</ElmSkylight></ElmRoof></Zone>");
    const TZone& zone = *v.Zones->GetItem(0);
    auto& wall = *static_cast<TElmExternalWall*>(zone.ExternalWalls->GetItem(0));
    TElmRoof& roof = *zone.Roofs->GetItem(0);
    // Walls and windows take their area from length and height, so the 50 of the text is lost and
    // 20 remains. Roofs, skylights and floors/ceilings keep the 50.
    EXPECT_FLOAT_EQ(wall.GetelArea(), 20.0f);
    EXPECT_FLOAT_EQ(wall.Windows->GetItem(0)->GetelArea(), 20.0f);
    EXPECT_FLOAT_EQ(roof.GetelArea(), 50.0f);
    EXPECT_FLOAT_EQ(roof.Skylights->GetItem(0)->GetelArea(), 50.0f);
    EXPECT_FLOAT_EQ(v.FloorCeilings->GetItem(0)->GetelArea(), 50.0f);
}

TEST_F(VariationXml, PartitionsAreReadAfterTheZonesWhereverTheyStand) {
    // Both partitions stand before the zones and none of the objects has a boCode. The codes
    // therefore reveal the order in which the objects were made: zones, internal walls,
    // floors/ceilings.
    TDesignVariation& v = ReadVariation(
        "<ElmInternalWall><boName>W</boName><inAdjZoneA>5</inAdjZoneA></ElmInternalWall>"
        "<ElmFloorCeiling><boName>F</boName><elArea>12</elArea></ElmFloorCeiling>"
        "<Zone><boName>Z</boName><boExtCode>1</boExtCode></Zone><Zone><boName>Y</boName><boExtCode>1</boExtCode></Zone>");
    ASSERT_EQ(v.Zones->GetCount(), 2);
    ASSERT_EQ(v.InternalWalls->GetCount(), 1);
    ASSERT_EQ(v.FloorCeilings->GetCount(), 1);
    // Without codes of their own they take the codes given out as they are made.
    const int lastZone = v.Zones->GetItem(1)->boCode;
    EXPECT_GT(v.InternalWalls->GetItem(0)->boCode, lastZone);
    EXPECT_GT(v.FloorCeilings->GetItem(0)->boCode, v.InternalWalls->GetItem(0)->boCode);
    EXPECT_EQ(v.InternalWalls->GetItem(0)->boName, "W");
}

TEST_F(VariationXml, LayerCountersCountTheirOwnElements) {
    TDesignVariation& v = ReadVariation(
        "<ConstructionExternalWall><coNumLayers>4</coNumLayers>"
        "<coMaterial>5</coMaterial><coMaterial>6</coMaterial><coMaterial>7</coMaterial>"
        "<coThickness>110</coThickness><coThickness>90</coThickness>"
        "<coConstructionLayer><clMaterial>5</clMaterial><clThickness>110</clThickness></coConstructionLayer>"
        "</ConstructionExternalWall>"
        "<ConstructionWindow><coNumLayers>1</coNumLayers><coMaterial>3</coMaterial>"
        "<coConstructionLayer><clMaterial>9</clMaterial><clThickness>4</clThickness></coConstructionLayer>"
        "</ConstructionWindow>");
    TConstruction& wall = *v.ExternalWallConstructions()->GetConstruction(0);
    // The number of layers is taken as written, although just three materials, two thicknesses and
    // one layer object follow.
    EXPECT_EQ(wall.coNumLayers, 4);
    EXPECT_EQ(wall.ConstructionType, ctExternalWall);
    EXPECT_EQ((std::vector<int>{wall.LayerMaterial(1), wall.LayerMaterial(2), wall.LayerMaterial(3)}),
              (std::vector<int>{5, 6, 7}));
    // Each kind of element has its own counter, so the second thickness belongs to the second
    // layer even though three materials came before it. The third layer got none and stays 0.
    EXPECT_EQ((std::vector<int>{wall.LayerThickness(1), wall.LayerThickness(2), wall.LayerThickness(3)}),
              (std::vector<int>{110, 90, 0}));
    EXPECT_EQ(wall.Layer(1)->clThickness, 110);
    TConstruction& window = *v.WindowConstructions()->GetConstruction(0);
    EXPECT_EQ(window.LayerMaterial(1), 3);
    // Layer elements inside glazed constructions are passed over: no object is made, and material
    // 9 from it does not replace the 3 given by coMaterial.
    EXPECT_EQ(window.Layer(1), nullptr);
    EXPECT_EQ(window.ConstructionType, ctWindow);
}

TEST_F(VariationXml, DirectlyMadeObjectsStayEmptyWhereListItemsKeepTheirDefaults) {
    TDesignVariation& v = ReadVariation(
        "<Ventilation><veAzimuth>30</veAzimuth><veHasInsectScreens>true</veHasInsectScreens></Ventilation>"
        "<Shading><boName>None given</boName><shEavesOffset>0.5</shEavesOffset></Shading>"
        "<Shading><boName>Five</boName><shBlockingFactors>10</shBlockingFactors><shBlockingFactors>20"
        "</shBlockingFactors><shBlockingFactors>30</shBlockingFactors><shBlockingFactors>40</shBlockingFactors>"
        "<shBlockingFactors>50</shBlockingFactors></Shading>");
    EXPECT_FLOAT_EQ(v.Ventilation->veAzimuth, 30.0f);
    // The width does not stand in the text and is 0, as ventilation is made empty here. An item of
    // a list, such as the shading schemes below, starts with the defaults of its class.
    EXPECT_FLOAT_EQ(v.Ventilation->veFootprintWidth, 0.0f);
    EXPECT_EQ(v.Ventilation->veShielding, stNone);
    ASSERT_EQ(v.Shadings->GetCount(), 2);
    // Copied out as an array because the new scheme itself is gone at the end of this statement.
    const std::array<int, 12> fresh = TShading::make(nullptr, true)->BlockingFactors;
    EXPECT_EQ(v.Shadings->GetItem(0)->BlockingFactors, fresh);
    std::array<int, 12> five = fresh;
    // The five values given, 10 to 50, go into the first five places; the other seven keep the
    // defaults.
    for (int m = 0; m < 5; ++m) five[static_cast<std::size_t>(m)] = 10 * (m + 1);
    EXPECT_EQ(v.Shadings->GetItem(1)->BlockingFactors, five);
}

TEST_F(VariationXml, DerivedValuesChangeNothing) {
    // Values the writer works out from the model. Each is given a figure that does not fit this
    // small house, so one that was taken over would show.
    const std::string derived =
        "<dvGroundReflectance>0.9</dvGroundReflectance><dvGroundFloorArea>99</dvGroundFloorArea>"
        "<dvPerimeter>99</dvPerimeter><dvSlabOnGroundArea>99</dvSlabOnGroundArea>"
        "<dvAverageExtWallThickness>9</dvAverageExtWallThickness><dvTotalRoofArea>99</dvTotalRoofArea>"
        "<dvStarRating>9.5</dvStarRating><dvHotwaterStarRating>9</dvHotwaterStarRating>"
        "<dvGrossFloorArea>999</dvGrossFloorArea><dvConditionedArea>99</dvConditionedArea>"
        "<dvConditionedAreaGross>99</dvConditionedAreaGross>";
    // Variation, zone, wall and roof carry codes of their own, so the two readings cannot differ
    // by codes given out. The flags claim windows and screens that the wall does not have.
    const std::string zone =
        "<Zone><boCode>3</boCode><boName>Z</boName><ElmExternalWall><boCode>4</boCode><elLength>4</elLength>"
        "<HasWindows>true</HasWindows><HasScreens>true</HasScreens><ewNetArea>77</ewNetArea></ElmExternalWall>"
        "<ElmRoof><boCode>5</boCode><elArea>10</elArea><HasRoofWindowWithOpeningArea>true"
        "</HasRoofWindowWithOpeningArea></ElmRoof></Zone>";
    TDesignVariation& plain = ReadVariation("<boCode>2</boCode>" + zone);
    const std::string plainDump = Dump(*read);
    // Keeps the first project alive. The next reading replaces what read holds, and plain, which
    // is used again in the last check, points into that first project.
    std::unique_ptr<TProject> first = std::move(read);
    TDesignVariation& withDerived = ReadVariation("<boCode>2</boCode>" + derived + zone);
    EXPECT_EQ(DifferingLines(plainDump, Dump(*read)), std::vector<std::string>{});
    // A star rating in the text does not make a result: reading leaves the variation as not yet
    // rated.
    EXPECT_EQ(withDerived.Result, nullptr);
    EXPECT_FLOAT_EQ(withDerived.GroundReflectance, plain.GroundReflectance);
}

TEST_F(VariationXml, StoredVersionsComeFromTheFileWhileObjectsKeepTheirOwn) {
    TDesignVariation& v = ReadVariation("<boExtCode>5</boExtCode>"
                                        "<Zone><boName>Z</boName><boExtCode>2</boExtCode></Zone>"
                                        "<Zone><boName>Y</boName><znType>ztBedroom</znType></Zone>");
    // The file's version is kept beside the object's own: StreamVersion for a variation,
    // StoredVersion for a zone. boExtCode stays that of the class, so writing the house again
    // gives the current version.
    EXPECT_EQ(v.StreamVersion, 5);
    EXPECT_EQ(v.boExtCode, TDesignVariation::CurrentVersion);
    EXPECT_EQ(v.Zones->GetItem(0)->StoredVersion, 2);
    EXPECT_EQ(v.Zones->GetItem(0)->boExtCode, TZone::CurrentVersion);
    // A zone element without boExtCode is of the version a new zone has.
    EXPECT_EQ(v.Zones->GetItem(1)->StoredVersion, TZone::CurrentVersion);
}

TEST_F(VariationXml, LightingSectionsGoToTheZonesLightingObjectsInTurn) {
    InstallLightingModule();
    LoadLightingZoneTypes();  // the zone types that have lighting
    // The module, its zone types and this switch have to be in place before the reading, since
    // that is when the zones get their lighting objects.
    Program().UsingLighting = true;
    const std::string lighting = "<Lighting><boName>L</boName><liNumLumination>3</liNumLumination></Lighting>";
    // The first section goes to the zone's lighting, the second to that of the kitchen, and the
    // third with 5 has no object left and changes neither. A roof space has no lighting, and its
    // section is passed over without an error.
    TDesignVariation& v = ReadVariation(
        "<Zone><boName>Open plan</boName><znType>ztLivingKitchen</znType><znModules>mtLighting</znModules>" +
        lighting + "<Lighting><boName>K</boName><liNumLumination>4</liNumLumination></Lighting>" +
        "<Lighting><boName>X</boName><liNumLumination>5</liNumLumination></Lighting></Zone>"
        "<Zone><boName>Roof space</boName><znType>ztRoofspace</znType><znModules>mtLighting</znModules>" +
        lighting + "</Zone>");
    const TZone& open = *v.Zones->GetItem(0);
    ASSERT_NE(open.Lighting, nullptr);
    ASSERT_NE(open.KitchenLighting, nullptr);
    // The count is read through its property, so the test needs no more than the base of the
    // lighting objects.
    const PropInfo& count = *open.Lighting->GetClassInfo().FindProperty("liNumLumination");
    EXPECT_EQ(GetOrdProp(*open.Lighting, count), 3);
    EXPECT_EQ(GetOrdProp(*open.KitchenLighting, count), 4);
    EXPECT_EQ(v.Zones->GetItem(1)->Lighting, nullptr);

    // A lit zone without its objects: the section for the one missing names it. A Living zone has
    // no kitchen object; with the module switched off, a zone whose data lacks it has neither.
    const struct {
        bool usingLighting;
        std::string zone;
        const char* message;
    } cases[] = {
        {true, "<znType>ztLiving</znType><znModules>mtLighting</znModules>" + lighting + lighting,
         "znZone.znLighting2 - still not created..."},
        {false, "<znType>ztLiving</znType>" + lighting, "znZone.znLighting - still not created..."},
    };
    for (const auto& c : cases) {
        // The switch has to be set for each case, because it decides whether the zone gets its
        // lighting object. In the first case the second section finds none, in the other already
        // the first.
        Program().UsingLighting = c.usingLighting;
        const std::string error = ImportError(Doc("<Zone><boName>Z</boName>" + c.zone + "</Zone>"));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_NE(error.find("(element Lighting, line"), std::string::npos) << error;
    }
}

TEST_F(VariationXml, ElementsBeyondTheirLimitsStopTheImportNamingWhere) {
    std::string eleven, thirteen, thirteenScreen;
    // Each text has one element more than allowed: eleven materials for ten layers, thirteen
    // factors for twelve places.
    for (int i = 0; i < 11; ++i) eleven += "<coMaterial>1</coMaterial>";
    for (int i = 0; i < 13; ++i) thirteen += "<shBlockingFactors>1</shBlockingFactors>";
    for (int i = 0; i < 13; ++i) thirteenScreen += "<esBlockingFactors>1</esBlockingFactors>";
    const struct {
        std::string children;
        const char* message;
    } cases[] = {
        {"<Shading>\r\n" + thirteen + "</Shading>\r\n",
         "more than 12 shBlockingFactors elements (element shBlockingFactors, line 5 of house.xml)"},
        {"<ConstructionRoof>\r\n" + eleven + "</ConstructionRoof>\r\n",
         "more than 10 coMaterial elements (element coMaterial, line 5 of house.xml)"},
        {"<Zone><boName>Z</boName><ElmExternalWall><boName>W</boName><ElmExternalScreen>" + thirteenScreen +
             "</ElmExternalScreen></ElmExternalWall></Zone>",
         "Error in TExternalScreen.setBlockingFactors: index out of range (element esBlockingFactors, line 4"},
        {"<ConstructionDoor><boName>D</boName><coThickness>thick</coThickness></ConstructionDoor>",
         "'thick' is not a valid integer value (element coThickness, line 4"},
        {"<Shading><boName>S</boName><shBlockingFactors></shBlockingFactors></Shading>",
         "'' is not a valid integer value (element shBlockingFactors, line 4"},
        {"<Zone><boName>Z</boName><ElmRoof><boName>R</boName><elLength>3</elLength></ElmRoof></Zone>",
         "No elArea: '' is not a valid floating point value (element ElmRoof, line 4"},
        {"<ElmFloorCeiling><boName>F</boName><elArea>big</elArea></ElmFloorCeiling>",
         "'big' is not a valid floating point value (element elArea, line 4"},
    };
    project->boName = "Open";
    for (const auto& c : cases) {
        // Set afresh for each case, so that the check below sees whether this very import gave out
        // codes and failed to take them back.
        Program().gbLastCode = 77;
        const std::string error = ImportError(Doc(c.children));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(Program().gbLastCode, 77);
        // An import that fails leaves the open project, its current variation and the code counter
        // as they were, wherever in the document the fault was.
        EXPECT_EQ(CurrentDV(), dv);
        EXPECT_EQ(project->boName, "Open");
    }
}

TEST_F(VariationXml, ObjectsFollowTheDocumentsOrderAndTheirOwners) {
    TDesignVariation& v = ReadVariation(
        "<Zone><boCode>20</boCode><boName>B</boName>"
        "<ElmRoof><boCode>30</boCode><elArea>5</elArea><ElmSkylight><boName>s1</boName><elArea>1</elArea>"
        "</ElmSkylight><ElmSkylight><boName>s2</boName><elArea>1</elArea></ElmSkylight></ElmRoof>"
        "<ElmExternalWall><boCode>21</boCode><boName>w1</boName>"
        "<ElmDoor><boName>d1</boName><elLength>1</elLength></ElmDoor>"
        "<ElmWindow><boName>n1</boName><elLength>1</elLength></ElmWindow>"
        "<ewWingWallRight><wwProjection>2</wwProjection><boName>r</boName></ewWingWallRight>"
        "<ElmWindow><boName>n2</boName><elLength>1</elLength></ElmWindow>"
        "<ElmOpaqueLouvre><boName>l1</boName><elLength>1</elLength></ElmOpaqueLouvre>"
        "</ElmExternalWall><ElmExternalWall><boName>w2</boName><elLength>1</elLength></ElmExternalWall></Zone>"
        "<Zone><boName>A</boName><znType>ztBedroom</znType></Zone>");
    ASSERT_EQ(v.Zones->GetCount(), 2);
    EXPECT_EQ(v.Zones->GetItem(0)->boName, "B");
    const TZone& zone = *v.Zones->GetItem(0);
    auto& w1 = *static_cast<TElmExternalWall*>(zone.ExternalWalls->GetItem(0));
    EXPECT_EQ(zone.ExternalWalls->GetItem(1)->boName, "w2");
    // The link to the owner does not stand in the text. It is the code of the enclosing element:
    // 20 for the zone, 21 for the wall, 30 for the roof.
    EXPECT_EQ(w1.elParentZone, 20);
    EXPECT_EQ(w1.Windows->GetItem(1)->boName, "n2");
    EXPECT_EQ(w1.Windows->ItemAs<TElmWindow>(0)->wiParentWall, 21);
    EXPECT_EQ(w1.Doors->ItemAs<TElmDoor>(0)->doParentWall, 21);
    EXPECT_EQ(w1.OpaqueLouvres->ItemAs<TElmOpaqueLouvre>(0)->olParentWall, 21);
    EXPECT_EQ(w1.ewWingWallLeft, nullptr);
    ASSERT_NE(w1.ewWingWallRight, nullptr);
    EXPECT_FLOAT_EQ(w1.ewWingWallRight->wwProjection, 2.0f);
    // An offset that is not given stays 0, and the left wing wall, which has no element at all,
    // stays null.
    EXPECT_EQ(w1.ewWingWallRight->wwOffset, 0.0f);
    const TElmRoof& roof = *zone.Roofs->GetItem(0);
    EXPECT_EQ(roof.Skylights->GetItem(1)->boName, "s2");
    EXPECT_EQ(roof.Skylights->ItemAs<TElmSkylight>(0)->skParentRoof, 30);
    // New elements added later take the codes of their zone and wall.
    EXPECT_EQ(zone.ExternalWalls->ParentZoneCode, 20);
    EXPECT_EQ(w1.Windows->ParentCode, 21);
    EXPECT_EQ(roof.Skylights->ParentCode, 30);
    EXPECT_EQ(CurrentDV(), &v);
}

TEST_F(VariationXml, SixteenZonesReadBack) {
    HouseBuilder b = Builder();
    for (int i = 0; i < 2; ++i) BuildEveryKind(b);
    for (int i = 0; i < 4; ++i) b.Zone("Extra " + std::to_string(i), ztBedroom, 12);
    // Two houses of six zones and four extra ones; if a builder changes, this stops the test
    // before it claims something about another number.
    ASSERT_EQ(dv->Zones->GetCount(), 16);
    const std::string text = TdmLibXML().WriteRuntimeXml(project.get());
    // Reads straight from the text into a bare project, without a file, so the two calls of the
    // reader's path are seen on their own: joining the lines, then reading.
    auto back = TProject::make(nullptr, false);
    TdmLibXML().ReadRuntimeXml(*back, JoinRuntimeXmlLines(text, "").Text);
    EXPECT_EQ(back->Current()->Zones->GetCount(), 16);
}

}  // namespace

namespace {

// The shipped example data/examples/house.xml (staged as PROJECTS/house.xml): one rated variation,
// a conditioned living room under a roof space, four walls of one three-layer brick construction
// with a window, a slab, a ceiling and a tiled roof, in Melbourne. With ZOR_UPDATE_GOLDEN set the
// test writes the file afresh from the house below, as the program writes it back after reading.
TEST_F(VariationXml, TheShippedExampleHouseReadsAndWritesBackAsItIs) {
    project->FillTestData();
    project->prProjectName = "House";
    project->prClientPostcode = 3000;
    project->SetprClimateZone(3);
    project->SetWeatherFile();
    dv->boName = "As designed";
    dv->dvDescription = {"Example house for the batch modes"};
    HouseBuilder b = Builder();
    TZone& living = *b.Zone("Living", ztLiving, 80);
    TZone& roofSpace = *b.Zone("Roof Space", ztRoofspace, 80, 1.2f, 2.4f);
    roofSpace.znIFrsSurfaceType = infTiles;
    roofSpace.znIFrsVentType = infStandard;
    // Brick, batts between studs and plasterboard: the shipped brick veneer without its cavity.
    TConstruction& wall = *b.Construction(ctExternalWall, "Brick veneer R2.0 batts");
    // Layers count from 1, so the cavity behind the brick goes, and the batts and the plasterboard
    // move up to 2 and 3.
    wall.DeleteLayer(2);
    // Layers moving up leave their frame type behind (the editor sets it), so it is set here.
    wall.Layer(2)->clFrameType = ftTimber;
    wall.Layer(3)->clFrameType = ftNone;
    // Renamed before the walls are built, because they look up their construction by this name.
    wall.boName = "Brick, batts, plasterboard";
    ASSERT_EQ(wall.coNumLayers, 3);
    const struct {
        const char* name;
        float length;
        int azimuth;
    } walls[] = {{"North", 10, 0}, {"East", 8, 90}, {"South", 10, 180}, {"West", 8, 270}};
    for (const auto& w : walls) b.Wall(living, w.name, w.length, 2.4f, w.azimuth, wall.boName);
    b.Window(*static_cast<TElmExternalWall*>(living.ExternalWalls->GetItem(0)), "North window", 2.4f, 1.5f,
             "Double low-e 4/12/4 uPVC frame", 1.2f);
    b.FloorCeiling("Slab", living.boCode, pzGround, 80, "Concrete slab 100mm tiled");
    b.FloorCeiling("Ceiling", roofSpace.boCode, living.boCode, 80, "Plasterboard ceiling R3.5 batts");
    b.Roof(roofSpace, "Roof", 88, 0, 23, "Tiled roof terracotta");
    dv->Ventilation->veFootprintWidth = 10;
    dv->Ventilation->veFootprintHeight = 8;
    dv->LoadOccupancyAndNeutralTemp(false);
    dv->SetDefaultThermostat();

    // The two files the program works out in its own folder are left to the reading program.
    const auto withoutLocalFiles = [](std::string text) {
        // Empties the two elements but keeps their tags: <prRainFile>x</prRainFile> becomes
        // <prRainFile></prRainFile>. Their contents are paths in the program's folder and differ
        // from machine to machine.
        static const std::regex local("<(prRainFile|dvTemperatureFile)>[^<]*</");
        return std::regex_replace(text, local, "<$1></");
    };
    // The house goes out, in and out again, so the text is the one a read house gives. A file
    // taken from the first export could still change when it is read and written, and the check of
    // the shipped file below would fail.
    const std::string text = withoutLocalFiles(Export(*Import(Export(*project))));
    const std::string source = std::string(ZOR_TEST_SOURCE_DIR) + "/../../data/examples/house.xml";
    const std::string shipped = GoldenFile(source, text);
    EXPECT_EQ(shipped, text);
    // The shipped file itself is read and written back and must come out byte for byte, apart from
    // the two local file names.
    EXPECT_EQ(withoutLocalFiles(Export(*Import(shipped))), shipped);
    // The copy the program is delivered with has to be the file in the source tree; an old staged
    // copy fails here.
    EXPECT_EQ(ReadFileBytes(Program().ProgramDirectory + "PROJECTS/house.xml"), shipped);
    // The file is shared between machines, so no path of the folder in which it was written may be
    // left in it.
    EXPECT_EQ(shipped.find(Program().ProgramDirectory), std::string::npos) << "a path of this machine";
}

}  // namespace
