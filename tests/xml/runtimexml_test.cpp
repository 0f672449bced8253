// The runtime XML document: the generic property writer and reader, the Project element written
// (against a golden file and xmllint) and read from hand-written files, the choice of the current
// variation, and imports that fail without disturbing the open project.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "building/designvariation.h"
#include "building/externalwall.h"
#include "building/project.h"
#include "config/globals.h"
#include "goldentext.h"
#include "houses.h"
#include "hotwater/hotwatermodule.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "tempdir.h"
#include "water/watermodule.h"
#include "xmlfiletest.h"
#include "xml/runtimexml.h"
#include "xml/xmltext.h"

using namespace zor;
using namespace zortest;

namespace {

// The encoding named here sets what a file's bytes mean: é is the single byte E9, while a
// character beyond ISO-8859-1, such as the euro sign, can stand in the file as a numeric reference
// only.
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n";
// A document without a variation is refused, so Doc adds this one unless a test passes its own.
// Tests that use the default rely on its code 7.
const std::string kVariation =
    "  <DesignVariation>\r\n    <boCode>7</boCode>\r\n    <boName>Base</boName>\r\n  </DesignVariation>\r\n";

// A runtime XML file: the declaration on line 1, <Project> on line 2, the project's children from
// line 3 on, then the variations.
std::string Doc(const std::string& children, const std::string& variations = kVariation) {
    return kDeclaration + "<Project>\r\n" + children + variations + "</Project>\r\n";
}

// Fixture for documents that are written in memory or imported from a file in the test's own
// folder. The open project and its variation dv exist beside whatever a test imports, which lets
// the failure tests check that they stay untouched.
class RuntimeXml : public XmlFileTest {
protected:
    // Returns the document as text without touching the disk, so a test can alter it before
    // reading it back.
    std::string Write(const TProject* p) { return TdmLibXML().WriteRuntimeXml(p); }
    // The project's published properties as the writer gives them.
    static std::string Properties(const TProject& p) { return TdmLibXML().WritePublishedProperties(&p); }
};

// A null project is allowed and gives no root element at all, so the result is not a complete XML
// document.
TEST_F(RuntimeXml, WithoutAProjectOnlyTheDeclaration) { EXPECT_EQ(Write(nullptr), kDeclaration); }

// The project's table ends with the properties the runtime XML writes last; every one is written
// with its kind, in this order.
TEST_F(RuntimeXml, TheProjectPublishesTheListedPropertiesInOrder) {
    // Each entry is the name, a space and a letter for the kind, joined by commas without blanks.
    // The literals run together into one string, so each line but the last must end with a comma.
    // Adding, renaming, moving or retyping a property of the project means changing this list, and
    // adding one also means changing the count below.
    const char* listed =
        "boCode i,boName s,boExtCode i,boLocked b,prClimateZone i,prLatitude f,prLocation s,prLongitude f,"
        "prRefLong f,prTerrain e,prGroundReflectance f,prWeatherFile s,prOutputFile s,prTemperatureFile s,"
        "prEnergyFile s,prAirFlowFile s,prRainFile s,prWindowGlassDataFile s,prSkylightGlassDataFile s,"
        "prWindFactor f,prWindFactorA f,prWindFactorB f,prYearNo i,prClientName s,prClientPhone s,prClientFax s,"
        "prClientEmail s,prClientPostalAddress s,prClientPostcode i,prClientState s,prClientSiteAddress s,"
        "prCouncil s,prAssessorName s,prAssessorNumber s,prAssessorPhone s,prAssessorFax s,prAssessorEmail s,"
        "prDateAssessment s,prTimeAssessment s,prProjectCode s,prExternalWallThickness f,"
        "prAvgSoilConductivity f,prAvgSoilDiffusivity f,prRepeatsOfDay1 i,prStartTemp f,prPIMaxIterations i,"
        "prPIConvergence f,prPIUnderRelaxation f,prPCMaxIterations i,prPCConvergence f,prPCUnderRelaxation f,"
        "prTCMaxIterations i,prTCConvergence f,prTCUnderRelaxation f,prXYGridDimensions i,prProjectName s,"
        "prModules l,prIsBrisko b";
    std::string table;
    int count = 0;
    for (const PropInfo& prop : TProject::StaticClassInfo().Properties()) {
        if (prop.name == "Name" || prop.name == "Tag") continue;
        // A float passes as "f" only when it is a Single. Another float type, or a kind not named
        // here, gives "?", which the expected list doesn't contain, so the comparison fails and
        // shows which property it was.
        const char* kind = prop.kind == PropKind::Integer       ? "i"
                           : prop.kind == PropKind::Boolean     ? "b"
                           : prop.kind == PropKind::Enumeration ? "e"
                           : prop.kind == PropKind::String      ? "s"
                           : prop.kind == PropKind::StringList  ? "l"
                           : prop.kind == PropKind::Float && prop.floatType == FloatType::Single ? "f"
                                                                                                 : "?";
        // The comma goes before each entry but the first, which leaves none at the end to upset
        // the comparison.
        table += (table.empty() ? "" : ",") + prop.name + " " + kind;
        ++count;
    }
    EXPECT_EQ(table, listed);
    EXPECT_EQ(count, 4 + 54);  // the common four and the project's own
}

TEST_F(RuntimeXml, TheFixturesProjectElementEqualsItsGolden) {
    HouseBuilder b = Builder();
    BuildBoxOnSlab(b);
    project->FillTestData();
    // Set after FillTestData so that the test data can't overwrite it. The é fits the file's
    // encoding, the other three special characters don't, and the ampersand and angle brackets
    // need escaping, so one value takes the writer through all these paths.
    project->prClientName = "Jo & Sam <Sample> \u00E9 \u20AC \u2122 \u4E2D";
    project->prLatitude = -37.8f;
    project->prIsBrisko = true;
    const std::string path = folder.path() + "house.xml";
    ExportRuntimeXml(*project, path);
    std::string text = ReadFileBytes(path);
    // The rainfall file lies in the program folder, wherever that is.
    for (std::size_t at; (at = text.find(Program().ProgramDirectory)) != std::string::npos;)
        text.replace(at, Program().ProgramDirectory.size(), "PROGRAM/");
    // The comparison comes after the folder is replaced, since the real path differs between
    // machines and would never match a stored text.
    EXPECT_EQ(text, Golden("project_element.xml", text));
}

TEST_F(RuntimeXml, ExportedFilesAreWellFormedWithCrLfLines) {
    project->prClientName = "A & B <C> \"quoted\" caf\u00E9 5\u20AC Brand\u2122 \u4E2D\u6587";
    // XML 1.0 forbids the control characters 07, 01 and 0C but allows the tab, so the first three
    // must vanish and the tab must stay. The blank after each hex escape also ends it; a hex digit
    // there would be read as part of the escape.
    project->prClientPostalAddress = "bell\x07 and\x01 form\x0C feed\ttab";
    const std::string path = folder.path() + "export.xml";
    ExportRuntimeXml(*project, path);
    const std::string bytes = ReadFileBytes(path);
    // With fewer than four bytes, size() - 4 would wrap round to a huge number and substr would
    // throw, so the test stops here first.
    ASSERT_GE(bytes.size(), 4u);
    // The file ends with the break of its last line followed by one empty line.
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "\r\n\r\n");
    std::size_t bareLineFeeds = 0;
    // Counts line feeds without a carriage return before them. The test for i == 0 comes first
    // because a line feed at the very start has no byte before it to look at.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) ++bareLineFeeds;
    EXPECT_EQ(bareLineFeeds, 0u);
    // Markup characters become decimal references while quotes stay as they are. Characters
    // outside the encoding are written by code point: U+20AC is 8364, U+2122 is 8482, U+4E2D is
    // 20013 and U+6587 is 25991.
    EXPECT_NE(bytes.find("<prClientName>A &#38; B &#60;C&#62; \"quoted\" caf\xE9 5&#8364; Brand&#8482; "
                         "&#20013;&#25991;</prClientName>"),
              std::string::npos);
    // The dropped control characters leave no substitute behind: "bell", 07, " and" becomes "bell
    // and".
    EXPECT_NE(bytes.find("<prClientPostalAddress>bell and form feed\ttab</prClientPostalAddress>"),
              std::string::npos);
    // An empty path makes the test fail rather than pass without the check by an outside parser.
    ASSERT_STRNE(ZOR_XMLLINT, "") << "xmllint is missing: run scripts/install-deps.sh";
    // With --noout the tool doesn't print the document, and exit code 0 means it parsed.
    EXPECT_EQ(RunProgram({ZOR_XMLLINT, "--noout", path}, folder.path()), 0);
}

