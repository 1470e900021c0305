/*
 * Builds and serves the read-only tile table. Build copies the property texts, lays each
 * interchange's per-edge texts over its NOCI tile, and parses every placeable tile. It then checks
 * the ordinary pipes, builds the shared path slots from them, points each tile exit at a slot, and
 * works out mirrored and turned counterparts. The new catalogue is handed over only when every
 * step succeeds. Lookups answer bad indices with an empty entry or transform. Tiles() returns the
 * installed catalogue, or else the built-in one, which is built on first use from the shipped exit
 * text.
 */
#include "level/tiles/tile_catalogue.h"

#include <cstdio>
#include <cstdlib>

#include "level/tiles/tile_exit_source.h"

namespace {

// Returned for any index outside the entry array: no picture, no exits, null paths.
const TileEntry kNoEntry{};
const TileTransform kNoTransform{0, 0, 0, NoTile, NoTile, NoTile, NoTile};

ResultCode ParseTile(const TileProperties& properties, TileEntry* entry, TileTransform* transform)
{
    ResultCode code = ParseExitProperty(properties.exit, &entry->exits);
    // Edge texts are parsed in order and stop at the first negative code. The three counts are
    // parsed whatever happened before, and their values are not checked.
    for (std::size_t d = 0; code >= 0 && d < properties.ext.size(); ++d)
        code = ParseExitOfEntryProperty(properties.ext[d], &entry->exitOfEntry[d]);
    transform->horizontalFlipCount = ParseDecimalProperty(properties.flhc);
    transform->verticalFlipCount = ParseDecimalProperty(properties.flvc);
    transform->rotationCount = ParseDecimalProperty(properties.rotc);
    return code;
}

// An ordinary pipe joins exactly two edges both ways; the four straight ones
// are fixed because code tests for them by number.
bool IsWellFormedPipe(TileIndex j, TileEntry& entry)
{
    // Exits listed for closed edges are dropped here, before the pipe is checked or copied
    // anywhere.
    for (Direction d = 0; d < kDirectionCount; ++d)
        if (!(entry.exits & DirectionBit(d))) entry.exitOfEntry[static_cast<std::size_t>(d)] = NoDirection;
    Direction openings[kDirectionCount];
    int count = 0;
    for (Direction d = 0; d < kDirectionCount; ++d)
        if (entry.exits & DirectionBit(d)) openings[count++] = d;
    if (count != 2) return false;
    const Direction a = openings[0];
    const Direction b = openings[1];
    // Both directions must agree: a pipe where a leads to b but b leads somewhere else is refused.
    if (entry.exitOfEntry[static_cast<std::size_t>(a)] != b || entry.exitOfEntry[static_cast<std::size_t>(b)] != a)
        return false;
    // a is always the lower opening, so each straight pipe number must have its pair in exactly
    // this order.
    switch (j) {
    case kPipeLeftRight: return a == DirLeft && b == DirRight;
    case kPipeUpDown: return a == DirUp && b == DirDown;
    case kPipeUpLeftDownRight: return a == DirUpLeft && b == DirDownRight;
    case kPipeUpRightDownLeft: return a == DirUpRight && b == DirDownLeft;
    default: return true;
    }
}

const TileCatalogue* gInstalled = nullptr;

} // namespace

DirectionMap DirectionMapOf(TileMapping mapping)
{
    switch (mapping) {
    case TileMapping::MirrorLeftRight: return kMirrorLeftRight;
    case TileMapping::MirrorTopBottom: return kMirrorTopBottom;
    case TileMapping::TurnAnticlockwise: return kTurnAnticlockwise;
    case TileMapping::TurnClockwise: return kTurnClockwise;
    case TileMapping::QuarterLeft: return ComposeMaps(kTurnAnticlockwise, kTurnAnticlockwise);
    case TileMapping::QuarterRight: return ComposeMaps(kTurnClockwise, kTurnClockwise);
    }
    // Only a value outside the six enumerators reaches this.
    return kOpposite;
}

