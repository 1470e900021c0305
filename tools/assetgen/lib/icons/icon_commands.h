#pragma once

// The generator's icon command: the game's icon in every size of the
// desktop's icon theme, for 'make install'.

#include <map>
#include <string>
#include <vector>

namespace assetgen {

extern const char* const kIconUsage;

// Runs the command if it is the icon one; returns its exit status, or -1.
int runIconCommand(const std::vector<std::string>& positional, const std::map<std::string, std::string>& options);

}  // namespace assetgen
