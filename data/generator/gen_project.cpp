// project SOURCE OUTPUT: a project file from the readable description of a house (gen_project.h
// gives the layout). The house is built the way the program builds one, with the model classes and
// their property tables, so the description needs no code per class and the file is the program's
// own.
#include "gen_project.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "building/designvariation.h"
#include "building/element.h"
#include "building/floorceiling.h"
#include "building/project.h"
#include "config/configuration.h"
#include "config/startup.h"
#include "constructions/constructionlibrary.h"
#include "objects/properties.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"

using namespace zor;

namespace zorgen {

namespace {

// What an integer property that holds a code is given as.
enum class Ref { None, Construction, Shading, Zone, ZoneOrPseudo, ParentZone, Refused };

// An exact-name lookup, so a property missing from the table comes back as Ref::None and its text
// is later read as a plain number. A model property that starts to hold a code therefore needs an
// entry here, or descriptions would have to give the raw code. Refused entries are stopped in
// ApplyAttributes and never reach Resolve.
Ref RefOf(const std::string& Property) {
    static const std::map<std::string, Ref> refs = {
        {"elConstruction", Ref::Construction}, {"exFixedShade", Ref::Shading},
        {"fcAdjZoneAbove", Ref::ZoneOrPseudo}, {"fcAdjZoneBelow", Ref::ZoneOrPseudo},
        {"inAdjZoneA", Ref::ZoneOrPseudo},     {"inAdjZoneB", Ref::ZoneOrPseudo},
        {"skZoneLit", Ref::Zone},
        // A floor/ceiling belongs to the zone on whose floors or ceilings page it was entered; every
        // other element takes its zone from the list that holds it.
        {"elParentZone", Ref::ParentZone},
        // Codes the model draws or its lists give: a description never sets them.
        {"boCode", Ref::Refused}, {"boExtCode", Ref::Refused},
        {"wiParentWall", Ref::Refused}, {"doParentWall", Ref::Refused}, {"olParentWall", Ref::Refused},
        {"skParentRoof", Ref::Refused}, {"dvTemperatureFile", Ref::Refused},
    };
    const auto it = refs.find(Property);
    return it == refs.end() ? Ref::None : it->second;
}

// The user interface while a house is built: the simple-roof generator talks to the assessor, and
// what it says is checked here rather than shown. The caller's interface comes back afterwards.
class QuietInterface {
public:
    // The current interface is remembered in the initializer list, before the body installs the
    // recorder; the other way round the destructor would put back the recorder itself.
    QuietInterface() : previous_(&UI()) { SetUserInterface(&recording); }
    ~QuietInterface() { SetUserInterface(previous_); }
    // The installed interface is the address of this object's own recording member, and a copy
    // would also restore previous_ a second time, so copying is ruled out.
    QuietInterface(const QuietInterface&) = delete;
    QuietInterface& operator=(const QuietInterface&) = delete;
    RecordingUserInterface recording;

private:
    UserInterface* previous_;
};

// An error that already names its source line.
class SourceError : public ZorError {
public:
    using ZorError::ZorError;
};

// Turns one description into one project by walking the XML in document order and setting
// properties as it goes. Names are resolved at the moment they are met, so whatever an attribute
// refers to must have been described earlier. An instance is good for one Build, which moves the
// project out.
class HouseBuilder {
public:
    // Only a view of Text and a reference to the recorder's message list are kept, so both must
    // outlive the builder.
    HouseBuilder(std::string_view Text, const std::string& Source, RecordingUserInterface& Messages)
        : text_(Text), source_(Source), messages_(Messages.messages) {}

