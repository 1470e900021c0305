// PMG level-group files: versions 0 to 7 are read, version 7 is written.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ground/errors/result.h"
#include "level/model/level_group.h"

struct PmgReadResult {
    // The group read. After a failure past the header it holds every level
    // read so far, the one being read included, for a salvage; null when the
    // failure came earlier.
    std::unique_ptr<LevelGroup> group;
    std::uint16_t version = 0; // from the header, 0 if none was read
    std::uint16_t compressionScheme = 0;
    // Squares whose out-of-range tile, type or obstacle was replaced by the
    // empty tile, type 0 or no obstacle.
    std::uint32_t squaresMended = 0;
};

// The group is not normalised. A current-level position past the levels
// read leaves the first level current. A file read to its end with mended
// squares gives WARN_SALVAGED.
ResultCode ReadLevelGroup(const std::string& path, PmgReadResult* result);

// Writes version 7, packed when the setting compressionschemetouseforsaving
// is 1 (a value above 1 counts as 0). The group must be normalised.
ResultCode WriteLevelGroup(const std::string& path, const LevelGroup& group);
// The same with the compression scheme given.
ResultCode WriteLevelGroupWithScheme(const std::string& path, const LevelGroup& group, std::uint16_t scheme);
