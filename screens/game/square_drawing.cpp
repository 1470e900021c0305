/*
 * Draws one running square into the level picture and picks the colour scheme for each layer.
 * LookOf sorts a square by its behaviour pointer. LayerScheme turns the look, layer and lit state
 * into a colour-remap row. DrawRunningSquare paints the background, the layers each followed by
 * their object list, the corners, the obstacle, the top list and the look's overlay, all clipped
 * to the square. When it finishes, the square's dirty and redraw marks are cleared, so DrawLevel
 * skips the square until something marks it again.
 */
#include "screens/game/square_drawing.h"

#include <allegro.h>

#include "ground/settings/settings.h"
#include "level/drawing/level_drawing_art.h"
#include "level/drawing/level_drawing_layers.h"
#include "platform/display/level_view.h"
#include "screens/game/level_background.h"
#include "screens/game/object_drawing.h"
#include "screens/game/square_overlays.h"
#include "simulation/eggs/square_delay.h"
#include "simulation/eggs/square_incubator.h"
#include "simulation/eggs/square_nest.h"
#include "simulation/objects/game_state.h"
#include "simulation/squares/running_square.h"
#include "simulation/squares/square_control_pipe.h"
#include "simulation/squares/square_counter.h"
#include "simulation/squares/square_dead_end.h"
#include "simulation/squares/square_exit.h"
#include "simulation/squares/square_interchange.h"
#include "simulation/squares/square_lighting.h"
#include "simulation/squares/square_splitter.h"

namespace {

constexpr ColourScheme kFirstInterchangeLitScheme = 31; // + TileType 1..3: PCI, OCI, FCI lit
constexpr ColourScheme kNociLitScheme = 35;
constexpr ColourScheme kControlPipeScheme = 36;          // + TileType: FCCP, OCCP
constexpr ColourScheme kControlPipeLitScheme = 38;
constexpr ColourScheme kHighlightScheme = 32;             // the player-switched kind, lit
constexpr ColourScheme kDeadEndLitScheme = 34;

bool IsInterchangeBehaviour(const SquareBehaviour* b)
{
    return b == &kStaticInterchangeSquare || b == &kPlayerInterchangeSquare || b == &kObjectInterchangeSquare ||
           b == &kFullnessInterchangeSquare;
}

Shake ShakeOf(ShakeRandom* shakes, bool shaking)
{
    // No shake is made when the square is not shaking or no ShakeRandom is given, and then the
    // sequence is not advanced. The incubator intensity setting also sets the range for dead-end
    // teeth.
    if (!shaking || !shakes) return {};
    const int range = static_cast<int>(settings::shakeintensityincubator);
    // dx is drawn first and dy second, each in -range..range.
    const int dx = shakes->Next(range);
    return {dx, shakes->Next(range)};
}

void DrawLayerTile(BITMAP* target, const SquareDrawContext& context, const RunningSquare& square, int layer, bool lit,
                   int px, int py)
{
    const TileLayer& tiles = square.tiles->layers[static_cast<std::size_t>(layer)];
    // Only layer 0, and only without a background, is drawn opaque, so something fills the square
    // even when that layer is empty. Other empty layers are skipped.
    const bool opaque = layer == 0 && !context.background;
    if (tiles.tile == kEmptyTile && !opaque) return;
    // Tile indices outside the art's table are not drawn.
    if (tiles.tile < 0 || tiles.tile >= kTileCount) return;
    // The highlighted square is drawn in its lit colours whether or not it is lit.
    const bool shownLit = lit || &square == context.highlighted;
    DrawTilePicture(target, *context.art, context.art->tiles[static_cast<std::size_t>(tiles.tile)],
                    LayerScheme(square, layer, shownLit), px, py, opaque);
}

} // namespace

int ShakeRandom::Next(int range)
{
    // A range of zero or less returns 0 without advancing the state.
    if (range <= 0) return 0;
    // These are the xorshift32 shifts 13, 17 and 5. The result maps the state into 2 * range + 1
    // values centred on zero; for example range 2 takes state % 5, giving 0..4, and subtracts 2 to
    // get -2..2.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<int>(state_ % static_cast<std::uint32_t>(2 * range + 1)) - range;
}

SquareLook LookOf(const RunningSquare& square)
{
    const SquareBehaviour* b = square.behaviour;
    // A null behaviour counts as plain.
    if (!b || b == &kPlainSquare) return SquareLook::Plain;
    if (IsInterchangeBehaviour(b)) return SquareLook::Interchange;
    if (b == &kFullnessControlPipeSquare || b == &kObjectControlPipeSquare) return SquareLook::ControlPipe;
    if (b == &kIncubatorSquare) return SquareLook::Incubator;
    if (b == &kExitSquare) return SquareLook::Exit;
    if (b == &kSplitterSquare) return SquareLook::Splitter;
    if (b == &kDeadEndSquare) return SquareLook::DeadEnd;
    if (b == &kCounterSquare) return SquareLook::Counter;
    if (b == &kDelaySquare) return SquareLook::Delay;
    // A nest gets its own look only when its layer-0 tile is uncoloured; other nests are drawn as
    // plain squares.
    if (b == &kNestSquare && IsUncolouredNest(square.tiles->layers[0].tile)) return SquareLook::UncolouredNest;
    return SquareLook::Plain;
}

