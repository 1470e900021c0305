/*
 * Handles the Test button. It refuses with a message box when debug mode is asked for or the level
 * is incomplete, and also stops when SaveBeforeTest returns false. Otherwise it leaves the panel
 * and plays the level nested on the game screen without keeping a replay. Afterwards it restores
 * the construction set: the GUI scheme, the panel host, the palette, the level picture at the old
 * view, the panel, the carried picture and the title. Every path sets pointerBlocked, so the click
 * that closed a box or ended the game is not taken as an edit.
 */
#include "screens/cset/cset_test_play.h"

#include <allegro.h>

#include "level/model/level_completeness.h"
#include "platform/display/level_view.h"
#include "platform/display/palettes.h"
#include "platform/loop/screen_mode.h"
#include "screens/cset/cset_faces.h"
#include "screens/cset/cset_screen.h"
#include "screens/cset/cset_screen_state.h"
#include "screens/cset/group_menu_prompts.h"
#include "screens/cset/model/group_commands.h"
#include "screens/cset/report_editor_error.h"
#include "screens/game/play_level.h"

ResultCode TestLevel(CsetScreen& screen, bool debugMode)
{
    EditorState& editor = screen.editor;
    // Each refusal returns RESULT_OK, so a refused test is no error for the caller.
    if (debugMode) {
        guiMessageBox(guiErrorInstance(), "What a pity!", "Waaaah!", kGuiCentre, "Debug mode is not yet implemented");
        screen.pointerBlocked = true;
        return RESULT_OK;
    }
    if (!LevelIsComplete(editor.level())) {
        guiMessageBox(guiErrorInstance(), "OK. What am I waiting for!", "Incomplete level.", kGuiCentre,
                      "Level not complete!\nCan't be tested 'till complete.\nCompleteness needed.");
        screen.pointerBlocked = true;
        return RESULT_OK;
    }
    ToolkitEditorPrompts prompts;
    // A false answer from SaveBeforeTest leaves the level untested and the editor as it was.
    if (!SaveBeforeTest(editor, prompts)) {
        screen.pointerBlocked = true;
        return RESULT_OK;
    }

    SetGroupWindowTitle(*editor.group);
    // Taken before play so that ShowCurrentLevelAt puts the user back at this view, not the start
    // view.
    const int viewX = ViewX(), viewY = ViewY();
    // The panel's list leaves the host for the game and is entered again once the game returns.
    guiHostLeave(&screen.panel.list);
    PlayOptions options;
    options.keepReplay = false; // a test play is no record of the level
    const GameOutcome outcome = PlayLevel(*editor.group, PositionOf(*editor.group, &editor.level()), options);

    // Back to the construction set as it was.
    guiApplyScheme(GuiScheme::Game);
    guiHostEnter(&screen.panel.list);
    SchedulePalette(PaletteStandard);
    const ResultCode shown = ShowCurrentLevelAt(screen, viewX, viewY);
    editor.refresh.overview = true;
    RefreshWholePanel(screen);
    screen.carriedDirty = true;
    screen.pointerBlocked = true;
    // The game drew over both pages, so no piece kept from under the carried picture is still
    // pending.
    for (SavedUnderCarried& saved : screen.underCarried) saved.pending = false;
    if (screen.node) MarkDirty(screen.node);
    SetCsetWindowTitle(screen);
    // A game error is reported, but TestLevel returns the result of redrawing the level.
    if (outcome.result < 0) ReportEditorError(outcome.result);
    return shown;
}
