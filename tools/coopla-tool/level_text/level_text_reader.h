// Reads a level group from the level text format (docs/level-text-format.md).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "level/model/level_group.h"

struct LevelText {
    std::unique_ptr<LevelGroup> group;
    // The compression the text asks its .pmg file to be written with, if any.
    std::optional<std::uint16_t> compression;
};

// Where reading stopped and why; column 0 when the whole line is meant.
struct LevelTextError {
    int line = 0;
    int column = 0;
    std::string message;
};

// False on the first error, which *error describes; *result is then empty.
bool ReadLevelGroupText(std::string_view text, LevelText* result, LevelTextError* error);

// "line 12: ..." or "line 12, column 5: ...".
std::string DescribeTextError(const LevelTextError& error);
