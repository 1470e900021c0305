/*
 * Turns tile and obstacle values read from old level files into today's numbering by stages. Each
 * stage applies only when the file's version is at or below its threshold, and the stages run in
 * order, so an older file also passes through every later stage. Files of the current version are
 * returned untouched.
 */
#include "level/pmg/pmg_conversion.h"

namespace {

// Versions 0 to 3 kept taps, nests, incubators and the first special tiles
// in other places.
void RenumberUpToVersion3(std::uint32_t* t, std::uint32_t* type)
{
    switch (*t) {
    case 110: *t = 114; break;
    case 111: *t = 115; break;
    case 112: *t = 116; break;
    case 113: *t = 117; break;
    // These four values fold into one tile whose type tells them apart; for example, 116 becomes
    // tile 110 with type 2.
    case 114:
    case 115:
    case 116:
    case 117:
        *type = *t - 114;
        *t = 110;
        break;
    case 118:
    case 119:
    case 120:
    case 121:
        *type = *t - 118;
        *t = 111;
        break;
    case 124: *t = 120; break;
    case 125: *t = 121; break;
    case 126: *t = 132; break;
    case 127:
        *t = 131;
        *type = 0;
        break;
    case 128: *t = 124; break;
    default: break;
    }
}

// Version 6 numbering to today's.
std::uint32_t RenumberUpToVersion6(std::uint32_t t)
{
    if (t == 110 || t == 111) return t + 10;
    if (t == 114 || t == 115) return t + 2;
    if (t >= 116 && t <= 119) return t + 8;
    if (t == 120 || t == 121) return t - 10;
    if (t == 122 || t == 123) return t + 34;
    if (t >= 124 && t <= 127) return t + 8;
    if (t >= 128 && t <= 135) return t + 8;
    if (t == 136) return kExit;
    return t;
}

} // namespace

void ConvertOldTile(std::uint16_t version, std::uint32_t* tile, std::uint32_t* type)
{
    if (version >= kPmgVersion) return;
    if (version <= 3) RenumberUpToVersion3(tile, type);
    // For tile 130, type 0 becomes 1 and any other type becomes 0.
    if (version <= 4 && *tile == 130) *type = *type == 0 ? 1 : 0;
    if (version <= 5 && *tile >= 128) *tile += 4;
    *tile = RenumberUpToVersion6(*tile);
}

ObstacleCode ConvertOldObstacle(std::uint16_t version, std::uint32_t obstacle, TileIndex topTile)
{
    if (version < 2 || version >= kPmgVersion) return obstacle;
    if (version <= 5 && obstacle >= 9) {
        if (obstacle <= 11) {
            obstacle += 8;
        } else {
            // Old ducks face along their pipe.
            std::uint32_t facing = DirLeft;
            if (topTile == kPipeLeftRight) facing = DirRight;
            else if (topTile == kPipeUpDown) facing = DirDown;
            else if (topTile == kPipeUpLeftDownRight) facing = DirDownRight;
            else if (topTile == kPipeUpRightDownLeft) facing = DirDownLeft;
            // Old code 12 gives 8*12-76 = 20 plus the facing, so each old code past 11 opens a
            // block of eight facings. With DirRight (5) that is 25, and the step below then adds
            // 10, giving 35.
            obstacle = 8 * obstacle - 76 + facing;
        }
    }
    if (obstacle > 19) obstacle += 10;
    return obstacle;
}
