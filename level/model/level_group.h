// A level group: an ordered list of levels with the group's texts. The group
// owns its levels; a Level keeps its address (its identity for the game and
// the editor) while it moves within or between groups.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ground/errors/result.h"
#include "level/model/level.h"

constexpr std::size_t kMaxLevelsInGroup = 255;
constexpr std::uint32_t kUnsetGroupWord = 0xFFFFFFFF;
constexpr std::uint32_t kUnsetDataLength = 0xFFFFFFFF;
constexpr std::uint32_t kMaxGroupData = 0x7FFF;
constexpr const char* kDefaultGroupFinishedMessage =
    "*** Felicitations! You have completed all the levels in this group. Try playing another group. ***";

struct LevelGroup {
    std::vector<std::unique_ptr<Level>> levels;
    std::uint32_t groupWord = kUnsetGroupWord;
    std::optional<std::string> name, author, text, password, finishedMessage;
    Level* current = nullptr; // null: the first level
    std::uint32_t dataLength = kUnsetDataLength;
    std::vector<std::uint8_t> data; // carried unchanged through files
};

// A group with its defaults and one new level, which is current.
ResultCode NewGroup(LevelGroup& group);
// Texts and unset values take their defaults, every level is normalised, an
// empty group gets a new level, and the current level is one of the group's.
ResultCode NormaliseGroup(LevelGroup& group);

std::size_t LevelCount(const LevelGroup& group);
// Null past the end.
Level* LevelAt(const LevelGroup& group, std::size_t position);
// -1 when the level is not in the group.
int PositionOf(const LevelGroup& group, const Level* level);
Level* FirstLevel(const LevelGroup& group);
// Null past either end.
Level* NextLevel(const LevelGroup& group, const Level* level);
Level* PreviousLevel(const LevelGroup& group, const Level* level);
// The current level, or the first when none is chosen.
Level* CurrentLevel(const LevelGroup& group);

// Each takes ownership of the new level; ERR_SANITY when `at` is not in the
// group, ERR_NO_MEMORY leaves the group as it was.
ResultCode InsertLevelBefore(LevelGroup& group, const Level* at, std::unique_ptr<Level> level);
ResultCode InsertLevelAfter(LevelGroup& group, const Level* at, std::unique_ptr<Level> level);
ResultCode AppendLevel(LevelGroup& group, std::unique_ptr<Level> level);
// Takes a level out of the group and hands it back (null when not in it).
std::unique_ptr<Level> DetachLevel(LevelGroup& group, const Level* level);
bool ExchangeLevels(LevelGroup& group, const Level* a, const Level* b);
// Moves a level to a position, shifting those between.
bool MoveLevel(LevelGroup& group, const Level* level, std::size_t position);
// Puts replacement where old was and hands old back.
std::unique_ptr<Level> ReplaceLevel(LevelGroup& group, const Level* old, std::unique_ptr<Level> replacement);
// Moves all of other's levels in after `at` (null: at the end); other is left empty.
ResultCode SpliceGroupAfter(LevelGroup& group, const Level* at, LevelGroup& other);
// Moves the levels from `from` to the end into *tail, a new group with the
// same group word.
ResultCode SplitGroupFrom(LevelGroup& group, const Level* from, std::unique_ptr<LevelGroup>* tail);

// The first level, in list order, whose password equals the given one
// ignoring the case of letters; null when none.
Level* FindLevelByPassword(const LevelGroup& group, const std::string& password);
