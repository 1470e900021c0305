// The group-finished screen: a rippling picture, sixteen raster bars circling
// below it, and the group's finished message bouncing along between them.
#pragma once

#include <allegro.h>
#include <string>

#include "ground/errors/result.h"

struct LevelGroup;

struct PictureWave {
    fixed rowPhase = 0;
    fixed columnPhase = 0;
    fixed colourPhase = 0;
    fixed amplitudePhase = 0;
};

constexpr int kScrollerCharacters = 21;

struct GroupFinishedState {
    const LevelGroup* group = nullptr; // borrowed
    std::string message;
    char window[kScrollerCharacters * 4 + 1] = {}; // the characters on the strip this frame
    fixed barAngle = 0;
    int scrollX = -640;
    PictureWave wave;
};

ResultCode InitGroupFinishedScreen();
void ShutdownGroupFinishedScreen();
// Shows the screen for a group whose last level was won; the caller gives the
// toolkit the credits colours before and frees the group afterwards.
ResultCode RunGroupFinishedScreen(const LevelGroup* group);
// The screen for the group in a file (a debug start of the program).
ResultCode RunGroupFinishedScreenForFile(const std::string& path);

// One update of the motion; for the tests.
void AdvanceGroupFinished(GroupFinishedState& state, int ticks, int cellWidth);
// The characters on the strip for this scroll position.
void FillScrollerWindow(GroupFinishedState& state, int cellWidth);
