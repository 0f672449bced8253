// The module sections inside a DesignVariation element: the Lighting element of a zone's lighting
// object, the HotwaterSystem and WaterSystem elements of a variation. Their exchange is not built
// yet: the variation's writer calls these under its conditions and gets no text, and its reader
// hands them the elements, which they pass over. Each module's exchange replaces its pair here.
#include "xml/runtimexml.h"

namespace zor {

std::string TdmLibXML::WriteWaterSystem(const TBunObject* WaterSystem) {
    (void)WaterSystem;
    return {};
}

void TdmLibXML::ReadWaterSystem(TBunObject* WaterSystem, const XmlNode& Element) { (void)WaterSystem, (void)Element; }

}  // namespace zor
