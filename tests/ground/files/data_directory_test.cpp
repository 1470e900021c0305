/*
 * Checks how the data directory is found: ChooseDataDirectory picks the first candidate holding a
 * datfiles directory, and DataDirectoryCandidates lists where to look, starting with the
 * executable's directory and ending with the installed one. The choice tests build each candidate
 * inside a temporary directory from a Holds value, then compare the pick by its index in the list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ground/files/data_directory.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The state one candidate is put in before the choice: no datfiles, a datfiles directory with one
// file, an empty datfiles directory, or a plain file named datfiles.
enum class Holds { Nothing, DatfilesDirectory, EmptyDatfilesDirectory, DatfilesFile };

struct ChoiceCase {
    const char* what;
    std::vector<Holds> candidates;
    // Index into the built candidate list of the path the choice must return.
    int chosen;
};

class DataDirectoryChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(DataDirectoryChoice, TakesTheFirstDirectoryWithDatfiles)
{
    const ChoiceCase& c = GetParam();
    TempDir dir;
    std::vector<std::string> candidates;
    for (std::size_t i = 0; i < c.candidates.size(); ++i) {
        const fs::path candidate = dir.Path() / ("candidate" + std::to_string(i));
        fs::create_directories(candidate);
        switch (c.candidates[i]) {
        case Holds::Nothing:
            break;
        case Holds::DatfilesDirectory:
            fs::create_directories(candidate / "datfiles");
            // A single one-byte file is enough to make the datfiles directory non-empty.
            WriteBytes((candidate / "datfiles" / "cpglobal.dat").string(), {1});
            break;
        case Holds::EmptyDatfilesDirectory:
            fs::create_directories(candidate / "datfiles");
            break;
        case Holds::DatfilesFile:
            WriteBytes((candidate / "datfiles").string(), {1});
            break;
        }
        candidates.push_back(candidate.string());
    }
    // Candidates are passed as path strings in table order, so the expected answer is simply the
    // string at index chosen.
    EXPECT_EQ(ChooseDataDirectory(candidates), candidates[static_cast<std::size_t>(c.chosen)]) << c.what;
}

// An empty datfiles directory still wins at index 0, a file named datfiles is passed over, and
// with no data anywhere the first candidate, the executable's directory, is returned.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataDirectoryChoice,
    ::testing::Values(
        ChoiceCase{"a build: data beside the executable", {Holds::DatfilesDirectory, Holds::DatfilesDirectory}, 0},
        ChoiceCase{"installed: nothing beside the executable",
                   {Holds::Nothing, Holds::Nothing, Holds::DatfilesDirectory}, 2},
        ChoiceCase{"the staged install wins over the configured one",
                   {Holds::Nothing, Holds::DatfilesDirectory, Holds::DatfilesDirectory}, 1},
        ChoiceCase{"a broken copy is reported, not passed over",
                   {Holds::EmptyDatfilesDirectory, Holds::DatfilesDirectory}, 0},
        ChoiceCase{"a file named datfiles is no data", {Holds::DatfilesFile, Holds::DatfilesDirectory}, 1},
        ChoiceCase{"no data anywhere: the executable's directory", {Holds::Nothing, Holds::Nothing}, 0}));

TEST(DataDirectoryTest, TheExecutablesDirectoryComesFirstAndTheConfiguredOneLast)
{
    // The given path stands for the executable's directory, which must come back first and
    // unchanged.
    const std::vector<std::string> candidates = DataDirectoryCandidates("/opt/coopla/games");
    ASSERT_GE(candidates.size(), 2u);
    EXPECT_EQ(candidates.front(), "/opt/coopla/games");
    EXPECT_EQ(candidates.back(), InstalledDataDirectory());
    for (const std::string& candidate : candidates) EXPECT_TRUE(fs::path(candidate).is_absolute()) << candidate;
}

TEST(DataDirectoryTest, NoDirectoryIsNamedTwice)
{
    // Passing the installed directory as the executable's one would name it twice unless repeats
    // are dropped from the list.
    const std::vector<std::string> candidates = DataDirectoryCandidates(InstalledDataDirectory());
    for (std::size_t i = 0; i < candidates.size(); ++i)
        for (std::size_t j = i + 1; j < candidates.size(); ++j) EXPECT_NE(candidates[i], candidates[j]);
}

TEST(DataDirectoryTest, TheTestProgramsOwnDirectoryIsFound)
{
    // /proc/self/exe is the Linux link to the running test binary, so its parent is the directory
    // ExecutableDirectory must report.
    EXPECT_EQ(fs::path(ExecutableDirectory()), fs::canonical("/proc/self/exe").parent_path());
}

} // namespace
