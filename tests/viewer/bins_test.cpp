// The 29 temperature bins and the distribution table.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "bins.h"
#include "temfile.h"

using namespace plotmira;

// Pins the path from single temperatures through bin counts to printed lines. BinOf picks one of
// 29 bins, CountBins tallies a column with it, and TableRow and DistributionTable lay the tallies
// out under the captions. Bin 0 takes everything below 10, bin 28 everything from 37 up, and the
// bins between are one degree wide.
TEST(Bins, EdgesFallIntoTheirCaptions) {
    struct Case {
        double t;
        std::string caption;
    };
    for (const Case& c : {Case{9.9, "<10"}, Case{-20.0, "<10"}, Case{10.0, " 10"}, Case{10.9, " 10"}, Case{22.5, " 22"},
                          Case{36.9, " 36"}, Case{37.0, ">36"}, Case{80.0, ">36"}}) {
        const int b = BinOf(c.t);
        ASSERT_GE(b, 0) << c.t;
        EXPECT_EQ(BinLabels()[b], c.caption) << c.t;
    }
    EXPECT_EQ(BinOf(std::numeric_limits<double>::quiet_NaN()), -1);
}

TEST(Bins, AConstantYearFillsOneBinAndPrintsInFourCharacters) {
    const BinRow row = CountBins(std::vector<double>(8760, 22.5));
    for (int b = 0; b < kBins; ++b) EXPECT_EQ(row[b], b == 13 ? 8760 : 0) << b;
    const std::string line = TableRow("P1  Living", row);
    // A 17-character label and 29 counts of five characters make 17 + 29 * 5 = 162.
    ASSERT_EQ(line.size(), 162u);
    EXPECT_EQ(line.substr(0, 17), "P1  Living       ");
    EXPECT_EQ(line.substr(17 + 13 * 5, 5), " 8760");
    EXPECT_EQ(TableHeader().size(), 162u);
    EXPECT_EQ(TableHeader().substr(0, 27), " Temperature Bin   <10   10");
    EXPECT_EQ(TableHeader().substr(148), "  35   36  >36");
}

TEST(Bins, TableOfATwoZoneFileMatchesItsGoldenText) {
    // The third column stays at exactly 37.0, so all its hours belong in the last bin.
    const auto rows = YearRows(false, 3, [](int day, int hour, int column) {
        if (column == 0) return -5.0 + 2.0 * hour + 0.1 * day;
        return column == 1 ? 15.0 + 0.5 * hour : 37.0;
    });
    const std::string tem = FormatTemFile(-33.9, "CLIMAT01.TXT", {"Living", "Bedroom one"},
                                          std::vector<TemRow>(rows.begin(), rows.begin() + 48));
    const auto file = ParseTemText(tem, "two.tem");
    ASSERT_TRUE(file);
    std::string text;
    // The style number goes in front of the text, so a changed line style fails as well.
    for (const TableLine& l : DistributionTable("/data/two.tem", FileRows(*file)))
        text += std::to_string(l.style) + "|" + l.text + "\n";
    std::ifstream in(std::string(ZOR_TEST_SOURCE_DIR) + "/golden/two_zones_table.txt", std::ios::binary);
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(text, golden.str());
}

TEST(Bins, PrintedLinesAreTheEightPointSizePlusFourTenths) {
    EXPECT_EQ(PrinterLineHeight(600), 93);
    EXPECT_EQ(PrinterLineHeight(72), 11);
    // 8 points * 1.4 is 11.2 points, or 186.67 dots here; the fraction is dropped.
    EXPECT_EQ(PrinterLineHeight(1200), 186);
}