    std::unique_ptr<TProject> Build() {
        pugi::xml_document doc;
        const pugi::xml_parse_result parsed = doc.load_buffer(text_.data(), text_.size());
        // No node exists yet when parsing fails, so the line comes from the parser's own offset
        // instead of going through Fail.
        if (!parsed)
            throw SourceError(source_ + ":" + std::to_string(LineAt(static_cast<std::size_t>(parsed.offset))) +
                              ": " + parsed.description());
        const pugi::xml_node root = doc.document_element();
        if (std::string_view(root.name()) != "TProject") Fail(root, "the description starts with TProject");
        // The project takes code 1 whatever was built before, so every build writes the same file.
        Program().gbLastCode = 0;
        project_ = TProject::make(nullptr, true);
        // "current" is no property and names a variation that has not been built yet, so it is
        // passed over here and looked up once all variations stand.
        ApplyAttributes(*project_, root, {"current"});
        for (const pugi::xml_node& node : root.children()) {
            if (node.type() != pugi::node_element) continue;
            if (std::string_view(node.name()) != "TDesignVariation") Fail(node, "a TProject holds TDesignVariation");
            BuildVariation(node);
        }
        if (project_->DesignVariations->GetCount() == 0) Fail(root, "the project has no TDesignVariation");
        if (const pugi::xml_attribute current = root.attribute("current")) {
            const auto it = variations_.find(current.value());
            if (it == variations_.end()) Fail(root, "no variation \"" + std::string(current.value()) + "\" to make current");
            project_->SetCurrentDV(it->second.index);
        }
        return std::move(project_);
    }

private:
    // What is needed to come back to a variation: its XML node, which is replayed for variations
    // based on it, and its position in DesignVariations for SetCurrentDV. The node is a light
    // handle into the document local to Build, so it is valid only while Build runs.
    struct Variation {
        pugi::xml_node node;
        int index = 0;
    };

    int LineAt(std::size_t Offset) const {
        Offset = std::min(Offset, text_.size());
        return 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(Offset), '\n'));
    }
    // When the parser can't tell a node's offset it returns -1, which the cast makes huge, and
    // LineAt then reports the last line. Being noreturn lets the callers go on without a return or
    // break after a failure.
    [[noreturn]] void Fail(const pugi::xml_node& Node, const std::string& What) const {
        throw SourceError(source_ + ":" + std::to_string(LineAt(static_cast<std::size_t>(Node.offset_debug()))) +
                          ": " + What);
    }
    // A missing attribute and an empty one are treated alike, so callers can rely on text that is
    // not empty.
    std::string Required(const pugi::xml_node& Node, const char* Attribute) const {
        const pugi::xml_attribute a = Node.attribute(Attribute);
        if (!a || std::string_view(a.value()).empty())
            Fail(Node, std::string(Node.name()) + " needs " + Attribute);
        return a.value();
    }
    // A construction name after the replacements of the variation being built.
    std::string Replaced(const std::string& Name) const {
        // One lookup, without following chains: with A replaced by B and B by C, the name A gives
        // B.
        const auto it = replacements_.find(Name);
        return it == replacements_.end() ? Name : it->second;
    }

    // ---- Variations ----

    void BuildVariation(const pugi::xml_node& Node) {
        // Replacements are gathered before Describe runs because the base's description is
        // replayed first and must already see the new names. They are cleared for each variation
        // so that one variation's replacements do not leak into the next.
        const std::string name = Required(Node, "boName");
        if (variations_.count(name)) Fail(Node, "a second variation \"" + name + "\"");
        dv_ = project_->AddDesignVariation(true);
        // The variation has just been added at the end of the list, so the count less one is its
        // index.
        variations_[name] = {Node, project_->DesignVariations->GetCount() - 1};
        replacements_.clear();
        CollectReplacements(Node, {});
        Describe(Node);
    }

    const pugi::xml_node& BaseOf(const pugi::xml_node& Node) const {
        const std::string base = Node.attribute("basedOn").value();
        const auto it = variations_.find(base);
        // The variation being built is already registered, so naming itself as its base has to be
        // caught separately from an unknown name. One that stands further down is not registered
        // yet and fails as unknown.
        if (it == variations_.end() || it->second.node == Node)
            Fail(Node, "no variation \"" + base + "\" described before to base this one on");
        return it->second.node;
    }

    // The replacements of a variation and of those it is based on; its own win.
    void CollectReplacements(const pugi::xml_node& Node, std::set<std::string> Seen) {
        if (!Seen.insert(Node.attribute("boName").value()).second) Fail(Node, "variations based on each other");
        // emplace keeps an entry that is already there, and a variation's own lines are read
        // before those of its base. If the base replaces A by B and this one replaces A by C, A
        // becomes C. Within one variation the first line for a name counts.
        for (const pugi::xml_node& line : Node.children("Construction"))
            if (const pugi::xml_attribute old = line.attribute("replaces"))
                replacements_.emplace(old.value(), Required(line, "name"));
        if (Node.attribute("basedOn")) CollectReplacements(BaseOf(Node), Seen);
    }

    void Describe(const pugi::xml_node& Node) {
        // The base is described first, on the same dv_, so this variation's attributes then
        // overwrite the base's while its list objects are added after the base's. With a chain of
        // bases the recursion starts at the root one.
        if (Node.attribute("basedOn")) Describe(BaseOf(Node));
        ApplyAttributes(*dv_, Node, {"basedOn"});
        Children(*dv_, Node);
    }

