// Seeded mutations of the example house's project file and of its runtime XML, read as the rating
// program reads them: byte flips, truncations, swapped and duplicated pieces, huge and non-finite
// numbers. Every mutation must end in a message of the program's own or in a project that checks,
// whose deck holds only finite numbers, and that saves to files which open again. A few that pass
// the check are rated with the engine, whose figures must be finite. The seeds are fixed, so a
// failing mutation is reproduced by its shard and number.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "building/designvariation.h"
#include "building/project.h"
#include "calculation/calculation.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "config/startup.h"
#include "objects/extended80.h"
#include "objects/objectstream.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/userinterface.h"
#include "stagedprogramfolder.h"
#include "tempdir.h"
#include "xml/runtimexml.h"

using namespace zor;
namespace fs = std::filesystem;

namespace zortest {
namespace {

// Each shard seeds one generator and, round by round, mutates a fresh copy of the project file's
// bytes and of the runtime XML. ReadAndUse puts the mutated input through its reader, and a
// project that comes out goes on to UseReadProject, which checks, saves and exports it and in one
// shard tries a rating. A ZorError is an accepted end of reading, checking, saving and exporting,
// while another standard exception fails the test. The last test compares the program folder's
// files before and after a rating, for project files with foreign output names and for the
// unchanged house.
constexpr int kShards = 6;
// Six shards of 12 rounds with two inputs each make 144 mutated inputs.
constexpr int kMutationsPerShard = 12;  // of each input
// The engine's year is the slow part: one shard rates one mutated project that passed its check.
constexpr int kRatedShards = 1;

// Both mutations change the string in place and draw from the same generator. Adding, dropping or
// reordering a draw therefore changes every later mutation of the shard, and a single one can only
// be repeated by replaying those before it.
class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : rng_(seed) {}
    // Gives 0 to n - 1. For n = 0 it returns 0 without drawing, which avoids a division by zero.
    std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng_() % n); }

    // One mutation of the binary project file; returns what it did.
    std::string mutateBinary(std::string& bytes) {
        std::ostringstream what;
        switch (below(5)) {
            case 0: {
                const std::size_t at = below(bytes.size());
                // The new byte can equal the old one, so now and then the input stays as it was.
                bytes[at] = static_cast<char>(below(256));
                what << "byte " << at << " changed";
                break;
            }
            case 1: {
                // The cut lies between 0 and size - 1: at least one byte goes, and the input may
                // end up empty.
                const std::size_t at = below(bytes.size());
                bytes.resize(at);
                what << "cut at " << at;
                break;
            }
            case 2: {
                // The length is declared first because the position depends on it. The subtraction
                // is unsigned, so the input must hold at least 64 bytes.
                const std::size_t length = 1 + below(64), at = below(bytes.size() - length);
                // substr makes a copy before the insertion, so the string is not read while it
                // grows. Everything behind the position moves up by the length.
                bytes.insert(at, bytes.substr(at, length));
                what << length << " bytes at " << at << " doubled";
                break;
            }
            case 3: {
                const std::size_t length = 1 + below(32);
                const std::size_t a = below(bytes.size() - length), b = below(bytes.size() - length);
                // Only pieces that do not overlap are exchanged. With length 10 and a = 100, b =
                // 110 is swapped, while b = 105 leaves the bytes alone.
                if (a + length <= b || b + length <= a) {
                    // The first piece is kept because the next line overwrites it. Equal lengths
                    // keep both positions valid.
                    const std::string first = bytes.substr(a, length);
                    bytes.replace(a, length, bytes.substr(b, length));
                    bytes.replace(b, length, first);
                }
                what << length << " bytes at " << a << " and " << b << " swapped";
                break;
            }
            default: {
                // A real number of the stream (its tag, then ten bytes) made huge or non-finite.
                std::vector<std::size_t> reals;
                // Any byte with the tag's value counts, also one inside other data; ten bytes of
                // something else are then overwritten, which is a mutation as well. The bound
                // keeps ten bytes available behind the tag.
                for (std::size_t i = 0; i + 10 < bytes.size(); ++i)
                    if (static_cast<std::uint8_t>(bytes[i]) == vaExtended) reals.push_back(i + 1);
                if (reals.empty()) return "no real to change";
                const std::size_t at = reals[below(reals.size())];
                // The finite values aim at narrowing: 1e39 fits a double but is above a float's
                // largest value of about 3.4e38, and 2.5e9 is above the largest signed 32-bit
                // integer, 2147483647.
                const double values[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                         -std::numeric_limits<double>::infinity(), 1e300, 1e39, 1e7, -1e30, 2.5e9};
                const double value = values[below(std::size(values))];
                const Extended80 e = EncodeExtended(value);
                // The number is overwritten in place, so the file keeps its length and the rest of
                // the stream its position.
                std::copy(e.begin(), e.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
                what << "real at " << at << " set to " << value;
                break;
            }
        }
        return what.str();
    }

    // One mutation of the runtime XML, one element to a line.
    std::string mutateXml(std::string& text) {
        std::vector<std::string> lines;
        {
            std::istringstream in(text);
            for (std::string l; std::getline(in, l);) lines.push_back(l);
        }
        std::ostringstream what;
        // The line is drawn before the kind of mutation, even though the default case picks its
        // own. The text must have at least one line.
        const std::size_t i = below(lines.size());
        switch (below(5)) {
            case 0: {
                std::string& line = lines[i];
                if (line.empty()) break;
                const std::size_t at = below(line.size());
                line[at] = static_cast<char>(below(256));
                what << "byte " << at << " of line " << i + 1 << " changed";
                break;
            }
            case 1: {
                // The kept length may be the whole line. With i = 4 and keep = 3, four full lines
                // and three characters of the fifth remain.
                const std::size_t keep = below(lines[i].size() + 1);
                lines[i].resize(keep);
                lines.resize(i + 1);
                what << "cut in line " << i + 1;
                break;
            }
            case 2: {
                const std::size_t j = below(lines.size());
                // Both draws may give the same line, and then nothing changes.
                std::swap(lines[i], lines[j]);
                what << "lines " << i + 1 << " and " << j + 1 << " swapped";
                break;
            }
            case 3: {
                // The copy goes in ahead of the original. Inserting an element of the vector into
                // itself is allowed by the standard library, even when the storage moves.
                lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), lines[i]);
                what << "line " << i + 1 << " doubled";
                break;
            }
            default: {
                // The text of a numeric element replaced by a huge, non-finite or impossible value.
                std::vector<std::size_t> numeric;
                // A line counts when the text between its first '>' and first '</' starts with a
                // digit or a minus. In <a>12</a> these are at 2 and 5, and the character at 3 is a
                // digit; <a></a> has them at 2 and 3 and is passed over, as is a lone closing tag.
                for (std::size_t k = 0; k < lines.size(); ++k) {
                    const std::string& l = lines[k];
                    const std::size_t open = l.find('>'), close = l.find("</");
                    if (open == std::string::npos || close == std::string::npos || close <= open + 1) continue;
                    const char c = l[open + 1];
                    if (std::isdigit(static_cast<unsigned char>(c)) || c == '-') numeric.push_back(k);
                }
                if (numeric.empty()) return "no number to change";
                const std::size_t k = numeric[below(numeric.size())];
                // The two character references are outside what XML allows: 55296 is the first
                // surrogate, and 1114112 is one past the last Unicode code point.
                const char* values[] = {"NaN", "INF", "-INF", "1e39", "1e300", "1E7", "-1e7", "99999999999", "&#55296;",
                                        "&#1114112;", "0x10"};
                const char* value = values[below(std::size(values))];
                std::string& l = lines[k];
                // Only the text between the tags is replaced, so <a>12</a> becomes <a>1e39</a> and
                // stays well formed around the value.
                l = l.substr(0, l.find('>') + 1) + value + l.substr(l.find("</"));
                what << "line " << k + 1 << " set to " << value;
                break;
            }
        }
        // Every line gets a line feed, also the last one, whether or not the text ended in one.
        text.clear();
        for (const std::string& l : lines) text += l + "\n";
        return what.str();
    }

