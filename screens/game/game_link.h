// The game link of the start-up chain: loads datfiles/cpgame.dat ("Loading
// game data."), checks it, and makes the game screen's controls; both live
// until the link's shutdown.
#pragma once

#include "ground/errors/result.h"

struct GameData;
struct GuiComponentList;

ResultCode InitGame();
void ShutdownGame();

// nullptr while the link is down.
const GameData* LoadedGameData();
GuiComponentList* GameControls();
