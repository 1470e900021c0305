#include "screens/cset/model/flood_fill.h"

#include "level/tiles/tile_catalogue.h"
#include "screens/cset/model/editor_state.h"
#include "screens/cset/model/undoable/square_commands.h"

namespace {

// The layer of (x, y) holding an ordinary pipe of `type` that opens towards
// `side`, or kNoLayer.
int MatchingPipeLayer(const Level& level, int x, int y, Direction side, TileType type)
{
    const LevelSquare& square = level.Square(x, y);
    for (int layer = 0; layer < kLayerCount; ++layer) {
        const TileLayer& l = square.layers[static_cast<std::size_t>(layer)];
        if (IsOrdinaryPipe(l.tile) && l.type == type && (Tiles().Exits(l.tile) & DirectionBit(side))) return layer;
    }
    return kNoLayer;
}

Direction OtherOpening(TileIndex pipe, Direction one)
{
    const ExitMask rest = Tiles().Exits(pipe) & ~DirectionBit(one);
    for (Direction d = 0; d < kDirectionCount; ++d)
        if (rest & DirectionBit(d)) return d;
    return NoDirection;
}

// Follows the pipe out of (x, y) through `opening` while the squares it
// reaches carry on with the old type.
int Walk(EditorState& state, int x, int y, Direction opening, TileType oldType)
{
    int changed = 0;
    for (;;) {
        const DirectionStep step = StepOf(opening);
        x += step.dx;
        y += step.dy;
        // An opening off the level (a damaged file may hold one) ends the walk.
        if (!state.level().Contains(x, y)) return changed;
        const Direction back = Opposite(opening);
        const int layer = MatchingPipeLayer(state.level(), x, y, back, oldType);
        if (layer == kNoLayer) return changed;
        const TileIndex pipe = state.level().Square(x, y).layers[static_cast<std::size_t>(layer)].tile;
        if (SetTileTypeCommand(state, x, y, layer, state.currentTileType) == kNoLayer) return changed;
        ++changed;
        opening = OtherOpening(pipe, back);
        if (!IsDirection(opening)) return changed;
    }
}

} // namespace

int FloodFillSelectedPipe(EditorState& state)
{
    const int layer = state.selectedLayer;
    if (!state.hasSelection() || layer < 0 || layer >= kLayerCount) return 0;
    const int x = state.selection.x, y = state.selection.y;
    const TileLayer start = state.level().Square(x, y).layers[static_cast<std::size_t>(layer)];
    if (!IsOrdinaryPipe(start.tile) || start.type == state.currentTileType) return 0;
    if (SetTileTypeCommand(state, x, y, layer, state.currentTileType) == kNoLayer) return 0;
    int changed = 1;
    for (Direction d = 0; d < kDirectionCount; ++d)
        if (Tiles().Exits(start.tile) & DirectionBit(d)) changed += Walk(state, x, y, d, start.type);
    state.refresh.layerArea = true;
    return changed;
}
