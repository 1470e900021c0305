/*
 * Draws what special squares show over their tiles: the incubator box, faces, egg count and
 * fullness bar; the exit's chicken count and key-lock count; the splitter arrow and bezel;
 * dead-end teeth; an uncoloured nest's colours; counter numbers; and a delay's catch. Small
 * helpers work out face frames, bar lengths and indicator colours from the square's state and the
 * level parameters. Pictures come from the art's tile table at fixed indices. Text uses
 * NumberFont. Indicator colours can be remapped through Allegro's color_map.
 */
#include "screens/game/square_overlays.h"

#include <algorithm>
#include <allegro.h>
#include <cstdio>

#include "ground/settings/settings.h"
#include "level/drawing/level_drawing_art.h"
#include "level/drawing/level_drawing_layers.h"
#include "level/tiles/obstacle_code.h"
#include "level/tiles/tile_pictures.h"
#include "platform/display/display_state.h"
#include "simulation/objects/game_state.h"
#include "simulation/squares/running_square.h"
#include "simulation/squares/square_lighting.h"

namespace {

constexpr TileIndex kIncubatorChickenPicture = 165;
constexpr TileIndex kIncubatorDuckPicture = 166;
constexpr TileIndex kIncubatorFrontPicture = 167;
constexpr TileIndex kSplitterBezelPicture = 168;
constexpr TileIndex kDeadEndTeethPicture = 169;
constexpr TileIndex kLockPicture = 170;
constexpr TileIndex kFirstDelayCatchPicture = 159;
constexpr ColourScheme kDuckModeScheme = 12;
constexpr ColourScheme kSplitterArrowLitScheme = 30;
constexpr int kFaceFrames = 12;
constexpr int kBarPixels = 16;
constexpr int kSplitterArrowInset = 12;
constexpr int kIncubatorColourRange = 8; // rows 8-12 recolour the incubator block

BITMAP* Picture(const LevelDrawingArt& art, TileIndex t)
{
    // An index out of range gives nullptr; the draw_sprite callers check for it before drawing.
    return t >= 0 && t < kTileCount ? art.tiles[static_cast<std::size_t>(t)] : nullptr;
}

const TileLayer& SpecialLayer(const RunningSquare& square) { return square.tiles->layers[0]; }

// Duck mode replaces the box's own colour scheme.
ColourScheme BoxScheme(const RunningSquare& square)
{
    if (square.state.incubator.mode == kIncubatorDuckMode) return kDuckModeScheme;
    const TileLayer& layer = SpecialLayer(square);
    return ColourSchemeOf(layer.tile, layer.type);
}

void Text(BITMAP* target, const char* text, int x, int y, int colour, int background)
{
    // A background of -1 makes Allegro draw the text with a transparent background.
    textout_ex(target, NumberFont(), text, x, y, colour, background);
}

} // namespace

std::optional<int> HatchingFaceFrame(std::uint32_t countdown, std::uint32_t timeToHatch)
{
    if (timeToHatch == 0) return std::nullopt;
    // Example: with timeToHatch 120 and countdown 120, step is (1440 - 12) / 120 = 11, giving
    // frame 0. At countdown 1, step is 0, giving frame 11. The face advances as the countdown runs
    // down. The product is 64-bit so it cannot overflow.
    const std::int64_t step = (static_cast<std::int64_t>(countdown) * kFaceFrames - kFaceFrames) / timeToHatch;
    return static_cast<int>(std::clamp<std::int64_t>(kFaceFrames - 1 - step, 0, kFaceFrames - 1));
}

int DisappearingFaceFrame(std::uint32_t framesLeft)
{
    // Example: framesLeft 0 gives frame 11, framesLeft 3 gives 8, and 11 or more is held at frame
    // 0.
    return static_cast<int>(std::clamp<std::int64_t>(kFaceFrames - 1 - static_cast<std::int64_t>(framesLeft), 0,
                                                     kFaceFrames - 1));
}

