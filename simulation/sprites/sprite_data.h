// The sprites link of the start-up chain: loads datfiles/cpsprite.dat and
// builds the animation sets, effect tables and masks the game draws and
// collides with. Without it (tests, tools) a synthetic set stands in.
#pragma once

#include "ground/errors/result.h"
#include "simulation/sprites/animation_sets.h"

ResultCode InitSprites();
void ShutdownSprites();

// The sprites in use: the loaded ones, otherwise the synthetic set.
const SpriteData& Sprites();
// Makes sprites the ones in use (nullptr: back to the synthetic set). The
// caller keeps them alive while they are installed.
void InstallSprites(const SpriteData* sprites);
// The synthetic set, built on first use by the current settings.
const SpriteData& SyntheticSprites();
