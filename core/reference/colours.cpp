/*
 * Converts between colour files and lists of names and values, and fills the three colour lists
 * held in the reference tables. InitColourLibraries makes or empties the lists, then hands each to
 * LoadColourList, which settles the path before ReadColourFile fills the list. ReadColourFile and
 * WriteColourFile share one fixed 35-byte record, so a change to one needs the same change in the
 * other. Names are Windows-1252 in the file and UTF-8 in memory.
 */
#include "reference/colours.h"

#include <cstring>

#include "config/configuration.h"
#include "config/globals.h"
#include "objects/objectstream.h"
#include "platform/paths.h"
#include "platform/userinterface.h"
#include "reference/referencetables.h"

namespace zor {

namespace {
constexpr std::size_t kNameBytes = 1 + MaxColourNameLength;  // length byte and room for 30 characters
}

void ReadColourFile(const std::string& FileName, TColourList& List) {
    List.Clear();
    // Outside the try block, so a failure to read the file itself keeps its own error type and
    // text.
    MemoryStream stream(ReadFileBytes(FileName));
    try {
        const std::int32_t count = stream.ReadCount(kNameBytes + 4);
        for (std::int32_t i = 0; i < count; ++i) {
            const std::string field = stream.ReadRaw(kNameBytes);
            // Through the cast a length byte of 200 is reported as 200, not as -56 where char is
            // signed.
            const auto length = static_cast<unsigned char>(field[0]);
            if (length > MaxColourNameLength)
                throw StreamError("colour " + std::to_string(i + 1) + " has a name of " + std::to_string(length) +
                                  " characters (at most 30)");
            const TColour value = stream.ReadUInt32();
            // Only the counted bytes form the name; with length 3 these are field[1] to field[3],
            // and the rest of the 31 bytes is ignored.
            List.Add(Windows1252ToUtf8(field.substr(1, length)), value);
        }
    } catch (const std::exception& e) {
        List.Clear();
        throw StreamError(FileName + ": " + e.what());
    }
}

void WriteColourFile(const std::string& FileName, const std::vector<std::pair<std::string, TColour>>& Colours) {
    MemoryStream stream;
    stream.WriteInt32(static_cast<std::int32_t>(Colours.size()));
    for (const auto& [name, value] : Colours) {
        // The limit applies to the converted bytes: "é" takes two bytes in UTF-8 but one in the
        // file.
        const std::string bytes = Utf8ToWindows1252(name);
        if (bytes.size() > MaxColourNameLength)
            throw InternalError("Internal error: WriteColourFile - colour name \"" + name + "\" longer than 30");
        // Zero-filled, so the unused end of a short name is written as zeros and not as leftover
        // stack bytes.
        char field[kNameBytes] = {};
        field[0] = static_cast<char>(bytes.size());
        std::memcpy(field + 1, bytes.data(), bytes.size());
        stream.Write(field, sizeof field);
        stream.WriteUInt32(value);
    }
    WriteFileAtomically(FileName, stream.BytesAsString());
}

void LoadColourList(TColourList& List, const std::string& FileName) {
    const std::string& dir = Program().LibraryDirectory;
    // Used for the message only; the file that is opened comes from CheckedJoin.
    const std::string path = dir + FileName;
    const std::string file = FileName.empty() ? std::string() : CheckedJoin(dir, FileName);
    if (file.empty() || !FileExists(file)) {
        UI().MessageDlg("", path + " is missing!", MsgDlgType::Information, mbOK);
        return;
    }
    ReadColourFile(file, List);
}

void InitColourLibraries() {
    ReferenceTables& t = Reference();
    for (std::unique_ptr<TColourList>* list : {&t.ExternalColours, &t.InternalColours, &t.FrameColours}) {
        // An existing list object is kept and emptied, so old colours do not survive when a file
        // turns out to be missing.
        if (!*list) *list = std::make_unique<TColourList>();
        (*list)->Clear();
    }
    // Without a ConfigLibrary all three names are empty, and each load ends in the missing-file
    // message.
    const TConfigLibrary* lib = Program().ConfigLibrary.get();
    LoadColourList(*t.ExternalColours, lib ? lib->libColourExternal : std::string());
    LoadColourList(*t.InternalColours, lib ? lib->libColourInternal : std::string());
    LoadColourList(*t.FrameColours, lib ? lib->libFrameColour : std::string());
}

void FreeColourLibraries() {
    ReferenceTables& t = Reference();
    t.ExternalColours.reset();
    t.InternalColours.reset();
    t.FrameColours.reset();
}

}  // namespace zor
