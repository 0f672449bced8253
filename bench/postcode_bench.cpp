// The automatic postcode of the project page over a library of 20,000 postcodes: finding the
// candidates of a site address (the worst case scans the library twice) and the run of records of
// the postcode found. It is meant to take under 50 ms.
#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "reference/postcodesearch.h"

namespace {

using namespace zor;

// Localities made of syllables, so that some names hold others ("KARRA" in "KARRAWONG").
std::string locality(int n) {
    static const char* const syllables[] = {"KAR", "RA", "WONG", "BEL", "MONT", "GLEN", "DALE", "TOWN", "BURN", "VALE"};
    std::string name;
    for (int k = n; name.size() < 6 || k > 0; k /= 10) name += syllables[k % 10];
    return name;
}

TPostcodeList makeLibrary(int count) {
    static const char* const states[] = {"NSW", "VIC", "QLD", "SA", "WA", "TAS", "NT", "ACT"};
    TPostcodeList list;
    for (int i = 0; i < count; ++i) {
        auto record = TPostCode::make(nullptr, false);
        // About three localities a postcode, as the real library has.
        record->pcPostCode = 800 + i / 3;
        record->pcLocality = locality(i);
        record->pcState = states[(i / 3) % 8];
        record->pcLatitude = -10.0f - static_cast<float>(i % 300) / 10.0f;
        record->pcLongitude = 113.0f + static_cast<float>(i % 400) / 10.0f;
        record->pcNumClimateZones = 1 + i % 3;
        for (int z = 0; z < record->pcNumClimateZones; ++z) record->ClimateZones[z] = 1 + (i + z) % 69;
        const int code = record->pcPostCode;
        list.Add(std::to_string(code), std::move(record));
    }
    return list;
}

}  // namespace

int main() {
    const TPostcodeList library = makeLibrary(20000);
    const struct {
        const char* what;
        std::string address;
    } cases[] = {
        {"a locality named in the address", "12 Main Rd, " + locality(15001)},
        {"part of a locality typed", "wongbel"},
        {"no locality at all (both scans)", "1 Nowhere Lane, Atlantis"},
    };
    double worst = 0;
    for (const auto& c : cases) {
        const int repeats = 20;
        std::size_t found = 0, run = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int r = 0; r < repeats; ++r) {
            const std::vector<const TPostCode*> candidates = PostcodesForAddress(library, c.address);
            found = candidates.size();
            // One candidate fills the postcode, whose records are looked up next.
            if (!candidates.empty())
                run = PostcodeRun(library, PostcodeKey(std::to_string(candidates.front()->pcPostCode))).size();
        }
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / repeats;
        worst = std::max(worst, ms);
        std::cout << c.what << ": " << found << " candidates (" << run << " records of the first postcode), " << ms
                  << " ms\n";
    }
    std::cout << "slowest automatic postcode over " << library.Count() << " postcodes: " << worst << " ms (aim: < 50 ms)\n";
    return worst < 50 ? 0 : 1;
}
