// Every class of the library registers its published-property table; this test compares them all
// with the checked-in listing class_tables.txt, which is reviewed against each class's intended
// published properties whenever a class is added or changed. After a reviewed change, regenerate the file
// by running this test with ZOR_UPDATE_GOLDEN=1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "golden.h"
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
    const std::string output = std::string(std::filesystem::temp_directory_path() /
                                           ("zor_class_streams." + std::to_string(::getpid()) + ".bin"));
    ASSERT_EQ(zor::RunProgram({ZOR_ZORGEN_EXE, "class-streams", "-", output}, ""), 0);
    zor::MemoryStream file(zor::ReadFileBytes(output));
    std::filesystem::remove(output);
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