TEST_F(RuntimeXml, TheProjectElementReadsBackToTheSameValues) {
    project->FillTestData();
    project->prClientName = "A & B <C> &#38; caf\u00E9 5\u20AC Brand\u2122 \u4E2D";
    // Neither 0.1 nor the 1e-6 below has an exact binary form, so they show whether the writer
    // gives enough digits for a Single to come back unchanged.
    project->prLatitude = 0.1f;
    project->prStartTemp = 1e-6f;
    project->SetprTerrain(ttOpen);
    project->prWindFactorA = 0.5f;  // the file's own value follows the terrain's
    // The last entry has blanks and markup characters, so the list must survive both its own
    // quoting and the XML escaping.
    project->prModules = {"mtHotwater", "mtWater", "odd <name> & co"};
    std::string text = JoinRuntimeXmlLines(Write(project.get()), "").Text;
    // rfind picks the root's closing tag, which puts the extra variation inside the root as one of
    // its last children.
    text.insert(text.rfind("</Project>"), "<DesignVariation><boCode>9</boCode><boName>V9</boName></DesignVariation>");
    auto read = TProject::make(nullptr, false);
    TdmLibXML().ReadRuntimeXml(*read, text);
    // A text that held a reference literally comes back with the reference resolved.
    EXPECT_EQ(read->prClientName, "A & B <C> & caf\u00E9 5\u20AC Brand\u2122 \u4E2D");
    // The literal reference is the one expected difference, "&#38;" having come back as "&".
    // Levelling it lets the next comparison cover all the other properties at once.
    read->prClientName = project->prClientName;
    EXPECT_EQ(Properties(*read), Properties(*project));
    EXPECT_EQ(read->prModules, project->prModules);
    // The published order puts prTerrain before prWindFactorA, so on reading the terrain's setter
    // runs first and the stored 0.5 has the last word. Swapping the two in the property table
    // could lose the stored factor.
    EXPECT_FLOAT_EQ(read->prWindFactorA, 0.5f);
}

