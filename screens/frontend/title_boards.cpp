/*
 * Builds and moves the twelve title-screen boards. A static table gives each board id its picture,
 * its position settings and up to two buttons, each with a tooltip, an action and shortcut keys.
 * CreateBoards turns each entry into a toolkit window whose control list holds those buttons and
 * shortcuts. LayOutBoards parks every board and schedules the main set to rise, and MoveBoards
 * steps each motion every update. A swap works by SendSetDown sinking one set, after which
 * SwitchBoardSets raises the other. gBoards and gActiveSet carry the state between calls, and
 * DestroyBoards clears it.
 */
#include "screens/frontend/title_boards.h"

#include <allegro.h>

#include "audio/sound/sound_effects.h"
#include "ground/settings/settings.h"
#include "screens/frontend/front_data.h"
#include "screens/gui/controls/gui_button.h"
#include "screens/gui/controls/gui_shortcut.h"
#include "screens/gui/gui_instance.h"
#include "screens/gui/windows/gui_window.h"

namespace {

constexpr int kKnockSound = 50;
constexpr int kFirstRiseWait = 2;  // ticks before the first board moves at entry
constexpr int kSwitchRiseWait = 25; // ticks before the other set follows

// A zero entry in keys means no shortcut, so the specs with {} get none.
struct ButtonSpec {
    int picture;
    const IntCoord* position; // relative to the board
    const char* tooltip;
    FrontAction action;
    int keys[3];
};

// A numbered board takes its picture from the setting that number points to; buttonCount says how
// many entries of buttons are filled, and the rest stay zeroed.
struct BoardSpec {
    int picture;        // a fixed picture, or -1 for a numbered board
    const std::int32_t* number;
    int defaultNumber;
    const IntCoord* position;
    ButtonSpec buttons[2];
    int buttonCount;
};

// Position and number are addresses of settings, so their values are read at each use, not when
// the table is first built. id must lie in 0 to kBoardCount-1. BoardMain and BoardSelectLevel
// share one picture and differ only by the sprite DrawVisibleBoards puts on them.
const BoardSpec& Spec(int id)
{
    using namespace settings;
    static const BoardSpec kSpecs[kBoardCount] = {
        {FrontBoardMain, nullptr, 0, &frontendboardmainpos, {}, 0},
        {FrontBoardMaker, nullptr, 0, &frontendboardvelmarlogopos, {}, 0},
        {-1, &frontendboardnumbertouseboardplay, 1, &frontendboardplaypos,
         {{FrontButtonPlay, &frontendboardplaybuttonplay, "Play Coopla.", ActionPlay, {KEY_P, KEY_ENTER, KEY_ENTER_PAD}}},
         1},
        {-1, &frontendboardnumbertouseboardcsetsettings, 2, &frontendboardcsetsettingspos,
         {{FrontButtonConstructionSet, &frontendboardcsetsettingsbuttoncset,
           "The Coopla construction-set (level-editor):\nThis is where you can create your own levels.",
           ActionConstructionSet, {}},
          {FrontButtonSettings, &frontendboardcsetsettingsbuttonsettings, "Settings.", ActionSettings, {}}},
         2},
        {-1, &frontendboardnumbertouseboardcreditsabout, 3, &frontendboardcreditsaboutpos,
         {{FrontButtonCredits, &frontendboardcreditsaboutbuttoncredits, "Credits: Who did what...", ActionCredits, {}},
          {FrontButtonAbout, &frontendboardcreditsaboutbuttonabout, "About: Information about this build of Coopla.",
           ActionAbout, {}}},
         2},
        {-1, &frontendboardnumbertouseboardhelpquit, 4, &frontendboardhelpquitpos,
         {{FrontButtonHelp, &frontendboardhelpquitbuttonhelp, "Help", ActionHelp, {}},
          {FrontButtonQuit, &frontendboardhelpquitbuttonquit, "Exit Coopla (not that you'd want to...).", ActionQuit,
           {}}},
         2},
        {FrontBoardMain, nullptr, 0, &frontendboardselectlevelpos, {}, 0},
        {FrontBoardBack, nullptr, 0, &frontendboardbackpos,
         {{FrontButtonBack, &frontendboardbackbuttonbackpos, "Back to Coopla main-menu.", ActionBack,
           {KEY_B, KEY_BACKSPACE, KEY_CAPSLOCK}}},
         1},
        {-1, &frontendboardnumbertouseboardlevelgroupsboard1, 2, &frontendboardlevelgroups1pos,
         {{FrontButtonGroup1, &frontendboardlevelgroupsbuttongroup1,
           "Easy level-group - Levels for novices that show the basics of Coopla.", ActionGroup1, {KEY_F1}},
          {FrontButtonGroup1 + 1, &frontendboardlevelgroupsbuttongroup2,
           "Nice level-group - Some fun and not too hard levels to play.", FrontAction(ActionGroup1 + 1), {KEY_F2}}},
         2},
        {-1, &frontendboardnumbertouseboardlevelgroupsboard2, 1, &frontendboardlevelgroups2pos,
         {{FrontButtonGroup1 + 2, &frontendboardlevelgroupsbuttongroup3,
           "OhMy level-group - Some levels that make you say \"Oh My!\".", FrontAction(ActionGroup1 + 2), {KEY_F3}},
          {FrontButtonGroup1 + 3, &frontendboardlevelgroupsbuttongroup4,
           "Aaaargh! level-group - Aaaaaaaaaaaaaaaargggghhhhhhh!", FrontAction(ActionGroup1 + 3), {KEY_F4}}},
         2},
        {-1, &frontendboardnumbertouseboardlevelgroupsboard3, 3, &frontendboardlevelgroups3pos,
         {{FrontButtonGroup1 + 4, &frontendboardlevelgroupsbuttongroup5,
           "Logic level-group - Levels that rely on computational-logic.", ActionGroup5, {KEY_F5}}},
         1},
        {-1, &frontendboardnumbertouseboardlevelgroupsboard4, 4, &frontendboardlevelgroups4pos,
         {{FrontButtonLoadAndPlay, &frontendboardlevelgroupsbuttongrouploadandplay,
           "Load your own level-group and play it.", ActionLoadAndPlay, {KEY_L}}},
         1},
    };
    return kSpecs[id];
}

FrontBoard gBoards[kBoardCount];
BoardSet gActiveSet = MainSet;

// Orders of rising and sinking, by set.
constexpr int kMainRise[kBoardsPerSet] = {BoardMain, BoardMaker, BoardPlay, BoardCsetSettings, BoardCreditsAbout,
                                          BoardHelpQuit};
// As in kMainRise, the first entry rises first and, reversed by SendSetDown, sinks last;
// SwitchBoardSets watches exactly that board.
constexpr int kGroupRise[kBoardsPerSet] = {BoardSelectLevel, BoardBack, BoardGroups1, BoardGroups2, BoardGroups3,
                                           BoardGroups4};

// The knock plays at the superchicken's stop both when a board arrives and when it starts to sink.
void KnockAtTheSuperchicken()
{
    PlaySoundAt(kKnockSound, settings::frontendsuperchickenposend.x, settings::frontendsuperchickenposend.y);
}

void SetButtonsEnabled(FrontBoard& board, bool on)
{
    guiListForEach(&board.controls, [on](GuiComponent* member) {
        if (on) guiEnable(member);
        else guiDisable(member);
        return true;
    });
}

// A board's window may not exist yet or any more; in that case only the motion changes.
void FollowMotion(FrontBoard& board)
{
    if (board.window) guiMoveWindow(board.window, board.motion.x, board.motion.y, false);
}

// Hands ScheduleRise the set's motions in rise order, together with the wait before the first
// board and the settings' wait between boards.
void Rise(const int* order, int firstWait)
{
    BoardMotion* motions[kBoardsPerSet];
    for (int i = 0; i < kBoardsPerSet; ++i) motions[i] = &gBoards[order[i]].motion;
    ScheduleRise(motions, kBoardsPerSet, firstWait, settings::frontendboardtimetowaitfornextboardtomoveup);
}

// Creates the button at the spec's board-relative position, passing the spec's action and tooltip,
// and appends it to the board's list. It then binds a shortcut to it for each nonzero key. The
// first failure returns at once, and what was made so far stays in the list.
ResultCode AddButton(FrontBoard& board, GuiInstance* instance, const ButtonSpec& spec, GuiClickHandler onButton)
{
    GuiButton* button = nullptr;
    ResultCode result = guiCreateStripButtonAt(&button, instance, spec.position->x, spec.position->y, 1,
                                               kGuiPushButton, onButton, spec.action, FrontBitmap(spec.picture),
                                               spec.tooltip, nullptr, kGuiMasked);
    if (result < 0) return result;
    guiListAppend(&board.controls, button);
    for (const int key : spec.keys) {
        if (!key) continue;
        GuiShortcut* shortcut = nullptr;
        result = guiCreateShortcut(&shortcut, instance, key, kGuiAnyModifiers, kGuiOnPress, button);
        if (result < 0) return result;
        guiListAppend(&board.controls, shortcut);
    }
    return RESULT_OK;
}

} // namespace