    void DeclareConstruction(const pugi::xml_node& Node) {
        const std::string typeName = Required(Node, "type");
        // The type names are taken from the enumeration behind this property, so the builder keeps
        // no list of its own. FindValueName gives a negative number for an unknown name.
        const PropInfo* types = FindClassInfo("TDesignVariation")->FindProperty("dvLastUsedConstructionType");
        const int type = types->FindValueName(typeName);
        if (type < 0) Fail(Node, "no construction type " + typeName);
        // Suppose the base declares A and this variation has a line with name B that replaces A.
        // Replaying the base's line turns A into B and loads B, and elements asking for A get B as
        // well. The variation's own line then finds B in the list and stops at the check below.
        const std::string name = Replaced(Required(Node, "name"));
        for (const pugi::xml_attribute& a : Node.attributes()) {
            const std::string_view n = a.name();
            if (n != "type" && n != "name" && n != "replaces") Fail(Node, std::string("Construction has no attribute ") + a.name());
        }
        const auto ct = static_cast<TConstructionType>(type);
        TConstructions& list = *dv_->Constructions(ct);
        // Declaring an entry again is no error; the first copy stays, with the code that elements
        // may already hold.
        if (list.getByBoName(name, false)) return;
        const std::string& file = Program().Configuration->LibraryNames[ct];
        std::unique_ptr<TLibrary> library = MakeLibraryFor(file, &list);
        if (!library) Fail(Node, "no library class for \"" + file + "\"");
        library->Load();
        TConstruction* entry = library->Find(name);
        if (!entry) Fail(Node, "the " + typeName + " library \"" + file + "\" has no entry \"" + name + "\"");
        std::unique_ptr<TBunObject> made = list.NewItem(true);
        // The library goes away at the end of this method, so its entry is copied into a new item
        // that the variation's list owns.
        made->CopyFrom(*entry, true);
        // Set after the copy, so the item carries exactly the name Resolve will search for when an
        // element gives its elConstruction.
        made->boName = name;
        list.Add(std::move(made));
    }

    // ---- Objects and their children ----

    // The list of Parent that holds objects of the class; nullptr when Parent holds none.
    static TBunList* ListFor(Component& Parent, std::string_view Class) {
        // The nesting rules of the description in one place: the parent's dynamic type picks the
        // branch and the element name must match exactly. A known parent with a class it does not
        // hold also ends at nullptr, which the callers turn into an error. A new class that can be
        // nested needs a line here.
        if (auto* dv = dynamic_cast<TDesignVariation*>(&Parent)) {
            if (Class == "TZone") return dv->Zones.get();
            if (Class == "TShading") return dv->Shadings.get();
            if (Class == "TElmFloorCeiling") return dv->FloorCeilings.get();
            if (Class == "TElmInternalWall") return dv->InternalWalls.get();
        } else if (auto* zone = dynamic_cast<TZone*>(&Parent)) {
            if (Class == "TElmExternalWall") return zone->ExternalWalls.get();
            if (Class == "TElmRoof") return zone->Roofs.get();
        } else if (auto* wall = dynamic_cast<TElmExternalWall*>(&Parent)) {
            if (Class == "TElmWindow") return wall->Windows.get();
            if (Class == "TElmDoor") return wall->Doors.get();
            if (Class == "TElmOpaqueLouvre") return wall->OpaqueLouvres.get();
        } else if (auto* roof = dynamic_cast<TElmRoof*>(&Parent)) {
            if (Class == "TElmSkylight") return roof->Skylights.get();
        }
        return nullptr;
    }

    // The one object of the class that the variation owns, described in place.
    Component* OwnedObject(Component& Parent, std::string_view Class) const {
        // Nothing is created for these two. The attributes go onto the object the variation
        // already has, so a variation based on another can change single values and keep the rest.
        auto* dv = dynamic_cast<TDesignVariation*>(&Parent);
        if (!dv) return nullptr;
        if (Class == "TVentilation") return dv->Ventilation.get();
        if (Class == "TThermostat") return dv->Thermostat.get();
        return nullptr;
    }

