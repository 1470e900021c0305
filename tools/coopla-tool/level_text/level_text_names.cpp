/*
 * Builds, once and on first use, two-way tables between tile layers or obstacle codes and readable
 * names. Pipe, nest, switch, spacewarp and similar names are derived from the tile catalogue's
 * openings and exit data. A layer may have several accepted spellings, but the first one added is
 * the one written. Layers and obstacles without a name fall back to raw "tile:I:T" and
 * "obstacle:C" forms, which ParseRaw reads back. Corner flags have their own writer and parser,
 * and NameHint explains an unrecognised name by its family prefix.
 */
#include "tools/coopla-tool/level_text/level_text_names.h"

#include <array>
#include <charconv>
#include <map>
#include <unordered_map>
#include <vector>

#include "ground/text_format.h"
#include "level/tiles/tile_catalogue.h"

namespace {

// Indexed by Direction. The first four codes are the diagonals, which CornersName and
// ParseCornersName treat as the only corner bits.
constexpr std::array<const char*, kDirectionCount> kDirectionCodes = {"UL", "UR", "DL", "DR", "L", "R", "U", "D"};
// The order matters. A tile type indexes it for nests, incubators and exits, and an offset from
// kFirstKey or kFirstEggColour indexes it for keys and eggs.
constexpr std::array<const char*, 4> kColours = {"green", "red", "blue", "yellow"};
constexpr std::array<const char*, 3> kUncolouredNestTypes = {"random", "cycle-forward", "cycle-backward"};
constexpr std::array<const char*, 4> kInterchangeKinds = {"static", "pci", "oci", "fci"};
constexpr std::array<const char*, 2> kNociKinds = {"fccp", "occp"};
constexpr std::array<const char*, 3> kSplitterTurns = {"random", "clockwise", "anticlockwise"};

// Gives the directions whose bit is set in the tile's exit mask, in Direction order, so names
// built from them come out in a fixed order.
std::vector<Direction> OpeningsOf(TileIndex t)
{
    std::vector<Direction> openings;
    const ExitMask exits = Tiles().Exits(t);
    for (Direction d = 0; d < kDirectionCount; ++d)
        if (exits & DirectionBit(d)) openings.push_back(d);
    return openings;
}

// "L-R" for a tile with two openings, in Direction order.
std::string PairOf(TileIndex t)
{
    const std::vector<Direction> o = OpeningsOf(t);
    // A tile without exactly two openings gets no pair, and AddPaired then adds no names for it.
    if (o.size() != 2) return std::string();
    return std::string(DirectionCode(o[0])) + "-" + DirectionCode(o[1]);
}

// Swaps the two sides around the first dash, for example "L-U" becomes "U-L".
std::string SwappedPair(const std::string& pair)
{
    const std::size_t dash = pair.find('-');
    return pair.substr(dash + 1) + "-" + pair.substr(0, dash);
}

// An interchange's shape as "S>T+O": objects entering by the stem S leave by
// T in this state; O is the branch of the other state. Empty when the exit
// data does not have that form.
std::string InterchangeShape(TileIndex t)
{
    const std::vector<Direction> o = OpeningsOf(t);
    // Only tiles with exactly three openings can have this shape.
    if (o.size() != 3) return std::string();
    // Tries each opening in turn as the stem. Both other openings must lead into the stem, and the
    // stem must lead to a different opening that the tile really has.
    for (Direction stem : o) {
        bool allToStem = true;
        for (Direction d : o)
            if (d != stem && Tiles().ExitOfEntry(t, d) != stem) allToStem = false;
        const Direction target = Tiles().ExitOfEntry(t, stem);
        // For example, with openings L, R and UR, where R and UR lead to L and L leads to R, stem
        // L passes and the shape is "L>R+UR".
        if (!allToStem || target == stem || !(Tiles().Exits(t) & DirectionBit(target))) continue;
        Direction other = NoDirection;
        for (Direction d : o)
            if (d != stem && d != target) other = d;
        return std::string(DirectionCode(stem)) + ">" + DirectionCode(target) + "+" + DirectionCode(other);
    }
    return std::string();
}

// Types are written 1-based, so type 0 becomes "1".
std::string Numbered(TileType type) { return FormatText("%u", type + 1); }

// Filled once by the constructor. layerNames maps (tile, type) to the name that is written, layers
// maps every accepted spelling back, and the two obstacle members do the same for obstacle codes.
struct NameTables {
    std::map<std::pair<TileIndex, TileType>, std::string> layerNames;
    std::unordered_map<std::string, TileLayer> layers;
    std::array<std::string, kLastObstacle + 1> obstacleNames;
    std::unordered_map<std::string, ObstacleCode> obstacles;

