// The project XML: value texts, property and class-property elements, the fixture's project
// element and a wall with one wing wall against golden files, the file written whole or not at all,
// the reader's rules on hand-written documents, round trips, and the debug lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "building/externalwall.h"
#include "building/project.h"
#include "building/wingwall.h"
#include "config/globals.h"
#include "goldentext.h"
#include "houses.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "tempdir.h"
#include "xml/projectxml.h"
#include "xml/xmltext.h"

using namespace zor;
using namespace zortest;

namespace {

const std::string kHeader = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n";

class ProjectXml : public HouseTest {
protected:
    // Members are constructed before this body runs, so the temporary folder already exists here.
    ProjectXml() {
        // The debug lists go into the program folder: the tests' own, not the staged one.
        Program().ProgramDirectory = folder.path() + "program/";
        // Only the program folder is made, not debug/xml below it. Exports and imports therefore
        // write no debug lists until a test creates that folder.
        std::filesystem::create_directories(Program().ProgramDirectory);
        // Bringing the project up to date looks its climate file up.
        project->SetprClimateZone(1);
    }

    // Looks a property up in the object's class information. An unknown name throws with that
    // name, so a misspelt property fails its test plainly instead of going on with a null pointer.
    const PropInfo& Prop(const Component& object, const char* name) {
        const PropInfo* prop = object.GetClassInfo().FindProperty(name);
        if (!prop) throw std::runtime_error(std::string("no property ") + name);
        return *prop;
    }
    // The line of one property element as WritePropertyElements gives it.
    std::string PropertyLine(const Component& object, const char* name) {
        // All property elements of the object are written, then searched for one line. The two
        // null lists mean that no debug entries are collected.
        StringSink out;
        TdmLibXML_project(nullptr, nullptr).WritePropertyElements(out, object);
        // The blank after the name stops a short name from matching a longer one that begins with
        // it.
        const std::string start = std::string("<") + name + " ";
        for (const std::string& line : Lines(out.Text()))
            if (line.rfind(start, 0) == 0) return line;
        // No expected element equals this text, so a property that was not written shows up as
        // such in the failure.
        return "(no element)";
    }
    // A document of the project's element holding the given children.
    std::string ProjectDoc(const std::string& children) {
        return kHeader + "<TProject>\r\n" + children + "</TProject>\r\n";
    }
    // The document as the file house.xml, imported.
    std::unique_ptr<TProject> Import(const std::string& text) {
        // Each call replaces the same file. Its name is what the reader's error messages are
        // expected to contain.
        return ImportProjectXmlFile(folder.file("house.xml", text));
    }
    // Turns the outcome of an import into text: the message of an XmlError, the message of another
    // exception behind a prefix, or "no error" when the import succeeds. The imported project
    // itself is dropped.
    std::string ImportError(const std::string& text) {
        try {
            Import(text);
        } catch (const XmlError& e) {
            return e.what();
        } catch (const std::exception& e) {
            return std::string("not an XmlError: ") + e.what();
        }
        return "no error";
    }
    // Creates the folder as well as naming it. Its existence is what switches the writing of debug
    // lists on, so calling this changes what later imports and exports do.
    std::string DebugFolder() {
        const std::string debug = Program().ProgramDirectory + "debug/xml/";
        std::filesystem::create_directories(debug);
        return debug;
    }
    std::unique_ptr<TElmExternalWall> NewWall() { return TElmExternalWall::make(nullptr, false); }

    TempDir folder;
};

// ---- value texts and property elements

TEST_F(ProjectXml, SinglesCarryTheDigitsOfTheirDoubleWidening) {
    // A single is widened to double and given up to 15 significant digits. 0.5 is exact in binary
    // and stays short, while 0.1f widens to 0.100000001490116. Zero is the odd one with its "0.0",
    // since 1 has no decimals, and one millionth comes out with an exponent.
    const PropInfo& latitude = Prop(*project, "prLatitude");
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0.0"},
        {1.0f, "1"},
        {0.5f, "0.5"},
        {0.1f, "0.100000001490116"},
        {0.9f, "0.899999976158142"},
        {0.000001f, "9.99999997475243E-7"},
        {-37.5f, "-37.5"},
        {123456.0f, "123456"},
    };
    for (const auto& [value, text] : cases) {
        project->prLatitude = value;
        EXPECT_EQ(ProjectXmlValueText(*project, latitude), text) << value;
    }
}

