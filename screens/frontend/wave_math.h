// The fixed-point waves of the credits and the group-finished screen: angles
// in the library's 16.16 turns (a full turn is 256.0), kept within a turn.
#pragma once

#include <allegro.h>

constexpr fixed kFullTurnMask = 0xFFFFFF;
constexpr fixed kOne = 0x10000;

// Rises from 0 to 1.0 over phases 0 .. 0x10000 and falls back by 0x1FFFF.
inline fixed Triangle(fixed phase) { return phase <= 0x10000 ? phase : 0x20000 - phase; }

inline fixed AdvanceAngle(fixed angle, int ticks, fixed step)
{
    return static_cast<fixed>((static_cast<unsigned>(angle) + static_cast<unsigned>(ticks) * static_cast<unsigned>(step)) &
                              kFullTurnMask);
}

// fixsin of an angle of any size (taken within a turn).
inline fixed WaveSin(long long angle) { return fixsin(static_cast<fixed>(angle & kFullTurnMask)); }

// amplitude * sin(angle), rounded to whole pixels.
inline int WaveOffset(fixed amplitude, long long angle) { return fixtoi(fixmul(amplitude, WaveSin(angle))); }