    // The first name given for a layer is the one written; the rest are
    // accepted spellings.
    void Add(const std::string& name, TileIndex tile, TileType type)
    {
        if (name.empty()) return;
        // emplace never overwrites. A later name for the same layer therefore only lands in the
        // reverse table, and a later layer that claims an existing name is ignored.
        layerNames.emplace(std::make_pair(tile, type), name);
        layers.emplace(name, TileLayer{tile, type, 0});
    }
    void AddObstacle(const std::string& name, ObstacleCode code)
    {
        // Only the first name for a code is stored for writing; any later names are accepted only
        // when reading.
        if (obstacleNames[code].empty()) obstacleNames[code] = name;
        obstacles.emplace(name, code);
    }

    // family:PAIR[:suffix], also with the pair the other way round.
    void AddPaired(const std::string& family, TileIndex t, TileType type, const std::string& suffix)
    {
        const std::string pair = PairOf(t);
        if (pair.empty()) return;
        // Both orders can be read. The PairOf order, which is Direction order, is added first and
        // so is the one written.
        Add(family + ":" + pair + suffix, t, type);
        Add(family + ":" + SwappedPair(pair) + suffix, t, type);
    }
    // A numbered type: ":1" may be left out, and is when written for `plain` families.
    void AddNumbered(const std::string& stem, TileIndex t, bool plain)
    {
        // For a plain stem with three types, the written names are "stem", "stem:2" and "stem:3",
        // with "stem:1" also accepted. For a non-plain stem they are "stem:1", "stem:2" and
        // "stem:3", with bare "stem" still accepted for type 0.
        for (TileType type = 0; type < TypeCount(t); ++type) {
            if (type == 0 && plain) Add(stem, t, 0);
            Add(stem + ":" + Numbered(type), t, type);
            if (type == 0) Add(stem, t, 0);
        }
    }
    template <std::size_t N>
    void AddKinds(const std::string& stem, TileIndex t, const std::array<const char*, N>& kinds, bool firstOptional)
    {
        // Types past the end of the kinds list or past the tile's type count get no kind name, so
        // they are written raw. With firstOptional, bare "stem" reads as type 0 but is never
        // written, because the kind name was added first.
        for (TileType type = 0; type < N && type < TypeCount(t); ++type) Add(stem + ":" + kinds[type], t, type);
        if (firstOptional) Add(stem, t, 0);
    }

