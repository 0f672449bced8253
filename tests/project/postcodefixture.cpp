/*
 * Builds a small postcode library from a static table and can install it as the program's own, so
 * that search and page tests run on known records. The rows ascend by postcode, and tests rely on
 * this order when they expect a run of records or fetch one by position.
 */
#include "postcodefixture.h"

#include <string>
#include <vector>

#include "reference/referencetables.h"

namespace zortest {

namespace {
struct Row {
    int postcode;
    const char* locality;
    const char* state;
    float latitude, longitude;
    std::vector<int> zones;
    int claimed;  // the record's zone count, which may exceed its slots
};

const std::vector<Row>& rows() {
    static const std::vector<Row> r = {
        {800, "DARWIN", "NT", -12.46f, 130.84f, {1}, 1},
        {2042, "NEWTOWN", "NSW", -33.90f, 151.18f, {17}, 1},
        {2620, "QUEANBEYAN", "NSW", -35.35f, 149.23f, {24}, 1},
        {2620, "QUEANBEYAN EAST", "ACT", -35.34f, 149.25f, {24}, 1},
        {3000, "MELBOURNE", "VIC", -37.81f, 144.96f, {21}, 1},
        {3220, "NEWTOWN", "VIC", -38.15f, 144.33f, {20}, 1},
        {4000, "BRISBANE", "QLD", -27.47f, 153.03f, {10, 9, 11}, 3},
        {5000, "ADELAIDE", "SA", -34.93f, 138.60f, {}, 0},
        {7000, "HOBART", "TAS", -42.88f, 147.33f, {26, 27, 28, 29, 30}, 7},
    };
    return r;
}
}  // namespace

std::unique_ptr<zor::TPostcodeList> MakePostcodeFixture() {
    auto list = std::make_unique<zor::TPostcodeList>();
    for (const Row& row : rows()) {
        auto record = zor::TPostCode::make(nullptr, false);
        record->pcPostCode = row.postcode;
        record->pcLocality = row.locality;
        record->pcState = row.state;
        record->pcComments = "test";
        record->pcLatitude = row.latitude;
        record->pcLongitude = row.longitude;
        // The count is copied separately from the zones: 7000 claims seven but fills five slots,
        // which makes readers of the record limit the count themselves.
        record->pcNumClimateZones = row.claimed;
        for (std::size_t i = 0; i < row.zones.size(); ++i) record->ClimateZones[i] = row.zones[i];
        // The key has no leading zero, so Darwin is filed under "800". Both 2620 records share one
        // key.
        list->Add(std::to_string(row.postcode), std::move(record));
    }
    return list;
}

void InstallPostcodeFixture() { zor::Reference().Postcodes = MakePostcodeFixture(); }

}  // namespace zortest
