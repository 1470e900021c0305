/*
 * Drives the level tune for a session. StartLevelTune starts the tune at the current tempo and
 * seeds the pitch-drift accumulator. AdvanceTuneDrift adds one step per tick during the last span
 * of the level. ApplyDrift turns whole multiples of 384 units into pitch steps and keeps the
 * remainder.
 */
#include "simulation/run/level_music.h"

#include "ground/settings/settings.h"
#include "audio/music/music.h"
#include "simulation/run/level_session.h"

namespace {

bool MusicOn() { return settings::enablemusic != 0; }

void ApplyDrift(TuneDrift& drift)
{
    // For example, an accumulator of 800 gives 2 steps and keeps 32; anything below 384 changes
    // nothing.
    const int steps = drift.accumulator / kDriftUnitsPerStep;
    if (steps > 0) {
        DriftPitch(steps);
        drift.accumulator -= steps * kDriftUnitsPerStep;
    }
}

// Ten seconds in level ticks: 600 at speed 60.
std::uint32_t DriftSpan(const LevelClock& clock) { return 10 * clock.levelSpeed; }

} // namespace

void StartLevelTune(LevelSession& session)
{
    const GameState& game = session.game();
    const LevelClock& clock = game.clock;
    // PlayTune is called before the music setting is checked; when either fails, the tempo and
    // drift are left unset.
    if (!PlayTune(LevelTune(game.level.tune)) || !MusicOn()) return;
    SetTempoForSpeed(static_cast<int>(clock.currentSpeed));
    TuneDrift& drift = session.tuneDrift;
    drift.accumulator = clock.levelSpeed > 60 ? 1 : 0;
    // This catches up on the drift already due: with 200 ticks left at speed 60, (600 - 200) steps
    // are added at once.
    if (clock.remainingTime < DriftSpan(clock))
        drift.accumulator += static_cast<std::int32_t>(DriftSpan(clock) - clock.remainingTime) * drift.step;
    ApplyDrift(drift);
}

void AdvanceTuneDrift(LevelSession& session)
{
    const LevelClock& clock = session.clock();
    if (!MusicOn() || CurrentTune() < 0 || clock.remainingTime >= DriftSpan(clock)) return;
    session.tuneDrift.accumulator += session.tuneDrift.step;
    ApplyDrift(session.tuneDrift);
}

void FollowSpeedWithTune(const LevelSession& session)
{
    if (MusicOn()) SetTempoForSpeed(static_cast<int>(session.clock().currentSpeed));
}
