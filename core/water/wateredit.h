#pragma once
// The rules of the Water page's editors that need no widget: which item types each list group
// offers, which sources an item may still add, where its waste water may go, which supply source
// may be added once only, when New and Delete are enabled, and the heading's daily totals.
#include <string>
#include <vector>

#include "water/watersystem.h"

namespace zor {

// ---- groups of the item host (1 Indoor, 2 Outdoor, 3 Watersource) ----

// The TWaters filter group the list uses for a host group (2, 3, 4; 0 for any other group).
int FilterGroupOfHostGroup(int HostGroup);
// The entries of the type combo: group 1 the names of types 0-10, group 2 those of 11-17, group 3
// the empty name and the four optional sources; none for any other group.
std::vector<std::string> GroupTypeNames(int HostGroup);
// The water type of combo entry Index of the group: Index (1), Index + 11 (2), Index + 18 (3); 0
// for no entry; 24 in group 4, which edits the Stormwater item.
int TypeOfGroupEntry(int HostGroup, int Index);
// The combo entry of a type within its group; -1 when the type is not offered there.
int GroupEntryOfType(int HostGroup, int Type);
// The help context of a type's editor; DefaultContext for the empty entries and for types without one.
int HelpContextOfWaterType(int Type, int DefaultContext);

// ---- sources and waste water ----

// The display name of a supply source type ("Rainwater Tank", "On-site Treatment", "Greywater",
// "Bore Water", "Potable Water"); empty for any other type.
std::string SourceDisplayNameOfType(int Type);

// The source names an existing item may still add. An item's source that the system no longer has
// is dropped from the item's list here, as the editor does when it loads the item.
std::vector<std::string> ItemSources(const TWaterSystem& System, TWater& Item);
// The source names a new item of the type may draw on: its end use's entry in the sources table,
// less Potable Water and the sources the system has no item of.
std::vector<std::string> NewItemSources(const TWaterSystem& System, int Type);
// The indoor fixture types in the order their waste-water lists are filled.
const std::vector<int>& UsedTreatmentTypes();
// Where a fixture's waste water may go: "Sewerage" and the treatment sources of the recycle table
// that the system has.
std::vector<std::string> UsedTreatments(const TWaterSystem& System, int Type);

// The refusal of a second item of a supply source: "Can only have one " and the source's display
// name when the system has an item of that source type; empty when the type may be chosen.
std::string OneSourceRefusal(const TWaterSystem& System, int Type);

// ---- New and Delete of the item list ----

// The Type text of a row that stands for Potable Water (without regard to case).
bool IsPotableRowText(const std::string& TypeText);
// Delete: with Potable Water in the first data row, enabled exactly when that row is not selected;
// otherwise enabled when the first data row has a number.
bool ItemDeleteEnabled(const std::string& FirstRowType, bool FirstRowNumbered, bool FirstRowSelected);
// New: always, except on the Watersource tab (host group 3) once its list shows five rows.
bool ItemNewEnabled(int HostGroup, int DataRows);

// Deletes the item with that code from the system, with its per-occupant records, and on a supply
// source also the source from the other items' lists. Nothing for a code the system does not hold.
void DeleteWaterItem(TWaterSystem& System, int Code);

// ---- the heading ----

struct WaterHeadingTotals {
    float Total = 0, Potable = 0, Rainwater = 0, Greywater = 0, Treated = 0, Bore = 0;
};
// The daily figures the heading shows: all zero without fixtures; a source's figure only while the
// system has it; the total is potable water plus the sources shown.
WaterHeadingTotals HeadingTotals(const TWaterSystem* System);

}  // namespace zor
