/*
 * Rules that depend only on a tile index's range: how many types a tile has, how the construction
 * set cycles and mirrors them, which colour-remap row draws a tile, and how the
 * nearby-object-controlled interchanges (78..109) relate to a straight pipe and a plain
 * interchange.
 */
#include "level/tiles/tile_index.h"

TileType TypeCount(TileIndex t)
{
    // Tiles that fall through every test have one type: the empty tile, both taps and the delays.
    if (IsNoci(t)) return 2;
    if (IsUncolouredNest(t) || t == kSplitter) return 3;
    // The range from the first spacewarp to the last counter (128..155) covers spacewarps, both
    // separator kinds and counters.
    if (InRange(t, kFirstPipe, kLastPlainInterchange) || IsColouredNest(t) || IsIncubator(t) ||
        InRange(t, kFirstSpacewarp, kFirstCounter + 3) || t == kDeadEnd || t == kExit)
        return 4;
    return 1;
}

TileType NextType(TileIndex t, TileType type)
{
    switch (TypeCount(t)) {
    // This alternates between 0 and 1, and folds any out-of-range type back into 0..1. For
    // example, type 3 gives 1 - 1 = 0.
    case 2: return 1 - (type % 2);
    case 3: return (type + 1) % 3;
    case 4: return (type + 1) % 4;
    default: return 0;
    }
}

bool FlipType(TileIndex t, TileType* type)
{
    if (IsSeparator(t)) {
        *type ^= 1u;
        return true;
    }
    if (t == kSplitter) {
        // Only types 1 and 2 of the splitter swap. Type 0 keeps its value, yet true is still
        // returned.
        if (*type == 1) *type = 2;
        else if (*type == 2) *type = 1;
        return true;
    }
    return false;
}

ColourScheme ColourSchemeOf(TileIndex t, TileType type)
{
    const auto base = [&]() -> ColourScheme {
        if (InRange(t, kFirstInterchange, kLastPlainInterchange)) return 4;
        if (IsNoci(t)) return 47;
        if (IsColouredNest(t) || IsIncubator(t) || IsCounter(t) || t == kExit) return 8;
        if (IsUncolouredNest(t) || t == kSplitter) return 26;
        if (IsSpacewarp(t)) return 14;
        if (IsSeparator2(t)) return 18;
        if (IsSeparator5(t)) return 22;
        return 0;
    }();
    // The type is added to the base row. For example, tile 144 with type 3 gives row 22 + 3 = 25,
    // and a noci with type 1 gives row 48.
    return base + static_cast<ColourScheme>(type);
}

TileIndex ControlPipeOf(TileIndex t)
{
    static constexpr TileIndex kControlPipes[4] = {kPipeUpDown, kPipeLeftRight, kPipeUpRightDownLeft,
                                                   kPipeUpLeftDownRight};
    // The nocis come in four blocks of eight. For example, (95 - 78) / 8 = 2 selects
    // kPipeUpRightDownLeft.
    return IsNoci(t) ? kControlPipes[(t - kFirstNoci) / 8] : NoTile;
}

TileIndex InterchangePartOf(TileIndex t) { return IsNoci(t) ? t - 32 : NoTile; }

bool SwitchInterchangeTile(TileIndex* t)
{
    if (!IsInterchangeFamily(*t)) return false;
    *t ^= 1;
    return true;
}