TEST_F(ProjectXml, ValueTextsByKind) {
    // In plain strings "&" and "<" are escaped and ">" is left alone. The superscript two after
    // "m" becomes "sup2", which the reader turns back.
    project->prLocation = "R&D <1> 5 m\u00B2";
    EXPECT_EQ(ProjectXmlValueText(*project, Prop(*project, "prLocation")), "R&amp;D &lt;1> 5 msup2");
    // The bell character is dropped because XML 1.0 cannot hold it, while the tab is legal and
    // stays. The blank after \x07 also ends the hex escape in the source.
    project->prLocation = "bell\x07 tab\t caf\u00E9";
    EXPECT_EQ(ProjectXmlValueText(*project, Prop(*project, "prLocation")), "bell tab\t caf\u00E9");
    project->prIsBrisko = true;
    EXPECT_EQ(ProjectXmlValueText(*project, Prop(*project, "prIsBrisko")), "True");
    project->prIsBrisko = false;
    EXPECT_EQ(ProjectXmlValueText(*project, Prop(*project, "prIsBrisko")), "False");
    // Enumerations are written by the name of their value, not by its number.
    project->SetprTerrain(ttOpen);
    EXPECT_EQ(ProjectXmlValueText(*project, Prop(*project, "prTerrain")), "ttOpen");
    project->prClimateZone = -12;
    EXPECT_EQ(ProjectXmlValueText(*project, Prop(*project, "prClimateZone")), "-12");
}

TEST_F(ProjectXml, PropertyElementsCarryTypeReadAndWrite) {
    // An empty string still gets its element, with nothing between the tags.
    project->prLocation.clear();
    EXPECT_EQ(PropertyLine(*project, "prLocation"), "<prLocation type=\"tkLString\" read=\"True\" write=\"True\"></prLocation>\r");
    project->prClimateZone = 6;
    EXPECT_EQ(PropertyLine(*project, "prClimateZone"),
              "<prClimateZone type=\"tkInteger\" read=\"True\" write=\"True\">6</prClimateZone>\r");
    // A string list is written as comma text: "Living room" is quoted for its blank, Bed needs no
    // quotes. Class properties carry a class attribute in place of read and write.
    project->prModules = {"Living room", "Bed"};
    EXPECT_EQ(PropertyLine(*project, "prModules"),
              "<prModules type=\"tkClass\" class=\"TStringList\">\"Living room\",Bed</prModules>\r");
    project->prModules.clear();
    EXPECT_EQ(PropertyLine(*project, "prModules"), "<prModules type=\"tkClass\" class=\"TStringList\"></prModules>\r");
    // In comma text only "&" and "<" are escaped.
    project->prModules = {"R&D", "<b>", "5m\u00B2"};
    // Unlike in a plain string property, the superscript two is written as it is here and not as
    // "sup2".
    EXPECT_EQ(PropertyLine(*project, "prModules"),
              "<prModules type=\"tkClass\" class=\"TStringList\">R&amp;D,&lt;b>,5m\u00B2</prModules>\r");
}

TEST_F(ProjectXml, NameTagAndReadOnlyPropertiesAreNotWritten) {
    StringSink out;
    auto wall = NewWall();
    TdmLibXML_project(nullptr, nullptr).WritePropertyElements(out, *wall);
    // Name and Tag are searched with a blank behind them so that only these exact elements count.
    // The wing walls are absent too, because WriteObjectElement adds them separately from the
    // property elements.
    for (const char* name : {"<Name ", "<Tag ", "<ewNetArea", "<ewTotalWindowArea", "<ewTotalDoorArea",
                             "<ewTotalOpaqueLouvreArea", "<ewWingWallLeft", "<ewWingWallRight"})
        EXPECT_EQ(out.Text().find(name), std::string::npos) << name;
    // A value of zero is written like another; being the default is no reason to leave the element
    // out.
    EXPECT_EQ(Lines(out.Text()).front(), "<boCode type=\"tkInteger\" read=\"True\" write=\"True\">0</boCode>\r");
}

TEST_F(ProjectXml, AttributesQuoteAmpersandLessThanAndDoubleQuote) {
    // The function adds the surrounding quotes itself, which is why a double quote inside must
    // become an entity. A ">" needs no escape in an attribute.
    EXPECT_EQ(QuotedXmlAttribute("/a&b/<x>/say \"hi\""), "\"/a&amp;b/&lt;x>/say &quot;hi&quot;\"");
    // An empty type or class gives no attribute at all, rather than one with an empty value.
    EXPECT_EQ(TdmLibXML_project::TypeAttribute(""), "");
    EXPECT_EQ(TdmLibXML_project::ClassAttribute(""), "");
    // The text begins with a blank, so attributes can be joined straight onto the element name.
    EXPECT_EQ(TdmLibXML_project::ReadAttribute(false), " read=\"False\"");
}

// ---- documents