private:
    std::mt19937 rng_;
};

// Whether a deck line holds a number that is none: the formatting of NaN or an infinity.
bool HoldsNonFiniteNumber(const std::string& deck) {
    std::istringstream in(deck);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && (line[0] == 'C' || line[0] == 'c')) continue;  // comment cards
        std::string lower = line;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        for (const char* word : {"nan", "inf"}) {
            // The search goes on behind a rejected hit, since a real one may follow in the same
            // line.
            for (std::size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
                // A hit counts only without a letter on either side, so '-inf' is found and 'info'
                // is not. Signs, digits and points do not hide a number.
                const bool before = at == 0 || !std::isalpha(static_cast<unsigned char>(lower[at - 1]));
                const bool after = at + 3 >= lower.size() || !std::isalpha(static_cast<unsigned char>(lower[at + 3]));
                if (before && after) return true;
            }
        }
    }
    return false;
}

// The parameter is the shard number. One fixture object serves all rounds of a shard, so the
// counters and the program folder carry over from input to input.
class MutatedInput : public StagedProgramFolder, public ::testing::WithParamInterface<int> {
protected:

    // What the rating program does with a project it has read: the check with the deck, a save and
    // an export, each of which must open again; for a few, the rating with the engine.
    void UseReadProject(TProject& project, const std::string& what) {
        SCOPED_TRACE(what);
        TDesignVariation* dv = project.Current();
        // ASSERT leaves only this function, so the shard goes on with its next input.
        ASSERT_NE(dv, nullptr) << "a project without a current variation was read";
        dv->InternalWalls->NumberPartitions();
        dv->FloorCeilings->NumberPartitions();
        try {
            // The setter gets the value already held, so the call is made for its other effects.
            // It stands inside the try because a mutated zone may be refused here with a ZorError.
            project.SetprClimateZone(project.prClimateZone);
            const CalculationOutcome outcome = CheckData(project);
            ++checked;
            // A check that writes no deck is a normal end for a mutated project; there is just
            // nothing to scan.
            if (outcome.DeckWritten) {
                ++decks;
                const std::string deck = ReadFileBytes(program.path() + "scratch");
                EXPECT_FALSE(HoldsNonFiniteNumber(deck)) << "the deck of a checked project holds NaN or infinity";
                // Only shard 0 gets here, and only with its first project that wrote a deck. The
                // count goes up before the run, so an attempt that fails or throws is not repeated
                // with another project.
                if (GetParam() < kRatedShards && engineRuns == 0) {
                    ++engineRuns;
                    const CalculationOutcome rated = RunSimulation(project);
                    // A rating that fails is accepted; only the figures of a successful one must
                    // be finite.
                    if (rated.Succeeded() && rated.EngineRun) {
                        ++rated_;
                        for (const float figure : {rated.HeatEnergy, rated.SenCoolEnergy, rated.LatCoolEnergy,
                                                   rated.TotalEnergy, rated.ConditionedFloorArea})
                            EXPECT_TRUE(std::isfinite(figure));
                        EXPECT_TRUE(std::isfinite(rated.StarRating));
                    }
                }
            }
        } catch (const ZorError&) {
            // A message of the program's own, as the command would show it.
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the check ended in a library exception: " << e.what();
        }
        // Save and export are tried even when the check ended in a ZorError. The same two file
        // names are written over for each input.
        const std::string saved = program.path() + "PROJECTS/Mutated.PRO";
        bool written = false;
        try {
            // Refusing to save is allowed, but a save that returned must have left a readable
            // file; the flag tells the two apart.
            SaveProjectFile(project, saved);
            written = true;
        } catch (const ZorError&) {
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the save ended in a library exception: " << e.what();
        }
        if (written) {
            try {
                // Here even a ZorError fails the test, because the program wrote this file itself.
                OpenProjectFile(saved);
            } catch (const std::exception& e) {
                ADD_FAILURE() << "the saved project does not open again: " << e.what();
            }
        }
        const std::string exported = program.path() + "OUTPUT/Mutated.XML";
        written = false;
        try {
            ExportRuntimeXml(project, exported);
            written = true;
        } catch (const ZorError&) {
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the export ended in a library exception: " << e.what();
        }
        if (written) {
            try {
                ImportRuntimeXml(exported);
            } catch (const std::exception& e) {
                ADD_FAILURE() << "the exported XML does not import again: " << e.what();
            }
        }
    }

