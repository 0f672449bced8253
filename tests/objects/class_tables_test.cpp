// Every class of the library registers its published-property table; this test compares them all
// with the checked-in listing class_tables.txt, which is reviewed against each class's intended
// published properties whenever a class is added or changed. After a reviewed change, regenerate the file
// by running this test with ZOR_UPDATE_GOLDEN=1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "objects/properties.h"

TEST(ClassTables, EveryRegisteredClassMatchesTheCheckedInListing) {
    const std::string listing = zor::DescribeRegisteredClasses();
    const std::string path = std::string(ZOR_TEST_SOURCE_DIR) + "/class_tables.txt";
    if (std::getenv("ZOR_UPDATE_GOLDEN")) std::ofstream(path, std::ios::binary) << listing;
    std::ifstream in(path, std::ios::binary);
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(listing, expected.str());
}
