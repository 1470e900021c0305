// The credits screen: the credits roll upwards over a night sky; each line
// sways, each letter bobs, and the ink runs through the second palette.
#pragma once

#include <cstdint>
#include <string>

#include <allegro.h>

#include "ground/errors/result.h"

constexpr int kCreditsLineLength = 34;
constexpr int kCreditsLineHeight = 16;

// The waves; kept for the whole run, so the credits go on where they were left.
struct CreditsWave {
    fixed lineWavePhase = 0;
    fixed charWavePhase = 0;
    std::int32_t scroll = 0; // 16.16 pixels, 0 .. lines x 16
    fixed colourPhase = 0;
    fixed swayAmplitudePhase = 0;
    fixed bobAmplitudePhase = 0;
    fixed calm = 0x10000;
};

ResultCode InitCreditsScreen();
void ShutdownCreditsScreen();
ResultCode RunCreditsScreen();

// For the credits' tests and the title screen's debug runs.
CreditsWave& CreditsWaveState();
const std::string& CreditsText();
int CreditsLineCount();
// One update of the waves: calming while held, wheel steps turned this pass.
void AdvanceCreditsWave(CreditsWave& wave, int ticks, int wheelSteps, bool calming, int lineCount);
// The credits text with the build written over its version fields; the text
// must hold at least one whole line.
ResultCode PrepareCreditsText(const char* text, std::size_t size, std::string* out);
