// The game's version, as the credits, the window title and --version show it.
#pragma once

constexpr const char* kGameVersion = "0.3.0.0";
