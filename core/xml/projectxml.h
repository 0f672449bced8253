#pragma once
// The project XML of Tools > Project Utilities: a whole project as one UTF-8 document that follows
// the object tree, one element per object (named after its most-derived class) holding one element
// per published property (with type, read and write attributes) and then the object's further
// parts. The writer streams the document line by line into the file; the reader parses the whole
// document and fills a new project from the element names and the property tables.
//
// What the exchange passes over without handling goes into the debug lists (projectxmldebug.h).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "xml/projectxmldebug.h"
#include "xml/xmlnode.h"

namespace zor {

class Component;
class TProject;
struct PropInfo;

// Where the writer's lines go: the export's file, or a text in tests.
class ProjectXmlSink {
public:
    virtual ~ProjectXmlSink() = default;
    virtual void Write(std::string_view Text) = 0;
};

class StringSink : public ProjectXmlSink {
public:
    void Write(std::string_view Text) override { Text_.append(Text); }
    const std::string& Text() const { return Text_; }

private:
    std::string Text_;
};

// The value of an attribute between double quotes: "&", "<" and the double quote as references, so
// that any value (a file path holding a quote, say) gives well-formed XML.
std::string QuotedXmlAttribute(std::string_view Value);
// A string property's value text: "&" as "&amp;", "<" as "&lt;", "²" as "sup2"; characters XML
// cannot carry dropped.
std::string ProjectXmlText(std::string_view Value);
// The reverse of the reader: "&amp;" to "&", then "sup2" to "²", both without regard to case.
std::string ProjectXmlUntext(std::string_view Value);
// A published property's value text by kind (Integer, Boolean, enumeration, Float, String).
std::string ProjectXmlValueText(const Component& Object, const PropInfo& Prop);

// One export or one import. The lists it notes into may be absent.
class TdmLibXML_project {
public:
    TdmLibXML_project(DebugList* NotHandled, DebugList* NotTransferred)
        : notHandled_(NotHandled), notTransferred_(NotTransferred) {}

    // ---- writer
    // Attribute builders: " type=" + quoted kind ("" for an empty kind), " class=" + quoted class
    // ("" for an empty class), " read=" and " write=" + quoted "True" or "False".
    static std::string TypeAttribute(std::string_view KindName);
    static std::string ClassAttribute(std::string_view ClassName);
    static std::string ReadAttribute(bool Readable);
    static std::string WriteAttribute(bool Writable);

    // The object's element: start line (with the name attribute when Name is not empty), property
    // elements, further parts, end line. Nothing for an absent object or a list without items.
    void WriteObjectElement(ProjectXmlSink& Out, const Component* Object, std::string_view Name = {});
    // One line per published property in table order but Name, Tag and those without write
    // accessor; class-typed ones through WriteClassProperty, whatever their accessors.
    void WritePropertyElements(ProjectXmlSink& Out, const Component& Object);
    // A wing wall as its nested element; any other class only noted in the debug lists.
    void WriteClassProperty(ProjectXmlSink& Out, const Component& Owner, const PropInfo& Prop,
                            std::string_view TypeAttr, const Component& Value);
    // What the object's class writes beyond its published properties.
    void WriteNonPublishedParts(ProjectXmlSink& Out, const Component& Object);

    // ---- reader
    // Loads the file and returns the first child of the document element named after the project's
    // class, else the document element. A null node without project.
    XmlNode FindProjectNode(const std::string& FileName, const TProject* Project);
    // Published properties, elArea once more, further parts. Nothing when either is absent.
    void ReadObjectElement(Component* Object, const XmlNode& Element);
    void ReadPropertyElements(Component& Object, const XmlNode& Element);
    // What the object's class reads beyond its published properties.
    void ReadNonPublishedParts(const std::vector<XmlNode>& Children, Component& Object);

    // The stream versions of the zone and the design variation just created by a list reader;
    // -1 at the start of an import.
    int ZoneVersion = -1;
    int VariationVersion = -1;
    // The object-code counter the import leaves: at least the document's counter and every code it
    // holds, raised by the objects the reader adds itself (a water system's first occupant).
    int HighestCodeAdded = 0;

private:
    void ReadWingWall(Component& Wall, const PropInfo& Prop, const XmlNode& WallElement, const XmlNode& Child);
    void ReadValue(Component& Object, const PropInfo& Prop, const std::string& Value);

    DebugList* notHandled_;
    DebugList* notTransferred_;
    std::unique_ptr<XmlDocument> xmlDoc_;
};

// Writes the project into FileName (created or replaced whole): the header line, the root start
// line "<" + RootName + RootAttributes + ">" when RootName is not empty, the project's element and
// the root end line. The document goes into a temporary file in the target's folder, renamed over
// the target only once complete: on any failure the error goes on and an existing file stays as it
// was. Nothing without a project. RootAttributes are written as given (build their values with
// QuotedXmlAttribute).
void ExportProjectXml(const std::string& FileName, const TProject* Project, std::string_view RootName,
                      std::string_view RootAttributes, ProjectXmlExportLists* Lists = nullptr);
// Fills the project from the file. Errors (malformed XML, a value that does not fit its property)
// name the file, the element and its line; the project then keeps what had been read.
void ImportProjectXml(const std::string& FileName, TProject* Project, ProjectXmlImportLists* Lists = nullptr);

// The export command's work after the file is chosen: the lists made afresh, an empty project name
// set to DefaultName for the time of the export, the project brought up to date, the document
// written under the root "Project" with the file's path as its name attribute, and the debug lists
// written, also when the export failed.
void ExportProjectXmlFile(TProject& Project, const std::string& FileName, const std::string& DefaultName);
// The import command's work after the file is chosen: a new project (made without initialisation,
// the file's path as its file name) filled from the file and brought up to date, then the debug
// lists written. The project is handed over only whole: on failure the error goes on, the
// program's object-code counter and current variation are as they were and no list is written.
std::unique_ptr<TProject> ImportProjectXmlFile(const std::string& FileName);

}  // namespace zor
