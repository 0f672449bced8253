#pragma once
// A small postcode library installed as the program's: postcodes with one, several and no climate
// zones, a postcode in two states, one locality under two postcodes, and a record that claims more
// zones than it has slots.
#include <memory>

#include "reference/postcodes.h"

namespace zortest {

std::unique_ptr<zor::TPostcodeList> MakePostcodeFixture();
// Makes it the program's postcode library (Reference().Postcodes).
void InstallPostcodeFixture();

}  // namespace zortest
