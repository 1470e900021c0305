#pragma once

// The generator's tile commands: cptiles.dat, cptanim.dat and the tile
// pictures in docs/.

#include <map>
#include <string>
#include <vector>

namespace assetgen {

extern const char* const kTileUsage;

// Runs the command if it is one of these; returns its exit status, or -1 for
// a command that is not a tile one.
int runTileCommand(const std::vector<std::string>& positional, const std::map<std::string, std::string>& options,
                   bool unpacked);

}  // namespace assetgen
