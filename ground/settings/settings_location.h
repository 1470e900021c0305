// Which coopla.ini the game reads: the player's own, in the user's
// configuration directory, when there is one; else the one in the data
// directory, shared by everyone who plays this copy of the game.
#pragma once

#include <string>

// The directory whose coopla.ini LoadSettings is to read.
std::string SettingsDirectory(const std::string& userConfigDirectory, const std::string& dataDirectory);
