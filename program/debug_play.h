// The debug start "coopla --play GROUP.pmg LEVEL": one level of a group
// played on the game screen, then the program leaves.
#pragma once

#include <optional>
#include <string>

struct DebugPlay {
    std::string path; // absolute: the program moves into its data directory at start-up
    int level = 1;    // from 1
};

// The request, when the command line is one; nullopt otherwise.
std::optional<DebugPlay> ReadDebugPlay(int argc, char** argv);
