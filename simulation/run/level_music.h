// The level tune: chosen from the level, its tempo following the current
// speed and its pitch drifting over the last ten seconds. Everything goes
// through the music player, which does nothing while music is off.
#pragma once

class LevelSession;

// 384 drift units make one pitch step.
constexpr int kDriftUnitsPerStep = 384;

// Level start and tune restarts: starts the level's tune at the current
// speed and catches the pitch drift up with the time left.
void StartLevelTune(LevelSession& session);
// Tick step: the drift while less than ten seconds are left.
void AdvanceTuneDrift(LevelSession& session);
// The tempo follows a changed current speed.
void FollowSpeedWithTune(const LevelSession& session);
