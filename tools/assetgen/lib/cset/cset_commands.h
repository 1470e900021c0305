#pragma once

// The generator's construction-set commands: cpcset.dat and
// docs/cset-panel.png.

#include <map>
#include <string>
#include <vector>

namespace assetgen {

extern const char* const kCsetUsage;

// Runs the command if it is one of these; returns its exit status, or -1 for
// a command that is not a construction-set one.
int runCsetCommand(const std::vector<std::string>& positional, const std::map<std::string, std::string>& options,
                   bool unpacked);

}  // namespace assetgen