int FullnessBarLength(std::uint32_t eggCount, std::uint32_t maxEggs)
{
    if (maxEggs == 0) return 0;
    // Example: 5 eggs of a 20-egg maximum give 5 * 16 / 20 = 4 pixels. Counts above the maximum
    // are held at 16 pixels.
    return static_cast<int>(std::min<std::uint64_t>(static_cast<std::uint64_t>(eggCount) * kBarPixels / maxEggs,
                                                    kBarPixels));
}

int IndicatorColour(ColourScheme scheme, bool empty, int plainColour)
{
    // The plain colour is used when the setting is off or no color_map is loaded.
    if (!settings::incubatorusecolourschemecoloursforindicators || !color_map) return plainColour;
    // Full and empty are two shades of the incubator's own colour.
    const std::uint32_t shade =
        std::min<std::uint32_t>(empty ? settings::incubatorpixeldarknessempty : settings::incubatorpixeldarknessfull,
                                kIncubatorColourRange - 1);
    const int row = std::clamp(scheme, 0, 255);
    // The row is clamped and the column masked to 0..255, which keeps both indices inside
    // color_map's 256 by 256 table.
    return color_map->data[row][(settings::range_incubator_colour_1 + shade) & 0xFF];
}

void DrawIncubatorBox(BITMAP* target, const LevelDrawingArt& art, const GameState& game, const RunningSquare& square,
                      int px, int py, Shake shake)
{
    const IncubatorState& incubator = square.state.incubator;
    const bool duckMode = incubator.mode == kIncubatorDuckMode;
    const TileIndex box = duckMode ? kIncubatorDuckPicture : kIncubatorChickenPicture;
    DrawTilePicture(target, art, Picture(art, box), BoxScheme(square), px + shake.dx, py + shake.dy, false);

    const bool shaking = incubator.shakeCountdown > 0;
    // With the sad-faces setting on, the face set follows shaking; with it off, it follows duck
    // mode.
    const int set = settings::sadincubatorfacesfordestroy ? (shaking ? 1 : 0) : (duckMode ? 1 : 0);
    std::optional<int> frame;
    int animation = 0; // 0 hatching, 1 disappearing
    if (const GameObject* egg = incubator.hatchingEgg.get()) {
        // A hatching egg takes precedence over a disappearing face. With neither, no face is
        // drawn.
        frame = HatchingFaceFrame(egg->countdown, game.level.parameters[TimeToHatchEgg]);
    } else if (incubator.faceActive) {
        frame = DisappearingFaceFrame(incubator.faceFramesLeft);
        animation = 1;
    }
    if (!frame) return;
    // Each animation takes 24 frames and each set 12. Example: disappearing (1), set 1, frame 3
    // gives 24 + 12 + 3 = 39.
    if (BITMAP* face = TileAnimationFrame(24 * animation + 12 * set + *frame))
        draw_sprite(target, face, px + shake.dx, py + shake.dy);
}

void DrawIncubatorFront(BITMAP* target, const LevelDrawingArt& art, const GameState& game,
                        const RunningSquare& square, int px, int py, Shake shake)
{
    if (BITMAP* front = Picture(art, kIncubatorFrontPicture)) draw_sprite(target, front, px + shake.dx, py + shake.dy);
    const std::uint32_t count = square.state.incubator.eggCount;
    // An empty incubator uses the empty shade with black as the fallback; otherwise the full shade
    // is used with white.
    const int colour = IndicatorColour(BoxScheme(square), count == 0, count == 0 ? settings::black : settings::white);
    char text[8];
    // %3u right-aligns the count in three places; counts above 999 show as 999.
    std::snprintf(text, sizeof text, "%3u", std::min<std::uint32_t>(count, 999));
    Text(target, text, px + settings::incubatorsquaretextcoord.x, py + settings::incubatorsquaretextcoord.y, colour, -1);

    const int length = FullnessBarLength(count, game.level.parameters[MaxEggsInIncubator]);
    // With a zero length no line is drawn, because the end point would fall before the start.
    if (length == 0) return;
    const int across = static_cast<int>(settings::incubatorsquarefullnessbarcoord1);
    const int start = static_cast<int>(settings::incubatorsquarefullnessbarcoord2start);
    // coord1 is the fixed position across the bar and coord2start is where the bar begins along
    // it. The orientation setting decides which screen axis each one uses.
    if (settings::displayincubatorfullnessindicatorvertically)
        vline(target, px + across, py + start, py + start + length - 1, colour);
    else
        hline(target, px + start, py + across, px + start + length - 1, colour);
}

