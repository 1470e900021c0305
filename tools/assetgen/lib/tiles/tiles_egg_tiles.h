#pragma once

#include "tools/assetgen/lib/indexed_image.h"
#include "level/tiles/tile_catalogue.h"
#include "tools/assetgen/lib/sprites/sprites_source.h"

namespace assetgen {

// Nests 112..119: a straw nest on the pipe. A coloured nest holds an egg in
// the key-colour block (its type's colour after recolouring); an uncoloured
// one a sky-blue lining with four small eggs of every colour, and a ribbon
// in the splitter block that shows its colour rule (random, forward,
// backward) after recolouring.
IndexedImage drawNest(const TileCatalogue& tiles, TileIndex tile);

// Incubators 120..123 in the construction set and level pictures: the
// incubator box with the pipe ends of its orientation.
IndexedImage drawIncubatorTile(const TileCatalogue& tiles, TileIndex tile, const TextPictureSet& icons);
// Pictures 165 (chicken mode) and 166 (duck mode), which the game draws
// instead of the tile: the box alone, with a chicken's or a duck's head.
IndexedImage drawIncubatorBox(bool duckMode, const TextPictureSet& icons);
// Picture 167, drawn over the incubator's objects: the window's rim and glint.
IndexedImage drawIncubatorOverlay();

// Delays 124..127: the pipe with a cradle beside it where a caught egg
// rests, and an hourglass.
IndexedImage drawDelay(const TileCatalogue& tiles, TileIndex tile, const TextPictureSet& icons);
// Pictures 159..162 (free for the game's use): the catch of delay 124..127
// closed over its cradle, to draw over a delay that holds an egg.
IndexedImage drawDelayCatch(TileIndex tile);

}  // namespace assetgen