ResultCode TileCatalogue::Build(const std::vector<TileProperties>& properties,
                                std::unique_ptr<TileCatalogue>* catalogue)
{
    // The output holder must be empty. It is filled only at the very end, so every error leaves it
    // empty and the partial catalogue is freed.
    if (!catalogue || *catalogue || properties.size() != static_cast<std::size_t>(kPlaceableTileCount))
        return ERR_SANITY;
    std::unique_ptr<TileCatalogue> made(new (std::nothrow) TileCatalogue);
    if (!made) return ERR_NO_MEMORY;

    // A NOCI tile is its interchange part over a control pipe: where the part
    // has an exit, it wins.
    std::vector<TileProperties> texts = properties;
    // NOCI tile i+32 takes from interchange i every edge text that parses to something other than
    // -1. Only the per-edge texts are overlaid; the opening mask still comes from the NOCI tile's
    // own text.
    for (TileIndex i = kFirstNoci - 32; i <= kLastPlainInterchange; ++i)
        for (std::size_t d = 0; d < kDirectionCount; ++d)
            if (ParseDecimalProperty(texts[static_cast<std::size_t>(i)].ext[d]) != -1)
                texts[static_cast<std::size_t>(i + 32)].ext[d] = texts[static_cast<std::size_t>(i)].ext[d];

    for (TileIndex i = 0; i < kPlaceableTileCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const ResultCode code = ParseTile(texts[slot], &made->entries_[slot], &made->transforms_[slot]);
        if (code < 0) return code;
    }

    // Pipe exits are copied after IsWellFormedPipe has cleared closed edges, so BuildPipePaths
    // sees exactly two openings per pipe.
    std::array<PipeOpenings, kLastPipe + 1> pipes{};
    for (TileIndex j = kFirstPipe; j <= kLastPipe; ++j) {
        TileEntry& entry = made->entries_[static_cast<std::size_t>(j)];
        if (!IsWellFormedPipe(j, entry)) return ERR_SANITY;
        pipes[static_cast<std::size_t>(j)].exitOfEntry = entry.exitOfEntry;
    }
    // The slots must be filled before the loop below stores pointers into slots_.
    BuildPipePaths(pipes, &made->slots_);

    for (TileIndex i = 0; i < kPlaceableTileCount; ++i) {
        TileEntry& entry = made->entries_[static_cast<std::size_t>(i)];
        for (Direction d = 0; d < kDirectionCount; ++d) {
            const Direction e = entry.exitOfEntry[static_cast<std::size_t>(d)];
            if (!IsDirection(e)) continue;
            int slot = -1;
            // Ordinary pipes use their own slots. Interchanges and taps borrow the first pipe up
            // to kReservedPipe whose exit for d is e, with the same lower/higher rule. Special
            // tiles follow the centre path of d whatever e is. Any other tile with an exit gets no
            // slot.
            if (IsOrdinaryPipe(i)) {
                // Entering from the lower edge (d < e) is k = 0 in BuildPipePaths, so slot 2i-2.
                // For example, pipe 3 entered from its higher edge takes slot 5.
                slot = d < e ? 2 * i - 2 : 2 * i - 1;
            } else if (InRange(i, kFirstInterchange, kDucksEggsTap)) {
                // Interchanges and taps reuse the geometry of the ordinary pipes.
                for (TileIndex j = kFirstPipe; j <= kReservedPipe && slot < 0; ++j)
                    if (made->entries_[static_cast<std::size_t>(j)].exitOfEntry[static_cast<std::size_t>(d)] == e)
                        slot = e < d ? 2 * j - 1 : 2 * j - 2;
            } else if (IsSpecialTile(i)) {
                slot = kFirstCentrePathSlot + d;
            }
            // An exit without a path would leave an object with nothing to follow.
            if (slot < 0) return ERR_SANITY;
            entry.paths[static_cast<std::size_t>(d)] = made->Slot(slot);
        }
    }
    // Counterparts compare the parsed and cleaned exits, so this runs last.
    made->BuildCounterparts();
    *catalogue = std::move(made);
    return RESULT_OK;
}

TileIndex TileCatalogue::Search(TileIndex t, TileIndex first, TileIndex count, const DirectionMap& map) const
{
    const TileEntry& from = Entry(t);
    // Every entry/exit pair and the opening mask are pushed through map. The first tile in [first,
    // first+count) with exactly that table and mask wins. A tile without exits matches the first
    // one that also has none.
    std::array<Direction, kDirectionCount> wanted;
    wanted.fill(NoDirection);
    for (Direction d = 0; d < kDirectionCount; ++d) {
        const Direction e = from.exitOfEntry[static_cast<std::size_t>(d)];
        if (IsDirection(e)) wanted[static_cast<std::size_t>(MapDirection(map, d))] = MapDirection(map, e);
    }
    const ExitMask wantedMask = MapExitMask(map, from.exits);
    for (TileIndex i = first; i < first + count; ++i) {
        const TileEntry& candidate = Entry(i);
        if (candidate.exitOfEntry == wanted && candidate.exits == wantedMask) return i;
    }
    return NoTile;
}

void TileCatalogue::BuildCounterparts()
{
    const auto searchAll = [&](TileIndex t, TileIndex first, TileIndex count) {
        TileTransform& tr = transforms_[static_cast<std::size_t>(t)];
        tr.mirroredLeftRight = Search(t, first, count, kMirrorLeftRight);
        tr.mirroredTopBottom = Search(t, first, count, kMirrorTopBottom);
        tr.turnedAnticlockwise = Search(t, first, count, kTurnAnticlockwise);
        tr.turnedClockwise = Search(t, first, count, kTurnClockwise);
    };
    const auto all = [&](TileIndex t, TileIndex to) {
        TileTransform& tr = transforms_[static_cast<std::size_t>(t)];
        tr.mirroredLeftRight = tr.mirroredTopBottom = tr.turnedAnticlockwise = tr.turnedClockwise = to;
    };
    // Under every mapping the empty tile stays itself and the reserved pipe becomes the empty
    // tile.
    all(kEmptyTile, kEmptyTile);
    all(kReservedPipe, kEmptyTile);
    // Pipes are matched only among the 28 pipes, and interchanges and NOCI tiles only among the 80
    // tiles from kFirstInterchange.
    for (TileIndex t = kFirstPipe; t <= kLastPipe; ++t) searchAll(t, kFirstPipe, 28);
    for (TileIndex t = kFirstInterchange; t <= kLastNoci; ++t) searchAll(t, kFirstInterchange, 80);
    for (TileIndex t = kChickensTap; t <= kExit; ++t) {
        // Tiles from kChickensTap to kExit default to themselves. The grouped ones then search
        // their aligned block, e.g. t = 101 searches 100..103 in blocks of four. A failed search
        // replaces the default with NoTile.
        all(t, t);
        if (InRange(t, kFirstColouredNest, kFirstDelay + 3) || IsCounter(t)) searchAll(t, t - (t % 4), 4);
        if (InRange(t, kFirstSpacewarp, kFirstSeparator5 + 7)) searchAll(t, t - (t % 8), 8);
    }
}