ColourScheme LayerScheme(const RunningSquare& square, int layer, bool lit)
{
    const TileLayer& tiles = square.tiles->layers[static_cast<std::size_t>(layer)];
    // A layer of type 0 always uses scheme 0; otherwise the tile and type choose the scheme.
    const ColourScheme own = tiles.type == 0 ? 0 : ColourSchemeOf(tiles.tile, tiles.type);
    switch (LookOf(square)) {
    case SquareLook::Interchange:
        // Example: a lit interchange layer of type 2 uses 31 + 2 = 33. Types outside 1..3 keep
        // their own scheme.
        if (layer == kInterchangeLayer && lit && tiles.type >= 1 && tiles.type <= 3)
            return kFirstInterchangeLitScheme + static_cast<ColourScheme>(tiles.type);
        return own;
    case SquareLook::ControlPipe:
        // Layer 0 is the control pipe (its type says which kind), layer 2
        // the plain interchange it switches.
        if (layer == 0) return (lit ? kControlPipeLitScheme : kControlPipeScheme) + static_cast<ColourScheme>(tiles.type & 1);
        if (layer == kInterchangeLayer && lit) return kNociLitScheme;
        return own;
    case SquareLook::DeadEnd:
        return layer == 0 && lit ? kDeadEndLitScheme : own;
    case SquareLook::Delay:
        return layer == 0 && lit ? kHighlightScheme : own;
    default:
        return own;
    }
}

void DrawRunningSquare(BITMAP* target, const SquareDrawContext& context, GameState& game, RunningSquare& square,
                       int px, int py)
{
    const LevelDrawingArt& art = *context.art;
    const SquareLook look = LookOf(square);
    const bool lit = squareIsLit(square);
    const SpriteData& sprites = game.sprites;

    // Without a background, layer 0 is drawn opaque instead (see DrawLayerTile).
    if (context.background) context.background->CopySquare(target, square.x, square.y, px, py);
    // The clip keeps objects that reach past the square's edge from drawing into neighbouring
    // squares. It is undone at the end.
    set_clip_rect(target, px, py, px + kSquareSize - 1, py + kSquareSize - 1);

    const bool arrowOnTop = settings::showsplitterarrowontopofsprites != 0;
    // One shake is drawn per square and shared by the box and the front, so the two move together.
    const Shake incubatorShake = ShakeOf(context.shakes, look == SquareLook::Incubator &&
                                                             square.state.incubator.shakeCountdown > 0);
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (layer == 0 && look == SquareLook::Incubator) {
            // For an incubator the box replaces the layer-0 tile. Without a background, the empty
            // tile is laid down opaque first so the square is filled.
            if (!context.background) DrawTilePicture(target, art, art.tiles[kEmptyTile], 0, px, py, true);
            DrawIncubatorBox(target, art, game, square, px, py, incubatorShake);
        } else {
            DrawLayerTile(target, context, square, layer, lit, px, py);
        }
        if (layer == 0 && look == SquareLook::Exit) DrawExitCount(target, game, square, px, py);
        // With the on-top setting off, the splitter arrow goes under the layer-0 objects; with it
        // on, the arrow is drawn last, in the switch below.
        if (layer == 0 && look == SquareLook::Splitter && !arrowOnTop) DrawSplitterArrow(target, art, square, px, py);
        // Each layer's objects are drawn right after that layer, so higher layers cover them.
        DrawObjectList(target, square.list(layer), sprites);
        if (layer == 0 && look == SquareLook::Delay) DrawDelayCatch(target, art, square, px, py);
    }
    DrawCornerOverlay(target, art, square.tiles->corners, px, py);
    // The splitter's arrow and the uncoloured nest's colour are shown in
    // their own way, not as the obstacle in the middle.
    if (look != SquareLook::Splitter && look != SquareLook::UncolouredNest)
        DrawObstacle(target, art, square.tiles->obstacle, px, py);
    DrawObjectList(target, square.list(kTopList), sprites);

    switch (look) {
    case SquareLook::Incubator: DrawIncubatorFront(target, art, game, square, px, py, incubatorShake); break;
    case SquareLook::Exit: DrawExitLock(target, art, game, square, px, py); break;
    case SquareLook::Splitter:
        if (arrowOnTop) DrawSplitterArrow(target, art, square, px, py);
        break;
    // The dead-end teeth shake only while the square is lit.
    case SquareLook::DeadEnd: DrawDeadEndTeeth(target, art, px, py, ShakeOf(context.shakes, lit)); break;
    case SquareLook::UncolouredNest: DrawNestColours(target, art, square, px, py); break;
    case SquareLook::Counter: DrawCounterNumbers(target, square, px, py); break;
    default: break;
    }

    // Restores clipping to the whole bitmap so later drawing into target is not confined to this
    // square.
    set_clip_rect(target, 0, 0, target->w - 1, target->h - 1);
    if (lit) markDrawnLit(square);
    square.dirty = false;
    square.tiles->redraw = 0;
}
