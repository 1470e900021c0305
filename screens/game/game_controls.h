// The game screen's controls: the nine buttons of the panel with their
// tooltips, the keys that press them, W and ctrl+K, and the tooltips of the
// status counters. Made once by the game link; the click handlers act on
// the GameScreen handed to the toolkit's input as its user argument.
#pragma once

#include "ground/errors/result.h"

struct GameData;
struct GuiComponentList;
struct GuiInstance;

// Appends everything to list (which the caller has initialised and later
// destroys). On failure what was made so far stays in the list.
ResultCode CreateGameControls(GuiComponentList* list, GuiInstance* instance, const GameData& data);