    // Handles each child element in document order, going from the special forms to the general
    // ones: string lists, constructions, simple roofs, owned objects, then list items.
    // Constructions, shading schemes and zones have to stand before the elements that name them,
    // as nothing is resolved later.
    void Children(Component& Parent, const pugi::xml_node& Node) {
        for (const pugi::xml_node& child : Node.children()) {
            if (child.type() != pugi::node_element) continue;
            const std::string_view name = child.name();
            // An element named after a property is taken here only when the property is a string
            // list; any other kind falls through to the branches below and normally ends as an
            // error.
            if (const PropInfo* p = Parent.GetClassInfo().FindProperty(name); p && p->kind == PropKind::StringList) {
                std::vector<std::string> lines;
                for (const pugi::xml_node& line : child.children()) {
                    if (line.type() != pugi::node_element) continue;
                    if (std::string_view(line.name()) != "Line") Fail(line, std::string(name) + " holds Line elements");
                    // A Line without text gives an empty string, so blank lines are kept.
                    lines.emplace_back(line.child_value());
                }
                SetStringsProp(Parent, *p, lines);
            } else if (name == "Construction" && dynamic_cast<TDesignVariation*>(&Parent)) {
                DeclareConstruction(child);
            } else if (name == "SimpleRoof" && dynamic_cast<TZone*>(&Parent)) {
                SimpleRoof(static_cast<TZone&>(Parent), child);
            } else if (Component* owned = OwnedObject(Parent, name)) {
                ApplyAttributes(*owned, child, {});
                Children(*owned, child);
            } else if (TBunList* list = ListFor(Parent, name)) {
                // The item joins its list before its attributes are set, because Resolve finds an
                // element's constructions through the list that owns it.
                Component& made = Append(*list, child);
                ApplyAttributes(made, child, {});
                // Checked after the attributes, when a zone code that is still negative means
                // elParentZone was not given.
                if (const auto* floor = dynamic_cast<const TElmFloorCeiling*>(&made); floor && floor->elParentZone < 0)
                    Fail(child, "a TElmFloorCeiling names its zone in elParentZone: the zone above for a floor, "
                                "the zone below for a ceiling");
                Children(made, child);
            } else {
                Fail(child, std::string(Node.name()) + " holds no " + std::string(name));
            }
        }
    }

    // The list creates the item, so the class comes from the list and is only compared with the
    // element's name. The list takes ownership, and the reference returned is to the stored
    // object.
    Component& Append(TBunList& List, const pugi::xml_node& Node) {
        std::unique_ptr<TBunObject> item = List.NewItem(true);
        if (item->ClassName() != Node.name()) Fail(Node, List.ClassName() + " holds no " + Node.name());
        // Element lists give the element its zone, wall or roof as they take it.
        if (auto* elements = dynamic_cast<TElements*>(&List))
            return *elements->Add(std::unique_ptr<TElement>(static_cast<TElement*>(item.release())));
        return *List.Add(std::move(item));
    }

    // Generates the zone's roof from its description, then describes the planes it made: the roof
    // and wall children in the order the generator made them.
    void SimpleRoof(TZone& Zone, const pugi::xml_node& Node) {
        if (Node.first_attribute()) Fail(Node, "SimpleRoof takes no attributes");
        if (Zone.znSimproofRoofType != srtGable && Zone.znSimproofRoofType != srtHip &&
            Zone.znSimproofRoofType != srtSingleSlope)
            Fail(Node, "SimpleRoof needs the zone's znSimproofRoofType");
        // Emptied first so that the loop below judges only what this generation said.
        messages_.clear();
        dv_->GenerateSimpleRoof(Zone);
        // Which constructions the planes take is the description's to say; anything else the
        // generator has to say means it made no roof.
        for (const auto& m : messages_)
            if (m.message.rfind("Multiple constructions available", 0) != 0) Fail(Node, m.message);
        // BuildProject takes any message left at the end as a failure, so the tolerated notices
        // must go.
        messages_.clear();
        std::map<std::string, int> used;
        for (const pugi::xml_node& child : Node.children()) {
            if (child.type() != pugi::node_element) continue;
            const std::string name = child.name();
            TBunList* list = ListFor(Zone, name);
            if (!list) Fail(child, "a simple roof makes no " + name);
            // Each class is counted by itself from 0: two TElmRoof children and one
            // TElmExternalWall take roofs 0 and 1 and wall 0.
            const int index = used[name]++;
            if (index >= list->GetCount())
                Fail(child, "the simple roof made only " + std::to_string(list->GetCount()) + " " + name);
            TBunObject& generated = *list->GetItem(index);
            ApplyAttributes(generated, child, {});
            Children(generated, child);
        }
        // The reverse check, that no plane was left undescribed. If the zone holds 2 roofs and one
        // was described, 1 differs from 2 and the build fails; a class never mentioned counts as
        // 0. Empty lists are skipped, since there is no first item to take the class name from.
        for (TBunList* list : {static_cast<TBunList*>(Zone.Roofs.get()), static_cast<TBunList*>(Zone.ExternalWalls.get())})
            if (list->GetCount() > 0 && used[list->GetItem(0)->ClassName()] != list->GetCount())
                Fail(Node, "the simple roof made " + std::to_string(list->GetCount()) + " " +
                               list->GetItem(0)->ClassName() + "; describe each");
    }