// Setting 7 with default 2 gives FrontBoardNumbered + 1; setting 3 gives FrontBoardNumbered + 2.
int BoardPictureObject(std::int32_t setting, int defaultNumber)
{
    const int number = setting >= 1 && setting <= 4 ? setting : defaultNumber;
    return FrontBoardNumbered + number - 1;
}

ResultCode CreateBoards(GuiInstance* instance, GuiClickHandler onButton)
{
    for (int id = 0; id < kBoardCount; ++id) {
        const BoardSpec& spec = Spec(id);
        FrontBoard& board = gBoards[id];
        guiListInit(&board.controls, instance);
        const int picture = spec.picture >= 0 ? spec.picture : BoardPictureObject(*spec.number, spec.defaultNumber);
        ResultCode result = guiCreateWindowWithFace(&board.window, FrontBitmap(picture), &board.controls, instance,
                                                    settings::frontendpolecentrex, settings::frontendboardyposstart,
                                                    kGuiMaskedFace);
        // On error the boards made so far are left for DestroyBoards. The window starts at the
        // pole centre and is then moved left by half its width, which is known only now: with pole
        // 320 and width 200 it sits at x 220.
        if (result < 0) return result;
        // Centred on the pole until the layout places it.
        guiMoveWindow(board.window, settings::frontendpolecentrex - board.window->rect.w / 2,
                      settings::frontendboardyposstart, false);
        for (int b = 0; b < spec.buttonCount; ++b) {
            result = AddButton(board, instance, spec.buttons[b], onButton);
            if (result < 0) return result;
        }
        guiShowWindow(board.window);
    }
    return RESULT_OK;
}

