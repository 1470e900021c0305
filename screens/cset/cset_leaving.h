// The group menu's commands as the panel runs them, with the screen brought
// up to date afterwards; leaving (with the question about unsaved changes);
// the level image.
#pragma once

#include "ground/errors/result.h"

struct CsetScreen;

// A command of the group menu by its place in the menu.
ResultCode RunGroupCommand(CsetScreen& screen, int command);
// Whether the construction set may be left: asks about unsaved changes.
bool MayLeave(CsetScreen& screen);
// Ctrl+K: the level picture as the level image.
void SaveCsetLevelImage(CsetScreen& screen);
