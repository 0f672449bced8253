#pragma once
// States for the hourly loop's tests: zones with first-order responses written directly into the
// loop's tables, constant weather files and open output files in a test folder.
#include <string>

#include "state.h"
#include "testfolder.h"

// Sizes the state for nzones zones named ZONE1.., all listed in the hourly temperature file, with
// the defaults of the deck, the time settings and weights of the driver, and opens the report,
// the hourly temperature file, zorrep.dt2 and (with hvac) the loads file in the folder.
void setUpState(kelvra::EngineState& s, const TestFolder& f, int nzones, bool hvac);
// After the zones' data are set: sizes the loop's tables.
void finishState(kelvra::EngineState& s);
// A zone whose air responds to the outdoor air with time constant tau (h) and to heat put into its
// air through the conductance ua (W/K): path 0 and path 450 + z.
void addFirstOrderZone(kelvra::EngineState& s, int z, float ua, float tau);
// A weather file of whole days from 1 January at a constant temperature, wind and moisture, no sun.
void writeConstantWeather(const TestFolder& f, kelvra::EngineState& s, int days, float t, float wind = 0.0f,
                          float moisture = 8.0f, int firstDayOfYear = 1);
// The numbers of zorrep.dt2.
std::vector<double> zorrepValues(const TestFolder& f);
