// The construction set's panel: its 29 controls with their tooltips, the
// keyboard shortcuts and the nine pop-up menus, built once when the
// construction set starts and destroyed at its shutdown.
#pragma once

#include "ground/errors/result.h"

struct CsetScreen;
struct GuiInstance;

ResultCode BuildCsetPanel(CsetScreen& screen, GuiInstance* instance);
void DestroyCsetPanel(CsetScreen& screen);