    NameTables()
    {
        Add("empty", kEmptyTile, 0);
        for (TileIndex t = kFirstPipe; t <= kLastPipe; ++t) {
            const std::string pair = PairOf(t);
            // For a pipe, type 0 is written as "pipe:A-B" in Direction order, and "pipe:A-B:1" and
            // the swapped order are also accepted. For types from 1 up, the numbered name is
            // written.
            for (const std::string& p : {pair, SwappedPair(pair)}) {
                Add("pipe:" + p, t, 0);
                for (TileType type = 0; type < TypeCount(t); ++type) Add("pipe:" + p + ":" + Numbered(type), t, type);
            }
        }
        AddNumbered("blank-pipe", kReservedPipe, true);
        for (TileIndex t = kFirstInterchange; t <= kLastPlainInterchange; ++t) {
            const std::string shape = InterchangeShape(t);
            if (!shape.empty()) AddKinds("switch:" + shape, t, kInterchangeKinds, true);
        }
        for (TileIndex t = kFirstNoci; t <= kLastNoci; ++t) {
            // A noci tile takes its shape from the interchange tile that InterchangePartOf gives
            // for it.
            const std::string shape = InterchangeShape(InterchangePartOf(t));
            if (!shape.empty()) AddKinds("noci:" + shape, t, kNociKinds, true);
        }
        Add("tap:chickens", kChickensTap, 0);
        Add("tap:duck-eggs", kDucksEggsTap, 0);
        // Each of these four nest tiles gets one name per colour type, built from its two
        // openings, for example "nest:L-R:green" for type 0.
        for (TileIndex t = kFirstColouredNest; t < kFirstColouredNest + 4; ++t)
            for (TileType type = 0; type < 4; ++type) AddPaired("nest", t, type, std::string(":") + kColours[type]);
        for (TileIndex t = kFirstUncolouredNest; t < kFirstUncolouredNest + 4; ++t)
            for (TileType type = 0; type < 3; ++type)
                AddPaired("nest", t, type, std::string(":") + kUncolouredNestTypes[type]);
        for (TileIndex t = kFirstIncubator; t < kFirstIncubator + 4; ++t)
            for (TileType type = 0; type < 4; ++type)
                AddPaired("incubator", t, type, std::string(":") + kColours[type]);
        for (TileIndex t = kFirstDelay; t < kFirstDelay + 4; ++t) AddPaired("delay", t, 0, "");
        // Only spacewarp tiles with a single opening get names. Their type is the set number,
        // which is always written because the stem is not plain.
        for (TileIndex t = kFirstSpacewarp; t < kFirstSpacewarp + 8; ++t) {
            const std::vector<Direction> o = OpeningsOf(t);
            if (o.size() == 1) AddNumbered(std::string("spacewarp:") + DirectionCode(o[0]), t, false);
        }
        // Separators are known by their input, which is their place in the group.
        for (Direction d = 0; d < kDirectionCount; ++d) {
            AddNumbered(std::string("separator2:") + DirectionCode(d), kFirstSeparator2 + d, false);
            AddNumbered(std::string("separator5:") + DirectionCode(d), kFirstSeparator5 + d, false);
        }
        for (TileIndex t = kFirstCounter; t < kFirstCounter + 4; ++t)
            for (TileType type = 0; type < 4; ++type) {
                // For type 0 the numbered name is added before the bare one, so counters are
                // written with ":1" and bare "counter:L-R" is only accepted when reading.
                AddPaired("counter", t, type, ":" + Numbered(type));
                if (type == 0) AddPaired("counter", t, type, "");
            }
        AddKinds("splitter", kSplitter, kSplitterTurns, true);
        AddNumbered("dead-end", kDeadEnd, true);
        // Exit types are named by colour, so "exit:green" is written for type 0 and bare "exit"
        // reads as that type.
        AddKinds("exit", kExit, kColours, true);

        for (Direction d = 0; d < kDirectionCount; ++d) {
            // Arrows, splitter arrows and ducks each take eight consecutive codes in Direction
            // order, for example "arrow:R" is kFirstArrow plus the index of R.
            AddObstacle(std::string("arrow:") + DirectionCode(d), kFirstArrow + static_cast<ObstacleCode>(d));
            AddObstacle(std::string("splitter-arrow:") + DirectionCode(d),
                        kFirstSplitterArrow + static_cast<ObstacleCode>(d));
            AddObstacle(std::string("duck:") + DirectionCode(d), kFirstDuck + static_cast<ObstacleCode>(d));
        }
        AddObstacle("bomb", kBomb);
        AddObstacle("feed", kRadioactiveFeed);
        AddObstacle("superfowl", kSuperfowlPickup);
        AddObstacle("extra-time", kExtraTime);
        AddObstacle("speed-up", kMinimumSpeedUp);
        // Keys and eggs follow the kColours order, so "key:red" is kFirstKey + 1.
        for (ObstacleCode c = 0; c < 4; ++c) {
            AddObstacle(std::string("key:") + kColours[c], kFirstKey + c);
            AddObstacle(std::string("egg:") + kColours[c], kFirstEggColour + c);
        }
    }
};

const NameTables& Names()
{
    // A function-local static, so the tables are built on the first call and then shared by every
    // later call.
    static const NameTables tables;
    return tables;
}

// "family:N:M" with numbers 0..255, for the raw forms.
bool ParseRaw(std::string_view name, std::string_view family, int parts, unsigned* values)
{
    // The family must be a prefix, followed by exactly `parts` fields, each a colon plus decimal
    // digits, and nothing else. For example "tile:3:0" gives 3 and 0, while "tile:3", "tile:3:",
    // "tile:3:256" and "tiles:3:0" all fail.
    if (name.substr(0, family.size()) != family) return false;
    name.remove_prefix(family.size());
    for (int i = 0; i < parts; ++i) {
        if (name.empty() || name.front() != ':') return false;
        name.remove_prefix(1);
        // Each field runs up to the next colon or to the end; min turns the npos from find into
        // the end position.
        const std::size_t end = std::min(name.find(':'), name.size());
        const std::string_view digits = name.substr(0, end);
        unsigned value = 0;
        const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // from_chars takes no '+' and no blanks, and it must use up the whole field, so "+1", " 1"
        // and "1x" all fail.
        if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size() || value > 255) return false;
        values[i] = value;
        name.remove_prefix(end);
    }
    // Any text left after the last expected field, such as an extra ":5", rejects the name.
    return name.empty();
}

} // namespace

