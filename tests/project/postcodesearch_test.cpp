// Finding postcodes by a typed postcode and by a site address, and the site-details file.
#include <gtest/gtest.h>

#include "config/siteconfig.h"
#include "postcodefixture.h"
#include "reference/postcodesearch.h"
#include "tempdir.h"

using namespace zor;

namespace {

// Turns each record into text such as "800 DARWIN", so one vector comparison checks which records
// were found and in what order. The pointers must still refer to a living list.
std::vector<std::string> Localities(const std::vector<const TPostCode*>& records) {
    std::vector<std::string> names;
    for (const TPostCode* r : records) names.push_back(std::to_string(r->pcPostCode) + " " + r->pcLocality);
    return names;
}

}  // namespace

TEST(PostcodeSearch, TheKeyOfATypedPostcode) {
    // Blanks are trimmed first, then one leading zero is dropped if exactly four characters
    // remain. So "0800" gives "800" and "0abc" gives "abc", but "080" and "00800" stay as they
    // are.
    const struct {
        const char* typed;
        const char* key;
    } cases[] = {{"0800", "800"}, {" 0800 ", "800"}, {"800", "800"}, {"0", "0"},         {"00800", "00800"},
                 {"080", "080"},  {"3000", "3000"}, {"", ""},       {"0abc", "abc"}, {"12a", "12a"}};
    for (const auto& c : cases) EXPECT_EQ(PostcodeKey(c.typed), c.key) << c.typed;
}

TEST(PostcodeSearch, ARunStartsAtTheFirstRecordOfTheKeyAndEndsWithIt) {
    const auto list = zortest::MakePostcodeFixture();
    EXPECT_EQ(Localities(PostcodeRun(*list, "2620")),
              (std::vector<std::string>{"2620 QUEANBEYAN", "2620 QUEANBEYAN EAST"}));
    EXPECT_EQ(Localities(PostcodeRun(*list, "800")), std::vector<std::string>{"800 DARWIN"});
    // The run takes its key literally. A typed "0800" has to pass through PostcodeKey first or it
    // finds nothing.
    EXPECT_TRUE(PostcodeRun(*list, "0800").empty());
    EXPECT_TRUE(PostcodeRun(*list, "").empty());
    EXPECT_TRUE(PostcodeRun(TPostcodeList{}, "800").empty());
}

TEST(PostcodeSearch, AnAddressFindsTheLocalitiesItNamesElseTheLocalitiesThatHoldIt) {
    const auto list = zortest::MakePostcodeFixture();
    // The first rule wins when it finds anything: "2 Queanbeyan East Rd" contains both Queanbeyan
    // names, so both come back. An empty address needs its own rule, since every locality holds
    // the empty text.
    const struct {
        const char* address;
        std::vector<std::string> found;
    } cases[] = {
        // Localities that occur in the address, in library order.
        {"12 Smith St, Darwin City", {"800 DARWIN"}},
        {"Newtown", {"2042 NEWTOWN", "3220 NEWTOWN"}},
        {"2 Queanbeyan East Rd", {"2620 QUEANBEYAN", "2620 QUEANBEYAN EAST"}},
        // None named: the localities that hold the address, letter case aside.
        {"queanb", {"2620 QUEANBEYAN", "2620 QUEANBEYAN EAST"}},
        {"bane", {"4000 BRISBANE"}},
        {"Nowhere at all", {}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Localities(PostcodesForAddress(*list, c.address)), c.found) << c.address;
}

TEST(PostcodeSearch, ARecordGivesAtMostItsFiveZones) {
    const auto list = zortest::MakePostcodeFixture();
    // This record claims seven zones, and reading past the fifth slot would leave the array.
    EXPECT_EQ(PostcodeClimateZones(*PostcodeRun(*list, "7000").front()), (std::vector<int>{26, 27, 28, 29, 30}));
    EXPECT_EQ(PostcodeClimateZones(*PostcodeRun(*list, "4000").front()), (std::vector<int>{10, 9, 11}));
    EXPECT_TRUE(PostcodeClimateZones(*PostcodeRun(*list, "5000").front()).empty());
}

TEST(SiteConfig, ReadsBackWhatItWroteAndMissingKeysReadEmpty) {
    zortest::TempDir folder;
    TSiteConfig written(folder.path() + "site.ini");
    written.State = "VIC";
    // The postcode is kept as text, so its leading zero survives the file.
    written.Postcode = "03000";
    written.ClimateZone = "21";
    written.Exposure = "Open - Normal countryside with some trees and scattered buildings";
    written.GroundReflectance = "0.3";
    written.Council = "City of Melbourne";
    written.SiteAddress = "1 Collins St";
    written.Save();

    TSiteConfig read(folder.path() + "site.ini");
    read.Load();
    TSiteConfig copy(folder.path() + "other.ini");
    // Assign copies the values but not the file name, as the check after the loop shows. A later
    // save of the copy therefore does not land in the source file.
    copy.Assign(read);
    for (const TSiteConfig* c : {&read, &copy}) {
        EXPECT_EQ(c->State, "VIC");
        EXPECT_EQ(c->Postcode, "03000");
        EXPECT_EQ(c->ClimateZone, "21");
        EXPECT_EQ(c->Exposure, written.Exposure);
        EXPECT_EQ(c->GroundReflectance, "0.3");
        EXPECT_EQ(c->Council, "City of Melbourne");
        EXPECT_EQ(c->SiteAddress, "1 Collins St");
    }
    EXPECT_EQ(copy.FileName(), folder.path() + "other.ini");

    TSiteConfig partial(folder.file("partial.ini", "[sitedetails]\nstate=NT\n"));
    partial.Council = "left over";
    // The old council must be gone after Clear and Load, although the file has no key that would
    // overwrite it.
    partial.Clear();
    partial.Load();
    EXPECT_EQ(partial.State, "NT");
    EXPECT_EQ(partial.Council, "");
    EXPECT_EQ(partial.SiteAddress, "");
}
