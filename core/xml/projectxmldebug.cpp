/*
 * Collects notes on classes and properties that a project XML export or import passed over, and
 * writes them out as pairs of CSV files. The adding functions fill the lists during a run and keep
 * repeats out; the writing functions then put one pair into the debug folder. Without a list or
 * without that folder they do nothing.
 */
#include "xml/projectxmldebug.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "config/globals.h"
#include "platform/paths.h"
#include "platform/toolkit.h"

namespace zor {

namespace {

constexpr const char* kNotHandledHeader = "List of PUBLISHED & NON-PUBLISHED that are not yet handled";
constexpr const char* kColumns = "propClassName,propTypeClass,propName,propType,propValue,comments";

// The first two fields of a transfer line, trimmed.
std::array<std::string, 2> LeadingFields(std::string_view Line) {
    std::array<std::string, 2> fields;
    for (std::string& field : fields) {
        const std::size_t comma = Line.find(',');
        // Without a further comma the rest of the line is the field and the next one is empty:
        // "elArea, TRoof,published" gives "elArea" and "TRoof", while "elArea" alone gives
        // "elArea" and "".
        field = Trim(Line.substr(0, comma));
        Line = comma == std::string_view::npos ? std::string_view() : Line.substr(comma + 1);
    }
    return fields;
}

void WriteList(const std::string& Folder, const char* FileName, std::initializer_list<const char*> Header,
               const DebugList& List) {
    std::string text;
    for (const char* line : Header) text += std::string(line) + "\r\n";
    for (const std::string& line : List) text += line + "\r\n";
    WriteFileAtomically(ResolvePath(Folder + FileName), text);
}

// The two files of one command; the transfer list's title names what it lists.
void WriteBoth(const char* NotHandledFile, const DebugList& NotHandled, const char* TransferFile,
               const char* TransferTitle, const DebugList& NotTransferred) {
    const std::string folder = ProjectXmlDebugFolder();
    if (folder.empty()) return;
    WriteList(folder, NotHandledFile, {kNotHandledHeader}, NotHandled);
    WriteList(folder, TransferFile, {TransferTitle, kColumns}, NotTransferred);
}

}  // namespace

void AddNotHandledEntry(std::string_view Note, std::string_view ClassName, DebugList* List) {
    if (!List) return;
    const std::string entry = std::string(ClassName) + "," + std::string(Note);
    // The whole line is compared, so one class can appear again under a different note.
    if (std::none_of(List->begin(), List->end(), [&](const std::string& line) { return SameText(line, entry); }))
        List->push_back(entry);
}

void AddNotTransferredEntry(std::string_view PropName, std::string_view PropClass, std::string_view Note,
                            std::string_view PropType, std::string_view Value, DebugList* List) {
    if (!List) return;
    // The closing comma leaves the last column, comments, empty.
    const std::string entry = std::string(PropName) + "," + std::string(PropClass) + "," + std::string(Note) + "," +
                              std::string(PropType) + "," + std::string(Value) + ",";
    // The new entry is split the same way as the stored lines, so trimming affects both sides
    // alike.
    const std::array<std::string, 2> mine = LeadingFields(entry);
    for (const std::string& line : *List) {
        const std::array<std::string, 2> theirs = LeadingFields(line);
        // One equal field is enough and the first entry wins: after "elArea,TWall" both
        // "elArea,TRoof" and "elHeight,TWall" are dropped.
        if (SameText(theirs[1], mine[1]) || SameText(theirs[0], mine[0])) return;
    }
    List->push_back(entry);
}

std::string ProjectXmlDebugFolder() {
    if (Program().ProgramDirectory.empty()) return {};
    const std::string folder = ResolvePath(IncludeTrailingPathDelimiter(Program().ProgramDirectory) + "debug/xml/");
    // The folder is not created here; its presence is what turns the lists on.
    return DirectoryExists(folder) ? IncludeTrailingPathDelimiter(folder) : std::string();
}

void WriteExportDebugLists(const ProjectXmlExportLists* Lists) {
    if (!Lists) return;
    WriteBoth("ExportNotHandledClass.csv", Lists->NotHandled, "notExportedClass.csv",
              "List of PUBLISHED & NON-PUBLISHED that are not exported", Lists->NotExported);
}

void WriteImportDebugLists(const ProjectXmlImportLists* Lists) {
    if (!Lists) return;
    WriteBoth("ImportNotHandledClass.csv", Lists->NotHandled, "notImportedClass.csv",
              "List of PUBLISHED & NON-PUBLISHED that are not imported", Lists->NotImported);
}

}  // namespace zor
