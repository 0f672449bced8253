#pragma once
// The climate zones with their climate and rainfall files.
#include <memory>
#include <string>
#include <string_view>

#include "objects/bunobject.h"

namespace zor {

class TLibClimateZone : public TBunObject {
    ZOR_CLASS(TLibClimateZone, TBunObject)
public:
    int czBCA_CZ = 0;
    int czACDB_Interim_CZ = 0;  // the climate-zone number of projects, postcodes, star bands, area corrections
    std::string czACDB_2008_CZ, czACDBname, cz2LA, czState;
    std::string czWeatherFile;   // climate file name, without folder
    std::string czRainfallFile;  // rainfall file name, without folder

    void InitObject() override;
};

// The program-wide ClimateZones list; its file is its list stream.
class TLibClimateZones : public TBunList {
    ZOR_CLASS(TLibClimateZones, TBunList)
public:
    std::unique_ptr<TBunObject> NewItem(bool AInit) override { return TLibClimateZone::make(this, AInit); }

    // The list look-ups; with Complain and nothing found, the message box
    // "Internal error: TLibClimateZones.getBOByBoCode - boCode(<code>) not on list" (getBOByBoName
    // likewise) and nullptr.
    virtual TLibClimateZone* getBOByBoCode(int Code, bool Complain);
    virtual TLibClimateZone* getBOByBoName(std::string_view Name, bool Complain);
    // The first zone whose czACDB_Interim_CZ equals Zone; nullptr when there is none.
    TLibClimateZone* FindByZone(int Zone) const;
    // WeatherDirectory + the zone's climate file; Zone < 0: error box "Missing climate zone!", a
    // zone not on the list: error box "Missing climate zone (id: <Zone>) !"; an empty name after
    // either.
    std::string GetWeatherFileName(int Zone) const;
    // The zone's rainfall file name (no folder); empty when the zone is not on the list.
    std::string GetRainfallFileName(int Zone) const;
    // Appends the zones of LibraryDirectory + libClimatezones; a missing file: error box
    // "<path> is missing!". A damaged file: StreamError naming it, and no zone of it is kept.
    void LoadClimateZones();
};

}  // namespace zor
