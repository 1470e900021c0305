/*
 * Picks a file name for a won level's replay and writes the replay there. The name joins a
 * file-safe group name, the level number and the local time given. KeepReplay makes the directory,
 * tries the plain name and then numbered variants until one is free, and writes the serialised
 * replay through WriteFileSafely.
 */
#include "screens/game/replay_keeping.h"

#include <sys/stat.h>

#include "ground/files/safe_write.h"
#include "ground/files/user_directories.h"
#include "ground/text_format.h"
#include "simulation/replay/replay_format.h"

namespace {

// This bounds the search for a free name: suffixes -2 through -100 are tried before the call gives
// up with ERR_IO_EXISTS.
constexpr int kMostTries = 100;

bool Exists(const std::string& path)
{
    struct stat info{};
    // Any successful stat counts as taken, whether the path is a file or a directory.
    return ::stat(path.c_str(), &info) == 0;
}

std::string FileSafeName(const std::string& name)
{
    std::string safe;
    for (const char c : name) {
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '_';
        safe += kept ? c : '_';
    }
    // Only an empty name becomes "group". A name whose characters are all replaced stays as
    // underscores; for example "a b!" gives "a_b_".
    return safe.empty() ? "group" : safe;
}

} // namespace

std::string ReplayDirectory() { return UserDataDirectory() + "/replays"; }

std::string ReplayFileName(const std::string& groupName, int levelNumber, std::time_t when)
{
    std::tm local{};
    // localtime_r fills local instead of shared static storage.
    localtime_r(&when, &local);
    return FormatText("%s-level%02d-%04d%02d%02d-%02d%02d%02d.replay", FileSafeName(groupName).c_str(), levelNumber,
                      local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                      local.tm_sec);
}

ResultCode KeepReplay(const Replay& replay, const std::string& directory, const std::string& groupName,
                      int levelNumber, std::time_t when, std::string* path)
{
    if (const ResultCode code = MakeDirectories(directory); code < 0) return code;
    const std::string name = ReplayFileName(groupName, levelNumber, when);
    // The ".replay" suffix is stripped so the number goes before the extension, as in
    // "<stem>-2.replay".
    const std::string stem = name.substr(0, name.size() - std::string(".replay").size());
    std::string target = directory + "/" + name;
    for (int n = 2; Exists(target); ++n) {
        if (n > kMostTries) return ERR_IO_EXISTS;
        target = directory + "/" + stem + FormatText("-%d", n) + ".replay";
    }
    if (const ResultCode code = WriteFileSafely(target, WriteReplay(replay)); code < 0) return code;
    if (path) *path = target;
    return RESULT_OK;
}
