// The tile catalogue: for every TileIndex its openings, where an object that
// enters from each side leaves, its paths, its mirrored and turned
// counterparts and its pictures. Read-only once built.
//
// The exit data comes from per-tile property texts. The game loads them with
// the pictures from datfiles/cptiles.dat (InitTiles); without a datafile the
// catalogue is built from the built-in copy of assets/tiles/tile_exits.txt,
// with no pictures, so tests and tools run headless.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ground/errors/result.h"
#include "level/tiles/directions.h"
#include "level/tiles/pipe_paths.h"
#include "level/tiles/tile_index.h"
#include "level/tiles/tile_properties.h"

struct BITMAP;

struct TileEntry {
    BITMAP* picture = nullptr; // not owned; null in a headless catalogue
    ExitMask exits = 0;
    std::array<Direction, kDirectionCount> exitOfEntry{NoDirection, NoDirection, NoDirection, NoDirection,
                                                       NoDirection, NoDirection, NoDirection, NoDirection};
    std::array<PipePath, kDirectionCount> paths{};
};

struct TileTransform {
    std::int32_t horizontalFlipCount = 0;
    std::int32_t verticalFlipCount = 0;
    std::int32_t rotationCount = 0;
    TileIndex mirroredLeftRight = kEmptyTile;
    TileIndex mirroredTopBottom = kEmptyTile;
    TileIndex turnedAnticlockwise = kEmptyTile;
    TileIndex turnedClockwise = kEmptyTile;
};

// The geometric operations a square can undergo.
enum class TileMapping { MirrorLeftRight, MirrorTopBottom, TurnAnticlockwise, TurnClockwise, QuarterLeft, QuarterRight };

// The direction map of a mapping (a quarter turn is two 45-degree turns).
DirectionMap DirectionMapOf(TileMapping mapping);

class TileCatalogue {
public:
    // properties holds one entry per placeable tile (159). NOCI tiles take the
    // exits of their interchange part where it has them, as in the datafile.
    // Malformed exit data gives ERR_SANITY.
    static ResultCode Build(const std::vector<TileProperties>& properties, std::unique_ptr<TileCatalogue>* catalogue);

    TileCatalogue(const TileCatalogue&) = delete;
    TileCatalogue& operator=(const TileCatalogue&) = delete;

    // Any index outside 0..172 reads as a tile without exits or picture.
    const TileEntry& Entry(TileIndex t) const;
    TileIndex IndexOf(const TileEntry& entry) const;
    ExitMask Exits(TileIndex t) const { return Entry(t).exits; }
    Direction ExitOfEntry(TileIndex t, Direction entry) const;
    PipePath PathOf(TileIndex t, Direction entry) const;

    // Placeable tiles only; any other index has no counterparts (NoTile) and
    // counts that forbid every block operation.
    const TileTransform& Transform(TileIndex t) const;
    // The tile after a mapping, NoTile when none exists. A quarter turn is two
    // 45-degree steps for tiles whose rotation count is 8, one step otherwise.
    TileIndex Counterpart(TileIndex t, TileMapping mapping) const;

    // The first ordinary pipe 1..28 with exactly these openings, else NoTile.
    TileIndex FindPipe(ExitMask exits) const;

    // The shared path slots (for drawing and tests).
    PipePath Slot(int slot) const { return slots_[static_cast<std::size_t>(slot)].data(); }

    void SetPicture(TileIndex t, BITMAP* picture);

private:
    TileCatalogue() = default;
    TileIndex Search(TileIndex t, TileIndex first, TileIndex count, const DirectionMap& map) const;
    void BuildCounterparts();

    std::array<TileEntry, kTileCount> entries_{};
    std::array<TileTransform, kPlaceableTileCount> transforms_{};
    std::array<PathSlot, kPathSlotCount> slots_{};
};

// The catalogue in use: the one InitTiles loaded, otherwise the headless one.
const TileCatalogue& Tiles();
// Makes catalogue the one in use (nullptr: back to the headless one). The
// caller keeps it alive while it is installed.
void InstallTiles(const TileCatalogue* catalogue);
// The headless catalogue, built once from the built-in exit data.
const TileCatalogue& BuiltInTiles();
// The exit data the game ships, as the text of assets/tiles/tile_exits.txt.
const char* BuiltInTileExitSource();

// The tiles link of the start-up chain (tile_datafile.cpp).
ResultCode InitTiles();
void ShutdownTiles();