    // The reader is a callable that returns a project or throws, since its result is used without
    // a null check. It runs alone in the try, so trouble in the later steps is not blamed on
    // reading.
    template <class Read>
    void ReadAndUse(const std::string& what, Read read) {
        std::unique_ptr<TProject> project;
        try {
            project = read();
        } catch (const ZorError&) {
            return;  // refused with a message of the program's own
        } catch (const std::exception& e) {
            ADD_FAILURE() << what << ": the reader ended in a library exception: " << e.what();
            return;
        }
        UseReadProject(*project, what);
    }

    // Counts attempts to rate, while rated_ counts the successful ones.
    int engineRuns = 0;
    int checked = 0, decks = 0, rated_ = 0;
};

TEST_P(MutatedInput, ProjectFileAndRuntimeXmlEndInAMessageOrInAProjectThatChecksAndSaves) {
    const int shard = GetParam();
    const std::string original = ReadFileBytes(house);
    std::string xml;
    {
        // The XML is written once from the untouched house, so all XML mutations of a shard start
        // from the same text.
        auto project = OpenProjectFile(house);
        TdmLibXML writer;
        xml = writer.WriteRuntimeXml(project.get());
    }
    Mutator mutator(static_cast<std::uint32_t>(0x5eed0000u + static_cast<std::uint32_t>(shard)));
    for (int k = 0; k < kMutationsPerShard; ++k) {
        // A fresh copy each round keeps mutations from piling up.
        std::string bytes = original;
        // Building the description is what changes the bytes, so it has to come before the read.
        const std::string what = "project file, shard " + std::to_string(shard) + " mutation " + std::to_string(k) +
                                 ": " + mutator.mutateBinary(bytes);
        // The mutated bytes come from memory and the house's path goes along only as an argument,
        // so the project file on disk stays as it was.
        ReadAndUse(what, [&] { return ReadProjectFile(bytes, house); });

        std::string text = xml;
        const std::string whatXml = "runtime XML, shard " + std::to_string(shard) + " mutation " + std::to_string(k) +
                                    ": " + mutator.mutateXml(text);
        const std::string file = program.path() + "PROJECTS/Mutated.XML";
        // The stream is a temporary that closes at the end of the statement, so the text is in the
        // file before the import reads it.
        std::ofstream(file, std::ios::binary) << text;
        ReadAndUse(whatXml, [&] { return ImportRuntimeXml(file); });
    }
    std::printf("shard %d: %d of %d mutated inputs read and checked, %d decks written, %d rated\n", shard, checked,
                2 * kMutationsPerShard, decks, rated_);
}