TEST_F(ProjectXml, TheFixturesProjectElementEqualsItsGolden) {
    HouseBuilder b = Builder();
    BuildBoxOnSlab(b);
    project->FillTestData();
    // Covers the escapes, characters of two and three UTF-8 bytes, and the superscript two in one
    // value.
    project->prClientName = "Jo & Sam <Sample> \u00E9 \u20AC \u2122 \u4E2D 5 m\u00B2";
    project->prLatitude = -37.8f;
    project->prIsBrisko = true;
    project->prModules = {"Lighting", "Water tanks"};
    // The rainfall and temperature files are named inside the program folder: of no particular
    // machine.
    Program().RainfallDirectory = "LIB/RAINFALL/";
    Program().TemperatureDirectory = "Temperatures/";
    // Worked out after the directories are set above, so that the golden file holds no path of the
    // machine running the test.
    dv->dvTemperatureFile = TemperatureFileName(project->FileName, dv->boName);
    const std::string path = folder.path() + "house.xml";
    // The name attribute is a fixed text and not the real path, because the temporary folder
    // differs from run to run and could never equal the golden file. The attribute text is handed
    // over complete with its leading blank.
    ExportProjectXml(path, project.get(), "Project", " name=" + QuotedXmlAttribute("C:\\Kelvra\\OUTPUT\\house.xml"));
    const std::string text = ReadFileBytes(path);
    EXPECT_EQ(text.substr(0, kHeader.size()), kHeader);
    EXPECT_EQ(text, Golden("project_xml_project.xml", text));
    // Every line ends in CR LF, none is indented.
    for (const std::string& line : Lines(text)) {
        // Must be an ASSERT: back and front of an empty string are undefined, so the test has to
        // stop before them.
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.back(), '\r');
        EXPECT_NE(line.front(), ' ');
    }
}

TEST_F(ProjectXml, AWallWithOnlyALeftWingWallEqualsItsGolden) {
    HouseBuilder b = Builder();
    BuildBoxOnSlab(b);
    TElmExternalWall* wall = b.ZoneNamed("Living")->ExternalWalls->GetItem(0);
    auto wing = TWingWall::make(nullptr, true);
    wing->wwProjection = 0.6f;
    wing->wwOffset = 0.25f;
    // The wall takes over the wing wall here and the local pointer is null afterwards. Projection
    // and offset are therefore set before this line.
    wall->SetewWingWallLeft(std::move(wing));
    wall->ewHasWingWalls = true;
    StringSink out;
    TdmLibXML_project(nullptr, nullptr).WriteObjectElement(out, wall);
    // The object's own element opens on the same line as the property element around it; the line
    // break comes only after both tags.
    EXPECT_NE(out.Text().find("<ewWingWallLeft type=\"tkClass\" class=\"TWingWall\"><TWingWall>\r\n"), std::string::npos);
    // A side without a wing wall gives no element, not even an empty one, although ewHasWingWalls
    // is true.
    EXPECT_EQ(out.Text().find("ewWingWallRight"), std::string::npos);
    EXPECT_EQ(out.Text(), Golden("project_xml_wall.xml", out.Text()));
}

TEST_F(ProjectXml, WithoutRootTheDocumentElementIsTheProject) {
    const std::string path = folder.path() + "bare.xml";
    // With an empty root name no outer element is put around the project, so its tag follows
    // directly on the declaration.
    ExportProjectXml(path, project.get(), "", "");
    const std::vector<std::string> lines = Lines(ReadFileBytes(path));
    // Stops the test before lines[1] and back are used on a document that is too short.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], "<TProject>\r");
    EXPECT_EQ(lines.back(), "</TProject>\r");
}

TEST_F(ProjectXml, WithoutProjectNoFileIsMade) {
    const std::string path = folder.path() + "none.xml";
    // A null project is accepted: the call returns without an exception and without creating the
    // file.
    ExportProjectXml(path, nullptr, "Project", "");
    EXPECT_FALSE(FileExists(path));
}

TEST_F(ProjectXml, APathWithAmpersandAndQuoteGivesAWellFormedFileTheReaderReads) {
    project->prLocation = "Q&A \"quoted\" <site>";
    project->SetprClimateZone(3);
    // The path is the awkward part: ExportProjectXmlFile puts it into the name attribute of the
    // root, where "&", "<" and the double quotes would break the document if they were copied as
    // they are.
    const std::string sub = folder.path() + "R&D \"x\" <y>/";
    std::filesystem::create_directories(sub);
    const std::string path = sub + "house.xml";
    ExportProjectXmlFile(*project, path, "house");
    const std::string text = ReadFileBytes(path);
    EXPECT_NE(text.find("<Project name=\"" + folder.path() + "R&amp;D &quot;x&quot; &lt;y>/house.xml\">\r\n"),
              std::string::npos);
    // A missing xmllint fails the test instead of skipping it, so the check on the next line
    // cannot silently drop out.
    ASSERT_STRNE(ZOR_XMLLINT, "") << "xmllint is missing: run scripts/install-deps.sh";
    // A parser other than the program's own judges whether the file is well-formed. With --noout
    // it prints no document, and exit code 0 means it parsed.
    EXPECT_EQ(RunProgram({ZOR_XMLLINT, "--noout", path}, folder.path()), 0);
    const std::unique_ptr<TProject> read = ImportProjectXmlFile(path);
    EXPECT_EQ(read->prLocation, "Q&A \"quoted\" <site>");
    EXPECT_EQ(read->prClimateZone, 3);
    // The whole trip must pass without a message to the user.
    EXPECT_TRUE(ui.ui.messages.empty());
    // The imported project takes the path it was read from as its file name.
    EXPECT_EQ(read->FileName, path);
}

