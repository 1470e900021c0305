// The level image: a picture of the whole current level saved as a PCX file
// (ctrl+K in the game screen).
#pragma once

#include <string>

#include "ground/errors/result.h"
#include "level/groups/group_prompts.h"

struct BITMAP;
struct RGB;

constexpr const char* kLevelImageName = "cplvimxx.pcx";

// Saves the picture as kLevelImageName in `directory` (the current directory,
// which is the game's own), or, when that directory cannot be written (an
// installed game), in the user's data directory; says where in a message.
// *savedAs (when given) gets the path written. 0, or the error after its
// message.
ResultCode SaveLevelImage(GroupPrompts& prompts, BITMAP* picture, const RGB* palette, std::string* savedAs = nullptr,
                          const std::string& directory = ".");