// The range leaves out its end, giving shards 0 to 5.
INSTANTIATE_TEST_SUITE_P(ExampleHouse, MutatedInput, ::testing::Range(0, kShards));

// Every file of the folder with its bytes.
std::map<std::string, std::string> FolderFiles(const std::string& folder) {
    std::map<std::string, std::string> files;
    // A link to a file also reports itself as regular, hence the second condition. Names are
    // relative to the folder, with subfolders in front, such as PROJECTS/Hostile.PRO.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && !entry.is_symlink())
            files[fs::relative(entry.path(), folder).string()] = ReadFileBytes(entry.path().string());
    return files;
}

std::vector<std::string> ChangedFiles(const std::map<std::string, std::string>& before,
                                      const std::map<std::string, std::string>& after) {
    std::vector<std::string> changed;
    for (const auto& [name, bytes] : after) {
        const auto was = before.find(name);
        if (was == before.end() || was->second != bytes) changed.push_back(name);
    }
    // A removed file carries a suffix, so it does not match the exact output names that the rating
    // test accepts.
    for (const auto& [name, bytes] : before)
        if (!after.count(name)) changed.push_back(name + " (removed)");
    return changed;
}

using ProgramFolderOutputs = StagedProgramFolder;

// Output names in a project file point the engine at the program's configuration, a project or a
// folder outside: the check refuses the rating naming the property, and nothing in the folder
// changes. A rating of the project as shipped changes only the outputs of the run.
TEST_F(ProgramFolderOutputs, OnlyTheRunsOwnOutputsChangeAndNamesFromTheFileChooseNone) {
    const std::string outside = TempDir().path();
    // Pointers to members let one loop set a different property in each row; the name is the text
    // an error line must contain.
    const struct {
        std::string TProject::*property;
        const char* name;
        std::string value;
    } hostile[] = {
        {&TProject::prOutputFile, "prOutputFile", "LIB/Library.ini"},
        {&TProject::prEnergyFile, "prEnergyFile", "PROJECTS/ExampleHouse.PRO"},
        {&TProject::prAirFlowFile, "prAirFlowFile", outside + "airflow.txt"},
        {&TProject::prOutputFile, "prOutputFile", "../output.txt"},
    };
    const std::string hostileFile = program.path() + "PROJECTS/Hostile.PRO";
    for (const auto& h : hostile) {
        SCOPED_TRACE(h.value);
        {
            auto project = OpenProjectFile(house);
            project.get()->*h.property = h.value;
            SaveProjectFile(*project, hostileFile);
        }
        // Taken after the hostile project was saved, so that file is not counted as a change.
        const auto before = FolderFiles(program.path());
        const CalculationOutcome outcome = RateProjectFile(hostileFile, "");
        EXPECT_FALSE(outcome.EngineRun);
        EXPECT_FALSE(outcome.DeckWritten);
        bool named = false;
        for (const std::string& line : outcome.Errors) named = named || line.find(h.name) != std::string::npos;
        EXPECT_TRUE(named) << "no error names " << h.name;
        EXPECT_EQ(ChangedFiles(before, FolderFiles(program.path())), std::vector<std::string>{});
    }
    // Removed before the next snapshot, so that its removal does not appear among the changes of
    // the rating.
    fs::remove(hostileFile);

    const auto before = FolderFiles(program.path());
    const CalculationOutcome outcome = RateProjectFile(house, "");
    ASSERT_TRUE(outcome.Succeeded()) << outcome.Failure;
    ASSERT_TRUE(outcome.EngineRun);
    const std::vector<std::string> changed = ChangedFiles(before, FolderFiles(program.path()));
    for (const std::string& name : changed) {
        // Fixed names must match exactly, while the temperature files and the tape files are
        // accepted by the start of their names.
        const bool output = name == "scratch" || name == "zorrep.dt2" || name == "output.txt" ||
                            name == "energy.txt" || name == "airflow.txt" || name == "errorrpt.txt" ||
                            name == "errs.txt" || name == "kelvramsg.txt" ||
                            name.rfind("Temperatures/", 0) == 0 || name.rfind("tape", 0) == 0;
        EXPECT_TRUE(output) << name << " changed in a rating";
    }
    // With no changed file at all the loop above would pass without having tested anything.
    EXPECT_FALSE(changed.empty());
}

}  // namespace
}  // namespace zortest
