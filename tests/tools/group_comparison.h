// Compares every field of a level group that a level file stores, with a
// message naming the first difference. The model has no comparison of its
// own; the game never needs one.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ground/text_format.h"
#include "level/model/level_group.h"

// Fields are checked in a fixed order, and the label of the first mismatch is returned. An empty
// string means every checked field matches.
inline std::string FirstLevelDifference(const Level& a, const Level& b)
{
    if (a.width != b.width || a.height != b.height) return "size";
    if (a.name != b.name) return "name";
    if (a.author != b.author) return "author";
    if (a.password != b.password) return "password";
    if (a.text != b.text) return "text";
    if (a.finishedMessage != b.finishedMessage) return "finished message";
    if (a.parameters != b.parameters) return "parameters";
    if (a.keys != b.keys) return "keys";
    if (a.tune != b.tune) return "tune";
    if (a.spritePoolSize != b.spritePoolSize) return "sprite pool size";
    if (a.startViewX != b.startViewX || a.startViewY != b.startViewY) return "start view";
    if (a.initialBoardOffset != b.initialBoardOffset || a.newBoardOffset != b.newBoardOffset) return "board offsets";
    if (a.reserved != b.reserved) return "reserved byte";
    // The grid sizes must match before the loop starts, so b.grid[i] stays in range.
    if (a.grid.size() != b.grid.size()) return "grid size";
    for (std::size_t i = 0; i < a.grid.size(); ++i) {
        const LevelSquare& p = a.grid[i];
        const LevelSquare& q = b.grid[i];
        // The grid is row-major: x = i % width and y = i / width. For example, width 4 and i = 6
        // give square (2, 1). The widths already matched above.
        const std::string where = FormatText("square (%zu, %zu): ", i % a.width, i / a.width);
        for (int layer = 0; layer < kLayerCount; ++layer) {
            const TileLayer& l = p.layers[static_cast<std::size_t>(layer)];
            const TileLayer& m = q.layers[static_cast<std::size_t>(layer)];
            // b's values are printed first ("holds b, not a"), so a is read as the expected group.
            if (l.tile != m.tile || l.type != m.type)
                return where + FormatText("layer %d holds %d/%u, not %d/%u", layer, m.tile, m.type, l.tile, l.type);
        }
        // Only the bits in kCornerBits are compared; any other bits of corners are ignored.
        if ((p.corners & kCornerBits) != (q.corners & kCornerBits))
            return where + FormatText("corners %u, not %u", q.corners & kCornerBits, p.corners & kCornerBits);
        if (p.obstacle != q.obstacle) return where + FormatText("obstacle %u, not %u", q.obstacle, p.obstacle);
    }
    return std::string();
}

inline std::string FirstGroupDifference(const LevelGroup& a, const LevelGroup& b)
{
    if (a.name != b.name) return "group name";
    if (a.author != b.author) return "group author";
    if (a.text != b.text) return "group text";
    if (a.password != b.password) return "group password";
    if (a.finishedMessage != b.finishedMessage) return "group finished message";
    if (a.groupWord != b.groupWord) return "group word";
    if (a.data != b.data) return "group data";
    // Positions are compared rather than pointers, because each group's current level points into
    // its own list.
    if (PositionOf(a, CurrentLevel(a)) != PositionOf(b, CurrentLevel(b))) return "current level";
    if (a.levels.size() != b.levels.size()) return "number of levels";
    for (std::size_t i = 0; i < a.levels.size(); ++i) {
        // Levels are held by pointer. A mismatch is prefixed with the level's 1-based number, e.g.
        // "level 1: name".
        const std::string difference = FirstLevelDifference(*a.levels[i], *b.levels[i]);
        if (!difference.empty()) return FormatText("level %zu: ", i + 1) + difference;
    }
    return std::string();
}

// Comparing with an empty string makes gtest print the difference label when the check fails.
#define EXPECT_SAME_GROUP(a, b) EXPECT_EQ(FirstGroupDifference((a), (b)), "")
