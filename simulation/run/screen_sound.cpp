#include "simulation/run/screen_sound.h"

#include "platform/display/level_view.h"
#include "simulation/objects/game_state.h"

void PlaySoundOnScreen(const GameState& game, int slot, int screenX, int screenY)
{
    // The sink takes level positions and maps them back through the view.
    const ViewPoint at = ViewToLevel(screenX, screenY);
    game.playSound(slot, at.x, at.y);
}
