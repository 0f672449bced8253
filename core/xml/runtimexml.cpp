#include "xml/runtimexml.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/globals.h"
#include "objects/properties.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "xml/xmltext.h"

namespace zor {

namespace {

const std::array<const char*, ModuleTypeCount> kModuleElementNames = {
    "Lighting",     "HotwaterSystem", "WaterSystem", "SpaceHeatingSystem", "Appliances",
    "ZEHLighting",  "ZEHCooling",     "ZEHScenario", "Embodied",           "BackwardDesign"};

constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
constexpr const char* kLineEnd = "\r\n";

// The value of the first child of exactly that name, when it has one.
std::optional<std::string> NamedValue(const XmlNode& Parent, std::string_view Name, XmlNode* Node = nullptr) {
    const XmlNode child = Parent.Child(Name);
    if (Node) *Node = child;
    return child.Value();
}

// The open project's program-wide state that reading a document changes; put back when the
// document cannot be read.
class OpenProjectState {
public:
    void Restore() const {
        ProgramContext& program = Program();
        program.gbLastCode = lastCode_;
        program.CurrentDV = currentDV_;
        program.DataCheckWarnings = warnings_;
        program.RainfallSeries = rainfall_;
    }

private:
    int lastCode_ = Program().gbLastCode;
    TDesignVariation* currentDV_ = Program().CurrentDV;
    std::vector<std::string> warnings_ = Program().DataCheckWarnings;
    std::vector<float> rainfall_ = Program().RainfallSeries;
};

// The highest integer held by an element named boCode (in any letter case) anywhere under Root;
// 0 without one. Walked without recursion: a file may nest as deep as it likes.
int HighestCodeIn(const XmlNode& Root) {
    int highest = 0;
    std::vector<XmlNode> pending{Root};
    while (!pending.empty()) {
        const XmlNode node = pending.back();
        pending.pop_back();
        for (const XmlNode& child : node.Children()) {
            if (!SameText(child.Name(), "boCode")) {
                pending.push_back(child);
                continue;
            }
            try {
                highest = std::max(highest, TextToInt(child.Value().value_or("")));
            } catch (const std::exception&) {
                // Not a code: the reading of the element reports it.
            }
        }
    }
    return highest;
}

}  // namespace

int XmlIntValue(const XmlNode& Node) {
    try {
        return TextToInt(Node.Value().value_or(""));
    } catch (const ConversionError& e) {
        throw XmlError(e.what() + Node.Where());
    }
}

double XmlFloatValue(const XmlNode& Node) {
    const std::string text = Node.Value().value_or("");
    double number = 0;
    try {
        number = TextToFloat(text);
    } catch (const ConversionError& e) {
        throw XmlError(e.what() + Node.Where());
    }
    // The model never holds infinities or NaN; a file must not bring them in.
    if (!std::isfinite(number)) throw XmlError("'" + text + "' is not a valid floating point value" + Node.Where());
    return number;
}

const char* ModuleElementName(TModuleTypes Type) {
    const auto i = static_cast<std::size_t>(Type);
    if (i >= kModuleElementNames.size()) throw InternalError("Internal error: ModuleElementName - no module");
    return kModuleElementNames[i];
}

// ---- Writing

std::string TdmLibXML::IndentText() const {
    return IndentLevel > 0 ? std::string(static_cast<std::size_t>(IndentLevel), ' ') : std::string();
}

std::string TdmLibXML::OpenTag(std::string_view Name) const {
    return IndentText() + "<" + std::string(Name) + ">" + kLineEnd;
}

std::string TdmLibXML::CloseTag(std::string_view Name) const {
    return IndentText() + "</" + std::string(Name) + ">" + kLineEnd;
}

std::string TdmLibXML::ValueElement(std::string_view Name, std::string_view Value) const {
    const std::string name(Name);
    return IndentText() + "<" + name + ">" + std::string(Value) + "</" + name + ">" + kLineEnd;
}

std::string TdmLibXML::WritePublishedProperties(const Component* Object) const {
    std::string out;
    if (!Object) return out;
    for (const PropInfo& prop : Object->GetClassInfo().Properties()) {
        // The component's own two are no data of the model.
        if (SameText(prop.name, "Name") || SameText(prop.name, "Tag")) continue;
        if (!prop.readable) continue;
        std::string value;
        switch (prop.kind) {
            case PropKind::Boolean: value = BoolText(GetOrdProp(*Object, prop) != 0); break;
            case PropKind::Enumeration: value = GetEnumProp(*Object, prop); break;
            case PropKind::Float: value = FloatText(GetFloatProp(*Object, prop), RuntimeFloats); break;
            case PropKind::Integer: value = std::to_string(GetOrdProp(*Object, prop)); break;
            case PropKind::String: value = EscapeXmlText(GetStrProp(*Object, prop)); break;
            // Objects and string lists travel in the explicit elements of their owners.
            default: continue;
        }
        out += ValueElement(prop.name, value);
    }
    return out;
}

std::string TdmLibXML::WriteObjectElement(std::string_view Name, const Component* Object) {
    std::string out = OpenTag(Name);
    IndentLevel += IndentStep;
    out += WritePublishedProperties(Object);
    IndentLevel -= IndentStep;
    return out + CloseTag(Name);
}

std::string TdmLibXML::WriteRuntimeXml(const TProject* Project) {
    std::string text = std::string(kDeclaration) + kLineEnd;
    if (!Project) return text;
    text += OpenTag("Project");
    IndentLevel = 2;
    text += WritePublishedProperties(Project);
    const TDesignVariation* current = Project->Current();
    text += ValueElement("prCurrentDesVariationCode", std::to_string(current ? current->boCode : -1));
    text += ValueElement("prDesVariationIndex", std::to_string(Project->CurrentIndex()));
    // Module names are plain words, but a damaged project file may carry anything.
    text += ValueElement("prModules", EscapeXmlText(CommaText(Project->prModules)));
    text += ValueElement("gbLastCode", std::to_string(Program().gbLastCode));
    const TDesignVariations& variations = *Project->DesignVariations;
    for (int i = 0; i < variations.GetCount(); ++i) text += WriteDesignVariation(variations.GetItem(i));
    IndentLevel = 0;
    text += CloseTag("Project");
    return Utf8ToXmlLatin1(text);
}

// ---- Reading

void TdmLibXML::ReadPublishedProperties(Component& Object, const XmlNode& Element) {
    const ClassInfo& info = Object.GetClassInfo();
    for (const XmlNode& child : Element.Children()) {
        if (child.ChildNodeCount() > 1) continue;  // a container
        const std::optional<std::string> value = child.Value();
        if (!value) continue;
        const PropInfo* prop = info.FindProperty(child.Name());
        if (!prop || !prop->readable || !prop->writable) continue;
        try {
            switch (prop->kind) {
                case PropKind::Boolean:
                case PropKind::Enumeration: {
                    const int index = XmlEnumValueIndex(*prop, *value);
                    if (index < 0) throw XmlError("Invalid property element: " + *value + child.Where());
                    SetOrdProp(Object, *prop, index);
                    break;
                }
                case PropKind::String: SetStrProp(Object, *prop, UnescapeXmlText(*value)); break;
                case PropKind::Integer: {
                    const int number = TextToInt(*value);
                    SetOrdProp(Object, *prop, number);
                    if (prop->name == "boCode") highestCodeRead_ = std::max(highestCodeRead_, number);
                    break;
                }
                case PropKind::Float: SetFloatProp(Object, *prop, XmlFloatValue(child)); break;
                default: break;  // objects and string lists: their owners' explicit elements
            }
        } catch (const XmlError&) {
            throw;
        } catch (const std::exception& e) {
            throw XmlError(e.what() + child.Where());
        }
    }
}

bool TdmLibXML::HasModuleElement(TModuleTypes Type, const std::vector<XmlNode>& Children) {
    const std::string name = ModuleElementName(Type);
    return std::any_of(Children.begin(), Children.end(), [&](const XmlNode& child) { return child.Name() == name; });
}

void TdmLibXML::AddModulesFromXml(TDesignVariation& Variation, const std::vector<XmlNode>& Children) {
    for (const TModuleTypes type : {mtHotwater, mtWater, mtHeating, mtZEHAppliance, mtZEHLighting})
        if (HasModuleElement(type, Children)) Variation.AddModule(TConfigModules::ModuleName(type), true);
}

void TdmLibXML::ChooseCurrentVariation(TProject& Project, const XmlNode& Root) {
    const TDesignVariations& variations = *Project.DesignVariations;
    XmlNode node;
    if (const auto code = NamedValue(Root, "prCurrentDesVariationCode", &node)) {
        const int wanted = XmlIntValue(node);
        for (int i = 0; i < variations.GetCount(); ++i) {
            if (variations.GetItem(i)->boCode == wanted) {
                Project.SetCurrentDV(i);
                return;
            }
        }
    }
    if (const auto index = NamedValue(Root, "prDesVariationIndex", &node)) {
        const int i = XmlIntValue(node);
        if (i < 0 || i >= variations.GetCount())
            throw XmlError("List index out of bounds (" + std::to_string(i) + ")" + node.Where());
        Project.SetCurrentDV(i);
    }
}

void TdmLibXML::ReadDocument(TProject& Project, const XmlDocument& Document) {
    const XmlNode root = Document.Root();
    // A project needs a current design variation; a document without one is refused before any
    // of it is read.
    if (!root || !root.Child("DesignVariation")) {
        const std::string& name = Document.Source().SourceName;
        throw XmlError((name.empty() ? std::string("The XML text") : name) + " holds no design variation");
    }
    highestCodeRead_ = 0;
    XmlNode node;
    int fileCounter = Program().gbLastCode;
    if (NamedValue(root, "gbLastCode", &node)) fileCounter = XmlIntValue(node);
    // Objects are made with fresh codes that the file's own then replace. Drawn above the highest
    // code the file holds rather than above its counter, the codes of what the file does not
    // describe come out the same on every import of the same text, so that a project read and
    // written again gives the same text again.
    Program().gbLastCode = HighestCodeIn(root);
    ReadPublishedProperties(Project, root);
    if (const auto modules = NamedValue(root, "prModules")) SetCommaText(Project.prModules, *modules);
    ConfigModules().AddModules(Project.prModules, Project.StoredModules);
    for (const XmlNode& child : root.Children()) {
        if (child.Name() != "DesignVariation") continue;
        TDesignVariation* variation = Project.AddDesignVariation(false);
        AddModulesFromXml(*variation, child.Children());
        ReadDesignVariation(variation, child);
    }
    ChooseCurrentVariation(Project, root);
    // A counter below the codes the file holds would hand them out again to new objects.
    Program().gbLastCode = std::max({Program().gbLastCode, fileCounter, highestCodeRead_});
}

void TdmLibXML::ReadRuntimeXml(TProject& Project, std::string Text) {
    ReadRuntimeXml(Project, XmlText::FromString(std::move(Text)));
}

void TdmLibXML::ReadRuntimeXml(TProject& Project, XmlText Text) {
    const OpenProjectState state;
    try {
        const XmlDocument document(std::move(Text));
        ReadDocument(Project, document);
    } catch (...) {
        try {
            // Modules switched on for this document alone go off again.
            Project.SwitchModulesOff();
        } catch (const std::exception&) {
            // Their tables stay loaded; the open project is what matters here.
        }
        state.Restore();
        throw;
    }
}

// ---- Files

XmlText JoinRuntimeXmlLines(std::string_view Bytes, std::string SourceName) {
    XmlText out;
    out.SourceName = std::move(SourceName);
    out.LineStarts.clear();
    std::size_t start = 0;
    while (start < Bytes.size()) {
        std::size_t end = Bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = Bytes.size();
        out.LineStarts.push_back(out.Text.size());
        out.Text += Latin1ToUtf8(Bytes.substr(start, end - start));
        if (end < Bytes.size() && Bytes[end] == '\r' && end + 1 < Bytes.size() && Bytes[end + 1] == '\n') ++end;
        start = end + 1;
    }
    if (out.LineStarts.empty()) out.LineStarts.push_back(0);
    return out;
}

void ExportRuntimeXml(TProject& Project, const std::string& FileName, bool Feedback) {
    TdmLibXML xml;
    xml.Feedback = Feedback;
    Project.CollectUnusedModules();
    Project.CollectModules();
    // The unused modules decide what a save drops; outside a save the list stays empty.
    Project.UnusedModules.clear();
    WriteFileAtomically(FileName, xml.WriteRuntimeXml(&Project) + kLineEnd);
}

std::unique_ptr<TProject> ImportRuntimeXml(const std::string& FileName) {
    XmlText text = JoinRuntimeXmlLines(ReadFileBytes(FileName), ExtractFileName(FileName));
    ProgramContext& program = Program();
    const bool loading = program.IsLoading;
    const OpenProjectState state;
    program.IsLoading = true;
    std::unique_ptr<TProject> project;
    try {
        project = TProject::make(nullptr, false);
        TdmLibXML xml;
        xml.ReadRuntimeXml(*project, std::move(text));
        project->CollectUnusedModules();
        project->CollectModules();
        project->UnusedModules.clear();
        if (project->FileName.empty()) project->FileName = FileName;
    } catch (...) {
        project.reset();
        state.Restore();
        program.IsLoading = loading;
        throw;
    }
    program.IsLoading = loading;
    return project;
}

}  // namespace zor
