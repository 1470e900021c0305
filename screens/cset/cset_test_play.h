// The Test button: the current level played on the game screen, nested, and
// the construction set as it was afterwards.
#pragma once

#include "ground/errors/result.h"

struct CsetScreen;

// debugMode: the right button or shift, which asks for a debug mode that does
// not exist.
ResultCode TestLevel(CsetScreen& screen, bool debugMode);