void DrawExitCount(BITMAP* target, const GameState& game, const RunningSquare& square, int px, int py)
{
    const std::uint32_t needed = counterGet(game.counters, ChickenSide, kChickensStillNeeded);
    const int colour = squareIsLit(square) ? settings::colourtileexittiletextflash : settings::colourtileexittiletext;
    char text[8];
    std::snprintf(text, sizeof text, "%4u", std::min<std::uint32_t>(needed, 9999));
    const int x = px + settings::exitsquaretextcoord.x, y = py + settings::exitsquaretextcoord.y;
    // Light on dark while too few chickens are out to make it; the other way
    // round once there are enough.
    if (square.state.enoughChickens) Text(target, text, x, y, settings::black, colour);
    else Text(target, text, x, y, colour, settings::black);
}

void DrawExitLock(BITMAP* target, const LevelDrawingArt& art, const GameState& game, const RunningSquare& square,
                  int px, int py)
{
    const TileLayer& exit = SpecialLayer(square);
    const ColourScheme scheme = ColourSchemeOf(exit.tile, exit.type);
    // A type with no entry in keyLocks counts as having no locks.
    const std::int32_t locks = exit.type < game.keyLocks.size() ? game.keyLocks[exit.type] : 0;
    char text[8];
    // A negative lock count is shown as its size. Negating in 64 bits also covers the lowest int32
    // value.
    const std::uint32_t shown = static_cast<std::uint32_t>(locks < 0 ? -static_cast<std::int64_t>(locks) : locks);
    std::snprintf(text, sizeof text, "%3u", std::min<std::uint32_t>(shown, 999));
    // With locks left, the lock picture is drawn with light text on black. At zero or below there
    // is no lock, and the text is black on the indicator colour.
    if (locks > 0) {
        DrawTilePicture(target, art, Picture(art, kLockPicture), scheme, px, py, false);
        Text(target, text, px + settings::exitsquarenumkeyslockedtextcoord.x,
             py + settings::exitsquarenumkeyslockedtextcoord.y, IndicatorColour(scheme, false, settings::white),
             settings::black);
    } else {
        Text(target, text, px + settings::exitsquarenumkeysunlockedtextcoord.x,
             py + settings::exitsquarenumkeysunlockedtextcoord.y, settings::black,
             IndicatorColour(scheme, false, settings::white));
    }
}

void DrawSplitterArrow(BITMAP* target, const LevelDrawingArt& art, const RunningSquare& square, int px, int py)
{
    const ObstacleCode arrow = square.tiles->obstacle;
    // The arrow is drawn only for a splitter-arrow obstacle, but the bezel is always drawn over
    // it.
    if (IsSplitterArrow(arrow)) {
        const ColourScheme scheme = squareIsLit(square) ? kSplitterArrowLitScheme : 0;
        DrawTilePicture(target, art, art.obstacles[arrow], scheme, px + kSplitterArrowInset, py + kSplitterArrowInset,
                        false);
    }
    if (BITMAP* bezel = Picture(art, kSplitterBezelPicture)) draw_sprite(target, bezel, px, py);
}

void DrawDeadEndTeeth(BITMAP* target, const LevelDrawingArt& art, int px, int py, Shake shake)
{
    if (BITMAP* teeth = Picture(art, kDeadEndTeethPicture)) draw_sprite(target, teeth, px + shake.dx, py + shake.dy);
}

