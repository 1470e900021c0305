/*
 * Applies the pickup on a square's obstacle to an object passing over it. TryPickup checks the
 * obstacle code, the object's layer and how far along its path it is. It sets off bombs for any
 * object, and for fowl it calls one handler per pickup kind. Each handler returns whether the
 * pickup took effect, and only then is the obstacle removed, so a refused pickup stays for the
 * next fowl. The handlers change the fowl's kind, the level clock and speed, or the per-colour
 * lock counts in game.keyLocks.
 */
#include "simulation/encounters/pickup.h"

#include <algorithm>
#include <cstdint>

#include "audio/music/music.h"
#include "simulation/effects/effect_pool.h"
#include "simulation/objects/game_state.h"
#include "simulation/encounters/pickup_bomb.h"
#include "simulation/encounters/rule_helpers.h"
#include "simulation/run/screen_sound.h"
#include "simulation/sprites/sprite_animation.h"

namespace {

constexpr int kRadioactiveSound = 28;
constexpr int kSuperSound[2] = {26, 27};
constexpr int kClockSound = 42;
constexpr int kTimeSound[2] = {43, 44};
constexpr int kSpeedSound = 49;
constexpr int kKeySound[2] = {45, 46};
constexpr int kUnlockSound = 47;
constexpr int kLockSound = 48;
constexpr int kClockScreenX = 520;
constexpr int kClockScreenY = 427;
constexpr std::uint32_t kSpeedStep = 10;
constexpr std::uint32_t kPathStepsBeforePickup = 15;

void TakeObstacle(RunningSquare& square)
{
    square.tiles->obstacle = kNoObstacle;
    square.tiles->redraw = -1;
    square.dirty = true;
}

void CentredEffect(GameState& game, EffectKind kind, const RunningSquare& square, GameObject* follows = nullptr)
{
    // Creates the effect at the square's centre, optionally following an object.
    createEffect(game, kind, square.x, square.y, follows, false, {}, DirDown, 0);
}

bool PickUpRadioactive(GameState& game, GameObject& fowl, const RunningSquare& square)
{
    // An already radioactive fowl refuses the feed, leaving it in place.
    if (IsRadioactive(fowl.kind)) return false;
    // The radioactive bit is ORed into the kind, so the species and other bits are kept.
    setObjectKind(fowl, fowl.kind | kKindRadioactiveBit, game.sprites);
    PlayAtSquare(game, kRadioactiveSound, square);
    CentredEffect(game, kEffectRadioactivePickup, square, &fowl);
    return true;
}

bool PickUpSuperfowl(GameState& game, GameObject& fowl, const RunningSquare& square)
{
    if (IsSuperfowl(fowl.kind)) return false;
    setObjectKind(fowl, fowl.kind | kKindSuperBit, game.sprites);
    // The new kind brings a new animation, so the frame and its countdown restart from that
    // animation's ticksPerFrame.
    fowl.frame = 0;
    fowl.frameCountdown = static_cast<std::int32_t>(fowl.animation->ticksPerFrame);
    PlayAtSquare(game, kSuperSound[SideOf(fowl.kind)], square);
    CentredEffect(game, kEffectSuperPickup, square, &fowl);
    return true;
}

// Chickens bank extra time, ducks bank time to be taken away; the clock's
// tick pays both pools out and restarts the tune when they are empty.
bool PickUpExtraTime(GameState& game, const GameObject& fowl, const RunningSquare& square)
{
    LevelClock& clock = game.clock;
    const std::uint64_t speed = clock.levelSpeed;
    const CounterSide side = SideOf(fowl.kind);
    if (side == ChickenSide) {
        // With speed 10 and kExtraTimeSeconds S, the pool gets 10·S − 1 and remainingTime gets 1
        // at once, 10·S in all.
        const std::uint64_t add = kExtraTimeSeconds * speed - (speed > 0 ? 1 : 0);
        // Refused when remaining plus banked time already reaches kExtraTimeCeilingSeconds·speed,
        // or when a sum would pass UINT32_MAX.
        if (std::uint64_t{clock.remainingTime} + clock.extraTimePool >= kExtraTimeCeilingSeconds * speed) return false;
        if (clock.extraTimePool + add > UINT32_MAX || clock.remainingTime == UINT32_MAX) return false;
        StopMusic();
        clock.remainingTime += 1;
        clock.extraTimePool += static_cast<std::uint32_t>(add);
        // While the end countdown runs and the level is still undecided, it is raised by one and
        // cleared once it passes levelSpeed − 1.
        if (clock.endCountdown != 0 && !clock.won && !clock.failed && !clock.quit) {
            ++clock.endCountdown;
            if (clock.endCountdown > clock.levelSpeed - 1) clock.endCountdown = 0;
        }
    } else {
        // Ducks bank the full kExtraTimeSeconds·speed into the take-away pool.
        const std::uint64_t add = kExtraTimeSeconds * speed;
        if (clock.takeAwayPool + add > UINT32_MAX) return false;
        StopMusic();
        clock.takeAwayPool += static_cast<std::uint32_t>(add);
    }
    PlaySoundOnScreen(game, kClockSound, kClockScreenX, kClockScreenY);
    PlaySoundOnScreen(game, kTimeSound[side], 320, 0);
    CentredEffect(game, kEffectExtraTimeChicken + side, square);
    return true;
}

bool PickUpMinimumSpeed(GameState& game, const RunningSquare& square)
{
    LevelClock& clock = game.clock;
    // For example, a minimum of 30 with a request of 35 gives minimum 40, request 40 and current
    // speed 40, each capped at kMaxLevelSpeed. The tempo changes only when the current speed does,
    // and this pickup is always taken.
    clock.minimumSpeed = std::min(clock.minimumSpeed + kSpeedStep, kMaxLevelSpeed);
    clock.requestedSpeed = std::min(std::max(clock.requestedSpeed, clock.minimumSpeed), kMaxLevelSpeed);
    const bool changed = clock.currentSpeed != clock.requestedSpeed;
    clock.currentSpeed = clock.requestedSpeed;
    if (changed) SetTempoForSpeed(static_cast<int>(clock.currentSpeed));
    PlayAtSquare(game, kSpeedSound, square);
    CentredEffect(game, kEffectMinimumSpeedPickup, square);
    return true;
}

// Chickens open locks, ducks close them again; below 0 a count is a surplus.
bool PickUpKey(GameState& game, const GameObject& fowl, const RunningSquare& square, std::uint32_t colour)
{
    // For example, a count of 1 falls to 0 on a chicken's key and plays the unlock sound; a duck's
    // key then raises it back to 1 with the lock sound. Counts saturate at the int32 limits.
    std::int32_t& locks = game.keyLocks[colour];
    const CounterSide side = SideOf(fowl.kind);
    if (side == ChickenSide) {
        if (locks > INT32_MIN) --locks;
        PlayAtSquare(game, kKeySound[side], square);
        CentredEffect(game, kEffectFirstKeyChicken + static_cast<EffectKind>(colour), square);
        if (locks == 0) PlayAtSquare(game, kUnlockSound, square);
    } else {
        if (locks < INT32_MAX) ++locks;
        PlayAtSquare(game, kKeySound[side], square);
        CentredEffect(game, kEffectFirstKeyDuck + static_cast<EffectKind>(colour), square);
        if (locks == 1) PlayAtSquare(game, kLockSound, square);
    }
    // Every square holding an exit layer of this key colour is marked dirty.
    for (RunningSquare* exit : game.exits) {
        for (const TileLayer& layer : exit->tiles->layers)
            if (layer.tile == kExit && layer.type == colour) exit->dirty = true;
    }
    return true;
}

} // namespace

