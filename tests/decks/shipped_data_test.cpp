// The engine reads the data files the build ships, as the rating program's library describes them.
#include <gtest/gtest.h>

#include "deck/deck.h"
#include "fixtures.h"

using namespace kelvra;

TEST(ShippedData, EngineReadsTheShippedMaterialFile) {
  EngineState s(std::string(ZOR_PROGRAM_DIR) + "/");
  setDeckDefaults(s);
  readProjectCard(s, Card(" 1 27   LIB/MATDATA.bin"));
  // The surface films and the window films the equivalent layers start from.
  EXPECT_FLOAT_EQ(s.bss.rfilm[0], 0.12f);
  EXPECT_FLOAT_EQ(s.bss.rfilm[1], 0.04f);
  EXPECT_FLOAT_EQ(s.bss.rfilm[2], 0.04f);
  EXPECT_FLOAT_EQ(s.cr.mres(907), s.cr.mres(906));
  EXPECT_EQ(s.mat.name(903).substr(0, 21), "Surface Film: Inside ");
  // Every fixed-meaning number exists.
  for (int m : {44, 901, 902, 903, 906, 907, 916, 918, 919, 920, 998, 999})
    EXPECT_FALSE(s.mat.name(m).find_first_not_of(' ') == std::string::npos) << m;
}