const TileEntry& TileCatalogue::Entry(TileIndex t) const
{
    // Entries from kPlaceableTileCount upwards are never parsed, so they have no exits, only the
    // picture SetPicture gives them.
    return (t >= 0 && t < kTileCount) ? entries_[static_cast<std::size_t>(t)] : kNoEntry;
}

TileIndex TileCatalogue::IndexOf(const TileEntry& entry) const
{
    const TileEntry* first = entries_.data();
    // Only references into this catalogue's own array have an index; kNoEntry or an entry of
    // another catalogue gives NoTile.
    if (&entry < first || &entry >= first + entries_.size()) return NoTile;
    return static_cast<TileIndex>(&entry - first);
}

Direction TileCatalogue::ExitOfEntry(TileIndex t, Direction entry) const
{
    return IsDirection(entry) ? Entry(t).exitOfEntry[static_cast<std::size_t>(entry)] : NoDirection;
}

PipePath TileCatalogue::PathOf(TileIndex t, Direction entry) const
{
    return IsDirection(entry) ? Entry(t).paths[static_cast<std::size_t>(entry)] : nullptr;
}

const TileTransform& TileCatalogue::Transform(TileIndex t) const
{
    return IsPlaceableTile(t) ? transforms_[static_cast<std::size_t>(t)] : kNoTransform;
}

TileIndex TileCatalogue::Counterpart(TileIndex t, TileMapping mapping) const
{
    const TileTransform& tr = Transform(t);
    switch (mapping) {
    case TileMapping::MirrorLeftRight: return tr.mirroredLeftRight;
    case TileMapping::MirrorTopBottom: return tr.mirroredTopBottom;
    case TileMapping::TurnAnticlockwise: return tr.turnedAnticlockwise;
    case TileMapping::TurnClockwise: return tr.turnedClockwise;
    case TileMapping::QuarterLeft:
    case TileMapping::QuarterRight: {
        const TileMapping step =
            mapping == TileMapping::QuarterLeft ? TileMapping::TurnAnticlockwise : TileMapping::TurnClockwise;
        const TileIndex once = Counterpart(t, step);
        // With rotation count 8 one step is 45 degrees, so a second step is taken from the first
        // result's own counterparts. QuarterLeft then equals TurnAnticlockwise applied twice.
        if (tr.rotationCount != 8 || once == NoTile) return once;
        return Counterpart(once, step);
    }
    }
    return NoTile;
}

TileIndex TileCatalogue::FindPipe(ExitMask exits) const
{
    // Whole masks are compared, so a mask with an extra or missing opening matches no pipe.
    for (TileIndex j = kFirstPipe; j <= kLastPipe; ++j)
        if (entries_[static_cast<std::size_t>(j)].exits == exits) return j;
    return NoTile;
}

void TileCatalogue::SetPicture(TileIndex t, BITMAP* picture)
{
    // The catalogue never frees pictures, and indices outside the array are ignored.
    if (t >= 0 && t < kTileCount) entries_[static_cast<std::size_t>(t)].picture = picture;
}

// Only the pointer is stored; the caller keeps the catalogue alive until it installs another one
// or nullptr.
void InstallTiles(const TileCatalogue* catalogue) { gInstalled = catalogue; }

const TileCatalogue& Tiles() { return gInstalled ? *gInstalled : BuiltInTiles(); }

const TileCatalogue& BuiltInTiles()
{
    // The function-local static is built once, on the first call, even when several threads call
    // at once.
    static const std::unique_ptr<TileCatalogue> builtIn = [] {
        std::vector<TileExitRecord> records;
        std::string problem;
        std::unique_ptr<TileCatalogue> made;
        ResultCode code = ParseTileExitSource(BuiltInTileExitSource(), &records, &problem);
        if (code >= 0) code = TileCatalogue::Build(PropertiesOf(records), &made);
        if (code < 0) {
            // The shipped data is checked by the tests; this is a broken build.
            std::fprintf(stderr, "COOPLA: built-in tile exit data is malformed: %s\n", problem.c_str());
            std::abort();
        }
        return made;
    }();
    return *builtIn;
}
