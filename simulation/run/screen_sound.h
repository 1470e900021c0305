// Sounds placed on the screen rather than in the level (the outcome sounds
// at the top-right corner), through the level's sound sink.
#pragma once

class GameState;

constexpr int kScreenTopRightX = 639;
constexpr int kScreenTopRightY = 0;
constexpr int kPlayAreaCentreX = 320;
constexpr int kPlayAreaCentreY = 208;

void PlaySoundOnScreen(const GameState& game, int slot, int screenX, int screenY);