// Other words are not taken for false: the failure test below shows "yes" being refused.
TEST_F(RuntimeXml, BooleansReadWithoutRegardToCase) {
    const struct {
        const char* text;
        bool value;
    } cases[] = {{"true", true}, {"TRUE", true}, {"True", true}, {"false", false}, {"FALSE", false}};
    for (const auto& c : cases) {
        // One property of the project's own and one of the common ones take the same text, so both
        // go through the same rule.
        auto read = Import(Doc("  <prIsBrisko>" + std::string(c.text) + "</prIsBrisko>\r\n  <boLocked>" + c.text +
                               "</boLocked>\r\n"));
        EXPECT_EQ(read->prIsBrisko, c.value) << c.text;
        EXPECT_EQ(read->boLocked, c.value) << c.text;
    }
}

TEST_F(RuntimeXml, PropertyNamesIgnoreCaseButTheRootsElementsDoNot) {
    // The lower-case designvariation, Derived and prClientName each hold two child nodes, which
    // makes them containers that are passed over. With a single child element they would be taken
    // for values and the import would fail. Unknown holds plain text, but no property has its
    // name, so it is ignored.
    auto read = Import(Doc("  <BOCODE>42</BOCODE>\r\n  <PRLOCATION>Sampleton</PRLOCATION>\r\n"
                           "  <designvariation>\r\n    <boCode>8</boCode>\r\n    <boName>V8</boName>\r\n  </designvariation>\r\n"
                           "  <Unknown>1</Unknown>\r\n  <Derived><dvStarRating>5</dvStarRating><x/></Derived>\r\n"
                           "  <prOutputFile></prOutputFile>\r\n  <prEnergyFile/>\r\n"
                           "  <prClientName>a<b/></prClientName>\r\n"));
    EXPECT_EQ(read->boCode, 42);
    EXPECT_EQ(read->prLocation, "Sampleton");
    // Empty elements count as absent: the new project keeps what it was made with.
    EXPECT_EQ(read->prOutputFile, "output.txt");
    EXPECT_EQ(read->prEnergyFile, "energy.txt");
    // An element holding more than its text is a container, passed over.
    EXPECT_EQ(read->prClientName, "");
    // The lower-case element with code 8 didn't count, so the one variation is the default with
    // code 7.
    ASSERT_EQ(read->DesignVariations->GetCount(), 1);
    EXPECT_EQ(read->Current()->boCode, 7);
    // A successful import also moves the program-wide current variation to the project just read.
    EXPECT_EQ(CurrentDV(), read->Current());
    EXPECT_EQ(read->FileName, folder.path() + "house.xml");
    EXPECT_FALSE(Program().IsLoading);
}

