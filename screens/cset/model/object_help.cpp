/*
 * Looks up the tooltip text of a panel object. ObjectHelpText first reduces the type to one the
 * object has, then tests the object against the tile families in turn. Past the tile families, it
 * converts the object to an obstacle code. Families whose types mean different things keep a table
 * of texts indexed by type through ByType; the others have a single text.
 */
#include "screens/cset/model/object_help.h"

#include <cstddef>

#include "screens/cset/model/object_groups.h"

namespace {

// One text per type of ordinary pipe, picked by ByType.
const char* const kOrdinaryPipe[] = {
    "Ordinary pipe (colour scheme #1).", "Ordinary pipe (colour scheme #2).", "Ordinary pipe (colour scheme #3).",
    "Ordinary pipe (colour scheme #4)."};

// Indexed by tile type: static, player, object and fullness controlled interchanges.
const char* const kInterchange[] = {
    "Static Interchange:\nThe state of this interchange does not change throughout the game.",
    "Player Controlled Interchange (PCI):\nThis interchange changes state if activated (clicked on) by the player.",
    "Object Controlled Interchange (OCI):\nThis interchange changes whenever an object enters this interchange.)",
    "Fullness Controlled Interchange (FCI):\nThis interchange switches to it's changed state whenever there is at "
    "least one object in this interchange.)"};

// The two types of nearby object controlled interchange, by tile type, each naming the colour of
// its control-pipe.
const char* const kNoci[] = {
    "Nearby Object Controlled Interchange with a Fullness Controlled Control-Pipe (NOCI/FCCP):\n The state of this "
    "interchange depends on whether or not there is at least one object passing through the red control-pipe "
    "underneath.",
    "Nearby Object Controlled Interchange with a Object Controlled Control-Pipe (NOCI/OCCP):\n The state of this "
    "interchange changes whenever an object enters the cyan control-pipe underneath."};

// Coloured nests by type; each type names the egg colour it lays.
const char* const kColouredNest[] = {
    "Lay-Egg (produces green eggs):\nIf a non-radioactive chicken or duck enters the nest in this tile when it is "
    "not occupied, it stops to lay a green egg (or grey egg if a duck).",
    "Lay-Egg (produces red eggs):\nIf a non-radioactive chicken or duck enters the nest in this tile when it is not "
    "occupied, it stops to lay a red egg (or grey egg if a duck).",
    "Lay-Egg (produces blue eggs)\nIf a non-radioactive chicken or duck enters the nest in this tile when it is not "
    "occupied, it stops to lay a blue egg (or grey egg if a duck).",
    "Lay-Egg (produces yellow eggs)\nIf a non-radioactive chicken or duck enters the nest in this tile when it is "
    "not occupied, it stops to lay a yellow egg (or grey egg if a duck)."};

// Uncoloured nests by type: random, forward cycle and backward cycle, each mentioning the
// egg-obstacle that fixes the first colour.
const char* const kUncolouredNest[] = {
    "Lay-Egg (produces randomly coloured eggs)\nIf a non-radioactive chicken or duck enters the nest in this tile "
    "when it is not occupied, it stops to lay a randomly-coloured egg (or grey egg if a duck).\nAn egg-obstacle may "
    "be placed to state the initial egg-colour. With no egg-obstacle, the initial egg-colour will be random.",
    "Lay-Egg (produces eggs coloured in a forwardly-cycling sequence)\nIf a non-radioactive chicken or duck enters "
    "the nest in this tile when it is not occupied, it stops to lay an egg in whatever colour is the next in the "
    "cyclic sequence green-red-blue-yellow (or grey egg if a duck).\nAn egg-obstacle may be placed to state the "
    "initial egg-colour. With no egg-obstacle, the initial egg-colour will be random.",
    "Lay-Egg (produces eggs coloured in a backwardly-cycling sequence)\nIf a non-radioactive chicken or duck enters "
    "the nest in this tile when it is not occupied, it stops to lay an egg in whatever colour is the next in the "
    "cyclic sequence yellow-blue-red-green (or grey egg if a duck).\nAn egg-obstacle may be placed to state the "
    "initial egg-colour. With no egg-obstacle, the initial egg-colour will be random."};

// Incubators by type, one egg colour each.
const char* const kIncubator[] = {
    "Incubator (for green eggs):\nGreen eggs and ducks' eggs go here to hatch. Eggs of an incompatible colour are "
    "destroyed on entry.",
    "Incubator (for red eggs):\nRed eggs and ducks' eggs go here to hatch. Eggs of an incompatible colour are "
    "destroyed on entry.",
    "Incubator (for blue eggs):\nBlue eggs and ducks' eggs go here to hatch. Eggs of an incompatible colour are "
    "destroyed on entry.",
    "Incubator (for yellow eggs):\nYellow eggs and ducks' eggs go here to hatch. Eggs of an incompatible colour are "
    "destroyed on entry."};

// Builds one literal by adjacent string concatenation, so n must itself be a string literal; the
// macro is undefined right after its table.
#define COOPLA_SPACEWARP_TEXT(n)                                                                                  \
    "Spacewarp (set #" n "):\nAll objects instantly transport between a set of spacewarps of this spacewarp-set. " \
    "The tile-type (colour) of the spacewarp determines which set it belongs to. A set must contain two "           \
    "spacewarps."
// The spacewarp texts differ only in the set number, one per type.
const char* const kSpacewarp[] = {COOPLA_SPACEWARP_TEXT("1"), COOPLA_SPACEWARP_TEXT("2"), COOPLA_SPACEWARP_TEXT("3"),
                                   COOPLA_SPACEWARP_TEXT("4")};
#undef COOPLA_SPACEWARP_TEXT

// Same pattern as the spacewarp macro, with the counted objects spliced in as a second literal.
#define COOPLA_COUNTER_TEXT(n, what)                                                                              \
    "Counter (type #" n "):\nCounts the number of " what " that have entered the square since the level was "     \
    "started. The tile-type (colour) of the counter determines which types of objects it counts."
// Counter texts by type, each naming what that type counts.
const char* const kCounter[] = {
    COOPLA_COUNTER_TEXT("1", "chicken-related objects, duck-related objects and the total number of objects"),
    COOPLA_COUNTER_TEXT("2", "fowl-related objects, egg-related objects and the total number of objects"),
    COOPLA_COUNTER_TEXT("3", "ordinary fowl, superfowl, radioactive fowl and radioactive superfowl"),
    COOPLA_COUNTER_TEXT("4", "eggs of each colour")};
#undef COOPLA_COUNTER_TEXT

// Splitter texts by tile type: random, clockwise, anticlockwise.
const char* const kSplitterTexts[] = {
    "Random 8-way splitter tile:\nAnything entering the centre of this square is sent off in the direction of the "
    "arrow which is set to a random direction each time something passes over it.\nA splitter-arrow obstacle may be "
    "placed to state the initial direction. With no arrow, the initial direction will be random.",
    "Clockwise 8-way splitter tile:\nAnything entering the centre of this square is sent off in the direction of the "
    "arrow which is rotated 1 step clockwise each time something passes over it.\nA splitter-arrow obstacle may be "
    "placed to state the initial direction. With no arrow, the initial direction will be random.",
    "Anticlockwise 8-way splitter tile:\nAnything entering the centre of this square is sent off in the direction of "
    "the arrow which is rotated 1 step anticlockwise each time something passes over it.\nA splitter-arrow obstacle "
    "may be placed to state the initial direction. With no arrow, the initial direction will be random."};

// Duck texts in the order of the duck obstacle codes counted from kFirstDuck, eight facings.
const char* const kDucks[] = {
    "Duck facing top-left (the direction it will move when the level starts).",
    "Duck facing top-right (the direction it will move when the level starts).",
    "Duck facing bottom-left (the direction it will move when the level starts).",
    "Duck facing bottom-right (the direction it will move when the level starts).",
    "Duck facing left (the direction it will move when the level starts).",
    "Duck facing right (the direction it will move when the level starts).",
    "Duck facing top (the direction it will move when the level starts).",
    "Duck facing bottom (the direction it will move when the level starts)."};

// Objects with a single meaning have one text whatever their type.
constexpr const char* kChickensTapText = "Chickens tap:\nThis is where the chickens originate from.";
constexpr const char* kDucksEggsTapText = "Ducks' eggs tap:\nSends a stream of ducks' eggs into the level.";
// The delay's text also names the right mouse button as a way to release the stored egg.
constexpr const char* kDelayText =
    "Delay:\nIf empty, it stores the first passing egg until it is activated (clicked on) or the right-mouse-button "
    "is pressed.";
// Separator texts are per object, not per type: the text itself describes the tile-type menu as
// switching the separator's kind.
constexpr const char* kSeparator2Text =
    "Separator with two outputs:\nChickens and ducks go through the brown wall, and eggs go through the grey wall "
    "(Fowl/Egg Separator). Chickens and chickens' eggs go through the pink wall, and ducks and ducks' eggs go through "
    "the purple wall (Species Separator).\nUse the tile-type menu to change between Egg/Fowl and Species Separators "
    "and to swap the colours of the coloured walls.";
constexpr const char* kSeparator5Text =
    "Separator with five outputs:\nThe eggs go through the wall of their colour. All non-coloured eggs and fowl exit "
    "via the middle pipe (with the grey wall) (Egg separators). Normal fowl go through the brown wall. Superfowl go "
    "through the bright-red wall. Radioactive fowl that are also superfowl go through the orange wall. Radioactive "
    "fowl that are not superfowl go through the yellow wall. All eggs exit via the middle pipe (with the grey wall) "
    "(Super/Radioactive Separators).\nUse the tile-type menu to change between Egg Separators and Super/Radioactive "
    "Separators and to swap walls.";
// All dead-end types share this one text.
constexpr const char* kDeadEndText =
    "Dead-end:\nAnything entering here gets destroyed. Currently, the four dead-end types are the same, but in the "
    "future, each one will have a different animation. Don't rely on the colours being preserved.";
// The four exit types share one text, which explains that their types matter only when the level
// has keys.
constexpr const char* kExitText =
    "Exit:\nThis is where your chickens should end up. There are 4 types of exit - the types only make a difference "
    "when there are keys in the level. If there are keys, a key of a certain colour will only unlock the exit with "
    "the same colour.";
// Arrow, splitter-arrow, key and egg-colour obstacles each share one text across every code of
// their kind, chosen by IsArrow, IsSplitterArrow, IsKey and IsEggColour.
constexpr const char* kArrowText = "Arrow:\nOnly objects heading in the direction of the arrow can pass through.";
constexpr const char* kSplitterArrowText =
    "Splitter-Arrow:\nPlace on a splitter to determine it's initial state.\nA splitter without an arrow-obstacle will "
    "start the level with a random initial state.";
constexpr const char* kKeyText =
    "Key:\nA chicken collecting a key of a certain colour decreases the lock count on all exits of that colour. A "
    "duck taking it increases the lock count on all exits of that colour.\nIf the lock-count is above 0, the exit is "
    "locked. Each key below 0 is considered a surplus.";
constexpr const char* kEggColourText =
    "Lay egg eggcolour:\nPlace on an uncoloured lay-egg to determine it's initial state.\nAn uncoloured lay-egg "
    "without a lay egg eggcolour-obstacle will start the level with a random initial state.";

// Bomb, radioactive feed, superfowl, extra time and minimum-speed texts, in obstacle code order
// from kBomb.
const char* const kSingleObstacles[] = {
    "Bomb:\nBlows up any object that touches it (and then disappears).",
    "Radioactive chicken feed:\nAny chicken or duck that eats it becomes radioactive (sterile) meaning that it can no "
    "longer lay eggs.",
    "Superfowl:\nAny chicken or duck that touches this becomes Super-Chicken or Super-Duck (and then it "
    "disappears).\nSuper-fowl are invincible in fights (unless with another superfowl) and 1.5 times as fast as "
    "regular fowl.",
    "Extra time:\nA chicken collecting this will add on 15 seconds to the time remaining. If a duck collects it, the "
    "remaining time is decreased by 15 seconds.",
    "Increase minimum selectable speed.\nAny chicken or duck that takes this increases the minimum selectable "
    "level-speed by 10 ticks per second."};

// N is deduced from the array, so every table gets the same bound check.
template <std::size_t N> const char* ByType(const char* const (&texts)[N], TileType type)
{
    // A type beyond the table falls back to the first text, e.g. type 5 on the four ordinary pipe
    // texts picks index 0.
    return texts[type < N ? type : 0];
}

} // namespace

