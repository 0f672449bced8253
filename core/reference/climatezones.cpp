/*
 * Loads the climate zones from a library file and finds zones and the weather and rainfall files
 * that belong to them. The two file lookups go through FindByZone, which compares
 * czACDB_Interim_CZ and not the code that getBOByBoCode searches by, so the two kinds of number
 * must not be mixed. Failed lookups give null or empty text, in some cases after a message.
 */
#include "reference/climatezones.h"

#include "config/configuration.h"
#include "config/globals.h"
#include "platform/paths.h"
#include "platform/userinterface.h"

namespace zor {

ZOR_REGISTER_CLASS(TLibClimateZone) {
    using T = TLibClimateZone;
    p.Integer("czBCA_CZ", &T::czBCA_CZ);
    p.Integer("czACDB_Interim_CZ", &T::czACDB_Interim_CZ);
    p.String("czACDB_2008_CZ", &T::czACDB_2008_CZ);
    p.String("czACDBname", &T::czACDBname);
    p.String("cz2LA", &T::cz2LA);
    p.String("czState", &T::czState);
    p.String("czWeatherFile", &T::czWeatherFile);
    p.String("czRainfallFile", &T::czRainfallFile);
}

void TLibClimateZone::InitObject() {
    inherited::InitObject();
    czWeatherFile.clear();
    czRainfallFile.clear();
}

ZOR_REGISTER_CLASS(TLibClimateZones) {}

// The cast is unchecked, so the list may hold only TLibClimateZone objects. Complain only adds the
// message; a miss returns null either way and callers must test for it.
TLibClimateZone* TLibClimateZones::getBOByBoCode(int Code, bool Complain) {
    auto* zone = static_cast<TLibClimateZone*>(TBunList::getByBoCode(Code));
    if (!zone && Complain)
        UI().MessageDlg("",
                        "Internal error: TLibClimateZones.getBOByBoCode - boCode(" + std::to_string(Code) +
                            ") not on list",
                        MsgDlgType::Custom, mbOK);
    return zone;
}

TLibClimateZone* TLibClimateZones::getBOByBoName(std::string_view Name, bool Complain) {
    auto* zone = static_cast<TLibClimateZone*>(TBunList::getByBoName(Name));
    if (!zone && Complain)
        UI().MessageDlg("",
                        "Internal error: TLibClimateZones.getBOByBoName - boName(" + std::string(Name) +
                            ") not on list",
                        MsgDlgType::Custom, mbOK);
    return zone;
}

// If several zones share the number, the first in list order is returned.
TLibClimateZone* TLibClimateZones::FindByZone(int Zone) const {
    for (TBunObject* item : Items()) {
        auto* zone = static_cast<TLibClimateZone*>(item);
        if (zone->czACDB_Interim_CZ == Zone) return zone;
    }
    return nullptr;
}

// A negative number is reported as no zone at all, an unknown one with its id, and both give empty
// text. The directory is put in front as it stands, with no separator added.
std::string TLibClimateZones::GetWeatherFileName(int Zone) const {
    if (Zone < 0) {
        UI().MessageDlg("", "Missing climate zone!", MsgDlgType::Error, mbOK);
        return std::string();
    }
    const TLibClimateZone* zone = FindByZone(Zone);
    if (!zone) {
        UI().MessageDlg("", "Missing climate zone (id: " + std::to_string(Zone) + ") !", MsgDlgType::Error, mbOK);
        return std::string();
    }
    return Program().WeatherDirectory + zone->czWeatherFile;
}

// Differs from the weather lookup: a miss is silent, and the name comes back without a directory.
std::string TLibClimateZones::GetRainfallFileName(int Zone) const {
    const TLibClimateZone* zone = FindByZone(Zone);
    return zone ? zone->czRainfallFile : std::string();
}

void TLibClimateZones::LoadClimateZones() {
    const ProgramContext& p = Program();
    const std::string name = p.ConfigLibrary ? p.ConfigLibrary->libClimatezones : std::string();
    // Serves the messages only; the file that is read is the one CheckedJoin returns.
    const std::string path = p.LibraryDirectory + name;
    const std::string file = name.empty() ? std::string() : CheckedJoin(p.LibraryDirectory, name);
    if (file.empty() || !FileExists(file)) {
        UI().MessageDlg("", path + " is missing!", MsgDlgType::Error, mbOK);
        return;
    }
    MemoryStream stream(ReadFileBytes(file));
    // Lets a failed read be undone: with 3 zones before and 2 more added when the error comes, the
    // list is cut back from the end to 3.
    const int before = GetCount();
    try {
        ReadFromStream(stream, false);
    } catch (const std::exception& e) {
        while (GetCount() > before) Delete(GetCount() - 1);
        // A damaged file reaches the caller as an exception with the path in front, whereas a
        // missing one only shows a message and leaves the list as it was.
        throw StreamError(path + ": " + e.what());
    }
}

}  // namespace zor
