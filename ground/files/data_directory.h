// Where the game's data lies: the datfiles and levels directories, the
// software synthesizer's patches.dat and the shared coopla.ini. A build or a
// copied game directory keeps them beside the executable; an installed game
// keeps them in the data directory chosen when it was configured.
#pragma once

#include <string>
#include <vector>

// The directory that holds the running executable (symbolic links resolved).
std::string ExecutableDirectory();

// The installed data directory, as configured (e.g. /usr/share/games/coopla).
std::string InstalledDataDirectory();

// The directories looked in, in order: the executable's own, the data
// directory at its place in the installed tree relative to the executable
// (so a relocated or staged install finds its own data), then the
// configured installed one.
std::vector<std::string> DataDirectoryCandidates(const std::string& executableDirectory);

// The first candidate that holds a datfiles directory. When none does, the
// executable's directory, so that start-up reports the missing datafile
// there; a datfiles directory that lacks a file is reported, not skipped.
std::string ChooseDataDirectory(const std::vector<std::string>& candidates);

// ChooseDataDirectory for the running executable.
std::string GameDataDirectory();
