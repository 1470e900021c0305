/*
 * Works out how far the end-of-level circle has closed from the level clock and blacks out the
 * play area outside it. DrawCloseDown asks CloseDownRadius for the radius on each frame and fills
 * through a sub-bitmap cut to the play area.
 */
#include "screens/game/close_down.h"

#include <algorithm>
#include <allegro.h>

#include "ground/settings/settings.h"
#include "platform/display/display_state.h"
#include "platform/loop/exit_transition.h"
#include "screens/game/panel_layout.h"
#include "simulation/run/level_clock.h"
#include "simulation/run/level_tick.h"
#include "simulation/run/level_time.h"

namespace {

constexpr long long kStartRadius = 400;

} // namespace

int CloseDownRadius(const LevelClock& clock)
{
    const long long speed = std::clamp<long long>(clock.levelSpeed, 10, kMaxLevelSpeed);
    const long long numerator = static_cast<long long>(clock.endCountdown) * kStartRadius -
                                static_cast<long long>(clock.tickAccumulator) * kStartRadius / kDisplayTicksPerSecond -
                                kStartRadius;
    // Because the speed is held at 10 or more, the divisor is always 9 or more. The result is kept
    // within -1 to 400, and -1 makes the whole area black.
    return static_cast<int>(std::clamp<long long>(numerator / (speed - 1), -1, kStartRadius));
}

void DrawCloseDown(BITMAP* target, const LevelClock& clock, bool ended)
{
    if (!target || (!ended && !EndCountdownRunning(clock))) return;
    // The sub-bitmap keeps the fill off the panel. Its height is cut to the target's own height
    // when the target is smaller than the play area.
    BITMAP* playArea = create_sub_bitmap(target, 0, 0, kPlayAreaWidth, std::min(kPlayAreaHeight, target->h));
    if (!playArea) return;
    FillOutsideCircle(playArea, InternalWidth / 2, InternalHeight / 2, ended ? -1 : CloseDownRadius(clock),
                      settings::black);
    destroy_bitmap(playArea);
}
