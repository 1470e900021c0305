// A level: a grid of squares with its texts and the parameters of play.
// A fresh record carries "unset" markers so that normalising can tell values
// that were never read from stored ones.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ground/errors/result.h"
#include "level/model/level_square.h"

constexpr std::uint32_t kMaxLevelSide = 128;
constexpr std::uint32_t kNewLevelWidth = 20;
constexpr std::uint32_t kNewLevelHeight = 13;
constexpr std::uint32_t kUnsetSize = 0xFFFF;
constexpr std::uint16_t kUnsetParameter = 0x7FFF;
constexpr std::int32_t kUnsetWord = 0x7FFFFFFF;
constexpr std::uint8_t kUnsetTune = 255;
constexpr std::uint32_t kUnsetPoolSize = 0xFFFFFFFF;
constexpr std::int8_t kUnsetBoardOffset = 127;
constexpr std::uint8_t kUnsetReserved = 255;
constexpr const char* kUntitled = "untitled";

// The ten 16-bit play parameters, in file order.
enum LevelParameter {
    ChickensAtStart,
    TargetChickens,
    ChickenReleaseDelay,
    DuckConstipation,
    TimeLimit,
    LevelSpeed,
    MaxEggsInIncubator,
    TimeToHatchEgg,
    TimeToLayEgg,
    TimeToLayEggSuperfowl,
    kLevelParameterCount
};

struct ParameterLimits {
    std::uint16_t defaultValue;
    std::uint16_t minimum;
    std::uint16_t maximum;
};
const ParameterLimits& LimitsOf(LevelParameter parameter);

constexpr int kKeyColours = 4; // green, red, blue, yellow
constexpr std::int32_t kMinKeys = -800;
constexpr std::int32_t kMaxKeys = 800;
constexpr std::uint8_t kMaxTune = 254;
constexpr std::uint32_t kDefaultPoolSize = 2048;
constexpr std::uint32_t kMinPoolSize = 256;
constexpr std::uint32_t kMaxPoolSize = 20000000;

// A plain value: copying a Level copies its grid and texts.
struct Level {
    std::uint32_t width = kUnsetSize;
    std::uint32_t height = kUnsetSize;
    std::vector<LevelSquare> grid; // height rows of width squares; empty: no grid

    std::optional<std::string> name, author, password, text, finishedMessage;

    std::array<std::uint16_t, kLevelParameterCount> parameters{
        kUnsetParameter, kUnsetParameter, kUnsetParameter, kUnsetParameter, kUnsetParameter,
        kUnsetParameter, kUnsetParameter, kUnsetParameter, kUnsetParameter, kUnsetParameter};
    std::array<std::int32_t, kKeyColours> keys{kUnsetWord, kUnsetWord, kUnsetWord, kUnsetWord};
    std::uint8_t tune = kUnsetTune;
    std::uint32_t spritePoolSize = kUnsetPoolSize;
    std::int32_t startViewX = kUnsetWord;
    std::int32_t startViewY = kUnsetWord;
    std::int8_t initialBoardOffset = kUnsetBoardOffset;
    std::int8_t newBoardOffset = kUnsetBoardOffset;
    std::uint8_t reserved = kUnsetReserved;

    bool HasGrid() const { return !grid.empty(); }
    bool Contains(int x, int y) const
    {
        return HasGrid() && x >= 0 && y >= 0 && static_cast<std::uint32_t>(x) < width &&
               static_cast<std::uint32_t>(y) < height;
    }
    // (x, y) must be inside the grid.
    LevelSquare& Square(int x, int y) { return grid[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)]; }
    const LevelSquare& Square(int x, int y) const
    {
        return grid[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)];
    }
    // Null outside the grid.
    LevelSquare* SquareAt(int x, int y) { return Contains(x, y) ? &Square(x, y) : nullptr; }
    const LevelSquare* SquareAt(int x, int y) const { return Contains(x, y) ? &Square(x, y) : nullptr; }
};

// Replaces the grid by width x height empty squares (1..128 each, else
// ERR_SANITY; ERR_NO_MEMORY leaves the level as it was).
ResultCode CreateGrid(Level& level, std::uint32_t width, std::uint32_t height);
// A level with every default: 20 by 13 empty squares, "untitled".
ResultCode NewLevel(Level& level);
// Every unset marker takes its default, absent texts become "untitled"
// (name) or empty, a missing grid is made empty and an existing grid gets the
// corner repair pass.
ResultCode NormaliseLevel(Level& level);