// Values outside the Direction range are written as "?", which ParseDirectionCode does not accept.
const char* DirectionCode(Direction d) { return IsDirection(d) ? kDirectionCodes[static_cast<std::size_t>(d)] : "?"; }

std::optional<Direction> ParseDirectionCode(std::string_view code)
{
    for (Direction d = 0; d < kDirectionCount; ++d)
        if (code == kDirectionCodes[static_cast<std::size_t>(d)]) return d;
    return std::nullopt;
}

std::string LayerName(const TileLayer& layer)
{
    const auto found = Names().layerNames.find({layer.tile, layer.type});
    if (found != Names().layerNames.end()) return found->second;
    // A layer without a name is written in the raw form that ParseLayerName also accepts.
    return FormatText("tile:%d:%u", layer.tile, layer.type);
}

std::optional<TileLayer> ParseLayerName(std::string_view name)
{
    const auto found = Names().layers.find(std::string(name));
    if (found != Names().layers.end()) return found->second;
    unsigned raw[2];
    // Raw layers are not checked against the catalogue: any index and type from 0 to 255 is
    // accepted.
    if (ParseRaw(name, "tile", 2, raw)) return TileLayer{static_cast<TileIndex>(raw[0]), raw[1], 0};
    return std::nullopt;
}

std::string ObstacleName(ObstacleCode code)
{
    // Codes that IsObstacle rejects are written raw.
    if (IsObstacle(code)) return Names().obstacleNames[code];
    return FormatText("obstacle:%u", code);
}

std::optional<ObstacleCode> ParseObstacleName(std::string_view name)
{
    const auto found = Names().obstacles.find(std::string(name));
    if (found != Names().obstacles.end()) return found->second;
    unsigned raw[1];
    // A raw code is accepted for any value from 0 to 255, including one that also has a name.
    if (ParseRaw(name, "obstacle", 1, raw)) return raw[0];
    return std::nullopt;
}

std::string CornersName(CornerFlags corners)
{
    std::string name = "corners:";
    // Only the first four directions, the diagonals, are looked at. For example, the UR and DL
    // bits give "corners:UR+DL".
    for (Direction d = 0; d < 4; ++d)
        if (corners & DirectionBit(d)) {
            if (name.back() != ':') name += "+";
            name += DirectionCode(d);
        }
    // When no bit is set the name is still just "corners:", so "none" is appended.
    return name.back() == ':' ? name + "none" : name;
}