TEST_F(RuntimeXml, SettersRunTheirSideEffectsInDocumentOrder) {
    // Setting the terrain also sets wind factors. Factor A has no element here and keeps the
    // terrain's table value, while B's element comes later and replaces whatever the terrain gave
    // it.
    auto read = Import(Doc("  <prTerrain>ttOpen</prTerrain>\r\n  <prWindFactorB>0.5</prWindFactorB>\r\n"));
    EXPECT_EQ(read->prTerrain, ttOpen);
    EXPECT_FLOAT_EQ(read->prWindFactorA, gTerrainWindFactorA[ttOpen]);
    EXPECT_FLOAT_EQ(read->prWindFactorB, 0.5f);
}

TEST_F(RuntimeXml, TheGenericReaderSkipsReadOnlyPropertiesAndContainers) {
    HouseBuilder b = Builder();
    BuildBoxOnSlab(b);
    TElmExternalWall* wall = b.ZoneNamed("Living")->ExternalWalls->ItemAs<TElmExternalWall>(0);
    // Taken before reading; the check below that it isn't 0 shows that the wall had a real net
    // area to begin with.
    const float netArea = wall->GetewNetArea();
    TdmLibXML xml;
    // Read-only values are written like the others.
    EXPECT_NE(xml.WritePublishedProperties(wall).find("<ewNetArea>"), std::string::npos);
    // Three rules in one element: ewNetArea has no setter and is skipped, boName holds two
    // elements and is passed over as a container, and the rest are set. Length 5 and height 2 give
    // the area 10 checked below.
    const XmlDocument doc(XmlText::FromString(
        "<ElmExternalWall><ewNetArea>999</ewNetArea><elLength>5</elLength><elHeight>2</elHeight>"
        "<boName><x>1</x><y>2</y></boName><exAzimuth>45</exAzimuth></ElmExternalWall>"));
    xml.ReadPublishedProperties(*wall, doc.Root());
    EXPECT_FLOAT_EQ(wall->elArea, 10.0f);  // the length's and height's setters recompute it
    EXPECT_NE(wall->GetewNetArea(), 999.0f);
    EXPECT_NE(netArea, 0.0f);
    EXPECT_EQ(wall->exAzimuth, 45);
    EXPECT_FALSE(wall->boName.empty());
}

TEST_F(RuntimeXml, TheCurrentVariationByCodeThenIndexElseTheLast) {
    const std::string three = "  <DesignVariation><boCode>11</boCode><boName>V11</boName></DesignVariation>\r\n"
                              "  <DesignVariation><boCode>12</boCode><boName>V12</boName></DesignVariation>\r\n"
                              "  <DesignVariation><boCode>13</boCode><boName>V13</boName></DesignVariation>\r\n";
    // The stored code is tried first, then the zero-based index, then the last variation. Code 12
    // is at index 1 and wins over index 0; code 99 matches none, so index 0 decides, or without an
    // index the last one, 2.
    const struct {
        const char* children;
        int current;
    } cases[] = {
        {"", 2},
        {"<prCurrentDesVariationCode>12</prCurrentDesVariationCode>", 1},
        {"<prCurrentDesVariationCode>12</prCurrentDesVariationCode><prDesVariationIndex>0</prDesVariationIndex>", 1},
        {"<prCurrentDesVariationCode>99</prCurrentDesVariationCode><prDesVariationIndex>0</prDesVariationIndex>", 0},
        {"<prCurrentDesVariationCode>99</prCurrentDesVariationCode>", 2},
        {"<prDesVariationIndex>1</prDesVariationIndex>", 1},
    };
    for (const auto& c : cases) {
        auto read = Import(Doc(std::string("  ") + c.children + "\r\n", three));
        ASSERT_EQ(read->DesignVariations->GetCount(), 3);
        EXPECT_EQ(read->CurrentIndex(), c.current) << c.children;
        EXPECT_EQ(CurrentDV(), read->Current()) << c.children;
    }
}

