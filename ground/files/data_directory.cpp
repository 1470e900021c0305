/*
 * Finds the directory the game's data is read from. ExecutableDirectory gives the starting point,
 * DataDirectoryCandidates turns it into an ordered list without duplicates, and
 * ChooseDataDirectory takes the first entry that has a datfiles subdirectory. GameDataDirectory
 * runs the three in that order.
 */
#include "ground/files/data_directory.h"

#include <algorithm>
#include <allegro.h>
#include <filesystem>
#include <system_error>

#ifndef COOPLA_DATA_DIR
#define COOPLA_DATA_DIR "/usr/local/share/games/coopla"
#endif
// Where the data lies seen from the directory the game is installed in.
#ifndef COOPLA_DATA_DIR_FROM_GAME_DIR
#define COOPLA_DATA_DIR_FROM_GAME_DIR "../share/games/coopla"
#endif

namespace fs = std::filesystem;

std::string ExecutableDirectory()
{
    std::error_code error;
    // When /proc/self/exe cannot be read, or reads as empty, the library's own guess at the
    // executable's name is used instead.
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error || exe.empty()) {
        char buffer[4096] = {};
        get_executable_name(buffer, sizeof buffer);
        exe = buffer;
    }
    return exe.parent_path().string();
}

std::string InstalledDataDirectory() { return COOPLA_DATA_DIR; }

std::vector<std::string> DataDirectoryCandidates(const std::string& executableDirectory)
{
    std::vector<std::string> candidates;
    const auto add = [&](const std::string& directory) {
        if (std::find(candidates.begin(), candidates.end(), directory) == candidates.end())
            candidates.push_back(directory);
    };
    add(executableDirectory);
    // With the default relative path, /usr/games gives /usr/games/../share/games/coopla,
    // normalized to /usr/share/games/coopla.
    if (!executableDirectory.empty())
        add((fs::path(executableDirectory) / COOPLA_DATA_DIR_FROM_GAME_DIR).lexically_normal().string());
    // Installed where it was configured to be, the game reaches the same
    // directory both ways: it is named once.
    add(InstalledDataDirectory());
    return candidates;
}

std::string ChooseDataDirectory(const std::vector<std::string>& candidates)
{
    for (const std::string& candidate : candidates) {
        std::error_code error;
        if (!candidate.empty() && fs::is_directory(fs::path(candidate) / "datfiles", error)) return candidate;
    }
    // The executable's directory is added first by DataDirectoryCandidates, so it is the fallback.
    // An empty one also stays first, and then the result is empty.
    return candidates.empty() ? std::string() : candidates.front();
}

std::string GameDataDirectory() { return ChooseDataDirectory(DataDirectoryCandidates(ExecutableDirectory())); }
