// A won level's replay is kept in the player's data directory
// ($XDG_DATA_HOME/coopla/replays, else ~/.local/share/coopla/replays), named
// by group, level and time, and written safely: a failed write never leaves
// half a file.
#pragma once

#include <ctime>
#include <string>

#include "ground/errors/result.h"

struct Replay;

std::string ReplayDirectory();
// "<group>-level<NN>-<YYYYMMDD-HHMMSS>.replay"; the group's name keeps its
// letters, digits, '-' and '_', anything else becomes '_'.
std::string ReplayFileName(const std::string& groupName, int levelNumber, std::time_t when);
// Writes the replay into directory (made when missing) under its name; a
// name already taken gets "-2", "-3"... *path receives where it went.
ResultCode KeepReplay(const Replay& replay, const std::string& directory, const std::string& groupName,
                      int levelNumber, std::time_t when, std::string* path);
