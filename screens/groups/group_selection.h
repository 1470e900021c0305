// Playing level groups from the title screen: the entries its group boards,
// its load-and-play button and a group named on the command line use.
#pragma once

#include <string>

#include "ground/errors/result.h"

// Group 1 to 5: the standard group of that number; 0: a group of the
// player's own, chosen with the file selector. Finds and loads the group,
// asks for a password, plays it level after level and comes back. Returns 1
// when nothing was played, 0 after play, negative for an error that must end
// the program.
ResultCode RunGroupSelection(int groupNumber);

// Plays the group in path as group number groupNumber (0 for a group named
// on the command line, whose password, possibly empty, fills the password
// field).
ResultCode PlayGroupFromFile(const std::string& path, int groupNumber, const std::string& password);