TEST_F(ProjectXml, AnEmptyProjectNameIsFilledForTheExportOnly) {
    project->prProjectName.clear();
    const std::string path = folder.path() + "named.xml";
    // The third argument stands in for an empty project name while the file is written. The
    // project itself gets its empty name back, as the check below shows.
    ExportProjectXmlFile(*project, path, "named");
    EXPECT_NE(ReadFileBytes(path).find(">named</prProjectName>"), std::string::npos);
    EXPECT_EQ(project->prProjectName, "");
    project->prProjectName = "Own name";
    // A name that is already there wins over the third argument.
    ExportProjectXmlFile(*project, path, "named");
    EXPECT_NE(ReadFileBytes(path).find(">Own name</prProjectName>"), std::string::npos);
    EXPECT_EQ(project->prProjectName, "Own name");
}

TEST_F(ProjectXml, AFailedExportKeepsTheOldFileAndLeavesNoTemporaryFile) {
    // The file gets a folder of its own, so that the entries in it can be counted afterwards.
    const std::string path = folder.file("out/house.xml", "old contents");
    project->prProjectName.clear();
    // A value its type does not have makes the writer fail half-way through the project.
    // (7 still lies within what the enumeration can hold.)
    project->prTerrain = static_cast<TTerrainTypes>(7);
    EXPECT_THROW(ExportProjectXmlFile(*project, path, "house"), std::exception);
    EXPECT_EQ(ReadFileBytes(path), "old contents");
    // The name filled in for the export must be taken back on the way out through an exception as
    // well, not just after a success.
    EXPECT_EQ(project->prProjectName, "");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path() + "out")) ++files;
    // One entry is the old file; a temporary file left behind would make it two.
    EXPECT_EQ(files, 1);
    // A target folder that does not exist is not created: the export throws.
    EXPECT_THROW(ExportProjectXml(folder.path() + "missing/house.xml", project.get(), "", ""), InOutError);
}

// ---- reader

TEST_F(ProjectXml, TheProjectElementIsFoundUnderAnyRoot) {
    const std::string props = "<prLocation>Hobart</prLocation>\r\n";
    const std::string documents[] = {
        ProjectDoc(props),
        kHeader + "<Project name=\"x.xml\">\r\n<TProject>\r\n" + props + "</TProject>\r\n</Project>\r\n",
        // Without a TProject child the root's own children are the project's.
        kHeader + "<Project>\r\n" + props + "</Project>\r\n",
    };
    // In the three documents the project is the root itself, a child of the root, or, when there
    // is no such child, the root's own list of elements.
    for (const std::string& doc : documents) EXPECT_EQ(Import(doc)->prLocation, "Hobart") << doc;
}