// Runs over every board, made or not. A list is destroyed only while it has an instance, and
// window, instance and motion are cleared, so a repeat call or a new CreateBoards starts from
// nothing.
void DestroyBoards()
{
    for (FrontBoard& board : gBoards) {
        if (board.controls.instance) guiListDestroy(&board.controls);
        guiDestroyComponent(board.window);
        board.window = nullptr;
        board.controls.instance = nullptr;
        board.motion = BoardMotion{};
    }
}

FrontBoard& Board(int id) { return gBoards[id]; }

// Each board is parked at the start height, with x set to the layout x plus the pole centre and
// the layout y also going into its motion, and its buttons are turned off. The active set always
// returns to the main set before it rises.
void LayOutBoards()
{
    for (int id = 0; id < kBoardCount; ++id) {
        FrontBoard& board = gBoards[id];
        const IntCoord& position = *Spec(id).position;
        board.motion = BoardMotion{BOARD_PARKED, position.x + settings::frontendpolecentrex,
                                   settings::frontendboardyposstart, position.y, 0};
        SetButtonsEnabled(board, false);
        FollowMotion(board);
    }
    gActiveSet = MainSet;
    Rise(kMainRise, kFirstRiseWait);
}

// On arrival the knock comes before the buttons are enabled; on sinking the buttons are disabled
// before the knock. The window is moved only in updates where the motion moved.
void MoveBoards(int ticks)
{
    for (FrontBoard& board : gBoards) {
        const BoardEvents events =
            MoveBoard(board.motion, ticks, settings::frontendboardyposstart, settings::frontendboardspeed);
        if (events.arrived) {
            KnockAtTheSuperchicken();
            SetButtonsEnabled(board, true);
        }
        if (events.startedSinking) {
            SetButtonsEnabled(board, false);
            KnockAtTheSuperchicken();
        }
        if (events.moved) FollowMotion(board);
    }
}