void TryPickup(GameState& game, GameObject& object)
{
    RunningSquare* square = object.currentSquare;
    if (!square || !object.inUse()) return;
    const ObstacleCode code = square->tiles->obstacle;
    // Codes below kBomb, egg colours and ducks are not pickups.
    if (code < kBomb || IsEggColour(code) || IsDuck(code)) return;
    // The object must be on the square's topmost layer and past path step 15, that is, at step 16
    // or later.
    if (object.layer != TopmostLayer(*square->tiles) || object.pathStep <= kPathStepsBeforePickup) return;
    // Bombs go off for any object, eggs included; the other pickups need a fowl.
    if (code == kBomb) {
        SetOffBomb(game, object, *square);
        return;
    }
    if (!IsFowl(object.kind)) return;
    bool applied = false;
    switch (code) {
    case kRadioactiveFeed: applied = PickUpRadioactive(game, object, *square); break;
    case kSuperfowlPickup: applied = PickUpSuperfowl(game, object, *square); break;
    case kExtraTime: applied = PickUpExtraTime(game, object, *square); break;
    case kMinimumSpeedUp: applied = PickUpMinimumSpeed(game, *square); break;
    default:
        // Keys are a run of codes starting at kFirstKey, and the offset from it is the colour
        // index.
        if (IsKey(code)) applied = PickUpKey(game, object, *square, code - kFirstKey);
        break;
    }
    if (applied) TakeObstacle(*square);
}
