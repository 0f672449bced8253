// The generator writes and reads with the program's own classes: this kind proves that it has every
// one of them. OUTPUT gets, for each registered class that can be created, its name and the
// component stream of a new object; the file is then read back into fresh objects, which must stream
// to the same bytes.
#include "objects/objectstream.h"
#include "objects/properties.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "zorgen.h"

using namespace zor;

namespace zorgen {

void classStreams(const std::string& source, const std::string& output) {
    (void)source;
    MemoryStream file;
    std::vector<const ClassInfo*> classes;
    for (const ClassInfo* info : RegisteredClasses())
        if (!info->IsAbstract()) classes.push_back(info);
    file.WriteInt32(static_cast<std::int32_t>(classes.size()));
    for (const ClassInfo* info : classes) {
        file.WriteInt32(static_cast<std::int32_t>(info->Name().size()));
        file.Write(info->Name().data(), info->Name().size());
        WriteComponent(file, *info->Create(nullptr, true));
    }
    WriteFileAtomically(output, file.BytesAsString());

    MemoryStream back(ReadFileBytes(output));
    const std::int32_t count = back.ReadCount(4);
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string name = back.ReadRaw(static_cast<std::size_t>(back.ReadCount(1)));
        const std::size_t start = back.Position();
        auto object = CreateComponent(name, nullptr, false);
        ReadComponent(back, *object);
        const std::string original = file.BytesAsString().substr(start, back.Position() - start);
        MemoryStream again;
        WriteComponent(again, *object);
        if (again.BytesAsString() != original) throw ZorError(output + ": " + name + " does not stream back the same");
    }
}

}  // namespace zorgen