TEST_F(ProjectXml, ReaderRules) {
    // One rule of the reader: the elements put into the project, how to fetch the value they
    // should have changed, and that value as text.
    struct Case {
        const char* children;
        std::function<std::string(const TProject&)> get;
        const char* expected;
    };
    const auto location = [](const TProject& p) { return p.prLocation; };
    // The enumeration is shown as its number, so ttOpen appears as 2 and ttExposed as 1.
    const auto terrain = [](const TProject& p) { return std::to_string(p.prTerrain); };
    const auto brisko = [](const TProject& p) { return std::string(p.prIsBrisko ? "True" : "False"); };
    const auto zone = [](const TProject& p) { return std::to_string(p.prClimateZone); };
    // Names match in any case and the last of two equal elements wins. Text is unescaped twice:
    // the parser turns "&amp;amp;" into "&amp;" and the reader turns that into "&". Decimals in an
    // integer are cut towards zero, so 12.7 gives 12 and -12.7 gives -12. The comma closing the
    // module list opens a third, empty item, hence the count of 3.
    const Case cases[] = {
        // An empty element leaves what the constructor gave.
        {"<prOutputFile></prOutputFile>", [](const TProject& p) { return p.prOutputFile; }, "output.txt"},
        {"<prLocation>A &amp;amp; B</prLocation>", location, "A & B"},
        {"<prLocation>5 mSUP2 &amp;AMP; 6 msup2</prLocation>", location, "5 m\u00B2 & 6 m\u00B2"},
        {"<PRLOCATION>any case</PRLOCATION>", location, "any case"},
        {"<prLocation>first</prLocation><prLocation>second</prLocation>", location, "second"},
        {"<prTerrain>ttOpen</prTerrain>", terrain, "2"},
        {"<prTerrain>TTEXPOSED</prTerrain>", terrain, "1"},
        // A name the type does not know gives its first value.
        {"<prTerrain>ttMoon</prTerrain>", terrain, "0"},
        {"<prIsBrisko>tRuE</prIsBrisko>", brisko, "True"},
        {"<prIsBrisko>yes</prIsBrisko>", brisko, "False"},
        {"<prIsBrisko>1</prIsBrisko>", brisko, "False"},
        {"<prClimateZone>12.7</prClimateZone>", zone, "12"},
        {"<prClimateZone>-12.7</prClimateZone>", zone, "-12"},
        {"<prLatitude>-33.86</prLatitude>", [](const TProject& p) { return FloatText(p.prLatitude, ProjectXmlFloats); },
         "-33.8600006103516"},
        {"<prModules>\"Living room\", Bed,</prModules>",
         [](const TProject& p) { return std::to_string(p.prModules.size()) + ":" + CommaText(p.prModules); },
         "3:\"Living room\",Bed,"},
        {"<Tag>5</Tag><Name>Imported</Name>", [](const TProject& p) { return std::to_string(p.Tag) + p.Name; },
         "5Imported"},
        // Read-only properties and unknown elements are passed over.
        {"<prRainFile>x</prRainFile><Unknown><Deep>1</Deep></Unknown>", location, ""},
    };
    // The reader alone: the import command's module lists would replace prModules afterwards.
    const std::string path = folder.path() + "rules.xml";
    for (const Case& c : cases) {
        WriteFileAtomically(path, ProjectDoc(c.children));
        // Each case gets a new project, so a value left at its default is the constructor's and
        // not one from the case before.
        const std::unique_ptr<TProject> p = TProject::make(nullptr, false);
        ImportProjectXml(path, p.get());
        EXPECT_EQ(c.get(*p), c.expected) << c.children;
    }
}

TEST_F(ProjectXml, ReaderErrorsNameTheElementLineAndFile) {
    const std::pair<std::string, std::string> cases[] = {
        {ProjectDoc("<prLocation>x</prLocation>\r\n<prClimateZone>3000000000</prClimateZone>\r\n"),
         "element prClimateZone, line 4 of house.xml"},
        {ProjectDoc("<prClimateZone>-1e300</prClimateZone>\r\n"), "element prClimateZone, line 3 of house.xml"},
        {ProjectDoc("<prLatitude>north</prLatitude>\r\n"), "element prLatitude, line 3 of house.xml"},
        {ProjectDoc("<prLatitude>1e60</prLatitude>\r\n"), "element prLatitude, line 3 of house.xml"},
        {ProjectDoc("<prLocation><b>x</b></prLocation>\r\n"), "element prLocation, line 3 of house.xml"},
        {kHeader + "<TProject>\r\n<prLocation>x</prLocaton>\r\n</TProject>\r\n", "line 3 of house.xml"},
    };
    // The import behind the << runs only when the check fails, to show the message.
    for (const auto& [doc, where] : cases) EXPECT_NE(ImportError(doc).find(where), std::string::npos) << ImportError(doc);
    EXPECT_NE(ImportError(kHeader + "<TProject>").find("Malformed XML"), std::string::npos);
    // A file that is not there is reported as an input error, not as an XML error.
    EXPECT_THROW(ImportProjectXmlFile(folder.path() + "missing.xml"), InOutError);
}

TEST_F(ProjectXml, AFailedImportLeavesTheProgramAsItWas) {
    // A recognisable mark: an import that failed without putting the last code back would leave
    // another number.
    Program().gbLastCode = 77;
    TDesignVariation* current = CurrentDV();
    // The folder has to exist here. Without it the list would be absent for that reason, and the
    // last check would prove nothing about the failure.
    std::filesystem::create_directories(DebugFolder());
    Program().IsLoading = false;
    // "many" is no integer, so the import stops while it is reading the project.
    EXPECT_NE(ImportError(ProjectDoc("<prClimateZone>many</prClimateZone>")), "no error");
    EXPECT_EQ(Program().gbLastCode, 77);
    EXPECT_EQ(CurrentDV(), current);
    EXPECT_FALSE(Program().IsLoading);
    // The debug lists are written after a successful import only.
    EXPECT_FALSE(FileExists(DebugFolder() + "notImportedClass.csv"));
}

