// The lines of the level debug overlay and the text of the level info box.
#pragma once

#include <string>

#include "level/model/level.h"

struct LevelGroup;

constexpr const char* kLevelInfoTitle = "Level info";
constexpr const char* kLevelInfoButton = "Press to continue!";
// Shown for the current level's number when there is none.
constexpr unsigned kNoCurrentLevelNumber = 32768;

std::string LevelNameLine(const Level& level);
std::string LevelSizeLine(const Level& level);
std::string GroupTextLine(const LevelGroup& group);
std::string LevelsInGroupLine(const LevelGroup& group);
std::string CurrentLevelLine(const LevelGroup& group);
std::string DrawnLevelWindowLine(int viewX, int viewY);
std::string ScreenSquareLine(int squareX, int squareY);
// "Name: ...\nPassword: ...\nBy: ...\n\n<level text>"
std::string LevelInfoText(const Level& level);