TEST_F(RuntimeXml, TheCounterIsAtLeastTheHighestCodeRead) {
    // The file's counter of 3 is lower than the variation's code 40. Keeping 3 would let new
    // objects receive codes that are already taken.
    auto read = Import(Doc("  <boCode>12</boCode>\r\n  <gbLastCode>3</gbLastCode>\r\n",
                           "  <DesignVariation><boCode>40</boCode><boName>V40</boName></DesignVariation>\r\n"));
    // At least, not exactly, because reading may itself use up further codes.
    EXPECT_GE(Program().gbLastCode, 40);
    // The opposite case: the file's 100 lies above the highest code in it, 12 for the project, and
    // must not be lowered to that.
    read = Import(Doc("  <boCode>12</boCode>\r\n  <gbLastCode>100</gbLastCode>\r\n"));
    EXPECT_GE(Program().gbLastCode, 100);
}

TEST_F(RuntimeXml, ModuleElementsSwitchTheirModulesOnForTheVariation) {
    InstallHotwaterModule();
    InstallWaterModule();
    // With both switches off beforehand, the modules found after the import can only come from the
    // elements in the document.
    Program().UsingHotwater = false;
    Program().UsingWater = false;
    // The module elements are empty on purpose: their presence alone switches the module on,
    // whereas an empty property element counts as absent. The second variation has neither, which
    // shows that the choice is made per variation.
    auto read = Import(Doc("", "  <DesignVariation><boCode>7</boCode><boName>V7</boName><HotwaterSystem></HotwaterSystem>"
                               "<WaterSystem></WaterSystem></DesignVariation>\r\n"
                               "  <DesignVariation><boCode>8</boCode><boName>V8</boName></DesignVariation>\r\n"));
    const TDesignVariation* first = read->DesignVariations->GetItem(0);
    const TDesignVariation* second = read->DesignVariations->GetItem(1);
    EXPECT_NE(first->Hotwaters, nullptr);
    EXPECT_NE(first->WaterSystem, nullptr);
    EXPECT_EQ(second->Hotwaters, nullptr);
    EXPECT_EQ(second->WaterSystem, nullptr);
    // The project as a whole also lists a module when just one of its variations uses it.
    EXPECT_TRUE(TConfigModules::Holds(read->StoredModules, "mtHotwater"));
    EXPECT_TRUE(TConfigModules::Holds(read->StoredModules, "mtWater"));

    const XmlDocument doc(XmlText::FromString("<DesignVariation><Lighting/><ZEHCooling/></DesignVariation>"));
    EXPECT_TRUE(TdmLibXML::HasModuleElement(mtLighting, doc.Root().Children()));
    EXPECT_TRUE(TdmLibXML::HasModuleElement(mtZEHCooling, doc.Root().Children()));
    EXPECT_FALSE(TdmLibXML::HasModuleElement(mtWater, doc.Root().Children()));
    // Element names can't be derived from the enumerators: mtHeating is stored as
    // SpaceHeatingSystem, and mtZEHBackwardDesign loses its prefix.
    EXPECT_STREQ(ModuleElementName(mtHeating), "SpaceHeatingSystem");
    EXPECT_STREQ(ModuleElementName(mtZEHBackwardDesign), "BackwardDesign");
}

