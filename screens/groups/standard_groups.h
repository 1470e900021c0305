// The five standard groups, found by their file names in the levels
// directory of the game's data (the current directory).
#pragma once

#include <string>

#include "ground/errors/result.h"
#include "level/groups/group_prompts.h"

constexpr int kStandardGroupCount = 5;
constexpr const char* kLevelDirectory = "levels/";

// "easy_gp.pmg" for 1 ... "logic_gp.pmg" for 5; nullptr otherwise.
const char* StandardGroupFileName(int groupNumber);

// 0 with the path of standard group 1..5 (after a warning when it lies
// beside the game instead of in levels/), or 1 after a message when it
// cannot be found.
ResultCode FindStandardGroupFile(GroupPrompts& prompts, int groupNumber, std::string* path);
