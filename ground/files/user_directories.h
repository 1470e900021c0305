// Where the game keeps what belongs to the player rather than to the game:
// its own directory may be read-only (an installed game).
#pragma once

#include <string>

#include "ground/errors/result.h"

// $XDG_DATA_HOME/coopla, or ~/.local/share/coopla: replays, level images.
std::string UserDataDirectory();
// $XDG_CONFIG_HOME/coopla, or ~/.config/coopla: the player's settings file.
std::string UserConfigDirectory();
// Creates the directory and its missing parents (mode 0700 for new ones).
ResultCode MakeDirectories(const std::string& path);