// Reads the rise order backwards, so the board that rose last sinks first. All six boards' buttons
// go off at once, so none can be clicked while a board waits its turn.
void SendSetDown(BoardSet set)
{
    const int* rise = set == MainSet ? kMainRise : kGroupRise;
    BoardMotion* motions[kBoardsPerSet];
    for (int i = 0; i < kBoardsPerSet; ++i) {
        FrontBoard& board = gBoards[rise[kBoardsPerSet - 1 - i]];
        motions[i] = &board.motion;
        SetButtonsEnabled(board, false);
    }
    ScheduleSink(motions, kBoardsPerSet, settings::frontendboardtimetowaitfornextboardtomovedown);
}

// Runs every update. The set's first board, BoardMain or BoardSelectLevel, sinks last, so once it
// is parked the set is taken as down and the other set rises after kSwitchRiseWait.
void SwitchBoardSets()
{
    if (gActiveSet == MainSet && gBoards[BoardMain].motion.state == BOARD_PARKED) {
        gActiveSet = GroupSet;
        Rise(kGroupRise, kSwitchRiseWait);
    } else if (gActiveSet == GroupSet && gBoards[BoardSelectLevel].motion.state == BOARD_PARKED) {
        gActiveSet = MainSet;
        Rise(kMainRise, kSwitchRiseWait);
    }
}

BoardSet ActiveBoardSet() { return gActiveSet; }

void InvalidateVisibleBoards()
{
    for (FrontBoard& board : gBoards)
        if (board.window && BoardVisible(board.motion)) guiInvalidate(board.window, kGuiDraw);
}

// The logo and the level-selection picture are drawn over the window's face at settings offsets
// from its absolute rectangle.
void DrawVisibleBoards()
{
    for (int id = 0; id < kBoardCount; ++id) {
        FrontBoard& board = gBoards[id];
        if (!board.window || !BoardVisible(board.motion)) continue;
        guiDrawComponent(board.window);
        BITMAP* target = board.window->instance->target;
        const Rect at = guiAbsoluteRect(board.window);
        if (id == BoardMain) {
            draw_sprite(target, FrontBitmap(FrontLogo), at.x + settings::frontendboardmaincooplalogooffset.x,
                        at.y + settings::frontendboardmaincooplalogooffset.y);
        } else if (id == BoardSelectLevel) {
            draw_sprite(target, FrontBitmap(FrontSelectPicture), at.x + settings::frontendboardselectlevelimgoffset.x,
                        at.y + settings::frontendboardselectlevelimgoffset.y);
        }
    }
}

// Every board's list gets the input. A later hit overwrites an earlier one, and with no hit
// activated keeps its old value. An error returns at once, though activated may already be set.
ResultCode BoardsInput(GuiComponent** activated, void* userArgument, int ticks)
{
    for (FrontBoard& board : gBoards) {
        GuiComponent* hit = nullptr;
        const ResultCode result = guiListDispatchInput(&board.controls, &hit, userArgument, ticks);
        if (hit) *activated = hit;
        if (result < 0) return result;
    }
    return RESULT_OK;
}

// Puts back the backgrounds that DrawBoardTooltips saved in the previous frame.
void EraseBoardTooltips()
{
    for (FrontBoard& board : gBoards) guiListRestoreTooltipBackgrounds(&board.controls);
}

void DrawBoardTooltips()
{
    for (FrontBoard& board : gBoards) {
        guiListSaveTooltipBackgrounds(&board.controls);
        guiListDrawTooltips(&board.controls);
    }
}

void RemoveBoardTooltips()
{
    for (FrontBoard& board : gBoards) guiListRemoveTooltips(&board.controls);
}
