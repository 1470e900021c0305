// Cuts the sprite pictures into the animation sets and effect tables, with
// collision masks, hotspots and the radioactive copies, by the current
// animation and offset settings.
#pragma once

#include <vector>

#include "ground/errors/result.h"
#include "simulation/sprites/animation_sets.h"

struct BITMAP;
struct DATAFILE;

// pictures[i] is sprite object i (sprite_layout.h); all of them must exist
// and have a size, else ERR_SANITY. The pictures must outlive the sprites.
// ERR_GENERAL when a frame bitmap cannot be made, ERR_NO_MEMORY for masks.
ResultCode BuildSpriteData(const std::vector<BITMAP*>& pictures, SpriteData* sprites);
// The same from a loaded cpsprite.dat (ERR_SANITY when an object is missing
// or is not a picture).
ResultCode BuildSpriteDataFromDatafile(const DATAFILE* datafile, SpriteData* sprites);

// The settings cut a picture into at least one frame and show each for at
// least one tick, whatever the settings file says.
std::uint32_t UsableFrameCount(std::uint32_t frames);
std::uint32_t UsableTicksPerFrame(std::uint32_t ticks);
