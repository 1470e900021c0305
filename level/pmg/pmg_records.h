// The records of a PMG body, one routine per record for reading and writing.
// Reading takes the file's version; writing is always version 7.
#pragma once

#include <cstdint>

#include "ground/files/field_stream.h"
#include "level/model/level_group.h"

// When reading, the level record is filled as far as the file allows, so a
// failure leaves what was reached for a salvage. A square whose tile, type or
// obstacle is out of range is mended (see pmg_records.cpp) and counted in
// *squaresMended when given.
ResultCode LevelRecord(Level& level, FieldStream& stream, std::uint16_t version,
                       std::uint32_t* squaresMended = nullptr);

// The group's fields before its levels; for versions below 7 also the group
// word and level count that those versions keep there.
ResultCode GroupHead(LevelGroup& group, FieldStream& stream, std::uint16_t version, std::uint32_t* levelCount);
