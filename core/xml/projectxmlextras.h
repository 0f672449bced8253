#pragma once
// What the classes of the project tree write into the project XML beyond their published
// properties, and read back: the items of the lists, the project's program-wide values and its
// variations, the variation's construction groups and module objects, the zone's lists and
// lighting, the layers of a construction, the blocking factors of screens and shading schemes, the
// parts of hot-water and water systems. Reading creates the owned objects and keeps the module
// switches, stream versions and current design variation right.
#include <vector>

namespace zor {

class Component;
class ProjectXmlSink;
class TdmLibXML_project;
class XmlNode;

// The object's further parts after its property elements; false when its class has none.
bool WriteProjectXmlExtras(TdmLibXML_project& Xml, ProjectXmlSink& Out, const Component& Object);
// The object's further parts from the children of its element, after its properties; false when
// its class has none. Errors name the element and its line.
bool ReadProjectXmlExtras(TdmLibXML_project& Xml, const std::vector<XmlNode>& Children, Component& Object);

}  // namespace zor
