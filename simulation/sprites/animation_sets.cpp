#include "simulation/sprites/animation_sets.h"

#include <allegro.h>

SpriteData::~SpriteData()
{
    // Frames cut from a picture go before the picture itself.
    for (auto it = ownedBitmaps.rbegin(); it != ownedBitmaps.rend(); ++it)
        if (*it) destroy_bitmap(*it);
}
