#pragma once

// The generator's game-screen commands: cpgame.dat and docs/game-panel.png.

#include <map>
#include <string>
#include <vector>

namespace assetgen {

extern const char* const kGameUsage;

// Runs the command if it is one of these; returns its exit status, or -1 for
// a command that is not a game-screen one.
int runGameCommand(const std::vector<std::string>& positional, const std::map<std::string, std::string>& options,
                   bool unpacked);

}  // namespace assetgen
