/*
 * Copies rectangles of squares out of a level into a SquareBlock, turns or mirrors them, and
 * pastes them back. A paste either overwrites the target squares or lays the block's tiles onto
 * what is already there. Each paste has a separate check covering edge rules, free layers,
 * clashing exits and at most two spacewarps per set; BlockPasteOverwrite and BlockPasteTransparent
 * do not call these checks themselves. After a paste, the corner bits of crossing diagonals are
 * reconciled between block and level.
 */
#include "screens/cset/model/square_block.h"

#include <map>

#include "level/model/level_corners.h"
#include "level/model/level_editing.h"
#include "level/model/level_resize.h"

namespace {

// Spacewarps per set (their type) in the squares of a level, leaving out a rectangle.
std::map<TileType, int> SpacewarpSets(const Level& level, int skipX = 0, int skipY = 0, int skipW = 0, int skipH = 0)
{
    std::map<TileType, int> sets;
    for (int row = 0; row < static_cast<int>(level.height); ++row)
        for (int col = 0; col < static_cast<int>(level.width); ++col) {
            // With the default zero-sized rectangle, no square is skipped.
            if (col >= skipX && col < skipX + skipW && row >= skipY && row < skipY + skipH) continue;
            for (const TileLayer& layer : level.Square(col, row).layers)
                if (IsSpacewarp(layer.tile)) ++sets[layer.type];
        }
    return sets;
}

// The level's spacewarps (less those the paste overwrites) and the block's
// together hold at most two of each set.
bool SpacewarpsFit(const SquareBlock& block, const Level& level, int x, int y, bool overwrite)
{
    // An overwriting paste replaces the squares under the block, so their spacewarps are not
    // counted; a transparent paste keeps them.
    std::map<TileType, int> sets =
        overwrite ? SpacewarpSets(level, x, y, block.width(), block.height()) : SpacewarpSets(level);
    for (const auto& [type, count] : SpacewarpSets(block.squares)) {
        sets[type] += count;
        // E.g. one set-2 spacewarp in the level plus two in the block makes three, and the check
        // fails.
        if (sets[type] > 2) return false;
    }
    return true;
}

bool TileAllowedAt(const Level& level, int x, int y, const TileLayer& layer)
{
    // Empty layers are always allowed; any other tile must satisfy the level's edge rules at that
    // square.
    return layer.tile == kEmptyTile || EdgeRulesAllow(level, x, y, layer.tile);
}

// The crossing diagonal pairs along the pasted rectangle's border: a pair
// formed across the border goes on top, unless both its squares already
// mark it as lying underneath; bits left without a crossing are cleared.
void SettleBorderCorners(Level& level, int x, int y, int width, int height)
{
    const auto inside = [&](int col, int row) { return col >= x && col < x + width && row >= y && row < y + height; };
    for (int row = y; row < y + height; ++row)
        for (int col = x; col < x + width; ++col) {
            if (row != y && row != y + height - 1 && col != x && col != x + width - 1) continue;
            for (Direction n = 0; n < 4; ++n) {
                const DirectionStep s = StepOf(n);
                const int ox = col + s.dx, oy = row + s.dy;
                // Neighbours inside the rectangle or outside the level have no border pair to
                // settle.
                if (inside(ox, oy) || !level.Contains(ox, oy)) continue;
                const bool here = level.Square(col, row).corners & DirectionBit(n);
                const bool there = level.Square(ox, oy).corners & DirectionBit(Opposite(n));
                // When both sides mark the pair, it is kept underneath as it was.
                if (here && there) continue;
                CornersAfterPlacing(level, col, row, DirectionBit(n));
            }
        }
    // The repair spans the rectangle plus a one-square ring around it, covering both sides of
    // every border pair.
    RepairCornersIn(level, x - 1, y - 1, x + width, y + height);
}

bool CountAllows(TileIndex tile, BlockTurn turn)
{
    const TileTransform& t = Tiles().Transform(tile);
    switch (turn) {
    case BlockTurn::RotateLeft:
    // Quarter turns need a tile with at least four rotations; flips need a flip count of at least
    // two.
    case BlockTurn::RotateRight: return t.rotationCount >= 4;
    case BlockTurn::FlipVertical: return t.verticalFlipCount >= 2;
    case BlockTurn::FlipHorizontal: return t.horizontalFlipCount >= 2;
    }
    return false;
}

TileMapping MappingOf(BlockTurn turn)
{
    switch (turn) {
    case BlockTurn::RotateLeft: return TileMapping::QuarterLeft;
    case BlockTurn::RotateRight: return TileMapping::QuarterRight;
    case BlockTurn::FlipVertical: return TileMapping::MirrorTopBottom;
    case BlockTurn::FlipHorizontal: return TileMapping::MirrorLeftRight;
    }
    return TileMapping::MirrorLeftRight;
}

} // namespace