TEST_F(ProjectXml, WingWallsFollowEwHasWingWalls) {
    struct Case {
        const char* has;
        const char* left;
        bool leftMade;
        float projection;
    };
    // The flag decides whether a wing wall is made. An empty wing wall element with "True" still
    // gives an object, with projection 0. "1" counts as true here, though a plain boolean property
    // such as prIsBrisko reads it as False. With "False" or an empty flag the element is passed
    // over, whatever it holds.
    const Case cases[] = {
        {"True", "<ewWingWallLeft type=\"tkClass\" class=\"TWingWall\"></ewWingWallLeft>", true, 0.0f},
        {"true", "<ewWingWallLeft><TWingWall><wwProjection>0.75</wwProjection></TWingWall></ewWingWallLeft>", true,
         0.75f},
        {"1", "<ewWingWallLeft><TWingWall><wwProjection>0.5</wwProjection></TWingWall></ewWingWallLeft>", true, 0.5f},
        {"False", "<ewWingWallLeft><TWingWall><wwProjection>0.75</wwProjection></TWingWall></ewWingWallLeft>", false,
         0},
        {"", "<ewWingWallLeft><TWingWall><wwProjection>0.75</wwProjection></TWingWall></ewWingWallLeft>", false, 0},
    };
    for (const Case& c : cases) {
        // The wing wall stands before the flag, so the reader cannot depend on meeting
        // ewHasWingWalls first.
        const std::string text = std::string("<TElmExternalWall>") + c.left + "<ewHasWingWalls>" + c.has +
                                 "</ewHasWingWalls></TElmExternalWall>";
        const XmlDocument doc(XmlText::FromString(text, "wall.xml"));
        auto wall = NewWall();
        TdmLibXML_project(nullptr, nullptr).ReadObjectElement(wall.get(), doc.Root());
        // An ASSERT, because the checks below go through the pointer.
        ASSERT_EQ(wall->ewWingWallLeft != nullptr, c.leftMade) << text;
        EXPECT_EQ(wall->ewWingWallRight, nullptr);
        if (c.leftMade) {
            // 0.75 and 0.5 are exact in binary, so comparing for equality is sound.
            EXPECT_EQ(wall->ewWingWallLeft->wwProjection, c.projection) << text;
            EXPECT_EQ(wall->ewWingWallLeft->Owner(), wall.get());
        }
    }
    // A flag that is no boolean is an error here, whereas prIsBrisko takes an unknown word as
    // False.
    const XmlDocument bad(XmlText::FromString(
        "<TElmExternalWall><ewHasWingWalls>maybe</ewHasWingWalls><ewWingWallLeft/></TElmExternalWall>", "wall.xml"));
    auto wall = NewWall();
    EXPECT_THROW(TdmLibXML_project(nullptr, nullptr).ReadObjectElement(wall.get(), bad.Root()), XmlError);
}

TEST_F(ProjectXml, TheDocumentsAreaWinsOverHeightTimesLength) {
    // Height times length would be 6. The area stands before both, so a reader that let the later
    // two elements recompute it would end with 6 and not 7.5.
    const XmlDocument doc(XmlText::FromString("<TElmExternalWall><elArea>7.5</elArea><elHeight>2</elHeight>"
                                              "<elLength>3</elLength></TElmExternalWall>",
                                              "wall.xml"));
    auto wall = NewWall();
    TdmLibXML_project(nullptr, nullptr).ReadObjectElement(wall.get(), doc.Root());
    EXPECT_EQ(wall->elHeight, 2.0f);
    EXPECT_EQ(wall->elLength, 3.0f);
    EXPECT_EQ(wall->elArea, 7.5f);
}

TEST_F(ProjectXml, RoundTripsGiveTheSameDocument) {
    HouseBuilder b = Builder();
    BuildBoxOnSlab(b);
    project->FillTestData();
    // Holds what could get lost on the way: both escaped characters, quotes, the superscript two
    // and characters outside ASCII.
    project->prClientName = "R&D <1> \"q\" 5 m\u00B2 caf\u00E9 \u4E2D";
    project->prLatitude = 0.1f;
    // An empty item and one with a comma inside come back as single items only if the comma text
    // quotes them properly.
    project->prModules = {"Living room", "", "a,b"};
    project->prIsBrisko = true;
    // The reader works the occupants out from the floor areas when the variation gives none.
    dv->GetNumOccupants();
    const std::string first = folder.path() + "first.xml";
    // Both exports use the same root and no name attribute, so the two paths cannot make the files
    // differ.
    ExportProjectXml(first, project.get(), "Project", "");
    const std::unique_ptr<TProject> read = TProject::make(nullptr, false);
    ImportProjectXml(first, read.get());
    EXPECT_EQ(read->prClientName, project->prClientName);
    EXPECT_EQ(read->prModules, project->prModules);
    const std::string second = folder.path() + "second.xml";
    ExportProjectXml(second, read.get(), "Project", "");
    // Comparing bytes also covers properties that have no check of their own, as long as they are
    // written.
    EXPECT_EQ(ReadFileBytes(second), ReadFileBytes(first));

    StringSink out;
    TElmExternalWall* wall = b.ZoneNamed("Living")->ExternalWalls->GetItem(0);
    // The wall has only a right wing wall this time, the side the golden file leaves out.
    wall->SetewWingWallRight(TWingWall::make(nullptr, true));
    wall->ewWingWallRight->wwOffset = 0.3f;
    wall->ewHasWingWalls = true;
    TdmLibXML_project(nullptr, nullptr).WriteObjectElement(out, wall);
    const XmlDocument doc(XmlText::FromString(out.Text(), "wall.xml"));
    auto copy = NewWall();
    TdmLibXML_project(nullptr, nullptr).ReadObjectElement(copy.get(), doc.Root());
    StringSink again;
    TdmLibXML_project(nullptr, nullptr).WriteObjectElement(again, copy.get());
    EXPECT_EQ(again.Text(), out.Text());
}

