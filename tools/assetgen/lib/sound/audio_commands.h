#pragma once

// The generator's sound and music commands: cpsfx.dat, cpmusic.dat and the
// index that pat2dat turns into the software synthesizer's patches.dat.

#include <map>
#include <string>
#include <vector>

namespace assetgen {

extern const char* const kAudioUsage;

// Runs the command if it is one of these; returns its exit status, or -1 for
// a command that is not an audio one.
int runAudioCommand(const std::vector<std::string>& positional, const std::map<std::string, std::string>& options,
                    bool unpacked);

}  // namespace assetgen