    // ---- Properties ----

    void ApplyAttributes(Component& Object, const pugi::xml_node& Node, const std::set<std::string>& Extras) {
        const ClassInfo& cls = Object.GetClassInfo();
        std::vector<std::pair<const PropInfo*, pugi::xml_attribute>> given;
        for (const pugi::xml_attribute& a : Node.attributes()) {
            // Extras are attributes that steer the builder and are read elsewhere; they are no
            // properties of the object.
            if (Extras.count(a.name())) continue;
            const PropInfo* p = cls.FindProperty(a.name());
            // The found name is compared again, so a spelling that FindProperty accepts but that
            // differs from the property's own name is still an error.
            if (!p || p->name != a.name()) Fail(Node, cls.Name() + " has no property " + a.name());
            if (!p->IsStreamed() || RefOf(p->name) == Ref::Refused)
                Fail(Node, cls.Name() + "." + p->name + " is not given in a description");
            given.emplace_back(p, a);
        }
        // In the order of the class's table, as reading the object's stream sets them.
        std::sort(given.begin(), given.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        // All attributes have passed the checks above before the first one is set, so an unknown
        // name leaves the object untouched.
        for (const auto& [p, a] : given) {
            // Errors from setting a value get the class, property and line added here. SourceError
            // derives from ZorError, so its handler must stand first; otherwise a message from
            // Resolve would be given a second line prefix.
            try {
                SetValue(Object, *p, a.value(), Node);
            } catch (const SourceError&) {
                throw;
            } catch (const ZorError& e) {
                Fail(Node, cls.Name() + "." + p->name + ": " + e.what());
            }
        }
    }

    void SetValue(Component& Object, const PropInfo& P, const std::string& Text, const pugi::xml_node& Node) {
        switch (P.kind) {
            case PropKind::String: SetStrProp(Object, P, Text); return;
            case PropKind::Float: SetFloatProp(Object, P, TextToFloat(Text)); return;
            case PropKind::Enumeration:
            case PropKind::Boolean: SetEnumProp(Object, P, Text); return;
            case PropKind::Integer: {
                const Ref ref = RefOf(P.name);
                // A plain integer such as "3" is parsed as it is, while a property listed in RefOf
                // has its text taken as a name and replaced by the boCode of the object it names.
                SetOrdProp(Object, P, ref == Ref::None ? TextToInt(Text) : Resolve(ref, Object, Text, Node));
                return;
            }
            // String lists end here when written as attributes; ApplyAttributes adds the property
            // and line to this short text.
            default: throw ZorError("cannot be given as an attribute");
        }
    }

    int Resolve(Ref Kind, Component& Object, const std::string& Name, const pugi::xml_node& Node) const {
        // Turns a name into the code the model stores. Each case either returns a code or fails,
        // so no placeholder code is ever stored; kinds that are not references, and a construction
        // asked for on something other than an element, reach the Fail at the end.
        switch (Kind) {
            case Ref::Construction: {
                auto* element = dynamic_cast<TElement*>(&Object);
                if (!element) break;
                const TElements& list = element->OwnerList("zorgen project");
                const std::string name = Replaced(Name);
                // The primary list is searched first, so it wins when both hold the name. Either
                // list may be null and is then skipped.
                for (const TConstructions* constructions : {list.PrimaryConstructions, list.SecondaryConstructions})
                    if (const TConstruction* c = constructions ? constructions->getByBoName(name, false) : nullptr)
                        return c->boCode;
                Fail(Node, "no construction \"" + name + "\" declared for a " + Object.ClassName());
            }
            case Ref::Shading:
                if (const TShading* s = dv_->Shadings->getByBoName(Name, false)) return s->boCode;
                Fail(Node, "no shading scheme \"" + Name + "\"");
            case Ref::ParentZone:
                if (!dynamic_cast<TElmFloorCeiling*>(&Object))
                    Fail(Node, Object.ClassName() + " takes its zone from the list that holds it");
                if (const TZone* z = dv_->Zones->getByBoName(Name, false)) return z->boCode;
                Fail(Node, "no zone \"" + Name + "\" described before");
            case Ref::ZoneOrPseudo:
                // Pseudo-zones are tried before real ones, so a zone that bears such a name cannot
                // be reached through these properties.
                for (int code = pzGround; code <= pzCurrent; ++code)
                    if (Name == PseudoZoneName(code)) return code;
                [[fallthrough]];
            case Ref::Zone:
                if (const TZone* z = dv_->Zones->getByBoName(Name, false)) return z->boCode;
                Fail(Node, "no zone \"" + Name + "\" described before");
            default: break;
        }
        Fail(Node, "cannot resolve \"" + Name + "\"");
    }

    std::string_view text_;
    std::string source_;
    std::unique_ptr<TProject> project_;
    // The variation being built, owned by project_; every lookup of zones, shadings and
    // constructions goes to it.
    TDesignVariation* dv_ = nullptr;
    // Filled as variations are reached, which is what limits basedOn to those described before.
    std::map<std::string, Variation> variations_;
    std::map<std::string, std::string> replacements_;
    std::vector<RecordingUserInterface::Entry>& messages_;
};

}  // namespace

