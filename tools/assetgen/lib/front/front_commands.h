#pragma once

// The generator's front-end commands: cpfront.dat and its pictures in docs/.

#include <map>
#include <string>
#include <vector>

namespace assetgen {

extern const char* const kFrontUsage;

// Runs the command if it is a front-end one; returns its exit status, or -1.
int runFrontCommand(const std::vector<std::string>& positional, const std::map<std::string, std::string>& options,
                    bool unpacked);

}  // namespace assetgen
