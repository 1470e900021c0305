/*
 * Holds the table of parameter defaults and limits, builds grids, and normalises levels. NewLevel
 * resets a level to its all-unset markers and lets NormaliseLevel fill them in. NormaliseLevel
 * replaces each unset marker with its default, then either repairs the corners of a grid that
 * matches width times height, or builds a fresh empty grid from usable sizes.
 */
#include "level/model/level.h"

#include <new>

#include "ground/settings/settings.h"
#include "level/model/level_corners.h"

const ParameterLimits& LimitsOf(LevelParameter parameter)
{
    // Entries are {default, minimum, maximum} in enum order, e.g. TimeLimit {180, 1, 30000} and
    // LevelSpeed {60, 10, 180}; the index is not checked, so the parameter must be below
    // kLevelParameterCount.
    static constexpr ParameterLimits kLimits[kLevelParameterCount] = {
        {10, 1, 1024}, {30, 1, 2048}, {60, 1, 512},  {30, 1, 512},   {180, 1, 30000},
        {60, 10, 180}, {40, 1, 640},  {180, 40, 1200}, {75, 10, 450}, {10, 3, 300}};
    return kLimits[parameter];
}

ResultCode CreateGrid(Level& level, std::uint32_t width, std::uint32_t height)
{
    // The largest grid is 128 by 128, 16384 squares; the product is taken in size_t.
    if (width == 0 || height == 0 || width > kMaxLevelSide || height > kMaxLevelSide) return ERR_SANITY;
    try {
        // The grid is built in a local first, so bad_alloc leaves the old grid and sizes in place;
        // the sizes change only after the move.
        std::vector<LevelSquare> grid(static_cast<std::size_t>(width) * height);
        level.grid = std::move(grid);
    } catch (const std::bad_alloc&) {
        return ERR_NO_MEMORY;
    }
    level.width = width;
    level.height = height;
    return RESULT_OK;
}

ResultCode NewLevel(Level& level)
{
    level = Level{};
    return NormaliseLevel(level);
}

namespace {

void Default(std::optional<std::string>& text, const char* value)
{
    // Only an absent text takes the default; a stored empty string is kept.
    if (!text) text = value;
}

bool UsableSide(std::uint32_t side) { return side >= 1 && side <= kMaxLevelSide; }

} // namespace

ResultCode NormaliseLevel(Level& level)
{
    Default(level.name, kUntitled);
    Default(level.author, "");
    Default(level.password, "");
    Default(level.text, "");
    Default(level.finishedMessage, "");
    // Values that are not the marker are kept even when they fall outside their limits.
    for (int p = 0; p < kLevelParameterCount; ++p)
        if (level.parameters[static_cast<std::size_t>(p)] == kUnsetParameter)
            level.parameters[static_cast<std::size_t>(p)] = LimitsOf(static_cast<LevelParameter>(p)).defaultValue;
    for (std::int32_t& keys : level.keys)
        if (keys == kUnsetWord) keys = 0;
    if (level.tune == kUnsetTune) level.tune = 0;
    if (level.spritePoolSize == kUnsetPoolSize) level.spritePoolSize = kDefaultPoolSize;
    if (level.startViewX == kUnsetWord) level.startViewX = 0;
    if (level.startViewY == kUnsetWord) level.startViewY = 0;
    // Board offsets come from the settings, narrowed to int8.
    if (level.initialBoardOffset == kUnsetBoardOffset)
        level.initialBoardOffset = static_cast<std::int8_t>(settings::levelbackgroundinitialboardoffset);
    if (level.newBoardOffset == kUnsetBoardOffset)
        level.newBoardOffset = static_cast<std::int8_t>(settings::levelbackgroundnewboardoffset);
    if (level.reserved == kUnsetReserved) level.reserved = 0;

    // A fresh grid made below is not repaired, since its squares are all empty.
    if (level.HasGrid() && level.grid.size() == static_cast<std::size_t>(level.width) * level.height) {
        RepairCorners(level);
        return RESULT_OK;
    }
    // No grid (or one that does not fit its size): sizes that cannot make a
    // grid take the defaults, as unset ones do.
    const std::uint32_t width = UsableSide(level.width) ? level.width : kNewLevelWidth;
    const std::uint32_t height = UsableSide(level.height) ? level.height : kNewLevelHeight;
    return CreateGrid(level, width, height);
}
