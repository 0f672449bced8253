/*
 * Loads and saves the site fields of a project through a single list of INI keys. Load and Save
 * differ only in the reader or writer they hand to Keys, so both sides agree on sections, names
 * and order.
 */
#include "config/siteconfig.h"

#include "platform/inifile.h"

namespace zor {

TSiteConfig::TSiteConfig(std::string FileName) : fileName_(std::move(FileName)) {}

void TSiteConfig::Clear() {
    State.clear();
    Postcode.clear();
    ClimateZone.clear();
    Exposure.clear();
    GroundReflectance.clear();
    Council.clear();
    SiteAddress.clear();
}

void TSiteConfig::Assign(const TSiteConfig& Source) {
    State = Source.State;
    Postcode = Source.Postcode;
    ClimateZone = Source.ClimateZone;
    Exposure = Source.Exposure;
    GroundReflectance = Source.GroundReflectance;
    Council = Source.Council;
    SiteAddress = Source.SiteAddress;
}

// Self is deduced as TSiteConfig for Load and const TSiteConfig for Save, which lets a const
// object share the list. A new field needs a line here and in both Clear and Assign.
template <class Self, class Io>
void TSiteConfig::Keys(Self& c, Io& io) {
    io.String("SiteDetails", "State", c.State, "");
    io.String("SiteDetails", "Postcode", c.Postcode, "");
    io.String("SiteDetails", "ClimateZone", c.ClimateZone, "");
    io.String("SiteDetails", "Exposure", c.Exposure, "");
    io.String("SiteDetails", "GroundReflectance", c.GroundReflectance, "");
    io.String("SiteDetails", "Council", c.Council, "");
    io.String("SiteDetails-FullVersion", "SiteAddress", c.SiteAddress, "");
}

void TSiteConfig::Load() {
    const IniFile ini(fileName_);
    IniLoad io(ini);
    Keys(*this, io);
}

void TSiteConfig::Save() const {
    IniFile ini(fileName_);
    IniSave io(ini);
    Keys(*this, io);
    // The keys are set on the IniFile object first and written out together by this call.
    ini.UpdateFile();
}

}  // namespace zor
