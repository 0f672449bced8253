#pragma once
// The site-details file: the site data of a project (state, postcode, climate zone, exposure,
// ground reflectance, council and site address) that the project page saves and loads as an INI
// file the user picks.
#include <string>

namespace zor {

class TSiteConfig {
public:
    explicit TSiteConfig(std::string FileName);
    const std::string& FileName() const { return fileName_; }

    void Clear();
    // Copies every field of Source; the file name stays this object's.
    void Assign(const TSiteConfig& Source);
    // Reads every key; a missing key or file reads as an empty text.
    void Load();
    // Writes every key, in the order the fields are listed below (InOutError naming the file when
    // it cannot be written; the old file is then left as it was).
    void Save() const;

    // All texts, as typed or shown on the page.
    std::string State, Postcode, ClimateZone, Exposure, GroundReflectance, Council, SiteAddress;

private:
    template <class Self, class Io>
    static void Keys(Self& c, Io& io);
    std::string fileName_;
};

}  // namespace zor
