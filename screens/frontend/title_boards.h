// The twelve boards of the title screen: toolkit windows with the board
// pictures as masked faces and the image buttons on them, moving as
// board_motion.h says. The first six form the main set, the last six the
// level-group set.
#pragma once

#include <cstdint>

#include "ground/errors/result.h"
#include "screens/frontend/board_motion.h"
#include "screens/gui/gui_component.h"
#include "screens/gui/gui_list.h"

struct GuiInstance;
struct GuiWindow;

enum BoardId {
    BoardMain,
    BoardMaker,
    BoardPlay,
    BoardCsetSettings,
    BoardCreditsAbout,
    BoardHelpQuit,
    BoardSelectLevel,
    BoardBack,
    BoardGroups1,
    BoardGroups2,
    BoardGroups3,
    BoardGroups4,
    kBoardCount
};
constexpr int kBoardsPerSet = 6;

// What a board button does; its message.
enum FrontAction : int {
    ActionPlay,
    ActionConstructionSet,
    ActionSettings,
    ActionCredits,
    ActionAbout,
    ActionHelp,
    ActionQuit,
    ActionBack,
    ActionGroup1, // ActionGroup1 + n - 1 for group n
    ActionGroup5 = ActionGroup1 + 4,
    ActionLoadAndPlay,
};

enum BoardSet { MainSet = 1, GroupSet = 2 };

struct FrontBoard {
    GuiWindow* window = nullptr;
    GuiComponentList controls;
    BoardMotion motion;
};

// Makes the windows, the buttons with their tooltips and the buttons' keys.
// The pictures come from the front end's datafile.
ResultCode CreateBoards(GuiInstance* instance, GuiClickHandler onButton);
void DestroyBoards();
FrontBoard& Board(int id);

// The picture object of a numbered board: a board-number setting outside 1-4
// takes the board's own default number instead of reading past the four
// board pictures.
int BoardPictureObject(std::int32_t setting, int defaultNumber);

// Every board parked with its buttons off, then the main set sent up.
void LayOutBoards();
// One update of the boards' motion: knocks, buttons on and off, windows moved.
void MoveBoards(int ticks);
// A set waits its turn to sink, last board first.
void SendSetDown(BoardSet set);
// When the active set's first board has parked, the other set rises.
void SwitchBoardSets();
BoardSet ActiveBoardSet();

// Drawing and input for the title screen.
void InvalidateVisibleBoards();
void DrawVisibleBoards();
ResultCode BoardsInput(GuiComponent** activated, void* userArgument, int ticks);
void EraseBoardTooltips();
void DrawBoardTooltips();
void RemoveBoardTooltips();
