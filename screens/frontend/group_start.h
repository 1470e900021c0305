// Starting a level group from the title screen.
#pragma once

#include <string>

#include "ground/errors/result.h"

// Group 1 to 5 is a standard group, 0 one of the player's own. Returns 1 when
// nothing was started.
ResultCode StartLevelGroup(int groupNumber);
// Plays the group in path (a group named on the command line: number 0,
// with its password, which may be empty).
ResultCode PlayGroupFile(const std::string& path, int groupNumber, const std::string& password);
