// Sprites without the datafile: every picture drawn in memory as filled
// ellipses of the documented frame sizes, cut by the same code as the real
// pictures. Tests and tools run the simulation with them; fights then go by
// the ellipses' outlines instead of the drawn creatures'.
#pragma once

#include "ground/errors/result.h"
#include "simulation/sprites/animation_sets.h"

// Needs the library set up (memory bitmaps), not a screen.
ResultCode BuildSyntheticSprites(SpriteData* sprites);
