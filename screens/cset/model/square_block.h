// A block of squares lifted out of a level: the construction set's
// clipboard content. The block is kept as a small Level of its own, so that
// the corner rules and square transforms of the level model work on it.
#pragma once

#include "ground/errors/result.h"
#include "level/model/level.h"
#include "level/tiles/tile_catalogue.h"

struct SquareBlock {
    Level squares; // width x height full copies of the level's squares

    int width() const { return static_cast<int>(squares.width); }
    int height() const { return static_cast<int>(squares.height); }
};

// Copies the rectangle (which must lie inside the level) into *block.
ResultCode BlockCopy(const Level& level, int x, int y, int width, int height, SquareBlock* block);

// Whether the block placed with its first square at (x, y) lies inside the level.
bool BlockFits(const SquareBlock& block, const Level& level, int x, int y);
// The placement rules for every tile at its target, and never more than two
// spacewarps of a set in the level afterwards.
bool BlockCanPasteOverwrite(const SquareBlock& block, const Level& level, int x, int y);
bool BlockCanPasteTransparent(const SquareBlock& block, const Level& level, int x, int y);
// Both require the Can test to have passed.
void BlockPasteOverwrite(Level& level, const SquareBlock& block, int x, int y);
void BlockPasteTransparent(const SquareBlock& block, Level& level, int x, int y);

enum class BlockTurn { RotateLeft, RotateRight, FlipVertical, FlipHorizontal };
// Whether every layer of every square (empty ones included) can undergo it.
bool BlockCanTransform(const SquareBlock& block, BlockTurn turn);
// ERR_SANITY when BlockCanTransform says no, ERR_NO_MEMORY; the block is
// unchanged on failure.
ResultCode BlockTransform(SquareBlock& block, BlockTurn turn);
