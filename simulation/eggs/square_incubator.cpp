/*
 * Runs incubator squares: an entering egg is checked by Accepts, then counted in by TakeIn or
 * broken together with a victim by Reject. At the centre an accepted egg becomes Incubating, and
 * the first one there starts its hatching countdown. All these steps share the square's
 * IncubatorState: eggCount, mode (chicken or duck), hatchingEgg, and the face and shake counters
 * that RunIncubator winds down each tick. RunIncubatingTick hatches the recorded egg when its
 * countdown is 0. Hatch then hands the turn to the next waiting egg, or resets an empty incubator
 * to chicken mode.
 */
#include "simulation/eggs/square_incubator.h"

#include "ground/settings/settings.h"
#include "simulation/objects/game_state.h"
#include "simulation/encounters/rule_helpers.h"
#include "simulation/sprites/sprite_animation.h"
#include "simulation/squares/square_support.h"

namespace {

constexpr int kSquashedSound = 16;
constexpr int kEmptyAgainSound = 22;
constexpr int kChickenModeSound = 23;
constexpr int kDuckModeSound = 24;
constexpr int kEggInSound = 41;
constexpr int kHatchSound[2] = {9, 10};

// The colour is the low two bits of layer 0's type, a value from 0 to 3, so the incubator must sit
// in layer 0.
EggColour ColourOf(const RunningSquare& square) { return square.tiles->layers[0].type & 0x3u; }

// Each colour has its own counter slot, counted on from kFirstIncubatorCount: colour 2 uses
// kFirstIncubatorCount + 2.
int IncubatorCounter(const RunningSquare& square) { return kFirstIncubatorCount + static_cast<int>(ColourOf(square)); }

// An egg that belongs to this incubator and has not been destroyed.
bool IsLiveEgg(const GameObject& object, const RunningSquare& square)
{
    return object.inUse() && IsEgg(object.kind) && object.currentSquare == &square && object.phase != PhaseDoomed;
}

// Walks the layer-0 list and stops at the first live egg other than except, because the callback
// returning false ends the walk. Passing the entering egg keeps it from counting itself as already
// inside.
GameObject* FirstLiveEgg(const RunningSquare& square, const GameObject* except)
{
    GameObject* found = nullptr;
    ForEachListed(square.list(0), [&](GameObject& o) {
        if (&o != except && IsLiveEgg(o, square)) found = &o;
        return found == nullptr;
    });
    return found;
}

void Doom(GameState& game, GameObject& egg)
{
    // A doomed egg no longer counts as live, so later searches skip it; one still rolling is
    // removed when it reaches the centre, in EggAtCentre.
    egg.phase = PhaseDoomed;
    MarkObjectSquaresDirty(egg);
    PlayAtObject(game, kSquashedSound, egg);
}

void StartFace(IncubatorState& incubator)
{
    // A faceTicks of 1 makes the first frame drop on the very next RunIncubator tick; after that,
    // one frame goes every animframecountdownincubatorfacedisappear ticks.
    incubator.faceActive = true;
    incubator.faceFramesLeft = kIncubatorFaceFrames;
    incubator.faceTicks = 1;
}

bool Accepts(const RunningSquare& square, const GameObject& egg, const GameObject* entering)
{
    const IncubatorState& incubator = square.state.incubator;
    const bool duckEgg = IsDuckSpecies(egg.kind);
    const bool ownColour = !duckEgg && ColourOfEgg(egg.kind) == ColourOf(square);
    const bool duckMode = incubator.mode == kIncubatorDuckMode;
    // Own-colour chicken egg in chicken mode: yes; duck egg in duck mode: yes; wrong-colour
    // chicken egg in either mode: no. What reaches the last line is an own-colour chicken egg in
    // duck mode or a duck egg in chicken mode, which is taken only by an empty incubator.
    if (!duckEgg && !duckMode) return ownColour;
    if (duckEgg && duckMode) return true;
    if (!ownColour && !duckEgg) return false;
    // The other species may take over only an incubator with nothing inside.
    return !incubator.hatchingEgg.get() && !FirstLiveEgg(square, entering);
}

void TakeIn(GameState& game, GameObject& egg, RunningSquare& square)
{
    IncubatorState& incubator = square.state.incubator;
    // Over capacity, the egg is destroyed on its own, with no victim inside and no change to the
    // count.
    if (incubator.eggCount >= game.level.parameters[MaxEggsInIncubator]) {
        Doom(game, egg);
        return;
    }
    // The first egg in sets the mode, so a duck's egg turns an empty incubator to duck mode.
    if (incubator.eggCount == 0) {
        const bool duckEgg = IsDuckSpecies(egg.kind);
        incubator.mode = duckEgg ? kIncubatorDuckMode : kIncubatorChickenMode;
        PlayAtSquare(game, duckEgg ? kDuckModeSound : kChickenModeSound, square);
    }
    PlayAtObject(game, kEggInSound, egg);
    ++incubator.eggCount;
    counterIncrement(game.counters, SideOf(egg.kind), IncubatorCounter(square));
    // The egg rolls on to the centre, where EggAtCentre makes it Incubating.
    egg.phase = PhaseBoundForCentre;
    square.dirty = true;
}

// A wrong egg breaks the earliest egg inside as well.
void Reject(GameState& game, GameObject& egg, RunningSquare& square)
{
    Doom(game, egg);
    // The rejected egg was never counted in, so only the victim's count and counter are taken back
    // below.
    GameObject* victim = FirstLiveEgg(square, &egg);
    if (!victim) return;
    IncubatorState& incubator = square.state.incubator;
    incubator.shakeCountdown = settings::shakecountdownincubator;
    // If the victim was hatching, the incubator has no hatching egg left and returns to chicken
    // mode with the face animation. If nothing was hatching and the victim was the only egg, it
    // just returns to chicken mode.
    if (incubator.hatchingEgg.get() == victim) {
        incubator.hatchingEgg = ObjectRef{};
        incubator.mode = kIncubatorChickenMode;
        StartFace(incubator);
        PlayAtSquare(game, kEmptyAgainSound, square);
    } else if (!incubator.hatchingEgg.get() && incubator.eggCount == 1) {
        incubator.mode = kIncubatorChickenMode;
        PlayAtSquare(game, kEmptyAgainSound, square);
    }
    if (incubator.eggCount > 0) --incubator.eggCount;
    counterDecrement(game.counters, SideOf(victim->kind), IncubatorCounter(square));
    // An Incubating victim sits at the centre and leaves play at once; one still rolling in is
    // only doomed and is removed on reaching the centre.
    if (victim->activity == Incubating) {
        PlayAtObject(game, kSquashedSound, *victim);
        RemoveFromPlay(game, *victim);
    } else {
        Doom(game, *victim);
    }
    square.dirty = true;
}

// Runs at set-up so that the incubator's layer is at index 0, where ColourOf reads the type and
// the layer-0 object list is searched.
void SetUpIncubator(GameState&, RunningSquare& square) { moveSpecialLayer(*square.tiles, IsIncubator, 0); }

void EnterIncubator(GameState& game, GameObject& object, RunningSquare& square)
{
    if (!IsEgg(object.kind)) return; // fowl are turned back at its edge
    if (Accepts(square, object, &object))
        TakeIn(game, object, square);
    else
        Reject(game, object, square);
    // This is set in both cases, so the searches that match currentSquare see the egg as belonging
    // to this square.
    object.currentSquare = &square;
}

void StartHatching(GameState& game, GameObject& egg, RunningSquare& square)
{
    square.state.incubator.hatchingEgg = ObjectRef::To(&egg);
    egg.phase = PhaseHatching;
    // RunIncubatingTick hatches the egg once this countdown is 0.
    egg.countdown = game.level.parameters[TimeToHatchEgg];
    square.dirty = true;
}

void EggAtCentre(GameState& game, GameObject& object, RunningSquare& square)
{
    if (!IsEgg(object.kind)) return;
    // A doomed egg that rolls in is taken out of play here instead of becoming Incubating.
    if (object.phase == PhaseDoomed) {
        RemoveFromPlay(game, object);
        square.dirty = true;
        return;
    }
    object.activity = Incubating;
    object.phase = PhaseNormal;
    // Only an egg arriving while none is hatching starts at once; later ones wait as Incubating
    // until Hatch picks them.
    if (!square.state.incubator.hatchingEgg.get()) StartHatching(game, object, square);
}

void Hatch(GameState& game, GameObject& egg, RunningSquare& square)
{
    IncubatorState& incubator = square.state.incubator;
    const CounterSide side = SideOf(egg.kind);
    // The egg leaves both its egg counter and the incubator counter, and joins the
    // fowl-in-circulation counter below.
    counterDecrement(game.counters, side, EggCounterIndex(egg.kind));
    counterDecrement(game.counters, side, IncubatorCounter(square));

    // The same object becomes a fowl of the egg's side, so its frame and frame countdown restart
    // from the new animation's ticksPerFrame.
    setObjectKind(egg, side == DuckSide ? kDuck : kChicken, game.sprites);
    egg.frame = 0;
    egg.frameCountdown = static_cast<std::int32_t>(egg.animation->ticksPerFrame);
    egg.activity = Moving;
    egg.phase = PhaseJustArrived;
    counterIncrement(game.counters, side, kFowlInCirculation);

    if (incubator.eggCount > 0) --incubator.eggCount;
    incubator.hatchingEgg = ObjectRef{};
    if (incubator.eggCount > 0) {
        // Next in line is the earliest egg already waiting; one still rolling
        // in starts when it gets to the centre.
        GameObject* next = nullptr;
        ForEachListed(square.list(0), [&](GameObject& o) {
            if (IsLiveEgg(o, square) && o.activity == Incubating) next = &o;
            return next == nullptr;
        });
        if (next) StartHatching(game, *next, square);
    } else {
        incubator.mode = kIncubatorChickenMode;
        PlayAtSquare(game, kEmptyAgainSound, square);
    }
    // The face plays after every hatch, whether or not another egg is waiting.
    StartFace(incubator);
    PlayAtObject(game, kHatchSound[side], egg);
    MarkObjectSquaresDirty(egg);
    square.dirty = true;
}

void RunIncubator(GameState&, RunningSquare& square)
{
    IncubatorState& incubator = square.state.incubator;
    // With kIncubatorFaceFrames 12 and a settings countdown c, the first frame drops on the first
    // tick and then one every c ticks, so the face ends after 1 + 11·c ticks.
    if (incubator.faceActive) {
        if (incubator.faceTicks > 0) --incubator.faceTicks;
        if (incubator.faceTicks == 0) {
            if (incubator.faceFramesLeft > 0) --incubator.faceFramesLeft;
            incubator.faceTicks = settings::animframecountdownincubatorfacedisappear;
            if (incubator.faceFramesLeft == 0) incubator.faceActive = false;
        }
        square.dirty = true;
    }
    if (incubator.shakeCountdown > 0) {
        --incubator.shakeCountdown;
        square.dirty = true;
    }
    // While an egg hatches, the square is redrawn every tick.
    if (incubator.hatchingEgg.get()) square.dirty = true;
}

} // namespace

const SquareBehaviour kIncubatorSquare{
    .name = "incubator",
    .setUp = SetUpIncubator,
    .enter = EnterIncubator,
    .centre = EggAtCentre,
    .tick = RunIncubator,
};

void RunIncubatingTick(GameState& game, GameObject& object)
{
    RunningSquare* square = object.currentSquare;
    // Only the egg recorded as its square's hatchingEgg may hatch; every other Incubating egg
    // returns here.
    if (!square || square->state.incubator.hatchingEgg.get() != &object) return;
    if (object.countdown > 0) return;
    Hatch(game, object, *square);
}
