// Every class of the library registers its published-property table; this test compares them all
// with the checked-in listing class_tables.txt, which is reviewed against each class's intended
// published properties whenever a class is added or changed. After a reviewed change, regenerate the file
// by running this test with ZOR_UPDATE_GOLDEN=1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>


#include "golden.h"
#include "tempdir.h"
#include "objects/bunobject.h"
#include "objects/objectstream.h"
#include "objects/properties.h"
#include "platform/paths.h"
#include "platform/process.h"

TEST(ClassTables, EveryRegisteredClassMatchesTheCheckedInListing) {
    const std::string listing = zor::DescribeRegisteredClasses();
    const std::string path = std::string(ZOR_TEST_SOURCE_DIR) + "/class_tables.txt";
    EXPECT_EQ(listing, zortest::GoldenFile(path, listing));
}

#ifdef ZOR_ZORGEN_EXE
// The data generator writes a new object of every class it has; this program, which links the core
// library as any program does, must know every one of them and read each stream back.
TEST(ClassTables, TheGeneratorAndEveryProgramHaveEveryClass) {
    zortest::TempDir dir;
    const std::string output = dir.path() + "class_streams.bin";
    ASSERT_EQ(zor::RunProgram({ZOR_ZORGEN_EXE, "class-streams", "-", output}, ""), 0);
    zor::MemoryStream file(zor::ReadFileBytes(output));
    std::vector<std::string> read;
    const std::int32_t count = file.ReadCount(4);
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string name = file.ReadRaw(static_cast<std::size_t>(file.ReadCount(1)));
        auto object = zor::CreateComponent(name, nullptr, false);
        EXPECT_NO_THROW(zor::ReadComponent(file, *object)) << name;
        read.push_back(name);
    }
    EXPECT_EQ(file.Position(), file.Size());
    std::vector<std::string> registered;
    for (const zor::ClassInfo* info : zor::RegisteredClasses())
        if (!info->IsAbstract()) registered.push_back(info->Name());
    EXPECT_EQ(read, registered);
    EXPECT_GT(read.size(), 10u);
}
#endif

// An object made for reading must start from the stream's defaults: the stream leaves out a real
// at 0, so a class that gives a fresh object another value would turn a stored 0 into that value
// when the file is opened again. Every streamed number, enumeration and Boolean of every class is
// set to 0 (its first value, False), written and read into an object made for reading, each
// through the class's own stream.
TEST(ClassTables, EveryStreamedNumberAtZeroReadsBackAsZero) {
    // Values a class gives every object it makes, also one made for reading, by its own
    // constructor (the element sizes from the project defaults and the embodied inputs'
    // defaults), or that its read sets whatever the file holds.
    const std::set<std::string> givenByTheirConstructor = {
        "TElmDoor.elArea",
        "TElmDoor.elHeight",
        "TElmDoor.elLength",
        "TElmExternalWall.elHeight",
        "TElmWindow.wiHeadHeight",
        "TEmbodiedInputDoorInt.eiWidth",
        "TEmbodiedInputDoorInt.eiThickness",
        "TEmbodiedInputDoorInt.eidoHeight",
        "TEmbodiedInputFramingFloor.eifrVolumePerUnitArea",
        "TEmbodiedInputSlabOnGround.eisgEdgeCrossarea",
        "TEmbodiedInputSlabOnGround.eisgIntSpacing",
        "TEmbodiedInputSlabOnGround.eisgIntCrossarea",
        "TEmbodiedInputStaircase.eiWidth",
        "TEmbodiedInputStaircase.eiscThicknessRiser",
        "TEmbodiedInputStaircase.eiscThicknessGoing",
        "TEmbodiedInputStaircase.eiscThicknessStringer",
        "TEmbodiedInputStaircase.eiscHeightStringer",
        "TEmbodiedInputSubfloor.eisfVolumePad",
        // Set by the read: a project's convergence limits whatever the file holds, an internal
        // wall's second zone when it names the first (here both 0).
        "TElmInternalWall.inAdjZoneB",
        "TProject.prPIConvergence",
        "TProject.prPCConvergence",
        "TProject.prTCConvergence",
    };
    int checked = 0;
    std::set<std::string> exempted;
    for (const zor::ClassInfo* info : zor::RegisteredClasses()) {
        if (info->IsAbstract()) continue;
        SCOPED_TRACE(info->Name());
        std::unique_ptr<zor::Component> written = info->Create(nullptr, true);
        std::vector<const zor::PropInfo*> zeroed;
        for (const zor::PropInfo& p : info->Properties()) {
            if (!p.IsStreamed() || (p.kind != zor::PropKind::Float && !p.IsOrdinal())) continue;
            // The stream version is the class's to write; an older one is upgraded on reading.
            if (p.name == "boExtCode") continue;
            try {
                if (p.kind == zor::PropKind::Float) zor::SetFloatProp(*written, p, 0.0);
                else zor::SetOrdProp(*written, p, 0);
            } catch (const zor::RangeError&) {
                continue;  // a range without 0
            }
            zeroed.push_back(&p);
        }
        std::unique_ptr<zor::Component> read = info->Create(nullptr, false);
        zor::MemoryStream stream;
        auto* writtenObject = dynamic_cast<zor::TBunObject*>(written.get());
        if (writtenObject) writtenObject->WriteToStream(stream, false);
        else zor::WriteComponent(stream, *written);
        stream.Rewind();
        if (auto* readObject = dynamic_cast<zor::TBunObject*>(read.get())) {
            ASSERT_NO_THROW(readObject->ReadFromStream(stream, false));
        } else {
            ASSERT_NO_THROW(zor::ReadComponent(stream, *read));
        }
        for (const zor::PropInfo* p : zeroed) {
            const bool same = p->kind == zor::PropKind::Float
                                  ? zor::GetFloatProp(*read, *p) == zor::GetFloatProp(*written, *p)
                                  : zor::GetOrdProp(*read, *p) == zor::GetOrdProp(*written, *p);
            if (givenByTheirConstructor.count(info->Name() + "." + p->name)) {
                if (!same) exempted.insert(info->Name() + "." + p->name);
                continue;
            }
            EXPECT_TRUE(same) << p->name << " reads back as " << (p->kind == zor::PropKind::Float ? zor::GetFloatProp(*read, *p) : double(zor::GetOrdProp(*read, *p)));
            ++checked;
        }
    }
    EXPECT_GT(checked, 500);
    // The list above holds nothing that reads back as written anyway.
    EXPECT_EQ(exempted, givenByTheirConstructor);
}
