#pragma once
// The debug lists of the project XML: a developer's record of the classes and class-typed
// properties that an export or import passed over without handling. Written as CSV files into
// debug/xml/ under the program folder, and only when that folder exists (found without regard to
// case), so that without it they leave no trace.
#include <string>
#include <string_view>
#include <vector>

namespace zor {

using DebugList = std::vector<std::string>;

// The two lists of one export, and of one import; made afresh for each command.
struct ProjectXmlExportLists {
    DebugList NotHandled;
    DebugList NotExported;
};
struct ProjectXmlImportLists {
    DebugList NotHandled;
    DebugList NotImported;
};

// Adds ClassName + "," + Note unless the list is absent or holds that line already (compared
// without regard to case).
void AddNotHandledEntry(std::string_view Note, std::string_view ClassName, DebugList* List);
// Adds the five fields joined by "," and an empty sixth ("a,b,c,d,e,") unless the list is absent or
// a line covers it: the first line whose second field, or else whose first field, equals the
// entry's (fields cut at the first five commas, trimmed of blanks, compared without regard to case).
void AddNotTransferredEntry(std::string_view PropName, std::string_view PropClass, std::string_view Note,
                            std::string_view PropType, std::string_view Value, DebugList* List);

// The folder the lists go into, with its trailing "/"; empty when it does not exist.
std::string ProjectXmlDebugFolder();
// "ExportNotHandledClass.csv" and "notExportedClass.csv" with their headers, one line per entry,
// CR LF; nothing without the folder or without lists. InOutError when a file cannot be written.
void WriteExportDebugLists(const ProjectXmlExportLists* Lists);
// The same for "ImportNotHandledClass.csv" and "notImportedClass.csv".
void WriteImportDebugLists(const ProjectXmlImportLists* Lists);

}  // namespace zor
