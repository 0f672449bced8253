#pragma once
// CO2-e emission factors of the fuels, by Australian state or territory, for the whole of
// Australia and for New Zealand. The hot-water and lighting modules turn their energies into
// emissions with them.
//
// The factor file (its name is libCO2Emissions of the library index) is an Int32 row count and
// then the rows' component streams, one after the other, with no key text between them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "objects/objectstream.h"
#include "objects/properties.h"

namespace zor {

// One fuel: Description is its name ("Electricity", "Natural Gas", "LPG", "Oil", "Wood", "Coal",
// "Pellet"), the others its factor in kg CO2-e per GJ.
class TCO2Emissions : public Component {
    ZOR_CLASS(TCO2Emissions, Component)
public:
    std::string Description;
    float ACT = 0, NSW = 0, VIC = 0, QLD = 0, SA = 0, WA = 0, TAS = 0, NT = 0, AUS = 0, NZ = 0;
};

struct CO2EmissionsLibrary {
    std::vector<std::unique_ptr<TCO2Emissions>> Rows;
};

// The program-wide table; nullptr while it is absent (never loaded, or freed).
CO2EmissionsLibrary* CO2EmissionsTable();

// Makes the table when it is absent, empties it and reads the factor file into it.
void LoadCO2EmissionsLibrary();
// Frees the table with its rows; afterwards it is absent.
void FreeCO2EmissionsLibrary();

// Reads the factor file at Path into Table. A missing file shows "<Path> is missing!" and leaves
// the table empty. A damaged file leaves it empty too, and raises StreamError naming the file.
void ReadCO2EmissionsFile(CO2EmissionsLibrary& Table, const std::string& Path);

// The row of a fuel, compared without regard to case; "Pellets" finds the row "Pellet". nullptr
// when no row matches, and, after the message "CO2 emission factors are missing ...", when the
// table is absent.
const TCO2Emissions* FindCO2Emissions(std::string_view Fuel);
// The row's factor for the state code ("ACT", "NSW", "VIC", "QLD", "SA", "WA", "TAS", "NT",
// "AUS", "NZ", compared exactly); 0 for any other code and for no row.
float CO2FactorForState(const TCO2Emissions* Row, std::string_view State);

// Installs the loaders of the factor table that the module switches run.
void InstallCO2Emissions();

}  // namespace zor
