/*
 * Recognises "--play GROUP.pmg LEVEL" only when there are exactly four arguments. The level must
 * be all decimal digits and at least 1: "3x" or "0" yields nullopt.
 */
#include "program/debug_play.h"

#include <charconv>
#include <cstring>
#include <filesystem>

std::optional<DebugPlay> ReadDebugPlay(int argc, char** argv)
{
    if (argc != 4 || std::strcmp(argv[1], "--play") != 0) return std::nullopt;
    DebugPlay play;
    const char* level = argv[3];
    const char* end = level + std::strlen(level);
    const auto [at, problem] = std::from_chars(level, end, play.level);
    if (problem != std::errc() || at != end || play.level < 1) return std::nullopt;
    std::error_code error;
    play.path = std::filesystem::absolute(argv[2], error).string();
    // When the path cannot be made absolute, it is kept as given.
    if (error) play.path = argv[2];
    return play;
}