const char* ObjectHelpText(ObjectIndex o, TileType type)
{
    // The object's own type count clamps the type first: a type the object lacks becomes 0 before
    // any table is indexed.
    type = UsableType(o, type);
    // Objects 0 to 29 are ordinary pipes and 30 to 77 are interchanges; these ranges are tested
    // before the family predicates below.
    if (o >= 0 && o <= 29) return ByType(kOrdinaryPipe, type);
    if (o <= 77 && o >= 30) return ByType(kInterchange, type);
    // Each remaining tile family has its own predicate; the first one that matches decides the
    // text.
    if (IsNoci(o)) return ByType(kNoci, type);
    // The two taps are single objects compared directly.
    if (o == kChickensTap) return kChickensTapText;
    if (o == kDucksEggsTap) return kDucksEggsTapText;
    if (IsColouredNest(o)) return ByType(kColouredNest, type);
    if (IsUncolouredNest(o)) return ByType(kUncolouredNest, type);
    if (IsIncubator(o)) return ByType(kIncubator, type);
    if (IsDelay(o)) return kDelayText;
    if (IsSpacewarp(o)) return ByType(kSpacewarp, type);
    if (IsSeparator2(o)) return kSeparator2Text;
    if (IsSeparator5(o)) return kSeparator5Text;
    if (IsCounter(o)) return ByType(kCounter, type);
    // The splitter, dead end and exit are single objects; only the splitter varies its text by
    // type.
    if (o == kSplitter) return ByType(kSplitterTexts, type);
    if (o == kDeadEnd) return kDeadEndText;
    if (o == kExit) return kExitText;
    // Anything outside the obstacle objects, from kFirstObstacleObject to kLastObject, gets an
    // empty text.
    if (o < kFirstObstacleObject || o > kLastObject) return "";
    // From here on the object is an obstacle, and the checks work on its obstacle code.
    const ObstacleCode code = ObstacleOfObject(o);
    if (IsArrow(code)) return kArrowText;
    if (IsSplitterArrow(code)) return kSplitterArrowText;
    // Codes from kBomb up to, but not including, kFirstKey each have their own text.
    if (code >= kBomb && code < kFirstKey) return kSingleObstacles[code - kBomb];
    if (IsKey(code)) return kKeyText;
    if (IsEggColour(code)) return kEggColourText;
    // Every obstacle code not matched above is taken as a duck and indexed from kFirstDuck.
    return kDucks[code - kFirstDuck];
}