// ---- debug lists

TEST_F(ProjectXml, TransferEntriesFollowTheFirstMatchRule) {
    struct Case {
        std::vector<std::string> existing;
        std::array<const char*, 5> entry;
        bool added;
    };
    // An entry is refused when its first field equals the first, or its second field the second,
    // of an entry in the list; blanks around a field and case do not count. Empty and UNKNOWN are
    // compared like other values, so only one entry of each gets in. Fields are compared by
    // position: "c,d" enters beside "a,b,c,d,e" although both values occur there.
    const Case cases[] = {
        {{}, {"ewWingWallLeft", "TWingWall", "published class - TdmLibXML_project", "tkClass", "0"}, true},
        // Same second field.
        {{"ewWingWallLeft,TWingWall,x,tkClass,0,"}, {"ewWingWallRight", "twingwall", "y", "tkClass", "0"}, false},
        // Same first field, blanks and case aside.
        {{" prModules , TStringList,x,,,"}, {"PRMODULES", "TOther", "y", "", ""}, false},
        // Only the first empty first field enters.
        {{",TProject,non-published,,,"}, {"", "TVentilation", "non-published", "", ""}, false},
        {{"UNKNOWN,TZone,n,TZone,UNKNOWN,"}, {"UNKNOWN", "TRoof", "n", "TRoof", "UNKNOWN"}, false},
        {{"a,b,c,d,e,"}, {"c", "d", "a", "b", "e"}, true},
        // Fields are cut at commas: a comma inside a value shifts nothing before it.
        {{"a,b,c,d,e,f,g"}, {"x", "y", "z", "", "b"}, true},
    };
    for (const Case& c : cases) {
        // A copy, so that the size before the call is still known for the check.
        DebugList list = c.existing;
        AddNotTransferredEntry(c.entry[0], c.entry[1], c.entry[2], c.entry[3], c.entry[4], &list);
        EXPECT_EQ(list.size(), c.existing.size() + (c.added ? 1 : 0)) << c.entry[0] << "," << c.entry[1];
        if (c.added) {
            // A new entry goes to the end, with a comma after each field, the last one included.
            EXPECT_EQ(list.back(), std::string(c.entry[0]) + "," + c.entry[1] + "," + c.entry[2] + "," + c.entry[3] +
                                       "," + c.entry[4] + ",");
        }
    }
    // Without a list the call does nothing, which is how the writers and readers made with null
    // pointers get by.
    AddNotTransferredEntry("a", "b", "c", "d", "e", nullptr);
}

TEST_F(ProjectXml, NotHandledEntriesAreKeptOnce) {
    // Here an entry is a repeat only if both fields match, in any case, and the spelling that came
    // first is kept. The arguments come with the kind first, while the stored text puts the class
    // first.
    DebugList list;
    AddNotHandledEntry("non-published", "TVentilation", &list);
    AddNotHandledEntry("NON-PUBLISHED", "tventilation", &list);
    AddNotHandledEntry("published", "TVentilation", &list);
    EXPECT_EQ(list, (DebugList{"TVentilation,non-published", "TVentilation,published"}));
    AddNotHandledEntry("x", "y", nullptr);
}

TEST_F(ProjectXml, AWallWithoutWingWallsNotesOnlyTheLeftTransfer) {
    auto wall = NewWall();
    ProjectXmlExportLists lists;
    StringSink out;
    TdmLibXML_project(&lists.NotHandled, &lists.NotExported).WriteObjectElement(out, wall.get());
    // The right side has the same class in its second field, so the first-match rule refuses it
    // once the left side is noted.
    EXPECT_EQ(lists.NotExported,
              (DebugList{"ewWingWallLeft,TWingWall,published class - TdmLibXML_project,tkClass,0,"}));
    // Its lists are empty, so nothing else is written.
    EXPECT_EQ(lists.NotHandled, DebugList{});
}