ResultCode BlockCopy(const Level& level, int x, int y, int width, int height, SquareBlock* block)
{
    // The whole rectangle must lie in the level; a null block, or a zero or negative size, also
    // fails.
    if (!block || width < 1 || height < 1 || !level.Contains(x, y) || !level.Contains(x + width - 1, y + height - 1))
        return ERR_SANITY;
    Level copy;
    const ResultCode code = CopyLevelIntoGrid(level, static_cast<std::uint32_t>(width),
                                              static_cast<std::uint32_t>(height), -x, -y, &copy);
    // The block is replaced only after a successful copy, so a failure leaves it untouched.
    if (code < 0) return code;
    block->squares = std::move(copy);
    return RESULT_OK;
}

bool BlockFits(const SquareBlock& block, const Level& level, int x, int y)
{
    // A block without a grid never fits; otherwise both of its corners, placed at (x, y), must lie
    // in the level.
    return block.squares.HasGrid() && level.Contains(x, y) &&
           level.Contains(x + block.width() - 1, y + block.height() - 1);
}

bool BlockCanPasteOverwrite(const SquareBlock& block, const Level& level, int x, int y)
{
    if (!BlockFits(block, level, x, y)) return false;
    // Each block layer, empty ones included, is checked against the edge rules at its target
    // square.
    for (int row = 0; row < block.height(); ++row)
        for (int col = 0; col < block.width(); ++col)
            for (const TileLayer& layer : block.squares.Square(col, row).layers)
                if (!TileAllowedAt(level, x + col, y + row, layer)) return false;
    return SpacewarpsFit(block, level, x, y, true);
}

bool BlockCanPasteTransparent(const SquareBlock& block, const Level& level, int x, int y)
{
    if (!BlockFits(block, level, x, y)) return false;
    for (int row = 0; row < block.height(); ++row)
        for (int col = 0; col < block.width(); ++col) {
            // A working copy of the target square takes each placed layer, so later layers of the
            // same block square are also checked against earlier ones.
            LevelSquare working = level.Square(x + col, y + row);
            for (const TileLayer& layer : block.squares.Square(col, row).layers) {
                if (layer.tile == kEmptyTile) continue;
                if (!TileAllowedAt(level, x + col, y + row, layer)) return false;
                const int free = FirstEmptyLayer(working);
                if (free < 0 || free >= kLayerCount) return false;
                for (const TileLayer& there : working.layers) {
                    if (there.tile == kEmptyTile) continue;
                    // A tile already present, or any present tile that monopolises its square,
                    // blocks the paste.
                    if (there.tile == layer.tile || MonopolisesSquare(there.tile)) return false;
                    // Any exit bit shared with a present tile also blocks the paste.
                    if (Tiles().Exits(there.tile) & Tiles().Exits(layer.tile)) return false;
                }
                // A monopolising tile needs the working square to be empty so far.
                if (MonopolisesSquare(layer.tile) && !SquareIsEmpty(working)) return false;
                working.layers[static_cast<std::size_t>(free)] = TileLayer{layer.tile, layer.type, 0};
            }
        }
    return SpacewarpsFit(block, level, x, y, false);
}

