// A progress box: a message window without buttons, shown while long work runs
// (loading or saving a group) and hidden after it. On failure its text becomes
// "Error!".
#pragma once

#include <functional>

#include "ground/errors/result.h"

struct GuiInstance;
struct GuiProgressBox;

// Shows the box at once on every page. Never fails the work: a box that cannot
// be made is nullptr and the calls below accept it.
GuiProgressBox* guiShowProgressBox(GuiInstance* instance, const char* title, const char* text, int flags);
void guiProgressBoxSetText(GuiProgressBox* box, const char* text);
// The text becomes "Error!".
void guiProgressBoxFailed(GuiProgressBox* box);
// Hides and frees the box.
void guiHideProgressBox(GuiProgressBox* box);
// The text shown (tests).
const char* guiProgressBoxText(const GuiProgressBox* box);

// Shows the box, runs work, says "Error!" when it fails, hides the box, and
// returns what work returned.
ResultCode guiWithProgressBox(GuiInstance* instance, const char* title, const char* text,
                              const std::function<ResultCode()>& work);
