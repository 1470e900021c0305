// The group menu's commands as far as the construction set has them: leaving
// it (with the question about unsaved changes), saving the group where a
// file is known, and the level image. The menu's other commands and the block
// menu say they are not built yet.
#pragma once

#include "ground/errors/result.h"

struct CsetScreen;

void ShowNotYetBuilt();
// A command of the group menu by its place in the menu.
ResultCode RunGroupCommand(CsetScreen& screen, int command);
// Whether the construction set may be left: asks about unsaved changes.
bool MayLeave(CsetScreen& screen);
// Writes the group to its file, or to untitled.pmg in the current
// directory when it has none, and marks it saved. True when written.
bool SaveForNow(CsetScreen& screen);
// Ctrl+K: the level picture as the level image.
void SaveCsetLevelImage(CsetScreen& screen);