void BlockPasteOverwrite(Level& level, const SquareBlock& block, int x, int y)
{
    for (int row = 0; row < block.height(); ++row)
        for (int col = 0; col < block.width(); ++col) {
            LevelSquare& target = level.Square(x + col, y + row);
            target = block.squares.Square(col, row);
            // Set after the copy, because the assignment brings in the block's own redraw value.
            target.redraw = -1;
        }
    // Corners are settled only after every square is in place, since border pairs look at
    // neighbours on both sides.
    SettleBorderCorners(level, x, y, block.width(), block.height());
}

void BlockPasteTransparent(const SquareBlock& block, Level& level, int x, int y)
{
    for (int row = 0; row < block.height(); ++row)
        for (int col = 0; col < block.width(); ++col) {
            const LevelSquare& from = block.squares.Square(col, row);
            for (const TileLayer& layer : from.layers)
                if (layer.tile != kEmptyTile) PlaceObject(level, x + col, y + row, layer.tile, layer.type);
            // The obstacle is set only when the block square has one; otherwise any existing
            // obstacle stays.
            if (from.obstacle != kNoObstacle) SetObstacle(level, x + col, y + row, from.obstacle);
        }
    // The pipe on top at each crossing is the block's.
    for (int row = 0; row < block.height(); ++row)
        for (int col = 0; col < block.width(); ++col) {
            // Only crossings that exist in both the block square and the target square are
            // compared.
            const CornerFlags crossings = CrossingCorners(block.squares, col, row) &
                                          CrossingCorners(level, x + col, y + row);
            const CornerFlags differing =
                (block.squares.Square(col, row).corners ^ level.Square(x + col, y + row).corners) & crossings;
            // Toggling the differing bits makes the level's corner bits equal the block's at those
            // crossings, e.g. a crossing bit set in the block but clear in the level is toggled
            // on.
            if (differing) ToggleCorners(level, x + col, y + row, differing);
        }
}

bool BlockCanTransform(const SquareBlock& block, BlockTurn turn)
{
    if (!block.squares.HasGrid()) return false;
    // Every layer of every square, empty ones included, must allow the turn; one refusal refuses
    // the whole block.
    for (const LevelSquare& square : block.squares.grid)
        for (const TileLayer& layer : square.layers)
            if (!CountAllows(layer.tile, turn)) return false;
    return true;
}

ResultCode BlockTransform(SquareBlock& block, BlockTurn turn)
{
    if (!BlockCanTransform(block, turn)) return ERR_SANITY;
    const int w = block.width(), h = block.height();
    const bool quarter = turn == BlockTurn::RotateLeft || turn == BlockTurn::RotateRight;
    Level turned;
    turned.width = static_cast<std::uint32_t>(quarter ? h : w);
    turned.height = static_cast<std::uint32_t>(quarter ? w : h);
    try {
        // An allocation failure returns ERR_NO_MEMORY with the block unchanged.
        turned.grid.resize(block.squares.grid.size());
    } catch (const std::bad_alloc&) {
        return ERR_NO_MEMORY;
    }
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            int toX = col, toY = row;
            switch (turn) {
            // E.g. w 3, h 2: RotateLeft sends (0, 0) to (0, 2) and (2, 1) to (1, 0); RotateRight
            // sends (0, 0) to (1, 0).
            case BlockTurn::RotateLeft: toX = row; toY = w - 1 - col; break;
            case BlockTurn::RotateRight: toX = h - 1 - row; toY = col; break;
            case BlockTurn::FlipVertical: toY = h - 1 - row; break;
            case BlockTurn::FlipHorizontal: toX = w - 1 - col; break;
            }
            LevelSquare square = block.squares.Square(col, row);
            // Each square's own tiles are transformed too; a failure returns ERR_SANITY, and
            // because writes go to the new grid, the block is unchanged.
            if (!TransformSquare(square, MappingOf(turn))) return ERR_SANITY;
            turned.Square(toX, toY) = square;
        }
    // The block is swapped over only after every square has succeeded.
    block.squares.width = turned.width;
    block.squares.height = turned.height;
    block.squares.grid = std::move(turned.grid);
    return RESULT_OK;
}
