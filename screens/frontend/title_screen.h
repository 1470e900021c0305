// The title screen: the bottom screen mode of the program, with the pole,
// its boards, the superfowl and the keys that reach every part of the game.
#pragma once

#include <optional>
#include <string>

#include "ground/errors/result.h"

struct ScreenMode;

// Runs the title screen until the user leaves it.
ResultCode RunTitleScreen();
// A group named on the command line, started once the title screen is up.
void SetCommandLineGroup(std::optional<std::string> path, std::optional<std::string> password);
// What the title screen does when another screen hands back to it.
void RestoreTitle();

// The parts of the title screen that the front end's link makes and frees.
ResultCode CreateTitleControls();
void DestroyTitleControls();

const ScreenMode& TitleScreenMode();

// The superfowl's state, for the title screen's tests.
struct Superfowl& TitleSuperfowl();
