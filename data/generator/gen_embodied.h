#pragma once
// The embodied-CO2 module's library files: the data file of material factors, the window look-up
// table and the assumption notes.
#include <string>

namespace zorgen {

// SOURCE: code,name,index,density kg/m3,kg CO2-e per kg,kg CO2 stored per kg,recycled %,description.
// OUTPUT: Int32 count, then one TEmbodied component stream per row, unit "m3", factor 1 the
// per-kilogram coefficient times the density, factor 2 the same less the carbon stored.
void embodiedData(const std::string& source, const std::string& output);
// SOURCE: code,frame,window type,glazing,panes,kg CO2-e per m2 (value names of the enumerations).
// OUTPUT: the list stream of TEmbodiedWindowData rows.
void embodiedWindows(const std::string& source, const std::string& output);
// SOURCE: plain UTF-8 text. OUTPUT: Int32 line count, then per line Int32 length and Windows-1252 bytes.
void embodiedNotes(const std::string& source, const std::string& output);

}  // namespace zorgen
