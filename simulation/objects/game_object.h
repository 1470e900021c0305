// A game object: anything that moves through the pipes (fowl and eggs of
// both species). Objects live in the sprite pool and are listed in the
// object lists of the squares their picture covers.
#pragma once

#include <cstdint>

#include "level/tiles/directions.h"
#include "level/tiles/pipe_paths.h"
#include "simulation/sprites/animation_sets.h"
#include "simulation/objects/object_kind.h"

struct GameObject;
struct RunningSquare;

// Layer value of an object list: 0..3 a tile layer, kTopList drawn above
// every layer, kNotListed not in any list.
constexpr int kTopList = 4;
constexpr int kObjectListCount = 5;
constexpr int kNotListed = 127;

// One membership of an object in one square's object list.
struct ObjectLink {
    ObjectLink* prev = nullptr;
    ObjectLink* next = nullptr;
    GameObject* owner = nullptr;
    RunningSquare* square = nullptr; // null while not listed
    int layer = kNotListed;
    std::int8_t countedAs = kNotCounted; // the fowl count of its list it adds to

    static constexpr std::int8_t kNotCounted = -1;
    bool listed() const { return square != nullptr; }
};

enum ObjectActivity : std::int32_t {
    Free = 0,
    Moving = 1,
    Fighting = 2,
    Punching = 3,
    Punched = 4,
    MutuallyPunched = 5,
    Laying = 6,
    Incubating = 7,
    Delayed = 8,
};
constexpr int kActivityCount = 9;

// Sub-state of an activity; the names say which activity they belong to.
enum ObjectPhase : std::int32_t {
    PhaseNone = 0,
    PhaseNormal = 1,        // Moving: normal; Incubating: waiting; Delayed: held
    PhaseHatching = 2,      // Incubating
    PhaseBoundForCentre = 3, // Moving: incubator, spacewarp or exit ahead; Delayed: being captured
    PhaseJustArrived = 4,   // Moving: just hatched or warped; Delayed: being released
    PhaseFrozen = 5,        // Moving: a bomb is going off under it
    PhaseDoomed = 6,        // Moving: destroyed at the centre of the square
};
constexpr ObjectPhase PhaseCapturing = PhaseBoundForCentre;
constexpr ObjectPhase PhaseReleasing = PhaseJustArrived;

// Everything the square lists of an object were chosen from, besides the
// tiles of the level (which stay as they are while it runs).
struct SquareListing {
    std::int32_t ownX = -1, ownY = -1;
    std::int32_t x0 = 0, x1 = 0, y0 = 0, y1 = 0; // the squares its picture covers
    std::int8_t layer = 0;
    std::int8_t corner = -1; // the diagonal corner its path touches

    bool operator==(const SquareListing&) const = default;
};

struct GameObject {
    ObjectLink ownLink;
    ObjectLink overlapLinks[3];
    SquareListing listedAs;
    ObjectKind kind = kNoKind;
    const ObjectAnimationSet* animation = nullptr;
    Direction heading = NoDirection;
    PipePath path = nullptr;
    std::uint32_t pathStep = 0;
    Fixed x = 0; // top-left of the frame, level pixels
    Fixed y = 0;
    int pixelX = 0;
    int pixelY = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    std::uint32_t squareX = 0;
    std::uint32_t squareY = 0;
    int layer = 0;
    ObjectActivity activity = Free;
    ObjectPhase phase = PhaseNone;
    std::uint32_t countdown = 0;
    RunningSquare* currentSquare = nullptr;
    GameObject* opponent = nullptr;
    Direction direction = DirDown; // the drawn direction
    const FrameStrip* frameSet = nullptr;
    std::uint32_t frame = 0;
    std::int32_t frameCountdown = 0;

    // Raised each time the slot is freed, so that a stale reference (an
    // effect's owner, say) can tell its object is gone.
    std::uint32_t generation = 0;

    bool inUse() const { return kind != kNoKind; }
};

// A reference that notices when its object has been removed.
struct ObjectRef {
    GameObject* object = nullptr;
    std::uint32_t generation = 0;

    static ObjectRef To(GameObject* o) { return o ? ObjectRef{o, o->generation} : ObjectRef{}; }
    GameObject* get() const { return object && object->generation == generation && object->inUse() ? object : nullptr; }
};
