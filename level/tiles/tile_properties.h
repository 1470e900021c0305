// The exit data of one tile as the texts its datafile object carries: the
// properties EXIT, EXT0..EXT7, FLHC, FLVC and ROTC.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ground/errors/result.h"
#include "level/tiles/directions.h"

struct TileProperties {
    std::string exit;
    std::array<std::string, kDirectionCount> ext;
    std::string flhc;
    std::string flvc;
    std::string rotc;
};

// EXIT: exactly eight '0'/'1' characters, Direction 7 first; else ERR_SANITY.
ResultCode ParseExitProperty(const std::string& text, ExitMask* mask);
// A decimal number the way the datafile has always been read: optional sign,
// digits up to the first other character, an empty text reads as 0.
std::int32_t ParseDecimalProperty(const std::string& text);
// EXTn: -1 (none) gives NoDirection; anything else outside 0..7 is ERR_SANITY,
// because an exit is used as an index.
ResultCode ParseExitOfEntryProperty(const std::string& text, Direction* exit);