TEST_F(RuntimeXml, AVariationsOwnValuesAndItsStoredVersion) {
    // Read without the file's afterwards, which rebuilds the module lists from the data present.
    auto read = TProject::make(nullptr, false);
    // The description is one comma-separated line in which quotes keep the blank inside an entry,
    // so it splits into "Two storeys" and "brick".
    TdmLibXML().ReadRuntimeXml(*read, Doc("", "  <DesignVariation>\r\n    <boCode>7</boCode>\r\n    <boExtCode>2</boExtCode>\r\n"
                               "    <dvRatingMode>rmNonRating</dvRatingMode>\r\n"
                               "    <dvDescription>\"Two storeys\",brick</dvDescription>\r\n"
                               "    <dvModules>mtHotwater</dvModules>\r\n  </DesignVariation>\r\n"));
    const TDesignVariation* v = read->Current();
    EXPECT_EQ(v->boCode, 7);
    EXPECT_EQ(v->dvRatingMode, rmNonRating);
    EXPECT_EQ(v->dvDescription, (std::vector<std::string>{"Two storeys", "brick"}));
    EXPECT_EQ(v->dvModules, (ModuleList{"mtHotwater"}));
    // The file's boExtCode is the version of its data; the variation keeps its own.
    EXPECT_EQ(v->StreamVersion, 2);
    EXPECT_EQ(v->boExtCode, TDesignVariation::CurrentVersion);
}

TEST_F(RuntimeXml, ALineBreakInAValueIsLost) {
    // Nothing takes the break's place, not even a blank, so the two words run together.
    auto read = Import(Doc("  <prLocation>North\r\nSide</prLocation>\r\n"));
    EXPECT_EQ(read->prLocation, "NorthSide");
}

TEST_F(RuntimeXml, AFailedImportLeavesTheOpenProjectAsItWas) {
    const struct {
        std::string bytes;
        std::string message;
    } cases[] = {
        {Doc("  <boName>x</boName>\r\n  <prLocation>a</prLocatio>\r\n"),
         "Malformed XML: Start-end tags mismatch (line 4 of house.xml)"},
        {Doc("  <prLocation>a</prLocation>\r\n  <prIsBrisko>yes</prIsBrisko>\r\n"),
         "Invalid property element: yes (element prIsBrisko, line 4 of house.xml)"},
        {Doc("  <prTerrain>ttWindy</prTerrain>\r\n"),
         "Invalid property element: ttWindy (element prTerrain, line 3 of house.xml)"},
        {Doc("  <boName>x</boName>\r\n", ""), "house.xml holds no design variation"},
        {Doc("", "  <designvariation><boCode>7</boCode><boName>V7</boName></designvariation>\r\n"), "house.xml holds no design variation"},
        {"", "Malformed XML: No document element found (line 1 of house.xml)"},
        {Doc("  <prLatitude>12,5</prLatitude>\r\n"),
         "'12,5' is not a valid floating point value (element prLatitude, line 3 of house.xml)"},
        {Doc("  <prLatitude>nan</prLatitude>\r\n"),
         "'nan' is not a valid floating point value (element prLatitude, line 3 of house.xml)"},
        {Doc("  <prLatitude>1e300</prLatitude>\r\n"), "(element prLatitude, line 3 of house.xml)"},
        {Doc("  <prYearNo>99999999999</prYearNo>\r\n"),
         "'99999999999' is not a valid integer value (element prYearNo, line 3 of house.xml)"},
        {Doc("  <gbLastCode>x</gbLastCode>\r\n"),
         "'x' is not a valid integer value (element gbLastCode, line 3 of house.xml)"},
        {Doc("  <prDesVariationIndex>5</prDesVariationIndex>\r\n"),
         "List index out of bounds (5) (element prDesVariationIndex, line 3 of house.xml)"},
        {Doc("  <gbLastCode><b>1</b></gbLastCode>\r\n"),
         "Element \"gbLastCode\" does not contain a single text node (element gbLastCode, line 3 of house.xml)"},
        // An element with one child element is taken for a value, not for a container.
        {Doc("  <Derived>\r\n    <dvStarRating>5</dvStarRating>\r\n  </Derived>\r\n"),
         "Element \"Derived\" does not contain a single text node (element Derived, line 3 of house.xml)"},
        {Doc("", "  <DesignVariation><boCode>7</boCode><boName>V7</boName></DesignVariation>\r\n"
                 "  <DesignVariation>\r\n    <dvRatingMode>rmMaybe</dvRatingMode>\r\n    <boName>V</boName>\r\n"
                 "  </DesignVariation>\r\n"),
         "Invalid property element: rmMaybe (element dvRatingMode, line 5 of house.xml)"},
    };
    // A recognisable name, to show afterwards that the open project wasn't written to.
    project->boName = "Open";
    for (const auto& c : cases) {
        // Set afresh for each case, so that a value left by one failure can't hide or cause
        // another. Some cases fail on gbLastCode itself or after codes were read, and the counter
        // must still be 77.
        Program().gbLastCode = 77;
        Program().IsLoading = false;
        const std::string error = ImportError(c.bytes);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // Failures must arrive as XmlError; this text in the result marks an exception of another
        // type.
        EXPECT_EQ(error.find("not an XmlError"), std::string::npos) << error;
        EXPECT_EQ(Program().gbLastCode, 77) << error;
        // The pointer itself is compared: the program-wide variation must be the same object as
        // before, not one of the discarded project.
        EXPECT_EQ(CurrentDV(), dv) << error;
        EXPECT_FALSE(Program().IsLoading) << error;
        EXPECT_EQ(project->Current(), dv);
        EXPECT_EQ(project->boName, "Open");
    }
}