void DrawNestColours(BITMAP* target, const LevelDrawingArt& art, const RunningSquare& square, int px, int py)
{
    const ObstacleCode colour = square.tiles->obstacle;
    if (!IsEggColour(colour) || !art.obstacles[colour]) return;
    // A random nest (layer-0 type 0) puts its colour in the four corners; any other type puts it
    // at the midpoints of the four edges.
    static constexpr int kRandom[4][2] = {{0, 0}, {24, 0}, {0, 24}, {24, 24}};
    static constexpr int kCycling[4][2] = {{12, 0}, {0, 12}, {24, 12}, {12, 24}};
    const bool random = SpecialLayer(square).type == 0;
    for (const auto& at : random ? kRandom : kCycling) draw_sprite(target, art.obstacles[colour], px + at[0], py + at[1]);
}

void DrawCounterNumbers(BITMAP* target, const RunningSquare& square, int px, int py)
{
    using namespace settings;
    const TileType type = SpecialLayer(square).type;
    const auto& c = square.state.counts;
    struct Row {
        std::uint64_t value;
        std::int32_t colour;
    };
    Row rows[5] = {};
    const std::uint32_t* ys = nullptr;
    int count = 0;
    switch (type) {
    // Types 0 and 1 show two counts and their sum, type 2 shows four counts, and any other type
    // shows five. Sums are formed in 64 bits so they do not wrap.
    case 0:
        rows[0] = {c[0], colourtilecountertextchickenthingscount};
        rows[1] = {c[1], colourtilecountertextduckthingscount};
        rows[2] = {std::uint64_t{c[0]} + c[1], colourtilecountertextcounttotal};
        ys = countersquare3numbersnumberys;
        count = 3;
        break;
    case 1:
        rows[0] = {c[0], colourtilecountertextfowlcount};
        rows[1] = {c[1], colourtilecountertexteggcount};
        rows[2] = {std::uint64_t{c[0]} + c[1], colourtilecountertextcounttotal};
        ys = countersquare3numbersnumberys;
        count = 3;
        break;
    case 2:
        rows[0] = {c[0], colourtilecountertextnormalfowlcount};
        rows[1] = {c[1], colourtilecountertextsupercount};
        rows[2] = {c[2], colourtilecountertextradioactivecount};
        rows[3] = {c[3], colourtilecountertextsuperandradioactivecount};
        ys = countersquare4numbersnumberys;
        count = 4;
        break;
    default:
        rows[0] = {c[0], colourtilecountertexteggcolour1count};
        rows[1] = {c[1], colourtilecountertexteggcolour2count};
        rows[2] = {c[2], colourtilecountertexteggcolour3count};
        rows[3] = {c[3], colourtilecountertexteggcolour4count};
        rows[4] = {c[4], colourtilecountertexteggcolourneutralcount};
        ys = countersquare5numbersnumberys;
        count = 5;
        break;
    }
    // Each number is six digits with leading zeros. Values above 999999 in decimal, or 0xFFFFFF in
    // hex, show as that cap.
    for (int i = 0; i < count; ++i) {
        char text[16];
        if (showdigitsashex)
            std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(std::min<std::uint64_t>(rows[i].value, 0xFFFFFF)));
        else
            std::snprintf(text, sizeof text, "%06u", static_cast<unsigned>(std::min<std::uint64_t>(rows[i].value, 999999)));
        // ys holds one y per row, taken from the 3-, 4- or 5-number table chosen by the type.
        Text(target, text, px + static_cast<int>(countersquarenumberx), py + static_cast<int>(ys[i]), rows[i].colour, -1);
    }
}

void DrawDelayCatch(BITMAP* target, const LevelDrawingArt& art, const RunningSquare& square, int px, int py)
{
    const GameObject* egg = square.state.occupant.get();
    // The catch is drawn only for a delayed egg in its normal phase.
    if (!egg || egg->activity != Delayed || egg->phase != PhaseNormal) return;
    const TileIndex delay = SpecialLayer(square).tile;
    if (!IsDelay(delay)) return;
    // The catch picture sits as far past kFirstDelayCatchPicture as the delay tile sits past
    // kFirstDelay.
    if (BITMAP* catchPicture = Picture(art, kFirstDelayCatchPicture + (delay - kFirstDelay)))
        draw_sprite(target, catchPicture, px, py);
}
