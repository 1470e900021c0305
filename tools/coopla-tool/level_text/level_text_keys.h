// The keys of the group and level blocks, shared by the writer and the reader
// so that both always agree on the names.
#pragma once

#include <array>

#include "level/model/level.h"

// Group keys. Five of them (name, author, password, text, finished) are spelled the same as level
// keys, and the reader tells them apart only by whether a level block is open.
constexpr const char* kGroupName = "name";
constexpr const char* kGroupAuthor = "author";
constexpr const char* kGroupPassword = "password";
constexpr const char* kGroupText = "text";
constexpr const char* kGroupFinished = "finished";
constexpr const char* kGroupWord = "word";
constexpr const char* kGroupData = "data";
constexpr const char* kGroupCurrent = "current";
constexpr const char* kGroupCompression = "compression";

// Level keys. The ten parameter keys are not here but in kParameterKeys below, and the reader
// tries those after the text keys and before tune, keys and the rest.
constexpr const char* kLevelName = "name";
constexpr const char* kLevelAuthor = "author";
constexpr const char* kLevelPassword = "password";
constexpr const char* kLevelText = "text";
constexpr const char* kLevelFinished = "finished";
constexpr const char* kLevelTune = "tune";
constexpr const char* kLevelKeys = "keys";
constexpr const char* kLevelSpritePool = "sprite-pool";
constexpr const char* kLevelStartView = "start-view";
constexpr const char* kLevelBoardOffsets = "board-offsets";
constexpr const char* kLevelReserved = "reserved";
constexpr const char* kLevelRules = "rules";

// The only two values the level "rules" key accepts. Any other value is an error, and "unchecked"
// makes the reader skip the rule check when it finishes the level.
constexpr const char* kRulesChecked = "checked";
constexpr const char* kRulesUnchecked = "unchecked";

// Indexed by LevelParameter.
constexpr std::array<const char*, kLevelParameterCount> kParameterKeys = {
    "chickens", "target",   "release-delay", "duck-constipation", "time-limit",
    "speed",    "max-eggs", "hatch-time",    "lay-time",          "superfowl-lay-time"};
