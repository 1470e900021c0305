// The pictures of the game screen's status panel, from datfiles/cpgame.dat
// (docs/game-screen.md lays the file out). The file is checked before any
// picture is taken from it: a short or odd file is refused, never read past.
#pragma once

#include <array>

#include "ground/errors/result.h"

struct BITMAP;
struct DATAFILE;

namespace game_objects {
constexpr int kPanel = 0;
constexpr int kFirstCounterIcon = 1; // 1..16
constexpr int kCounterIconCount = 16;
constexpr int kPanelPicture = 17;
constexpr int kFirstControlStrip = 18; // the nine controls, in the order of GameControl
constexpr int kCount = 27;
} // namespace game_objects

// The nine controls of the panel, in the order of their strips.
enum GameControl {
    kDecreaseSpeedControl,
    kIncreaseSpeedControl,
    kMinimumSpeedControl,
    kMaximumSpeedControl,
    kSpeedBarControl,
    kReleaseEggsControl,
    kInfoControl,
    kPauseControl,
    kQuitControl,
    kGameControlCount
};

struct GameData {
    BITMAP* panel = nullptr;
    std::array<BITMAP*, game_objects::kCounterIconCount + 1> icons{}; // by icon number 1..16; [0] unused
    BITMAP* panelPicture = nullptr;
    std::array<BITMAP*, kGameControlCount> strips{};
};

// Takes the pictures out of a loaded cpgame.dat: ERR_SANITY unless it holds
// at least the 27 objects, every one an 8-bit bitmap at least as big as the
// game draws it (panel 640 x 64, icons 20 x 24, strips of three looks).
ResultCode TakeGameData(const DATAFILE* datafile, GameData* data);
