#include "simulation/run/game_rules.h"

#include "platform/display/level_view.h"
#include "audio/sound/sound_effects.h"

void PlaySoundInView(int slot, int levelX, int levelY)
{
    // PlaySoundAt takes view coordinates, so the level position is mapped first.
    const ViewPoint at = LevelToView(levelX, levelY);
    PlaySoundAt(slot, at.x, at.y);
}