TEST_F(ProjectXml, DebugListsAreWrittenOnlyIntoAnExistingFolder) {
    const std::string path = folder.path() + "house.xml";
    ExportProjectXmlFile(*project, path, "house");
    // This writes the text back to the same house.xml and imports it. Neither step may create the
    // debug folder.
    Import(ReadFileBytes(path));
    EXPECT_FALSE(std::filesystem::exists(Program().ProgramDirectory + "debug"));

    // The folder is found without regard to case.
    const std::string debug = Program().ProgramDirectory + "DEBUG/Xml/";
    std::filesystem::create_directories(debug);
    // Exporting twice shows that the lists are replaced each time: appending would double the
    // lines expected below.
    for (int i = 0; i < 2; ++i) ExportProjectXmlFile(*project, path, "house");
    EXPECT_EQ(ReadFileBytes(debug + "ExportNotHandledClass.csv"),
              "List of PUBLISHED & NON-PUBLISHED that are not yet handled\r\nTVentilation,non-published\r\n"
              "TThermostat,non-published\r\n");
    // TThermostat is missing here although it stands in the list above: its first field is empty
    // like that of TVentilation, and only the first such entry gets in.
    EXPECT_EQ(ReadFileBytes(debug + "notExportedClass.csv"),
              "List of PUBLISHED & NON-PUBLISHED that are not exported\r\n"
              "propClassName,propTypeClass,propName,propType,propValue,comments\r\n"
              ",TVentilation,non-published,,,\r\n");
    Import(ReadFileBytes(path));
    EXPECT_EQ(ReadFileBytes(debug + "ImportNotHandledClass.csv"),
              "List of PUBLISHED & NON-PUBLISHED that are not yet handled\r\n"
              "TVentilation,non-published [triggers by from TdmLibXML_project.fromXML]\r\n"
              "TThermostat,non-published [triggers by from TdmLibXML_project.fromXML]\r\n");
    // On import the first field is UNKNOWN in place of empty, and again TVentilation alone gets
    // in.
    EXPECT_EQ(ReadFileBytes(debug + "notImportedClass.csv"),
              "List of PUBLISHED & NON-PUBLISHED that are not imported\r\n"
              "propClassName,propTypeClass,propName,propType,propValue,comments\r\n"
              "UNKNOWN,TVentilation,non-published [triggers by TdmLibXML_project.fromXML],TVentilation,UNKNOWN,\r\n");
}

// Elements that are no property and no part its class reads leave no entry.
TEST_F(ProjectXml, AClassPropertyWithoutObjectIsNotedOnImport) {
    auto zone = TZone::make(nullptr, false);
    const XmlDocument doc(XmlText::FromString(
        "<TZone><znOccupancy>weekday</znOccupancy><znInfiltration><x/></znInfiltration><Unknown>1</Unknown>"
        "<TElmRoofs><TElmRoof/></TElmRoofs></TZone>",
        "zone.xml"));
    ProjectXmlImportLists lists;
    TdmLibXML_project(&lists.NotHandled, &lists.NotImported).ReadObjectElement(zone.get(), doc.Root());
    // This list compares the class and the kind together, so two entries of the same kind stand
    // side by side when their classes differ.
    EXPECT_EQ(lists.NotHandled, (DebugList{"TOccupancy,published-class-propName [propClass = TClass]",
                                           "TObject,published-class-propName [propClass = TClass]"}));
    // The later entries share the owner's class with the first.
    EXPECT_EQ(lists.NotImported,
              DebugList{"znOccupancy,TZone,published-class-propName [propClass = TClass],TZone,weekday,"});
}

}  // namespace

// Text a saved project could not hold again: refused on reading, naming the element and the file.
TEST_F(ProjectXml, TextThatIsNoUnicodeIsRefused) {
    // 55296 is hexadecimal D800, the first surrogate, and 110000 is one past the last code point.
    // The byte E9 opens a sequence of three bytes in UTF-8, but the "<" after it is no
    // continuation byte.
    const struct {
        const char* what;
        std::string text;
        const char* message;
    } cases[] = {
        {"a surrogate", ProjectDoc("<prLocation>A&#55296;</prLocation>\r\n"), "element prLocation, line 3 of house.xml"},
        {"beyond U+10FFFF", ProjectDoc("<prLocation>&#x110000;</prLocation>\r\n"), "element prLocation"},
        {"bytes that are no UTF-8", ProjectDoc("<prLocation>Caf\xE9</prLocation>\r\n"), "element prLocation"},
    };
    for (const auto& c : cases) {
        // Adds the name of the case to a failure message.
        SCOPED_TRACE(c.what);
        const std::string error = ImportError(c.text);
        // Checked apart from the message, because two of the expected messages do not contain the
        // file name.
        EXPECT_NE(error.find("house.xml"), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}
