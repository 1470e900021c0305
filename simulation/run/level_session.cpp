/*
 * Starts a level session: the core game state is started from the level first, then the session
 * takes it over along with the level's actions, a tune drift derived from the level speed, the
 * start sound at the play-area centre and the level tune.
 */
#include "simulation/run/level_session.h"

#include "audio/music/music.h"
#include "simulation/run/level_music.h"
#include "simulation/run/screen_sound.h"

namespace {

constexpr int kSoundLevelStart = 0;
constexpr std::int32_t kDriftPerLevelSpeed = 23040;

} // namespace

ResultCode LevelSession::Start(const Level& level, const LevelSetup& setup, std::unique_ptr<LevelSession>* session)
{
    if (!session) return ERR_SANITY;
    // An existing session is never replaced, and on any error the out-pointer is left as it was.
    if (*session) return ERR_POINTER_OCCUPIED;
    GameSetup gameSetup;
    gameSetup.rules = setup.rules.game;
    gameSetup.seed = setup.seed;
    gameSetup.sprites = setup.sprites;
    gameSetup.tiles = setup.tiles;
    // Copy, pools, counters, clock, key locks and every square's set-up.
    std::unique_ptr<GameState> game;
    if (const ResultCode code = GameState::Start(level, gameSetup, &game); code < 0) return code;

    std::unique_ptr<LevelSession> made(new LevelSession(std::move(game)));
    made->actions = setup.rules.actions;
    const LevelClock& clock = made->clock();
    // At level speed 60 the step is 23040 / 60 = 384; the level speed must not be zero here.
    made->tuneDrift.step = kDriftPerLevelSpeed / static_cast<std::int32_t>(clock.levelSpeed);
    made->tuneDrift.accumulator = clock.levelSpeed > 60 ? 1 : 0;
    PlaySoundOnScreen(made->game(), kSoundLevelStart, kPlayAreaCentreX, kPlayAreaCentreY);
    StartLevelTune(*made);
    *session = std::move(made);
    return RESULT_OK;
}

void CloseLevel(LevelSession&) { StopMusic(); }