// The configuration must exist before its settings are read, and the libraries are loaded after
// the settings. The two folders are assigned last, so nothing loaded above can overwrite them. The
// window placement is only there because LoadSettings asks for one.
void LoadProjectLibraries(const std::string& ProgramDirectory) {
    InitializeConfiguration(ProgramDirectory);
    WindowPlacement placement;
    Program().Configuration->LoadSettings(placement);
    LoadProgramLibraries();
    ProgramContext& p = Program();
    p.TemperatureDirectory = "Temperatures/";
    p.RainfallDirectory = "LIB/RAINFALL/";
}

// Declared first, the recorder outlives the builder that refers to it. Nobody is there to answer a
// message, so any that remains after the build counts as a failure, and only the first is quoted.
std::unique_ptr<TProject> BuildProject(const std::string& Text, const std::string& Source) {
    QuietInterface quiet;
    std::unique_ptr<TProject> project = HouseBuilder(Text, Source, quiet.recording).Build();
    if (!quiet.recording.messages.empty())
        throw ZorError(Source + ": building the house said \"" + quiet.recording.messages.front().message + "\"");
    return project;
}

std::string ProjectFileBytes(const std::string& Text, const std::string& Source, const std::string& FileName) {
    MemoryStream built;
    {
        // The inner block ends the built project's life before the file is read back, so only the
        // bytes pass from the first half to the second.
        std::unique_ptr<TProject> project = BuildProject(Text, Source);
        project->FileName = FileName;
        project->WriteToStream(built, true);
    }
    // Reading gives the file what the program works out on opening it (thermostat, occupants,
    // neutral temperature), so the shipped file is the one the program saves back.
    QuietInterface quiet;
    std::vector<std::string>& warnings = Program().DataCheckWarnings;
    // The warnings belong to the whole program, so those of an earlier project must be dropped
    // before this one is judged.
    warnings.clear();
    std::unique_ptr<TProject> opened = ReadProjectFile(built.BytesAsString(), FileName);
    if (!warnings.empty()) throw ZorError(Source + ": opening the house warned \"" + warnings.front() + "\"");
    if (!quiet.recording.messages.empty())
        throw ZorError(Source + ": opening the house said \"" + quiet.recording.messages.front().message + "\"");
    MemoryStream saved;
    opened->WriteToStream(saved, true);
    return saved.BytesAsString();
}

void project(const std::string& source, const std::string& output) {
    // The program folder is found from the output path: "stage/PROJECTS/house.PRO" gives
    // "stage/PROJECTS/", and with the last separator cut off a second step gives "stage/".
    const std::string projects = ExtractFilePath(output);
    const std::string programDirectory = ExtractFilePath(projects.substr(0, projects.size() - 1));
    LoadProjectLibraries(programDirectory);
    // The bytes are complete before the folder is created or the file written, so a description
    // that fails leaves an existing output as it was.
    const std::string bytes = ProjectFileBytes(ReadFileBytes(source), source, output);
    std::filesystem::create_directories(projects);
    WriteFileAtomically(output, bytes);
}

}  // namespace zorgen
