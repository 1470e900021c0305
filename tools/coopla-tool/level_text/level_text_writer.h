// Writes a level group in the level text format (docs/level-text-format.md).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "level/model/level_group.h"

// Every stored field is written, so that reading the text back gives the same
// group. `compression`, when given, is recorded for the build to reuse.
std::string WriteLevelGroupText(const LevelGroup& group, std::optional<std::uint16_t> compression);
