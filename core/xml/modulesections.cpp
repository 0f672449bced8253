// The module sections inside a DesignVariation element: the Lighting element of a zone's lighting
// object, the HotwaterSystem and WaterSystem elements of a variation. Their exchange is not built
// yet: the variation's writer calls these under its conditions and gets no text, and its reader
// hands them the elements, which they pass over. Each module's exchange replaces its pair here.
#include "xml/runtimexml.h"

namespace zor {

std::string TdmLibXML::WriteLighting(const TBunObject& Lighting) {
    (void)Lighting;
    return {};
}

std::string TdmLibXML::WriteHotwaterSystem(const TBunList* Hotwaters) {
    (void)Hotwaters;
    return {};
}

void TdmLibXML::ReadHotwaterSystem(TBunList* Hotwaters, const XmlNode& Element) { (void)Hotwaters, (void)Element; }

}  // namespace zor