std::optional<CornerFlags> ParseCornersName(std::string_view name)
{
    constexpr std::string_view kPrefix = "corners:";
    if (name.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
    name.remove_prefix(kPrefix.size());
    if (name == "none") return CornerFlags{0};
    CornerFlags corners = 0;
    while (true) {
        const std::size_t end = std::min(name.find('+'), name.size());
        const std::optional<Direction> d = ParseDirectionCode(name.substr(0, end));
        // Rejects unknown codes, directions after DirDownRight and repeats. So "corners:L",
        // "corners:UR+UR", "corners:" and "corners:UR+" (an empty last part) all fail.
        if (!d || *d > DirDownRight || (corners & DirectionBit(*d))) return std::nullopt;
        corners |= DirectionBit(*d);
        if (end == name.size()) return corners;
        name.remove_prefix(end + 1);
    }
}

std::string NameHint(std::string_view name)
{
    // Keyed by family. std::less<> lets find take the string_view without building a std::string.
    static const std::map<std::string, std::string, std::less<>> kHints = {
        {"empty", "empty"},
        {"pipe", "pipe:A-B[:1..4], A and B two of UL UR DL DR L R U D (colour scheme 1..4)"},
        {"blank-pipe", "blank-pipe[:1..4]"},
        {"switch", "switch:S>T+O[:static|pci|oci|fci]: objects from S leave by T, the other state sends them to O"},
        {"noci", "noci:S>T+O[:fccp|occp], the same shapes as switch:L>R+UR and its kin over their control pipe"},
        {"tap", "tap:chickens or tap:duck-eggs"},
        {"nest", "nest:LINE:COLOUR, LINE one of L-R U-D UL-DR UR-DL, COLOUR green red blue yellow random "
                 "cycle-forward cycle-backward"},
        {"incubator", "incubator:LINE:COLOUR, LINE one of L-R U-D UL-DR UR-DL, COLOUR green red blue yellow"},
        {"delay", "delay:LINE, LINE one of L-R U-D UL-DR UR-DL"},
        {"spacewarp", "spacewarp:D[:1..4], D its opening (UL UR DL DR L R U D), 1..4 the set"},
        {"separator2", "separator2:D[:1..4], D its input (UL UR DL DR L R U D)"},
        {"separator5", "separator5:D[:1..4], D its input (UL UR DL DR L R U D)"},
        {"counter", "counter:LINE[:1..4], LINE one of L-R U-D UL-DR UR-DL"},
        {"splitter", "splitter[:random|clockwise|anticlockwise]"},
        {"dead-end", "dead-end[:1..4]"},
        {"exit", "exit[:green|red|blue|yellow]"},
        {"tile", "tile:INDEX:TYPE, both 0..255, for a layer without a name"},
        {"arrow", "arrow:D, D one of UL UR DL DR L R U D"},
        {"splitter-arrow", "splitter-arrow:D, D one of UL UR DL DR L R U D"},
        {"duck", "duck:D, D one of UL UR DL DR L R U D"},
        {"key", "key:green|red|blue|yellow"},
        {"egg", "egg:green|red|blue|yellow"},
        {"obstacle", "obstacle:CODE, 0..255, for an obstacle without a name"},
        {"corners", "corners:none or corners:C+C..., C among UL UR DL DR"},
    };
    // The family is everything before the first colon, or the whole name when there is no colon,
    // so "nest:L-X" looks up "nest".
    const std::string_view family = name.substr(0, std::min(name.find(':'), name.size()));
    const auto found = kHints.find(family);
    if (found != kHints.end()) return "expected " + found->second;
    return "tiles are empty, pipe, blank-pipe, switch, noci, tap, nest, incubator, delay, spacewarp, separator2, "
           "separator5, counter, splitter, dead-end, exit and tile; obstacles are arrow, splitter-arrow, bomb, feed, "
           "superfowl, extra-time, speed-up, key, egg, duck and obstacle; and corners";
}
