/*
 * Runs delay squares, which catch a moving egg as it passes their centre, hold it, and let it go
 * on a click or on a release-all action. A caught egg becomes Delayed. RunDelayedTick glides it
 * toward the square's holder offset while it is being captured, then back while it is being
 * released, then returns it to the pipe. The square's occupant reference marks the held egg; LetGo
 * clears it and starts the release.
 */
#include "simulation/eggs/square_delay.h"

#include "ground/settings/settings.h"
#include "level/tiles/tile_catalogue.h"
#include "simulation/objects/game_state.h"
#include "simulation/movement/movement.h"
#include "simulation/encounters/rule_helpers.h"
#include "simulation/run/screen_sound.h"
#include "simulation/movement/square_registration.h"
#include "simulation/squares/square_support.h"

namespace {

constexpr int kCatchSound = 29;
constexpr int kReleaseSound = 30;
constexpr int kReleaseAllSound = 31;

void SetUpDelay(GameState&, RunningSquare& square) { moveSpecialLayer(*square.tiles, IsDelay, 0); }

void CatchEgg(GameState& game, GameObject& object, RunningSquare& square)
{
    // Only a moving egg is caught, and only when the square holds no egg, so one square holds at
    // most one.
    if (!IsEgg(object.kind) || object.activity != Moving || square.state.occupant.get()) return;
    square.state.occupant = ObjectRef::To(&object);
    object.activity = Delayed;
    object.phase = PhaseCapturing;
    object.countdown = settings::timedelaycapture;
    square.dirty = true;
    PlayAtObject(game, kCatchSound, object);
}

// Back onto the pipe at the centre, on the path that leaves in its heading.
// It keeps the step it was caught at: the centre is behind it.
void PutBackOnPipe(GameState& game, GameObject& egg)
{
    RunningSquare* square = SquareOf(game, egg);
    egg.activity = Moving;
    egg.phase = PhaseNormal;
    if (!square || egg.layer < 0 || egg.layer >= kLayerCount) return;
    const TileEntry& tile = game.tiles.Entry(square->tiles->layers[static_cast<std::size_t>(egg.layer)].tile);
    Direction entry = NoDirection;
    // When several entries lead out in the egg's heading, the last one found wins. When none does,
    // the egg stays Moving but is not placed on a path.
    for (Direction d = 0; d < kDirectionCount; ++d)
        if (tile.paths[static_cast<std::size_t>(d)] && tile.exitOfEntry[static_cast<std::size_t>(d)] == egg.heading)
            entry = d;
    if (entry == NoDirection) return;
    placeOnPath(egg, entry, tile);
    registerInSquares(game, egg);
}

void Glide(GameState& game, GameObject& egg, Fixed dx, Fixed dy)
{
    const Fixed oldX = PathPointX(egg);
    const Fixed oldY = PathPointY(egg);
    egg.x += dx;
    egg.y += dy;
    RefreshPixels(egg);
    // The direction is chosen again from the move between the old and new path points, so the
    // egg's heading follows the glide.
    chooseDirection(egg, oldX, oldY, pointsPerTick(egg));
    registerInSquares(game, egg);
}

void Release(GameObject& egg)
{
    const std::uint32_t release = settings::timedelayrelease;
    const std::uint32_t capture = settings::timedelaycapture;
    // Example: release 60, capture 30 and 10 capture ticks left give 512 * 10 / 256 = 20, so the
    // countdown becomes 40. Two thirds of the way in was done, and two thirds of the release
    // remain. Scaling by 256 keeps the fraction in integer arithmetic.
    if (egg.phase == PhaseCapturing && capture > 0) {
        // Glides back for the share of the way in already done.
        egg.countdown = release - ((release * 256 / capture) * egg.countdown) / 256;
    } else {
        egg.countdown = release;
    }
    egg.phase = PhaseReleasing;
}

// The held egg of the square, if it can still be let go.
GameObject* HeldEgg(RunningSquare& square)
{
    GameObject* egg = square.state.occupant.get();
    if (!egg || egg->activity != Delayed || egg->phase == PhaseReleasing) return nullptr;
    return egg;
}

bool LetGo(RunningSquare& square)
{
    GameObject* egg = HeldEgg(square);
    // The occupant is cleared even when the egg is gone or cannot be let go, so the square can
    // catch again.
    square.state.occupant = ObjectRef{};
    if (!egg) return false;
    Release(*egg);
    square.dirty = true;
    return true;
}

} // namespace

const SquareBehaviour kDelaySquare{
    .name = "delay",
    .setUp = SetUpDelay,
    .centre = CatchEgg,
    .click = ReleaseDelayedEgg,
};

// The holder offset of each of the four delay tiles, in 16.16 pixels. Any other tile gets no
// offset.
HolderOffset HolderOffsetOf(TileIndex t)
{
    switch (t - kFirstDelay) {
    case 0: return {0, 8 * 65536};
    case 1: return {8 * 65536, 0};
    case 2: return {-8 * 65536, 8 * 65536};
    case 3: return {8 * 65536, 8 * 65536};
    default: return {};
    }
}

void RunDelayedTick(GameState& game, GameObject& object)
{
    const RunningSquare* square = SquareOf(game, object);
    const HolderOffset offset = square && object.layer >= 0 && object.layer < kLayerCount
                                    ? HolderOffsetOf(square->tiles->layers[static_cast<std::size_t>(object.layer)].tile)
                                    : HolderOffset{};
    const Fixed capture = static_cast<Fixed>(settings::timedelaycapture);
    const Fixed release = static_cast<Fixed>(settings::timedelayrelease);
    // While the countdown runs, each tick moves the egg by its share of the offset. For example, 8
    // pixels over 30 capture ticks is 17476 fixed units a tick. Releasing moves the same way with
    // the sign reversed.
    if (object.countdown > 0) {
        if (object.phase == PhaseCapturing && capture > 0)
            Glide(game, object, offset.x / capture, offset.y / capture);
        else if (object.phase == PhaseReleasing && release > 0)
            Glide(game, object, -(offset.x / release), -(offset.y / release));
        return;
    }
    // At zero a capturing egg settles and stays held; a releasing egg goes back onto the pipe.
    if (object.phase == PhaseCapturing) {
        object.phase = PhaseNormal;
    } else if (object.phase == PhaseReleasing) {
        PutBackOnPipe(game, object);
    }
}

void ReleaseDelayedEgg(GameState& game, RunningSquare& square)
{
    if (LetGo(square)) PlayAtSquare(game, kReleaseSound, square);
}

bool ReleaseAllDelayedEggs(GameState& game)
{
    bool any = false;
    for (RunningSquare& square : game.squares)
        if (IsDelay(square.tiles->layers[0].tile) && LetGo(square)) any = true;
    // The sound plays once, at a fixed screen point, and only if at least one egg was let go.
    if (any) PlaySoundOnScreen(game, kReleaseAllSound, 320, 240);
    return any;
}
