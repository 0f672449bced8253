/*
 * Saves a project's object tree as XML text and fills a project back from such a file, led by the
 * property tables of the classes. Export goes from the command down to WriteObjectElement, which
 * writes an object's properties and then its class's further parts; a wing wall passes through the
 * same method one level deeper. Import mirrors this: FindProjectNode must run first, since it
 * loads the document, and ReadObjectElement then fills the objects from the nodes. The two
 * commands also look after the program-wide state around a run, and classes without handling are
 * noted in debug lists.
 */
#include "xml/projectxml.h"

#include <cmath>
#include <optional>

#include "building/designvariation.h"
#include "building/element.h"
#include "building/project.h"
#include "config/globals.h"
#include "objects/bunobject.h"
#include "objects/properties.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "xml/projectxmlextras.h"
#include "xml/xmltext.h"

namespace zor {

namespace {

constexpr const char* kHeader = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
constexpr const char* kLineEnd = "\r\n";
constexpr const char* kSuperscriptTwo = "\u00B2";

// Text between tags: "&" and "<" as references; with SupTwo also "²" as "sup2".
std::string Escaped(std::string_view Value, bool SupTwo) {
    // The text becomes UTF-8 first, so the loop can go byte by byte: no byte of a multi-byte
    // character equals "&" or "<". With SupTwo, "5 m² & up" gives "5 msup2 &amp; up".
    const std::string text = Utf8ForXml(Value);
    const std::string_view two = kSuperscriptTwo;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            out += "&amp;";
        } else if (text[i] == '<') {
            out += "&lt;";
        } else if (SupTwo && text.compare(i, two.size(), two) == 0) {
            out += "sup2";
            // Skips all bytes of the match but the last, which the loop's own step passes. Without
            // this the rest of the character would be copied after "sup2".
            i += two.size() - 1;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Every occurrence of From (ASCII letters compared without regard to case) replaced by To, left
// to right, the replaced text not looked at again.
std::string ReplaceNoCase(std::string_view Text, std::string_view From, std::string_view To) {
    std::string out;
    std::size_t i = 0;
    while (i < Text.size()) {
        // From must not be empty, as such a match would not move i forward. Because the scan goes
        // on behind the match, "&AMP;amp;" with "&amp;" replaced by "&" gives "&amp;" and not "&".
        if (i + From.size() <= Text.size() && SameText(Text.substr(i, From.size()), From)) {
            out.append(To);
            i += From.size();
        } else {
            out += Text[i++];
        }
    }
    return out;
}

// A Boolean text as the run-time reads one: "True" or "False" in any case, or a number, non-zero
// meaning true.
bool TextToBool(const std::string& Text) {
    if (SameText(Trim(Text), "True")) return true;
    if (SameText(Trim(Text), "False")) return false;
    try {
        // A number decides when neither word fits: "0" gives false, "-1" and "0.5" give true. A
        // text that is no number either fails with a message about Boolean values instead of the
        // number conversion's own.
        return TextToFloat(Text) != 0;
    } catch (const ConversionError&) {
        throw ConversionError("'" + Text + "' is not a valid boolean value");
    }
}

// The text of an element holding exactly one text, if it does.
std::optional<std::string> SingleText(const XmlNode& Node) {
    if (Node.ChildNodeCount() != 1) return std::nullopt;
    try {
        return Node.Value();
    } catch (const XmlError&) {
        return std::nullopt;  // one child, but an element
    }
}

// The program-wide state of one import: IsLoading set for its time, and the object-code counter
// and current variation that the per-class readers change given back unless the import hands its
// project over.
class ImportScope {
public:
    // The member initialisers below run before this body, so loading_ holds the flag as it was
    // before the import.
    ImportScope() { Program().IsLoading = true; }
    ~ImportScope() {
        ProgramContext& program = Program();
        program.IsLoading = loading_;
        // IsLoading goes back on both paths. After a hand-over the counter and the current
        // variation stay as the import left them, because the caller then holds the project they
        // go with.
        if (handedOver_) return;
        program.gbLastCode = lastCode_;
        program.CurrentDV = currentDV_;
    }
    ImportScope(const ImportScope&) = delete;
    ImportScope& operator=(const ImportScope&) = delete;
    void HandOver() { handedOver_ = true; }

private:
    bool loading_ = Program().IsLoading;
    int lastCode_ = Program().gbLastCode;
    TDesignVariation* currentDV_ = Program().CurrentDV;
    bool handedOver_ = false;
};

}  // namespace

std::string QuotedXmlAttribute(std::string_view Value) {
    // The quotes are part of the result, so it can follow the equals sign directly: a"b&c becomes
    // "a&quot;b&amp;c". A "²" stays as it is here, unlike in ProjectXmlText.
    std::string out = "\"";
    for (const char c : Utf8ForXml(Value)) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out + "\"";
}

std::string ProjectXmlText(std::string_view Value) { return Escaped(Value, true); }

std::string ProjectXmlUntext(std::string_view Value) {
    return ReplaceNoCase(ReplaceNoCase(Value, "&amp;", "&"), "sup2", kSuperscriptTwo);
}

std::string ProjectXmlValueText(const Component& Object, const PropInfo& Prop) {
    switch (Prop.kind) {
        case PropKind::Integer: return std::to_string(GetOrdProp(Object, Prop));
        case PropKind::Boolean:
        case PropKind::Enumeration: return GetEnumProp(Object, Prop);
        case PropKind::Float: return FloatText(GetFloatProp(Object, Prop), ProjectXmlFloats);
        case PropKind::String: return ProjectXmlText(GetStrProp(Object, Prop));
        // Sets, string lists and class-typed properties end here. WritePropertyElements deals with
        // these kinds before it asks for a value text, so the error marks a caller that did not.
        default: throw InternalError("Internal error: ProjectXmlValueText - " + Prop.name + " has no value text");
    }
}

// ---- Writer

std::string TdmLibXML_project::TypeAttribute(std::string_view KindName) {
    // The leading space lets the writer append the attribute straight after an element name or
    // another attribute; an empty name leaves no trace in the tag.
    return KindName.empty() ? std::string() : " type=" + QuotedXmlAttribute(KindName);
}

std::string TdmLibXML_project::ClassAttribute(std::string_view ClassName) {
    return ClassName.empty() ? std::string() : " class=" + QuotedXmlAttribute(ClassName);
}

std::string TdmLibXML_project::ReadAttribute(bool Readable) {
    return " read=" + QuotedXmlAttribute(Readable ? "True" : "False");
}

std::string TdmLibXML_project::WriteAttribute(bool Writable) {
    return " write=" + QuotedXmlAttribute(Writable ? "True" : "False");
}

void TdmLibXML_project::WriteObjectElement(ProjectXmlSink& Out, const Component* Object, std::string_view Name) {
    if (!Object) return;
    if (const auto* list = dynamic_cast<const TBunList*>(Object); list && list->GetCount() == 0) return;
    // The class name is also the key for reading: FindProjectNode looks for the project's element
    // by ClassName, so renaming the class would make it miss that element in existing files.
    const std::string& cls = Object->ClassName();
    std::string start = "<" + cls;
    if (!Name.empty()) start += " name=" + QuotedXmlAttribute(Name);
    Out.Write(start + ">" + kLineEnd);
    WritePropertyElements(Out, *Object);
    WriteNonPublishedParts(Out, *Object);
    Out.Write("</" + cls + ">" + kLineEnd);
}

void TdmLibXML_project::WritePropertyElements(ProjectXmlSink& Out, const Component& Object) {
    for (const PropInfo& prop : Object.GetClassInfo().Properties()) {
        // The object's name can still reach the document as the name attribute of its own element,
        // when the caller of WriteObjectElement passes one.
        if (SameText(prop.name, "Name") || SameText(prop.name, "Tag")) continue;
        // Sets are no kind of the model's published properties; an unreadable property has nothing
        // to write.
        if (prop.kind == PropKind::Set || !prop.readable) continue;
        const std::string type = TypeAttribute(KindName(prop.kind));
        // The order of the tests matters: string lists and class-typed properties leave the loop
        // before the check for a write accessor, so they are dealt with even when they have none.
        if (prop.kind == PropKind::StringList) {
            // A string list is always there; it is written whatever its accessors.
            Out.Write("<" + prop.name + type + ClassAttribute("TStringList") + ">" +
                      Escaped(CommaText(GetStringsProp(Object, prop)), false) + "</" + prop.name + ">" + kLineEnd);
            continue;
        }
        if (prop.kind == PropKind::Class) {
            if (const Component* value = GetObjectProp(Object, prop))
                WriteClassProperty(Out, Object, prop, type, *value);
            else
                AddNotTransferredEntry(prop.name, prop.typeName, "published class - TdmLibXML_project", "tkClass", "0",
                                       notTransferred_);
            continue;
        }
        if (!prop.writable) continue;
        // Both attributes say "True" whenever this line is reached, since properties lacking
        // either accessor were passed over above.
        Out.Write("<" + prop.name + type + ReadAttribute(prop.readable) + WriteAttribute(prop.writable) + ">" +
                  ProjectXmlValueText(Object, prop) + "</" + prop.name + ">" + kLineEnd);
    }
}

void TdmLibXML_project::WriteClassProperty(ProjectXmlSink& Out, const Component& Owner, const PropInfo& Prop,
                                           std::string_view TypeAttr, const Component& Value) {
    if (Value.InheritsFrom("TWingWall")) {
        // No line end follows the start tag, so the nested element opens on the same line.
        // WriteObjectElement ends its own last line, which puts the closing tag below on a line of
        // its own.
        Out.Write("<" + Prop.name + std::string(TypeAttr) + ClassAttribute("TWingWall") + ">");
        WriteObjectElement(Out, &Value);
        Out.Write("</" + Prop.name + ">" + kLineEnd);
        return;
    }
    AddNotHandledEntry("published", Value.ClassName(), notHandled_);
    AddNotTransferredEntry(Prop.name, Value.ClassName(), "published", Owner.ClassName(), "", notTransferred_);
}

void TdmLibXML_project::WriteNonPublishedParts(ProjectXmlSink& Out, const Component& Object) {
    // The result tells whether the object's class was handled. On false the export goes on, and
    // the class is noted in both lists.
    if (WriteProjectXmlExtras(*this, Out, Object)) return;
    AddNotHandledEntry("non-published", Object.ClassName(), notHandled_);
    AddNotTransferredEntry("", Object.ClassName(), "non-published", "", "", notTransferred_);
}

void ExportProjectXml(const std::string& FileName, const TProject* Project, std::string_view RootName,
                      std::string_view RootAttributes, ProjectXmlExportLists* Lists) {
    if (!Project) return;

    class FileSink : public ProjectXmlSink {
    public:
        explicit FileSink(const std::string& Path) : file(Path) {}
        void Write(std::string_view Text) override { file.Write(Text); }
        AtomicFileWriter file;
    };

    FileSink out(FileName);
    out.Write(std::string(kHeader) + kLineEnd);
    const std::string root(RootName);
    // RootAttributes follows the root name directly, so it has to bring its own leading space, as
    // " name=" does in ExportProjectXmlFile. With an empty RootName the attributes are dropped
    // too.
    if (!root.empty()) out.Write("<" + root + std::string(RootAttributes) + ">" + kLineEnd);
    TdmLibXML_project xml(Lists ? &Lists->NotHandled : nullptr, Lists ? &Lists->NotExported : nullptr);
    // A failure leaves the temporary file to the writer, which removes it: the old file stays.
    xml.WriteObjectElement(out, Project);
    if (!root.empty()) out.Write("</" + root + ">" + kLineEnd);
    out.file.Commit();
}

// ---- Reader

XmlNode TdmLibXML_project::FindProjectNode(const std::string& FileName, const TProject* Project) {
    if (!Project) return {};
    // The parsed document is held in a member, so it lives on after this call for as long as the
    // reader does. A second call replaces it.
    xmlDoc_ = std::make_unique<XmlDocument>(XmlText::FromString(ReadFileBytes(FileName), ExtractFileName(FileName)));
    const XmlNode root = xmlDoc_->Root();
    // The search below the root fits a document with a wrapping element; the root itself fits one
    // exported with an empty RootName, where the project's element is the document element.
    if (const XmlNode node = root.Child(Project->ClassName())) return node;
    return root;
}

void TdmLibXML_project::ReadObjectElement(Component* Object, const XmlNode& Element) {
    if (!Object || !Element) return;
    ReadPropertyElements(*Object, Element);
    // Setting the height or the length worked the area out anew; the document's area wins.
    if (auto* element = dynamic_cast<TElement*>(Object)) {
        // Properties are set in the order of the document, so a height that follows elArea would
        // replace the area read. Reading elArea once more makes the result independent of that
        // order.
        const XmlNode area = Element.Child("elArea");
        if (const std::optional<std::string> value = area.Value()) {
            try {
                element->elArea = static_cast<float>(TextToFloat(*value));
            } catch (const std::exception& e) {
                throw XmlError(e.what() + area.Where());
            }
        }
    }
    // Property elements and further parts are siblings in one element, so both readers get the
    // same children and have to pass over what belongs to the other.
    ReadNonPublishedParts(Element.Children(), *Object);
}

void TdmLibXML_project::ReadPropertyElements(Component& Object, const XmlNode& Element) {
    const ClassInfo& info = Object.GetClassInfo();
    // The loop follows the document and not the property table. A property without an element
    // keeps its value, a repeated value element sets it again, and a name without a property is
    // skipped without a note.
    for (const XmlNode& child : Element.Children()) {
        const PropInfo* prop = info.FindProperty(child.Name());
        if (!prop) continue;
        try {
            if (prop->kind == PropKind::Class) {
                // An object already in place is left as it is and not noted; an empty slot goes on
                // to the wing wall test. A second element for the same wing wall therefore changes
                // nothing once the first has created it.
                if (GetObjectProp(Object, *prop)) continue;
                if (prop->typeName == "TWingWall") {
                    ReadWingWall(Object, *prop, Element, child);
                    continue;
                }
                const std::string note = "published-class-propName [propClass = TClass]";
                AddNotHandledEntry(note, prop->typeName, notHandled_);
                AddNotTransferredEntry(child.Name(), Object.ClassName(), note, Object.ClassName(),
                                       SingleText(child).value_or(prop->typeName), notTransferred_);
                continue;
            }
            if (!prop->writable) continue;
            // An element without a value leaves the property as it was.
            if (const std::optional<std::string> value = child.Value()) ReadValue(Object, *prop, *value);
        } catch (const XmlError&) {
            // An error from a nested object arrives with its place already in the message. Passing
            // it on unchanged keeps the innermost place and stops the outer elements from adding
            // theirs.
            throw;
        } catch (const std::exception& e) {
            throw XmlError(e.what() + child.Where());
        }
    }
}

void TdmLibXML_project::ReadValue(Component& Object, const PropInfo& Prop, const std::string& Value) {
    switch (Prop.kind) {
        case PropKind::Boolean:
        case PropKind::Enumeration:
            // A name the type does not know gives its first value.
            SetOrdProp(Object, Prop, std::max(0, XmlEnumValueIndex(Prop, Value)));
            break;
        case PropKind::String: SetStrProp(Object, Prop, ProjectXmlUntext(Value)); break;
        case PropKind::StringList: SetStringsProp(Object, Prop, FromCommaText(Value)); break;
        case PropKind::Integer: {
            // The text is read as a floating-point number and cut towards zero: "3.9" gives 3,
            // "-3.9" gives -3.
            const double number = std::trunc(TextToFloat(Value));
            // Written as a negation so that NaN, for which both comparisons are false, is refused
            // as well. The test has to come before the cast, because casting a double outside the
            // integer's range is undefined behaviour.
            if (!(number >= static_cast<double>(Prop.minValue) && number <= static_cast<double>(Prop.maxValue)))
                throw RangeError("Property " + Prop.name + ": " + Trim(Value) + " is out of range");
            SetOrdProp(Object, Prop, static_cast<std::int64_t>(number));
            break;
        }
        case PropKind::Float: {
            const double number = TextToFloat(Value);
            // The model never holds infinities or NaN; a file must not bring them in.
            if (!std::isfinite(number)) throw ConversionError("'" + Value + "' is not a valid floating point value");
            SetFloatProp(Object, Prop, number);
            break;
        }
        default: break;
    }
}

void TdmLibXML_project::ReadWingWall(Component& Wall, const PropInfo& Prop, const XmlNode& WallElement,
                                     const XmlNode& Child) {
    const XmlNode has = WallElement.Child("ewHasWingWalls");
    const std::optional<std::string> value = has.Value();
    // The flag comes from the wall's element in the document and not from the wall object, so it
    // may stand before or after the wing wall. Without it, or with a false one, the slot stays
    // empty even if Child holds a wing wall.
    if (!value || !TextToBool(*value)) return;
    std::unique_ptr<Component> wing = CreateComponent("TWingWall", &Wall, false);
    // The plain pointer has to be taken before the move below empties wing. The new object is
    // attached first and filled afterwards; if Child has no TWingWall element, it stays as it was
    // created.
    Component* read = wing.get();
    SetObjectProp(Wall, Prop, std::move(wing));
    ReadObjectElement(read, Child.Child("TWingWall"));
}

void TdmLibXML_project::ReadNonPublishedParts(const std::vector<XmlNode>& Children, Component& Object) {
    if (ReadProjectXmlExtras(*this, Children, Object)) return;
    AddNotHandledEntry("non-published [triggers by from TdmLibXML_project.fromXML]", Object.ClassName(), notHandled_);
    AddNotTransferredEntry("UNKNOWN", Object.ClassName(), "non-published [triggers by TdmLibXML_project.fromXML]",
                           Object.ClassName(), "UNKNOWN", notTransferred_);
}

void ImportProjectXml(const std::string& FileName, TProject* Project, ProjectXmlImportLists* Lists) {
    if (!Project) return;
    // Without Lists both pointers are null and the noting functions do nothing. One object serves
    // both calls below, as it owns the document that the node comes from.
    TdmLibXML_project xml(Lists ? &Lists->NotHandled : nullptr, Lists ? &Lists->NotImported : nullptr);
    const XmlNode node = xml.FindProjectNode(FileName, Project);
    xml.ReadObjectElement(Project, node);
}

// ---- Commands

namespace {

// The temperature and climate files and the module lists as the project's data gives them.
void BringUpToDate(TProject& Project) {
    // Export runs this before writing, so that the document gets the refreshed data; import runs
    // it after reading, when the values it works from are in place.
    Project.UpdateTemperatureFile();
    Project.SetWeatherFile();
    Project.CollectUnusedModules();
    Project.CollectModules();
    // The unused modules decide what a save drops; outside a save the list stays empty.
    Project.UnusedModules.clear();
}

}  // namespace

void ExportProjectXmlFile(TProject& Project, const std::string& FileName, const std::string& DefaultName) {
    ProjectXmlExportLists lists;
    // True when the project has no name of its own and this function lends it one, which it then
    // has to take back.
    const bool nameGiven = Project.prProjectName.empty();
    if (nameGiven) Project.prProjectName = DefaultName;
    try {
        BringUpToDate(Project);
        ExportProjectXml(FileName, &Project, "Project", " name=" + QuotedXmlAttribute(FileName), &lists);
    } catch (...) {
        // The name is taken back before the lists are written, here and on the normal path, so an
        // error in writing them cannot leave DefaultName in the project.
        if (nameGiven) Project.prProjectName.clear();
        WriteExportDebugLists(&lists);
        throw;
    }
    if (nameGiven) Project.prProjectName.clear();
    WriteExportDebugLists(&lists);
}

std::unique_ptr<TProject> ImportProjectXmlFile(const std::string& FileName) {
    // Declared before the project and so destroyed after it: on an error the unfinished project
    // goes while IsLoading is still set, and then the old counter and variation are put back.
    ImportScope scope;
    ProjectXmlImportLists lists;
    std::unique_ptr<TProject> project = TProject::make(nullptr, false);
    project->FileName = FileName;
    ImportProjectXml(FileName, project.get(), &lists);
    // Still runs with IsLoading set, since scope ends with the function.
    BringUpToDate(*project);
    WriteImportDebugLists(&lists);
    // Comes after the steps that can fail, so an error in bringing the project up to date or in
    // writing the lists still restores the program's state.
    scope.HandOver();
    return project;
}

}  // namespace zor