TEST_F(RuntimeXml, AMissingFileIsNamed) {
    try {
        ImportRuntimeXml(folder.path() + "missing.xml");
        // Without this, an import that raised no error would let the test pass.
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("missing.xml"), std::string::npos) << e.what();
    }
}

}  // namespace

// Text a saved project could not hold again, numbers that are none, and a document without a
// variation: refused on reading, naming the file and the element.
TEST_F(RuntimeXml, DamagedDocumentsAreRefusedNamingFileAndElement) {
    // Each case starts from a document that reads well and spoils one place, so the error can only
    // come from that change.
    const std::string good = Write(project.get());
    // Works on a copy and replaces the text of the first element with that name. The 2 stands for
    // the angle brackets: for boName the value starts 8 characters after the opening bracket. The
    // value ends at the next closing tag, so the element must hold plain text.
    const auto replaced = [&](const std::string& element, const std::string& value) {
        std::string text = good;
        const std::size_t open = text.find("<" + element + ">");
        EXPECT_NE(open, std::string::npos) << element;
        const std::size_t start = open + element.size() + 2, end = text.find("</", start);
        return text.replace(start, end - start, value);
    };
    std::string noVariation = good;
    // Cuts from the first opening tag to the end of the last closing tag, whose length is 18, so
    // no variation is left however many were written.
    noVariation.erase(noVariation.find("<DesignVariation>"),
                      noVariation.rfind("</DesignVariation>") + 18 - noVariation.find("<DesignVariation>"));
    // The values lie just past what is allowed: 55296 is D800, the first surrogate, and DFFF is
    // the last; 1114112 is one more than 10FFFF; 1e39 exceeds the largest Single, about 3.4e38.
    const struct {
        const char* what;
        std::string text;
        const char* message;
    } cases[] = {
        {"a surrogate", replaced("boName", "A&#55296;B"), "element boName"},
        {"beyond U+10FFFF", replaced("prLocation", "&#1114112;"), "element prLocation"},
        {"a hexadecimal surrogate", replaced("prClientName", "&#xDFFF;"), "element prClientName"},
        {"NaN", replaced("prLatitude", "NaN"), "element prLatitude"},
        {"beyond a Single", replaced("prLatitude", "1e39"), "prLatitude"},
        {"no variation", noVariation, "holds no design variation"},
    };
    for (const auto& c : cases) {
        // Adds the case's label to a failure message, since the checks below are the same for all
        // cases.
        SCOPED_TRACE(c.what);
        const std::string error = ImportError(c.text);
        EXPECT_NE(error.find("house.xml"), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    // Characters of the file's own encoding and their references stay welcome.
    EXPECT_EQ(Import(replaced("prLocation", "Caf&#233; \xE9"))->prLocation, "Caf\u00E9 \u00E9");
}
